#pragma once

#include <QAbstractTableModel>
#include <vector>

#include "document/ValveRecord.h"
#include "platform/core/Document.h"

class CQuelm2Doc;

// The project's valves as a table: one row per valve in list order, the eleven columns of the
// list. It follows the document through its view updates: rows the document inserted or
// removed are inserted or removed, and a row whose valve changed reports that one row, so an
// edit of one valve never rebuilds the list. The texts are shown as ShownRecordField shows
// them; the English heading of each column is its Qt::UserRole header data.
class CValveListModel : public QAbstractTableModel, public CView {
    Q_OBJECT
public:
    static constexpr int kColumnCount = 11;

    explicit CValveListModel(CQuelm2Doc* document, QObject* parent = nullptr);
    ~CValveListModel() override;

    CQuelm2Doc* GetDocument() const { return m_pDocument; }

    // The heading of a column as the list names it in English ("Kv - value").
    static const char* ColumnLabel(int column);
    // A column's width in pixels for a small system font (the view scales it with its font).
    static int ColumnWidth(int column);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // The document changed: brings the rows in line with its valves.
    void OnUpdate(CView* sender, long hint, void* hintObject) override;
    // Every row again from the document (a new or opened document).
    void Reload();

signals:
    // The rows were brought in line with a change the document reported.
    void ListUpdated();

private:
    // Each of these inserts or removes rows so that, names aside, the rows shown are the
    // document's valves in order; false when the change was not of that kind.
    bool AlignInsertedRows();
    bool AlignRemovedRows();
    // Takes over the valves that differ from their row and reports those rows.
    void RefreshChangedRows();

    CQuelm2Doc* m_pDocument;
    // The valves as the rows show them: the document's, as of its last reported change.
    std::vector<CValveRecord> m_rows;
};
