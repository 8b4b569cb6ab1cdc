/*
 * Mirrors the document's valves in a copy of its own and finds out what changed by comparing the
 * two, since an update's arguments are ignored. The valve counts pick the path: more valves means
 * rows to insert, fewer means rows to remove, and a list whose rows cannot be matched in order
 * resets the model. Once both sides are equally long, differing rows are overwritten and reported.
 * The document must outlive the model, which deregisters from it on destruction.
 */
#include "ui/list/ValveListModel.h"

#include <QCoreApplication>
#include <string>

#include "document/Quelm2Doc.h"
#include "ui/ShownRecord.h"

namespace {

struct Column {
    // Kept untranslated; headerData translates it on each request, and its Qt::UserRole returns it
    // as it stands.
    const char* label;
    int width;
    std::string CValveRecord::*field;
};

// The list's columns in display order; Kv comes before flow and pressure drop.
const Column kColumns[CValveListModel::kColumnCount] = {
    {QT_TRANSLATE_NOOP("CValveView", "Item"), 60, &CValveRecord::m_strItem},
    {QT_TRANSLATE_NOOP("CValveView", "Valve size"), 60, &CValveRecord::m_strSize},
    {QT_TRANSLATE_NOOP("CValveView", "Opening"), 60, &CValveRecord::m_strOpening},
    {QT_TRANSLATE_NOOP("CValveView", "Kv - value"), 70, &CValveRecord::m_strKv},
    {QT_TRANSLATE_NOOP("CValveView", "Flow"), 70, &CValveRecord::m_strFlow},
    {QT_TRANSLATE_NOOP("CValveView", "Pressure drop"), 80, &CValveRecord::m_strPressureDrop},
    {QT_TRANSLATE_NOOP("CValveView", "Abs. input pressure"), 110,
     &CValveRecord::m_strInletPressure},
    {QT_TRANSLATE_NOOP("CValveView", "Temperature"), 75, &CValveRecord::m_strTemperature},
    {QT_TRANSLATE_NOOP("CValveView", "Noise"), 60, &CValveRecord::m_strNoise},
    {QT_TRANSLATE_NOOP("CValveView", "Cavitation"), 60, &CValveRecord::m_strCavitation},
    {QT_TRANSLATE_NOOP("CValveView", "Notes"), 90, &CValveRecord::m_strNotes},
};

// Adding and removing renumber the list, so a valve that moved is the same valve under
// another item name.
bool SameValveButName(const CValveRecord& shown, const CValveRecord& listed) {
    // With equal names the records compare directly, which saves the copy made below.
    if (shown.m_strItem == listed.m_strItem) return shown == listed;
    CValveRecord renamed = shown;
    renamed.m_strItem = listed.m_strItem;
    return renamed == listed;
}

// Calls `run(first, last)` for each run of consecutive numbers in ascending `rows`, from the
// first run on or, `backwards`, from the last.
template <typename Run>
void ForEachRun(const std::vector<int>& rows, bool backwards, Run run) {
    // Rows 2, 3, 5 become the runs (2,3) and (5,5), so a block of rows costs one model signal
    // instead of one per row.
    std::vector<std::pair<int, int>> runs;
    for (int row : rows) {
        if (!runs.empty() && runs.back().second + 1 == row)
            runs.back().second = row;
        else
            runs.emplace_back(row, row);
    }
    if (backwards) {
        for (auto it = runs.rbegin(); it != runs.rend(); ++it)
            run(it->first, it->second);
    } else {
        for (const auto& [first, last] : runs)
            run(first, last);
    }
}

}  // namespace

// The rows are filled before registering, so an update always finds a copy to compare with.
CValveListModel::CValveListModel(CQuelm2Doc* document, QObject* parent)
    : QAbstractTableModel(parent), m_pDocument(document), m_rows(document->Valves()) {
    m_pDocument->AddView(this);
}

CValveListModel::~CValveListModel() {
    m_pDocument->RemoveView(this);
}

const char* CValveListModel::ColumnLabel(int column) {
    return column >= 0 && column < kColumnCount ? kColumns[column].label : "";
}

int CValveListModel::ColumnWidth(int column) {
    return column >= 0 && column < kColumnCount ? kColumns[column].width : 0;
}

// A valid parent is a cell, and cells have no children in a flat table.
int CValveListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

int CValveListModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : kColumnCount;
}

QVariant CValveListModel::data(const QModelIndex& index, int role) const {
    // A valid index is never negative, so only the upper bounds need testing.
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= kColumnCount)
        return QVariant();
    if (role == Qt::DisplayRole)
        return ShownRecordField(m_rows[index.row()], kColumns[index.column()].field);
    if (role == Qt::TextAlignmentRole) return int(Qt::AlignLeft | Qt::AlignVCenter);
    return QVariant();
}

QVariant CValveListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || section < 0 || section >= kColumnCount) return QVariant();
    switch (role) {
        case Qt::DisplayRole:
            // The headings keep the list's translation context.
            return QCoreApplication::translate("CValveView", kColumns[section].label);
        case Qt::UserRole:
            return QString::fromLatin1(kColumns[section].label);
        case Qt::TextAlignmentRole:
            return int(Qt::AlignLeft | Qt::AlignVCenter);
        default:
            return QVariant();
    }
}

Qt::ItemFlags CValveListModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) return Qt::NoItemFlags;
    // Without the editable flag, views offer no editing in place.
    return Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemNeverHasChildren;
}

void CValveListModel::OnUpdate(CView*, long, void*) {
    // Equal counts need no row moved: whatever differs, even in every row, is left to
    // RefreshChangedRows.
    const std::size_t listed = static_cast<std::size_t>(m_pDocument->m_nValves);
    const bool aligned = listed > m_rows.size()   ? AlignInsertedRows()
                         : listed < m_rows.size() ? AlignRemovedRows()
                                                  : true;
    // Anything else (another file opened) shows the new list from the start.
    if (!aligned) {
        // Reload emits ListUpdated itself, so returning here keeps it to one signal per update.
        Reload();
        return;
    }
    // Matching ignored the item names, so rows renumbered by an insertion or removal get their new
    // names here.
    RefreshChangedRows();
    emit ListUpdated();
}

void CValveListModel::Reload() {
    beginResetModel();
    m_rows = m_pDocument->Valves();
    endResetModel();
    emit ListUpdated();
}

bool CValveListModel::AlignInsertedRows() {
    // Every shown valve is found again in order; the valves between them are the new rows.
    std::vector<int> inserted;
    // Counts the shown rows matched so far. Rows A, B against a list A, X, B, Y match at 0 and 2,
    // which leaves 1 and 3 as inserted.
    std::size_t shown = 0;
    for (int i = 0; i < m_pDocument->m_nValves; ++i) {
        if (shown < m_rows.size() && SameValveButName(m_rows[shown], *m_pDocument->m_pValves[i]))
            ++shown;
        else
            inserted.push_back(i);
    }
    // A shown valve without a match means more than an insertion happened; no row has been touched
    // yet, so the caller can still reset.
    if (shown != m_rows.size()) return false;
    // The numbers are positions in the finished list, so runs go in ascending order: with 1 and 3
    // to insert into two rows, position 3 exists only once 1 is filled.
    ForEachRun(inserted, false, [this](int first, int last) {
        beginInsertRows(QModelIndex(), first, last);
        for (int i = first; i <= last; ++i)
            m_rows.insert(m_rows.begin() + i, *m_pDocument->m_pValves[i]);
        endInsertRows();
    });
    return true;
}

bool CValveListModel::AlignRemovedRows() {
    // Every listed valve is found among the rows in order; the rows left over are gone.
    std::vector<int> removed;
    // Counts the listed valves matched so far. Rows A, B, C, D against a list A, C leave rows 1
    // and 3 as removed.
    int listed = 0;
    for (std::size_t row = 0; row < m_rows.size(); ++row) {
        if (listed < m_pDocument->m_nValves &&
            SameValveButName(m_rows[row], *m_pDocument->m_pValves[listed]))
            ++listed;
        else
            removed.push_back(static_cast<int>(row));
    }
    if (listed != m_pDocument->m_nValves) return false;
    // From the last run back, so that the rows of the earlier runs keep their numbers.
    ForEachRun(removed, true, [this](int first, int last) {
        beginRemoveRows(QModelIndex(), first, last);
        // The model's range includes its last row while erase stops before its end, hence the
        // added one.
        m_rows.erase(m_rows.begin() + first, m_rows.begin() + last + 1);
        endRemoveRows();
    });
    return true;
}

// Needs as many rows as the document has valves, because one index serves both sides.
void CValveListModel::RefreshChangedRows() {
    std::vector<int> changed;
    for (int i = 0; i < m_pDocument->m_nValves; ++i) {
        if (m_rows[i] == *m_pDocument->m_pValves[i]) continue;
        m_rows[i] = *m_pDocument->m_pValves[i];
        changed.push_back(i);
    }
    // Removing the first of five numbered valves renames the other four, which are reported as the
    // single run 0 to 3.
    ForEachRun(changed, false, [this](int first, int last) {
        emit dataChanged(index(first, 0), index(last, kColumnCount - 1), {Qt::DisplayRole});
    });
}
