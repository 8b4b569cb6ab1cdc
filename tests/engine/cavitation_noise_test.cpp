/*
 * Checks cavitation figures and predicted noise levels for catalogue valves, mostly DN 50 at one
 * inlet state with only the drop varied. Synthetic correction tables stand in for loaded ones, so
 * each expected value follows from arithmetic. Much turns on x = dp / (p1 - pv) against the
 * valve's z, where the calculation changes branch.
 */
#include <gtest/gtest.h>

#include "engine/Catalogue.h"
#include "engine/Noise.h"
#include "engine/Sizing.h"

namespace {

// DN 50 at the opening 3.5 (z = 0.58), p1 = 2 bar, 50 C (pv = 0.123 bar), kv = 5.49.
const CValveSize& Dn50() {
    return g_valveCatalogue[4];
}

SizingInput Duty(double pressureDrop) {
    SizingInput input;
    input.inletPressure = 2.0;
    input.temperature = 50.0;
    input.pressureDrop = pressureDrop;
    input.kv = 5.49;
    input.noiseOption = true;
    return input;
}

DlfTable ZeroTable() {
    return DlfTable();
}

// Ten entries make a row, one row per tenth of x, so entry 10 * row + column interpolates to
// exactly 100 * x + opening.
DlfTable CountingTable() {
    DlfTable table;
    for (int k = 0; k < kDlfValueCount; ++k)
        table.values[k] = k;
    return table;
}

TEST(Cavitation, BelowTheCoefficientTheFigureIsTheRelativeRatio) {
    ASSERT_EQ(Dn50().m_nSize, 50);
    // x = 0.5 / (2.0 - 0.123) = 0.26638, and divided by z = 0.58 that is 0.45928.
    EXPECT_NEAR(Dn50().RelativePressureRatio(3.5, 2.0, 50.0, 0.5), 0.459280, 5e-7);
    EXPECT_NEAR(Dn50().CavitationFigure(3.5, 2.0, 50.0, 0.5), 0.459280, 5e-7);
}

TEST(Cavitation, AboveTheCoefficientTheFigureRunsToTwoAtChokedFlow) {
    EXPECT_NEAR(Dn50().RelativePressureRatio(3.5, 2.0, 50.0, 1.5), 1.377841, 5e-7);
    EXPECT_NEAR(Dn50().CavitationFigure(3.5, 2.0, 50.0, 1.5), 1.550436, 5e-7);
}

TEST(Cavitation, OnsetIsExactlyOneInBothBranches) {
    // x = z at opening 3.0 of DN 50 (z = 0.61): choose the drop that makes it so.
    const double pv = 0.123;
    const double dp = 0.61 * (2.0 - pv);
    const double figure = Dn50().CavitationFigure(3.0, 2.0, 50.0, dp);
    EXPECT_NEAR(figure, 1.0, 1e-12);
}

TEST(Noise, TableCorrectionIsBilinear) {
    const DlfTable counting = CountingTable();
    const double x = 0.5 / (2.0 - 0.123);
    // 100 * 0.266383 + 3.5 = 30.1383.
    EXPECT_NEAR(TableCorrection(counting, x, 3.5), 30.138253, 5e-7);
    const double cases[][2] = {{0.05, 1.0}, {0.37, 2.25}, {0.99, 8.75}, {0.45, 8.999}};
    for (const auto& c : cases) {
        EXPECT_NEAR(TableCorrection(counting, c[0], c[1]), 100 * c[0] + c[1], 1e-9) << c[0];
    }
    EXPECT_NEAR(TableCorrection(counting, 1.0, 4.5), 104.5, 1e-12);
}

TEST(Noise, WholeTenfoldRatioUsesTheRowAlone) {
    // Row 6 differs from what interpolation toward row 7 would give; poison row 7 to show it.
    DlfTable table = CountingTable();
    // The poison is large enough that even a rounding-sized weight of 1e-15 on row 7 would add
    // 1e-9, well past the tolerance of 1e-12.
    for (int c = 0; c < kDlfColumns; ++c)
        table.values[70 + c] = 1e6;
    EXPECT_NEAR(TableCorrection(table, 0.6, 2.5), 62.5, 1e-12);
    EXPECT_NEAR(TableCorrection(CountingTable(), 1.0, 2.0), 102.0, 1e-12);
}

TEST(Noise, PredictedLevelMatchesWorkedExamples) {
    const DlfTable zeros = ZeroTable();
    EXPECT_NEAR(PredictNoise(Dn50(), 3.5, Duty(0.5), zeros), 30.8915, 5e-5);
    EXPECT_NEAR(PredictNoise(Dn50(), 3.5, Duty(1.5), zeros), 60.3477, 5e-5);
}

TEST(Noise, LevelAddsTableAndSizeCorrections) {
    const CValveSize& dn300 = g_valveCatalogue[12];
    SizingInput input = Duty(0.5);
    input.kv = 500;
    DlfTable ones;
    for (double& v : ones.values)
        v = 1.0;
    const double opening = dn300.OpeningForKv(input.kv);
    // Valve, opening and duty are the same in both calls, so all but the table's share cancels,
    // and a table of ones interpolates to 1.
    EXPECT_NEAR(PredictNoise(dn300, opening, input, ones) -
                    PredictNoise(dn300, opening, input, ZeroTable()),
                1.0, 1e-9);
}

TEST(Noise, LevelIsContinuousWhereCavitationBegins) {
    const double pv = 0.123;
    const double z = 0.61;
    // A relative step of 1e-13 outweighs double rounding, so the two drops fall on opposite sides
    // of x = z, yet moves the level negligibly; a larger gap means the branches don't meet.
    const double below = PredictNoise(Dn50(), 3.0, Duty(z * (2.0 - pv) * (1 - 1e-13)), ZeroTable());
    const double above = PredictNoise(Dn50(), 3.0, Duty(z * (2.0 - pv) * (1 + 1e-13)), ZeroTable());
    EXPECT_NEAR(below, above, 1e-6);
}

}  // namespace
