/*
 * Tests single figures against their allowed ranges and finds the first circuit name used twice,
 * handing the words or the indices back to the caller.
 */
#include "document/CircuitRules.h"

#include <cmath>
#include <unordered_map>

const char kNotACatalogueSize[] = "not a catalogue size (DN 20 to DN 300)";

std::string RangeProblem(FigureRange range, double value) {
    switch (range) {
        case FigureRange::AboveZero:
            // Infinity would pass the comparison alone, so it is tested for; the two-sided ranges
            // below already turn away infinity and NaN.
            if (std::isfinite(value) && value > 0.0) return std::string();
            return "give a value above 0";
        case FigureRange::ZeroOrMore:
            if (std::isfinite(value) && value >= 0.0) return std::string();
            return "give a value of 0 or more";
        case FigureRange::WaterTemperature:
            if (value >= 0.0 && value <= 200.0) return std::string();
            return "give a temperature from 0 to 200 C";
        case FigureRange::Fraction:
            if (value >= 0.0 && value <= 1.0) return std::string();
            return "give a value from 0 to 1";
    }
    return std::string();
}

bool RepeatedCircuitName(const std::vector<Circuit>& circuits, std::size_t& repeated,
                         std::size_t& earlier) {
    std::unordered_map<std::string, std::size_t> seen;
    seen.reserve(circuits.size());
    for (std::size_t i = 0; i < circuits.size(); ++i) {
        // An existing entry is left as it was, so names A, B, A give `repeated` 2 and `earlier` 0.
        const auto [at, added] = seen.emplace(circuits[i].name, i);
        if (added) continue;
        repeated = i;
        earlier = at->second;
        return true;
    }
    return false;
}
