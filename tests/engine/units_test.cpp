#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/UnitTable.h"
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
        // 50 x 6894.757 Pa + 101325 Pa.
        {"psig 50", Psig, 50.0, 4.4606285, false},
        {"bar g", BarG, 1.0, 2.01325, false},
        {"kPa g", KPaG, 100.0, 2.01325, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const double base = c.flow ? FlowToM3h(c.value, c.unit) : PressureToBar(c.value, c.unit);
        EXPECT_NEAR(base, c.base, 1e-6);  // the published psi has seven digits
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

TEST(Units, PublishedConversions) {
    // 1 psi = 6894.757 Pa and 1 US gpm = 0.2271247 m3/h (NIST SP 811, seven digits); 1 m of
    // water (conventional) = 9806.65 Pa; 1 kPa = 10 mbar; 1 l/h = 1/3600 l/s.
    EXPECT_NEAR(PressureToBar(1.0, Psi) * 1e5, 6894.757, 1e-3);
    EXPECT_NEAR(FlowToM3h(1.0, Gpm), 0.2271247, 1e-7);
    EXPECT_NEAR(PressureToBar(1.0, MH2O) * 1e5, 9806.65, 1e-9);
    EXPECT_NEAR(PressureFromBar(PressureToBar(1.0, KPa), MBar), 10.0, 1e-12);
    EXPECT_NEAR(FlowFromM3h(FlowToM3h(3600.0, Lh), Ls), 1.0, 1e-12);
}

// Every unit of every kind, to the base unit and back: the value returns, except dm3/s, whose
// way back multiplies by 0.27777 and so returns 0.0028 % low.
TEST(Units, EveryUnitComesBackFromTheBaseUnit) {
    const double values[] = {-40.0, 0.5, 1.0, 150.0, 1234.5};
    for (std::size_t i = 0; i < kUnitTableSize; ++i) {
        const UnitRow& unit = kUnitTable[i];
        const double expectedRatio =
            unit.kind == UnitKind::Flow && unit.code == Dm3s ? 3.6 * 0.27777 : 1.0;
        for (double value : values) {
            SCOPED_TRACE(std::string(unit.item) + " " + std::to_string(value));
            double back = 0;
            switch (unit.kind) {
                case UnitKind::Pressure:
                    back = PressureFromBar(PressureToBar(value, unit.code), unit.code);
                    break;
                case UnitKind::Flow:
                    back = FlowFromM3h(FlowToM3h(value, unit.code), unit.code);
                    break;
                case UnitKind::Temperature:
                    back =
                        TemperatureFromCelsius(TemperatureToCelsius(value, unit.code), unit.code);
                    break;
                case UnitKind::FlowCoefficient:
                    back = unit.code == 0 ? value : CvFromKv(KvFromCv(value));
                    break;
                case UnitKind::HeatFlow:
                case UnitKind::TemperatureDifference:
                    back = FromBase(unit, ToBase(unit, value));
                    break;
            }
            EXPECT_NEAR(back, value * expectedRatio, 1e-9 * std::fabs(value) + 1e-12);
        }
    }
}

// A drop-down item's index is the unit code that the settings and the project file keep, so
// the lists may only grow at their ends; the inlet pressure's list keeps its own order.
TEST(Units, EachListsIndexIsItsUnitCode) {
    for (UnitUse use :
         {UnitUse::PressureDrop, UnitUse::Flow, UnitUse::Temperature, UnitUse::FlowCoefficient}) {
        const int size = ListSize(use);
        EXPECT_GE(size, 2);
        for (int i = 0; i < size; ++i) {
            EXPECT_EQ(UnitAtListIndex(use, i)->code, i) << ListItem(use, *UnitAtListIndex(use, i));
            EXPECT_EQ(ListIndexOf(use, i), i);
        }
    }
    EXPECT_EQ(ListSize(UnitUse::InletPressure), 8);
    EXPECT_EQ(UnitAtListIndex(UnitUse::Flow, ListSize(UnitUse::Flow)), nullptr);
    EXPECT_EQ(UnitAtListIndex(UnitUse::Flow, -1), nullptr);
}

TEST(Units, RecordSuffixesAndListItemsOfAPressureDependOnTheField) {
    struct Case {
        UnitUse use;
        int code;
        const char* suffix;
        const char* item;
    };
    const Case cases[] = {
        {UnitUse::PressureDrop, Psi, " psi", "psi"},
        {UnitUse::InletPressure, Psi, " psia", "psia"},
        {UnitUse::InletPressure, Psig, " psig", "psig"},
        {UnitUse::PressureDrop, FtH2O, " ft", "ft H2O"},
        {UnitUse::Flow, Dm3s, " dm3/s", "dm3/s"},
        {UnitUse::Temperature, Fahrenheit, " F", "°F"},
    };
    for (const Case& c : cases) {
        const UnitRow& unit = UnitOf(KindOfUse(c.use), c.code);
        EXPECT_STREQ(RecordSuffix(c.use, unit), c.suffix);
        EXPECT_STREQ(ListItem(c.use, unit), c.item);
    }
}

}  // namespace
