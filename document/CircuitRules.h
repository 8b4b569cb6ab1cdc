#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/Balancing.h"

// The rules a circuit's and its system's figures keep, wherever they are read from: a
// circuits file, cells pasted or typed in the circuits window, a project file, an option of
// quelm-cli balance.

// The ranges those figures lie in.
enum class FigureRange {
    AboveZero,   // a flow, a load, a Kvs, a pump head, the least valve drop, an inlet pressure
    ZeroOrMore,  // a drop, a temperature difference, the common drop, the tolerance
    WaterTemperature,  // C: where the water's properties are known, 0 to 200
    Fraction,          // an authority, 0 to 1
};

// Why `value` lies outside `range`, as the words a refusal ends with ("give a value above
// 0"); empty when it lies within.
std::string RangeProblem(FigureRange range, double value);

// The words for a balancing valve size that is no catalogue size.
extern const char kNotACatalogueSize[];  // "not a catalogue size (DN 20 to DN 300)"

// The first circuit (index) whose name an earlier circuit (`earlier`) has already; false when
// every circuit has a name of its own. Two circuits of one name could not be told apart in
// the output, the warnings or --explain.
bool RepeatedCircuitName(const std::vector<Circuit>& circuits, std::size_t& repeated,
                         std::size_t& earlier);
