#include "ui/list/ValveView.h"

#include <QContextMenuEvent>
#include <QCursor>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <algorithm>
#include <cmath>

#include "platform/qt/DialogUnits.h"
#include "ui/list/ValveListModel.h"

CValveView::CValveView(CQuelm2Doc* document, QWidget* parent)
    : QTreeView(parent), m_pModel(new CValveListModel(document, this)) {
    setObjectName(QStringLiteral("ValveView"));
    setAccessibleName(tr("Valves"));
    setModel(m_pModel);
    BuildColumns();
    // Several valves at once for copy, cut and remove (Ctrl-click, Shift-click, Ctrl+A).
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Every change of the list leaves no row selected, as a rebuilt list did.
    connect(m_pModel, &CValveListModel::ListUpdated, this, [this] { selectionModel()->clear(); });
}

CValveView::~CValveView() = default;

CQuelm2Doc* CValveView::GetDocument() const {
    return m_pModel->GetDocument();
}

void CValveView::BuildColumns() {
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setUniformRowHeights(true);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setAllColumnsShowFocus(true);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSortingEnabled(false);
    header()->setSectionsMovable(false);
    header()->setStretchLastSection(false);
    header()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    // The widths were chosen for a small system font; they grow with the list's font, as
    // dialog units do.
    const DialogUnits units(font());
    for (int column = 0; column < m_pModel->columnCount(); ++column)
        setColumnWidth(column, units.fromSystemFont(CValveListModel::ColumnWidth(column)));

    // Our headings take more room around their text than the old list's did, so the scaled
    // widths may still cut one: then all of them widen by the same factor, keeping their
    // proportions, until the widest heading fits.
    double factor = 1.0;
    for (int column = 0; column < m_pModel->columnCount(); ++column) {
        if (columnWidth(column) > 0)
            factor =
                std::max(factor, double(header()->sectionSizeHint(column)) / columnWidth(column));
    }
    if (factor > 1.0) {
        for (int column = 0; column < m_pModel->columnCount(); ++column)
            setColumnWidth(column, int(std::ceil(columnWidth(column) * factor)));
    }
}

void CValveView::OnInitialUpdate() {
    m_pModel->Reload();
}

int CValveView::FindColumn(const QString& label) const {
    // Rows find their column by the English heading, whatever language the header shows.
    for (int i = 0; i < m_pModel->columnCount(); ++i) {
        if (m_pModel->headerData(i, Qt::Horizontal, Qt::UserRole).toString() == label) return i;
    }
    return -1;
}

int CValveView::RowCount() const {
    return m_pModel->rowCount();
}

QString CValveView::CellText(int row, int column) const {
    return m_pModel->index(row, column).data().toString();
}

QString CValveView::HeaderText(int column) const {
    return m_pModel->headerData(column, Qt::Horizontal).toString();
}

QRect CValveView::RowRect(int row) const {
    return visualRect(m_pModel->index(row, 0));
}

std::vector<int> CValveView::SelectedRows() const {
    std::vector<int> rows;
    for (const QModelIndex& index : selectionModel()->selectedRows())
        rows.push_back(index.row());
    std::sort(rows.begin(), rows.end());
    return rows;
}

int CValveView::SelectedRow() const {
    // With several rows selected, the one with the focus frame.
    const QModelIndex current = currentIndex();
    if (current.isValid() && selectionModel()->isRowSelected(current.row(), QModelIndex()))
        return current.row();
    const std::vector<int> rows = SelectedRows();
    return rows.empty() ? -1 : rows.front();
}

void CValveView::SelectRow(int row) {
    setCurrentIndex(m_pModel->index(row, 0));
}

void CValveView::SelectRows(const std::vector<int>& rows) {
    QItemSelection selection;
    int first = -1;
    for (int row : rows) {
        if (row < 0 || row >= RowCount()) continue;
        selection.select(m_pModel->index(row, 0),
                         m_pModel->index(row, m_pModel->columnCount() - 1));
        if (first < 0) first = row;
    }
    selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
    if (first < 0) return;
    // The focus frame on the first of them, without changing the selection again.
    selectionModel()->setCurrentIndex(m_pModel->index(first, 0), QItemSelectionModel::NoUpdate);
    scrollTo(m_pModel->index(first, 0));
}

void CValveView::mouseDoubleClickEvent(QMouseEvent* event) {
    QTreeView::mouseDoubleClickEvent(event);
    if (event->button() != Qt::LeftButton) return;
    // The row under the cursor now, which is where the user double-clicked.
    const QModelIndex index = indexAt(viewport()->mapFromGlobal(QCursor::pos()));
    if (index.isValid()) emit NotesWanted(index.row());
}

bool CValveView::event(QEvent* event) {
    // The list would claim Ctrl+C for copying one cell's text; the Copy command is to have it.
    if (event->type() == QEvent::ShortcutOverride &&
        static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy)) {
        event->ignore();
        return true;
    }
    return QTreeView::event(event);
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
        emit NotesWanted(SelectedRow());
        return;
    }
    // Copying is the Copy command's, which puts whole valves on the clipboard; the list's own
    // copy of one cell's text would stand in for it while Copy is disabled.
    if (event->matches(QKeySequence::Copy)) {
        event->accept();
        return;
    }
    QTreeView::keyPressEvent(event);
}
