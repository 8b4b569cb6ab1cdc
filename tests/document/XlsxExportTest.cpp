#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <map>
#include <sstream>
#include <string>

#include "document/Quelm2Doc.h"
#include "document/RecordColumns.h"
#include "document/XlsxExport.h"
#include "tests/document/ValveTestData.h"
#include "tests/support/TestFiles.h"

#ifndef _WIN32
#include <sys/resource.h>
#endif

namespace {

// Reads the workbook with Python's zipfile and prints what a spreadsheet would show:
// "sheet NAME", "frozen ROWS", "width COLUMN WIDTH", "bold REF" for bold cells, and
// "REF n VALUE" or "REF s TEXT" for each cell (n: a number, s: a text).
const char kReader[] = R"(
import re, sys, zipfile
z = zipfile.ZipFile(sys.argv[1])
ns = '{http://schemas.openxmlformats.org/spreadsheetml/2006/main}'
import xml.etree.ElementTree as ET
wb = ET.fromstring(z.read('xl/workbook.xml'))
for s in wb.iter(ns + 'sheet'): print('sheet', s.get('name'))
strings = []
if 'xl/sharedStrings.xml' in z.namelist():
    for si in ET.fromstring(z.read('xl/sharedStrings.xml')).iter(ns + 'si'):
        strings.append(''.join(t.text or '' for t in si.iter(ns + 't')))
styles = ET.fromstring(z.read('xl/styles.xml'))
fonts = [f.find(ns + 'b') is not None for f in styles.find(ns + 'fonts')]
xfs = [fonts[int(x.get('fontId', 0))] for x in styles.find(ns + 'cellXfs')]
sheet = ET.fromstring(z.read('xl/worksheets/sheet1.xml'))
for p in sheet.iter(ns + 'pane'): print('frozen', p.get('ySplit'), p.get('state'))
for c in sheet.iter(ns + 'col'): print('width', c.get('min'), c.get('width'))
for c in sheet.iter(ns + 'c'):
    v = c.find(ns + 'v')
    if xfs[int(c.get('s', 0))]: print('bold', c.get('r'))
    if c.get('t') == 's': print(c.get('r'), 's', strings[int(v.text)])
    else: print(c.get('r'), 'n', v.text)
)";

std::map<std::string, std::string> ReadWorkbook(const std::string& path, const TempFolder& folder) {
    const std::string script = folder.File("read_xlsx.py");
    WriteBytes(script, kReader);
    const std::string command = "/usr/bin/python3 '" + script + "' '" + path + "'";
    std::map<std::string, std::string> facts;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return facts;
    char line[4096];
    while (std::fgets(line, sizeof line, pipe)) {
        std::string text(line);
        if (!text.empty() && text.back() == '\n') text.pop_back();
        const std::size_t space = text.find(' ');
        if (text.rfind("bold ", 0) == 0 || text.rfind("width ", 0) == 0) {
            const std::size_t second = text.find(' ', space + 1);
            facts[text.substr(0, second)] =
                text.substr(second == std::string::npos ? text.size() : second + 1);
        } else {
            facts[text.substr(0, space)] = text.substr(space + 1);
        }
    }
    EXPECT_EQ(::pclose(pipe), 0) << "the reader failed on " << path;
    return facts;
}

class XlsxExport : public ::testing::Test {
protected:
    void SetUp() override {
        CValveRecord control = KvValve("");
        control.m_strNotes = "K\xFChler <&>";  // Windows-1252, as an old file holds it
        doc.AddValve(FullValve("", "cavitation"));
        doc.AddValve(control);
    }
    CQuelm2Doc doc;
    TempFolder folder;
};

TEST_F(XlsxExport, WorkbookHoldsTheTextsAndTheNumbersAsNumbers) {
    const std::string path = folder.File("valves.xlsx");
    std::string error;
    ASSERT_TRUE(ExportValveList(doc, path, ExportFormatOfPath(path), error)) << error;
    auto facts = ReadWorkbook(path, folder);

    EXPECT_EQ(facts["sheet"], "Valves");
    EXPECT_EQ(facts["frozen"], "1 frozen");
    for (std::size_t c = 0; c < kRecordColumnCount; ++c) {
        const std::string ref = std::string(1, static_cast<char>('A' + c)) + "1";
        EXPECT_EQ(facts[ref], std::string("s ") + kRecordColumns[c].title);
        EXPECT_EQ(facts.count("bold " + ref), 1u) << ref;
    }
    const std::pair<const char*, const char*> cells[] = {
        // The full valve: size, setting, Kv and cavitation as numbers, the rest as texts.
        {"A2", "s Valve 1"},
        {"B2", "n 65"},
        {"C2", "n 3.5"},
        {"D2", "n 11.4"},
        {"E2", "s 1.0 dm3/s"},
        {"F2", "s 10 kPa"},
        {"G2", "s 2 bar"},
        {"H2", "s 50.0 C"},
        {"I2", "s 45 dB(A)"},
        {"J2", "n 0.46"},
        {"K2", "s cavitation"},
        // A percentage opening stays a text; a Windows-1252 note arrives as its characters.
        {"B3", "n 20"},
        {"C3", "s 62%"},
        {"D3", "n 0.8"},
        {"K3", "s K\xC3\xBChler <&>"},
    };
    for (const auto& [ref, expected] : cells)
        EXPECT_EQ(facts[ref], expected) << ref;
    EXPECT_EQ(facts.count("E3"), 0u) << "an empty text is an empty cell";
    EXPECT_EQ(facts.count("bold B2"), 0u);
    // Wide enough for the longest text of each column.
    EXPECT_GE(std::stod(facts["width 7"]), 19.0) << "Abs. input pressure";
    EXPECT_GE(std::stod(facts["width 11"]), 11.0) << "K\xC3\xBChler <&>";
}

TEST_F(XlsxExport, CsvIsTheListsCsv) {
    const std::string path = folder.File("valves.CSV");
    std::string error;
    ASSERT_EQ(ExportFormatOfPath(path), ExportFormat::Csv);
    ASSERT_TRUE(ExportValveList(doc, path, ExportFormat::Csv, error)) << error;
    EXPECT_EQ(ReadBytes(path), ValveListCsv(doc));
    EXPECT_EQ(ExportFormatOfPath(folder.File("a.XLSX")), ExportFormat::Xlsx);
}

TEST_F(XlsxExport, AFailedExportLeavesTheOldFileAndSaysWhy) {
    const std::string old = "old export\r\n";
    const std::string path = folder.File("valves.xlsx");
    WriteBytes(path, old);
    struct Case {
        std::string path;
        const char* why;
    };
    WriteBytes(folder.File("plain.txt"), "x");
    const Case cases[] = {
        {folder.File("missing/valves.xlsx"), "No such file"},
        {folder.File("plain.txt/valves.xlsx"), "Not a directory"},
        {folder.Path().u8string(), "folder"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(ExportValveList(doc, c.path, ExportFormat::Xlsx, error)) << c.path;
        EXPECT_NE(error.find(c.path), std::string::npos) << error;
        EXPECT_NE(error.find(c.why), std::string::npos) << error;
    }
#ifndef _WIN32
    // A write that stops midway, as on a full disk, whoever the user is.
    for (const std::size_t list : {2u, 200u}) {
        for (std::size_t i = doc.m_nValves; i < list; ++i)
            doc.AddValve(FullValve("", "more"));
        struct rlimit before {};
        ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &before), 0);
        auto* handler = std::signal(SIGXFSZ, SIG_IGN);
        struct rlimit small = before;
        small.rlim_cur = 2048;
        ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
        std::string error;
        const bool exported = ExportValveList(doc, path, ExportFormat::Xlsx, error);
        ::setrlimit(RLIMIT_FSIZE, &before);
        std::signal(SIGXFSZ, handler);
        EXPECT_FALSE(exported) << list;
        EXPECT_FALSE(error.empty());
        EXPECT_EQ(ReadBytes(path), old) << list;
    }
#endif
    EXPECT_EQ(ReadBytes(path), old);
}

}  // namespace
