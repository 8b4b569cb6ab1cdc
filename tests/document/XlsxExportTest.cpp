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
#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>
#endif

namespace {

// Reads the workbook with Python's zipfile and prints what a spreadsheet would show:
// "sheets NAME,NAME...", "frozen ROWS", "width COLUMN WIDTH", "bold REF" for bold cells, and
// "REF n VALUE" or "REF s TEXT" for each cell (n: a number, s: a text).
const char kReader[] = R"(
import re, sys, zipfile
z = zipfile.ZipFile(sys.argv[1])
ns = '{http://schemas.openxmlformats.org/spreadsheetml/2006/main}'
import xml.etree.ElementTree as ET
wb = ET.fromstring(z.read('xl/workbook.xml'))
print('sheets', ','.join(s.get('name') for s in wb.iter(ns + 'sheet')))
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
    std::string text;
    while (std::fgets(line, sizeof line, pipe)) {
        text += line;
        if (text.back() != '\n') continue;  // a long cell: the rest of its line follows
        text.pop_back();
        const std::size_t space = text.find(' ');
        if (text.rfind("bold ", 0) == 0 || text.rfind("width ", 0) == 0) {
            const std::size_t second = text.find(' ', space + 1);
            facts[text.substr(0, second)] =
                text.substr(second == std::string::npos ? text.size() : second + 1);
        } else {
            facts[text.substr(0, space)] = text.substr(space + 1);
        }
        text.clear();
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

    // The list's own sheet first, the schedule and the bill of materials after it.
    EXPECT_EQ(facts["sheets"], "Valves,Schedule,Bill of materials");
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

// A cell holds at most 32 767 characters and no NUL: a text beyond that is written as far as it
// goes, and a warning names the cell, so that nothing is lost without a word.
TEST_F(XlsxExport, TextsACellCannotHoldWholeAreNamed) {
    CValveRecord longNote = KvValve("");
    longNote.m_strNotes = std::string(40000, 'n');
    CValveRecord nulItem = KvValve("");
    doc.AddValve(longNote);
    doc.AddValve(nulItem);
    doc.m_pValves[3]->m_strNotes = std::string("A\0B", 3);

    std::string bytes, why;
    std::vector<std::string> warnings;
    ASSERT_TRUE(ValveListXlsx(doc, bytes, why, &warnings)) << why;
    const std::string path = folder.File("cut.xlsx");
    WriteBytes(path, bytes);
    auto facts = ReadWorkbook(path, folder);
    EXPECT_EQ(facts["K4"], "s " + std::string(32767, 'n'));
    EXPECT_EQ(facts["K5"],
              "s A\xEF\xBF\xBD"
              "B");
    ASSERT_EQ(warnings.size(), 2u);
    EXPECT_EQ(warnings[0],
              "Cell K4 (Notes, list entry 3): only the first 32767 of its 40000 "
              "characters were written; a workbook cell holds no more.");
    EXPECT_EQ(warnings[1],
              "Cell K5 (Notes, list entry 4): a NUL character, which a workbook "
              "cannot hold, was written as U+FFFD.");

    // Texts that fit give no warning; the desktop's export hands them on too.
    warnings.clear();
    CQuelm2Doc plain;
    plain.AddValve(FullValve("", std::string(32767, 'x')));
    ASSERT_TRUE(
        ExportValveList(plain, folder.File("plain.xlsx"), ExportFormat::Xlsx, why, &warnings))
        << why;
    EXPECT_EQ(warnings, std::vector<std::string>{});
}

#ifndef _WIN32
// What the process prints on stderr while `work` runs.
template <class Work>
std::string StandardErrorOf(const TempFolder& folder, Work work) {
    const std::string file = folder.File("stderr.txt");
    std::fflush(stderr);
    const int saved = ::dup(2);
    const int sink = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ::dup2(sink, 2);
    ::close(sink);
    work();
    std::fflush(stderr);
    ::dup2(saved, 2);
    ::close(saved);
    return ReadBytes(file);
}

// The one message says in our words what failed and why. The writer library's own
// diagnostics ("[ERROR][./src/packager.c:...]") stay on the process's stderr, where a program
// run from a terminal shows them: nothing else is printed there.
TEST_F(XlsxExport, AWorkbookThatCannotBeMadeSaysWhyInOneMessage) {
    for (int i = 0; i < 200; ++i)
        doc.AddValve(FullValve("", "a note long enough to fill the sheet's temporary file"));
    const std::string path = folder.File("valves.xlsx");
    WriteBytes(path, "old");
    std::string error;
    bool exported = true;
    // A file size limit makes every write of the temporary files stop, as a full folder does.
    const std::string printed = StandardErrorOf(folder, [&] {
        struct rlimit before {};
        ::getrlimit(RLIMIT_FSIZE, &before);
        auto* handler = std::signal(SIGXFSZ, SIG_IGN);
        struct rlimit small = before;
        small.rlim_cur = 4096;
        ::setrlimit(RLIMIT_FSIZE, &small);
        exported = ExportValveList(doc, path, ExportFormat::Xlsx, error);
        ::setrlimit(RLIMIT_FSIZE, &before);
        std::signal(SIGXFSZ, handler);
    });
    EXPECT_FALSE(exported);
    std::istringstream lines(printed);
    for (std::string line; std::getline(lines, line);)
        EXPECT_EQ(line.rfind("[ERROR]", 0), 0u) << line;
    EXPECT_NE(error.find("the workbook could not be made in the temporary folder"),
              std::string::npos)
        << error;
    EXPECT_NE(error.find("File too large"), std::string::npos) << error;
    EXPECT_EQ(error.find(".."), std::string::npos) << error;
    EXPECT_EQ(ReadBytes(path), "old");
}

TEST_F(XlsxExport, AMissingTemporaryFolderIsNamed) {
    const char* old = std::getenv("TMPDIR");
    const std::string kept = old ? old : "";
    const std::string missing = folder.File("no-such-folder");
    ::setenv("TMPDIR", missing.c_str(), 1);
    std::string bytes, why;
    const bool made = ValveListXlsx(doc, bytes, why);
    if (old)
        ::setenv("TMPDIR", kept.c_str(), 1);
    else
        ::unsetenv("TMPDIR");
    EXPECT_FALSE(made);
    EXPECT_NE(why.find(missing), std::string::npos) << why;
}
#endif

}  // namespace
