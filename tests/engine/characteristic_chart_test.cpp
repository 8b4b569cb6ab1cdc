#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/CharacteristicChart.h"
#include "engine/SettingScale.h"

namespace {

// The dialog's default duty, 10 kPa and 1 dm3/s: Kv 11.38 m3/h, DN 25 to DN 125.
std::vector<SizingResult> DefaultDutyRows(double& kv) {
    SizingInput input;
    input.pressureDrop = 0.1;
    input.flow = 3.6;
    PrepareSizingInput(input);
    kv = input.kv;
    return SizingResults(input, "no-such-folder");
}

// Kv of a drawn path at a setting, interpolated linearly between its points.
double PathKvAt(const ChartCurve& curve, double setting) {
    for (int i = 1; i < curve.pathCount; ++i) {
        const ChartPoint a = curve.path[i - 1];
        const ChartPoint b = curve.path[i];
        if (setting >= a.setting && setting <= b.setting && b.setting > a.setting)
            return a.kv + (b.kv - a.kv) * (setting - a.setting) / (b.setting - a.setting);
    }
    return -1.0;
}

TEST(CharacteristicChart, CurvesFollowTheCatalogueAsTheLookupInterpolates) {
    CharacteristicChart chart;
    BuildCharacteristicChart(ChartRequest{}, chart);
    EXPECT_DOUBLE_EQ(chart.kvAxis.min, 0.1);
    EXPECT_DOUBLE_EQ(chart.kvAxis.max, 2000.0);
    for (int i = 0; i < kCatalogueSizeCount; ++i) {
        const CValveSize& size = g_valveCatalogue[i];
        const ChartCurve& curve = chart.curves[i];
        EXPECT_EQ(curve.label, "DN " + std::to_string(size.m_nSize));
        for (int k = 0; k < kKvTableSize; ++k)
            EXPECT_EQ(curve.table[k].setting, 1.0 + 0.5 * k);
        // Every drawn point is where the lookup puts that Kv; the last is the table's end,
        // which the lookup never returns.
        ASSERT_GT(curve.pathCount, 1);
        for (int p = 0; p + 1 < curve.pathCount; ++p) {
            EXPECT_NEAR(size.OpeningForKv(curve.path[p].kv), curve.path[p].setting, 1e-9)
                << curve.label << " point " << p;
            EXPECT_GE(curve.path[p].kv, chart.kvAxis.min);
        }
        EXPECT_EQ(curve.path[curve.pathCount - 1].setting, 9.0);
        EXPECT_EQ(curve.path[curve.pathCount - 1].kv, size.m_dKvTable[16]);
        // The half steps above the axis floor are the table points themselves.
        for (int k = 0; k < kKvTableSize; ++k) {
            if (size.m_dKvTable[k] < chart.kvAxis.min) continue;
            EXPECT_NEAR(PathKvAt(curve, 1.0 + 0.5 * k), size.m_dKvTable[k], 1e-9);
        }
    }
    // Points of the published Kv table, by curve (DN 20 ... DN 300) and half step.
    const struct {
        int curve;
        int step;
        double kv;
    } published[] = {
        {2, 0, 0.39},  {4, 5, 5.49},   {5, 5, 9.78},   {5, 6, 11.63},
        {6, 15, 91.8}, {12, 15, 1594}, {12, 16, 1840}, {0, 5, 0.61},
    };
    for (const auto& p : published)
        EXPECT_EQ(chart.curves[p.curve].table[p.step].kv, p.kv) << chart.curves[p.curve].label;
    // DN 20 is closed (Kv 0) below 2.0, where nothing can be set: its curve starts at its
    // first measured Kv, 0.14 at 2.0, as the lookup does; DN 25 at 0.35 and 1.5.
    EXPECT_EQ(chart.curves[0].path[0].kv, 0.14);
    EXPECT_EQ(chart.curves[0].path[0].setting, 2.0);
    EXPECT_EQ(g_valveCatalogue[0].OpeningForKv(0.1), -1.0);
    EXPECT_EQ(chart.curves[1].path[0].kv, 0.35);
    EXPECT_EQ(chart.curves[1].path[0].setting, 1.5);
    // DN 32 starts inside the axis, at its first table point.
    EXPECT_EQ(chart.curves[2].path[0].setting, 1.0);
    EXPECT_EQ(chart.curves[2].path[0].kv, 0.39);
}

TEST(CharacteristicChart, WithoutARecommendationItSaysWhatSpeaksAgainstTheBandsSize) {
    // DN 40 at 6.0 is in the band but cavitates heavily and chokes; DN 25 is outside it.
    const std::vector<SizingResult> rows = {{25, 8.8, 1.6, 50}, {40, 6.0, 2.1, 30, false, true}};
    ChartRequest request;
    request.kv = 5.0;
    request.rows = rows.data();
    request.rowCount = rows.size();
    request.noiseOption = true;
    CharacteristicChart chart;
    BuildCharacteristicChart(request, chart);
    EXPECT_EQ(chart.recommendedSize, 0);
    EXPECT_EQ(chart.bandReasons, (std::vector<std::string>{"choked flow", "heavy cavitation"}));
    // A recommendation leaves no reasons; none in the band leaves the band as the reason.
    const std::vector<SizingResult> fine = {{40, 6.0, 0.5, 30}};
    request.rows = fine.data();
    request.rowCount = fine.size();
    BuildCharacteristicChart(request, chart);
    EXPECT_EQ(chart.recommendedSize, 40);
    EXPECT_TRUE(chart.bandReasons.empty());
}

TEST(CharacteristicChart, EachRowIsADotOnItsCurveAtTheRowsSetting) {
    double kv = 0.0;
    const std::vector<SizingResult> rows = DefaultDutyRows(kv);
    ASSERT_EQ(rows.size(), 8u);
    ChartRequest request;
    request.kv = kv;
    request.rows = rows.data();
    request.rowCount = rows.size();
    request.chosenSize = 50;
    CharacteristicChart chart;
    BuildCharacteristicChart(request, chart);
    ASSERT_TRUE(chart.hasDuty);
    EXPECT_EQ(chart.requiredKv, kv);
    ASSERT_EQ(chart.dots.size(), rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const ChartDot& dot = chart.dots[i];
        EXPECT_EQ(dot.size, rows[i].size);
        EXPECT_EQ(dot.setting, rows[i].opening);
        EXPECT_EQ(dot.kv, kv);
        EXPECT_EQ(dot.chosen, rows[i].size == 50);
        for (const ChartCurve& curve : chart.curves) {
            if (curve.size != dot.size) continue;
            EXPECT_NEAR(PathKvAt(curve, dot.setting), kv, 1e-9) << curve.label;
        }
    }
    EXPECT_EQ(chart.recommendedSize, 40);
    EXPECT_NEAR(chart.recommendedSetting, 6.785694, 1e-6);
    EXPECT_EQ(chart.bandLow, 5.0);
    EXPECT_EQ(chart.bandHigh, 8.0);
}

TEST(CharacteristicChart, AListedValveIsOneDotOnItsCurve) {
    ChartRequest request;
    request.kv = 11.4;  // the record's "11.4"
    request.chosenSize = 40;
    request.chosenSetting = 6.8;
    CharacteristicChart chart;
    BuildCharacteristicChart(request, chart);
    ASSERT_EQ(chart.dots.size(), 1u);
    EXPECT_EQ(chart.dots[0].setting, g_valveCatalogue[3].OpeningForKv(11.4));
    EXPECT_TRUE(chart.dots[0].chosen);
    EXPECT_EQ(chart.recommendedSize, 0);

    // A record whose rounded Kv lies beyond its size's curve keeps its own setting.
    request.kv = 22.6;
    request.chosenSetting = 8.98;
    BuildCharacteristicChart(request, chart);
    ASSERT_EQ(chart.dots.size(), 1u);
    EXPECT_EQ(chart.dots[0].setting, 8.98);

    // A Kv beyond the catalogue widens the axis so that the line can be seen.
    request.kv = 5000.0;
    request.chosenSize = 0;
    BuildCharacteristicChart(request, chart);
    EXPECT_TRUE(chart.dots.empty());
    EXPECT_DOUBLE_EQ(chart.kvAxis.max, 5000.0);
}

struct LogAxisCase {
    double low, high;
    double min, max;
    const char* labels;  // major ones in brackets
};

TEST(CharacteristicChart, LogAxisTicksAtOneTwoFive) {
    const LogAxisCase cases[] = {
        {0.14, 1840, 0.1, 2000, "[0.1] 0.2 0.5 [1] 2 5 [10] 20 50 [100] 200 500 [1000] 2000"},
        {3, 45, 2, 50, "2 5 [10] 20 50"},
        {1, 10, 1, 10, "[1] 2 5 [10]"},
        {0.6, 0.6, 0.5, 1, "0.5 [1]"},
        {11.4, 11.4, 10, 20, "[10] 20"},
        {0.011, 0.3, 0.01, 0.5, "[0.01] 0.02 0.05 [0.1] 0.2 0.5"},
    };
    for (const LogAxisCase& c : cases) {
        const ChartAxis axis = LogAxis(c.low, c.high);
        EXPECT_TRUE(axis.logarithmic);
        EXPECT_DOUBLE_EQ(axis.min, c.min) << c.low;
        EXPECT_DOUBLE_EQ(axis.max, c.max) << c.high;
        std::string labels;
        for (const AxisTick& tick : axis.ticks) {
            if (!labels.empty()) labels += ' ';
            labels += tick.major ? "[" + tick.label + "]" : tick.label;
            EXPECT_GE(tick.value, axis.min);
            EXPECT_LE(tick.value, axis.max);
        }
        EXPECT_EQ(labels, c.labels) << c.low << " ... " << c.high;
    }
}

TEST(CharacteristicChart, SettingAxisInSettingsOrControlPercent) {
    const ChartAxis balancing = SettingAxis(Balancing);
    EXPECT_EQ(balancing.title, "Handwheel setting");
    ASSERT_EQ(balancing.ticks.size(), 17u);
    EXPECT_EQ(balancing.ticks.front().label, "1");
    EXPECT_EQ(balancing.ticks[1].label, "");  // half steps unlabelled
    EXPECT_EQ(balancing.ticks.back().label, "9");

    const ChartAxis control = SettingAxis(Control);
    EXPECT_EQ(control.title, "Opening (%)");
    EXPECT_EQ(control.ticks.front().value, 1.0);
    EXPECT_EQ(control.ticks.front().label, "23 %");
    EXPECT_EQ(control.ticks.back().value, 9.0);
    EXPECT_EQ(control.ticks.back().label, "100 %");
    for (const AxisTick& tick : control.ticks) {
        if (tick.value == 1.0) continue;
        EXPECT_NEAR(ControlSeriesPercent(tick.value), std::stod(tick.label), 1e-9) << tick.label;
    }
    // The rows' mapping: setting 1.0 is 23.3 %, 9.0 is 100 %, and back.
    EXPECT_NEAR(ControlSeriesPercent(1.0), 23.333333, 1e-6);
    EXPECT_NEAR(ControlSeriesPercent(9.0), 100.0, 1e-12);
    EXPECT_NEAR(SettingForControlPercent(ControlSeriesPercent(6.785694)), 6.785694, 1e-12);
}

struct SpreadCase {
    std::vector<double> wanted;
    double gap, low, high;
    std::vector<double> expected;
};

TEST(CharacteristicChart, LabelsAreSpreadJustEnough) {
    const SpreadCase cases[] = {
        {{0, 10, 20}, 5, -100, 100, {0, 10, 20}},               // apart already
        {{0, 1, 20}, 5, -100, 100, {-2, 3, 20}},                // a pair, centred on its wishes
        {{0, 1, 2}, 5, -100, 100, {-4, 1, 6}},                  // three in a row
        {{0, 1, 6}, 5, -100, 100, {-8. / 3, 7. / 3, 22. / 3}},  // a pushed pair meets the next
        {{98, 99}, 5, 0, 100, {95, 100}},                       // held below the top
        {{0, 1}, 5, 0, 100, {0, 5}},                            // and above the bottom
    };
    for (const SpreadCase& c : cases) {
        std::vector<double> positions = c.wanted;
        SpreadLabels(positions.data(), positions.size(), c.gap, c.low, c.high);
        ASSERT_EQ(positions.size(), c.expected.size());
        for (std::size_t i = 0; i < positions.size(); ++i)
            EXPECT_NEAR(positions[i], c.expected[i], 1e-12) << "label " << i;
    }
}

}  // namespace

namespace {

// The worked example of a control valve: 5 m3/h across 20 kPa, the rest of the circuit 20 kPa,
// the load from 1 to 5.5 m3/h.
ControlDuty ExampleCircuit() {
    ControlDuty circuit;
    circuit.designFlow = 5.0;
    circuit.valveDrop = 0.2;
    circuit.circuitDrop = 0.2;
    circuit.minFlow = 1.0;
    circuit.maxFlow = 5.5;
    return circuit;
}

}  // namespace

// A control-series duty with a circuit shows the chosen (else the recommended) size's installed
// characteristic beside its inherent one, both ending fully open at 1, through the design point.
TEST(CharacteristicChart, InstalledCharacteristicBesideTheInherentOne) {
    SizingInput input;
    input.pressureDrop = 0.2;
    input.flow = 5.0;
    ASSERT_TRUE(PrepareSizingInput(input));
    const std::vector<SizingResult> rows = SizingResults(input, "no-such-folder");
    ChartRequest request;
    request.series = Control;
    request.kv = input.kv;
    request.rows = rows.data();
    request.rowCount = rows.size();
    request.hasCircuit = true;
    request.circuit = ExampleCircuit();
    CharacteristicChart chart;
    BuildCharacteristicChart(request, chart);
    // DN 25 and 32 leave no reserve; DN 40 is the recommended control valve.
    EXPECT_EQ(chart.recommendedSize, 40);
    EXPECT_DOUBLE_EQ(chart.bandLow, 1.0);
    EXPECT_NEAR(ControlSeriesPercent(chart.bandHigh), 90.0, 1e-9);
    const InstalledCharacteristic& in = chart.installed;
    ASSERT_TRUE(in.shown);
    EXPECT_EQ(in.size, 40);
    EXPECT_NEAR(in.authority, 0.197, 5e-4);
    ASSERT_EQ(in.pathCount, kInstalledPathCapacity);
    EXPECT_DOUBLE_EQ(in.path[0].setting, 1.0);
    EXPECT_DOUBLE_EQ(in.path[0].inherent, 0.6 / 22.57);
    EXPECT_DOUBLE_EQ(in.path[in.pathCount - 1].setting, 9.0);
    EXPECT_DOUBLE_EQ(in.path[in.pathCount - 1].inherent, 1.0);
    EXPECT_DOUBLE_EQ(in.path[in.pathCount - 1].installed, 1.0);
    for (int i = 1; i < in.pathCount; ++i) {
        EXPECT_GE(in.path[i].installed, in.path[i - 1].installed) << i;
        // Below fully open a circuit in series lifts the curve above the inherent one.
        if (i + 1 < in.pathCount) {
            EXPECT_GT(in.path[i].installed, in.path[i].inherent) << i;
        }
    }
    // The marks sit on the installed curve: Q / Q100 at the opening each flow needs.
    const double fullOpen = InstalledFlowAtOpening(*CatalogueSize(40), 9.0, ExampleCircuit());
    for (const InstalledMark* m : {&in.atMin, &in.atDesign, &in.atMax}) {
        ASSERT_TRUE(m->given && m->reached);
        EXPECT_NEAR(
            InstalledFlowAtOpening(*CatalogueSize(40), m->setting, ExampleCircuit()) / fullOpen,
            m->flow, 1e-9);
    }
    EXPECT_NEAR(in.atDesign.flow, 5.0 / fullOpen, 1e-12);
    EXPECT_NEAR(in.atMin.setting, 2.1085, 5e-4);

    // Another size chosen; a larger load it cannot reach is given but not reached.
    request.chosenSize = 25;
    request.circuit.maxFlow = 6.0;
    BuildCharacteristicChart(request, chart);
    EXPECT_EQ(chart.installed.size, 25);
    EXPECT_TRUE(chart.installed.atMax.given);
    EXPECT_FALSE(chart.installed.atMax.reached);

    // Without a circuit, or in the balancing series, the chart is the family alone.
    request.hasCircuit = false;
    BuildCharacteristicChart(request, chart);
    EXPECT_FALSE(chart.installed.shown);
    EXPECT_DOUBLE_EQ(chart.bandLow, 5.0);
    request.hasCircuit = true;
    request.series = Balancing;
    BuildCharacteristicChart(request, chart);
    EXPECT_FALSE(chart.installed.shown);
}
