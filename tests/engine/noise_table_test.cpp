/*
 * Pins down how a noise table file becomes 110 numbers in memory. The tests write small files into
 * a temporary folder or pass text straight to the parser, then look at the values, the return
 * value of Load and the flag for a whole file. They keep apart three outcomes: a file that cannot
 * be read leaves the old values, a readable one overwrites them, and a damaged one still loads but
 * is marked. The last test covers how the path is built from folder and size.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/NoiseTable.h"
#include "tests/engine/FifoGuard.h"
#include "tests/support/TestFiles.h"

#ifndef _WIN32
#include <sys/stat.h>
#endif

namespace {

// The numbers 0 ... 109 as text, with the given separator after every tenth.
std::string Counting(const char* rowBreak) {
    std::string text;
    for (int k = 0; k < kDlfValueCount; ++k) {
        // The fraction is k % 7, so the last entry is 109.4 (109 % 7 is 4), and a lost or shifted
        // number changes the values that follow.
        text += std::to_string(k) + "." + std::to_string(k % 7);
        text += (k % 10 == 9) ? rowBreak : " ";
    }
    return text;
}

bool LoadFile(const TempFolder& folder, const std::string& name, DlfTable& table) {
    // A path too long for the table's buffer would be cut short here, and Load would then look for
    // another name.
    std::snprintf(table.path, sizeof table.path, "%s", (folder.Path() / name).string().c_str());
    return table.Load();
}

TEST(NoiseTable, LineLayoutCarriesNoMeaning) {
    TempFolder folder;
    WriteBytes(folder.Path() / "grid.prn", Counting("\n"));
    WriteBytes(folder.Path() / "line.prn", Counting(" "));
    WriteBytes(folder.Path() / "crlf.prn", Counting("\r\n") + "999 trailing words");
    DlfTable grid, line, crlf;
    ASSERT_TRUE(LoadFile(folder, "grid.prn", grid));
    ASSERT_TRUE(LoadFile(folder, "line.prn", line));
    ASSERT_TRUE(LoadFile(folder, "crlf.prn", crlf));
    for (int k = 0; k < kDlfValueCount; ++k) {
        EXPECT_EQ(grid.values[k], line.values[k]) << k;
        EXPECT_EQ(grid.values[k], crlf.values[k]) << k;
    }
    EXPECT_EQ(grid.values[109], static_cast<double>(109.4f));
    // What follows the 110th number is read past, but makes the file damaged.
    EXPECT_TRUE(grid.whole);
    EXPECT_TRUE(line.whole);
    EXPECT_FALSE(crlf.whole);
}

TEST(NoiseTable, ValuesCarrySinglePrecisionOnly) {
    double values[kDlfValueCount];
    // Covers the accepted spellings: an exponent, a plus sign, no digit before the point and none
    // after it. The last two numbers fit a double but not a float.
    const std::string text = "0.1 -2.5e1 +3 .5 7. 1e-50 1e50";
    ParseDlfValues(text.data(), text.size(), values);
    EXPECT_EQ(values[0], static_cast<double>(0.1f));
    // As a double, 0.1 would be off by about 1.5e-9 and fail this tolerance; only the value
    // rounded to float passes.
    EXPECT_NEAR(values[0], 0.100000001490116, 1e-15);
    EXPECT_EQ(values[1], -25.0);
    EXPECT_EQ(values[2], 3.0);
    EXPECT_EQ(values[3], 0.5);
    EXPECT_EQ(values[4], 7.0);
    EXPECT_EQ(values[5], 0.0);  // underflows a float
    EXPECT_TRUE(std::isinf(values[6]));
    EXPECT_TRUE(std::isinf(values[109]));  // the rest repeat the last number read
}

TEST(NoiseTable, AFailedReadBlocksEveryLaterRead) {
    std::string text;
    // Entry 49 is a word while good numbers follow it. The parser must not resume at 50, so
    // entries 49 to 109 repeat 48.
    for (int k = 0; k < kDlfValueCount; ++k)
        text += (k == 49 ? "word" : std::to_string(k)) + " ";
    double values[kDlfValueCount];
    ParseDlfValues(text.data(), text.size(), values);
    EXPECT_EQ(values[48], 48.0);
    for (int k = 49; k < kDlfValueCount; ++k)
        EXPECT_EQ(values[k], 48.0) << k;
}

TEST(NoiseTable, NothingReadableMeansZeros) {
    // The last two start like a number but are not one: a sign without a digit, and an exponent
    // without digits. The 5 after them must not be picked up.
    const std::string cases[] = {"", "   \n\n", "abc 1 2 3", "- 5", "1e+ 5"};
    for (const std::string& text : cases) {
        double values[kDlfValueCount];
        // Filled with 99 first, so the zeros below can only come from the parser.
        for (double& v : values)
            v = 99.0;
        ParseDlfValues(text.data(), text.size(), values);
        for (double v : values)
            ASSERT_EQ(v, 0.0) << '"' << text << '"';
    }
}

TEST(NoiseTable, MissingFileLeavesValuesAndEmptyFileReadsZeros) {
    TempFolder folder;
    DlfTable table;
    for (double& v : table.values)
        v = 42.0;
    EXPECT_FALSE(LoadFile(folder, "absent.prn", table));
    EXPECT_EQ(table.values[0], 42.0);
    WriteBytes(folder.Path() / "empty.prn", "");
    // Load succeeds on an empty file, so its return value alone does not tell a usable table;
    // DlfTableSound has to be asked as well.
    EXPECT_TRUE(LoadFile(folder, "empty.prn", table));
    EXPECT_EQ(table.values[0], 0.0);
    EXPECT_EQ(table.values[109], 0.0);
    EXPECT_FALSE(DlfTableSound(table)) << "an empty file is damaged, not a table of zeros";
}

// Whatever stands in a data file's place that is not a readable regular file counts as
// missing: nothing is read, the values stay, and nothing waits.
TEST(NoiseTable, AnythingButARegularFileCountsAsMissing) {
    TempFolder folder;
    struct Case {
        const char* name;
        std::filesystem::path path;
    };
    std::vector<Case> cases;
    std::filesystem::create_directory(folder.Path() / "dlf40.prn");
    cases.push_back({"folder", folder.Path() / "dlf40.prn"});
#ifndef _WIN32
    const std::filesystem::path fifo = folder.Path() / "dlf50.prn";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    cases.push_back({"FIFO", fifo});
    const std::filesystem::path locked = folder.Path() / "dlf65.prn";
    WriteBytes(locked, "1 2 3\n");
    std::filesystem::permissions(locked, std::filesystem::perms::none);
    // A user with full rights, such as root, can read the file even without permission bits. The
    // case is added only where reading is really refused.
    if (::access(locked.c_str(), R_OK) != 0) cases.push_back({"unreadable file", locked});
#endif
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DlfTable table;
        for (double& v : table.values)
            v = 42.0;
        std::snprintf(table.path, sizeof table.path, "%s", c.path.string().c_str());
        // Starts as true, so the check for false also shows that Load ran and returned.
        bool loaded = true;
#ifndef _WIN32
        // Opening a FIFO for reading normally blocks until someone opens it for writing, and
        // nobody does here, so the call runs under the guard.
        ExpectNoWaitOnFifos([&] { loaded = table.Load(); }, {fifo});
#else
        loaded = table.Load();
#endif
        EXPECT_FALSE(loaded);
        EXPECT_EQ(table.values[0], 42.0);
        EXPECT_EQ(table.values[109], 42.0);
    }
}

TEST(NoiseTable, LargeFileIsStreamedAcrossBufferBoundaries) {
    // Numbers that straddle the reader's internal buffer must still be read whole.
    TempFolder folder;
    // The first number takes bytes 4090 to 4096, so a boundary at 4096 splits it into "123.45" and
    // "6". A reader that forgot the first part would not return 123.456.
    std::string text(4090, ' ');
    text += "123.456";
    for (int k = 1; k < kDlfValueCount; ++k)
        text += " " + std::to_string(k);
    text += " " + std::string(100000, '7');  // past the 110th number: never read
    WriteBytes(folder.Path() / "big.prn", text);
    DlfTable table;
    ASSERT_TRUE(LoadFile(folder, "big.prn", table));
    EXPECT_EQ(table.values[0], static_cast<double>(123.456f));
    EXPECT_EQ(table.values[109], 109.0);
}

TEST(NoiseTable, PathFollowsTheNominalSize) {
    DlfTable table;
    ASSERT_TRUE(SetDlfPath(table, "data", 65));
#ifdef _WIN32
    EXPECT_STREQ(table.path, "data\\dlf65.prn");
#else
    EXPECT_STREQ(table.path, "data/dlf65.prn");
#endif
    // The folder already ends in a separator, so no second one may be added.
    ASSERT_TRUE(SetDlfPath(table, "/opt/quelm/data/", 300));
    EXPECT_STREQ(table.path, "/opt/quelm/data/dlf300.prn");
    // The folder alone is as long as the whole path buffer, which leaves no room for the file name
    // or the terminating zero.
    const std::string tooLong(kDlfPathCapacity, 'x');
    EXPECT_FALSE(SetDlfPath(table, tooLong.c_str(), 20));
    EXPECT_FALSE(table.Load());
}

}  // namespace
