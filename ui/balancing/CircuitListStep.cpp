/*
 * Records an edit of the circuit list as an undo step holding full copies of the list before and
 * after, one of which each undo or redo hands to the document.
 */
#include "ui/balancing/CircuitListStep.h"

#include <QCoreApplication>
#include <QUndoCommand>
#include <QUndoStack>

#include "document/Quelm2Doc.h"

namespace {

class CircuitListStep : public QUndoCommand {
public:
    CircuitListStep(CQuelm2Doc& document, CircuitList before, CircuitList after)
        : m_document(document), m_before(std::move(before)), m_after(std::move(after)) {
        setText(QCoreApplication::translate("CCircuitsWindow", "Edit circuits"));
    }
    void redo() override { m_document.SetCircuitList(m_after); }
    void undo() override { m_document.SetCircuitList(m_before); }

private:
    // Held by reference, so the document must outlive the steps on the stack.
    CQuelm2Doc& m_document;
    CircuitList m_before, m_after;
};

}  // namespace

void PushCircuitListStep(QUndoStack& stack, CQuelm2Doc& document, const CircuitList& before,
                         const CircuitList& after) {
    if (before == after) return;
    // The stack takes ownership and calls redo() at once, which sets the list the document already
    // holds.
    stack.push(new CircuitListStep(document, before, after));
}
