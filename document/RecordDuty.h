#pragma once

#include <vector>

#include "document/EnteredDuty.h"
#include "document/ValveRecord.h"

// The one reader of record texts. A valve that holds only its texts (read from a valve list
// file, pasted, or kept in a project without its duty) is read back here and nowhere else, by
// the rules its texts were written by; a valve sized here is read from the numbers it keeps.

// The figures of a valve's texts: its size (ReadSizeText), its opening ("3.5", or "62%" for
// the control series), its Kv and its cavitation figure (plain numbers).
struct RecordFigures {
    int size = 0;  // DN; 0 when the size text names none
    int series = Balancing;
    bool hasOpening = false;
    double opening = 0.0;   // as written: a setting, or for the control series a percentage
    double setting = -1.0;  // the handwheel setting the opening stands for; -1 without one
    bool hasKv = false;
    double kv = 0.0;  // m3/h
    bool hasCavitation = false;
    double cavitation = 0.0;
};
RecordFigures ReadRecordFigures(const CValveRecord& record);

// The DN of a listed valve: its kept duty's, else its size text's; 0 when it names none.
int ValveSize(const CValveRecord& record);

// The duty of a listed valve read back from its texts, in the units the texts name, so that
// the sizing dialog can be filled to size it again. The texts hold rounded values: the duty
// is close to the one the valve was sized for, not always equal. A value the record has no
// readable text for keeps the dialog's start value; where the duty needs such a text, its
// name in English ("pressure drop", "flow", "Kv", "inlet pressure", "temperature") is added
// to `unreadable` (when given).
EnteredDuty DutyOfRecord(const CValveRecord& record,
                         std::vector<const char*>* unreadable = nullptr);
// The duty to size a listed valve again from: the one kept beside it, exactly as entered, or
// else the one its texts hold.
EnteredDuty DutyToResize(const CValveRecord& record);
