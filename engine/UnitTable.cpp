/*
 * Holds the unit rows and the lookups and conversions that read them. A field's use is mapped to
 * the kind it measures; a row is then found by its code, by its position in a drop-down list or by
 * the spelling that ends a text, and ToBase and FromBase apply its scales and offsets. The
 * searches run through the whole table, so the order of a list comes from the index fields and not
 * from the order of the rows. A new unit needs a code unused within its kind and, if it is to be
 * listed, the next free index of that list.
 */
#include "engine/UnitTable.h"

#include <cctype>

#include "engine/Units.h"
#include "platform/core/TranslatableText.h"

using namespace UnitFactor;

namespace {

// Also serves units that differ from the base only by an offset, such as Kelvin and bar g.
constexpr UnitScale kSame{1.0, false};

// With Times in both directions the two constants are independent: 1 dm3/s becomes 3.6 m3/h and
// comes back as 3.6 * 0.27777 = 0.999972.
constexpr UnitScale Times(double factor) {
    return UnitScale{factor, false};
}

// Lets the way back divide by the very constant the way in multiplied by, so no rounded reciprocal
// is needed: 7.2 m3/h / 3.6 = 2 l/s.
constexpr UnitScale Over(double factor) {
    return UnitScale{factor, true};
}

}  // namespace

// The drop-down items are translated by the sizing dialog, in its own context.
// clang-format off
const UnitRow kUnitTable[] = {
    // kind, code, item, inlet item, list, inlet list, suffix, inlet suffix, German suffix, older inlet
    // suffix, spellings, inlet spellings, to, from, unit offset, base offset, gauge, US
    {UnitKind::Pressure, Bar, QT_TRANSLATE_NOOP("CAddValveDlg", "bar"), nullptr, 0, 0,
     " bar", nullptr, nullptr, nullptr, "bar", nullptr,
     kSame, kSame, 0.0, 0.0, false, false},
    {UnitKind::Pressure, KPa, QT_TRANSLATE_NOOP("CAddValveDlg", "kPa"), nullptr, 1, 1,
     " kPa", nullptr, nullptr, nullptr, "kpa", nullptr,
     Times(0.01), Times(100.0), 0.0, 0.0, false, false},
    {UnitKind::Pressure, Pa, QT_TRANSLATE_NOOP("CAddValveDlg", "Pa"), nullptr, 2, 2,
     " Pa", nullptr, nullptr, nullptr, "pa", nullptr,
     Times(1.0 / kPaPerBar), Times(kPaPerBar), 0.0, 0.0, false, false},
    // As an inlet pressure psi is absolute, and says so; plain "psi" is refused there.
    {UnitKind::Pressure, Psi, QT_TRANSLATE_NOOP("CAddValveDlg", "psi"),
     QT_TRANSLATE_NOOP("CAddValveDlg", "psia"), 3, 3,
     " psi", " psia", nullptr, " psi", "psi", "psia",
     Times(kBarPerPsi), Over(kBarPerPsi), 0.0, 0.0, false, true},
    {UnitKind::Pressure, FtH2O, QT_TRANSLATE_NOOP("CAddValveDlg", "ft H2O"), nullptr, 4, -1,
     " ft", nullptr, " ft WS", nullptr, "ft h2o|fth2o|ft", nullptr,
     Times(kBarPerFtH2O), Over(kBarPerFtH2O), 0.0, 0.0, false, true},
    {UnitKind::Pressure, MBar, QT_TRANSLATE_NOOP("CAddValveDlg", "mbar"), nullptr, 5, 4,
     " mbar", nullptr, nullptr, nullptr, "mbar", nullptr,
     Times(0.001), Times(1000.0), 0.0, 0.0, false, false},
    {UnitKind::Pressure, MH2O, QT_TRANSLATE_NOOP("CAddValveDlg", "m H2O"), nullptr, 6, -1,
     " mH2O", nullptr, " m WS", nullptr, "m h2o|mh2o", nullptr,
     Times(kBarPerMH2O), Over(kBarPerMH2O), 0.0, 0.0, false, false},
    {UnitKind::Pressure, Psig, QT_TRANSLATE_NOOP("CAddValveDlg", "psig"), nullptr, -1, 5,
     " psig", nullptr, nullptr, nullptr, "psig", nullptr,
     Times(kBarPerPsi), Over(kBarPerPsi), 0.0, kStandardAtmosphereBar, true, true},
    {UnitKind::Pressure, BarG, QT_TRANSLATE_NOOP("CAddValveDlg", "bar g"), nullptr, -1, 6,
     " bar g", nullptr, " bar Ü", nullptr, "bar g|barg", nullptr,
     kSame, kSame, 0.0, kStandardAtmosphereBar, true, false},
    {UnitKind::Pressure, KPaG, QT_TRANSLATE_NOOP("CAddValveDlg", "kPa g"), nullptr, -1, 7,
     " kPa g", nullptr, " kPa Ü", nullptr, "kpa g|kpag", nullptr,
     Times(0.01), Times(100.0), 0.0, kStandardAtmosphereBar, true, false},

    {UnitKind::Flow, M3h, QT_TRANSLATE_NOOP("CAddValveDlg", "m3/h"), nullptr, 0, -1,
     " m3/h", nullptr, " m³/h", nullptr, "m3/h|m³/h", nullptr,
     kSame, kSame, 0.0, 0.0, false, false},
    {UnitKind::Flow, Dm3s, QT_TRANSLATE_NOOP("CAddValveDlg", "dm3/s"), nullptr, 1, -1,
     " dm3/s", nullptr, " dm³/s", nullptr, "dm3/s|dm³/s", nullptr,
     Times(3.6), Times(0.27777), 0.0, 0.0, false, false},
    {UnitKind::Flow, Gpm, QT_TRANSLATE_NOOP("CAddValveDlg", "gpm"), nullptr, 2, -1,
     " gpm", nullptr, nullptr, nullptr, "gpm", nullptr,
     Times(kM3hPerGpm), Over(kM3hPerGpm), 0.0, 0.0, false, true},
    {UnitKind::Flow, Ls, QT_TRANSLATE_NOOP("CAddValveDlg", "l/s"), nullptr, 3, -1,
     " l/s", nullptr, nullptr, nullptr, "l/s", nullptr,
     Times(kM3hPerLs), Over(kM3hPerLs), 0.0, 0.0, false, false},
    {UnitKind::Flow, Lh, QT_TRANSLATE_NOOP("CAddValveDlg", "l/h"), nullptr, 4, -1,
     " l/h", nullptr, nullptr, nullptr, "l/h", nullptr,
     Times(0.001), Times(1000.0), 0.0, 0.0, false, false},

    {UnitKind::Temperature, Celsius, QT_TRANSLATE_NOOP("CAddValveDlg", "Celsius"), nullptr, 0, -1,
     " C", nullptr, " °C", nullptr, "°c|degc|c", nullptr,
     kSame, kSame, 0.0, 0.0, false, false},
    {UnitKind::Temperature, Kelvin, QT_TRANSLATE_NOOP("CAddValveDlg", "Kelvin"), nullptr, 1, -1,
     " K", nullptr, nullptr, nullptr, "k", nullptr,
     kSame, kSame, -273.15, 0.0, false, false},
    {UnitKind::Temperature, Fahrenheit, QT_TRANSLATE_NOOP("CAddValveDlg", "°F"), nullptr, 2, -1,
     " F", nullptr, " °F", nullptr, "°f|degf|f", nullptr,
     Over(kFahrenheitPerCelsius), Times(kFahrenheitPerCelsius), -kFahrenheitAtIcePoint, 0.0,
     false, true},

    // The flow coefficient is written without a unit; Cv converts to Kv (m3/h at 1 bar).
    {UnitKind::FlowCoefficient, 0, QT_TRANSLATE_NOOP("CAddValveDlg", "Kv"), nullptr, 0, -1,
     "", nullptr, nullptr, nullptr, "", nullptr,
     kSame, kSame, 0.0, 0.0, false, false},
    {UnitKind::FlowCoefficient, 1, QT_TRANSLATE_NOOP("CAddValveDlg", "Cv"), nullptr, 1, -1,
     "", nullptr, nullptr, nullptr, "", nullptr,
     Times(kKvPerCv), Times(kCvPerKv), 0.0, 0.0, false, true},

    // Circuits given by their heat load; in no drop-down list, so their items stay untranslated.
    {UnitKind::HeatFlow, Watt, "W", nullptr, -1, -1,
     " W", nullptr, nullptr, nullptr, "w", nullptr,
     kSame, kSame, 0.0, 0.0, false, false},
    {UnitKind::HeatFlow, KiloWatt, "kW", nullptr, -1, -1,
     " kW", nullptr, nullptr, nullptr, "kw", nullptr,
     Times(1.0e3), Over(1.0e3), 0.0, 0.0, false, false},
    {UnitKind::HeatFlow, MegaWatt, "MW", nullptr, -1, -1,
     " MW", nullptr, nullptr, nullptr, "mw", nullptr,
     Times(1.0e6), Over(1.0e6), 0.0, 0.0, false, false},
    {UnitKind::HeatFlow, BtuPerHour, "Btu/h", nullptr, -1, -1,
     " Btu/h", nullptr, nullptr, nullptr, "btu/h", nullptr,
     Times(kWattsPerBtuPerHour), Over(kWattsPerBtuPerHour), 0.0, 0.0, false, true},
    // A difference has no offset: a Fahrenheit degree is 1/1.8 K.
    {UnitKind::TemperatureDifference, KelvinDifference, "K", nullptr, -1, -1,
     " K", nullptr, nullptr, nullptr, "k", nullptr,
     kSame, kSame, 0.0, 0.0, false, false},
    {UnitKind::TemperatureDifference, FahrenheitDifference, "F", nullptr, -1, -1,
     " F", nullptr, nullptr, nullptr, "°f|degf|f", nullptr,
     Over(kFahrenheitPerCelsius), Times(kFahrenheitPerCelsius), 0.0, 0.0, false, true},
};
// clang-format on
const std::size_t kUnitTableSize = sizeof kUnitTable / sizeof kUnitTable[0];

// Both pressure uses share one kind and so one set of codes; what differs between them is settled
// later, by IndexIn and the inlet texts.
UnitKind KindOfUse(UnitUse use) {
    switch (use) {
        case UnitUse::PressureDrop:
        case UnitUse::InletPressure:
            return UnitKind::Pressure;
        case UnitUse::Flow:
            return UnitKind::Flow;
        case UnitUse::Temperature:
            return UnitKind::Temperature;
        // Leaves for the return below, which gives every path a value without a default label, so
        // a compiler can still warn about a use not handled here.
        case UnitUse::FlowCoefficient:
            break;
    }
    return UnitKind::FlowCoefficient;
}

// Codes repeat between kinds, so both must match: code 1 is kPa as a pressure, dm3/s as a flow and
// Kelvin as a temperature.
const UnitRow* FindUnit(UnitKind kind, int code) {
    for (const UnitRow& row : kUnitTable) {
        // Points into the constant table, so the result stays valid for the whole program and
        // nobody has to free it.
        if (row.kind == kind && row.code == code) return &row;
    }
    return nullptr;
}

// Gives a row for any code, so callers need no null check. The fallback lookups are dereferenced
// unchecked, which means the rows named below must stay in the table. A flow code of 99 has no row
// and converts as dm3/s: 2 becomes 7.2 m3/h.
const UnitRow& UnitOf(UnitKind kind, int code) {
    if (const UnitRow* row = FindUnit(kind, code)) return *row;
    switch (kind) {
        case UnitKind::Pressure:
            return *FindUnit(kind, Pa);
        case UnitKind::Flow:
            return *FindUnit(kind, Dm3s);
        case UnitKind::Temperature:
            return *FindUnit(kind, Kelvin);
        case UnitKind::HeatFlow:
            return *FindUnit(kind, Watt);
        case UnitKind::TemperatureDifference:
            return *FindUnit(kind, KelvinDifference);
        case UnitKind::FlowCoefficient:
            break;
    }
    // Flow coefficients have no enumerators; their rows use 0 for Kv and 1 for Cv.
    return *FindUnit(kind, 1);
}

namespace {

// The same unit can stand at different places in the two pressure lists: mbar is at 5 for the
// pressure drop and at 4 for the inlet pressure.
int IndexIn(UnitUse use, const UnitRow& row) {
    return use == UnitUse::InletPressure ? row.inletListIndex : row.listIndex;
}

}  // namespace

const UnitRow* UnitAtListIndex(UnitUse use, int index) {
    // Rows outside a list carry -1, so without this test an index of -1 would match one of them,
    // psig in the case of the pressure drop.
    if (index < 0) return nullptr;
    const UnitKind kind = KindOfUse(use);
    for (const UnitRow& row : kUnitTable) {
        if (row.kind == kind && IndexIn(use, row) == index) return &row;
    }
    return nullptr;
}

int ListIndexOf(UnitUse use, int code) {
    const UnitRow* row = FindUnit(KindOfUse(use), code);
    // A known unit that this field doesn't offer gives the -1 stored in its row, the same answer
    // as an unknown code: ft H2O as an inlet pressure, for example.
    return row != nullptr ? IndexIn(use, *row) : -1;
}

// Counts up to the first index without a row, so the indices of a list must run from 0 without a
// gap, or the list would end early. The inlet pressure has 0 to 7 and gives 8.
int ListSize(UnitUse use) {
    int size = 0;
    while (UnitAtListIndex(use, size) != nullptr)
        ++size;
    return size;
}

// A zero offset is left out rather than added, so that -0 stays -0 as it always did.
double ToBase(const UnitRow& unit, double value) {
    // The unit offset belongs before the scale and the base offset after it. 212 F: 212 - 32 =
    // 180, then 180 / 1.8 = 100 C. 2 bar g: 2 * 1 + 1.01325 = 3.01325 bar.
    if (unit.unitOffset != 0.0) value += unit.unitOffset;
    value = unit.to.Apply(value);
    return unit.baseOffset != 0.0 ? value + unit.baseOffset : value;
}

// Undoes the steps of ToBase in reverse order; in another order the offsets would be scaled
// wrongly. 100 C: 100 * 1.8 = 180, then 180 - (-32) = 212 F.
double FromBase(const UnitRow& unit, double base) {
    if (unit.baseOffset != 0.0) base -= unit.baseOffset;
    base = unit.from.Apply(base);
    return unit.unitOffset != 0.0 ? base - unit.unitOffset : base;
}

// A null inlet text means the same text as elsewhere, not an empty one, so only a row that differs
// has to fill it in.
const char* RecordSuffix(UnitUse use, const UnitRow& unit) {
    return use == UnitUse::InletPressure && unit.inletSuffix != nullptr ? unit.inletSuffix
                                                                        : unit.suffix;
}

const char* ListItem(UnitUse use, const UnitRow& unit) {
    return use == UnitUse::InletPressure && unit.inletItem != nullptr ? unit.inletItem : unit.item;
}

// Inlet spellings replace the common ones rather than add to them.
const char* SpellingsOf(UnitUse use, const UnitRow& unit) {
    return use == UnitUse::InletPressure && unit.inletSpellings != nullptr ? unit.inletSpellings
                                                                           : unit.spellings;
}

bool EndsWithSpelling(std::string_view text, std::string_view spelling) {
    // With `<=` a text that is only the unit, with no number before it, is no match; the test also
    // keeps the subtraction below from wrapping around.
    if (text.size() <= spelling.size()) return false;
    const std::string_view end = text.substr(text.size() - spelling.size());
    for (std::size_t i = 0; i < spelling.size(); ++i) {
        // Only the text is lowered, so the table's spellings must be in lower case already. The
        // casts matter for the bytes of characters such as ° and ³: they can be negative as plain
        // char, which tolower does not allow.
        if (std::tolower(static_cast<unsigned char>(end[i])) !=
            static_cast<unsigned char>(spelling[i]))
            return false;
    }
    return true;
}

namespace {

// Makes `row` the found one when one of its spellings ('|' between them) ends the text and is
// longer than the longest found so far.
void TakeLongerSpelling(std::string_view text, const UnitRow& row, std::string_view spellings,
                        const UnitRow*& found, std::size_t& longest) {
    while (!spellings.empty()) {
        const std::size_t bar = spellings.find('|');
        const std::string_view one = spellings.substr(0, bar);
        // After the last spelling `bar` is npos, and bar + 1 would wrap to 0, remove nothing and
        // keep the loop running for ever.
        spellings.remove_prefix(bar == std::string_view::npos ? spellings.size() : bar + 1);
        // An empty spelling is never longer than 0 and so can't be taken; of two equally long ones
        // the first stays.
        if (one.size() > longest && EndsWithSpelling(text, one)) {
            longest = one.size();
            found = &row;
        }
    }
}

}  // namespace

const UnitRow* UnitSpelledAtEnd(std::string_view text, UnitUse use, std::size_t& spelling) {
    const UnitRow* found = nullptr;
    // Also holds the longest length found so far, so it must start at 0 whatever the caller left
    // in it.
    spelling = 0;
    // Stops at the first index without a row and sees only the units this field offers. For "5
    // mbar", bar fits first with 3 letters, then mbar replaces it with 4.
    for (int i = 0; const UnitRow* row = UnitAtListIndex(use, i); ++i)
        TakeLongerSpelling(text, *row, SpellingsOf(use, *row), found, spelling);
    return found;
}

const UnitRow* UnitSpelledAtEnd(std::string_view text, UnitKind kind, std::size_t& spelling) {
    const UnitRow* found = nullptr;
    spelling = 0;
    for (const UnitRow& row : kUnitTable) {
        // Reads the table itself, because heat flows and temperature differences stand in no list
        // and have no use to look them up by. Only the common spellings count here, not the inlet
        // pressure's.
        if (row.kind == kind && row.spellings != nullptr)
            TakeLongerSpelling(text, row, row.spellings, found, spelling);
    }
    return found;
}
