/*
 * Ties a valve record's lifetime to its list row and finds it again from a plain tree item.
 */
#include "ui/sizing/ResultListRow.h"

#include <utility>

CResultListRow::CResultListRow(std::unique_ptr<CValveRecord> record)
    : QTreeWidgetItem(kType), m_pRecord(std::move(record)) {
    setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
}

const CValveRecord* ResultRowRecord(const QTreeWidgetItem* item) {
    // The type tag set in the constructor is what makes the downcast below valid.
    if (!item || item->type() != CResultListRow::kType) return nullptr;
    return static_cast<const CResultListRow*>(item)->Record();
}
