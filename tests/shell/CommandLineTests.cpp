#include <gtest/gtest.h>

#include "shell/CommandLineInfo.h"

namespace {

struct ParseCase {
    QStringList arguments;
    CCommandLineInfo::ShellCommand command;
    const char* fileName;
    bool splash;
    bool quitAfterShow;
};

class CommandLine : public ::testing::TestWithParam<ParseCase> {};

TEST_P(CommandLine, Parses) {
    const ParseCase& c = GetParam();
    const CCommandLineInfo info = ParseCommandLine(c.arguments);
    EXPECT_EQ(info.m_nShellCommand, c.command) << c.arguments.join(' ').toStdString();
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
    EXPECT_TRUE(SwitchName(QStringLiteral("/tmp/a.qlm")).isNull());
    EXPECT_TRUE(SwitchName(QStringLiteral("/a.qlm")).isNull());
    EXPECT_TRUE(SwitchName(QStringLiteral("a.qlm")).isNull());
}

}  // namespace
