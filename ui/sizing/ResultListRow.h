#pragma once

#include <QTreeWidgetItem>
#include <memory>

#include "document/ValveRecord.h"

// One row of the sizing dialog's result list. The row owns the valve record that was built
// with its texts; the record goes when the row goes.
class CResultListRow : public QTreeWidgetItem {
public:
    static constexpr int kType = QTreeWidgetItem::UserType + 1;

    explicit CResultListRow(std::unique_ptr<CValveRecord> record);

    // The row's record; null once freed.
    const CValveRecord* Record() const { return m_pRecord.get(); }
    void FreeRecord() { m_pRecord.reset(); }

private:
    std::unique_ptr<CValveRecord> m_pRecord;
};

// The record of a result-list row, or null for an item that is not such a row.
const CValveRecord* ResultRowRecord(const QTreeWidgetItem* item);
