#pragma once

#include <cstddef>

#include "document/CalculationSheet.h"
#include "document/CircuitList.h"
#include "engine/Balancing.h"

// The calculation sheet of one balanced circuit: the system's lines ("system"), the circuit's
// own steps from its flow to the flow it gets at the rounded setting ("circuit"), its warnings
// ("warnings"), then the balancing valve's own sizing sheet for its duty (the sections of
// SizeCalculationSheet). Pressures in kPa and flows in m3/h, as the circuits window shows them.

// The sheet of circuit `row` of a balanced list; `tables` gives the valve's correction table
// (a size whose table is not loaded gets the sheet's "no noise data" lines). A row the result
// does not hold gives a sheet with its title only.
CalculationSheet CircuitCalculationSheet(const CircuitList& list, const BalancingResult& result,
                                         std::size_t row, const NoiseTableSet& tables);
