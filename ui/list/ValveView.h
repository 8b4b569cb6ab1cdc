#pragma once

#include <QRect>
#include <QString>
#include <QTreeView>
#include <vector>

class CQuelm2Doc;
class CValveListModel;

// The main window's table of the project's valves, one row per valve in list order, shown
// from a CValveListModel over the document. The view only shows and selects: the list's
// commands are CValveListController's. After every change of the list no row is selected.
class CValveView : public QTreeView {
    Q_OBJECT
public:
    explicit CValveView(CQuelm2Doc* document, QWidget* parent = nullptr);
    ~CValveView() override;

    CQuelm2Doc* GetDocument() const;
    CValveListModel* Model() const { return m_pModel; }

    // Shows the document's list from the start (a new or opened document); no row selected.
    void OnInitialUpdate();

    // Index of the column whose English header text is exactly `label`, or -1.
    int FindColumn(const QString& label) const;
    int RowCount() const;
    // The text a cell shows.
    QString CellText(int row, int column) const;
    // The header text of a column, as shown.
    QString HeaderText(int column) const;
    // Where a row is drawn, in the viewport's coordinates.
    QRect RowRect(int row) const;

    // The selected rows, in list order.
    std::vector<int> SelectedRows() const;
    // The selected row with the focus frame, else the first selected row, else -1.
    int SelectedRow() const;
    // Makes `row` the current row and the only one selected, as a click does.
    void SelectRow(int row);
    // Selects exactly these rows (those a paste, an undo or a redo touched).
    void SelectRows(const std::vector<int>& rows);

signals:
    // A context menu is wanted at this point of the screen (right click or the menu key).
    void ContextMenuWanted(const QPoint& globalPos);
    // The note of this row is to be edited (a double-click on it, or Enter).
    void NotesWanted(int row);

protected:
    bool event(QEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void BuildColumns();

    CValveListModel* m_pModel;
};
