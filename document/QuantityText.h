#pragma once

#include <cstddef>
#include <string>

// Values with units as typed on the command line, in a batch line or a circuits file: a
// number with an optional unit of its kind ("10kPa", "10 kPa", "1,5" refused).

#include "engine/UnitTable.h"

// The field a quantity is read for: its units are those of the field's drop-down list.
using QuantityKind = UnitUse;

// A value with an optional unit of its kind, as typed: `value` in the unit typed and `unit`
// its code (a value without one keeps `unit` as given); an empty text gives `defaultValue`.
// `option` starts the message ("--dp: Please enter a number.").
bool ReadQuantityWithUnit(const std::string& text, const char* option, QuantityKind kind,
                          double defaultValue, double& value, int& unit, std::string& message);
// A plain number by the dialog's rule; an empty text gives `defaultValue`.
bool ReadPlainNumber(const std::string& text, const char* option, double defaultValue,
                     double& value, std::string& message);

// A value with an optional unit of its kind (a value without one is in `defaultUnit`, a unit
// code of the kind), in base units: bar, bar abs, m3/h or C. `name` starts the message
// ("row 2, column 3 (dp): ...").
bool ReadQuantityText(const std::string& text, const char* name, QuantityKind kind, int defaultUnit,
                      double& value, std::string& message);
// A value with an optional unit of a kind in no drop-down list (a heat load, a temperature
// difference), in the kind's base unit (W, K): "12kW", "20 F". `unitList` names the units for
// the message about a unit not understood.
bool ReadKindQuantity(const std::string& text, const char* name, UnitKind kind,
                      const char* unitList, double& value, std::string& message);
// A unit spelled in lower case and the factor that brings a value in it into the wanted unit.
struct ScaledUnit {
    const char* text;
    double factor;
};
// A number with an optional unit out of `units` (longer spellings before the shorter ones
// they end with); `unitList` names them for the message about a unit not understood.
bool ReadScaledNumber(const std::string& text, const char* name, const ScaledUnit* units,
                      std::size_t count, const char* unitList, double& value, std::string& message);
