/*
 * Carries out the valve list's commands and keeps their enabled state and the chart in step with
 * the selection. Changes to the valves are pushed as steps onto one undo stack, whose clean state
 * the document's modified flag follows. Signals from the stack, the selection, the model and the
 * clipboard all end in CommandStateChanged, while the OnUpdate methods set an action's state when
 * asked. A sizing dialog borrows the chart while it is open. Where a record is read by row, the
 * row is first checked against the document's count.
 */
#include "ui/list/ValveListController.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QItemSelectionModel>
#include <QMimeData>
#include <QUndoStack>

#include "document/ListedValveSheet.h"
#include "document/ProjectFile.h"
#include "document/Quelm2Doc.h"
#include "document/RecordColumns.h"
#include "document/ValveClipboard.h"
#include "platform/core/InstalledFiles.h"
#include "platform/qt/MessageBox.h"
#include "platform/qt/ModalDialog.h"
#include "platform/qt/Translations.h"
#include "ui/ShownRecord.h"
#include "ui/ShownText.h"
#include "ui/help/OpenManual.h"
#include "ui/list/NotesDlg.h"
#include "ui/list/ValveChartRequest.h"
#include "ui/list/ValveListModel.h"
#include "ui/list/ValveListUndo.h"
#include "ui/list/ValveView.h"
#include "ui/report/ReportPrinting.h"
#include "ui/sheet/CalculationSheetDlg.h"
#include "ui/sizing/AddValveDlg.h"

namespace {

// Whether the clipboard offers a form that may hold valves: our own, or text. Only the offered
// formats are looked at, so a clipboard change costs nothing until Paste is chosen.
bool OffersValves(const QMimeData* data) {
    if (!data) return false;
    // One look at the formats: on the system's clipboard each question about a format asks
    // anew for all of them, and the readers of images with them.
    const QStringList formats = data->formats();
    // The project form need not be asked for: CopySelection puts it on the clipboard only together
    // with these two.
    return formats.contains(QLatin1String(kValveClipboardType)) ||
           formats.contains(QLatin1String("text/plain"));
}

}  // namespace

CValveListController::CValveListController(CValveView* view)
    : QObject(view),
      m_pView(view),
      m_pDocument(view->GetDocument()),
      m_pUndoStack(new QUndoStack(this)) {
    FollowCleanState(*m_pUndoStack, *m_pDocument);
    // What the commands can do follows from these signals alone; nothing polls.
    for (auto signal : {&QUndoStack::canUndoChanged, &QUndoStack::canRedoChanged})
        connect(m_pUndoStack, signal, this, &CValveListController::CommandStateChanged);
    // After a second step canUndo is still true and its signal stays silent, yet the menu has to
    // name the new step.
    for (auto signal : {&QUndoStack::undoTextChanged, &QUndoStack::redoTextChanged})
        connect(m_pUndoStack, signal, this, &CValveListController::CommandStateChanged);
    connect(view->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        emit CommandStateChanged();
        ShowSelectionOnChart();
    });
    connect(view->Model(), &CValveListModel::ListUpdated, this,
            &CValveListController::CommandStateChanged);
    connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this,
            &CValveListController::OnClipboardChanged);
    connect(view, &CValveView::NotesWanted, this, &CValveListController::EditNotes);
    // The clipboard may already hold valves, and no change signal would come to tell of them.
    OnClipboardChanged();
}

CValveListController::~CValveListController() {
    // The stack goes with the controller and clears itself: nobody is to hear of it by then.
    m_pUndoStack->blockSignals(true);
}

void CValveListController::ResetUndoHistory() {
    // Clearing makes the stack clean, which the document's flag follows; a document that is to
    // stay modified gets a stack that is never clean.
    const bool modified = m_pDocument->IsModified();
    // The flag is read before this call, because clearing the stack would lower it.
    m_pUndoStack->clear();
    if (modified) m_pUndoStack->resetClean();
}

// The present step becomes the clean one: undoing past it makes the document modified, and redoing
// back to it makes it unmodified again.
void CValveListController::MarkSaved() {
    m_pUndoStack->setClean();
}

std::vector<int> CValveListController::SelectedRows() const {
    return m_pView->SelectedRows();
}

// Copies of the records, in the order of the selected rows. A row past the last valve, such as row
// 5 in a list of 5, is left out, so the result can be empty although something is selected.
std::vector<CValveRecord> CValveListController::SelectedValves() const {
    std::vector<CValveRecord> valves;
    for (int row : SelectedRows()) {
        if (row < m_pDocument->m_nValves) valves.push_back(*m_pDocument->m_pValves[row]);
    }
    return valves;
}

void CValveListController::ShowSelectionOnChart() {
    if (m_bSizing) return;  // the open dialog has the chart
    const std::vector<int> rows = SelectedRows();
    // Only the first selected row counts, however many there are; if it holds no valve the chart
    // is cleared.
    if (rows.empty() || rows.front() >= m_pDocument->m_nValves) {
        emit chartCleared();
        return;
    }
    QString caption;
    const ChartRequest request =
        ListedValveChartRequest(*m_pDocument->m_pValves[rows.front()], caption);
    emit chartRequestChanged(request, caption);
}

void CValveListController::RunSizingDialog(CAddValveDlg& dialog) {
    // Raised before the dialog opens: its modal loop still delivers selection changes, which would
    // otherwise replace the dialog's chart.
    m_bSizing = true;
    emit SizingDialogOpened(&dialog);
    RunModalDialog(dialog);
    // Closed, the dialog hands the chart back to the list's selection.
    emit SizingDialogClosed(&dialog);
    // Lowered before the next call, which does nothing while it is set.
    m_bSizing = false;
    ShowSelectionOnChart();
}

void CValveListController::OnUpdateAddNewValve(QAction* cmdUI) const {
    cmdUI->setEnabled(true);
}

void CValveListController::OnAddNewValve() {
    CAddValveDlg dialog(m_pDocument, m_pView);
    // Each call of the hook is an undo step of its own, and the dialog gets its outcome. Capturing
    // `this` is enough, since the dialog ends within this method.
    dialog.SetAddValveHook([this](const CValveRecord& valve) {
        return PushAppendValves(*m_pUndoStack, *m_pDocument, {valve}, tr("Add valve"));
    });
    RunSizingDialog(dialog);
}

void CValveListController::OnUpdateRemoveValve(QAction* cmdUI) const {
    cmdUI->setEnabled(!SelectedRows().empty());
}

void CValveListController::OnRemoveValve() {
    // Taken before the question, so the valves removed are those selected when the command was
    // chosen.
    const std::vector<int> rows = SelectedRows();
    if (rows.empty()) return;
    if (ShowMessage(m_pView, tr("Remove selected item?"), tr("Confirm delete"),
                    MessageIcon::Question, MessageButtons::OkCancel) == IDOK) {
        PushRemoveValves(*m_pUndoStack, *m_pDocument, rows, tr("Remove valve"));
    }
}

void CValveListController::OnFilePrint() {
    PrintValveReport(m_pView, *m_pDocument);
}

void CValveListController::OnFilePrintPreview() {
    PreviewValveReport(m_pView, *m_pDocument);
}

void CValveListController::OnProgramHelp() {
    OpenManual(m_pView->window());
}

// Serves both the menu command and the view's NotesWanted signal. A cancelled dialog pushes no
// step.
void CValveListController::EditNotes(int row) {
    CNotesDlg dialog(m_pView);
    if (RunModalDialog(dialog) == QDialog::Accepted)
        PushValveNotes(*m_pUndoStack, *m_pDocument, row, dialog.m_strNote.toStdString());
}

void CValveListController::OnUpdateEditUndo(QAction* cmdUI) const {
    cmdUI->setEnabled(m_pUndoStack->canUndo());
    const QString step = m_pUndoStack->undoText();
    // A step called "Add valve" gives "&Undo Add valve"; without a name the bare command stands.
    cmdUI->setText(step.isEmpty() ? tr("&Undo") : tr("&Undo %1").arg(step));
}

void CValveListController::OnEditUndo() {
    // The rows returned by the undone step become the selection, and the chart follows through the
    // selection signal.
    m_pView->SelectRows(UndoListStep(*m_pUndoStack));
}

void CValveListController::OnUpdateEditRedo(QAction* cmdUI) const {
    cmdUI->setEnabled(m_pUndoStack->canRedo());
    const QString step = m_pUndoStack->redoText();
    cmdUI->setText(step.isEmpty() ? tr("&Redo") : tr("&Redo %1").arg(step));
}

void CValveListController::OnEditRedo() {
    m_pView->SelectRows(RedoListStep(*m_pUndoStack));
}

void CValveListController::OnUpdateEditCopy(QAction* cmdUI) const {
    cmdUI->setEnabled(!SelectedRows().empty());
}

// Offers the same valves in four forms: tabbed text and HTML for other programs, and two of our
// own that ClipboardValves prefers. With no valve selected the clipboard keeps what it has.
void CValveListController::CopySelection() {
    const std::vector<CValveRecord> valves = SelectedValves();
    if (valves.empty()) return;
    // Not deleted here, since setMimeData hands it over to the clipboard.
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

void CValveListController::OnEditCopy() {
    CopySelection();
}

void CValveListController::OnUpdateEditCut(QAction* cmdUI) const {
    cmdUI->setEnabled(!SelectedRows().empty());
}

void CValveListController::OnEditCut() {
    const std::vector<int> rows = SelectedRows();
    if (rows.empty()) return;
    // Copied before the removal, while the rows still hold these valves.
    CopySelection();
    // No question: the cut valves are on the clipboard, and the step can be undone.
    PushRemoveValves(*m_pUndoStack, *m_pDocument, rows, tr("Cut"));
}

void CValveListController::OnUpdateEditPaste(QAction* cmdUI) const {
    cmdUI->setEnabled(m_bCanPaste);
}

void CValveListController::OnEditPaste() {
    std::vector<CValveRecord> valves = ClipboardValves();
    if (valves.empty()) return;
    // All or nothing: with 3 places left, 4 valves are refused and none is added. The cast relies
    // on the list never exceeding MAX_VALVES, as a negative difference would turn into a huge
    // number and let everything through.
    if (valves.size() > static_cast<std::size_t>(MAX_VALVES - m_pDocument->m_nValves)) {
        ShowErrorMessage(m_pView, tr("Too many valves!"));
        return;
    }
    // Both numbers are taken before the push, which adds to the document's count and is given the
    // vector by move.
    const int first = m_pDocument->m_nValves;
    const std::size_t count = valves.size();
    if (!PushAppendValves(*m_pUndoStack, *m_pDocument, std::move(valves), tr("Paste"))) return;
    // Three valves pasted into a list of 5 leave rows 5, 6 and 7 selected.
    std::vector<int> rows;
    for (std::size_t i = 0; i < count; ++i)
        rows.push_back(first + static_cast<int>(i));
    m_pView->SelectRows(rows);
}

// Tries the forms from the richest to the plainest. Every path that ends without valves sends a
// status message saying why, so OnEditPaste can simply stop on an empty result.
std::vector<CValveRecord> CValveListController::ClipboardValves() {
    // Our own form first, then tab-separated text under our titles.
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    const QString type = QString::fromLatin1(kValveClipboardType);
    std::vector<CValveRecord> valves;
    const QString projectType = QString::fromLatin1(kProjectClipboardType);
    if (data && data->hasFormat(projectType)) {
        // The view passed on the next line points into these bytes, so they are held in a variable
        // until the valves are read.
        const QByteArray bytes = data->data(projectType);
        valves = ValvesFromProjectForm(std::string_view(bytes.constData(), bytes.size()));
        // A project form that yields nothing is passed over without a message, and the other forms
        // get their turn.
        if (!valves.empty()) return valves;
    }
    if (data && data->hasFormat(type)) {
        const QByteArray bytes = data->data(type);
        valves = ValvesFromFileForm(std::string_view(bytes.constData(), bytes.size()));
        if (valves.empty())
            emit StatusMessage(tr("Nothing pasted: the clipboard holds no complete valve."));
        // The file form ends the search even when it yields nothing; text lying beside it is not
        // tried.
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
            // Remaining kinds of problem are reported as missing column titles.
            default:
                emit StatusMessage(
                    tr("Nothing pasted: the clipboard's text does not start with "
                       "the list's column titles."));
                break;
        }
    } else if (valves.empty()) {
        // The text was read without a problem here, so there is no line to name.
        emit StatusMessage(
            tr("Nothing pasted: the clipboard's text holds the column titles but no valve."));
    }
    return valves;
}

// The answer is kept, so updating the Paste command does not ask the clipboard again. It speaks of
// formats only: plain text without any valve still enables Paste and is turned down by
// ClipboardValves.
void CValveListController::OnClipboardChanged() {
    m_bCanPaste = OffersValves(QGuiApplication::clipboard()->mimeData());
    emit CommandStateChanged();
}

void CValveListController::OnUpdateEditValve(QAction* cmdUI) const {
    cmdUI->setEnabled(SelectedRows().size() == 1);
}

void CValveListController::OnEditValve() {
    const std::vector<int> rows = SelectedRows();
    // The command is enabled by the number of rows alone, so a single row past the last valve is
    // turned away here.
    if (rows.size() != 1 || rows[0] >= m_pDocument->m_nValves) return;
    const int row = rows[0];
    CAddValveDlg dialog(m_pDocument, m_pView);
    // The hook replaces the row the edit began on, so it relies on the valves keeping their places
    // while the dialog is open.
    dialog.BeginEdit(*m_pDocument->m_pValves[row], [this, row](const CValveRecord& valve) {
        return PushReplaceValve(*m_pUndoStack, *m_pDocument, row, valve);
    });
    RunSizingDialog(dialog);
}

void CValveListController::OnUpdateValveNotes(QAction* cmdUI) const {
    cmdUI->setEnabled(SelectedRows().size() == 1);
}

void CValveListController::OnValveNotes() {
    const std::vector<int> rows = SelectedRows();
    if (rows.size() == 1) EditNotes(rows[0]);
}

void CValveListController::OnUpdateCalculationSheet(QAction* cmdUI) const {
    cmdUI->setEnabled(SelectedRows().size() == 1);
}

void CValveListController::OnCalculationSheet() {
    const std::vector<int> rows = SelectedRows();
    if (rows.size() != 1 || rows[0] >= m_pDocument->m_nValves) return;
    CalculationSheet sheet;
    std::string reason;
    ComposedText reasonForm;
    const CValveRecord& valve = *m_pDocument->m_pValves[rows[0]];
    // On failure the reason comes back as plain text and in composed form, and both go into the
    // message. No dialog is opened then.
    if (!ListedValveSheet(valve, NoiseDataDirectory().c_str(), sheet, reason, &reasonForm,
                          TypedDutyOf(valve))) {
        ShowErrorMessage(m_pView, SheetTextInLanguage(reason, reasonForm));
        return;
    }
    CCalculationSheetDlg dialog(
        sheet, m_pView,
        SheetHeaderOf(*m_pDocument, ShownRecordField(valve, &CValveRecord::m_strItem)));
    RunModalDialog(dialog);
}
