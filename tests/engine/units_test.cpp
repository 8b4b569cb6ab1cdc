#include <gtest/gtest.h>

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
    {"pressure code 7 counts as Pa", PressureToBar, 150000.0, 7, 1.5},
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

TEST(Units, FactorsAreTheDecimalConstants) {
    // Multiplications by 0.01 / 0.00001 / 0.27777, not divisions: the last bit shows it.
    EXPECT_EQ(PressureToBar(10.0, KPa), 10.0 * 0.01);
    EXPECT_EQ(PressureToBar(10000.0, Pa), 10000.0 * 0.00001);
    EXPECT_EQ(FlowFromM3h(3.6, Dm3s), 3.6 * 0.27777);
}

}  // namespace
