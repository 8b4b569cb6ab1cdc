#pragma once

#include <QString>
#include <string>
#include <vector>

#include "document/ValveRecord.h"

class CQuelm2Doc;
class QUndoStack;

// Every change to the valve list as one step of an undo stack. Each function makes the
// change through the document's change functions and pushes the step; when the change does
// not fit (a full list, an index that is gone) it changes nothing, pushes nothing and returns
// false. A change that would leave the list as it is pushes nothing either and returns true.
// A step's text names it in the Edit menu ("Undo Remove valve").

// Makes the stack the one writer of the document's modified flag: the document is modified
// exactly while the stack is away from its clean state (the step last saved).
void FollowCleanState(QUndoStack& stack, CQuelm2Doc& document);

// Appends the valves at the end of the list (renumbered): "Add valve", "Paste".
bool PushAppendValves(QUndoStack& stack, CQuelm2Doc& document, std::vector<CValveRecord> valves,
                      const QString& text);
// Removes the valves at the indices: "Remove valve", "Cut".
bool PushRemoveValves(QUndoStack& stack, CQuelm2Doc& document, std::vector<int> indices,
                      const QString& text);
// Sets the note of one valve: "Edit notes".
bool PushValveNotes(QUndoStack& stack, CQuelm2Doc& document, int index, std::string notes);
// Puts a newly sized valve in place of one, which keeps its name, and its note unless the
// sizing wrote it: "Replace valve".
bool PushReplaceValve(QUndoStack& stack, CQuelm2Doc& document, int index, CValveRecord valve);

// Undo and redo of the next step; each returns the rows that step touched as the list now
// stands (for example the restored valves after undoing a removal), to be selected.
std::vector<int> UndoListStep(QUndoStack& stack);
std::vector<int> RedoListStep(QUndoStack& stack);
