#pragma once

#include <functional>
#include <limits>
#include <string>
#include <vector>

// What a calculation sheet is made of: sections of lines, each line a quantity with its
// symbol, its figure (or why it has none), its unit and the formula or table it comes from.

// A text put together from a fixed pattern and what fills its %1, %2 ... (up to %9), kept
// beside the English text so that the interface can show it in another language.
struct ComposedText {
    const char* pattern = nullptr;  // null: the text is fixed and is its own pattern
    std::vector<std::string> args;
};

// Whether a line has a figure, and if not, why not.
enum class LineState {
    Value,          // the line's figure is `value`
    NotApplicable,  // no figure by design (a note, a step this duty doesn't take): "-"
    NotWorkedOut,   // a figure was sought but could not be worked out: `reason` in its place
};

// The words of a line are the program's own fixed texts; only the source may be composed.
struct SheetLine {
    const char* quantity = "";  // in words
    const char* symbol = "";    // as the formulas write it
    const char* key = "";       // the name scripts read it by (json); "" for none
    // The figure; NaN whenever the state is not Value, so that a reader who skips the state
    // never takes a made-up number for one.
    double value = std::numeric_limits<double>::quiet_NaN();
    const char* unit = "";    // "" for a pure number
    std::string source;       // the formula, table or entry it comes from, in English
    ComposedText sourceForm;  // how a composed source was put together
    LineState state = LineState::NotApplicable;
    // For NotWorkedOut: why ("beyond the method's range", "no data"), in English; "" where
    // there is no more specific reason than "not worked out".
    const char* reason = "";
};

struct SheetSection {
    std::string key;    // "duty", "described", ...
    std::string title;  // the heading people read, in English
    std::vector<SheetLine> lines;
    ComposedText titleForm;  // how a composed heading was put together
};

struct CalculationSheet {
    std::string title;  // in English
    std::vector<SheetSection> sections;
    ComposedText titleForm;
};

// The pattern with its %1, %2 ... filled in by the arguments as they are.
std::string FilledText(const ComposedText& form);

// Gives the words in the shown language for one of the sheet's fixed texts or patterns; a
// text it does not know comes back as it is.
using SheetTranslator = std::function<std::string(const char* text)>;
// A text of the sheet in the translator's language: a composed text's pattern translated and
// filled with its arguments translated (a figure or a file name comes back as it is); a fixed
// text translated. Without a translator, the text as it is.
std::string TranslatedSheetText(const SheetTranslator& translate, const std::string& text,
                                const ComposedText& form = ComposedText());
