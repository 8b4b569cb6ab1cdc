/*
 * Runs the dialog in which heating circuits are edited, balanced and reported. Edits from the
 * table, the system fields, the clipboard or a CSV file go to the model as undoable changes, and
 * the model's signals then refresh the fields, the summary and the sheet command and pass the list
 * to the owner's callback. Reports, the valve list and the calculation sheet read the model's last
 * result, so the first two balance again when a row is stale, while the sheet is offered just for
 * a current row that is balanced. The noise tables are read when first needed and then kept.
 */
#include "ui/balancing/CircuitsWindow.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDate>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeySequence>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>

#include "document/CircuitReader.h"
#include "document/CircuitSheet.h"
#include "document/CircuitValves.h"
#include "document/CircuitWarnings.h"
#include "platform/core/InstalledFiles.h"
#include "platform/core/NumberText.h"
#include "platform/qt/MessageBox.h"
#include "platform/qt/ModalDialog.h"
#include "platform/qt/Translations.h"
#include "ui/ShownRecord.h"
#include "ui/balancing/BalancingReport.h"
#include "ui/balancing/CircuitTableModel.h"
#include "ui/sheet/CalculationSheetDlg.h"

namespace {

// Names a refused cell in a message, so that a typed value that cannot be read is not lost
// without a word.
class CircuitCellDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // The base class hands the typed value to the model's setData(), and LastError() then tells
    // whether it was refused. This relies on the error being empty after an accepted value, and on
    // the view holding a CCircuitTableModel directly: with a proxy model in between, the
    // static_cast would be invalid.
    void setModelData(QWidget* editor, QAbstractItemModel* model,
                      const QModelIndex& index) const override {
        QStyledItemDelegate::setModelData(editor, model, index);
        auto* circuits = static_cast<CCircuitTableModel*>(model);
        if (!circuits->LastError().isEmpty()) {
            ShowErrorMessage(
                editor->window(),
                QCoreApplication::translate("CircuitTable", "Row %1, %2: %3")
                    .arg(index.row() + 1)
                    .arg(model->headerData(index.column(), Qt::Horizontal, Qt::DisplayRole)
                             .toString())
                    .arg(circuits->LastError()));
        }
    }
};

// The program's language writes the figures, whatever the desktop's locale: German with a
// decimal comma. Neither groups thousands, so that "15.000" is never shown nor taken.
QLocale NumberLocale() {
    QLocale locale(DecimalCommaAccepted() ? QLocale::German : QLocale::English);
    locale.setNumberOptions(QLocale::OmitGroupSeparator | QLocale::RejectGroupSeparator);
    return locale;
}

// The least width that shows a heading in two lines at most, broken at a blank.
int TwoLineWidth(const QFontMetrics& metrics, const QString& heading) {
    // Each blank is tried as the line break, and the wider of the two parts counts; the smallest
    // such width wins. For "Flow at setting" with 95 pixels in one line, a break after "Flow"
    // gives max(30, 60) = 60 and one after "at" gives max(50, 45) = 50, so 50 is returned. A
    // heading without a blank keeps its full width.
    int least = metrics.horizontalAdvance(heading);
    for (int blank = heading.indexOf(QLatin1Char(' ')); blank >= 0;
         blank = heading.indexOf(QLatin1Char(' '), blank + 1)) {
        least = std::min(least, std::max(metrics.horizontalAdvance(heading.left(blank)),
                                         metrics.horizontalAdvance(heading.mid(blank + 1))));
    }
    return least;
}

// Makes a box without a parent; the form layout that takes it in gives it one.
QDoubleSpinBox* SystemSpinBox(double low, double high, int decimals, const QString& suffix) {
    auto* box = new QDoubleSpinBox;
    box->setLocale(NumberLocale());
    box->setRange(low, high);
    box->setDecimals(decimals);
    box->setSuffix(suffix);
    // Without this, valueChanged would fire at each keystroke, and TakeSystem() would send the
    // model a change for "7" and another for "70". Now a typed number arrives when it is finished
    // with Enter or by leaving the field.
    box->setKeyboardTracking(false);
    return box;
}

}  // namespace

// Both callbacks may be empty: without addValves its button is disabled, and changed is tested
// before each call. The model is made first because the table, the undo buttons and the system
// fields depend on it.
CCircuitsWindow::CCircuitsWindow(const CircuitList& list,
                                 std::function<void(const CircuitList&)> changed, QWidget* parent,
                                 AddValves addValves)
    : QDialog(parent), m_changed(std::move(changed)), m_addValves(std::move(addValves)) {
    setWindowTitle(tr("Balance circuits"));
    m_model = new CCircuitTableModel(list, this);
    m_table = new QTableView;
    m_table->setModel(m_model);
    // A view does not take ownership of its delegate, so the table is also made its parent.
    m_table->setItemDelegate(new CircuitCellDelegate(m_table));
    m_table->setSelectionBehavior(QAbstractItemView::SelectItems);
    m_table->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                             QAbstractItemView::AnyKeyPressed);
    m_table->verticalHeader()->setDefaultSectionSize(m_table->fontMetrics().height() + 6);
    // Results and warnings take the width; the few system figures need little.
    m_table->horizontalHeader()->setMinimumSectionSize(m_table->fontMetrics().averageCharWidth() *
                                                       3);
    QHeaderView* header = m_table->horizontalHeader();
    header->setStretchLastSection(true);
    header->setDefaultAlignment(Qt::Alignment(QFlag(Qt::AlignCenter | Qt::TextWordWrap)));
    // Room for the two lines that TwoLineWidth() reckons with; a change to one needs a change to
    // the other.
    header->setFixedHeight(header->fontMetrics().height() * 2 + 8);
    m_table->setWordWrap(true);

    auto* system = new QGroupBox(tr("System"));
    BuildSystemFields(system);
    m_summary = new QLabel;
    m_summary->setWordWrap(true);

    auto* balance = new QPushButton(tr("&Balance"));
    m_sheetAction = new QAction(tr("Calculation &sheet..."), this);
    m_sheetAction->setObjectName(QStringLiteral("CircuitSheet"));
    m_sheetAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_K));
    // The action is added to the table alone, so Ctrl+K works while the table or a child of it,
    // such as a cell editor, has the focus. The same entry serves the table's context menu.
    m_sheetAction->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    connect(m_sheetAction, &QAction::triggered, this, &CCircuitsWindow::OnCalculationSheet);
    m_table->setContextMenuPolicy(Qt::ActionsContextMenu);
    m_table->addAction(m_sheetAction);
    auto* sheet = new QPushButton(m_sheetAction->text());
    sheet->setObjectName(QStringLiteral("CircuitSheetButton"));
    connect(sheet, &QPushButton::clicked, m_sheetAction, &QAction::trigger);
    // A button does not follow a QAction by itself, so its enabled state is copied whenever the
    // action changes. UpdateSheetCommand() therefore needs to touch nothing but the action.
    connect(m_sheetAction, &QAction::changed, sheet,
            [this, sheet] { sheet->setEnabled(m_sheetAction->isEnabled()); });
    auto* toList = new QPushButton(tr("&Add valves to list"));
    toList->setEnabled(static_cast<bool>(m_addValves));
    connect(toList, &QPushButton::clicked, this, &CCircuitsWindow::OnAddValves);
    auto* report = new QPushButton(tr("Re&port..."));
    auto* reportPdf = new QPushButton(tr("Report as P&DF..."));
    connect(report, &QPushButton::clicked, this, &CCircuitsWindow::OnReport);
    connect(reportPdf, &QPushButton::clicked, this, &CCircuitsWindow::OnReportPdf);
    auto* insert = new QPushButton(tr("&Insert row"));
    auto* remove = new QPushButton(tr("&Remove rows"));
    auto* paste = new QPushButton(tr("&Paste rows"));
    auto* import = new QPushButton(tr("I&mport CSV..."));
    auto* undo = new QPushButton(tr("&Undo"));
    auto* redo = new QPushButton(tr("R&edo"));
    auto* close = new QPushButton(tr("Close"));
    connect(balance, &QPushButton::clicked, this, &CCircuitsWindow::OnBalance);
    connect(insert, &QPushButton::clicked, this, &CCircuitsWindow::OnInsertRow);
    connect(remove, &QPushButton::clicked, this, &CCircuitsWindow::OnRemoveRows);
    connect(paste, &QPushButton::clicked, this, &CCircuitsWindow::OnPaste);
    connect(import, &QPushButton::clicked, this, &CCircuitsWindow::OnImport);
    QUndoStack& stack = m_model->UndoStack();
    connect(undo, &QPushButton::clicked, &stack, &QUndoStack::undo);
    connect(redo, &QPushButton::clicked, &stack, &QUndoStack::redo);
    connect(&stack, &QUndoStack::canUndoChanged, undo, &QPushButton::setEnabled);
    connect(&stack, &QUndoStack::canRedoChanged, redo, &QPushButton::setEnabled);
    // The stack's signals report changes only, and a new stack has nothing to undo or redo, so the
    // starting state is set by hand.
    undo->setEnabled(false);
    redo->setEnabled(false);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    new QShortcut(QKeySequence::Undo, this, [&stack] { stack.undo(); });
    new QShortcut(QKeySequence::Redo, this, [&stack] { stack.redo(); });
    new QShortcut(QKeySequence::Paste, m_table, [this] { OnPaste(); });
    new QShortcut(QKeySequence::Delete, m_table, [this] { OnRemoveRows(); });

    auto* side = new QVBoxLayout;
    side->addWidget(system);
    side->addWidget(balance);
    side->addWidget(sheet);
    side->addWidget(toList);
    side->addWidget(report);
    side->addWidget(reportPdf);
    side->addWidget(m_summary);
    side->addStretch();
    auto* top = new QHBoxLayout;
    top->addWidget(m_table, 1);
    top->addLayout(side);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {insert, remove, paste, import, undo, redo})
        buttons->addWidget(b);
    buttons->addStretch();
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top, 1);
    layout->addLayout(buttons);

    connect(m_model, &CCircuitTableModel::SystemChanged, this, &CCircuitsWindow::ShowSystem);
    // Edits, undo and redo all come through here, so the owner's copy of the list stays in step
    // whichever way the change was made.
    connect(m_model, &CCircuitTableModel::ListChanged, this, [this] {
        ShowSummary();
        UpdateSheetCommand();
        if (m_changed) m_changed(m_model->List());
    });
    // The selection model comes into being with setModel(), so this connection has to follow it.
    // Setting another model later would replace the selection model and lose the connection.
    connect(m_table->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &CCircuitsWindow::UpdateSheetCommand);
    // A cell edit can make the current row stale and a balancing can make it fresh again. Neither
    // moves the current cell, so currentChanged alone would leave the sheet command in the wrong
    // state.
    connect(m_model, &QAbstractItemModel::dataChanged, this, &CCircuitsWindow::UpdateSheetCommand);
    connect(m_model, &QAbstractItemModel::rowsRemoved, this, &CCircuitsWindow::UpdateSheetCommand);
    ShowSystem();
    ShowSummary();
    UpdateSheetCommand();
    FitColumns();
    // As wide as the screen allows: the results and warnings stand beside the inputs, and a
    // narrower window hides the warnings behind a scroll bar.
    const QRect available = screen()->availableGeometry();
    // The full available width and three quarters of the height, but at least 1000 by 560: an
    // available area of 1920 by 1080 gives 1920 by 810.
    resize(std::max(1000, available.width()), std::max(560, available.height() * 3 / 4));
}

CCircuitsWindow::~CCircuitsWindow() = default;

// Creates the fields and connects them last. TakeSystem() reads every one of them, so all must
// exist before the first signal, and setRange() can already change a value: a new box stands at 0
// and moves to 0.01 when that is its minimum.
void CCircuitsWindow::BuildSystemFields(QWidget* box) {
    m_supply = SystemSpinBox(0.0, 200.0, 1, QStringLiteral(" \u00b0C"));
    m_return = SystemSpinBox(0.0, 200.0, 1, QStringLiteral(" \u00b0C"));
    m_inlet = SystemSpinBox(0.01, 100.0, 2, tr(" bar abs"));
    m_minDrop = SystemSpinBox(0.01, 1000.0, 2, QStringLiteral(" kPa"));
    m_tolerance = SystemSpinBox(0.0, 100.0, 1, QStringLiteral(" %"));
    m_headGiven = new QCheckBox(tr("Pump head given"));
    m_pumpHead = SystemSpinBox(0.0, 10000.0, 2, QStringLiteral(" kPa"));
    m_commonDrop = SystemSpinBox(0.0, 10000.0, 2, QStringLiteral(" kPa"));
    m_noise = new QCheckBox(tr("Noise check"));
    auto* form = new QFormLayout(box);
    form->addRow(tr("Supply temperature"), m_supply);
    form->addRow(tr("Return temperature"), m_return);
    form->addRow(tr("Inlet pressure at the valves"), m_inlet);
    form->addRow(tr("\u0394p min of a valve"), m_minDrop);
    form->addRow(tr("Tolerance"), m_tolerance);
    form->addRow(m_headGiven);
    form->addRow(tr("Pump head"), m_pumpHead);
    form->addRow(tr("Common drop (plant, mains)"), m_commonDrop);
    form->addRow(m_noise);
    for (QDoubleSpinBox* b :
         {m_supply, m_return, m_inlet, m_minDrop, m_tolerance, m_pumpHead, m_commonDrop})
        connect(b, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this,
                &CCircuitsWindow::TakeSystem);
    connect(m_headGiven, &QCheckBox::toggled, this, &CCircuitsWindow::TakeSystem);
    connect(m_noise, &QCheckBox::toggled, this, &CCircuitsWindow::TakeSystem);
}

void CCircuitsWindow::ShowSystem() {
    const SystemData& s = m_model->List().system;
    // Each setter below may emit a change signal. Unless TakeSystem() is held off, the first one
    // would read a mix of new and old fields and send that to the model as an edit, even in the
    // middle of an undo.
    m_showing = true;
    m_supply->setValue(s.supplyTemperature);
    m_return->setValue(s.returnTemperature);
    m_inlet->setValue(s.inletPressure);
    // Drops and heads are stored in bar and shown in kPa, so 0.03 is shown as 3.00 kPa;
    // TakeSystem() divides by 100 again. The inlet pressure is shown in bar and is not scaled.
    m_minDrop->setValue(s.settings.minValveDrop * 100.0);
    m_tolerance->setValue(s.settings.tolerance);
    m_headGiven->setChecked(s.pumpHeadGiven);
    m_pumpHead->setValue(s.pumpHead * 100.0);
    m_pumpHead->setEnabled(s.pumpHeadGiven);
    m_commonDrop->setValue(s.commonDrop * 100.0);
    m_noise->setChecked(s.noiseCheck);
    m_showing = false;
}

// Gathers the fields into one SystemData and hands it over as a single change.
void CCircuitsWindow::TakeSystem() {
    if (m_showing) return;
    // Starts from the current system, so that anything in it without a field here is carried over
    // unchanged.
    SystemData s = m_model->List().system;
    s.supplyTemperature = m_supply->value();
    s.returnTemperature = m_return->value();
    s.inletPressure = m_inlet->value();
    s.settings.minValveDrop = m_minDrop->value() / 100.0;
    s.settings.tolerance = m_tolerance->value();
    s.pumpHeadGiven = m_headGiven->isChecked();
    // The head is stored even when it is not marked as given, so the number is still there when
    // the box is ticked again.
    s.pumpHead = m_pumpHead->value() / 100.0;
    s.commonDrop = m_commonDrop->value() / 100.0;
    s.noiseCheck = m_noise->isChecked();
    m_pumpHead->setEnabled(s.pumpHeadGiven);
    m_model->ChangeSystem(s);
}

// Shows the last result, which stays in place while the list is edited.
void CCircuitsWindow::ShowSummary() {
    if (!m_model->HasResult()) {
        m_summary->setText(tr("Not balanced yet."));
        return;
    }
    const BalancingResult& r = m_model->Result();
    const std::vector<Circuit>& circuits = m_model->List().circuits;
    QString index = tr("none");
    // The result can be older than the list: with index circuit 5 and just four circuits left, the
    // summary says "none" instead of reading past the end. A negative index also means none.
    if (r.indexCircuit >= 0 && static_cast<std::size_t>(r.indexCircuit) < circuits.size())
        index = QString::fromStdString(circuits[static_cast<std::size_t>(r.indexCircuit)].name);
    // One arg() call fills the four places in a single pass, so a "%2" in a circuit's name is
    // shown as typed.
    m_summary->setText(
        tr("Header differential pressure: %1 kPa\nPump head: %2 kPa\nTotal flow: %3 m3/h\n"
           "Index circuit: %4")
            .arg(ShownTableText(Figure{FigureKind::Pressure, r.headerDrop}),
                 ShownTableText(Figure{FigureKind::Pressure, r.pumpHead}),
                 ShownTableText(Figure{FigureKind::Flow, r.totalFlow}), index));
}

void CCircuitsWindow::OnBalance() {
    BalanceIfAllowed();
}

// Returns false when the balancing was refused; the user has then been told, so callers simply
// stop.
bool CCircuitsWindow::BalanceIfAllowed() {
    // Steam is no water to balance: nothing is balanced, and the window says why.
    const SystemData& system = m_model->List().system;
    if (WaterBoilsAtValves(system)) {
        // The translated pattern is held in a local because constData() points into it and must
        // stay valid during the call.
        const QByteArray pattern =
            QCoreApplication::translate("CircuitWarning", BoilingWaterPattern()).toUtf8();
        ShowErrorMessage(
            this, QString::fromStdString(BoilingWaterText(system, pattern.constData(),
                                                          DecimalCommaAccepted() ? ',' : '.')));
        return false;
    }
    // The tables are read on the first balancing that asks for noise. CircuitSheet() shares the
    // flag, so whichever comes first does the reading. Without the noise check they may still be
    // unread when passed on.
    if (m_model->List().system.noiseCheck && !m_tablesRead) {
        LoadNoiseTableSet(m_tables, NoiseDataDirectory().c_str());
        m_tablesRead = true;
    }
    m_model->Balance(m_tables);
    ShowSummary();
    FitColumns();
    return true;
}

void CCircuitsWindow::FitColumns() {
    // Each figure's column as wide as its figures or its heading's longest word: the headings
    // wrap, so that a long one (German above all) does not push the warnings out of sight.
    const QFontMetrics metrics(m_table->horizontalHeader()->font());
    // Measured in bold for every row, since bold text is generally the wider and the index circuit
    // can be any row.
    QFont bold = m_table->font();
    bold.setBold(true);  // the index circuit's row
    const QFontMetrics cellMetrics(bold);
    const int padding = metrics.averageCharWidth() * 2;
    // The first rows tell the widths well enough, and a long table stays quick to balance.
    const int rows = std::min(m_model->rowCount(), 200);
    int figures = 0;
    // Counts on ColWarnings being the last column, as it gets what the others leave. A column
    // added after it would be neither measured nor subtracted.
    for (int c = 0; c < CCircuitTableModel::ColWarnings; ++c) {
        int word = TwoLineWidth(metrics, CCircuitTableModel::Heading(c));
        for (int row = 0; row < rows; ++row)
            word = std::max(word,
                            cellMetrics.horizontalAdvance(
                                m_model->data(m_model->index(row, c), Qt::DisplayRole).toString()));
        // With a heading needing 50 pixels, a widest figure of 62 and an average character of 7,
        // the column becomes 62 + 14 = 76 wide.
        const int width = word + padding;
        m_table->setColumnWidth(c, width);
        figures += width;
    }
    // The warnings take what the figures leave and wrap there, so that they are read whole
    // without scrolling; a narrow window still gives them some twenty characters.
    const int left = m_table->viewport()->width() - figures;
    const int least = m_table->fontMetrics().averageCharWidth() * 20;
    m_table->resizeColumnToContents(CCircuitTableModel::ColWarnings);
    if (m_table->columnWidth(CCircuitTableModel::ColWarnings) > left)
        m_table->setColumnWidth(CCircuitTableModel::ColWarnings, std::max(left, least));
    // Must come after the widths are set, since the height of a wrapped warning depends on them.
    m_table->resizeRowsToContents();
}

// The whole text is read before the model is touched, so a refused paste leaves the list as it
// was. Accepted rows go to the end in one call, whatever cell is current.
bool CCircuitsWindow::PasteText(const QString& text) {
    std::vector<Circuit> circuits;
    std::string message;
    if (!ReadCircuitRows(TabSeparatedRows(text.toStdString()), circuits, message)) {
        ShowErrorMessage(this, tr("Nothing was pasted: %1").arg(QString::fromStdString(message)));
        return false;
    }
    m_model->InsertCircuits(m_model->rowCount(), circuits, tr("Paste circuits"));
    return true;
}

bool CCircuitsWindow::ImportFile(const QString& path) {
    std::vector<Circuit> circuits;
    std::string message;
    if (!ReadCircuitsCsv(path.toStdString(), circuits, message)) {
        ShowErrorMessage(this, tr("Nothing was imported: %1").arg(QString::fromStdString(message)));
        return false;
    }
    m_model->InsertCircuits(m_model->rowCount(), circuits, tr("Import circuits"));
    return true;
}

void CCircuitsWindow::OnPaste() {
    PasteText(QApplication::clipboard()->text());
}

void CCircuitsWindow::OnImport() {
    const QString path = QFileDialog::getOpenFileName(this, tr("Import circuits"), QString(),
                                                      tr("CSV files (*.csv);;All files (*)"));
    if (!path.isEmpty()) ImportFile(path);
}

void CCircuitsWindow::OnInsertRow() {
    Circuit c;
    // The number comes from the row count, not the position: with four rows the new one is
    // "Circuit 5" even when it is inserted second.
    c.name = tr("Circuit %1").arg(m_model->rowCount() + 1).toStdString();
    c.flow = 0.1;
    c.pressureDrop = 0.1;
    const QModelIndex current = m_table->currentIndex();
    // Below the current row, or at the end when there is none.
    const int position = current.isValid() ? current.row() + 1 : m_model->rowCount();
    m_model->InsertCircuits(position, {c}, tr("Insert circuit"));
    // The new row becomes current, so repeated inserts line up one below the other.
    m_table->setCurrentIndex(m_model->index(position, 0));
}

void CCircuitsWindow::OnRemoveRows() {
    const QModelIndexList selected = m_table->selectionModel()->selectedIndexes();
    if (selected.isEmpty()) return;
    // The selection comes in no fixed order, so the lowest and highest rows are searched for. The
    // span between them is removed as one block: cells in rows 2 and 5 give RemoveCircuits(2, 4).
    int first = selected.front().row(), last = first;
    for (const QModelIndex& i : selected) {
        first = std::min(first, i.row());
        last = std::max(last, i.row());
    }
    m_model->RemoveCircuits(first, last - first + 1);
}

// Turns the selected cells into ascending rows without duplicates, as several cells of one row may
// be selected: cells in rows 3, 1 and 3 give 1 and 3. With nothing selected, every row is chosen.
std::vector<int> CCircuitsWindow::ChosenRows() const {
    std::vector<int> rows;
    for (const QModelIndex& i : m_table->selectionModel()->selectedIndexes())
        rows.push_back(i.row());
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    if (rows.empty()) {
        for (int row = 0; row < m_model->rowCount(); ++row)
            rows.push_back(row);
    }
    return rows;
}

void CCircuitsWindow::OnAddValves() {
    if (!m_addValves) return;
    const std::vector<int> rows = ChosenRows();
    if (!BalanceIfStale()) return;
    const std::vector<CValveRecord> valves =
        BalancingValveRecords(m_model->List(), m_model->Result(), rows, m_tables);
    // Can be empty although the balancing succeeded; the user is told, and the callback is not
    // called with nothing.
    if (valves.empty()) {
        ShowErrorMessage(this, tr("None of these circuits has a balancing valve."));
        return;
    }
    m_addValves(valves);
}

// True means that there is a result and that it covers every row. One stale row is enough to
// balance the whole list again; false means that this was refused.
bool CCircuitsWindow::BalanceIfStale() {
    bool stale = !m_model->HasResult();
    for (int row = 0; row < m_model->rowCount() && !stale; ++row)
        stale = !m_model->RowBalanced(row);
    return !stale || BalanceIfAllowed();
}

void CCircuitsWindow::OnReport() {
    if (!BalanceIfStale()) return;
    const BalancingReportTexts texts =
        MakeBalancingReportTexts(m_project, m_model->List(), m_model->Result());
    PreviewBalancingReport(this, texts);
}

bool CCircuitsWindow::SaveReportPdf(const QString& path) {
    if (!BalanceIfStale()) return false;
    QString error;
    // The texts are built after the stale check, because they are drawn from the model's result.
    if (!SaveBalancingReportPdf(
            path, MakeBalancingReportTexts(m_project, m_model->List(), m_model->Result()),
            &error)) {
        ShowErrorMessage(this, tr("The report could not be written to %1. %2").arg(path, error));
        return false;
    }
    return true;
}

void CCircuitsWindow::OnReportPdf() {
    const QString path =
        QFileDialog::getSaveFileName(this, tr("Report as PDF"), QString(), tr("PDF files (*.pdf)"));
    if (!path.isEmpty()) SaveReportPdf(path);
}

// The current row if its figures are up to date, otherwise -1. UpdateSheetCommand() and
// OnCalculationSheet() both ask here, so the command is enabled under the same condition that
// opens the sheet.
int CCircuitsWindow::SheetRow() const {
    const QModelIndex current = m_table->currentIndex();
    return current.isValid() && m_model->RowBalanced(current.row()) ? current.row() : -1;
}

void CCircuitsWindow::UpdateSheetCommand() {
    m_sheetAction->setEnabled(SheetRow() >= 0);
}

// Expects a balanced row, as SheetRow() returns it: the row indexes the list and the result
// without a check here.
CalculationSheet CCircuitsWindow::CircuitSheet(int row) {
    // The valve's own sheet works out its noise from the size's table, noise check or not.
    if (!m_tablesRead) {
        LoadNoiseTableSet(m_tables, NoiseDataDirectory().c_str());
        m_tablesRead = true;
    }
    CalculationSheet sheet = CircuitCalculationSheet(m_model->List(), m_model->Result(),
                                                     static_cast<std::size_t>(row), m_tables);
    // The warnings as the table words them, in the program's language.
    const QStringList warnings = m_model->Warnings(row);
    for (SheetSection& section : sheet.sections) {
        if (section.key != "warnings") continue;
        // Lines and warnings are paired by position, so both must list them in the same order. The
        // shorter of the two sets the end, and any further line keeps its own wording.
        for (int i = 0; i < warnings.size() && i < static_cast<int>(section.lines.size()); ++i) {
            SheetLine& line = section.lines[static_cast<std::size_t>(i)];
            line.source = warnings[i].toStdString();
            line.sourceForm = {};
        }
    }
    return sheet;
}

void CCircuitsWindow::OnCalculationSheet() {
    const int row = SheetRow();
    // Asked again at the moment of opening, since -1 turned into an index would read far outside
    // the circuits.
    if (row < 0) return;
    SheetHeader header;
    header.project = QString::fromStdString(m_project.name);
    // A project "School" with number "12" gives "School (12)"; without a number the name stands
    // alone.
    if (!m_project.number.empty())
        header.project += QStringLiteral(" (%1)").arg(QString::fromStdString(m_project.number));
    header.valve =
        QString::fromStdString(m_model->List().circuits[static_cast<std::size_t>(row)].name);
    header.date = QDate::currentDate();
    CCalculationSheetDlg dialog(CircuitSheet(row), this, header);
    RunModalDialog(dialog);
}
