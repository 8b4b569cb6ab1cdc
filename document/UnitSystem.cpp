/*
 * Switches the dialog's five unit fields between SI and US customary units, tells which system a
 * set of units belongs to, and converts one field's number between units. Both system functions
 * ask the engine's unit table about each field through the same test, so they agree on what counts
 * as a US unit.
 */
#include "document/UnitSystem.h"

#include "engine/UnitTable.h"
#include "engine/Units.h"

namespace {

// The field's units, as the unit table knows them.
UnitUse UseOfField(int field) {
    switch (field) {
        case kPressureDropField:
            return UnitUse::PressureDrop;
        case kInletPressureField:
            return UnitUse::InletPressure;
        case kFlowField:
            return UnitUse::Flow;
        case kTemperatureField:
            return UnitUse::Temperature;
        default:
            return UnitUse::FlowCoefficient;
    }
}

// A code the table does not hold counts as not US: a change to US customary replaces it, a change
// to SI leaves it.
bool IsUsUnit(int field, int unit) {
    const UnitRow* row = FindUnit(KindOfUse(UseOfField(field)), unit);
    return row != nullptr && row->us;
}

}  // namespace

FieldUnits UnitsOfSystem(UnitSystem system, const FieldUnits& current) {
    const bool us = system == UnitSystem::UsCustomary;
    // Listed in FieldUnit order, because the loop below indexes both arrays with the same f.
    const FieldUnits usual =
        us ? FieldUnits{Psi, Gpm, Psi, Fahrenheit, 1} : FieldUnits{KPa, Dm3s, Bar, Celsius, 0};
    FieldUnits units = current;
    for (std::size_t f = 0; f < units.size(); ++f) {
        if (IsUsUnit(static_cast<int>(f), units[f]) != us) units[f] = usual[f];
    }
    return units;
}

bool SystemOfUnits(const FieldUnits& units, UnitSystem& system) {
    int us = 0;
    for (std::size_t f = 0; f < units.size(); ++f)
        us += IsUsUnit(static_cast<int>(f), units[f]) ? 1 : 0;
    // Only 0 or all 5 US units make a system; 2 of 5, say, is mixed, and `system` is then left
    // untouched.
    if (us != 0 && us != static_cast<int>(units.size())) return false;
    system = us == 0 ? UnitSystem::Si : UnitSystem::UsCustomary;
    return true;
}

double ConvertFieldValue(FieldUnit field, double value, int fromUnit, int toUnit) {
    if (fromUnit == toUnit) return value;
    switch (field) {
        case kPressureDropField:
        case kInletPressureField:
            return PressureFromBar(PressureToBar(value, fromUnit), toUnit);
        case kFlowField:
            // By the ratio of the factors into m3/h: the way back from m3/h to dm3/s keeps the
            // described 0.27777, which would turn 1 dm3/s into 0.999972.
            return value * FlowToM3h(1.0, fromUnit) / FlowToM3h(1.0, toUnit);
        case kTemperatureField:
            return TemperatureFromCelsius(TemperatureToCelsius(value, fromUnit), toUnit);
        case kFlowCoefficientField:
            // Equal units returned above, so the target code alone tells the direction.
            return toUnit == 1 ? CvFromKv(value) : KvFromCv(value);
    }
    return value;
}
