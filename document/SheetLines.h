#pragma once

#include <limits>
#include <string>
#include <utility>

#include "document/CalculationSheet.h"

// What the builders of a calculation sheet's sections share.
namespace sheet_lines {

// The value of a line that has no number (not worked out, not used).
inline const double kNone = std::numeric_limits<double>::quiet_NaN();

// Adds a line with its source as it is written.
inline void Add(SheetSection& section, const char* quantity, const char* symbol, const char* key,
                double value, const char* unit, std::string source) {
    section.lines.push_back(
        SheetLine{quantity, symbol, key, value, unit, std::move(source), {}, ""});
}

// Adds a line whose number could not be worked out, with the reason in the value's place.
inline void AddMissing(SheetSection& section, const char* quantity, const char* symbol,
                       const char* key, const char* unit, std::string source, const char* reason) {
    Add(section, quantity, symbol, key, kNone, unit, std::move(source));
    section.lines.back().missing = reason;
}

}  // namespace sheet_lines
