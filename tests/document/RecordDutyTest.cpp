/*
 * Checks that DutyOfRecord rebuilds the entered duty from the texts of a list record: the mode,
 * the series, the noise option and each value with its unit. Record makes the texts and Duty the
 * expected result, and the loop compares the two field by field so that a failure names its case.
 * A value that is missing or cannot be read is expected to keep its start value, which is why some
 * expected figures appear nowhere in the record.
 */
#include <gtest/gtest.h>

#include "document/RecordDuty.h"
#include "tests/document/ValveTestData.h"

namespace {

struct DutyCase {
    const char* name;
    CValveRecord record;
    EnteredDuty expected;
};

// The default arguments, 2 bar and 50 C, are the start values expected for a record without inlet
// pressure and temperature texts.
EnteredDuty Duty(bool parameters, int series, bool option, double dp, int dpUnit, double flow,
                 int flowUnit, double kv, double p1 = 2, int p1Unit = Bar, double t = 50,
                 int tUnit = Celsius) {
    EnteredDuty d;
    d.useParameters = parameters;
    d.series = series;
    d.noiseOption = option;
    d.pressureDrop = dp;
    d.pressureDropUnit = dpUnit;
    d.flow = flow;
    d.flowUnit = flowUnit;
    d.kv = kv;
    d.inletPressure = p1;
    d.inletPressureUnit = p1Unit;
    d.temperature = t;
    d.temperatureUnit = tUnit;
    return d;
}

CValveRecord Record(const char* opening, const char* dp, const char* flow, const char* kv,
                    const char* p1 = "", const char* t = "") {
    // An inlet pressure stands for a valve sized with the noise option, so it brings the noise and
    // cavitation texts along. An empty string has a zero first character and leaves them empty; a
    // null pointer must not be passed.
    return CValveRecord("40", opening, dp, flow, kv, p1, p1[0] ? "45 dB(A)" : "", t,
                        p1[0] ? "0.46" : "", "");
}

TEST(RecordDuty, ReadsModeSeriesOptionAndEachValueWithItsUnit) {
    // A percent sign in the opening is what marks the control series, even in "1e+02%". Values
    // keep the unit they were written in: "1.5 bar g" stays 1.5 with the gauge unit, and "1.2e+04
    // Pa" becomes 12000 Pa. With pressure drop and flow both empty the valve counts as sized from
    // Kv, and 10 kPa and 1 dm3/s remain as start values. Kv 1840 is accepted, while 3000 falls
    // back to 1.
    const DutyCase cases[] = {
        // clang-format off
        {"parameters, kPa and dm3/s",  Record("3.5", "10 kPa", "1.0 dm3/s", "11.4"),
         Duty(true,  Balancing, false, 10,  KPa, 1.0, Dm3s, 11.4)},
        {"parameters, bar and m3/h",   Record("8.8", "0.25 bar", "12.5 m3/h", "25.0"),
         Duty(true,  Balancing, false, 0.25, Bar, 12.5, M3h, 25.0)},
        {"pascal, control series",     Record("62%", "1.2e+04 Pa", "0.3 dm3/s", "3.4"),
         Duty(true,  Control,   false, 12000, Pa, 0.3, Dm3s, 3.4)},
        {"with the option, kelvin",    Record("1e+02%", "10 kPa", "1.0 dm3/s", "11.4", "300 kPa", "353.1 K"),
         Duty(true,  Control,   true,  10,  KPa, 1.0, Dm3s, 11.4, 300, KPa, 353.1, Kelvin)},
        {"option in celsius and bar",  Record("5.3", "10 kPa", "1.0 dm3/s", "11.4", "2.5 bar", "80.0 C"),
         Duty(true,  Balancing, true,  10,  KPa, 1.0, Dm3s, 11.4, 2.5, Bar, 80, Celsius)},
        {"flow coefficient",           Record("2.7", "", "", "0.8"),
         Duty(false, Balancing, false, 10,  KPa, 1,   Dm3s, 0.8)},
        {"flow coefficient, control",  Record("23%", "", "", "1840.0"),
         Duty(false, Control,   false, 10,  KPa, 1,   Dm3s, 1840)},
        {"US units, as typed",         Record("6", "5 psi", "20.0 gpm", "7.7", "60 psi", "140.0 F"),
         Duty(true,  Balancing, true,  5,   Psi, 20,  Gpm, 7.7, 60, Psi, 140, Fahrenheit)},
        {"feet of head, l/s, psia",    Record("6", "11.5 ft", "0.5 l/s", "3.8", "30 psia", "50.0 C"),
         Duty(true,  Balancing, true,  11.5, FtH2O, 0.5, Ls, 3.8, 30, Psi, 50, Celsius)},
        {"mbar, l/h, gauge bar",      Record("6", "150 mbar", "900.0 l/h", "2.3", "1.5 bar g", "50.0 C"),
         Duty(true,  Balancing, true,  150, MBar, 900, Lh, 2.3, 1.5, BarG, 50, Celsius)},
        {"metres of head, psig",      Record("6", "1.5 mH2O", "0.5 l/s", "4.7", "35.3 psig", "50.0 C"),
         Duty(true,  Balancing, true,  1.5, MH2O, 0.5, Ls, 4.7, 35.3, Psig, 50, Celsius)},
        {"kPa gauge",                 Record("6", "10 kPa", "1.0 dm3/s", "11.4", "150 kPa g", "50.0 C"),
         Duty(true,  Balancing, true,  10,  KPa, 1.0, Dm3s, 11.4, 150, KPaG, 50, Celsius)},
        {"small flow keeps its digits", Record("1.2", "15 kPa", "0.04 dm3/s", "0.37"),
         Duty(true,  Balancing, false, 15,  KPa, 0.04, Dm3s, 0.37)},
        // A computed Kv the dialog would refuse keeps the start value.
        {"Kv out of the field's range", Record("9", "1 bar", "3000.0 m3/h", "3000.0"),
         Duty(true,  Balancing, false, 1,   Bar, 3000, M3h, 1)},
        // Texts that are not ours: the start values stay, and without both a readable
        // pressure drop and flow the record counts as sized from Kv.
        {"unreadable texts",           Record("x", "10 kPa", "1,0 dm3/s", "abc", "2 bar", "?"),
         Duty(false, Balancing, false, 10,  KPa, 1,   Dm3s, 1)},
        // clang-format on
    };
    // In the last case the pressure drop can be read, but "1,0 dm3/s" cannot, and one of the two
    // is not enough for the parameter mode. In the same way "2 bar" beside an unreadable
    // temperature does not switch the noise option on.
    for (const DutyCase& c : cases) {
        const EnteredDuty d = DutyOfRecord(c.record);
        const EnteredDuty& e = c.expected;
        EXPECT_EQ(d.useParameters, e.useParameters) << c.name;
        EXPECT_EQ(d.series, e.series) << c.name;
        EXPECT_EQ(d.noiseOption, e.noiseOption) << c.name;
        EXPECT_DOUBLE_EQ(d.pressureDrop, e.pressureDrop) << c.name;
        EXPECT_EQ(d.pressureDropUnit, e.pressureDropUnit) << c.name;
        EXPECT_DOUBLE_EQ(d.flow, e.flow) << c.name;
        EXPECT_EQ(d.flowUnit, e.flowUnit) << c.name;
        EXPECT_DOUBLE_EQ(d.kv, e.kv) << c.name;
        EXPECT_DOUBLE_EQ(d.inletPressure, e.inletPressure) << c.name;
        EXPECT_EQ(d.inletPressureUnit, e.inletPressureUnit) << c.name;
        EXPECT_DOUBLE_EQ(d.temperature, e.temperature) << c.name;
        EXPECT_EQ(d.temperatureUnit, e.temperatureUnit) << c.name;
    }
}

}  // namespace
