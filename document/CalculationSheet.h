#pragma once

#include <functional>
#include <string>
#include <vector>

#include "document/ValveRecord.h"
#include "engine/DescribedWorking.h"
#include "engine/Sizing.h"

// The calculation sheet of one size: every input with its unit and where it comes from,
// every intermediate value and each result, with the formula each line comes from.

// How a composed text was put together: a fixed pattern and what fills its %1, %2 ... (up to
// %9), kept beside the English text so that the interface can show it in other words.
struct TextForm {
    const char* pattern = nullptr;  // null: the text is fixed and is its own pattern
    std::vector<std::string> args;
};

// The words of a line are the program's own fixed texts; only the source may be composed.
struct SheetLine {
    const char* quantity = "";  // in words
    const char* symbol = "";    // as the formulas write it
    const char* key = "";       // the name scripts read it by (json); "" for none
    double value = 0.0;         // NaN when the line has no number (not worked out, not used)
    const char* unit = "";      // "" for a pure number
    std::string source;         // the formula, table or entry it comes from, in English
    TextForm sourceForm;        // how a composed source was put together
};

struct SheetSection {
    std::string key;    // "duty", "described", ...
    std::string title;  // the heading people read, in English
    std::vector<SheetLine> lines;
    TextForm titleForm;  // how a composed heading was put together
};

struct CalculationSheet {
    std::string title;  // in English
    std::vector<SheetSection> sections;
    TextForm titleForm;
};

// The column headings: quantity, symbol, value, unit, source.
extern const char* const kSheetHeadings[5];

// The pattern with its %1, %2 ... filled in by the arguments as they are.
std::string FilledText(const TextForm& form);

// Gives the words to show for one of the sheet's fixed texts or patterns; a text it does not
// know comes back as it is.
using SheetWords = std::function<std::string(const char* text)>;
// A text of the sheet in other words: a composed text's pattern in those words, filled with
// its arguments in those words (a figure or a file name comes back as it is); a fixed text in
// those words. Without words, the text as it is.
std::string TextInWords(const SheetWords& words, const std::string& text,
                        const TextForm& form = TextForm());

// The duty as the engineer gave it, each figure with its unit as shown ("0,5 l/s", "15 kPa");
// the sheet names it beside the base units. An empty text is not named.
struct TypedDuty {
    std::string flow;
    std::string pressureDrop;
    std::string kv;
    std::string inletPressure;
    std::string temperature;
};

// What a sheet is worked out from: the duty as the sizing run took it (base units, Kv
// prepared), the size and its opening, and the size's correction table.
struct SheetRequest {
    SizingInput input;
    int size = 0;                         // DN
    double opening = 0.0;                 // from the size's Kv table
    const double* tableValues = nullptr;  // the size's 110 corrections; null: file missing
    TypedDuty typed{};                    // named beside the base units where given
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
// (quantity, symbol, value, unit, source); numbers "%.6g", "-" where a line has none. The
// words are English, or those that `words` gives for them.
std::string CalculationSheetText(const CalculationSheet& sheet,
                                 const SheetWords& words = SheetWords());

// The duty of a listed valve read back from its texts (base units, Kv prepared) and its size
// and opening; false with a reason (in English, and how it was put together where asked for)
// when the texts give no duty that size can pass.
bool SheetRequestOfRecord(const CValveRecord& record, SheetRequest& request, std::string& reason,
                          TextForm* reasonForm = nullptr);
