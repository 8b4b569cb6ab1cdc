#pragma once

#include <QString>
#include <QTreeWidget>
#include <array>
#include <vector>

#include "platform/core/Document.h"

class CAddValveDlg;
class CQuelm2Doc;
class CValveRecord;
class QAction;
class QUndoStack;

// The main window's table of the project's valves, one row per valve in list order. Row i
// always shows the valve at position i: the rows are rebuilt from the document after every
// change and carry no other link to their valve.
class CValveView : public QTreeWidget, public CView {
    Q_OBJECT
public:
    explicit CValveView(CQuelm2Doc* document, QWidget* parent = nullptr);
    ~CValveView() override;

    CQuelm2Doc* GetDocument() const { return m_pDocument; }

    // Rebuilds every row from the document; afterwards no row is selected.
    void OnUpdate(CView* sender, long hint, void* hintObject) override;
    void OnInitialUpdate() { OnUpdate(nullptr, 0, nullptr); }

    // Appends one row showing the valve's texts.
    void AddValveRow(const CValveRecord& valve);
    // Index of the column whose English header text is exactly `label`, or -1.
    int FindColumn(const QString& label) const;

    // Command handlers and their enablers (the enabler sets the action's enabled state).
    void OnUpdateAddNewValve(QAction* cmdUI) const;
    void OnAddNewValve();
    void OnUpdateRemoveValve(QAction* cmdUI) const;
    void OnRemoveValve();
    void OnFilePrint();
    void OnFilePrintPreview();
    void OnProgramHelp();

    // A double-click: edits the note of the row under the mouse cursor, if any.
    void OnDblclk();

    // Every change to the list goes through this stack, so that it can be undone.
    QUndoStack* UndoStack() const { return m_pUndoStack; }
    // A new or opened document starts with no history; one that stayed modified (a file that
    // could not be opened) cannot become unmodified by undoing.
    void ResetUndoHistory();
    // The document was saved: undoing or redoing back to here leaves it unmodified.
    void MarkSaved();

    // The selected rows, in list order.
    std::vector<int> SelectedRows() const;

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

signals:
    // A context menu is wanted at this point of the screen (right click or the menu key).
    void ContextMenuWanted(const QPoint& globalPos);
    // What the Edit commands can do may have changed (the clipboard or the history did).
    void CommandStateChanged();
    // A message for the status bar (why Paste found nothing to paste).
    void StatusMessage(const QString& text);
    // A sizing dialog (adding or re-sizing a valve) is about to run; it lives until it closes.
    void SizingDialogOpened(CAddValveDlg* dialog);

protected:
    bool event(QEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void BuildColumns();
    void AddColumn(const char* label, int width);
    // Where each text after the item name goes: the column found by its header text, or -1.
    using ValveColumns = std::array<int, 10>;
    ValveColumns FindValveColumns() const;
    QTreeWidgetItem* MakeValveRow(const CValveRecord& valve, const ValveColumns& columns) const;
    int SelectedRow() const;
    void EditNotes(int row);
    std::vector<CValveRecord> SelectedValves() const;
    void CopySelection();
    void OnClipboardChanged();
    // The valves on the clipboard, read only now that Paste was chosen; when there are none
    // the status bar is told why.
    std::vector<CValveRecord> ClipboardValves();
    // Selects exactly these rows (those a paste, an undo or a redo touched).
    void SelectRows(const std::vector<int>& rows);

    CQuelm2Doc* m_pDocument;
    QUndoStack* m_pUndoStack;
    bool m_bCanPaste = false;  // the clipboard offers a form that may hold valves
};
