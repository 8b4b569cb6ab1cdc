#pragma once

#include "document/SheetModel.h"
#include "document/SheetRequest.h"
#include "document/SheetText.h"
#include "document/TableMethodSheet.h"

// The calculation sheet of one size: every input with its unit and where it comes from,
// every intermediate value and each result, with the formula each line comes from.

// The whole sheet of a size: the correction-table method's sections, then the published
// method's (IEC 60534-8-4) and the two levels side by side with their difference.
CalculationSheet SizeCalculationSheet(const SheetRequest& request);
// The same with the size's table read from <dataDir>/dlf<size>.prn (none when it can't be).
CalculationSheet SizeCalculationSheet(SheetRequest request, const char* dataDir);
