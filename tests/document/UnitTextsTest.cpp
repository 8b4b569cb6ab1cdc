/*
 * Checks that the duty texts written into a valve record and the reader of those texts agree on
 * units. The first test takes typed entries through BuildDutyTexts into a CValveRecord and back
 * through DutyOfRecord, one unit at a time. The second hands the reader units that belong to
 * another field and expects that field to be named as unreadable.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "document/RecordDuty.h"
#include "document/SizedValveTexts.h"
#include "engine/UnitTable.h"
#include "engine/Units.h"

namespace {

// Every unit of every field's drop-down list, written into a record and read back out of it:
// the reader knows each text the writer writes, and takes the value in the unit it was typed in.
TEST(UnitTexts, EveryListedUnitIsReadBackFromTheRecordItWrote) {
    const UnitUse uses[] = {UnitUse::PressureDrop, UnitUse::Flow, UnitUse::InletPressure,
                            UnitUse::Temperature};
    for (UnitUse use : uses) {
        for (int i = 0; i < ListSize(use); ++i) {
            const UnitRow& unit = *UnitAtListIndex(use, i);
            SCOPED_TRACE(ListItem(use, unit));
            EnteredDuty entries;
            // Rows sized without the option carry empty inlet pressure and temperature texts, so
            // it is on for every unit to have all four texts to read back.
            entries.noiseOption = true;
            // Values that their formats write exactly (dm3/s comes back 0.0028 % low, which
            // the one-decimal text does not show).
            const double typed = use == UnitUse::Temperature ? 60.0 : 12.5;
            switch (use) {
                case UnitUse::PressureDrop:
                    entries.pressureDropUnit = unit.code;
                    entries.pressureDrop = typed;
                    break;
                case UnitUse::InletPressure:
                    entries.inletPressureUnit = unit.code;
                    entries.inletPressure = typed;
                    break;
                case UnitUse::Flow:
                    entries.flowUnit = unit.code;
                    entries.flow = typed;
                    break;
                // Temperature is handled here; another use added to the list above would also be
                // typed as a temperature, without a compile error.
                default:
                    entries.temperatureUnit = unit.code;
                    entries.temperature = typed;
                    break;
            }
            DutyTexts texts;
            BuildDutyTexts(entries, texts);
            // The arguments are all strings, so a swapped pair would still compile: the noise text
            // stands between inlet pressure and temperature, and the cavitation figure comes
            // before the notes.
            const CValveRecord record("40", "5", texts.pressureDrop, texts.flow, texts.kv,
                                      texts.inletPressure, "45 dB(A)", texts.temperature, "0.46",
                                      "");
            std::vector<const char*> unreadable;
            const EnteredDuty duty = DutyOfRecord(record, &unreadable);
            EXPECT_TRUE(unreadable.empty());
            const std::string written = use == UnitUse::PressureDrop    ? texts.pressureDrop
                                        : use == UnitUse::InletPressure ? texts.inletPressure
                                        : use == UnitUse::Flow          ? texts.flow
                                                                        : texts.temperature;
            // The text itself is checked too, as a writer and reader sharing the same mistake
            // would still agree with each other. A drop in kPa must read "12.5 kPa".
            EXPECT_EQ(written, (use == UnitUse::Temperature ? "60.0" : "12.5") +
                                   std::string(RecordSuffix(use, unit)));
            const int code = use == UnitUse::PressureDrop    ? duty.pressureDropUnit
                             : use == UnitUse::InletPressure ? duty.inletPressureUnit
                             : use == UnitUse::Flow          ? duty.flowUnit
                                                             : duty.temperatureUnit;
            const double value = use == UnitUse::PressureDrop    ? duty.pressureDrop
                                 : use == UnitUse::InletPressure ? duty.inletPressure
                                 : use == UnitUse::Flow          ? duty.flow
                                                                 : duty.temperature;
            // The unit is compared as well as the number, since 12.5 read back in the wrong unit
            // would be a different duty.
            EXPECT_EQ(code, unit.code);
            EXPECT_DOUBLE_EQ(value, typed);
        }
    }
}

TEST(UnitTexts, ARecordNamingAUnitOfAnotherFieldIsUnreadable) {
    // A gauge unit is an inlet pressure's only; a head of water is a drop's only.
    struct Case {
        const char* dp;
        const char* p1;
        const char* unreadable;
    };
    // Each case has one text in a foreign unit while the others stay readable, so exactly one name
    // is expected.
    const Case cases[] = {
        {"12 psig", "2 bar", "pressure drop"},
        {"12 kPa", "2 mH2O", "inlet pressure"},
        {"12 kPa", "2 ft", "inlet pressure"},
    };
    for (const Case& c : cases) {
        const CValveRecord record("40", "5", c.dp, "1.0 dm3/s", "1.0", c.p1, "45 dB(A)", "50.0 C",
                                  "0.46", "");
        std::vector<const char*> unreadable;
        DutyOfRecord(record, &unreadable);
        // This must stop the test on failure, because the next line indexes the list, which may be
        // empty.
        ASSERT_EQ(unreadable.size(), 1u) << c.dp << " " << c.p1;
        // The entries are C strings, so their characters are compared rather than their addresses.
        EXPECT_STREQ(unreadable[0], c.unreadable);
    }
}

}  // namespace
