/*
 * Checks how program arguments become a start command, a file name and a few flags.
 * ParseCommandLine is run over tables of argument lists, while SwitchName is tested by itself for
 * the question that comes first: is an argument a switch or a path? That answer also depends on
 * the file system, because a slash and a word may name something that exists in the root folder.
 * One test therefore looks for a real entry there before it builds its cases.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <algorithm>

#include "shell/CommandLineInfo.h"

namespace {

// One argument list and what it must give. The first argument that is not a switch becomes the
// file name and later ones are ignored, so "a.qlm b.qlm" opens a.qlm. Unregistering wins over
// opening but keeps the file name, and unknown switches change nothing.
struct ParseCase {
    QStringList arguments;
    CCommandLineInfo::ShellCommand command;
    const char* fileName;
    // Embedding and automation turn the splash off, in either letter case and at any position;
    // unregistering alone leaves it on.
    bool splash;
    bool quitAfterShow;
};

class CommandLine : public ::testing::TestWithParam<ParseCase> {};

TEST_P(CommandLine, Parses) {
    const ParseCase& c = GetParam();
    const CCommandLineInfo info = ParseCommandLine(c.arguments);
    EXPECT_EQ(info.m_nShellCommand, c.command) << c.arguments.join(' ').toStdString();
    // QString treats null and empty as equal here, so "" in the table also matches a name that was
    // never set.
    EXPECT_EQ(info.m_strFileName, QString::fromUtf8(c.fileName));
    EXPECT_EQ(info.m_bShowSplash, c.splash);
    EXPECT_EQ(info.m_bQuitAfterShow, c.quitAfterShow);
}

using C = CCommandLineInfo;
INSTANTIATE_TEST_SUITE_P(
    Forms, CommandLine,
    ::testing::Values(
        // clang-format off
        ParseCase{{},                                   C::FileNew,       "",                 true,  false},
        ParseCase{{"plant.qlm"},                        C::FileOpen,      "plant.qlm",        true,  false},
        ParseCase{{"a.qlm", "b.qlm"},                   C::FileOpen,      "a.qlm",            true,  false},
        ParseCase{{"/home/user/a.qlm"},                 C::FileOpen,      "/home/user/a.qlm", true,  false},
        ParseCase{{"/a.qlm"},                           C::FileOpen,      "/a.qlm",           true,  false},
        ParseCase{{"-Embedding"},                       C::FileNew,       "",                 false, false},
        ParseCase{{"/embedding", "a.qlm"},              C::FileOpen,      "a.qlm",            false, false},
        ParseCase{{"/AUTOMATION"},                      C::FileNew,       "",                 false, false},
        ParseCase{{"/Unregister"},                      C::AppUnregister, "",                 true,  false},
        ParseCase{{"-unregserver", "a.qlm"},            C::AppUnregister, "a.qlm",            true,  false},
        ParseCase{{"a.qlm", "/UNREGISTER", "-Embedding"}, C::AppUnregister, "a.qlm",          false, false},
        ParseCase{{"/Foo", "-bar", "a.qlm"},            C::FileOpen,      "a.qlm",            true,  false},
        ParseCase{{"-"},                                C::FileNew,       "",                 true,  false},
        ParseCase{{"/QuitAfterShow", "-Embedding"},     C::FileNew,       "",                 false, true}  // clang-format on
        ));

TEST(CommandLineSwitch, IsAWordAfterSlashOrAnythingAfterDash) {
    EXPECT_EQ(SwitchName(QStringLiteral("/Embedding")), QStringLiteral("Embedding"));
    EXPECT_EQ(SwitchName(QStringLiteral("-x.y")), QStringLiteral("x.y"));
    // Null, not merely empty, is the answer for an argument that is no switch. The second slash or
    // the dot makes these paths, while after a dash a dot is allowed, as in "-x.y" above.
    EXPECT_TRUE(SwitchName(QStringLiteral("/tmp/a.qlm")).isNull());
    EXPECT_TRUE(SwitchName(QStringLiteral("/a.qlm")).isNull());
    EXPECT_TRUE(SwitchName(QStringLiteral("a.qlm")).isNull());
}

// "/" and a word is a switch only while nothing of that name exists: "/valves" may be the
// project that a file manager hands over.
TEST(CommandLineSwitch, AWordNamingAnExistingFileOrFolderIsAPath) {
    QString existing;
    for (const QString& name :
         QDir::root().entryList(QDir::Dirs | QDir::Files | QDir::NoDotAndDotDot)) {
        // The empty test is needed because all_of is true for an empty range. Only names made of
        // letters will do: they have the form of a switch, so nothing but their existence can make
        // them paths.
        if (!name.isEmpty() &&
            std::all_of(name.begin(), name.end(), [](QChar c) { return c.isLetter(); })) {
            existing = u'/' + name;
            break;
        }
    }
    ASSERT_FALSE(existing.isEmpty()) << "the root folder holds no entry named by letters only";
    // The cases below need "/Embedding" to be a switch, which it is only while the root folder has
    // no such entry.
    ASSERT_FALSE(QFileInfo::exists(QStringLiteral("/Embedding")));

    const struct {
        QStringList arguments;
        CCommandLineInfo::ShellCommand command;
        QString fileName;
        bool splash;
    } cases[] = {
        {{existing}, CCommandLineInfo::FileOpen, existing, true},
        {{QStringLiteral("/Embedding"), existing}, CCommandLineInfo::FileOpen, existing, false},
        {{QStringLiteral("/Embedding")}, CCommandLineInfo::FileNew, QString(), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments.join(u' ').toStdString());
        const CCommandLineInfo info = ParseCommandLine(c.arguments);
        EXPECT_EQ(info.m_nShellCommand, c.command);
        EXPECT_EQ(info.m_strFileName, c.fileName);
        EXPECT_EQ(info.m_bShowSplash, c.splash);
    }
    EXPECT_TRUE(SwitchName(existing).isNull());
}

TEST(CommandLineSwitch, VersionInEveryForm) {
    for (const char* form : {"--version", "-version", "/Version", "--VERSION"})
        EXPECT_TRUE(ParseCommandLine({QString::fromLatin1(form)}).m_bShowVersion) << form;
    // Without a dash or slash the word is an ordinary argument.
    EXPECT_FALSE(ParseCommandLine({QStringLiteral("version")}).m_bShowVersion);
    EXPECT_FALSE(ParseCommandLine({}).m_bShowVersion);
}

// Asking for help must never open a project of that name.
TEST(CommandLineSwitch, HelpInEveryFormOpensNoFile) {
    const struct {
        const char* argument;
        bool help;
    } cases[] = {
        {"--help", true}, {"-h", true},    {"-H", true},   {"/help", true},
        {"-?", true},     {"help", false}, {"-hx", false}, {"plant.qlm", false},
    };
    for (const auto& c : cases) {
        const CCommandLineInfo info = ParseCommandLine({QString::fromLatin1(c.argument)});
        EXPECT_EQ(info.m_bShowHelp, c.help) << c.argument;
        // The command is checked only for the help forms, since "help" and "plant.qlm" are file
        // names and rightly open a file. "-hx" shows that the whole word has to match, not its
        // first letter.
        if (c.help) {
            EXPECT_EQ(info.m_nShellCommand, CCommandLineInfo::FileNew) << c.argument;
        }
    }
}

}  // namespace
