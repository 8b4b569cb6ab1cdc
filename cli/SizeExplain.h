#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "cli/SizeDuty.h"
#include "document/CalculationSheet.h"

// --explain: the calculation sheet of every result row, for people and for scripts.

// The sheet of one row of a sized duty, with the size's table from `tables`.
CalculationSheet RowCalculationSheet(const SizedDuty& duty, std::size_t row,
                                     const NoiseTableSet& tables);
// The row's "explain" object: "described" holds every numbered line of the sheet's
// described-method sections by its key (null where there is no number).
nlohmann::ordered_json ExplainJson(const CalculationSheet& sheet);
