#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "document/CircuitWarnings.h"
#include "engine/Balancing.h"

// A balanced system as the balance command writes it: a table for a person, csv, or json for
// scripts. Pressures in kPa in the table and Pa in csv and json, flows in m3/h.

enum class BalanceFormat { Table, Csv, Json };

// The system and every circuit in input order, as one json object.
nlohmann::ordered_json BalancingJson(const std::vector<Circuit>& circuits, const SystemData& system,
                                     const BalancingResult& result);
// The whole output in a format.
std::string BalancingOutput(BalanceFormat format, const std::vector<Circuit>& circuits,
                            const SystemData& system, const BalancingResult& result);
// The same with the calculation sheets of the circuits `explained` (indexes in input order):
// in the table after it, one sheet a circuit; in json an "explain" object in each of those
// circuits' objects ("system" and "circuit" with every line by its key, "warnings" the texts,
// "valve" the balancing valve's sheet as size --explain writes it, null without a valve). The
// noise tables give the valve's sheet its correction table.
std::string ExplainedBalancingOutput(BalanceFormat format, const std::vector<Circuit>& circuits,
                                     const SystemData& system, const BalancingResult& result,
                                     const std::vector<std::size_t>& explained,
                                     const NoiseTableSet& tables);
