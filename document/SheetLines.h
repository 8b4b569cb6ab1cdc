#pragma once

#include <cmath>
#include <string>
#include <utility>

#include "document/SheetModel.h"

// What the builders of a calculation sheet's sections share.
namespace sheet_lines {

// Stands where a line has no figure by design (a note, a step this duty doesn't take).
struct NotApplicable {};
inline constexpr NotApplicable kNone{};

// Adds a line with its figure and its source as it is written. A figure that came out as no
// number (NaN or infinite) is a figure that could not be worked out.
inline void Add(SheetSection& section, const char* quantity, const char* symbol, const char* key,
                double value, const char* unit, std::string source) {
    SheetLine line{quantity, symbol, key, value, unit, std::move(source), {}, LineState::Value, ""};
    if (!std::isfinite(value)) {
        line.state = LineState::NotWorkedOut;
        line.value = std::nan("");
    }
    section.lines.push_back(std::move(line));
}

// A line with no figure, in the state and for the reason given.
inline SheetLine LineWithoutFigure(const char* quantity, const char* symbol, const char* key,
                                   const char* unit, std::string source, LineState state,
                                   const char* reason) {
    SheetLine line;
    line.quantity = quantity;
    line.symbol = symbol;
    line.key = key;
    line.unit = unit;
    line.source = std::move(source);
    line.state = state;
    line.reason = reason;
    return line;
}

// Adds a line that has no figure by design, shown "-".
inline void Add(SheetSection& section, const char* quantity, const char* symbol, const char* key,
                NotApplicable, const char* unit, std::string source) {
    section.lines.push_back(LineWithoutFigure(quantity, symbol, key, unit, std::move(source),
                                              LineState::NotApplicable, ""));
}

// Adds a line whose figure could not be worked out, with the reason in the value's place ("" for
// none more specific than "not worked out").
inline void AddMissing(SheetSection& section, const char* quantity, const char* symbol,
                       const char* key, const char* unit, std::string source, const char* reason) {
    section.lines.push_back(LineWithoutFigure(quantity, symbol, key, unit, std::move(source),
                                              LineState::NotWorkedOut, reason));
}

// Adds a line whose source is composed: the English text and how it was put together.
inline void AddComposed(SheetSection& section, const char* quantity, const char* symbol,
                        const char* key, double value, const char* unit, ComposedText source) {
    Add(section, quantity, symbol, key, value, unit, FilledText(source));
    section.lines.back().sourceForm = std::move(source);
}

}  // namespace sheet_lines
