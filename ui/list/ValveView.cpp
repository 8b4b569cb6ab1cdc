#include "ui/list/ValveView.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QCursor>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QUndoStack>
#include <algorithm>
#include <cmath>

#include "document/ListedValveSheet.h"
#include "document/ProjectFile.h"
#include "document/Quelm2Doc.h"
#include "document/RecordColumns.h"
#include "document/TextEncoding.h"
#include "document/ValveClipboard.h"
#include "platform/core/InstalledFiles.h"
#include "platform/qt/DialogUnits.h"
#include "platform/qt/MessageBox.h"
#include "platform/qt/ModalDialog.h"
#include "platform/qt/ShellOpen.h"
#include "platform/qt/Translations.h"
#include "ui/ShownRecord.h"
#include "ui/ShownText.h"
#include "ui/help/HelpMissingDlg.h"
#include "ui/help/MissingManual.h"
#include "ui/list/NotesDlg.h"
#include "ui/list/ValveListUndo.h"
#include "ui/report/ReportPrinting.h"
#include "ui/sheet/CalculationSheetDlg.h"
#include "ui/sizing/AddValveDlg.h"

namespace {

// Whether the clipboard offers a form that may hold valves: our own, or text. Only the offered
// formats are looked at, so a clipboard change costs nothing until Paste is chosen.
bool OffersValves(const QMimeData* data) {
    return data && (data->hasFormat(QString::fromLatin1(kValveClipboardType)) || data->hasText());
}

}  // namespace

CValveView::CValveView(CQuelm2Doc* document, QWidget* parent)
    : QTreeWidget(parent), m_pDocument(document), m_pUndoStack(new QUndoStack(this)) {
    setObjectName(QStringLiteral("ValveView"));
    setAccessibleName(tr("Valves"));
    BuildColumns();
    // Several valves at once for copy, cut and remove (Ctrl-click, Shift-click, Ctrl+A).
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_pDocument->AddView(this);
    FollowCleanState(*m_pUndoStack, *m_pDocument);
    connect(m_pUndoStack, &QUndoStack::indexChanged, this, &CValveView::CommandStateChanged);
    connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this,
            &CValveView::OnClipboardChanged);
    OnClipboardChanged();
}

CValveView::~CValveView() {
    // The stack goes with the view and clears itself: nobody is to hear of it by then.
    m_pUndoStack->blockSignals(true);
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

    AddColumn(QT_TR_NOOP("Item"), 60);
    AddColumn(QT_TR_NOOP("Valve size"), 60);
    AddColumn(QT_TR_NOOP("Opening"), 60);
    AddColumn(QT_TR_NOOP("Kv - value"), 70);
    AddColumn(QT_TR_NOOP("Flow"), 70);
    AddColumn(QT_TR_NOOP("Pressure drop"), 80);
    AddColumn(QT_TR_NOOP("Abs. input pressure"), 110);
    AddColumn(QT_TR_NOOP("Temperature"), 75);
    AddColumn(QT_TR_NOOP("Noise"), 60);
    AddColumn(QT_TR_NOOP("Cavitation"), 60);
    AddColumn(QT_TR_NOOP("Notes"), 90);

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

void CValveView::AddColumn(const char* label, int width) {
    const int column = columnCount();
    setColumnCount(column + 1);
    // Rows find their column by the English heading, whatever language the header shows.
    headerItem()->setText(column, tr(label));
    headerItem()->setData(column, Qt::UserRole, QString::fromLatin1(label));
    // The width was chosen for a small system font; it grows with the list's font, as dialog
    // units do.
    setColumnWidth(column, DialogUnits(font()).fromSystemFont(width));
}

int CValveView::FindColumn(const QString& label) const {
    const QTreeWidgetItem* header = headerItem();
    if (!header) return -1;
    for (int i = 0; i < columnCount(); ++i) {
        if (header->data(i, Qt::UserRole).toString() == label) return i;
    }
    return -1;
}

void CValveView::OnUpdate(CView*, long, void*) {
    clear();
    // The columns are looked up once, and the rows go in as one batch: a full list rebuilds
    // after every change, and undo makes that frequent.
    const ValveColumns columns = FindValveColumns();
    QList<QTreeWidgetItem*> rows;
    rows.reserve(m_pDocument->m_nValves);
    for (int i = 0; i < m_pDocument->m_nValves; ++i)
        rows.append(MakeValveRow(*m_pDocument->m_pValves[i], columns));
    addTopLevelItems(rows);
}

void CValveView::AddValveRow(const CValveRecord& valve) {
    addTopLevelItem(MakeValveRow(valve, FindValveColumns()));
}

namespace {

// The record's texts after the item name, each with the header text of its column.
constexpr std::pair<const char*, std::string CValveRecord::*> kRowFields[] = {
    {"Valve size", &CValveRecord::m_strSize},
    {"Opening", &CValveRecord::m_strOpening},
    {"Flow", &CValveRecord::m_strFlow},
    {"Pressure drop", &CValveRecord::m_strPressureDrop},
    {"Kv - value", &CValveRecord::m_strKv},
    {"Abs. input pressure", &CValveRecord::m_strInletPressure},
    {"Temperature", &CValveRecord::m_strTemperature},
    {"Noise", &CValveRecord::m_strNoise},
    {"Cavitation", &CValveRecord::m_strCavitation},
    {"Notes", &CValveRecord::m_strNotes},
};

}  // namespace

CValveView::ValveColumns CValveView::FindValveColumns() const {
    // Columns are found by their header text, so the order of the columns is free.
    ValveColumns columns{};
    for (std::size_t i = 0; i < columns.size(); ++i)
        columns[i] = FindColumn(QString::fromLatin1(kRowFields[i].first));
    return columns;
}

QTreeWidgetItem* CValveView::MakeValveRow(const CValveRecord& valve,
                                          const ValveColumns& columns) const {
    auto* row = new QTreeWidgetItem;
    row->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemNeverHasChildren);
    row->setText(0, ShownRecordField(valve, &CValveRecord::m_strItem));
    for (std::size_t i = 0; i < columns.size(); ++i) {
        if (columns[i] >= 0)
            row->setText(columns[i], ShownRecordField(valve, kRowFields[i].second));
    }
    return row;
}

int CValveView::SelectedRow() const {
    // With several rows selected, the one with the focus frame.
    if (currentItem() && currentItem()->isSelected()) return indexOfTopLevelItem(currentItem());
    const QList<QTreeWidgetItem*> selected = selectedItems();
    return selected.isEmpty() ? -1 : indexOfTopLevelItem(selected.first());
}

void CValveView::OnUpdateAddNewValve(QAction* cmdUI) const {
    cmdUI->setEnabled(true);
}

void CValveView::OnAddNewValve() {
    CAddValveDlg dialog(m_pDocument, this);
    dialog.SetAddValveHook([this](const CValveRecord& valve) {
        return PushAppendValves(*m_pUndoStack, *m_pDocument, {valve}, tr("Add valve"));
    });
    emit SizingDialogOpened(&dialog);
    RunModalDialog(dialog);
}

void CValveView::OnUpdateRemoveValve(QAction* cmdUI) const {
    cmdUI->setEnabled(!selectedItems().isEmpty());
}

void CValveView::OnRemoveValve() {
    const std::vector<int> rows = SelectedRows();
    if (rows.empty()) return;
    if (ShowMessage(this, tr("Remove selected item?"), tr("Confirm delete"), MessageIcon::Question,
                    MessageButtons::OkCancel) == IDOK) {
        PushRemoveValves(*m_pUndoStack, *m_pDocument, rows, tr("Remove valve"));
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
    const QFileInfo manual(QString::fromStdString(HelpFilePath(CurrentLanguage().toStdString())));
    // No reader could help then: say what is missing, and where it was looked for.
    if (!manual.exists()) {
        ShowAppMessage(window(), MissingManualText(manual));
        return;
    }
    OpenWithAssociatedProgram(manual.filePath(), this, [this] {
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
        PushValveNotes(*m_pUndoStack, *m_pDocument, row, dialog.m_strNote.toStdString());
}

void CValveView::mouseDoubleClickEvent(QMouseEvent* event) {
    QTreeWidget::mouseDoubleClickEvent(event);
    if (event->button() == Qt::LeftButton) OnDblclk();
}

bool CValveView::event(QEvent* event) {
    // The list would claim Ctrl+C for copying one cell's text; the Copy command is to have it.
    if (event->type() == QEvent::ShortcutOverride &&
        static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy)) {
        event->ignore();
        return true;
    }
    return QTreeWidget::event(event);
}

void CValveView::contextMenuEvent(QContextMenuEvent* event) {
    QPoint at = event->globalPos();
    // From the keyboard the menu opens at the current row rather than at the mouse.
    if (event->reason() == QContextMenuEvent::Keyboard) {
        const QRect row = visualRect(currentIndex());
        at = viewport()->mapToGlobal(row.isValid() ? row.bottomLeft() : QPoint(0, 0));
    }
    event->accept();
    emit ContextMenuWanted(at);
}

void CValveView::keyPressEvent(QKeyEvent* event) {
    // Enter edits the selected valve's note, so that notes need no mouse.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier && SelectedRow() >= 0) {
        event->accept();
        EditNotes(SelectedRow());
        return;
    }
    // Copying is the Copy command's, which puts whole valves on the clipboard; the list's own
    // copy of one cell's text would stand in for it while Copy is disabled.
    if (event->matches(QKeySequence::Copy)) {
        event->accept();
        return;
    }
    QTreeWidget::keyPressEvent(event);
}

void CValveView::ResetUndoHistory() {
    // Clearing makes the stack clean, which the document's flag follows; a document that is to
    // stay modified gets a stack that is never clean.
    const bool modified = m_pDocument->IsModified();
    m_pUndoStack->clear();
    if (modified) m_pUndoStack->resetClean();
}

void CValveView::MarkSaved() {
    m_pUndoStack->setClean();
}

std::vector<int> CValveView::SelectedRows() const {
    std::vector<int> rows;
    for (const QModelIndex& index : selectionModel()->selectedRows())
        rows.push_back(index.row());
    std::sort(rows.begin(), rows.end());
    return rows;
}

std::vector<CValveRecord> CValveView::SelectedValves() const {
    std::vector<CValveRecord> valves;
    for (int row : SelectedRows()) {
        if (row < m_pDocument->m_nValves) valves.push_back(*m_pDocument->m_pValves[row]);
    }
    return valves;
}

void CValveView::OnUpdateEditUndo(QAction* cmdUI) const {
    cmdUI->setEnabled(m_pUndoStack->canUndo());
    const QString step = m_pUndoStack->undoText();
    cmdUI->setText(step.isEmpty() ? tr("&Undo") : tr("&Undo %1").arg(step));
}

void CValveView::OnEditUndo() {
    SelectRows(UndoListStep(*m_pUndoStack));
}

void CValveView::OnUpdateEditRedo(QAction* cmdUI) const {
    cmdUI->setEnabled(m_pUndoStack->canRedo());
    const QString step = m_pUndoStack->redoText();
    cmdUI->setText(step.isEmpty() ? tr("&Redo") : tr("&Redo %1").arg(step));
}

void CValveView::OnEditRedo() {
    SelectRows(RedoListStep(*m_pUndoStack));
}

void CValveView::SelectRows(const std::vector<int>& rows) {
    clearSelection();
    QTreeWidgetItem* first = nullptr;
    for (int row : rows) {
        QTreeWidgetItem* item = topLevelItem(row);
        if (!item) continue;
        item->setSelected(true);
        if (!first) first = item;
    }
    if (!first) return;
    // The focus frame on the first of them, without changing the selection again.
    selectionModel()->setCurrentIndex(indexFromItem(first), QItemSelectionModel::NoUpdate);
    scrollToItem(first);
}

void CValveView::OnUpdateEditCopy(QAction* cmdUI) const {
    cmdUI->setEnabled(selectionModel()->hasSelection());
}

void CValveView::CopySelection() {
    const std::vector<CValveRecord> valves = SelectedValves();
    if (valves.empty()) return;
    auto* data = new QMimeData;
    data->setText(QString::fromStdString(ValvesAsTabText(valves)));
    data->setHtml(QString::fromStdString(ValvesAsHtml(valves)));
    data->setData(QString::fromLatin1(kValveClipboardType),
                  QByteArray::fromStdString(ValvesAsFileForm(valves)));
    // With the duties the valves were sized from, which the file form leaves out.
    data->setData(QString::fromLatin1(kProjectClipboardType),
                  QByteArray::fromStdString(ValvesAsProjectForm(valves)));
    QGuiApplication::clipboard()->setMimeData(data);
    // Some platforms tell of the change later, or not at all for our own data.
    OnClipboardChanged();
}

void CValveView::OnEditCopy() {
    CopySelection();
}

void CValveView::OnUpdateEditCut(QAction* cmdUI) const {
    cmdUI->setEnabled(selectionModel()->hasSelection());
}

void CValveView::OnEditCut() {
    const std::vector<int> rows = SelectedRows();
    if (rows.empty()) return;
    CopySelection();
    // No question: the cut valves are on the clipboard, and the step can be undone.
    PushRemoveValves(*m_pUndoStack, *m_pDocument, rows, tr("Cut"));
}

void CValveView::OnUpdateEditPaste(QAction* cmdUI) const {
    cmdUI->setEnabled(m_bCanPaste);
}

void CValveView::OnEditPaste() {
    std::vector<CValveRecord> valves = ClipboardValves();
    if (valves.empty()) return;
    if (valves.size() > static_cast<std::size_t>(MAX_VALVES - m_pDocument->m_nValves)) {
        ShowErrorMessage(this, tr("Too many valves!"));
        return;
    }
    const int first = m_pDocument->m_nValves;
    const std::size_t count = valves.size();
    if (!PushAppendValves(*m_pUndoStack, *m_pDocument, std::move(valves), tr("Paste"))) return;
    std::vector<int> rows;
    for (std::size_t i = 0; i < count; ++i)
        rows.push_back(first + static_cast<int>(i));
    SelectRows(rows);
}

std::vector<CValveRecord> CValveView::ClipboardValves() {
    // Our own form first, then tab-separated text under our titles.
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    const QString type = QString::fromLatin1(kValveClipboardType);
    std::vector<CValveRecord> valves;
    const QString projectType = QString::fromLatin1(kProjectClipboardType);
    if (data && data->hasFormat(projectType)) {
        const QByteArray bytes = data->data(projectType);
        valves = ValvesFromProjectForm(std::string_view(bytes.constData(), bytes.size()));
        if (!valves.empty()) return valves;
    }
    if (data && data->hasFormat(type)) {
        const QByteArray bytes = data->data(type);
        valves = ValvesFromFileForm(std::string_view(bytes.constData(), bytes.size()));
        if (valves.empty())
            emit StatusMessage(tr("Nothing pasted: the clipboard holds no complete valve."));
        return valves;
    }
    if (!data || !data->hasText()) {
        emit StatusMessage(tr("Nothing pasted: the clipboard holds no valves."));
        return valves;
    }
    TabTextProblem problem;
    if (!ValvesFromTabText(data->text().toStdString(), valves, &problem)) {
        switch (problem.kind) {
            case TabTextProblem::TooManyCells:
                emit StatusMessage(tr("Nothing pasted: line %1 of the clipboard's text has %2 "
                                      "cells, and a valve has at most %3.")
                                       .arg(problem.line)
                                       .arg(problem.cells)
                                       .arg(kRecordColumnCount));
                break;
            case TabTextProblem::NotASize:
                emit StatusMessage(tr("Nothing pasted: line %1 of the clipboard's text has no "
                                      "valve size in its size cell.")
                                       .arg(problem.line));
                break;
            default:
                emit StatusMessage(
                    tr("Nothing pasted: the clipboard's text does not start with "
                       "the list's column titles."));
                break;
        }
    } else if (valves.empty()) {
        emit StatusMessage(
            tr("Nothing pasted: the clipboard's text holds the column titles but no valve."));
    }
    return valves;
}

void CValveView::OnClipboardChanged() {
    m_bCanPaste = OffersValves(QGuiApplication::clipboard()->mimeData());
    emit CommandStateChanged();
}

void CValveView::OnUpdateEditValve(QAction* cmdUI) const {
    cmdUI->setEnabled(SelectedRows().size() == 1);
}

void CValveView::OnEditValve() {
    const std::vector<int> rows = SelectedRows();
    if (rows.size() != 1 || rows[0] >= m_pDocument->m_nValves) return;
    const int row = rows[0];
    CAddValveDlg dialog(m_pDocument, this);
    dialog.BeginEdit(*m_pDocument->m_pValves[row], [this, row](const CValveRecord& valve) {
        return PushReplaceValve(*m_pUndoStack, *m_pDocument, row, valve);
    });
    emit SizingDialogOpened(&dialog);
    RunModalDialog(dialog);
}

void CValveView::OnUpdateValveNotes(QAction* cmdUI) const {
    cmdUI->setEnabled(SelectedRows().size() == 1);
}

void CValveView::OnValveNotes() {
    const std::vector<int> rows = SelectedRows();
    if (rows.size() == 1) EditNotes(rows[0]);
}

void CValveView::OnUpdateCalculationSheet(QAction* cmdUI) const {
    cmdUI->setEnabled(SelectedRows().size() == 1);
}

void CValveView::OnCalculationSheet() {
    const std::vector<int> rows = SelectedRows();
    if (rows.size() != 1 || rows[0] >= m_pDocument->m_nValves) return;
    CalculationSheet sheet;
    std::string reason;
    ComposedText reasonForm;
    const CValveRecord& valve = *m_pDocument->m_pValves[rows[0]];
    if (!ListedValveSheet(valve, NoiseDataDirectory().c_str(), sheet, reason, &reasonForm,
                          TypedDutyOf(valve))) {
        ShowErrorMessage(this, SheetTextInLanguage(reason, reasonForm));
        return;
    }
    CCalculationSheetDlg dialog(
        sheet, this,
        SheetHeaderOf(*m_pDocument, ShownRecordField(valve, &CValveRecord::m_strItem)));
    RunModalDialog(dialog);
}
