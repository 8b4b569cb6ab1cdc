/*
 * Checks how CArchive splits loaded bytes into lines and how it appends stored text to a buffer.
 * The table of cases pairs bytes with the lines expected from them, and both parameterised tests
 * run over it, so ReadString and SkipString must agree on where a line ends. The other tests cover
 * very long lines, mixed line ends over many lines, and calls against the archive's direction,
 * which must do nothing.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "platform/core/Archive.h"

namespace {

std::vector<std::string> ReadAll(const std::string& bytes) {
    CArchive archive = CArchive::ForLoading(bytes);
    std::vector<std::string> lines;
    std::string line;
    while (archive.ReadString(line))
        lines.push_back(line);
    // The read that ends the loop must also empty the string, so the text of the last line cannot
    // be taken for another one.
    EXPECT_TRUE(line.empty());
    EXPECT_FALSE(archive.ReadString(line)) << "a failed read stays failed";
    return lines;
}

struct LineCase {
    const char* name;
    std::string bytes;
    std::vector<std::string> lines;
    friend void PrintTo(const LineCase& c, std::ostream* os) { *os << c.name; }
};

class ArchiveLines : public ::testing::TestWithParam<LineCase> {};

TEST_P(ArchiveLines, ReadsTheLinesOfTheBytes) {
    EXPECT_EQ(ReadAll(GetParam().bytes), GetParam().lines);
}

TEST_P(ArchiveLines, SkipsAsManyLinesAsItReads) {
    const std::string bytes = GetParam().bytes;
    CArchive archive = CArchive::ForLoading(bytes);
    std::size_t skipped = 0;
    while (archive.SkipString())
        ++skipped;
    EXPECT_EQ(skipped, GetParam().lines.size());
}

using Lines = std::vector<std::string>;

// A CR ends its line and takes one more byte with it: an LF is dropped, while other bytes join the
// ended line. So "ab\r\r\n" gives "ab\r", and the LF left over makes an empty second line. A CR
// that is the very last byte ends a line only when text stands before it.
INSTANTIATE_TEST_SUITE_P(
    Rules, ArchiveLines,
    ::testing::Values(LineCase{"Nothing", "", {}},
                      LineCase{"CrLf", "a\r\nbc\r\n", Lines{"a", "bc"}},
                      LineCase{"LfOnly", "a\nbc\n", Lines{"a", "bc"}},
                      LineCase{"NoFinalLineEnd", "a\r\nbc", Lines{"a", "bc"}},
                      LineCase{"EmptyLines", "\r\n\n\r\n", Lines{"", "", ""}},
                      LineCase{"ExtraEmptyLineAtEnd", "a\r\n\r\n", Lines{"a", ""}},
                      LineCase{"CrTakesTheNextByte", "ab\rXcd\r\n", Lines{"abX", "cd"}},
                      LineCase{"CrTakesAnotherCr", "ab\r\r\n", Lines{"ab\r", ""}},
                      LineCase{"CrTakesTheNextByteOfAnEmptyLine", "\rXab\n", Lines{"X", "ab"}},
                      LineCase{"FinalCrEndsTheLine", "a\r\nbc\r", Lines{"a", "bc"}},
                      LineCase{"LoneFinalCrIsNoLine", "a\r\n\r", Lines{"a"}},
                      LineCase{"LoneCrIsNothing", "\r", Lines{}},
                      LineCase{"LoneLfIsAnEmptyLine", "\n", Lines{""}},
                      LineCase{"LfCr", "a\n\rb", Lines{"a", "b"}},
                      LineCase{"NulBytesAreText", std::string("a\0b\r\n\0", 6),
                               Lines{std::string("a\0b", 3), std::string("\0", 1)}},
                      LineCase{"HighBytesAreText", "Ventil f\xFCr \x80\r\n",
                               Lines{"Ventil f\xFCr \x80"}}),
    [](const ::testing::TestParamInfo<LineCase>& info) { return info.param.name; });

TEST(Archive, LinesHaveNoLengthLimit) {
    const std::string longLine(3'000'000, 'x');
    EXPECT_EQ(ReadAll(longLine + "\r\n" + longLine), (Lines{longLine, longLine}));
}

// Long runs of one kind of line end next to the other kind must still split exactly.
TEST(Archive, MixedLineEndsOverManyLines) {
    std::string bytes;
    Lines expected;
    for (int i = 0; i < 5000; ++i) {
        const std::string text = std::to_string(i);
        bytes += text + (i % 1000 == 999 ? "\r\n" : "\n");
        expected.push_back(text);
    }
    bytes += "last\rZ";
    expected.push_back("lastZ");
    EXPECT_EQ(ReadAll(bytes), expected);
}

TEST(Archive, StoringAppendsTheBytesAndNothingElse) {
    std::string buffer = "kept";
    CArchive archive = CArchive::ForStoring(buffer);
    EXPECT_TRUE(archive.IsStoring());
    archive.WriteString("a\r");
    archive.WriteString("");
    archive.WriteString(std::string("\0\xE9\n", 3));
    // Four kept bytes, two from the first write, none from the second and three from the third
    // make 9. The length is spelled out because the NUL would otherwise cut the literal short.
    EXPECT_EQ(buffer, std::string("kepta\r\0\xE9\n", 9));
    std::string line = "x";
    EXPECT_FALSE(archive.ReadString(line));
}

TEST(Archive, LoadingWritesNothing) {
    const std::string bytes = "a\n";
    CArchive archive = CArchive::ForLoading(bytes);
    EXPECT_FALSE(archive.IsStoring());
    archive.WriteString("b");
    std::string line;
    ASSERT_TRUE(archive.ReadString(line));
    EXPECT_EQ(line, "a");
}

}  // namespace
