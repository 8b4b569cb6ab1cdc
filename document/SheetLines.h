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
    section.lines.push_back(SheetLine{quantity, symbol, key, value, unit, std::move(source), {}});
}

}  // namespace sheet_lines
