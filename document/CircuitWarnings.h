#pragma once

#include <string>

#include "engine/Balancing.h"

// The words of a balanced circuit's warnings and errors, one place for the command line, the
// circuits window and the balancing report. Each has an English pattern with %1, %2 for its
// values, marked for translation in the scope "CircuitWarning"; the Qt side looks the pattern
// up and fills it with CircuitWarningText.

// The English pattern of an issue.
const char* CircuitWarningPattern(CircuitIssue issue);
// The text of a warning: `pattern` (the English one when null, else its translation) with the
// values filled in (pressures in kPa, percentages, figures), their decimals marked by
// `decimalMark` (German writes a comma).
std::string CircuitWarningText(const CircuitWarning& warning, const std::string& circuitName,
                               const SystemData& system, const char* pattern = nullptr,
                               char decimalMark = '.');

// The refusal of a system whose water boils at the valves (WaterBoilsAtValves), naming its
// inlet pressure (%1, bar abs) and supply temperature (%2, C): the English pattern, and its
// text filled as above.
const char* BoilingWaterPattern();
std::string BoilingWaterText(const SystemData& system, const char* pattern = nullptr,
                             char decimalMark = '.');
