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
// false. A step's text names it in the Edit menu ("Undo Remove valve").

// Appends the valves at the end of the list (renumbered): "Add valve", "Paste".
bool PushAppendValves(QUndoStack& stack, CQuelm2Doc& document, std::vector<CValveRecord> valves,
                      const QString& text);
// Removes the valves at the indices: "Remove valve", "Cut".
bool PushRemoveValves(QUndoStack& stack, CQuelm2Doc& document, std::vector<int> indices,
                      const QString& text);
// Sets the note of one valve: "Edit notes".
bool PushValveNotes(QUndoStack& stack, CQuelm2Doc& document, int index, std::string notes);
// Puts a newly sized valve in place of one, which keeps its name and note: "Replace valve".
bool PushReplaceValve(QUndoStack& stack, CQuelm2Doc& document, int index, CValveRecord valve);

// Undo and redo that keep the document's modified flag true to the file: back at the step
// where it was last saved (the stack's clean state) the document is not modified.
void UndoListStep(QUndoStack& stack, CQuelm2Doc& document);
void RedoListStep(QUndoStack& stack, CQuelm2Doc& document);
