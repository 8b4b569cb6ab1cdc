#pragma once

#include <QObject>
#include <QString>
#include <vector>

#include "engine/CharacteristicChart.h"

class CAddValveDlg;
class CQuelm2Doc;
class CValveRecord;
class CValveView;
class QAction;
class QUndoStack;

// The valve list's commands: adding, re-sizing, removing, notes, the calculation sheet, the
// clipboard, undo and redo, printing and help. The view and the main window's menus, keys and
// toolbar call them; they act on the valves selected in the view and change the list only
// through the undo stack, one step per command. Each enabler sets its action's state.
class CValveListController : public QObject {
    Q_OBJECT
public:
    // Works on the view's document and selection; lives as long as the view.
    explicit CValveListController(CValveView* view);
    ~CValveListController() override;

    CValveView* View() const { return m_pView; }
    CQuelm2Doc* GetDocument() const { return m_pDocument; }

    // Every change to the list goes through this stack, so that it can be undone.
    QUndoStack* UndoStack() const { return m_pUndoStack; }
    // A new or opened document starts with no history; one that stayed modified (a file that
    // could not be opened) cannot become unmodified by undoing.
    void ResetUndoHistory();
    // The document was saved: undoing or redoing back to here leaves it unmodified.
    void MarkSaved();

    void OnUpdateAddNewValve(QAction* cmdUI) const;
    void OnAddNewValve();
    void OnUpdateRemoveValve(QAction* cmdUI) const;
    void OnRemoveValve();
    void OnFilePrint();
    void OnFilePrintPreview();
    void OnProgramHelp();

    void OnUpdateEditUndo(QAction* cmdUI) const;
    void OnEditUndo();
    void OnUpdateEditRedo(QAction* cmdUI) const;
    void OnEditRedo();
    void OnUpdateEditCopy(QAction* cmdUI) const;
    void OnEditCopy();
    void OnUpdateEditCut(QAction* cmdUI) const;
    void OnEditCut();
    void OnUpdateEditPaste(QAction* cmdUI) const;
    void OnEditPaste();
    // "Edit valve...": the sizing dialog filled from the one selected valve, which its
    // "Replace valve" button replaces.
    void OnUpdateEditValve(QAction* cmdUI) const;
    void OnEditValve();
    // "Notes...": the note of the one selected valve.
    void OnUpdateValveNotes(QAction* cmdUI) const;
    void OnValveNotes();
    void OnUpdateCalculationSheet(QAction* cmdUI) const;
    // Shows the calculation sheet of the selected valve, worked from its record's duty.
    void OnCalculationSheet();

    // Asks for a note and gives it to the valve at `row`.
    void EditNotes(int row);

    // Tells the chart what the list shows now: the selected valve (the first, when several
    // are), or nothing.
    void ShowSelectionOnChart();

signals:
    // What the commands can do may have changed: the selection, the list, the history or the
    // clipboard did.
    void CommandStateChanged();
    // A message for the status bar (why Paste found nothing to paste).
    void StatusMessage(const QString& text);
    // A sizing dialog (adding or re-sizing a valve) is about to run; it lives until it closes,
    // and the chart is its own meanwhile.
    void SizingDialogOpened(CAddValveDlg* dialog);
    // That dialog has closed: what it tells from now on (as it goes) is no longer for the chart.
    void SizingDialogClosed(CAddValveDlg* dialog);
    // The selected valve on the chart, with the caption that names it.
    void chartRequestChanged(const ChartRequest& request, const QString& caption);
    // No valve is selected: the chart shows its hint.
    void chartCleared();

private:
    void RunSizingDialog(CAddValveDlg& dialog);
    std::vector<int> SelectedRows() const;
    std::vector<CValveRecord> SelectedValves() const;
    void CopySelection();
    void OnClipboardChanged();
    // The valves on the clipboard, read only now that Paste was chosen; when there are none
    // the status bar is told why.
    std::vector<CValveRecord> ClipboardValves();

    CValveView* m_pView;
    CQuelm2Doc* m_pDocument;
    QUndoStack* m_pUndoStack;
    bool m_bCanPaste = false;  // the clipboard offers a form that may hold valves
    bool m_bSizing = false;    // a sizing dialog has the chart
};
