#pragma once

#include <string>
#include <vector>

#include "engine/Balancing.h"

// The circuits of a system from a CSV file whose first line names its columns, in any order:
// circuit, flow (or load and dt), dp, and optionally kvs (or cv) and size. Values carry their
// units as the duty options take them ("0.7gpm", "1.13psi", "12kW", "20K").

// The most circuits one file may hold.
constexpr std::size_t kMaxCircuits = 100000;

// Reads every circuit of the file; false with a message naming the line and column of the
// first bad cell ("circuits.csv line 3, column 2 (flow): ..."), and then `circuits` is left
// empty: a file is read whole or not at all.
bool ReadCircuitsCsv(const std::string& path, std::vector<Circuit>& circuits, std::string& message);
