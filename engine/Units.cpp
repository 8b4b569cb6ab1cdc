/*
 * Offers the conversions and unit questions as plain functions on integer codes, each answered
 * from the unit table. Conversions go through UnitOf, so a code without a row still converts, by
 * its kind's fallback; the yes-or-no questions go through FindUnit and answer false for such a
 * code.
 */
#include "engine/Units.h"

#include "engine/UnitTable.h"

// The factors live in the unit table; these keep the conversions' names and meaning.

double FlowToM3h(double value, int unit) {
    return ToBase(UnitOf(UnitKind::Flow, unit), value);
}

double FlowFromM3h(double value, int unit) {
    return FromBase(UnitOf(UnitKind::Flow, unit), value);
}

double PressureToBar(double value, int unit) {
    // For a gauge code the result is absolute: 0 psig gives 1.01325 bar.
    return ToBase(UnitOf(UnitKind::Pressure, unit), value);
}

double PressureFromBar(double value, int unit) {
    return FromBase(UnitOf(UnitKind::Pressure, unit), value);
}

double TemperatureToCelsius(double value, int unit) {
    return ToBase(UnitOf(UnitKind::Temperature, unit), value);
}

double TemperatureFromCelsius(double value, int unit) {
    return FromBase(UnitOf(UnitKind::Temperature, unit), value);
}

double CvFromKv(double kv) {
    // Kv is the base of this kind, so going to Cv is FromBase: Kv 10 gives about 11.56.
    return FromBase(UnitOf(UnitKind::FlowCoefficient, 1), kv);
}

double KvFromCv(double cv) {
    return ToBase(UnitOf(UnitKind::FlowCoefficient, 1), cv);
}

// Index and code part after psi: index 4 is mbar, whose code is 5.
int InletPressureUnitCode(int listIndex) {
    // An index beyond the list counts as Pa, as an unknown code does.
    const UnitRow* row = UnitAtListIndex(UnitUse::InletPressure, listIndex);
    return row != nullptr ? row->code : Pa;
}

int InletPressureListIndex(int unit) {
    return ListIndexOf(UnitUse::InletPressure, unit);
}

bool IsGaugePressureUnit(int unit) {
    const UnitRow* row = FindUnit(UnitKind::Pressure, unit);
    return row != nullptr && row->gauge;
}

bool IsUsPressureUnit(int unit) {
    const UnitRow* row = FindUnit(UnitKind::Pressure, unit);
    return row != nullptr && row->us;
}

bool IsUsFlowUnit(int unit) {
    const UnitRow* row = FindUnit(UnitKind::Flow, unit);
    return row != nullptr && row->us;
}

bool IsUsTemperatureUnit(int unit) {
    const UnitRow* row = FindUnit(UnitKind::Temperature, unit);
    return row != nullptr && row->us;
}
