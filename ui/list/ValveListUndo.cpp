/*
 * Turns each list change into a command that holds what both directions need. The push functions
 * check the indices or the room, build the command and push it, and the push itself runs redo,
 * which makes the change. Commands therefore copy the old state in their constructors, while the
 * list is still unchanged. Their stored row numbers hold because the stack runs steps strictly in
 * order, so changes made past it would break them. The steps refer to the document, which must
 * outlive them.
 */
#include "ui/list/ValveListUndo.h"

#include <QCoreApplication>
#include <QObject>
#include <QUndoCommand>
#include <QUndoStack>
#include <algorithm>
#include <numeric>
#include <utility>

#include "document/Quelm2Doc.h"
#include "document/ReplacedValve.h"

namespace {

std::vector<std::string> ItemNames(const CQuelm2Doc& document) {
    std::vector<std::string> names;
    names.reserve(static_cast<std::size_t>(document.m_nValves));
    for (int i = 0; i < document.m_nValves; ++i)
        names.push_back(document.m_pValves[i]->m_strItem);
    return names;
}

// Adding and removing renumber the whole list; undoing them gives every valve back the name it
// had, which for a loaded list need not be its position.
void RestoreWithNames(CQuelm2Doc& document, std::vector<CValveRecord> valves,
                      const std::vector<std::string>& names) {
    // Names are matched by position, so the valves must already be back in their old order.
    for (std::size_t i = 0; i < valves.size() && i < names.size(); ++i)
        valves[i].m_strItem = names[i];
    document.RestoreValves(valves);
}

// Range(5, 2) gives rows 5 and 6.
std::vector<int> Range(int first, std::size_t count) {
    std::vector<int> rows(count);
    std::iota(rows.begin(), rows.end(), first);
    return rows;
}

// A step that knows which rows it touched, to select them once it is done or undone.
class ListStep : public QUndoCommand {
public:
    using QUndoCommand::QUndoCommand;
    // Row numbers as the list stands after that direction; empty when the step leaves nothing to
    // select.
    virtual std::vector<int> RowsAfterRedo() const = 0;
    virtual std::vector<int> RowsAfterUndo() const = 0;
};

// Appends a batch at the end of the list as it stood when the step was built. The valves are kept,
// so the step can be redone any number of times.
class AppendValves : public ListStep {
public:
    AppendValves(CQuelm2Doc& document, std::vector<CValveRecord> valves, const QString& text)
        : ListStep(text),
          m_document(document),
          m_position(document.m_nValves),
          m_valves(std::move(valves)),
          m_namesBefore(ItemNames(document)) {}

    void redo() override { m_document.InsertValves(m_position, m_valves); }
    void undo() override {
        std::vector<CValveRecord> valves = m_document.Valves();
        // Both ends are clamped to the list, so the erased range cannot run past it. With two
        // valves added to five, the range is 5 up to but not including 7.
        const auto from = valves.begin() + std::min<std::ptrdiff_t>(m_position, valves.size());
        const auto to = from + std::min<std::ptrdiff_t>(m_valves.size(), valves.end() - from);
        valves.erase(from, to);
        RestoreWithNames(m_document, std::move(valves), m_namesBefore);
    }
    std::vector<int> RowsAfterRedo() const override { return Range(m_position, m_valves.size()); }
    std::vector<int> RowsAfterUndo() const override { return {}; }

private:
    CQuelm2Doc& m_document;
    int m_position;
    std::vector<CValveRecord> m_valves;
    std::vector<std::string> m_namesBefore;
};

// The indices must be ascending and without duplicates, as PushRemoveValves prepares them; the
// merge in undo relies on that order.
class RemoveValves : public ListStep {
public:
    RemoveValves(CQuelm2Doc& document, std::vector<int> sortedIndices, const QString& text)
        : ListStep(text),
          m_document(document),
          m_indices(std::move(sortedIndices)),
          m_namesBefore(ItemNames(document)) {
        // Copied now, because the push that follows takes these valves out of the document.
        for (int index : m_indices)
            m_removed.push_back(*document.m_pValves[index]);
    }

    void redo() override { m_document.RemoveValves(m_indices); }
    void undo() override {
        // Merge the kept valves and the removed ones back into their old order.
        const std::vector<CValveRecord> kept = m_document.Valves();
        std::vector<CValveRecord> valves;
        valves.reserve(kept.size() + m_removed.size());
        std::size_t nextKept = 0, nextRemoved = 0;
        while (nextKept < kept.size() || nextRemoved < m_removed.size()) {
            // The size of the merged list is the old position being filled next. With 1 and 3
            // removed from A, B, C, D, A is kept, B returns at size 1, C is kept and D returns at
            // size 3.
            const bool removedHere = nextRemoved < m_removed.size() &&
                                     m_indices[nextRemoved] == static_cast<int>(valves.size());
            // Once the kept valves run out, the remaining removed ones follow; the loop condition
            // guarantees there is still one to take.
            if (removedHere || nextKept == kept.size())
                valves.push_back(m_removed[nextRemoved++]);
            else
                valves.push_back(kept[nextKept++]);
        }
        RestoreWithNames(m_document, std::move(valves), m_namesBefore);
    }
    std::vector<int> RowsAfterRedo() const override { return {}; }
    std::vector<int> RowsAfterUndo() const override { return m_indices; }

private:
    CQuelm2Doc& m_document;
    std::vector<int> m_indices;
    std::vector<CValveRecord> m_removed;
    std::vector<std::string> m_namesBefore;
};

// One valve's record before and after: a new note, or a newly sized valve.
class ChangeValve : public ListStep {
public:
    // The old record is copied before the push runs redo, so undo can put it back whole.
    ChangeValve(CQuelm2Doc& document, int index, CValveRecord after, const QString& text)
        : ListStep(text),
          m_document(document),
          m_index(index),
          m_before(*document.m_pValves[index]),
          m_after(std::move(after)) {}

    void redo() override { m_document.SetValve(m_index, m_after); }
    void undo() override { m_document.SetValve(m_index, m_before); }
    std::vector<int> RowsAfterRedo() const override { return {m_index}; }
    std::vector<int> RowsAfterUndo() const override { return {m_index}; }

private:
    CQuelm2Doc& m_document;
    int m_index;
    CValveRecord m_before;
    CValveRecord m_after;
};

bool ValidIndex(const CQuelm2Doc& document, int index) {
    return index >= 0 && index < document.m_nValves;
}

bool PushChangedValve(QUndoStack& stack, CQuelm2Doc& document, int index, CValveRecord after,
                      const QString& text) {
    if (!ValidIndex(document, index)) return false;
    // Nothing to undo: no step, and the document stays as saved.
    if (after == *document.m_pValves[index]) return true;
    // The stack takes ownership, runs redo at once and drops any steps that had been undone.
    stack.push(new ChangeValve(document, index, std::move(after), text));
    return true;
}

// Null when the index is outside the stack or the command is not a ListStep; callers then report
// no rows.
const ListStep* StepAt(const QUndoStack& stack, int index) {
    return dynamic_cast<const ListStep*>(stack.command(index));
}

}  // namespace

// The signal comes only when the clean state changes, so connecting does not set the flag by
// itself. The document is captured by reference and must outlive the connection.
void FollowCleanState(QUndoStack& stack, CQuelm2Doc& document) {
    QObject::connect(&stack, &QUndoStack::cleanChanged,
                     [&document](bool clean) { document.SetModifiedFlag(!clean); });
}

bool PushAppendValves(QUndoStack& stack, CQuelm2Doc& document, std::vector<CValveRecord> valves,
                      const QString& text) {
    // A batch larger than the remaining room is refused whole, not cut to fit.
    if (valves.empty() || valves.size() > static_cast<std::size_t>(MAX_VALVES - document.m_nValves))
        return false;
    stack.push(new AppendValves(document, std::move(valves), text));
    return true;
}

bool PushRemoveValves(QUndoStack& stack, CQuelm2Doc& document, std::vector<int> indices,
                      const QString& text) {
    // Indices 4, 1, 4 become 1, 4. Once they are sorted, checking the first and last covers all
    // between, and the empty test comes first because front and back need an element.
    std::sort(indices.begin(), indices.end());
    indices.erase(std::unique(indices.begin(), indices.end()), indices.end());
    if (indices.empty() || !ValidIndex(document, indices.front()) ||
        !ValidIndex(document, indices.back()))
        return false;
    stack.push(new RemoveValves(document, std::move(indices), text));
    return true;
}

bool PushValveNotes(QUndoStack& stack, CQuelm2Doc& document, int index, std::string notes) {
    // Checked here as well as in PushChangedValve, because the record is read before that call.
    if (!ValidIndex(document, index)) return false;
    CValveRecord after = *document.m_pValves[index];
    // The note is converted before the comparison, so one that comes out the same as the present
    // note adds no step.
    after.m_strNotes = OneLineText(notes);
    return PushChangedValve(stack, document, index, std::move(after),
                            QCoreApplication::translate("ValveListUndo", "Edit notes"));
}

bool PushReplaceValve(QUndoStack& stack, CQuelm2Doc& document, int index, CValveRecord valve) {
    if (!ValidIndex(document, index)) return false;
    // The merged record, not the bare new valve, is compared with the present one and stored for
    // redo.
    return PushChangedValve(stack, document, index,
                            ReplacementValve(*document.m_pValves[index], valve),
                            QCoreApplication::translate("ValveListUndo", "Replace valve"));
}

std::vector<int> UndoListStep(QUndoStack& stack) {
    if (!stack.canUndo()) return {};
    stack.undo();
    // Undo lowers the stack's index by one, so it now points at the step just undone: after
    // undoing the third of three steps it is 2.
    const ListStep* step = StepAt(stack, stack.index());
    return step ? step->RowsAfterUndo() : std::vector<int>();
}

std::vector<int> RedoListStep(QUndoStack& stack) {
    if (!stack.canRedo()) return {};
    stack.redo();
    // Redo raises the index past the step just redone, which therefore sits one below it.
    const ListStep* step = StepAt(stack, stack.index() - 1);
    return step ? step->RowsAfterRedo() : std::vector<int>();
}
