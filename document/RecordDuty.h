#pragma once

#include <vector>

#include "document/EnteredDuty.h"
#include "document/ValveRecord.h"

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
