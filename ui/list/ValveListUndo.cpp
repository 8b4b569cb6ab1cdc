#include "ui/list/ValveListUndo.h"

#include <QCoreApplication>
#include <QUndoCommand>
#include <QUndoStack>
#include <algorithm>
#include <utility>

#include "document/Quelm2Doc.h"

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
    for (std::size_t i = 0; i < valves.size() && i < names.size(); ++i)
        valves[i].m_strItem = names[i];
    document.RestoreValves(valves);
}

class AppendValves : public QUndoCommand {
public:
    AppendValves(CQuelm2Doc& document, std::vector<CValveRecord> valves, const QString& text)
        : QUndoCommand(text),
          m_document(document),
          m_position(document.m_nValves),
          m_valves(std::move(valves)),
          m_namesBefore(ItemNames(document)) {}

    void redo() override { m_document.InsertValves(m_position, m_valves); }
    void undo() override {
        std::vector<CValveRecord> valves = m_document.Valves();
        const auto from = valves.begin() + std::min<std::ptrdiff_t>(m_position, valves.size());
        const auto to = from + std::min<std::ptrdiff_t>(m_valves.size(), valves.end() - from);
        valves.erase(from, to);
        RestoreWithNames(m_document, std::move(valves), m_namesBefore);
    }

private:
    CQuelm2Doc& m_document;
    int m_position;
    std::vector<CValveRecord> m_valves;
    std::vector<std::string> m_namesBefore;
};

class RemoveValves : public QUndoCommand {
public:
    RemoveValves(CQuelm2Doc& document, std::vector<int> sortedIndices, const QString& text)
        : QUndoCommand(text),
          m_document(document),
          m_indices(std::move(sortedIndices)),
          m_namesBefore(ItemNames(document)) {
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
            const bool removedHere = nextRemoved < m_removed.size() &&
                                     m_indices[nextRemoved] == static_cast<int>(valves.size());
            if (removedHere || nextKept == kept.size())
                valves.push_back(m_removed[nextRemoved++]);
            else
                valves.push_back(kept[nextKept++]);
        }
        RestoreWithNames(m_document, std::move(valves), m_namesBefore);
    }

private:
    CQuelm2Doc& m_document;
    std::vector<int> m_indices;
    std::vector<CValveRecord> m_removed;
    std::vector<std::string> m_namesBefore;
};

class ValveNotes : public QUndoCommand {
public:
    ValveNotes(CQuelm2Doc& document, int index, std::string notes)
        : QUndoCommand(QCoreApplication::translate("ValveListUndo", "Edit notes")),
          m_document(document),
          m_index(index),
          m_before(document.m_pValves[index]->m_strNotes),
          m_after(std::move(notes)) {}

    void redo() override { m_document.SetValveNotes(m_index, m_after); }
    void undo() override { m_document.SetValveNotes(m_index, m_before); }

private:
    CQuelm2Doc& m_document;
    int m_index;
    std::string m_before;
    std::string m_after;
};

class ReplaceValve : public QUndoCommand {
public:
    ReplaceValve(CQuelm2Doc& document, int index, CValveRecord valve)
        : QUndoCommand(QCoreApplication::translate("ValveListUndo", "Replace valve")),
          m_document(document),
          m_index(index),
          m_before(*document.m_pValves[index]),
          m_after(std::move(valve)) {}

    // The name and the note stay with the position either way.
    void redo() override { m_document.ReplaceValve(m_index, m_after); }
    void undo() override { m_document.ReplaceValve(m_index, m_before); }

private:
    CQuelm2Doc& m_document;
    int m_index;
    CValveRecord m_before;
    CValveRecord m_after;
};

bool ValidIndex(const CQuelm2Doc& document, int index) {
    return index >= 0 && index < document.m_nValves;
}

// Undoing back to the state last saved leaves nothing to save.
void MarkModifiedUnlessClean(const QUndoStack& stack, CQuelm2Doc& document) {
    document.SetModifiedFlag(!stack.isClean());
}

}  // namespace

bool PushAppendValves(QUndoStack& stack, CQuelm2Doc& document, std::vector<CValveRecord> valves,
                      const QString& text) {
    if (valves.empty() || valves.size() > static_cast<std::size_t>(MAX_VALVES - document.m_nValves))
        return false;
    stack.push(new AppendValves(document, std::move(valves), text));
    return true;
}

bool PushRemoveValves(QUndoStack& stack, CQuelm2Doc& document, std::vector<int> indices,
                      const QString& text) {
    std::sort(indices.begin(), indices.end());
    indices.erase(std::unique(indices.begin(), indices.end()), indices.end());
    if (indices.empty() || !ValidIndex(document, indices.front()) ||
        !ValidIndex(document, indices.back()))
        return false;
    stack.push(new RemoveValves(document, std::move(indices), text));
    return true;
}

bool PushValveNotes(QUndoStack& stack, CQuelm2Doc& document, int index, std::string notes) {
    if (!ValidIndex(document, index)) return false;
    stack.push(new ValveNotes(document, index, std::move(notes)));
    return true;
}

bool PushReplaceValve(QUndoStack& stack, CQuelm2Doc& document, int index, CValveRecord valve) {
    if (!ValidIndex(document, index)) return false;
    stack.push(new ReplaceValve(document, index, std::move(valve)));
    return true;
}

void UndoListStep(QUndoStack& stack, CQuelm2Doc& document) {
    if (!stack.canUndo()) return;
    stack.undo();
    MarkModifiedUnlessClean(stack, document);
}

void RedoListStep(QUndoStack& stack, CQuelm2Doc& document) {
    if (!stack.canRedo()) return;
    stack.redo();
    MarkModifiedUnlessClean(stack, document);
}
