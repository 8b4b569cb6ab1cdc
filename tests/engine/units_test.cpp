#include <gtest/gtest.h>

#include <cmath>

#include "engine/Units.h"

namespace {

struct ConversionCase {
    const char* name;
    double (*convert)(double, int);
    double value;
    int unit;
    double expected;
};

const ConversionCase kConversions[] = {
    {"1 dm3/s to m3/h", FlowToM3h, 1.0, Dm3s, 3.6},
    {"m3/h unchanged", FlowToM3h, 2.5, M3h, 2.5},
    {"any other flow code is dm3/s", FlowToM3h, 1.0, 5, 3.6},
    {"3.6 m3/h back to dm3/s comes back low", FlowFromM3h, 3.6, Dm3s, 0.999972},
    {"150 kPa to bar", PressureToBar, 150.0, KPa, 1.5},
    {"150000 Pa to bar", PressureToBar, 150000.0, Pa, 1.5},
    {"an unknown pressure code counts as Pa", PressureToBar, 150000.0, 42, 1.5},
    {"bar unchanged", PressureToBar, -3.0, Bar, -3.0},
    {"bar to kPa", PressureFromBar, 1.5, KPa, 150.0},
    {"bar to Pa", PressureFromBar, 1.5, Pa, 150000.0},
    {"353.15 K to C", TemperatureToCelsius, 353.15, Kelvin, 80.0},
    {"0 K without complaint", TemperatureToCelsius, 0.0, Kelvin, -273.15},
    {"any other temperature code is K", TemperatureToCelsius, 273.15, 3, 0.0},
    {"80 C to K", TemperatureFromCelsius, 80.0, Kelvin, 353.15},
    {"C unchanged", TemperatureFromCelsius, 80.0, Celsius, 80.0},
};

TEST(Units, ConvertsByTheFixedFactors) {
    for (const ConversionCase& c : kConversions) {
        EXPECT_NEAR(c.convert(c.value, c.unit), c.expected, 1e-9) << c.name;
    }
}

// The US customary units against published figures: NIST SP 811 (Appendix B) gives
// 1 psi = 6.894757 E+03 Pa, 1 ftH2O (conventional) = 2.989067 E+03 Pa and
// 1 gal (US) per minute = 6.309020 E-05 m3/s; the Fahrenheit points are the freezing and
// boiling points of water and the crossing of the two scales at -40.
const ConversionCase kUsConversions[] = {
    {"1 psi in bar", PressureToBar, 1.0, Psi, 6.894757e3 * 1e-5},
    {"100 psia in bar", PressureToBar, 100.0, Psi, 6.894757},
    {"1 bar in psi", PressureFromBar, 1.0, Psi, 1e5 / 6.894757e3},
    {"1 ft of water in bar", PressureToBar, 1.0, FtH2O, 2.989067e3 * 1e-5},
    {"1 bar in ft of water", PressureFromBar, 1.0, FtH2O, 1e5 / 2.989067e3},
    {"1 gpm in m3/h", FlowToM3h, 1.0, Gpm, 6.309020e-5 * 3600},
    {"1 m3/h in gpm", FlowFromM3h, 1.0, Gpm, 1.0 / (6.309020e-5 * 3600)},
    {"1 l/s in m3/h", FlowToM3h, 1.0, Ls, 3.6},
    {"3.6 m3/h in l/s, exactly", FlowFromM3h, 3.6, Ls, 1.0},
    {"32 F in C", TemperatureToCelsius, 32.0, Fahrenheit, 0.0},
    {"212 F in C", TemperatureToCelsius, 212.0, Fahrenheit, 100.0},
    {"140 F in C", TemperatureToCelsius, 140.0, Fahrenheit, 60.0},
    {"-40 C in F", TemperatureFromCelsius, -40.0, Fahrenheit, -40.0},
    {"100 C in F", TemperatureFromCelsius, 100.0, Fahrenheit, 212.0},
};

TEST(Units, UsCustomaryUnitsMatchThePublishedFactors) {
    for (const ConversionCase& c : kUsConversions) {
        // The published figures have seven significant digits.
        EXPECT_NEAR(c.convert(c.value, c.unit), c.expected, std::fabs(c.expected) * 1e-6 + 1e-12)
            << c.name;
    }
}

TEST(Units, CvAndKv) {
    // Cv = Kv / 0.865: a Kv of 0.865 is a Cv of 1, a Kv of 10 a Cv of 11.56.
    EXPECT_DOUBLE_EQ(CvFromKv(0.865), 1.0);
    EXPECT_NEAR(CvFromKv(10.0), 11.560693641618498, 1e-12);
    EXPECT_DOUBLE_EQ(KvFromCv(12.0), 10.38);
}

TEST(Units, AddedMetricAndGaugeUnits) {
    struct Case {
        const char* name;
        int unit;
        double value;  // in the unit
        double base;   // bar (absolute for the gauge units) or m3/h
        bool flow;
    };
    const Case cases[] = {
        {"mbar", MBar, 150.0, 0.15, false},
        {"m of water", MH2O, 10.0, 0.980665, false},
        {"l/h", Lh, 900.0, 0.9, true},
        // Gauge pressures are read against the standard atmosphere, 1.01325 bar.
        {"psig", Psig, 0.0, 1.01325, false},
        {"psig 50", Psig, 50.0, 50.0 * 0.06894757293168361 + 1.01325, false},
        {"bar g", BarG, 1.0, 2.01325, false},
        {"kPa g", KPaG, 100.0, 2.01325, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const double base = c.flow ? FlowToM3h(c.value, c.unit) : PressureToBar(c.value, c.unit);
        EXPECT_NEAR(base, c.base, 1e-12);
        const double back = c.flow ? FlowFromM3h(base, c.unit) : PressureFromBar(base, c.unit);
        EXPECT_NEAR(back, c.value, 1e-9);
    }
    EXPECT_TRUE(IsGaugePressureUnit(Psig));
    EXPECT_FALSE(IsGaugePressureUnit(Psi));
    EXPECT_TRUE(IsUsPressureUnit(Psig));
    EXPECT_FALSE(IsUsPressureUnit(MH2O));
}

TEST(Units, InletPressureListKeepsItsOldIndicesAndAppendsTheNewUnits) {
    // bar, kPa, Pa, psia as before; then mbar, psig, bar g, kPa g. No head of water.
    const int expected[] = {Bar, KPa, Pa, Psi, MBar, Psig, BarG, KPaG};
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(InletPressureUnitCode(i), expected[i]) << i;
        EXPECT_EQ(InletPressureListIndex(expected[i]), i) << i;
    }
    EXPECT_EQ(InletPressureListIndex(FtH2O), -1);
    EXPECT_EQ(InletPressureListIndex(MH2O), -1);
}

TEST(Units, FactorsAreTheDecimalConstants) {
    // Multiplications by 0.01 / 0.00001 / 0.27777, not divisions: the last bit shows it.
    EXPECT_EQ(PressureToBar(10.0, KPa), 10.0 * 0.01);
    EXPECT_EQ(PressureToBar(10000.0, Pa), 10000.0 * 0.00001);
    EXPECT_EQ(FlowFromM3h(3.6, Dm3s), 3.6 * 0.27777);
}

}  // namespace
