/*
 * Checks the texts BuildResultRow makes from one sizing result and the duty the user entered. Each
 * test fills an EnteredDuty through Defaults or WithOption, makes a SizingResult with Result, and
 * compares the list cells and the valve record that come back. The cells hold size, opening, noise
 * and cavitation in that order, the last two only with the noise option; the record holds the same
 * figures with their units, along with the duty. The Kv text follows the kv field and is not
 * worked out again from flow and pressure drop, so a test that changes the duty and checks Kv must
 * set kv afterwards.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "document/SizedValveTexts.h"
#include "engine/Sizing.h"
#include "engine/Units.h"

namespace {

// The defaults for cavitation and noise are positive because a cavitation figure of zero or less
// makes BuildResultRow refuse the result. Tests about size and opening can therefore leave both
// out.
SizingResult Result(int size, double opening, double cavitation = 1.0, double noise = 1.0) {
    SizingResult r;
    r.size = size;
    r.opening = opening;
    r.cavitation = cavitation;
    r.noise = noise;
    return r;
}

// The Kv "Calculate valves" works out of the entries' pressure drop and flow.
double RunKv(const EnteredDuty& e) {
    // SizingInputOf converts the entries to m3/h and bar first, so the entered units do not matter
    // here. The default duty gives 3.6 / sqrt(0.1) = 11.38.
    const SizingInput base = SizingInputOf(e);
    return base.flow / std::sqrt(base.pressureDrop);
}

// The dialog's defaults (10 kPa, 1 dm3/s, 2 bar, 50 C) with the Kv of a run.
EnteredDuty Defaults(int series = Balancing) {
    EnteredDuty e;
    e.series = series;
    // Comes last because it is computed from the other entries; a caller that changes flow,
    // pressure drop or their units afterwards keeps this old Kv until it sets a new one.
    e.kv = RunKv(e);
    return e;
}

// The option adds the noise and cavitation cells, and fills the record's inlet pressure,
// temperature, noise and cavitation, which stay empty without it.
EnteredDuty WithOption() {
    EnteredDuty e = Defaults();
    e.noiseOption = true;
    return e;
}

TEST(ResultRowTexts, OpeningOfBothSeries) {
    // Both series show two significant digits and drop a trailing zero, so 8.96 reads "9". The
    // control series shows a percentage, and one that rounds to 100 needs three digits, so it
    // appears in exponent form as "1e+02%".
    const struct {
        double opening;
        int series;
        const char* text;
    } cases[] = {
        {8.96, Balancing, "9"},     {1.0, Balancing, "1"},      {3.46, Balancing, "3.5"},
        {8.95, Control, "1e+02%"},  {8.948, Control, "1e+02%"}, {1.0, Control, "23%"},
        {8.761170, Control, "98%"}, {1.350633, Control, "27%"},
    };
    for (const auto& c : cases) {
        ResultRowTexts row;
        ASSERT_TRUE(BuildResultRow(Result(50, c.opening), Defaults(c.series), row));
        EXPECT_EQ(row.cells[1], c.text) << c.opening;
        EXPECT_EQ(row.record.m_strOpening, c.text) << c.opening;
    }
}

TEST(ResultRowTexts, DefaultDutyRowsInBothSeries) {
    // The arrays run in parallel: index i is one valve size with its opening and the text for each
    // series. A larger valve needs a smaller opening for the same duty.
    const double openings[] = {8.761170, 8.452847, 6.785694, 5.294016,
                               3.933567, 2.698316, 1.820100, 1.350633};
    const int sizes[] = {25, 32, 40, 50, 65, 80, 100, 125};
    const char* balancing[] = {"8.8", "8.5", "6.8", "5.3", "3.9", "2.7", "1.8", "1.4"};
    const char* control[] = {"98%", "95%", "79%", "64%", "51%", "40%", "31%", "27%"};
    for (int i = 0; i < 8; ++i) {
        ResultRowTexts b, c;
        ASSERT_TRUE(BuildResultRow(Result(sizes[i], openings[i]), Defaults(Balancing), b));
        ASSERT_TRUE(BuildResultRow(Result(sizes[i], openings[i]), Defaults(Control), c));
        EXPECT_EQ(b.cellCount, 2);
        EXPECT_EQ(b.cells[0], std::to_string(sizes[i]));
        EXPECT_EQ(b.cells[1], balancing[i]);
        EXPECT_EQ(c.cells[1], control[i]);
        const CValveRecord& r = b.record;
        EXPECT_EQ(r.m_strItem, "");
        EXPECT_EQ(r.m_strSize, std::to_string(sizes[i]));
        // 1 dm3/s is 3.6 m3/h and 10 kPa is 0.1 bar, so Kv is 11.38, shown with one decimal.
        EXPECT_EQ(r.m_strKv, "11.4");
        EXPECT_EQ(r.m_strFlow, "1.0 dm3/s");
        EXPECT_EQ(r.m_strPressureDrop, "10 kPa");
        // From here on the texts are empty because the noise option is off, although the duty
        // still holds an inlet pressure and a temperature.
        EXPECT_EQ(r.m_strInletPressure, "");
        EXPECT_EQ(r.m_strNoise, "");
        EXPECT_EQ(r.m_strTemperature, "");
        EXPECT_EQ(r.m_strCavitation, "");
        EXPECT_EQ(r.m_strNotes, "");
    }
}

TEST(ResultRowTexts, NoiseAndCavitationWithTheOption) {
    // Cells and record round differently: the cell keeps two significant digits and the record two
    // decimals, so 1.449 is "1.4" in the list and "1.45" in the record. A shown figure above 1
    // adds the cavitation words, and those of 1.5 and 1.6 make them heavy. Noise below 28 reads
    // "<28", while exactly 28 is shown as a number.
    const struct {
        double cavitation, noise;
        bool noData;
        const char *noiseCell, *cavitationCell, *noiseText, *cavitationText, *notes;
    } cases[] = {
        {0.46, 27.9, false, "<28", "0.46", "<28 dB(A)", "0.46", ""},
        {1.0, 28.0, false, "28", "1", "28 dB(A)", "1.00", ""},
        {1.4, 45.6, false, "46", "1.4 (cavitation!)", "46 dB(A)", "1.40", "cavitation"},
        // The words follow the figure as the cell shows it: "1.4" always reads the same, and
        // 1.004, shown "1", reads none.
        {1.41, 60.3, false, "60", "1.4 (cavitation!)", "60 dB(A)", "1.41", "cavitation"},
        {1.449, 60.3, false, "60", "1.4 (cavitation!)", "60 dB(A)", "1.45", "cavitation"},
        {1.004, 30.0, false, "30", "1", "30 dB(A)", "1.00", ""},
        {1.006, 30.0, false, "30", "1", "30 dB(A)", "1.01", ""},
        {1.05, 30.0, false, "30", "1.1 (cavitation!)", "30 dB(A)", "1.05", "cavitation"},
        {1.46, 30.0, false, "30", "1.5 (heavy cavitation!)", "30 dB(A)", "1.46",
         "heavy cavitation"},
        {1.55, 27.0, false, "<28", "1.6 (heavy cavitation!)", "<28 dB(A)", "1.55",
         "heavy cavitation"},
        // A level that could not be worked out is no quiet level.
        {1.55, 0.0, true, "no data", "1.6 (heavy cavitation!)", "no data", "1.55",
         "heavy cavitation"},
        // Two decimals would read 0.01, 19 % low: one more keeps it within 5 %.
        {0.0123, 30.0, false, "30", "0.012", "30 dB(A)", "0.012", ""},
    };
    for (const auto& c : cases) {
        ResultRowTexts row;
        SizingResult result = Result(50, 3.5, c.cavitation, c.noise);
        // This flag, not the level of 0.0, has to produce "no data"; judged by its value alone the
        // level would read "<28".
        result.noiseDataMissing = c.noData;
        ASSERT_TRUE(BuildResultRow(result, WithOption(), row));
        EXPECT_EQ(row.cellCount, 4);
        EXPECT_EQ(row.cells[2], c.noiseCell) << c.cavitation;
        EXPECT_EQ(row.cells[3], c.cavitationCell) << c.cavitation;
        EXPECT_EQ(row.record.m_strNoise, c.noiseText) << c.cavitation;
        EXPECT_EQ(row.record.m_strCavitation, c.cavitationText) << c.cavitation;
        EXPECT_EQ(row.record.m_strNotes, c.notes) << c.cavitation;
        EXPECT_EQ(row.record.m_strInletPressure, "2 bar");
        EXPECT_EQ(row.record.m_strTemperature, "50.0 C");
    }
}

TEST(ResultRowTexts, QuantitiesGoBackToTheChosenUnits) {
    EnteredDuty e = WithOption();
    e.pressureDropUnit = Pa;
    // Four significant digits are kept, so a large figure in a small unit turns to exponent form.
    e.pressureDrop = 12345.678;
    e.flowUnit = M3h;
    e.flow = 7.25;
    e.inletPressureUnit = KPa;
    e.inletPressure = 350;
    e.temperatureUnit = Kelvin;
    e.temperature = 353.15;
    // This is not the Kv of the duty above, which shows that the text is taken from the field as
    // given.
    e.kv = 13.96;
    ResultRowTexts row;
    ASSERT_TRUE(BuildResultRow(Result(65, 4.0, 0.5, 40.2), e, row));
    EXPECT_EQ(row.record.m_strPressureDrop, "1.235e+04 Pa");
    EXPECT_EQ(row.record.m_strFlow, "7.2 m3/h");  // 7.25 is binary 7.25 exactly: rounds to even
    EXPECT_EQ(row.record.m_strInletPressure, "350 kPa");
    EXPECT_EQ(row.record.m_strTemperature, "353.1 K");  // 80 + 273.15 is just below 353.15
    EXPECT_EQ(row.record.m_strKv, "14.0");
}

TEST(ResultRowTexts, UsCustomaryUnitsCarryTheirUnitAsTyped) {
    // 20 gpm, 5 psi, 60 psia and 140 F: the texts show them again in the same formats as the
    // metric units.
    EnteredDuty e = WithOption();
    e.flowUnit = Gpm;
    e.flow = 20;
    e.pressureDropUnit = Psi;
    e.pressureDrop = 5;
    e.inletPressureUnit = Psi;
    e.inletPressure = 60;
    e.temperatureUnit = Fahrenheit;
    e.temperature = 140;
    // Must follow the unit and value changes above, or the Kv of the default duty would be shown.
    e.kv = RunKv(e);
    ResultRowTexts row;
    ASSERT_TRUE(BuildResultRow(Result(40, 6.0, 0.5, 30.0), e, row));
    EXPECT_EQ(row.record.m_strFlow, "20.0 gpm");
    EXPECT_EQ(row.record.m_strPressureDrop, "5 psi");
    EXPECT_EQ(row.record.m_strInletPressure, "60 psia");  // an inlet pressure is absolute
    EXPECT_EQ(row.record.m_strTemperature, "140.0 F");
    // 20 gpm = 4.5425 m3/h through 0.3447 bar: Kv 7.74 by hand, which is Cv 8.94 (Cv at 1 psi
    // of 20 gpm through 5 psi is 20 / sqrt(5) = 8.94).
    EXPECT_EQ(row.record.m_strKv, "7.7");
    EXPECT_NEAR(CvFromKv(e.kv), 20 / std::sqrt(5.0), 0.01);
    EXPECT_TRUE(UsesUsUnits(e));

    const struct {
        int pressureDropUnit;
        double pressureDrop;  // in that unit
        int flowUnit;
        double flow;  // in that unit
        const char *pressureDropText, *flowText;
    } cases[] = {
        {FtH2O, 11.5, Ls, 0.5, "11.5 ft", "0.5 l/s"},
        {KPa, 10, Ls, 1, "10 kPa", "1.0 l/s"},  // exact both ways, unlike dm3/s
        {Psi, 1.45, Gpm, 250, "1.45 psi", "250.0 gpm"},
        {MBar, 150, Lh, 900, "150 mbar", "900.0 l/h"},
        {MH2O, 1.5, Lh, 1, "1.5 mH2O", "1.0 l/h"},
    };
    for (const auto& c : cases) {
        EnteredDuty m = Defaults();
        m.pressureDropUnit = c.pressureDropUnit;
        m.pressureDrop = c.pressureDrop;
        m.flowUnit = c.flowUnit;
        m.flow = c.flow;
        // The row from above is reused, so a successful build has to replace the earlier texts.
        // The Kv still belongs to the default duty, which is harmless because only pressure drop
        // and flow are compared.
        ASSERT_TRUE(BuildResultRow(Result(40, 6.0), m, row));
        EXPECT_EQ(row.record.m_strPressureDrop, c.pressureDropText);
        EXPECT_EQ(row.record.m_strFlow, c.flowText);
    }
}

TEST(ResultRowTexts, InletPressureSaysAbsoluteOrGauge) {
    // Gauge units add one atmosphere, 1.01325 bar, for the calculation: 150 kPa g becomes 1.5 +
    // 1.01325 = 2.51325 bar. The text keeps the typed figure and names the reference where the
    // unit needs it.
    const struct {
        int unit;
        double value;  // in that unit
        const char* text;
        double bar;  // absolute
    } cases[] = {
        {Psi, 50, "50 psia", 50 * UnitFactor::kBarPerPsi},
        {Psig, 35.3, "35.3 psig", 35.3 * UnitFactor::kBarPerPsi + 1.01325},
        {BarG, 1, "1 bar g", 2.01325},
        {KPaG, 150, "150 kPa g", 2.51325},
        {MBar, 2500, "2500 mbar", 2.5},
        {Bar, 2, "2 bar", 2.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EnteredDuty e = WithOption();
        e.inletPressureUnit = c.unit;
        e.inletPressure = c.value;
        EXPECT_NEAR(SizingInputOf(e).inletPressure, c.bar, 1e-12);
        ResultRowTexts row;
        ASSERT_TRUE(BuildResultRow(Result(40, 6.0, 0.5, 30.0), e, row));
        EXPECT_EQ(row.record.m_strInletPressure, c.text);
    }
}

TEST(ResultRowTexts, SmallValuesKeepTheirDigits) {
    // 15 kPa and 0.04 dm3/s: one decimal would store the flow as "0.0 dm3/s", which Edit valve
    // then reads as a flow of zero.
    EnteredDuty e = Defaults();
    e.pressureDrop = 15;
    e.flow = 0.04;
    e.kv = RunKv(e);  // 0.144 / 0.387 = 0.372
    e.noiseOption = true;
    e.temperature = 0.04;
    ResultRowTexts row;
    ASSERT_TRUE(BuildResultRow(Result(20, 1.2, 0.5, 30.0), e, row));
    EXPECT_EQ(row.record.m_strFlow, "0.04 dm3/s");
    EXPECT_EQ(row.record.m_strKv, "0.37");
    EXPECT_EQ(row.record.m_strTemperature, "0.04 C");

    // Only the Kv changes for the second build. One decimal would turn 0.03 into zero, so the
    // further digit has to stay.
    e.kv = 0.03;
    ASSERT_TRUE(BuildResultRow(Result(20, 1.2, 0.5, 30.0), e, row));
    EXPECT_EQ(row.record.m_strKv, "0.03");
}

TEST(ResultRowTexts, KvModeLeavesDutyTextsEmpty) {
    EnteredDuty e = Defaults();
    // With parameters off the Kv is entered directly. The default flow and pressure drop are still
    // in the fields but did not lead to this Kv, so the record must not show them.
    e.useParameters = false;
    e.kv = 0.1;
    ResultRowTexts row;
    ASSERT_TRUE(BuildResultRow(Result(20, 1.857143), e, row));
    EXPECT_EQ(row.record.m_strKv, "0.1");
    EXPECT_EQ(row.record.m_strPressureDrop, "");
    EXPECT_EQ(row.record.m_strFlow, "");
    EXPECT_EQ(row.record.m_strNotes, "");
}

TEST(ResultRowTexts, ResultsThatMakeNoRow) {
    // Size, opening and cavitation are each tried at zero and below zero while the other figures
    // stay valid, so each refusal has a single cause.
    const SizingResult rejected[] = {Result(0, 3.5),   Result(-20, 3.5),     Result(50, 0.0),
                                     Result(50, -1.0), Result(50, 3.5, 0.0), Result(50, 3.5, -0.2)};
    for (const SizingResult& r : rejected) {
        // The option is on, so that cavitation is one of the figures the row would have to show.
        ResultRowTexts row;
        EXPECT_FALSE(BuildResultRow(r, WithOption(), row)) << r.size << " " << r.opening;
    }
}

}  // namespace
