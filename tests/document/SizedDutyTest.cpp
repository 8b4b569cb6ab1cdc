#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "document/ListedValveSheet.h"
#include "document/ProjectFile.h"
#include "document/RecordDuty.h"
#include "document/SizedValveTexts.h"
#include "document/SizingSession.h"
#include "document/ValveClipboard.h"
#include "document/ValveDuty.h"
#include "engine/Units.h"
#include "tests/support/SizedValves.h"
#include "tests/support/TestPaths.h"

namespace {

double SheetValue(const CalculationSheet& sheet, const std::string& key) {
    for (const SheetSection& section : sheet.sections) {
        for (const SheetLine& line : section.lines) {
            if (line.key == key) return line.value;
        }
    }
    ADD_FAILURE() << "no line " << key;
    return 0.0;
}

bool HasSection(const CalculationSheet& sheet, const std::string& key) {
    for (const SheetSection& section : sheet.sections) {
        if (section.key == key) return true;
    }
    return false;
}

EnteredDuty TenKpaAndOnePointOhFour() {
    EnteredDuty entered;
    entered.pressureDrop = 10;
    entered.pressureDropUnit = KPa;
    entered.flow = 1.04;
    entered.flowUnit = Dm3s;
    return entered;
}

}  // namespace

// The rounded flow text (1.0 dm3/s) would give another opening; the kept duty gives the one
// the list shows.
TEST(SizedDuty, TheSheetOfAListedValveShowsTheOpeningItWasSizedAt) {
    const CValveRecord valve = SizedValve(TenKpaAndOnePointOhFour(), 32);
    ASSERT_TRUE(valve.m_duty);
    EXPECT_EQ(valve.m_strOpening, "8.6");
    EXPECT_EQ(valve.m_strFlow, "1.0 dm3/s");

    CalculationSheet sheet;
    std::string reason;
    ASSERT_TRUE(ListedValveSheet(valve, TestDataDir(), sheet, reason)) << reason;
    EXPECT_EQ(SheetValue(sheet, "opening"), valve.m_duty->opening);
    EXPECT_NEAR(SheetValue(sheet, "opening"), 8.6, 0.05);
    EXPECT_FALSE(HasSection(sheet, "duty_source"));

    // The same valve without its duty, as a valve list file gives it back: the sheet says
    // where its duty came from.
    CValveRecord textsOnly = valve;
    textsOnly.m_duty.reset();
    CalculationSheet fromTexts;
    ASSERT_TRUE(ListedValveSheet(textsOnly, TestDataDir(), fromTexts, reason)) << reason;
    EXPECT_TRUE(HasSection(fromTexts, "duty_source"));
    EXPECT_NE(SheetValue(fromTexts, "opening"), valve.m_duty->opening);
}

// A valve sized with the published method governing keeps that method: its sheet, made later
// from the project, says the same method governs whatever the settings now say.
TEST(SizedDuty, TheSheetOfAListedValveFollowsTheNoiseMethodItWasSizedBy) {
    for (NoiseMethod method : {NoiseMethod::Tables, NoiseMethod::Iec}) {
        EnteredDuty entered = TenKpaAndOnePointOhFour();
        entered.noiseOption = true;
        entered.inletPressure = 4.0;
        entered.inletPressureUnit = Bar;
        entered.temperature = 50.0;
        entered.temperatureUnit = Celsius;
        entered.noiseMethod = method;
        const CValveRecord valve = SizedValve(entered, 32);
        ASSERT_TRUE(valve.m_duty);
        EXPECT_EQ(valve.m_duty->noiseMethod, method);
        CalculationSheet sheet;
        std::string reason;
        ASSERT_TRUE(ListedValveSheet(valve, TestDataDir(), sheet, reason)) << reason;
        std::string governing;
        for (const SheetSection& section : sheet.sections) {
            if (section.key != "comparison") continue;
            for (const SheetLine& line : section.lines) {
                if (line.source == "governs: the result rows' level") governing = line.key;
            }
        }
        EXPECT_EQ(governing, method == NoiseMethod::Iec ? "iec60534_8_4" : "described");
    }
}

TEST(SizedDuty, KeepsTheEntriesAsTypedAndGivesTheRunsInputBack) {
    EnteredDuty entered = TenKpaAndOnePointOhFour();
    entered.noiseOption = true;
    entered.inletPressure = 45;
    entered.inletPressureUnit = Psi;
    entered.temperature = 140;
    entered.temperatureUnit = Fahrenheit;
    const CValveRecord valve = SizedValve(entered, 32);
    ASSERT_TRUE(valve.m_duty);
    const ValveDuty& duty = *valve.m_duty;
    EXPECT_EQ(duty.flow, 1.04);
    EXPECT_EQ(duty.flowUnit, Dm3s);
    EXPECT_EQ(duty.inletPressure, 45);
    EXPECT_EQ(duty.temperatureUnit, Fahrenheit);
    EXPECT_TRUE(duty.iecNoiseKnown);
    EXPECT_TRUE(UsesUsUnits(duty));
    // Bit for bit the run's base values.
    const SizingInput input = SizingInputOf(duty);
    EXPECT_EQ(input.flow, FlowToM3h(1.04, Dm3s));
    EXPECT_EQ(input.inletPressure, PressureToBar(45, Psi));
    // Edit valve fills the dialog with the typed numbers, not the rounded texts.
    const EnteredDuty form = DutyToResize(valve);
    EXPECT_EQ(form.flow, 1.04);
    EXPECT_EQ(form.temperature, 140);
    EXPECT_TRUE(form.noiseOption);
}

// A text the duty needs and cannot read is named, never taken as a start value.
TEST(SizedDuty, AnUnreadableTextIsNamedRatherThanReplaced) {
    struct Case {
        const char* name;
        CValveRecord record;
        const char* named;  // "" when the sheet can be made
    } cases[] = {
        {"Kv with a decimal comma", CValveRecord("32", "5.0", "", "", "11,4", "", "", "", "", ""),
         "Kv \"11,4\""},
        {"flow with a decimal comma",
         CValveRecord("32", "8.6", "10 kPa", "1,0 dm3/s", "11.4", "", "", "", "", ""),
         "flow \"1,0 dm3/s\""},
        {"unknown pressure unit",
         CValveRecord("32", "8.6", "10 hPa", "1.0 dm3/s", "11.4", "", "", "", "", ""),
         "pressure drop \"10 hPa\""},
        {"unknown temperature unit",
         CValveRecord("32", "8.6", "10 kPa", "1.0 dm3/s", "11.4", "2 bar", "", "50 R", "", ""),
         "temperature \"50 R\""},
        {"readable", CValveRecord("32", "8.6", "10 kPa", "1.0 dm3/s", "11.4", "", "", "", "", ""),
         ""},
    };
    for (const Case& c : cases) {
        CalculationSheet sheet;
        std::string reason;
        const bool made = ListedValveSheet(c.record, TestDataDir(), sheet, reason);
        if (*c.named) {
            EXPECT_FALSE(made) << c.name;
            EXPECT_NE(reason.find(c.named), std::string::npos) << c.name << ": " << reason;
        } else {
            EXPECT_TRUE(made) << c.name << ": " << reason;
        }
    }
}

namespace {

// One duty of the table below: its mode, series, option and method, and the figures typed.
struct DutyCase {
    const char* name;
    bool parameters;
    int series;
    bool option;
    NoiseMethod method;
    double drop;  // or the Kv, or the Cv, in Kv mode
    int dropUnit;
    double flow;
    int flowUnit;
    double inlet;
    int inletUnit;
    double temperature;
    int temperatureUnit;
};

EnteredDuty EnteredOf(const DutyCase& t) {
    EnteredDuty e;
    e.useParameters = t.parameters;
    e.series = t.series;
    e.noiseOption = t.option;
    e.noiseMethod = t.method;
    if (t.parameters) {
        e.pressureDrop = t.drop;
        e.pressureDropUnit = t.dropUnit;
        e.flow = t.flow;
        e.flowUnit = t.flowUnit;
    } else {
        e.cvEntered = t.dropUnit == 1;
        (e.cvEntered ? e.cv : e.kv) = t.drop;
    }
    e.inletPressure = t.inlet;
    e.inletPressureUnit = t.inletUnit;
    e.temperature = t.temperature;
    e.temperatureUnit = t.temperatureUnit;
    return e;
}

}  // namespace

// A valve sized here keeps numbers; the texts made from them (as kept in the list, and as read
// back from a project file) are the texts its row wrote, byte for byte, for every kind of duty.
TEST(SizedDuty, TheKeptNumbersMakeTheRowsTextsByteForByte) {
    constexpr NoiseMethod kTables = NoiseMethod::Tables;
    constexpr NoiseMethod kIec = NoiseMethod::Iec;
    const DutyCase duties[] = {
        {"defaults", true, Balancing, false, kTables, 10, KPa, 1, Dm3s, 2, Bar, 50, Celsius},
        {"control series", true, Control, false, kTables, 10, KPa, 1, Dm3s, 2, Bar, 50, Celsius},
        {"Kv typed", false, Balancing, false, kTables, 7.25, 0, 0, 0, 2, Bar, 50, Celsius},
        {"Cv typed", false, Control, false, kTables, 14.0, 1, 0, 0, 2, Bar, 50, Celsius},
        {"tables, bar, m3/h", true, Balancing, true, kTables, 0.4, Bar, 2.5, M3h, 3, Bar, 80,
         Celsius},
        {"IEC method", true, Balancing, true, kIec, 0.4, Bar, 2.5, M3h, 3, Bar, 80, Celsius},
        {"US customary, gauge", true, Balancing, true, kTables, 12.5, FtH2O, 20, Gpm, 30, Psig, 140,
         Fahrenheit},
        {"small figures", true, Control, true, kTables, 1500, Pa, 30, Lh, 150, KPaG, 300, Kelvin},
    };
    for (const DutyCase& typed : duties) {
        const EnteredDuty duty = EnteredOf(typed);
        const char* name = typed.name;
        for (const char* dataDir : {TestDataDir(), "no noise data here"}) {
            SCOPED_TRACE(std::string(name) + " with " + dataDir);
            SizingSession session;
            ASSERT_TRUE(session.Run(duty, dataDir));
            ASSERT_GT(session.RowCount(), 0u);
            std::vector<CValveRecord> rows, kept, read;
            for (std::size_t i = 0; i < session.RowCount(); ++i) {
                rows.push_back(session.Row(i).record);
                kept.push_back(session.RecordOf(i));
            }
            ProjectContents written;
            written.valves = kept;
            ProjectContents back;
            std::string error, notice;
            ASSERT_TRUE(ReadProjectFile(WriteProjectFile(written), back, error, notice)) << error;
            for (const CValveRecord& valve : back.valves) {
                ASSERT_TRUE(valve.m_duty);
                CValveRecord made;
                MakeFigureTexts(*valve.m_duty, made);
                made.m_strNotes = valve.m_strNotes;
                read.push_back(made);
            }
            EXPECT_EQ(ValvesAsFileForm(kept), ValvesAsFileForm(rows));
            EXPECT_EQ(ValvesAsFileForm(read), ValvesAsFileForm(rows));
        }
    }
}
