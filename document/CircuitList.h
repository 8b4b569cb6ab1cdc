#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "engine/Balancing.h"

// The project's circuits to balance: the circuits in the engineer's order and the system they
// hang off (its settings included). Kept in the project file as "circuits" and "system".
struct CircuitList {
    std::vector<Circuit> circuits;
    SystemData system;

    // True when there is nothing to keep: no circuit and the system as a new one has it.
    bool IsEmpty() const;
};

bool operator==(const Circuit& a, const Circuit& b);
bool operator==(const SystemData& a, const SystemData& b);
bool operator==(const CircuitList& a, const CircuitList& b);
inline bool operator!=(const CircuitList& a, const CircuitList& b) {
    return !(a == b);
}

// The circuits as the project file's "circuits" array: pressures in Pa, flows in m3/h, heat
// loads in W, temperatures in C and differences in K.
nlohmann::json CircuitsJson(const std::vector<Circuit>& circuits);
// The system as the project file's "system" object, in the same units.
nlohmann::json SystemJson(const SystemData& system);
// The circuits of a "circuits" array; false with `error` (one English sentence without its
// full stop) naming the first member that is not as it must be.
bool CircuitsOfJson(const nlohmann::json& array, std::vector<Circuit>& circuits,
                    std::string& error);
// The system of a "system" object; members it lacks keep their defaults.
bool SystemOfJson(const nlohmann::json& object, SystemData& system, std::string& error);
