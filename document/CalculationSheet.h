#pragma once

#include <string>
#include <vector>

#include "document/ValveRecord.h"
#include "engine/DescribedWorking.h"
#include "engine/Sizing.h"

// The calculation sheet of one size: every input with its unit and where it comes from,
// every intermediate value and each result, with the formula each line comes from.

// The words of a line are the program's own fixed texts; only the source may be composed.
struct SheetLine {
    const char* quantity = "";  // in words
    const char* symbol = "";    // as the formulas write it
    const char* key = "";       // the name scripts read it by (json); "" for none
    double value = 0.0;         // NaN when the line has no number (not worked out, not used)
    const char* unit = "";      // "" for a pure number
    std::string source;         // the formula, table or entry it comes from
};

struct SheetSection {
    std::string key;    // "duty", "described", ...
    std::string title;  // the heading people read
    std::vector<SheetLine> lines;
};

struct CalculationSheet {
    std::string title;
    std::vector<SheetSection> sections;
};

// What a sheet is worked out from: the duty as the sizing run took it (base units, Kv
// prepared), the size and its opening, and the size's correction table.
struct SheetRequest {
    SizingInput input;
    int size = 0;                         // DN
    double opening = 0.0;                 // from the size's Kv table
    const double* tableValues = nullptr;  // the size's 110 corrections; null: file missing
};

// True when the duty's inlet pressure and temperature let the noise and cavitation method be
// worked out (the checks of the noise option: 0 < p1 <= 40 bar, 0 ... 200 C, 0 < x <= 1).
bool NoiseMethodApplies(const SizingInput& input);

// The described method's sheet: sections "duty", "valve", "described" and "results".
CalculationSheet DescribedCalculationSheet(const SheetRequest& request);

// The whole sheet of a size: the described method's sections, then the published method's
// (IEC 60534-8-4) and the two levels side by side with their difference.
CalculationSheet SizeCalculationSheet(const SheetRequest& request);
// The same with the size's table read from <dataDir>/dlf<size>.prn (none when it can't be).
CalculationSheet SizeCalculationSheet(SheetRequest request, const char* dataDir);

// The sheet as plain text for people: a heading per section and aligned columns
// (quantity, symbol, value, unit, source); numbers "%.6g", "-" where a line has none.
std::string CalculationSheetText(const CalculationSheet& sheet);

// The duty of a listed valve read back from its texts (base units, Kv prepared) and its size
// and opening; false with a reason when the texts give no duty that size can pass.
bool SheetRequestOfRecord(const CValveRecord& record, SheetRequest& request, std::string& reason);
