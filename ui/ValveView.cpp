#include "ui/ValveView.h"

#include <QAction>
#include <QCoreApplication>
#include <QCursor>
#include <QDir>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <algorithm>
#include <cmath>

#include "document/Quelm2Doc.h"
#include "document/TextEncoding.h"
#include "platform/core/InstalledFiles.h"
#include "platform/qt/DialogUnits.h"
#include "platform/qt/MessageBox.h"
#include "platform/qt/ModalDialog.h"
#include "platform/qt/ShellOpen.h"
#include "ui/AddValveDlg.h"
#include "ui/HelpMissingDlg.h"
#include "ui/NotesDlg.h"
#include "ui/ReportPrinting.h"

namespace {

QString Text(const std::string& bytes) {
    return QString::fromStdString(DisplayText(bytes));
}

}  // namespace

CValveView::CValveView(CQuelm2Doc* document, QWidget* parent)
    : QTreeWidget(parent), m_pDocument(document) {
    setObjectName(QStringLiteral("ValveView"));
    setAccessibleName(QStringLiteral("Valves"));
    BuildColumns();
    m_pDocument->AddView(this);
}

CValveView::~CValveView() {
    m_pDocument->RemoveView(this);
}

void CValveView::BuildColumns() {
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setUniformRowHeights(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setAllColumnsShowFocus(true);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSortingEnabled(false);
    header()->setSectionsMovable(false);
    header()->setStretchLastSection(false);
    header()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setColumnCount(0);

    AddColumn(QStringLiteral("Item"), 60);
    AddColumn(QStringLiteral("Valve size"), 60);
    AddColumn(QStringLiteral("Opening"), 60);
    AddColumn(QStringLiteral("Kv - value"), 70);
    AddColumn(QStringLiteral("Flow"), 70);
    AddColumn(QStringLiteral("Pressure drop"), 80);
    AddColumn(QStringLiteral("Abs. input pressure"), 110);
    AddColumn(QStringLiteral("Temperature"), 75);
    AddColumn(QStringLiteral("Noise"), 60);
    AddColumn(QStringLiteral("Cavitation"), 60);
    AddColumn(QStringLiteral("Notes"), 90);

    // Our headings take more room around their text than the old list's did, so the scaled
    // widths may still cut one: then all of them widen by the same factor, keeping their
    // proportions, until the widest heading fits.
    double factor = 1.0;
    for (int column = 0; column < columnCount(); ++column) {
        if (columnWidth(column) > 0)
            factor =
                std::max(factor, double(header()->sectionSizeHint(column)) / columnWidth(column));
    }
    if (factor > 1.0) {
        for (int column = 0; column < columnCount(); ++column)
            setColumnWidth(column, int(std::ceil(columnWidth(column) * factor)));
    }
}

void CValveView::AddColumn(const QString& label, int width) {
    const int column = columnCount();
    setColumnCount(column + 1);
    headerItem()->setText(column, label);
    // The width was chosen for a small system font; it grows with the list's font, as dialog
    // units do.
    setColumnWidth(column, DialogUnits(font()).fromSystemFont(width));
}

int CValveView::FindColumn(const QString& label) const {
    const QTreeWidgetItem* header = headerItem();
    if (!header) return -1;
    for (int i = 0; i < columnCount(); ++i) {
        if (header->text(i) == label) return i;
    }
    return -1;
}

void CValveView::OnUpdate(CView*, long, void*) {
    clear();
    for (int i = 0; i < m_pDocument->m_nValves; ++i)
        AddValveRow(*m_pDocument->m_pValves[i]);
}

void CValveView::AddValveRow(const CValveRecord& valve) {
    auto* row = new QTreeWidgetItem;
    row->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemNeverHasChildren);
    row->setText(0, Text(valve.m_strItem));
    // Columns are found by their header text, so the order of the columns is free.
    const std::pair<const char*, const std::string*> fields[] = {
        {"Valve size", &valve.m_strSize},
        {"Opening", &valve.m_strOpening},
        {"Flow", &valve.m_strFlow},
        {"Pressure drop", &valve.m_strPressureDrop},
        {"Kv - value", &valve.m_strKv},
        {"Abs. input pressure", &valve.m_strInletPressure},
        {"Temperature", &valve.m_strTemperature},
        {"Noise", &valve.m_strNoise},
        {"Cavitation", &valve.m_strCavitation},
        {"Notes", &valve.m_strNotes},
    };
    for (const auto& [label, text] : fields) {
        const int column = FindColumn(QString::fromLatin1(label));
        if (column >= 0) row->setText(column, Text(*text));
    }
    addTopLevelItem(row);
}

int CValveView::SelectedRow() const {
    const QList<QTreeWidgetItem*> selected = selectedItems();
    return selected.isEmpty() ? -1 : indexOfTopLevelItem(selected.first());
}

void CValveView::OnUpdateAddNewValve(QAction* cmdUI) const {
    cmdUI->setEnabled(true);
}

void CValveView::OnAddNewValve() {
    CAddValveDlg dialog(m_pDocument, this);
    RunModalDialog(dialog);
}

void CValveView::OnUpdateRemoveValve(QAction* cmdUI) const {
    cmdUI->setEnabled(!selectedItems().isEmpty());
}

void CValveView::OnRemoveValve() {
    const int row = SelectedRow();
    if (row < 0) return;
    if (ShowMessage(this, QStringLiteral("Remove selected item?"), QStringLiteral("Confirm delete"),
                    MessageIcon::Question, MessageButtons::OkCancel) == IDOK) {
        m_pDocument->RemoveValve(row);
    }
}

void CValveView::OnFilePrint() {
    PrintValveReport(this, *m_pDocument);
}

void CValveView::OnFilePrintPreview() {
    PreviewValveReport(this, *m_pDocument);
}

void CValveView::OnProgramHelp() {
    // The manual lies beside the program (or where it was installed), and the program's
    // folder stays current afterwards. The reader starts on its own, so the window never
    // waits for it; whatever keeps the manual from opening brings the same dialog.
    QDir::setCurrent(QCoreApplication::applicationDirPath());
    OpenWithAssociatedProgram(QString::fromStdString(HelpFilePath()), this, [this] {
        CHelpMissingDlg dialog(window());
        RunModalDialog(dialog);
    });
}

void CValveView::OnDblclk() {
    // The row under the cursor now, which is where the user double-clicked.
    const QModelIndex index = indexAt(viewport()->mapFromGlobal(QCursor::pos()));
    if (!index.isValid()) return;
    EditNotes(index.row());
}

void CValveView::EditNotes(int row) {
    CNotesDlg dialog(this);
    if (RunModalDialog(dialog) == QDialog::Accepted)
        m_pDocument->SetValveNotes(row, dialog.m_strNote.toStdString());
}

void CValveView::mouseDoubleClickEvent(QMouseEvent* event) {
    QTreeWidget::mouseDoubleClickEvent(event);
    if (event->button() == Qt::LeftButton) OnDblclk();
}

void CValveView::keyPressEvent(QKeyEvent* event) {
    // Enter edits the selected valve's note, so that notes need no mouse.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier && SelectedRow() >= 0) {
        event->accept();
        EditNotes(SelectedRow());
        return;
    }
    QTreeWidget::keyPressEvent(event);
}
