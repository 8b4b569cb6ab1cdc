#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "document/CalculationSheet.h"
#include "document/SheetLines.h"
#include "document/SizedValveTexts.h"
#include "engine/Units.h"
#include "tests/support/SheetKinds.h"
#include "tests/support/TestPaths.h"

namespace {

// The line of a key, in the given section or the first that has it.
const SheetLine* Line(const CalculationSheet& sheet, const std::string& key,
                      const std::string& section = std::string()) {
    for (const SheetSection& s : sheet.sections) {
        if (!section.empty() && s.key != section) continue;
        for (const SheetLine& line : s.lines) {
            if (line.key == key) return &line;
        }
    }
    return nullptr;
}

double Value(const CalculationSheet& sheet, const std::string& key,
             const std::string& section = std::string()) {
    const SheetLine* line = Line(sheet, key, section);
    EXPECT_NE(line, nullptr) << key;
    return line ? line->value : std::nan("");
}

struct Expected {
    const char* key;
    double value;
    double tolerance;
};

TEST(CalculationSheet, WorkedExamplesLineByLine) {
    static const double zeros[110] = {};
    double counting[110];
    for (int k = 0; k < 110; ++k)
        counting[k] = k;
    // cv = 5.49 / 0.865 = 6.346821; LB = 18 lg 1.877 + 10 lg cv - 5 lg 988 = -2.025865 (by
    // hand); the counting table holds entry k = k, so L = 100 x + o.
    const struct {
        const char* what;
        SheetRequest request;
        std::vector<Expected> expected;
    } cases[] = {
        {"no cavitation",
         Dn50(0.5, zeros),
         {{"pv", 0.123, 1e-12},
          {"p2", 1.5, 1e-12},
          {"x", 0.266383, 5e-7},
          {"z", 0.58, 1e-12},
          {"y", 0.459280, 5e-7},
          {"cavitation", 0.459280, 5e-7},
          {"cv", 6.346821, 5e-7},
          {"LB", -2.025865, 5e-7},
          {"K", 18.0 * std::log10(0.459280), 1e-5},
          {"L", 0.0, 1e-12},
          {"LpA", 30.8915, 5e-5}}},
        {"heavy cavitation",
         Dn50(1.5, zeros),
         {{"x", 0.799148, 5e-7},
          {"y", 1.377841, 5e-7},
          {"FL", 0.9875, 1e-12},
          {"FF", 0.953397, 5e-7},
          {"cavitation", 1.550436, 5e-7},
          {"LpA", 60.3477, 5e-5}}},
        {"table entries around x = 0.266 and setting 3.5",
         Dn50(0.5, counting),
         {{"D_r_c", 23, 0},
          {"D_r_c1", 24, 0},
          {"D_r1_c", 33, 0},
          {"D_r1_c1", 34, 0},
          {"fo", 0.5, 1e-12},
          {"fx", 0.66383, 5e-6},
          {"L", 30.138253, 5e-7},
          {"LpA", 30.8915 + 30.138253, 5e-5}}},
    };
    for (const auto& c : cases) {
        const CalculationSheet sheet = CorrectionTableSheet(c.request);
        for (const Expected& e : c.expected)
            EXPECT_NEAR(Value(sheet, e.key), e.value, e.tolerance) << c.what << ": " << e.key;
    }
}

TEST(CalculationSheet, AgreesWithTheSizingRunForEveryRow) {
    const struct {
        double dp, flow, p1, t;
    } duties[] = {{0.1, 3.6, 2.0, 50.0},
                  {0.3, 5.0, 1.2, 70.0},
                  {1.2, 20.0, 3.0, 80.0},
                  {0.05, 40.0, 6.0, 10.0},
                  {2.0, 150.0, 16.0, 140.0}};
    NoiseTableSet tables;
    LoadNoiseTableSet(tables, TestDataDir());
    for (const auto& d : duties) {
        SizingInput input;
        input.pressureDrop = d.dp;
        input.flow = d.flow;
        input.inletPressure = d.p1;
        input.temperature = d.t;
        input.noiseOption = true;
        ASSERT_TRUE(PrepareSizingInput(input));
        const std::vector<SizingResult> rows = SizingResults(input, TestDataDir());
        ASSERT_FALSE(rows.empty());
        for (const SizingResult& row : rows) {
            int index = 0;
            while (g_valveCatalogue[index].m_nSize != row.size)
                ++index;
            const CalculationSheet sheet =
                CorrectionTableSheet({input, row.size, row.opening, tables.tables[index].values});
            // The same figures as the row, to the last bit.
            EXPECT_EQ(Value(sheet, "cavitation"), row.cavitation) << row.size;
            EXPECT_EQ(Value(sheet, "LpA"), row.noise) << row.size;
        }
    }
}

TEST(CalculationSheet, SaysWhatCouldNotBeWorkedOut) {
    // A missing correction file: no table lines, no level, the reason in words.
    const CalculationSheet missing = CorrectionTableSheet(Dn50(0.5, nullptr));
    EXPECT_TRUE(std::isnan(Value(missing, "L")));
    EXPECT_TRUE(std::isnan(Value(missing, "LpA")));
    EXPECT_EQ(Line(missing, "LpA")->source, "no noise data");
    EXPECT_NEAR(Value(missing, "cavitation"), 0.459280, 5e-7);

    // On the last row (x = 1) the next row plays no part.
    SheetRequest choked = Dn50(2.0 - 0.123, nullptr);
    double counting[110];
    for (int k = 0; k < 110; ++k)
        counting[k] = k;
    choked.tableValues = counting;
    const CalculationSheet last = CorrectionTableSheet(choked);
    EXPECT_EQ(Value(last, "D_r_c"), 103);
    EXPECT_TRUE(std::isnan(Value(last, "D_r1_c")));
    EXPECT_NEAR(Value(last, "L"), 103.5, 1e-9);

    // Outside the method's range (above 200 C; a Kv typed in): the method's lines are left out.
    SheetRequest hot = Dn50(0.5, counting);
    hot.input.temperature = 210.0;
    SheetRequest kvOnly = Dn50(0.5, counting);
    kvOnly.input.useParameters = false;
    for (const SheetRequest& request : {hot, kvOnly}) {
        const CalculationSheet sheet = CorrectionTableSheet(request);
        EXPECT_EQ(Line(sheet, "LpA"), nullptr);
        EXPECT_EQ(Line(sheet, "x"), nullptr);
        EXPECT_NEAR(Value(sheet, "opening"), 3.5, 0);
    }
}

TEST(CalculationSheet, ReadsTheDutyOfAListedValve) {
    // Rows of a real run turned into records, then read back: the same size, and an opening
    // within the rounding of the record's texts.
    EnteredDuty entries;
    entries.noiseOption = true;
    entries.pressureDrop = 0.3;
    entries.flow = 5.0;
    entries.pressureDropUnit = Bar;
    entries.flowUnit = M3h;
    entries.inletPressure = 3.0;
    entries.temperature = 60.0;
    SizingInput input = SizingInputOf(entries);
    ASSERT_TRUE(PrepareSizingInput(input));
    entries.kv = input.kv;
    for (const SizingResult& row : SizingResults(input, TestDataDir())) {
        ResultRowTexts texts;
        ASSERT_TRUE(BuildResultRow(row, entries, texts));
        SheetRequest request;
        std::string reason;
        ASSERT_TRUE(SheetRequestOfRecord(texts.record, request, reason)) << reason;
        EXPECT_EQ(request.size, row.size);
        EXPECT_NEAR(request.opening, row.opening, 0.05) << row.size;
        EXPECT_TRUE(request.input.noiseOption);
        EXPECT_NEAR(request.input.temperature, 60.0, 1e-9);
    }

    SheetRequest request;
    std::string reason;
    // DN 20 cannot pass Kv 40; a size outside the catalogue is not guessed at.
    const CValveRecord tooSmall("20", "5", "", "", "40.0", "", "", "", "", "");
    EXPECT_FALSE(SheetRequestOfRecord(tooSmall, request, reason));
    EXPECT_EQ(reason, "DN 20 cannot pass the valve's duty.");
    const CValveRecord unknown("33", "5", "", "", "4.0", "", "", "", "", "");
    EXPECT_FALSE(SheetRequestOfRecord(unknown, request, reason));
}

TEST(CalculationSheet, ThePublishedMethodBesideTheCorrectionTables) {
    static const double zeros[110] = {};
    const CalculationSheet sheet = SizeCalculationSheet(Dn50(0.5, zeros));
    // The standard's inputs in SI units, from the duty by hand: 2 bar and 1.5 bar absolute,
    // 0.123 bar vapour pressure, 50 C; saturated water at 50 C is 988.0 kg/m3 (IAPWS), so
    // m = 988.0 * 5.49 * sqrt(0.5) / 3600 = 1.0654 kg/s; DN 50's pipe is 60.3 x 2.9 mm.
    const Expected inputs[] = {
        {"P1", 2.0e5, 1e-6},  {"P2", 1.5e5, 1e-6},      {"Psat", 12300, 1e-6}, {"T", 323.15, 1e-9},
        {"rho", 988.0, 0.05}, {"m", 1.0654, 1e-4},      {"Kv", 5.49, 1e-12},   {"d", 0.05, 1e-12},
        {"Di", 0.0545, 1e-9}, {"t_pipe", 0.0029, 1e-9}, {"FL", 0.9875, 1e-12}, {"xFz", 0.58, 1e-12},
    };
    for (const Expected& e : inputs)
        EXPECT_NEAR(Value(sheet, e.key, "iec_inputs"), e.value, e.tolerance) << e.key;
    const double described = Value(sheet, "LpA");
    const double published = Value(sheet, "LpAe1m");
    EXPECT_NEAR(described, 30.8915, 5e-5);
    EXPECT_TRUE(std::isfinite(published));
    EXPECT_EQ(Value(sheet, "difference"), published - described);
    for (const char* key : {"Dj", "Uvc", "Wm", "etaTurb", "Lpi", "TL", "LpAi"})
        EXPECT_TRUE(std::isfinite(Value(sheet, key))) << key;

    // No pressure drop to work from: neither method.
    SheetRequest kvOnly = Dn50(0.5, zeros);
    kvOnly.input.useParameters = false;
    EXPECT_EQ(Line(SizeCalculationSheet(kvOnly), "LpAe1m"), nullptr);
}

TEST(CalculationSheet, TextHasAColumnPerPartAndADashWithoutANumber) {
    const std::string text = CalculationSheetText(CorrectionTableSheet(Dn50(0.5, nullptr)));
    EXPECT_EQ(text.rfind("Calculation sheet: DN 50 at setting 3.50\n", 0), 0u) << text;
    EXPECT_NE(text.find("\nDuty\nQuantity"), std::string::npos) << text;
    // Columns line up: the value column starts at the same place in every line of a section.
    const std::size_t pv = text.find("Vapour pressure");
    ASSERT_NE(pv, std::string::npos);
    const std::string line = text.substr(pv, text.find('\n', pv) - pv);
    EXPECT_NE(line.find(" pv "), std::string::npos) << line;
    EXPECT_NE(line.find(" 0.123 "), std::string::npos) << line;
    EXPECT_NE(line.find(" bar "), std::string::npos) << line;
    // A level that could not be worked out says so in the value's place; "-" stays for a
    // line that has no number by design.
    const std::size_t level = text.find("Sound level, correction-table method");
    const std::string levelLine = text.substr(level, text.find('\n', level) - level);
    EXPECT_NE(levelLine.find(" no data "), std::string::npos) << levelLine;
    EXPECT_NE(levelLine.find("no noise data"), std::string::npos) << levelLine;
}

TEST(CalculationSheet, ChokedFlowGaugePressureAndTheGoverningMethodAreSaid) {
    static const double zeros[110] = {};
    // At 0.5 bar across DN 50 nothing chokes; the tables govern by default.
    const CalculationSheet calm = SizeCalculationSheet(Dn50(0.5, zeros));
    EXPECT_EQ(Value(calm, "choked"), 0.0);
    // dp_ch = FL^2 (p1 - FF pv), FF = 0.96 - 0.28 sqrt(0.123 / 220.64) = 0.953389.
    const double ff = 0.96 - 0.28 * std::sqrt(0.123 / 220.64);
    EXPECT_NEAR(Value(calm, "dp_choked"), 0.9875 * 0.9875 * (2.0 - ff * 0.123), 1e-12);
    EXPECT_EQ(Line(calm, "Kv_choked"), nullptr);
    EXPECT_NE(Line(calm, "described", "comparison")->source.find("governs"), std::string::npos);
    EXPECT_EQ(Line(calm, "iec60534_8_4", "comparison")->source.find("governs"), std::string::npos);

    // p1 - pv across it (x = 1): choked, and the Kv the standard asks for, Q / sqrt(dp_ch).
    SheetRequest choked = Dn50(2.0 - 0.123, zeros);
    choked.input.flow = 9.0;
    choked.input.noiseMethod = NoiseMethod::Iec;
    choked.inletPressureUnit = Psig;
    const CalculationSheet sheet = SizeCalculationSheet(choked);
    EXPECT_EQ(Value(sheet, "choked"), 1.0);
    EXPECT_NEAR(Value(sheet, "Kv_choked"), 9.0 / std::sqrt(Value(sheet, "dp_choked")), 1e-12);
    EXPECT_NE(Line(sheet, "iec60534_8_4", "comparison")->source.find("governs"), std::string::npos);
    EXPECT_NE(Line(sheet, "p1")->source.find("psig, a gauge pressure"), std::string::npos);
    EXPECT_NE(Line(sheet, "p1")->source.find("1.01325 bar"), std::string::npos);
    // The published method has no level at xF = 1: its reason, never inf or NaN as text.
    const std::string text = CalculationSheetText(sheet);
    EXPECT_STREQ(Line(sheet, "LpAe1m", "iec")->reason, "beyond the method's range");
    EXPECT_NE(text.find("beyond the method's range"), std::string::npos);
    for (const char* bad : {"nan", "inf", "NaN", "Inf"})
        EXPECT_EQ(text.find(std::string(" ") + bad), std::string::npos) << bad;
}

TEST(CalculationSheet, ALineWithoutAFigureSaysWhetherItHasNoneOrCouldNotBeWorkedOut) {
    // Lines as the builders add them, and lines of real sheets: a line that plays no part shows
    // "-", a figure that was sought but could not be worked out shows why.
    SheetSection built;
    sheet_lines::Add(built, "a figure", "", "figure", 0.5, "", "");
    sheet_lines::Add(built, "a note", "", "note", sheet_lines::kNone, "", "");
    sheet_lines::Add(built, "no number came out", "", "nan", std::nan(""), "", "");
    sheet_lines::Add(built, "an endless number", "", "inf", HUGE_VAL, "", "");
    sheet_lines::AddMissing(built, "with its reason", "", "reason", "", "", "no data");
    sheet_lines::AddMissing(built, "with no reason", "", "noReason", "", "", "");
    const CalculationSheet fromBuilders{"", {built}, {}};

    static const double zeros[110] = {};
    const CalculationSheet calm = SizeCalculationSheet(Dn50(0.5, zeros));
    const CalculationSheet noTable = SizeCalculationSheet(Dn50(0.5, nullptr));
    // x = 1: the table's last row, and past the published method's range.
    const CalculationSheet lastRow = SizeCalculationSheet(Dn50(2.0 - 0.123, zeros));

    const SheetTranslator german = [](const char* text) -> std::string {
        const std::string known(text);
        if (known == "not worked out") return "nicht berechenbar";
        if (known == "no data") return "keine Daten";
        return known;
    };
    const struct {
        const CalculationSheet& sheet;
        const char* key;
        const char* section;
        LineState state;
        const char* english;
        const char* shown;  // in the stand-in German
    } cases[] = {
        {fromBuilders, "figure", "", LineState::Value, "0.5", "0.5"},
        {fromBuilders, "note", "", LineState::NotApplicable, "-", "-"},
        {fromBuilders, "nan", "", LineState::NotWorkedOut, "not worked out", "nicht berechenbar"},
        {fromBuilders, "inf", "", LineState::NotWorkedOut, "not worked out", "nicht berechenbar"},
        {fromBuilders, "reason", "", LineState::NotWorkedOut, "no data", "keine Daten"},
        {fromBuilders, "noReason", "", LineState::NotWorkedOut, "not worked out",
         "nicht berechenbar"},
        {calm, "fpCav", "iec", LineState::NotApplicable, "-", "-"},
        {calm, "difference", "comparison", LineState::Value, nullptr, nullptr},
        {noTable, "L", "described", LineState::NotWorkedOut, "no data", "keine Daten"},
        {noTable, "LpA", "results", LineState::NotWorkedOut, "no data", "keine Daten"},
        {noTable, "described", "comparison", LineState::NotWorkedOut, "no data", "keine Daten"},
        {noTable, "difference", "comparison", LineState::NotWorkedOut, "no data", "keine Daten"},
        {noTable, "LpAe1m", "iec", LineState::Value, nullptr, nullptr},
        {lastRow, "D_r1_c", "described", LineState::NotApplicable, "-", "-"},
        {lastRow, "LpAe1m", "iec", LineState::NotWorkedOut, "beyond the method's range",
         "beyond the method's range"},
        {lastRow, "difference", "comparison", LineState::NotWorkedOut, "beyond the method's range",
         "beyond the method's range"},
    };
    for (const auto& c : cases) {
        const SheetLine* line = Line(c.sheet, c.key, c.section);
        ASSERT_NE(line, nullptr) << c.key;
        EXPECT_EQ(line->state, c.state) << c.key;
        // A line without a figure never passes a number for one.
        EXPECT_EQ(std::isfinite(line->value), c.state == LineState::Value) << c.key;
        if (!c.english) continue;
        EXPECT_EQ(SheetValueText(*line), c.english) << c.key;
        EXPECT_EQ(SheetValueText(*line, german), c.shown) << c.key;
    }
}

TEST(CalculationSheet, ComposedTextsShowInOtherWords) {
    // A small dictionary standing in for a language: patterns may put their places in another
    // order, and an argument that is one of its words shows in it too.
    const SheetTranslator german = [](const char* text) -> std::string {
        const std::string known(text);
        if (known == "Valve DN %1 at setting %2") return "Voreinstellung %2 der DN %1";
        if (known == "steel") return "Stahl";
        if (known == "entered") return "eingegeben";
        return known;
    };
    const struct {
        const char* what;
        std::string english;
        ComposedText form;
        std::string shown;
    } cases[] = {
        {"places in another order",
         "Valve DN 50 at setting 3.50",
         {"Valve DN %1 at setting %2", {"50", "3.50"}},
         "Voreinstellung 3.50 der DN 50"},
        {"an argument in other words",
         "7800 kg/m3 (steel)",
         {"%1 (%2)", {"7800 kg/m3", "steel"}},
         "7800 kg/m3 (Stahl)"},
        {"an argument is not filled in again", "%2 (x)", {"%1 (%2)", {"%2", "x"}}, "%2 (x)"},
        {"a place with no argument stays", "a %3", {"%1 %3", {"a"}}, "a %3"},
        {"a fixed text", "entered", {}, "eingegeben"},
        {"a formula no one translates", "y = x / z", {}, "y = x / z"},
    };
    for (const auto& c : cases) {
        if (c.form.pattern) {
            EXPECT_EQ(FilledText(c.form), c.english) << c.what;
        }
        EXPECT_EQ(TranslatedSheetText(german, c.english, c.form), c.shown) << c.what;
        EXPECT_EQ(TranslatedSheetText(SheetTranslator(), c.english, c.form), c.english) << c.what;
    }
}

TEST(CalculationSheet, EnglishTextIsAsItWas) {
    // The English sheet is what scripts and people already read: kept to the byte.
    std::ifstream file(TestSourceDir() + "/tests/document/english_sheets.txt", std::ios::binary);
    ASSERT_TRUE(file.is_open());
    const std::string expected((std::istreambuf_iterator<char>(file)),
                               std::istreambuf_iterator<char>());
    std::string text;
    for (const CalculationSheet& sheet : EverySheetKind())
        text += CalculationSheetText(sheet) + "\n";
    EXPECT_EQ(text, expected);
}

}  // namespace

// A control valve in its circuit gets a section with a line per step: DN 25 in the worked
// example, by hand dpv100 = (5 / 12.65)^2 = 0.15623 bar, N = 0.15623 / 0.35623 = 0.43856,
// Q100 = sqrt(0.4 / (0.2 / 25 + 1 / 12.65^2)) = 5.2983 m3/h.
TEST(CalculationSheet, TheControlValveInItsCircuit) {
    EnteredDuty duty;
    duty.series = Control;
    duty.pressureDrop = 20;
    duty.pressureDropUnit = KPa;
    duty.flow = 5;
    duty.flowUnit = M3h;
    duty.control.circuitDropGiven = true;
    duty.control.circuitDrop = 20;
    duty.control.maxFlowGiven = true;
    duty.control.maxFlow = 6;
    duty.control.maxFlowUnit = M3h;
    SheetRequest request;
    request.input = SizingInputOf(duty);
    ASSERT_TRUE(PrepareSizingInput(request.input));
    request.size = 25;
    request.opening = CatalogueSize(25)->OpeningForKv(request.input.kv);
    SetRequestCircuit(request, duty);
    ASSERT_TRUE(request.hasCircuit);
    const CalculationSheet sheet = SizeCalculationSheet(request);
    EXPECT_EQ(sheet.sections.back().key, "control_valve");
    EXPECT_NEAR(Value(sheet, "dp_v100", "control_valve"), 0.15623, 5e-6);
    EXPECT_NEAR(Value(sheet, "authority", "control_valve"), 0.43856, 5e-6);
    EXPECT_NEAR(Value(sheet, "Q100", "control_valve"), 5.2983, 5e-5);
    EXPECT_NEAR(Value(sheet, "dP", "control_valve"), 0.4, 1e-12);
    // 6 m3/h is beyond what DN 25 passes fully open: no opening, stroke or gain, and why.
    const SheetLine* opening = Line(sheet, "opening_at_max_flow", "control_valve");
    ASSERT_NE(opening, nullptr);
    EXPECT_EQ(opening->state, LineState::NotWorkedOut);
    EXPECT_STREQ(opening->reason, "the valve cannot be set to it");
    EXPECT_EQ(Line(sheet, "Q_min", "control_valve"), nullptr);
    // A duty without a circuit has no such section.
    request.hasCircuit = false;
    for (const SheetSection& section : SizeCalculationSheet(request).sections)
        EXPECT_NE(section.key, "control_valve");
}
