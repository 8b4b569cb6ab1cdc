/*
 * Checks how the bytes of a project file become a list of valves and go back again. A file is just
 * eleven text lines per valve, with no header or count, so a shifted file shows only by a size
 * line that holds no size or by text left over at the end. The first group loads bytes from memory
 * through LoadBytes; the ValveFileOnDisk tests go through OnOpenDocument and OnSaveDocument and
 * also look at the error text, title, modified flag and view. The last group goes past the limit
 * of 1024 valves.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "document/Quelm2Doc.h"
#include "document/ValveFile.h"
#include "tests/document/ValveTestData.h"
#include "tests/support/TestFiles.h"

namespace {

using Valves = std::vector<CValveRecord>;

// The numbers 7 and 9 differ from the places 1 and 2 in a list, so a load that renumbered the
// valves would show.
const CValveRecord kSeven = FullValve("Valve 7", "");
const CValveRecord kNine = KvValve("Valve 9");

// The name becomes part of the test's name, so it must be unique and made of letters, digits or
// underscores. PrintTo keeps the file's bytes out of the test messages.
struct FileCase {
    const char* name;
    std::string bytes;
    Valves valves;
    bool damaged = false;  // the file is out of step: reported, nothing loaded
    friend void PrintTo(const FileCase& c, std::ostream* os) { *os << c.name; }
};

class ValveFileLoad : public ::testing::TestWithParam<FileCase> {};

TEST_P(ValveFileLoad, LoadsTheCompleteValvesAsStored) {
    CQuelm2Doc doc;
    if (GetParam().damaged) {
        EXPECT_THROW(LoadBytes(doc, GetParam().bytes), std::runtime_error);
        return;
    }
    LoadBytes(doc, GetParam().bytes);
    EXPECT_EQ(ValvesOf(doc), GetParam().valves);
    EXPECT_EQ(doc.GetLoadNotice(), "");
}

std::string WithoutLast(std::string text, std::size_t count) {
    // The count must not exceed the text's length, or the unsigned subtraction wraps round and
    // resize throws.
    text.resize(text.size() - count);
    return text;
}

// The first `count` lines of a valve's eleven.
std::string FirstLines(const CValveRecord& r, std::size_t count) {
    std::string bytes;
    const std::vector<std::string> lines = FileLines(r);
    // The count may be at most 11, as lines is indexed without a check.
    for (std::size_t i = 0; i < count; ++i)
        bytes += lines[i] + "\r\n";
    return bytes;
}

CValveRecord WithNotes(CValveRecord r, const std::string& notes) {
    r.m_strNotes = notes;
    return r;
}

CValveRecord WithSize(CValveRecord r, const std::string& size) {
    r.m_strSize = size;
    return r;
}

// The cases without a final line end need a note here: cutting the line end of an empty note would
// leave no eleventh line at all. The definition must stay below kNine, which it copies.
const CValveRecord kNineNoted = WithNotes(kNine, "last");

// In NoteBrokenByLf the first valve takes 12 lines, so "Valve 9" is read as the second valve's
// size. In the last valve the same break leaves one line of text over, as in TwelveLines. Ten
// empty lines are too few for a valve and hold no text, so they are ignored, but eleven make a
// valve, since an empty size is accepted. "cavi", CR and X load as "caviX" when the file ends
// there; with more text after the X the file is damaged.
INSTANTIATE_TEST_SUITE_P(
    Cases, ValveFileLoad,
    ::testing::Values(
        FileCase{"ZeroLength", "", Valves{}},
        // An incomplete last valve that holds text, or a size line holding something else,
        // is a file out of step (a text broken over two lines): damaged, not shifted.
        FileCase{"TwelveLines", FileOf({kSeven}) + "Valve 8\r\n", Valves{}, true},
        FileCase{"TenLines", FirstLines(kSeven, 10), Valves{}, true},
        FileCase{"NoteBrokenByLf", FileOf({WithNotes(kSeven, "first\nsecond"), kNine}), Valves{},
                 true},
        FileCase{"NoteBrokenByLfInTheLastValve", FileOf({kSeven, WithNotes(kNine, "a\nb")}),
                 Valves{}, true},
        FileCase{"NoteBrokenByCr", FileOf({WithNotes(kSeven, "first\rsecond"), kNine}), Valves{},
                 true},
        FileCase{"SizeLineOfWords", FileOf({kSeven, WithSize(kNine, "Valve 2")}), Valves{}, true},
        // Sizes as a size line holds them; empty lines at the end are the file's end.
        FileCase{"SizesWithDn", FileOf({WithSize(kSeven, "DN 65"), WithSize(kNine, "")}),
                 Valves{WithSize(kSeven, "DN 65"), WithSize(kNine, "")}},
        FileCase{"TenEmptyLinesAtTheEnd", FileOf({kSeven}) + std::string(10, '\n'), Valves{kSeven}},
        FileCase{"NoteEndingInLf", FileOf({WithNotes(kSeven, "a\n")}),
                 Valves{WithNotes(kSeven, "a")}},
        // CR CR keeps one CR in the line, which a record cannot hold: it becomes a blank.
        FileCase{"CrCrInALine", FirstLines(kSeven, 10) + "cavi\r\r\n",
                 Valves{WithNotes(kSeven, "cavi ")}},
        FileCase{"CrLf", FileOf({kSeven, kNine}), Valves{kSeven, kNine}},
        FileCase{"LfOnly", FileOf({kSeven, kNine}, "\n"), Valves{kSeven, kNine}},
        FileCase{"NoFinalCrLf", WithoutLast(FileOf({kSeven, kNineNoted}), 2),
                 Valves{kSeven, kNineNoted}},
        FileCase{"NoFinalLf", WithoutLast(FileOf({kSeven, kNineNoted}, "\n"), 1),
                 Valves{kSeven, kNineNoted}},
        FileCase{"ExtraEmptyLine", FileOf({kSeven, kNine}) + "\r\n", Valves{kSeven, kNine}},
        FileCase{"CrFollowedByAnotherByte", FirstLines(kSeven, 10) + "cavi\rXtation\r\n", Valves{},
                 true},
        FileCase{"CrFollowedByAnotherByteAtTheEnd", FirstLines(kSeven, 10) + "cavi\rX",
                 Valves{WithNotes(kSeven, "caviX")}},
        FileCase{"AnyElevenLinesMakeAValve", std::string(11, '\n'), Valves{CValveRecord()}}),
    [](const ::testing::TestParamInfo<FileCase>& info) { return info.param.name; });

TEST(ValveFile, WritesElevenCrLfLinesPerValveInFileOrder) {
    CQuelm2Doc doc;
    doc.AddValve(FullValve("", "heavy cavitation"));
    doc.AddValve(KvValve(""));
    // AddValve names the valves whose item is empty. Empty texts keep their lines, because only
    // its place tells which field a line belongs to.
    EXPECT_EQ(SaveBytes(doc),
              "Valve 1\r\n65\r\n3.5\r\n11.4\r\n1.0 dm3/s\r\n10 kPa\r\n2 bar\r\n45 dB(A)\r\n"
              "50.0 C\r\n0.46\r\nheavy cavitation\r\n"
              "Valve 2\r\n20\r\n62%\r\n0.8\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n");

    CQuelm2Doc loaded;
    LoadBytes(loaded, SaveBytes(doc));
    EXPECT_EQ(ValvesOf(loaded), ValvesOf(doc));
}

TEST(ValveFile, AnEmptyListSavesAsNoBytes) {
    CQuelm2Doc doc;
    EXPECT_EQ(SaveBytes(doc), "");
}

TEST(ValveFile, ReadValveRecordYieldsNothingForAnIncompleteValve) {
    const std::string bytes = FileOf({kSeven}) + "a\r\nb\r\n";
    CArchive archive = CArchive::ForLoading(bytes);
    const auto first = ReadValveRecord(archive);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(*first, kSeven);
    // Two lines are too few for a valve, and asking again still gives null, so a loop can read
    // until null.
    EXPECT_EQ(ReadValveRecord(archive), nullptr);
    EXPECT_EQ(ReadValveRecord(archive), nullptr);
}

TEST(ValveFile, ReadValveRecordTellsAnIncompleteValveWithTextFromTrailingEmptyLines) {
    // The third tail starts with an empty line and has its text in the second, so each leftover
    // line matters, not just the first.
    for (const auto& [tail, withText] : std::vector<std::pair<std::string, bool>>{
             {"", false}, {"\r\n\r\n", false}, {"\r\nb\r\n", true}}) {
        const std::string bytes = FileOf({kSeven}) + tail;
        CArchive archive = CArchive::ForLoading(bytes);
        // Starts as true to prove that a complete valve sets it to false.
        bool partial = true;
        ASSERT_NE(ReadValveRecord(archive, &partial), nullptr);
        EXPECT_FALSE(partial);
        EXPECT_EQ(ReadValveRecord(archive, &partial), nullptr);
        EXPECT_EQ(partial, withText) << tail;
    }
}

class ValveFileOnDisk : public ::testing::Test {
protected:
    TempFolder folder;
    CQuelm2Doc doc;
    CountingView view;
    std::string error;
    void SetUp() override { doc.AddView(&view); }
};

TEST_F(ValveFileOnDisk, Windows1252TextsSaveBackByteForByte) {
    // The literals are split where a hex digit follows an escape, since "\xB0C" would be read as
    // one number. Bytes above 7F must pass through load and save without conversion.
    const std::string bytes =
        "Valve 1\r\n80\r\n4.5\r\n25.0\r\n5.0 m3/h\r\n40 kPa\r\n3 bar\r\n<28 dB(A)\r\n"
        "60.0 \xB0"
        "C\r\n0.30\r\nK\xFChlwasser \x80 \x96 Stra\xDF"
        "e\r\n";
    const std::string in = folder.File("old.qlm");
    const std::string out = folder.File("new.qlm");
    WriteBytes(in, bytes);

    ASSERT_TRUE(doc.OnOpenDocument(in, error)) << error;
    ASSERT_EQ(doc.m_nValves, 1);
    EXPECT_EQ(doc.m_pValves[0]->m_strNotes,
              "K\xFChlwasser \x80 \x96 Stra\xDF"
              "e");
    ASSERT_TRUE(doc.OnSaveDocument(out, error)) << error;
    EXPECT_EQ(ReadBytes(out), bytes);
}

// A damaged file is reported with its name, and nothing of it is loaded.
TEST_F(ValveFileOnDisk, ADamagedFileIsReportedByNameAndLoadsNothing) {
    const std::string path = folder.File("p.qlm");
    WriteBytes(path, FileOf({WithNotes(kSeven, "first\nsecond"), kNine}));
    doc.AddValve(kSeven);
    EXPECT_FALSE(doc.OnOpenDocument(path, error));
    EXPECT_NE(error.find("p.qlm"), std::string::npos) << error;
    EXPECT_NE(error.find("damaged"), std::string::npos) << error;
    EXPECT_NE(error.find("line 13"), std::string::npos) << error;
    // The valve added before the open is gone too, unlike after opening a missing file.
    EXPECT_EQ(doc.m_nValves, 0);
}

// The writer refuses a text that would break over two lines (or a size no reader would take),
// and the file on disk stays as it was.
TEST_F(ValveFileOnDisk, ATextThatWouldShiftTheFileIsRefusedAndTheFileKept) {
    const std::string path = folder.File("p.qlm");
    const std::string before = FileOf({kSeven});
    for (const CValveRecord& bad : {WithNotes(kNine, "first\nsecond"), WithNotes(kNine, "a\rb"),
                                    WithSize(kNine, "Valve 2"), [] {
                                        CValveRecord r = kNine;
                                        r.m_strKv = "0.8\r\n";
                                        return r;
                                    }()}) {
        // Written anew for each case, so that the comparison below starts from known bytes.
        WriteBytes(path, before);
        CQuelm2Doc list;
        list.InsertValves(0, {kSeven, bad});
        list.SetModifiedFlag(true);
        EXPECT_FALSE(list.OnSaveDocument(path, error));
        EXPECT_NE(error.find("p.qlm"), std::string::npos) << error;
        EXPECT_NE(error.find("cannot keep"), std::string::npos) << error;
        EXPECT_EQ(ReadBytes(path), before);
        // A refused save must leave the flag set, or the list would pass for saved.
        EXPECT_TRUE(list.IsModified());
    }
}

// Every way a note enters the list turns a line break into one blank.
TEST(ValveFile, NotesAreOneLine) {
    CQuelm2Doc list;
    list.AddValve(kSeven);
    for (const auto& [typed, kept] :
         std::vector<std::pair<std::string, std::string>>{{"first\nsecond", "first second"},
                                                          {"first\rsecond", "first second"},
                                                          {"first\r\nsecond", "first second"},
                                                          {"\r\n\n\r", "   "}}) {
        // CR LF counts as one break, so the last case gives three blanks: for CR LF, for LF and
        // for CR.
        list.SetValveNotes(0, typed);
        EXPECT_EQ(list.m_pValves[0]->m_strNotes, kept);
    }
}

TEST_F(ValveFileOnDisk, OpeningAZeroLengthFileEmptiesAnOpenProject) {
    doc.AddValve(kSeven);
    doc.AddValve(kNine);
    const std::string path = folder.File("empty.qlm");
    WriteBytes(path, "");
    const int updatesBefore = view.updates;

    ASSERT_TRUE(doc.OnOpenDocument(path, error)) << error;
    EXPECT_EQ(doc.m_nValves, 0);
    // The slot is cleared as well as the count, so no pointer to an old valve stays behind.
    EXPECT_EQ(doc.m_pValves[0], nullptr);
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(doc.GetTitle(), "empty.qlm");
    EXPECT_GT(view.updates, updatesBefore);
}

TEST_F(ValveFileOnDisk, OpenKeepsTheStoredNamesAndIsNotModified) {
    const std::string path = folder.File("gaps.qlm");
    WriteBytes(path, FileOf({kSeven, kNine}));
    ASSERT_TRUE(doc.OnOpenDocument(path, error)) << error;
    // Opening keeps the stored names, whereas InsertValves renumbers pasted ones.
    EXPECT_EQ(ValvesOf(doc), (Valves{kSeven, kNine}));
    EXPECT_FALSE(doc.IsModified());
}

TEST_F(ValveFileOnDisk, AMissingFileLeavesTheListAndItsModifiedFlag) {
    doc.AddValve(kSeven);
    const Valves before = ValvesOf(doc);
    // The open fails before the list is touched, so valve, flag and title stay.
    EXPECT_FALSE(doc.OnOpenDocument(folder.File("nowhere.qlm"), error));
    EXPECT_EQ(ValvesOf(doc), before);
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(doc.GetTitle(), "Untitled");
}

// Files with more valves than the list holds: the first 1024 load, the rest are counted.
struct OverfullCase {
    // Must be at least MAX_VALVES, because the test takes that many from the front of its list by
    // iterator.
    int valvesInFile;
    std::string extraBytes;
    std::string notice;
};

class ValveFileOverfull : public ::testing::TestWithParam<OverfullCase> {};

TEST_P(ValveFileOverfull, LoadsTheFirst1024AndSaysHowManyWereLeft) {
    Valves valves;
    for (int i = 1; i <= GetParam().valvesInFile; ++i) {
        valves.push_back(FullValve("Valve " + std::to_string(i), "n" + std::to_string(i)));
    }
    const std::string first1024 = FileOf(Valves(valves.begin(), valves.begin() + MAX_VALVES));
    const std::string bytes = FileOf(valves) + GetParam().extraBytes;

    TempFolder folder;
    const std::string path = folder.File("big.qlm");
    WriteBytes(path, bytes);
    CQuelm2Doc doc;
    std::string error;
    ASSERT_TRUE(doc.OnOpenDocument(path, error)) << error;
    EXPECT_EQ(doc.m_nValves, MAX_VALVES);
    EXPECT_EQ(doc.m_pValves[MAX_VALVES - 1]->m_strNotes, "n1024");
    EXPECT_EQ(doc.GetLoadNotice(), GetParam().notice);

    // A save writes the loaded valves only, so the bytes equal a file of the first 1024.
    EXPECT_EQ(SaveBytes(doc), first1024);
    ASSERT_TRUE(doc.OnNewDocument());
    EXPECT_EQ(doc.GetLoadNotice(), "");
}

// Beyond the limit only complete valves count, and a leftover tail is no damage: 1024 valves and a
// lone "Valve 1025" line load without a notice, though the same kind of tail is refused in
// TwelveLines. With 1025 valves 1 "was" left out, with 1030 6 "were".
INSTANTIATE_TEST_SUITE_P(
    Cases, ValveFileOverfull,
    ::testing::Values(
        OverfullCase{1024, "", ""}, OverfullCase{1024, "Valve 1025\r\n", ""},
        OverfullCase{1025, "a\nb\n",
                     "The file holds 1025 valves; only the first 1024 were loaded, 1 was not "
                     "loaded."},
        OverfullCase{1030, "",
                     "The file holds 1030 valves; only the first 1024 were loaded, 6 were not "
                     "loaded."}));

}  // namespace
