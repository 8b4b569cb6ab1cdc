#pragma once

#include "document/ValveRecord.h"

// Re-sizing a listed valve: what of the old record stays with the new one.

// True when the valve's note is the cavitation warning that the sizing wrote ("heavy
// cavitation", "cavitation" or nothing), so that the program, not the user, wrote it. A valve
// sized here is judged on its kept cavitation figure; one read from a file or pasted, on its
// cavitation text, which shows the figure to two decimals, so at the limits either
// neighbouring word counts.
bool IsSizingNote(const CValveRecord& valve);

// The record that takes the old valve's place: the newly sized texts with the old item name;
// the old note stays when the user wrote it, and a note the sizing wrote follows the new
// sizing.
CValveRecord ReplacementValve(const CValveRecord& old, const CValveRecord& sized);
