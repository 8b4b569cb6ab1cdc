/*
 * Checks how an engine figure (a kind, a value in the engine's own unit, and a unit or scale to
 * show it in) turns into text and numbers for the places that display it. One table of cases
 * drives the record, cell, screen and chart texts together, so the writers are held to agreeing
 * with each other as well as with fixed strings. The remaining tests cover translating text that
 * is already written, the rounded value a threshold is compared with, the balancing table's own
 * formats, and the JSON output, which skips the display rounding. The tests share no changing
 * state and can run in any order.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/FigureText.h"
#include "engine/Sizing.h"
#include "engine/Units.h"

namespace {

struct TextCase {
    const char* name;
    // Values go in as bar, m3/h and degrees C whatever the display unit: 0.1 with KPa reads 10
    // kPa, 3.6 with Dm3s reads 1.0 dm3/s, and a gauge inlet of 1.51325 loses 1.01325 to read 0.5.
    // The fourth member, where given as false, marks a figure that could not be worked out.
    Figure figure;
    // Serves three times: as the expected record, as the expected English screen text, and as the
    // input that is translated to German. The "1e+02%" of a nearly full stroke is how printf's
    // %.2g writes 100.
    const char* record;
    // Differs from the record where the cell drops the unit of a level or a trailing zero, as in
    // 1.4 against 1.40.
    const char* cell;
    const char* german;  // the record text on a German screen
    const char* chart;   // the chart's label, English
};

// The record and cell texts are those the valve list has always held; the German screen shows
// the same figure with a decimal comma and its units in German writing.
const TextCase kTexts[] = {
    {"setting 8.96", {FigureKind::Opening, 8.96, Balancing}, "9", "9", "9", "9.0"},
    {"setting 1.0", {FigureKind::Opening, 1.0, Balancing}, "1", "1", "1", "1.0"},
    {"setting 3.46", {FigureKind::Opening, 3.46, Balancing}, "3.5", "3.5", "3,5", "3.5"},
    {"control 1.0", {FigureKind::Opening, 1.0, Control}, "23%", "23%", "23%", "23 %"},
    {"control 8.95", {FigureKind::Opening, 8.95, Control}, "1e+02%", "1e+02%", "1e+02%", "100 %"},
    {"level 27.9", {FigureKind::Level, 27.9}, "<28 dB(A)", "<28", "<28 dB(A)", "28"},
    {"level 28.0", {FigureKind::Level, 28.0}, "28 dB(A)", "28", "28 dB(A)", "28"},
    {"level of a missing file",
     {FigureKind::Level, 0.0, 0, false},
     "no data",
     "no data",
     "no data",
     "0"},
    {"cavitation 0.0123 is never shown 5 % off",
     {FigureKind::Cavitation, 0.0123},
     "0.012",
     "0.012",
     "0,012",
     "0.012"},
    {"cavitation 0.004", {FigureKind::Cavitation, 0.004}, "0.004", "0.004", "0,004", "0.004"},
    {"cavitation 1.4", {FigureKind::Cavitation, 1.4}, "1.40", "1.4", "1,40", "1.40"},
    {"10 kPa drop", {FigureKind::Pressure, 0.1, KPa}, "10 kPa", "10 kPa", "10 kPa", "10"},
    {"head of water",
     {FigureKind::Pressure, 12.5 * 0.0298906692, FtH2O},
     "12.5 ft",
     "12.5 ft",
     "12,5 ft WS",
     "12.5"},
    {"psi inlet is absolute",
     {FigureKind::InletPressure, 50 * 0.06894757293168361, Psi},
     "50 psia",
     "50 psia",
     "50 psia",
     "50"},
    {"gauge inlet",
     {FigureKind::InletPressure, 1.51325, BarG},
     "0.5 bar g",
     "0.5 bar g",
     "0,5 bar Ü",
     "0.5"},
    {"1 dm3/s", {FigureKind::Flow, 3.6, Dm3s}, "1.0 dm3/s", "1.0 dm3/s", "1,0 dm³/s", "1.0"},
    {"small flow keeps its digits",
     {FigureKind::Flow, 0.036, M3h},
     "0.036 m3/h",
     "0.036 m3/h",
     "0,036 m³/h",
     "0.036"},
    {"50 C", {FigureKind::Temperature, 50.0, Celsius}, "50.0 C", "50.0 C", "50,0 °C", "50.0"},
    {"140 F",
     {FigureKind::Temperature, 60.0, Fahrenheit},
     "140.0 F",
     "140.0 F",
     "140,0 °F",
     "140.0"},
    {"Kv 11.4", {FigureKind::Kv, 11.43}, "11.4", "11.4", "11,4", "11.4"},
    {"Cv 13.2", {FigureKind::Cv, 13.21}, "13.2", "13.2", "13,2", "13.2"},
};

TEST(FigureText, EveryKindsTextsInEnglishAndGerman) {
    for (const TextCase& c : kTexts) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(RecordText(c.figure), c.record);
        EXPECT_EQ(CellText(c.figure), c.cell);
        EXPECT_EQ(ScreenText(c.figure, FigureLanguage::English), c.record);
        EXPECT_EQ(ScreenText(c.figure, FigureLanguage::German), c.german);
        // Works from the stored string alone, without the figure, and must still match the text
        // formatted afresh in German; a change to one path has to be made in the other.
        EXPECT_EQ(RecordTextInLanguage(c.record, FigureLanguage::German), c.german);
        // The missing-file row has no figure to label, so its chart text is not compared.
        if (c.figure.workedOut) {
            EXPECT_EQ(ChartLabel(c.figure, FigureLanguage::English), c.chart);
        }
    }
    // The table holds English chart labels, so the German decimal comma is checked here.
    EXPECT_EQ(ChartLabel({FigureKind::Opening, 3.46, Balancing}, FigureLanguage::German), "3,5");
    EXPECT_EQ(ChartLabel({FigureKind::Opening, 8.0, Control}, FigureLanguage::German), "90 %");
}

TEST(FigureText, TextsThatAreNotOursStayAsTheyAre) {
    // Translation needs a leading number, a space and then the unit. "12.5kPa" lacks the space, so
    // even its decimal point stays.
    for (const char* text : {"abc", "12.5kPa", "", "approx. 3", "DN 40"})
        EXPECT_EQ(RecordTextInLanguage(text, FigureLanguage::German), text);
    EXPECT_EQ(UnitInLanguage("m3/h", FigureLanguage::German), "m³/h");
    EXPECT_EQ(UnitInLanguage("mH2O", FigureLanguage::German), "m WS");
    // A unit with no German form of its own comes back unchanged.
    EXPECT_EQ(UnitInLanguage("kPa", FigureLanguage::German), "kPa");
    EXPECT_EQ(UnitInLanguage("m3/h", FigureLanguage::English), "m3/h");
}

// A threshold is judged against the figure as its cell shows it.
TEST(FigureText, ShownValueIsWhatTheCellReads) {
    struct Case {
        Figure figure;
        double shown;
    };
    // A setting of 4.96 counts as 5.0, so it meets a limit of 5.0 just as the reader of the cell
    // would expect. 0.123456 bar is 12.3456 kPa and counts as 12.35.
    const Case cases[] = {
        {{FigureKind::Opening, 8.96, Balancing}, 9.0},
        {{FigureKind::Opening, 4.96, Balancing}, 5.0},
        {{FigureKind::Opening, 8.95, Control}, 100.0},
        {{FigureKind::Cavitation, 1.404}, 1.4},
        {{FigureKind::Cavitation, 1.45}, 1.4},  // printf's rounding of the double below 1.45
        {{FigureKind::Cavitation, 1.46}, 1.5},
        {{FigureKind::Level, 27.5}, 27.5},  // below 28 the cell hides it; the level itself
        {{FigureKind::Level, 34.6}, 35.0},
        {{FigureKind::Pressure, 0.123456, KPa}, 12.35},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(ShownValue(c.figure), c.shown) << RecordText(c.figure);
}

TEST(FigureText, BalancingTableTexts) {
    struct Case {
        Figure figure;
        const char* text;
    };
    // These texts carry no unit. Kv keeps three significant digits (11.43 gives 11.4, 123.4 gives
    // 123), a positive percentage gets a plus sign while zero gets none, and 0.00001 bar is 0.001
    // kPa, which two decimals would turn into 0.00.
    const Case cases[] = {
        {{FigureKind::Pressure, 0.1234}, "12.34"},   // kPa
        {{FigureKind::Pressure, 0.00001}, "0.001"},  // never reads as zero
        {{FigureKind::Flow, 1.23456}, "1.235"},     {{FigureKind::Kv, 11.43}, "11.4"},
        {{FigureKind::Kv, 123.4}, "123"},           {{FigureKind::Opening, 6.84}, "6.8"},
        {{FigureKind::Percentage, 2.26}, "+2.3"},   {{FigureKind::Percentage, -1.0}, "-1.0"},
        {{FigureKind::Percentage, 0.0}, "0.0"},     {{FigureKind::Ratio, 0.456}, "0.46"},
        {{FigureKind::Cavitation, 0.456}, "0.46"},  {{FigureKind::Level, 27.0}, "<28"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TableText(c.figure), c.text);
}

TEST(FigureText, JsonNumbersAreTheFiguresInTheirUnitsOrNull) {
    // Starts at a value that no case expects, so a call that returns true without writing the
    // number is caught.
    double number = -1;
    ASSERT_TRUE(JsonNumber({FigureKind::Pressure, 0.25, Pa}, number));
    EXPECT_DOUBLE_EQ(number, 25000.0);
    ASSERT_TRUE(JsonNumber({FigureKind::Flow, 3.6, M3h}, number));
    // Compared exactly, unlike the converted pressure and temperature, because a flow already in
    // m3/h must pass through without any arithmetic or rounding.
    EXPECT_EQ(number, 3.6);  // exactly the engine's double
    ASSERT_TRUE(JsonNumber({FigureKind::Opening, 8.95, Control}, number));
    EXPECT_EQ(number, 8.95);  // the setting, not its percentage
    ASSERT_TRUE(JsonNumber({FigureKind::Temperature, 100.0, Fahrenheit}, number));
    EXPECT_DOUBLE_EQ(number, 212.0);
    // The return value alone tells a missing level from a real 0.0.
    EXPECT_FALSE(JsonNumber({FigureKind::Level, 0.0, 0, false}, number));
}

}  // namespace
