/*
 * Checks how recently opened paths are shortened, ordered, dropped and turned into menu text. A
 * parameterised suite feeds paths to AbbreviatePath with a limit of 30 characters, and two plain
 * tests drive CRecentFileList, where index 0 is the newest entry.
 */
#include <gtest/gtest.h>

#include "shell/RecentFileList.h"

namespace {

struct AbbreviationCase {
    const char* path;
    int maxLength;
    const char* expected;
};

class Abbreviation : public ::testing::TestWithParam<AbbreviationCase> {};

TEST_P(Abbreviation, KeepsTheNameAndShortensTheFolders) {
    const AbbreviationCase& c = GetParam();
    const QString shortened = AbbreviatePath(QString::fromUtf8(c.path), c.maxLength);
    EXPECT_EQ(shortened, QString::fromUtf8(c.expected));
    // Only a bare file name may exceed the limit: the last '/' section equals the whole text just
    // when no folder is left in it.
    EXPECT_TRUE(shortened.size() <= c.maxLength || shortened == shortened.section('/', -1));
}

// Folders next to the file are kept while they fit. "/home/.../qq/abc12.qlm" has 22 characters and
// putting "/projects" back would make 31, so it goes. When even the first folder with "..." is too
// long, the name stands alone.
INSTANTIATE_TEST_SUITE_P(
    Paths, Abbreviation,
    ::testing::Values(
        // clang-format off
        AbbreviationCase{"/home/u/a.qlm",                                30, "/home/u/a.qlm"},
        AbbreviationCase{"/home/user/projects/q/a1.qlm",                 30, "/home/user/projects/q/a1.qlm"},
        AbbreviationCase{"/home/user/projects/qq/abc12.qlm",             30, "/home/.../qq/abc12.qlm"},
        AbbreviationCase{"/home/user/projects/quelm/plant-room-a.qlm",   30, "/home/.../plant-room-a.qlm"},
        AbbreviationCase{"/home/user/one/two/three/four.qlm",            30, "/home/.../two/three/four.qlm"},
        AbbreviationCase{"/home/averyveryverylongusername/b.qlm",        30, "/home/.../b.qlm"},
        AbbreviationCase{"/verylongfolder/sub/averyverylongname12.qlm",  30, "averyverylongname12.qlm"},
        AbbreviationCase{"/srv/a-file-name-longer-than-thirty-chars.qlm", 30,
                         "a-file-name-longer-than-thirty-chars.qlm"},
        AbbreviationCase{"/a-name-of-exactly-thirty-c.qlm",              30, "a-name-of-exactly-thirty-c.qlm"}
        // clang-format on
        ));

TEST(RecentFileList, MenuTextNumbersTheEntryAndDoublesAmpersands) {
    CRecentFileList list(4);
    list.Add(QStringLiteral("/data/pumps & valves/plant.qlm"));
    list.Add(QStringLiteral("/work/here/near.qlm"));
    EXPECT_EQ(list.MenuText(0, QStringLiteral("/work/here")), QStringLiteral("&1 near.qlm"));
    // The folder is left out for a file directly in it, but /work is one level too high, so the
    // full path stays.
    EXPECT_EQ(list.MenuText(0, QStringLiteral("/work")), QStringLiteral("&1 /work/here/near.qlm"));
    EXPECT_EQ(list.MenuText(1, QStringLiteral("/work")),
              QStringLiteral("&2 /data/pumps && valves/plant.qlm"));
}

TEST(RecentFileList, KeepsTheLatestFourMostRecentFirst) {
    CRecentFileList list(4);
    for (const char* name : {"/p/1.qlm", "/p/2.qlm", "/p/3.qlm", "/p/4.qlm", "/p/5.qlm"})
        list.Add(QString::fromLatin1(name));
    // After five adds the list is 5, 4, 3, 2, with 1 pushed out. Adding 3 again moves it to the
    // front without a second copy or another loss.
    list.Add(QStringLiteral("/p/3.qlm"));
    ASSERT_EQ(list.Count(), 4);
    EXPECT_EQ(list[0], QStringLiteral("/p/3.qlm"));
    EXPECT_EQ(list[1], QStringLiteral("/p/5.qlm"));
    EXPECT_EQ(list[2], QStringLiteral("/p/4.qlm"));
    EXPECT_EQ(list[3], QStringLiteral("/p/2.qlm"));
    list.Remove(1);
    EXPECT_EQ(list.Count(), 3);
    EXPECT_EQ(list[1], QStringLiteral("/p/4.qlm"));
}

}  // namespace
