/*
 * Checks how a document's valve list turns into a schedule, a bill of materials, CSV text and an
 * XLSX workbook. FillProject builds one fixed list, and each test fills its own fresh document
 * from it, so the row numbers and cell references expected below depend on the order in which it
 * adds the valves. The schedule and the bill are compared cell by cell in memory. The workbook is
 * instead written to a temporary folder and read back by a Python script, so its check does not go
 * through the project's own code.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "document/ProjectSchedule.h"
#include "document/Quelm2Doc.h"
#include "document/XlsxExport.h"
#include "engine/Units.h"
#include "tests/document/ValveTestData.h"
#include "tests/support/TestFiles.h"

namespace {

// Pressure drop and Kv are the same for every duty. The Kv therefore need not agree with the
// record's text (22.8 for the second valve), and the tests look at Kv only for the valve without a
// duty.
ValveDuty Duty(double flow, int flowUnit, int size, double opening, int series = Balancing) {
    ValveDuty d;
    d.series = series;
    d.pressureDrop = 10;
    d.pressureDropUnit = KPa;
    d.flow = flow;
    d.flowUnit = flowUnit;
    d.kv = 11.77;
    d.size = size;
    d.opening = opening;
    return d;
}

// Three sized valves, two of them in dm3/s and one in US gpm with the noise option, and one
// read from a valve list with its texts only.
void FillProject(CQuelm2Doc& doc) {
    // The text says 1.0 dm3/s and the duty 1.04. The schedule is expected to show 1.04, which
    // proves that it takes the flow from the duty and not from the rounded text.
    CValveRecord a("32", "8.6", "10 kPa", "1.0 dm3/s", "11.8", "", "", "", "", "");
    a.m_duty = Duty(1.04, Dm3s, 32, 8.612);
    CValveRecord b("40", "75%", "10 kPa", "2.0 dm3/s", "22.8", "", "", "", "", "x");
    // The 75% in the text is not what the schedule should show: 85 is expected there, worked out
    // from this opening of 7.4.
    b.m_duty = Duty(2.0, Dm3s, 40, 7.4, Control);
    CValveRecord c("32", "5.0", "10 kPa", "20.0 gpm", "14.4", "60 psi", "30 dB(A)", "140.0 F",
                   "0.45", "");
    ValveDuty noisy = Duty(20, Gpm, 32, 5.0);
    noisy.noiseOption = true;
    noisy.inletPressure = 60;
    noisy.inletPressureUnit = Psi;
    noisy.temperature = 140;
    noisy.temperatureUnit = Fahrenheit;
    noisy.cavitation = 0.45;
    // Expected back as 30 and 33: the schedule gives both noise levels in whole decibels.
    noisy.noise = 30.2;
    noisy.iecNoise = 33.4;
    noisy.iecNoiseKnown = true;
    c.m_duty = noisy;
    // This order fixes the rows used below: 0 to 2 are the sized valves, 3 is the one with texts
    // only. AddValve names each by its position, hence "Valve 1" in the CSV.
    for (const CValveRecord& valve : {a, b, c, FullValve("", "old")})
        doc.AddValve(valve);
    ProjectData data;
    data.name = "Harbour";
    data.engineer = "A. Engineer";
    doc.SetProjectData(data);
}

// The heading must match in full, unit included, because a flow has one column per unit. A missing
// heading fails the test but still returns 0, so the caller has an index to go on with and the
// remaining checks run.
int Column(const ScheduleTable& table, const std::string& heading) {
    for (std::size_t c = 0; c < table.headings.size(); ++c) {
        if (table.headings[c] == heading) return static_cast<int>(c);
    }
    ADD_FAILURE() << "no column " << heading;
    return 0;
}

}  // namespace

TEST(ProjectSchedule, FiguresAsNumbersInTheUnitsEachValveWasSizedIn) {
    CQuelm2Doc doc;
    FillProject(doc);
    const ScheduleTable table = ValveSchedule(doc);
    // Stops the test here on a wrong count, since the checks below index the rows directly.
    ASSERT_EQ(table.rows.size(), 4u);
    ASSERT_EQ(table.project.size(), 2u);
    EXPECT_EQ(table.project[0].first, "Project name");
    EXPECT_EQ(table.project[0].second, "Harbour");

    const struct {
        int row;
        const char* heading;
        double number;  // NaN: an empty cell
    } numbers[] = {
        {0, "Size (DN)", 32},
        {0, "Setting", 8.6},  // the setting the list shows, not the exact 8.612
        {0, "Flow (dm3/s)", 1.04},
        {0, "Pressure drop (kPa)", 10},
        {1, "Flow (dm3/s)", 2.0},
        {2, "Flow (US gpm)", 20},
        {2, "Inlet pressure (abs.) (psi)", 60},
        {2, "Temperature (F)", 140},
        {2, "Cavitation figure", 0.45},
        {2, "Noise (dB(A))", 30},
        {2, "Noise IEC 60534-8-4 (dB(A))", 33},
        {3, "Size (DN)", 65},
        {3, "Setting", 3.5},
        {3, "Kv (m3/h)", 11.4},
    };
    for (const auto& n : numbers) {
        const ScheduleCell& cell = table.rows[n.row][Column(table, n.heading)];
        // The right digits stored as text would not do: the cell must be marked as a number.
        EXPECT_TRUE(cell.isNumber) << n.row << " " << n.heading << ": " << cell.text;
        EXPECT_DOUBLE_EQ(cell.number, n.number) << n.row << " " << n.heading;
    }
    // A control valve's percentage as its list text shows it ("85%" of 84.67 %); gpm valves
    // leave dm3/s empty.
    EXPECT_EQ(table.rows[1][Column(table, "Opening (%)")].number, 85.0);
    EXPECT_TRUE(table.rows[2][Column(table, "Flow (dm3/s)")].text.empty());
    EXPECT_FALSE(table.rows[2][Column(table, "Flow (dm3/s)")].isNumber);
    // The valve without a duty keeps its texts, each with its own unit.
    const ScheduleCell& listedFlow = table.rows[3][Column(table, "Flow (dm3/s)")];
    // For this valve size, setting and Kv still become numbers (65, 3.5, 11.4), while a text that
    // carries a unit stays text.
    EXPECT_EQ(listedFlow.text, "1.0 dm3/s");
    EXPECT_EQ(table.rows[3].back().text, "old");
}

TEST(ProjectSchedule, BillOfMaterialsCountsBySeriesAndSize) {
    CQuelm2Doc doc;
    FillProject(doc);
    // Has no duty, so both keys come from its texts: "DN 32" counts as size 32, and a setting
    // without a percent sign as the balancing series. With the first and third valve that makes
    // three.
    doc.AddValve(CValveRecord("DN 32", "4.0", "", "", "9.0", "", "", "", "", ""));
    const ScheduleTable bom = BillOfMaterials(doc);
    ASSERT_EQ(bom.rows.size(), 3u);
    const struct {
        const char* series;
        double size;
        double count;
    } expected[] = {{"Balancing", 32, 3}, {"Balancing", 65, 1}, {"Control", 40, 1}};
    // The rows are ordered by series and then size, not by first appearance: the control valve was
    // added second but comes last.
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(bom.rows[i][0].text, expected[i].series) << i;
        EXPECT_EQ(bom.rows[i][1].number, expected[i].size) << i;
        EXPECT_EQ(bom.rows[i][2].number, expected[i].count) << i;
    }
}

TEST(ProjectSchedule, CsvAndWorkbookCarryTheNumbers) {
    CQuelm2Doc doc;
    FillProject(doc);
    const std::string csv = ValveScheduleCsv(doc);
    // Searching backwards from position 0 can match only at the very start, so this tests how the
    // text begins.
    EXPECT_EQ(csv.rfind("Project name,Harbour\nEngineer,A. Engineer\n\nItem,Size (DN),", 0), 0u)
        << csv;
    // The empty field between 8.6 and 1.04 is a column this valve does not fill. It has to be
    // written all the same, or the later figures would slip under the wrong headings.
    EXPECT_NE(csv.find("\nValve 1,32,8.6,,1.04,"), std::string::npos) << csv;

    TempFolder folder;
    std::string bytes, why;
    ASSERT_TRUE(ValveListXlsx(doc, bytes, why)) << why;
    WriteBytes(folder.Path() / "p.xlsx", bytes);
    // The sheets' names, and each cell of the schedule and the bill that holds a number.
    const std::string script = R"(
import sys, zipfile, xml.etree.ElementTree as ET
z = zipfile.ZipFile(sys.argv[1])
ns = '{http://schemas.openxmlformats.org/spreadsheetml/2006/main}'
print(','.join(s.get('name') for s in ET.fromstring(z.read('xl/workbook.xml')).iter(ns + 'sheet')))
for n in (2, 3):
    cells = ET.fromstring(z.read('xl/worksheets/sheet%d.xml' % n)).iter(ns + 'c')
    print(' '.join(c.get('r') + '=' + c.find(ns + 'v').text for c in cells if c.get('t') is None))
)";
    // In SpreadsheetML a cell without a t attribute holds a number, so the script's filter drops
    // the text cells and prints the rest as, say, B5=32.
    WriteBytes(folder.Path() / "read.py", script);
    const std::string command =
        "/usr/bin/python3 '" + folder.File("read.py") + "' '" + folder.File("p.xlsx") + "'";
    FILE* pipe = ::popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string out;
    char line[8192];
    // A line longer than the buffer arrives in pieces, which join up again here.
    while (std::fgets(line, sizeof line, pipe))
        out += line;
    ::pclose(pipe);
    EXPECT_EQ(out.rfind("Valves,Schedule,Bill of materials\n", 0), 0u) << out;
    // Below the project's two lines and a blank one, the headings on row 4: valve 1 on row 5.
    EXPECT_NE(out.find("B5=32 C5=8.6 "), std::string::npos) << out;
    // The leading line break ties the match to the start of a sheet's output: A5 holds the series
    // as text and is not printed, so B5 comes first.
    EXPECT_NE(out.find("\nB5=32 C5=2 "), std::string::npos) << out;  // two balancing DN 32
}
