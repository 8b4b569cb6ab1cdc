#pragma once

#include <vector>

#include "document/CircuitList.h"
#include "document/ValveRecord.h"
#include "engine/Balancing.h"

// The balancing valves of balanced circuits as valves of the list: each written as the sizing
// dialog writes the result row of its size for the valve's duty (balancing series; the valve's
// drop in kPa and the circuit's flow in m3/h; with the noise check the system's inlet pressure
// in bar and supply temperature in C), keeping that duty, with the circuit's name in its note
// (before the note the sizing wrote, if any). Circuits without a valve are left out.
std::vector<CValveRecord> BalancingValveRecords(const CircuitList& list,
                                                const BalancingResult& result,
                                                const std::vector<int>& rows,
                                                const NoiseTableSet& tables);
