#pragma once

#include <string>

#include "document/CalculationSheet.h"
#include "document/ValveRecord.h"

// The calculation sheet of a listed valve. A valve that keeps the duty it was sized with gets
// the sheet of exactly that duty, size and opening; any other is worked out from its texts,
// and its sheet then starts with a section (key "duty_source") saying the duty was read from
// rounded texts. A text the duty needs that cannot be read refuses the sheet with a reason
// naming it, rather than taking a start value in its place. `dataDir` is where the sizes'
// noise tables are read from; `typed` is the duty as the valve's texts show it, named beside
// the base units.
bool ListedValveSheet(const CValveRecord& record, const char* dataDir, CalculationSheet& sheet,
                      std::string& reason, ComposedText* reasonForm = nullptr,
                      const TypedDuty& typed = TypedDuty());

// The request behind that sheet; `fromTexts` says whether it was read from the texts.
bool ListedValveRequest(const CValveRecord& record, SheetRequest& request, bool& fromTexts,
                        std::string& reason, ComposedText* reasonForm = nullptr);
