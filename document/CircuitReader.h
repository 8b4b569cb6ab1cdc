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

// The circuits of rows of cells, as pasted from a spreadsheet: the first row names the columns
// when any cell of it is a column name, else the columns are circuit, flow, dp, kvs, size.
// False with a message naming the row and column of the first bad cell ("row 3, column 2
// (flow): ..."), and then `circuits` is left empty.
bool ReadCircuitRows(const std::vector<std::vector<std::string>>& rows,
                     std::vector<Circuit>& circuits, std::string& message);
// The rows and cells of tab-separated text, as a spreadsheet puts it on the clipboard.
std::vector<std::vector<std::string>> TabSeparatedRows(const std::string& text);
// Sets one value of a circuit from a text as a file's cell takes it ("0.7gpm", "12kW"); the
// column is a column name of the file. False with the reason, the circuit unchanged.
bool ReadCircuitValue(const std::string& column, const std::string& text, Circuit& circuit,
                      std::string& message);
