// Output named by a descriptor (-o /dev/stdout, or a link to it) lands where the shell's
// redirection points, as "> file" from the command itself would: ">>" keeps the old content and
// the file, and a group's neighbours stay. The same for export, report and chart.

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "tests/support/RunCli.h"
#include "tests/support/TestFiles.h"

namespace fs = std::filesystem;

namespace {

// Runs the script through the system shell with dir as its current folder and the binary's path in
// $CLI. Returns the script's exit code, or -1 when the shell did not exit normally.
int Shell(const fs::path& dir, const std::string& script) {
    const std::string cli = ShellQuoted(TestBinDir() + "/quelm-cli");
    // The added 2>err.txt belongs to the script's last command: the export itself when the script
    // is a single command, the whole group when it ends in "{ ... } > g.out".
    const std::string command =
        "cd " + ShellQuoted(dir.string()) + " && CLI=" + cli + " && " + script + " 2>err.txt";
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

ino_t InodeOf(const fs::path& file) {
    struct stat info {};
    ::stat(file.c_str(), &info);
    return info.st_ino;
}

// A text shorter than start compares unequal; position 0 is valid even for an empty text, so
// compare does not throw.
bool StartsWith(const std::string& text, const std::string& start) {
    return text.compare(0, start.size(), start) == 0;
}

bool EndsWith(const std::string& text, const std::string& end) {
    // The size test has to come first: for a shorter text the unsigned subtraction would wrap and
    // compare would throw out_of_range.
    return text.size() >= end.size() &&
           text.compare(text.size() - end.size(), end.size(), end) == 0;
}

const char kProject[] =
    "Valve 1\r\n65\r\n3.5\r\n11.4\r\n1.0 dm3/s\r\n10 kPa\r\n2 bar\r\n45 dB(A)\r\n50.0 C\r\n0.46\r\n"
    "\r\n";

}  // namespace

TEST(OutputRedirection, AppendingToStandardOutputKeepsTheFileAndItsContent) {
    TempFolder folder;
    WriteBytes(folder.Path() / "p.qlm", kProject);
    WriteBytes(folder.Path() / "all.csv", "old\n");
    // The inode tells an append in place from a new file renamed over the old name, which could
    // hold the same content.
    const ino_t before = InodeOf(folder.Path() / "all.csv");
    ASSERT_EQ(Shell(folder.Path(), "$CLI export p.qlm --format csv -o /dev/stdout >> all.csv"), 0)
        << ReadBytes(folder.Path() / "err.txt");
    const std::string all = ReadBytes(folder.Path() / "all.csv");
    EXPECT_TRUE(StartsWith(all, "old\n")) << all;
    EXPECT_NE(all.find("Valve 1"), std::string::npos) << all;
    EXPECT_EQ(InodeOf(folder.Path() / "all.csv"), before);
}

TEST(OutputRedirection, EachCommandWritesBetweenItsNeighboursInAGroup) {
    struct Case {
        const char* command;
        const char* link;  // a name with the extension the command wants, linked to stdout
        const char* start;
    };
    const Case cases[] = {
        {"$CLI export p.qlm --format csv -o /dev/stdout", nullptr, "Valve"},
        {"$CLI export p.qlm --format csv -o /dev/fd/1", nullptr, "Valve"},
        {"$CLI export p.qlm --format csv -o out.csv", "out.csv", "Valve"},
        {"$CLI report p.qlm out.pdf", "out.pdf", "%PDF"},
        {"$CLI chart -o out.svg", "out.svg", "<svg"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        TempFolder folder;
        WriteBytes(folder.Path() / "p.qlm", kProject);
        if (c.link) fs::create_symlink("/dev/stdout", folder.Path() / c.link);
        // The group's status is that of its last echo, so 0 says only that the shell got through;
        // what the command wrote is judged by the checks below.
        ASSERT_EQ(Shell(folder.Path(),
                        std::string("{ echo head; ") + c.command + "; echo tail; } > g.out"),
                  0)
            << ReadBytes(folder.Path() / "err.txt");
        const std::string out = ReadBytes(folder.Path() / "g.out");
        EXPECT_TRUE(StartsWith(out, std::string("head\n"))) << out.substr(0, 80);
        EXPECT_NE(out.find(c.start), std::string::npos) << out.substr(0, 80);
        EXPECT_TRUE(EndsWith(out, "tail\n")) << out.substr(out.size() > 80 ? out.size() - 80 : 0);
        // Writing a new file and renaming it to the given name would turn the link into a regular
        // file.
        if (c.link) {
            EXPECT_TRUE(fs::is_symlink(folder.Path() / c.link));
        }
        EXPECT_EQ(ReadBytes(folder.Path() / "p.qlm"), kProject);
    }
}
