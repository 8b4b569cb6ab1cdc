#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "cli/SizeDuty.h"
#include "document/CalculationSheet.h"

// --explain: the calculation sheet of every result row, for people and for scripts.

// The sheet of one row of a sized duty, with the size's table from `tables`.
CalculationSheet RowCalculationSheet(const SizedDuty& duty, std::size_t row,
                                     const NoiseTableSet& tables);
// The row's "explain" object: "described" holds every line of the correction-table method's
// sections by its key, "iec60534_8_4" the published method's "inputs" (SI units, the
// standard's symbols) with its intermediates and "LpAe1m" beside them, and "difference" is
// LpAe1m - LpA in dB; null where a line has no figure, whether by design or because it
// could not be worked out.
nlohmann::ordered_json ExplainJson(const CalculationSheet& sheet);
