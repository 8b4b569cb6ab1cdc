#pragma once

#include <QAbstractTableModel>
#include <QUndoStack>
#include <vector>

#include "document/CircuitList.h"
#include "engine/Balancing.h"

// The circuits table: the inputs of every circuit, editable, and beside them the figures of the
// last balancing. Every change goes through the undo stack; a changed row shows no results
// until the next balancing, and only its own cells are redrawn.
class CCircuitTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column {
        ColName,
        ColFlow,
        ColLoad,
        ColDt,
        ColDrop,
        ColKvs,
        ColSize,
        ColIndex,  // results from here on
        ColValveDrop,
        ColKv,
        ColValveSize,
        ColSetting,
        ColFlowAtSetting,
        ColDeviation,
        ColAuthority,
        ColCavitation,
        ColNoise,
        ColWarnings,
        ColCount
    };

    explicit CCircuitTableModel(const CircuitList& list, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    // A typed value, read as a CSV cell is (units allowed); pushes an undo command. A value
    // that cannot be read is refused, with the reason in LastError().
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

    QUndoStack& UndoStack() { return m_undo; }
    const CircuitList& List() const { return m_list; }
    const QString& LastError() const { return m_lastError; }

    // Undoable changes.
    void InsertCircuits(int position, const std::vector<Circuit>& circuits, const QString& what);
    void RemoveCircuits(int position, int count);
    void ChangeSystem(const SystemData& system);

    // Balances the circuits with the noise tables when the system asks for the noise check.
    void Balance(const NoiseTableSet& tables);
    bool HasResult() const { return m_hasResult; }
    const BalancingResult& Result() const { return m_result; }
    // True when the row's figures are those of the last balancing.
    bool RowBalanced(int row) const;
    // The warnings of a balanced row in the program's language; none for a stale row.
    QStringList Warnings(int row) const;
    // A column's heading in the program's language, for the table and the report alike.
    static QString Heading(int column);

    // The steps the undo commands replay.
    void SetCircuitAt(int row, const Circuit& circuit);
    void InsertAt(int position, const std::vector<Circuit>& circuits);
    void RemoveAt(int position, int count);
    void SetSystem(const SystemData& system);

signals:
    // The circuits or the system changed (an edit, an undo or a redo).
    void ListChanged();
    void SystemChanged();

private:
    QVariant ResultText(int row, int column) const;

    CircuitList m_list;
    BalancingResult m_result;
    bool m_hasResult = false;
    std::vector<char> m_fresh;  // per row: its figures are the last balancing's
    QUndoStack m_undo;
    QString m_lastError;
};
