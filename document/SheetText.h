#pragma once

#include <string>

#include "document/SheetModel.h"

// A calculation sheet as plain text for people.

// The column headings: quantity, symbol, value, unit, source.
extern const char* const kSheetHeadings[5];

// The text in a line's value column: "%.6g" of its figure, "-" for a line that has none by
// design, and for a figure that could not be worked out its reason (or "not worked out"). In
// English, or in the translator's language.
std::string SheetValueText(const SheetLine& line,
                           const SheetTranslator& translate = SheetTranslator());

// The sheet as plain text: its title, then a heading per section and aligned columns
// (quantity, symbol, value, unit, source). In English, or in the translator's language.
std::string CalculationSheetText(const CalculationSheet& sheet,
                                 const SheetTranslator& translate = SheetTranslator());
