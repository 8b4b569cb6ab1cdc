/*
 * Checks how a typed text such as "12.5 kPa" is read into a number and a unit code, or refused
 * with a message. The first test draws its cases from the unit table itself, so a spelling added
 * there is tested without a change here; the other two use fixed texts. ReadQuantityWithUnit gives
 * the number in the unit typed, ReadQuantityText the same number converted to base units.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <string_view>

#include "document/QuantityText.h"
#include "engine/UnitTable.h"
#include "engine/Units.h"

namespace {

// The readers ask for a kind and the unit table for a use, so each field needs both. A field left
// out of the list below is not covered by the spelling test.
struct FieldCase {
    QuantityKind kind;
    UnitUse use;
};
const FieldCase kFields[] = {
    {QuantityKind::PressureDrop, UnitUse::PressureDrop},
    {QuantityKind::InletPressure, UnitUse::InletPressure},
    {QuantityKind::Flow, UnitUse::Flow},
    {QuantityKind::Temperature, UnitUse::Temperature},
};

std::string Upper(std::string_view text) {
    std::string upper(text);
    // The cast to unsigned char is needed because toupper is undefined for negative values, which
    // a plain char beyond ASCII can have.
    for (char& c : upper)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return upper;
}

// Every spelling of every unit in a field's list, in lower and upper case, after the number
// with and without a blank: read as that unit, and in base units as the conversion gives.
TEST(QuantityText, EverySpellingOfEveryListedUnitIsRead) {
    for (const FieldCase& field : kFields) {
        for (int i = 0; i < ListSize(field.use); ++i) {
            const UnitRow& unit = *UnitAtListIndex(field.use, i);
            std::string_view spellings = SpellingsOf(field.use, unit);
            ASSERT_FALSE(spellings.empty()) << ListItem(field.use, unit);
            while (!spellings.empty()) {
                // Spellings are separated by bars. For "a|b" the first pass finds the bar at 1,
                // takes "a" and leaves "b"; the second finds none, takes the rest and empties the
                // view, which ends the loop. Without the npos case, npos + 1 would wrap to 0,
                // nothing would be removed and the loop would never end.
                const std::size_t bar = spellings.find('|');
                const std::string spelling(spellings.substr(0, bar));
                spellings.remove_prefix(bar == std::string_view::npos ? spellings.size() : bar + 1);
                for (const std::string& text :
                     {"12.5" + spelling, "12.5 " + spelling, "12.5 " + Upper(spelling)}) {
                    SCOPED_TRACE(text);
                    double value = 0;
                    // The reader has to overwrite this start value for the comparison with the
                    // table's code to hold.
                    int code = -99;
                    std::string message;
                    ASSERT_TRUE(
                        ReadQuantityWithUnit(text, "--x", field.kind, 0.0, value, code, message))
                        << message;
                    EXPECT_EQ(code, unit.code);
                    EXPECT_DOUBLE_EQ(value, 12.5);
                    double base = 0;
                    ASSERT_TRUE(ReadQuantityText(text, "--x", field.kind, 0, base, message));
                    EXPECT_DOUBLE_EQ(base, ToBase(unit, 12.5));
                }
            }
        }
    }
}

TEST(QuantityText, UnitsAndNumbersThatAreRefused) {
    struct Case {
        QuantityKind kind;
        const char* text;
        const char* message;
    };
    // Messages are compared in full, so they also show which check speaks first: "abc psi" is
    // refused for its number, although psi itself is refused in that field too. The name passed
    // in, here --x, opens each message.
    const Case cases[] = {
        {QuantityKind::InletPressure, "30 psi",
         "--x: psi does not say whether the pressure is absolute or gauge; use psia (absolute) or "
         "psig (gauge)"},
        {QuantityKind::InletPressure, "abc psi", "--x: Please enter a number."},
        // A unit of another field.
        {QuantityKind::PressureDrop, "10 psig",
         "--x: unit 'psig' not understood; use bar, mbar, kPa, Pa, psi, ft or mH2O (of water)"},
        {QuantityKind::InletPressure, "3 ft",
         "--x: unit 'ft' not understood; use bar, mbar, kPa, Pa or psia (absolute), or psig, bar g "
         "or kPa g (gauge)"},
        {QuantityKind::Flow, "2 kg/s",
         "--x: unit 'kg/s' not understood; use m3/h, dm3/s, l/s, "
         "l/h or gpm"},
        {QuantityKind::Temperature, "1,5 C", "--x: use a decimal point (1.5, not 1,5)"},
        {QuantityKind::PressureDrop, "kPa", "--x: Please enter a number."},
    };
    for (const Case& c : cases) {
        double value = 0;
        int code = 0;
        std::string message;
        EXPECT_FALSE(ReadQuantityWithUnit(c.text, "--x", c.kind, 0.0, value, code, message))
            << c.text;
        EXPECT_EQ(message, c.message);
    }
}

TEST(QuantityText, ANumberWithoutAUnitKeepsTheFieldsUnitAndAnEmptyTextItsDefault) {
    double value = 0;
    // The code goes in as the field's current unit and comes out as the unit read, so a bare "15"
    // leaves it at kPa.
    int code = KPa;
    std::string message;
    ASSERT_TRUE(
        ReadQuantityWithUnit("15", "--dp", QuantityKind::PressureDrop, 10.0, value, code, message));
    EXPECT_EQ(code, KPa);
    EXPECT_EQ(value, 15.0);
    // The value still holds 15 from the first read, so 10 afterwards shows that the default was
    // really written.
    ASSERT_TRUE(
        ReadQuantityWithUnit("", "--dp", QuantityKind::PressureDrop, 10.0, value, code, message));
    EXPECT_EQ(value, 10.0);
}

}  // namespace
