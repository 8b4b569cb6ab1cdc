/*
 * Turns the circuits and their system into JSON and back, and compares them field by field.
 * Pressures pass through PaOfBar on the way out and BarOfPa on the way in, except the inlet
 * pressure, which stays in bar. On reading, NumberMember and FlagMember throw CircuitReadError at
 * the first bad member, and the two reading functions turn it into an error text and false. Both
 * read into a local object first, so a half-read list or system never reaches the caller.
 */
#include "document/CircuitList.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "document/CircuitRules.h"
#include "engine/Catalogue.h"
#include "engine/Units.h"
#include "platform/core/NumberText.h"

using nlohmann::json;

namespace {

// A pressure in bar as the file's Pa, to the micropascal: a value read from the file comes back
// as it was written, whatever the last bit of the division into bar did.
double PaOfBar(double bar) {
    // Scaled to micropascals, rounded to a whole number and scaled back: 12345.000000000002 Pa
    // becomes 12345.
    return std::round(PressureFromBar(bar, Pa) * 1.0e6) / 1.0e6;
}

// The file's Pa in bar. Divided rather than multiplied by the unit's 0.00001, so that a value
// written from bar comes back to the bit.
double BarOfPa(double pa) {
    // The constant is the number of pascals in a bar, so 25000 Pa gives 0.25 bar.
    return pa / UnitFactor::kPaPerBar;
}

// A type of its own, so that the catch blocks below take only these refusals; an exception from
// the JSON library or a failed allocation still passes through to the caller.
struct CircuitReadError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A finite number member within its range, or `fallback` when the object lacks it.
double NumberMember(const json& object, const char* name, const std::string& where, double fallback,
                    bool required, FigureRange range) {
    const auto found = object.find(name);
    // A null member counts as missing, which is how the writers mark a value that is not set. The
    // fallback is returned without a range check.
    if (found == object.end() || found->is_null()) {
        if (required) throw CircuitReadError(where + " has no " + name);
        return fallback;
    }
    // The type is tested before the value is fetched, because get<double>() on a text would throw
    // the library's own exception, which the callers do not catch.
    if (!found->is_number() || !std::isfinite(found->get<double>()))
        throw CircuitReadError(where + "'s " + name + " is not a number");
    const double value = found->get<double>();
    const std::string problem = RangeProblem(range, value);
    if (!problem.empty()) {
        // Reads like "circuit 2's kvs is -1: " followed by the range's own words.
        throw CircuitReadError(where + "'s " + name + " is " + FormatG(value, 6) + ": " + problem);
    }
    return value;
}

bool FlagMember(const json& object, const char* name, const std::string& where, bool fallback) {
    const auto found = object.find(name);
    // Unlike a number member, a null here is not taken as missing: it is no boolean and is
    // refused.
    if (found == object.end()) return fallback;
    if (!found->is_boolean())
        throw CircuitReadError(where + "'s " + name + " is not true or false");
    return found->get<bool>();
}

}  // namespace

bool CircuitList::IsEmpty() const {
    // Compared with a default-built system, so a list without circuits still counts as worth
    // keeping once a setting has been changed.
    return circuits.empty() && system == SystemData();
}

bool operator==(const Circuit& a, const Circuit& b) {
    // Figures are compared exactly, and those not in use count too: two circuits with the same
    // heat load but different leftover flows are unequal. A new field of Circuit has to be added
    // here, or a change to it goes unnoticed.
    return a.name == b.name && a.fromHeatLoad == b.fromHeatLoad && a.flow == b.flow &&
           a.heatLoad == b.heatLoad && a.temperatureDifference == b.temperatureDifference &&
           a.pressureDrop == b.pressureDrop && a.controlValveKvs == b.controlValveKvs &&
           a.fixedSize == b.fixedSize;
}

bool operator==(const SystemData& a, const SystemData& b) {
    const BalancingSettings& s = a.settings;
    const BalancingSettings& t = b.settings;
    // The pump head counts even when pumpHeadGiven is false. IsEmpty rests on this comparison, so
    // a setting left out here could be lost as nothing to keep.
    return a.supplyTemperature == b.supplyTemperature &&
           a.returnTemperature == b.returnTemperature && a.inletPressure == b.inletPressure &&
           a.noiseCheck == b.noiseCheck && a.pumpHeadGiven == b.pumpHeadGiven &&
           a.pumpHead == b.pumpHead && a.commonDrop == b.commonDrop &&
           s.minValveDrop == t.minValveDrop && s.tolerance == t.tolerance &&
           s.authorityLow == t.authorityLow && s.authorityVeryLow == t.authorityVeryLow;
}

bool operator==(const CircuitList& a, const CircuitList& b) {
    // The vectors compare element by element, so the same circuits in another order make a
    // different list.
    return a.circuits == b.circuits && a.system == b.system;
}

json CircuitsJson(const std::vector<Circuit>& circuits) {
    json out = json::array();
    for (const Circuit& c : circuits) {
        json row = json::object();
        row["name"] = c.name;
        // Writes the load with its difference or the flow, never both, since CircuitsOfJson
        // refuses a circuit that gives both. A difference of 0 is written as it is and still means
        // the system's own when read back.
        if (c.fromHeatLoad) {
            row["heat_load_W"] = c.heatLoad;
            row["dt_K"] = c.temperatureDifference;
        } else {
            row["flow_m3h"] = c.flow;
        }
        row["dp_Pa"] = PaOfBar(c.pressureDrop);
        // 0 means that no value is set and is written as null, which the reader turns back into 0
        // without checking it against the member's range.
        row["kvs"] = c.controlValveKvs > 0.0 ? json(c.controlValveKvs) : json(nullptr);
        row["size"] = c.fixedSize > 0 ? json(c.fixedSize) : json(nullptr);
        out.push_back(std::move(row));
    }
    return out;
}

json SystemJson(const SystemData& s) {
    json out = json::object();
    out["supply_temperature_C"] = s.supplyTemperature;
    out["return_temperature_C"] = s.returnTemperature;
    // The one pressure kept in bar, as its key says; SystemOfJson reads it back without
    // converting.
    out["inlet_pressure_bar"] = s.inletPressure;
    out["noise_check"] = s.noiseCheck;
    // Null stands for a pump head that is not given; a figure left in pumpHead is then not
    // written.
    out["pump_head_Pa"] = s.pumpHeadGiven ? json(PaOfBar(s.pumpHead)) : json(nullptr);
    out["common_dp_Pa"] = PaOfBar(s.commonDrop);
    out["min_dp_Pa"] = PaOfBar(s.settings.minValveDrop);
    out["tolerance_pct"] = s.settings.tolerance;
    out["authority_low"] = s.settings.authorityLow;
    out["authority_very_low"] = s.settings.authorityVeryLow;
    return out;
}

bool CircuitsOfJson(const json& array, std::vector<Circuit>& circuits, std::string& error) {
    // Emptied before anything is checked, so after a failure the caller holds an empty list, not
    // the previous one.
    circuits.clear();
    try {
        if (!array.is_array()) throw CircuitReadError("its circuits are not a list");
        std::vector<Circuit> read;
        read.reserve(array.size());
        for (const json& in : array) {
            // Counted from 1. Every earlier entry is already in `read`, as a bad one ends the
            // loop, so its size gives the place of this one.
            const std::string where = "circuit " + std::to_string(read.size() + 1);
            if (!in.is_object()) throw CircuitReadError(where + " is not an object");
            Circuit c;
            const auto name = in.find("name");
            if (name == in.end() || !name->is_string() ||
                name->get_ref<const std::string&>().empty())
                throw CircuitReadError(where + " has no name");
            c.name = name->get<std::string>();
            // Null counts as not given, so a circuit with a flow and a null heat_load_W is read by
            // its flow.
            const auto given = [&in](const char* member) {
                const auto found = in.find(member);
                return found != in.end() && !found->is_null();
            };
            c.fromHeatLoad = given("heat_load_W");
            if (c.fromHeatLoad && given("flow_m3h")) {
                throw CircuitReadError(where +
                                       " gives both flow_m3h and heat_load_W: give the flow or the "
                                       "load, not both");
            }
            if (c.fromHeatLoad) {
                c.heatLoad =
                    NumberMember(in, "heat_load_W", where, 0.0, true, FigureRange::AboveZero);
                // 0: the system's supply less return.
                c.temperatureDifference =
                    NumberMember(in, "dt_K", where, 0.0, false, FigureRange::ZeroOrMore);
            } else {
                c.flow = NumberMember(in, "flow_m3h", where, 0.0, true, FigureRange::AboveZero);
            }
            c.pressureDrop =
                BarOfPa(NumberMember(in, "dp_Pa", where, 0.0, true, FigureRange::ZeroOrMore));
            c.controlValveKvs = NumberMember(in, "kvs", where, 0.0, false, FigureRange::AboveZero);
            const auto size = in.find("size");
            if (size != in.end() && !size->is_null()) {
                // Tests how the number is written, not only its value: 25 passes, while 25.0 is
                // parsed as a floating-point number and refused.
                if (!size->is_number_integer())
                    throw CircuitReadError(where + "'s size is not a whole number");
                // The range is checked as long long before the value is narrowed to int; otherwise
                // 4294967321, which is 2^32 + 25, could come out as size 25.
                const CValveSize* entry =
                    size->get<long long>() > 0 && size->get<long long>() <= 10000
                        ? CatalogueSize(size->get<int>())
                        : nullptr;
                if (entry == nullptr) {
                    throw CircuitReadError(where + "'s size is " + size->dump() + ": " +
                                           kNotACatalogueSize);
                }
                c.fixedSize = entry->m_nSize;
            }
            read.push_back(std::move(c));
        }
        circuits = std::move(read);
    } catch (const CircuitReadError& failure) {
        error = failure.what();
        return false;
    }
    return true;
}

bool SystemOfJson(const json& in, SystemData& system, std::string& error) {
    SystemData s;
    try {
        if (!in.is_object()) throw CircuitReadError("its system data is not an object");
        const std::string where = "the system";
        // Each member's fallback is the default that `s` was built with, so an empty object gives
        // a default system.
        s.supplyTemperature = NumberMember(in, "supply_temperature_C", where, s.supplyTemperature,
                                           false, FigureRange::WaterTemperature);
        s.returnTemperature = NumberMember(in, "return_temperature_C", where, s.returnTemperature,
                                           false, FigureRange::WaterTemperature);
        s.inletPressure = NumberMember(in, "inlet_pressure_bar", where, s.inletPressure, false,
                                       FigureRange::AboveZero);
        s.noiseCheck = FlagMember(in, "noise_check", where, s.noiseCheck);
        const auto head = in.find("pump_head_Pa");
        s.pumpHeadGiven = head != in.end() && !head->is_null();
        // The head is known to be present here, so the fallback of 0 is never used.
        if (s.pumpHeadGiven)
            s.pumpHead =
                BarOfPa(NumberMember(in, "pump_head_Pa", where, 0, true, FigureRange::AboveZero));
        s.commonDrop =
            BarOfPa(NumberMember(in, "common_dp_Pa", where, 0.0, false, FigureRange::ZeroOrMore));
        BalancingSettings& t = s.settings;
        // NumberMember works in the file's unit, so the default goes in as Pa and the result comes
        // back as bar: a default of 0.03 bar would pass through as 3000 Pa.
        t.minValveDrop = BarOfPa(NumberMember(in, "min_dp_Pa", where,
                                              PressureFromBar(t.minValveDrop, Pa), false,
                                              FigureRange::AboveZero));
        t.tolerance =
            NumberMember(in, "tolerance_pct", where, t.tolerance, false, FigureRange::ZeroOrMore);
        t.authorityLow =
            NumberMember(in, "authority_low", where, t.authorityLow, false, FigureRange::Fraction);
        t.authorityVeryLow = NumberMember(in, "authority_very_low", where, t.authorityVeryLow,
                                          false, FigureRange::Fraction);
    } catch (const CircuitReadError& failure) {
        error = failure.what();
        return false;
    }
    // Assigned only once every member has passed; after a failure the caller's system is as it
    // was.
    system = s;
    return true;
}
