#pragma once

#include "document/CalculationSheet.h"

// The published method's part of a calculation sheet (IEC 60534-8-4), beside the described
// method's: sections "iec_inputs" (the standard's inputs in SI units, each with its source),
// "iec" (every intermediate and LpAe,1m) and "comparison" (both levels and their difference).
void AddIecSections(CalculationSheet& sheet, const SheetRequest& request);
