#pragma once

#include <QString>
#include <QTreeWidget>

#include "platform/core/Document.h"

class CQuelm2Doc;
class CValveRecord;
class QAction;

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
    // Index of the column whose header text is exactly `label`, or -1.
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

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void BuildColumns();
    void AddColumn(const QString& label, int width);
    int SelectedRow() const;
    void EditNotes(int row);

    CQuelm2Doc* m_pDocument;
};
