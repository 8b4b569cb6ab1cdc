#pragma once

#include <cstddef>
#include <string_view>

// Every unit the program knows, in one table: its code, the drop-down lists it stands in, the
// texts it is written with (record, screen, command line) and how it converts to the engine's
// units (bar, m3/h, C, Kv in m3/h, W, K). Everything else that names or converts a unit reads
// this.

// What a unit measures. A pressure code serves both the pressure drop and the inlet pressure.
// A heat flow (base W) and a temperature difference (base K) describe circuits by their load.
enum class UnitKind {
    Pressure,
    Flow,
    Temperature,
    FlowCoefficient,
    HeatFlow,
    TemperatureDifference
};

// A field a unit is chosen for: each has its own drop-down list, record suffix and spellings.
enum class UnitUse { PressureDrop, InletPressure, Flow, Temperature, FlowCoefficient };

// One step of a conversion: a multiplication or a division by `factor`. The original units
// multiply by decimal constants both ways (0.27777, not 1/3.6); the US units and l/s divide
// by their exact factor on the way back.
struct UnitScale {
    double factor;
    bool divide;
    double Apply(double value) const { return divide ? value / factor : value * factor; }
};

struct UnitRow {
    UnitKind kind;
    int code;  // the enumerator of Units.h
    // Drop-down item (English; the dialog translates it) and the item's index in the pressure
    // drop's (or the kind's) list and in the inlet pressure's list; -1 when not in it.
    const char* item;
    const char* inletItem;  // the inlet pressure list's item where it differs ("psia"), or null
    int listIndex;
    int inletListIndex;
    // What a record writes after the number, blank included (" kPa"); the inlet pressure's
    // where it differs (" psia"), else null.
    const char* suffix;
    const char* inletSuffix;
    // The record suffix as a German reader sees it (" m WS"), null where it is the same.
    const char* germanSuffix;
    // What a record written earlier may carry instead, for the inlet pressure (" psi"), or null.
    const char* olderInletSuffix;
    // Spellings the command line and files accept after a number, lower case, separated by
    // '|'; the inlet pressure's where they differ, else null.
    const char* spellings;
    const char* inletSpellings;
    // base = to(value + unitOffset) + baseOffset; value = from(base - baseOffset) - unitOffset.
    UnitScale to;
    UnitScale from;
    double unitOffset;
    double baseOffset;
    bool gauge;  // read against the standard atmosphere
    bool us;     // a US customary unit
};

extern const UnitRow kUnitTable[];
extern const std::size_t kUnitTableSize;

// The kind a field's units measure.
UnitKind KindOfUse(UnitUse use);
// The row of a code of a kind, or null when the kind has no such code.
const UnitRow* FindUnit(UnitKind kind, int code);
// The row a code converts by: its own, or for a code without one the kind's catch-all (Pa,
// dm3/s, K, Cv), as the original conversions treated every other code.
const UnitRow& UnitOf(UnitKind kind, int code);
// The row at an index of a field's drop-down list, or null past its end.
const UnitRow* UnitAtListIndex(UnitUse use, int index);
// The index of a code in a field's drop-down list, -1 when the list doesn't hold it.
int ListIndexOf(UnitUse use, int code);
// The number of items in a field's drop-down list.
int ListSize(UnitUse use);
// Whether a text ends with a unit's spelling (lower case), in any case, with something before it.
bool EndsWithSpelling(std::string_view text, std::string_view spelling);
// The unit of a field's drop-down list whose spelling a text ends with (case aside), the
// longest that fits, so that "10kPa" is never read as "10k" + "Pa" nor "10 degC" as "10 deg" +
// "C"; null when none does. `spelling` gets its length.
const UnitRow* UnitSpelledAtEnd(std::string_view text, UnitUse use, std::size_t& spelling);
// The same among all units of a kind ("12kW" is kW, not W).
const UnitRow* UnitSpelledAtEnd(std::string_view text, UnitKind kind, std::size_t& spelling);
// A value in a unit converted to the kind's base unit (bar, m3/h, C, Kv, W, K), and back.
double ToBase(const UnitRow& unit, double value);
double FromBase(const UnitRow& unit, double base);
// The record suffix a field writes for a unit (" kPa", " psia").
const char* RecordSuffix(UnitUse use, const UnitRow& unit);
// The drop-down item of a unit in a field's list ("psia" for psi as an inlet pressure).
const char* ListItem(UnitUse use, const UnitRow& unit);
// The spellings a field accepts for a unit ("ft h2o|fth2o|ft"), empty for none.
const char* SpellingsOf(UnitUse use, const UnitRow& unit);
