#pragma once

#include "document/CircuitList.h"

class CQuelm2Doc;
class QUndoStack;

// What the circuits window changed, as one step of the valve list's undo stack ("Edit
// circuits"), so that the document's modified flag, which follows that stack, knows of it and
// undo brings the circuits back. The document already holds `after`; nothing is pushed when it
// equals `before`.
void PushCircuitListStep(QUndoStack& stack, CQuelm2Doc& document, const CircuitList& before,
                         const CircuitList& after);
