/*
 * Checks that a file name held as raw bytes survives the way into a QString and back, even where
 * the bytes are not UTF-8. The table test calls the conversion functions directly. The fixture
 * test follows one such name through the desktop: command line, window title, Save, the
 * recent-file list and a second start. Paths are compared as bytes, because different bad bytes
 * look alike once they are shown.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QSettings>
#include <string>

#include "platform/qt/FileNames.h"
#include "shell/CommandIds.h"
#include "shell/CommandLineInfo.h"
#include "shell/DocManager.h"
#include "tests/shell/ShellFixture.h"

namespace {

// Each byte outside a valid sequence is shown as one replacement character, so the broken-off E2
// 82 gives two and the surrogate ED A0 80 gives three, while the held name still returns the exact
// bytes.
TEST(FileNames, EveryByteComesBackAndOnlyTheShownNameLosesWhatIsNotUtf8) {
    struct Case {
        const char* name;
        std::string bytes;
        QString shown;
    };
    const Case cases[] = {
        {"plain", "plant.qlm", QStringLiteral("plant.qlm")},
        {"UTF-8",
         "K\xC3\xBC"
         "che.qlm",
         QStringLiteral("K\u00FCche.qlm")},
        {"a character outside the first plane", "\xF0\x9F\x98\x80.qlm",
         QStringLiteral("\U0001F600.qlm")},
        {"Latin-1", "caf\xE9.qlm", QStringLiteral("caf\uFFFD.qlm")},
        {"a byte no encoding uses", "\xFF", QStringLiteral("\uFFFD")},
        {"an overlong slash",
         "a\xC0\xAF"
         "b",
         QStringLiteral("a\uFFFD\uFFFDb")},
        {"an encoded surrogate", "\xED\xA0\x80", QStringLiteral("\uFFFD\uFFFD\uFFFD")},
        {"a sequence broken off", "\xE2\x82", QStringLiteral("\uFFFD\uFFFD")},
        {"a folder not UTF-8", "/tmp/\xE9t\xE9/x.qlm", QStringLiteral("/tmp/\uFFFDt\uFFFD/x.qlm")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString held = FileNameFromBytes(c.bytes);
        EXPECT_EQ(FileNameBytes(held), c.bytes);
        EXPECT_EQ(ShownFileName(held), c.shown);
    }
}

class NonUtf8Names : public ShellTest {
protected:
    // A project whose name is Latin-1 bytes: "café.qlm" as an old system wrote it.
    std::string ProjectBytes() const { return FileNameBytes(FilePath("caf")) + "\xE9.qlm"; }
};

TEST_F(NonUtf8Names, TheDesktopOpensSavesListsAndShowsSuchAFile) {
    CQuelm2Doc written;
    written.AddValve(SampleValve());
    written.AddValve(SampleValve());
    std::string error;
    ASSERT_TRUE(written.OnSaveDocument(ProjectBytes(), error)) << error;

    // argv needs writable characters that stay in place during the call, so both strings are named
    // variables.
    std::string program = "quelm";
    std::string argument = ProjectBytes();
    char* argv[] = {program.data(), argument.data()};
    ASSERT_TRUE(Start(CommandLineArguments(2, argv)));
    EXPECT_EQ(Doc().m_nValves, 2);
    EXPECT_EQ(Doc().GetPathName(), ProjectBytes());
    EXPECT_EQ(Frame().windowTitle(),
              QStringLiteral("caf\uFFFD.qlm - Valve sizing & selection program 2.1"));

    // Saved back under the same bytes.
    Doc().RemoveValve(0);
    ASSERT_TRUE(Frame().OnCommand(ID_FILE_SAVE));
    CQuelm2Doc reread;
    ASSERT_TRUE(reread.OnOpenDocument(ProjectBytes(), error)) << error;
    EXPECT_EQ(reread.m_nValves, 1);

    // The recent-file list keeps the bytes from one run to the next, and shows the name.
    App().ExitInstance();
    // The old application is gone before the second Start(), which gets no arguments, so the one
    // recent file can come only from what was stored.
    m_app.reset();
    ASSERT_TRUE(Start());
    ASSERT_EQ(App().GetRecentFiles().Count(), 1);
    EXPECT_EQ(FileNameBytes(App().GetRecentFiles()[0]), ProjectBytes());
    EXPECT_TRUE(
        App().GetRecentFiles().MenuText(0, FilePath("")).contains(QStringLiteral("\uFFFD")));
    ASSERT_TRUE(Frame().OnCommand(ID_FILE_MRU_FILE1));
    EXPECT_EQ(Doc().GetPathName(), ProjectBytes());
    EXPECT_EQ(Doc().m_nValves, 1);
}

}  // namespace
