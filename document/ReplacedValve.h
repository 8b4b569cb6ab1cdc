#pragma once

#include "document/ValveRecord.h"

// Re-sizing a listed valve: what of the old record stays with the new one.

// True when the valve's note is the cavitation warning that the sizing writes for the
// cavitation figure the record shows ("heavy cavitation", "cavitation" or nothing), so that
// the program, not the user, wrote it. The figure is shown to two decimals, so at the limits
// either neighbouring word counts.
bool IsSizingNote(const CValveRecord& valve);

// The record that takes the old valve's place: the newly sized texts with the old item name;
// the old note stays when the user wrote it, and a note the sizing wrote follows the new
// sizing.
CValveRecord ReplacementValve(const CValveRecord& old, const CValveRecord& sized);
