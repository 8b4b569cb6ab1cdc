#pragma once

#include "document/SheetModel.h"
#include "engine/IecNoise.h"

// The published method's part of a calculation sheet (IEC 60534-8-4).

// The value column's words for a figure past the published method's range (xF >= 1).
extern const char* const kBeyondRange;

// Section "iec_inputs": the standard's inputs in SI units, each with its source.
SheetSection IecInputSection(const IecNoiseInputs& inputs);
// Section "iec": every intermediate of the standard and LpAe,1m.
SheetSection IecWorkingSection(const IecNoiseResult& result);
