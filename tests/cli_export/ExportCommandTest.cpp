/*
 * Runs the export subcommand on small project files written byte for byte into a temporary folder,
 * then checks its exit code, both output streams and the files it leaves. One project of two
 * valves serves most tests, with the expected table, CSV and JSON held as constants. The exit
 * codes tell failures apart: 1 for a project that could not be read in full, 2 for wrong
 * arguments, 3 for an output that could not be written. Tests that expect a refusal put known
 * bytes in place first, so that they can show the file was left alone.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/RunCli.h"
#include "tests/support/TestFiles.h"

namespace fs = std::filesystem;

namespace {

class ExportCommand : public ::testing::Test {
protected:
    // Both the working folder of the command and the place of its input files, so a test may name
    // a file by its full path or by its bare name.
    TempFolder folder;

    CliRun Export(std::vector<std::string> args) {
        args.insert(args.begin(), "export");
        return RunCli(folder.Path(), args);
    }

    // Writes the bytes unchanged, which keeps the CRLF line ends and the Windows-1252 characters
    // of a project as they are, and returns the full path.
    std::string Project(const std::string& name, const std::string& bytes) {
        const std::string path = folder.File(name);
        WriteBytes(path, bytes);
        return path;
    }
};

// Two valves: a full one whose note needs quoting, and one sized from Kv whose note an older
// installation wrote in Windows-1252.
const char kTwoValves[] =
    "Valve 1\r\n65\r\n3.5\r\n11.4\r\n1.0 dm3/s\r\n10 kPa\r\n2 bar\r\n45 dB(A)\r\n50.0 C\r\n0.46\r\n"
    "heavy, \"cavitation\"\r\n"
    "Valve 2\r\n20\r\n62%\r\n0.8\r\n\r\n\r\n\r\n\r\n\r\n\r\nK\xFChlung \x80\r\n";

struct FormatCase {
    const char* name;
    std::vector<std::string> options;
    std::string out;
    // GoogleTest finds this by argument-dependent lookup and prints the name when a case fails,
    // where it would otherwise dump the object's raw bytes.
    friend void PrintTo(const FormatCase& c, std::ostream* os) { *os << c.name; }
};

// Adds the parameter to the ordinary fixture, so the parameterised test can use Project() and
// Export() as well.
class ExportFormats : public ExportCommand, public ::testing::WithParamInterface<FormatCase> {};

TEST_P(ExportFormats, PrintsTheValvesInListOrder) {
    std::vector<std::string> args{Project("two.qlm", kTwoValves)};
    // The options follow the project's path here; other tests put them before it, and both orders
    // must work.
    args.insert(args.end(), GetParam().options.begin(), GetParam().options.end());
    const CliRun run = Export(args);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out, GetParam().out);
}

// Each column is as wide as its longest entry, with two spaces between columns: the note with its
// quotes has 19 characters, so 19 dashes stand under "Notes". The project stores noise before
// temperature, while the output shows temperature first. The bytes FC and 80 of the old note come
// out as UTF-8, C3 BC and E2 82 AC.
const std::string kTable =
    "Item     Valve size  Opening  Kv - value  Flow       Pressure drop  Abs. input pressure  "
    "Temperature  Noise     Cavitation  Notes\n"
    "-------  ----------  -------  ----------  ---------  -------------  -------------------  "
    "-----------  --------  ----------  -------------------\n"
    "Valve 1  65          3.5      11.4        1.0 dm3/s  10 kPa         2 bar                "
    "50.0 C       45 dB(A)  0.46        heavy, \"cavitation\"\n"
    "Valve 2  20          62%      0.8                                                        "
    "                                   K\xC3\xBChlung \xE2\x82\xAC\n";

// A field with a comma or a quote is put in quotes and its own quotes are doubled. Valve 2 has six
// empty fields between its Kv and its note, hence the seven commas in a row.
const std::string kCsv =
    "Item,Valve size,Opening,Kv - value,Flow,Pressure drop,Abs. input pressure,Temperature,"
    "Noise,Cavitation,Notes\r\n"
    "Valve 1,65,3.5,11.4,1.0 dm3/s,10 kPa,2 bar,50.0 C,45 dB(A),0.46,"
    "\"heavy, \"\"cavitation\"\"\"\r\n"
    "Valve 2,20,62%,0.8,,,,,,,K\xC3\xBChlung \xE2\x82\xAC\r\n";

// One valve a line, each a compact object.
const std::string kJson =
    "[\n"
    "  {\"item\":\"Valve 1\",\"size\":\"65\",\"opening\":\"3.5\",\"kv\":\"11.4\","
    "\"flow\":\"1.0 dm3/s\",\"pressureDrop\":\"10 kPa\",\"inletPressure\":\"2 bar\","
    "\"temperature\":\"50.0 C\",\"noise\":\"45 dB(A)\",\"cavitation\":\"0.46\","
    "\"notes\":\"heavy, \\\"cavitation\\\"\"},\n"
    "  {\"item\":\"Valve 2\",\"size\":\"20\",\"opening\":\"62%\",\"kv\":\"0.8\","
    "\"flow\":\"\",\"pressureDrop\":\"\",\"inletPressure\":\"\",\"temperature\":\"\","
    "\"noise\":\"\",\"cavitation\":\"\",\"notes\":\"K\xC3\xBChlung \xE2\x82\xAC\"}\n"
    "]\n";

// The table is expected both by default and by name, and --format takes its value after a space or
// an equals sign. With --bom the CSV is the same but for the three bytes of the UTF-8 byte order
// mark in front.
INSTANTIATE_TEST_SUITE_P(Formats, ExportFormats,
                         ::testing::Values(FormatCase{"TableByDefault", {}, kTable},
                                           FormatCase{"Table", {"--format", "table"}, kTable},
                                           FormatCase{"Csv", {"--format", "csv"}, kCsv},
                                           FormatCase{"CsvWithEquals", {"--format=csv"}, kCsv},
                                           FormatCase{"Json", {"--format", "json"}, kJson},
                                           FormatCase{"CsvForSpreadsheets",
                                                      {"--format", "csv", "--bom"},
                                                      "\xEF\xBB\xBF" + kCsv}),
                         [](const ::testing::TestParamInfo<FormatCase>& info) {
                             // Becomes the last part of the test's name, so it must be unique and
                             // made of letters and digits.
                             return info.param.name;
                         });

TEST_F(ExportCommand, AnEmptyProjectHasNoRows) {
    const std::string path = Project("empty.qlm", "");
    // JSON stays a valid, empty array, while the CSV below still has its header line.
    EXPECT_EQ(Export({path, "--format=json"}).out, "[]\n");
    EXPECT_EQ(Export({"--format=csv", path}).out,
              "Item,Valve size,Opening,Kv - value,Flow,Pressure drop,Abs. input pressure,"
              "Temperature,Noise,Cavitation,Notes\r\n");
}

TEST_F(ExportCommand, AFileThatCannotBeOpenedFailsWithExitCode1) {
    const std::string path = folder.File("missing.qlm");
    const CliRun run = Export({path});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.out, "");
    // The message has to name the file, so that a user can see which path was tried.
    EXPECT_NE(run.err.find(path), std::string::npos) << run.err;
}

TEST_F(ExportCommand, ValvesBeyond1024AreReportedOnStderr) {
    std::string bytes;
    for (int i = 1; i <= 1026; ++i) {
        // A valve takes eleven lines in the project: its name, its size and nine more, which the
        // inner loop fills. 1026 valves are two more than are loaded.
        bytes += "Valve " + std::to_string(i) + "\r\n65\r\n";
        for (int line = 0; line < 9; ++line)
            bytes += "x\r\n";
    }
    // What could be read is written, and the exit code says that it is not the whole file.
    const CliRun run = Export({Project("big.qlm", bytes), "--format", "csv"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find("The file holds 1026 valves; only the first 1024 were loaded, 2 were "
                           "not loaded."),
              std::string::npos)
        << run.err;
    EXPECT_NE(run.err.find("the output holds the first 1024 valves only"), std::string::npos)
        << run.err;
    // The line break before the name and the comma after it tie the match to the start of a row.
    EXPECT_NE(run.out.find("\r\nValve 1024,"), std::string::npos);
    EXPECT_EQ(run.out.find("Valve 1025"), std::string::npos);
    // Reads the file that the first run's Project() call left in the folder. A project as output
    // is cut and reported in the same way as CSV.
    const CliRun toProject = Export({folder.File("big.qlm"), "-o", "big.qvp"});
    EXPECT_EQ(toProject.exitCode, 1);
    EXPECT_NE(toProject.err.find("the output holds the first 1024 valves only"), std::string::npos)
        << toProject.err;
    EXPECT_NE(ReadBytes(folder.File("big.qvp")).find("\"Valve 1024\""), std::string::npos);
}

TEST_F(ExportCommand, OutputThatCannotBeWrittenIsExitCode3) {
    const std::string path = Project("two.qlm", kTwoValves);
    for (const char* format : {"table", "csv", "json"}) {
        // Linux's /dev/full accepts being opened but fails every write for lack of space. Output
        // as short as this may sit in a buffer until it is flushed, so the command has to notice
        // an error at that point too.
        const CliRun run = RunCli(folder.Path(), {"export", path, "--format", format}, "/dev/full");
        EXPECT_EQ(run.exitCode, 3) << format;
        EXPECT_NE(run.err.find("quelm-cli export: could not write the output: "), std::string::npos)
            << run.err;
    }
}

TEST_F(ExportCommand, DoubleDashEndsTheOptions) {
    // The returned path is not used: it starts with the folder, and only the bare name begins with
    // a dash. Without "--" that name would be taken for an option.
    Project("-odd.qlm", kTwoValves);
    const CliRun run = Export({"--format=csv", "--", "-odd.qlm"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, kCsv);
}

TEST_F(ExportCommand, HelpAndWrongArguments) {
    const std::string path = Project("two.qlm", kTwoValves);
    // Help wins even when a project is given. The refused cases are no project, an unknown format,
    // a missing value, an unknown option, two projects, and --bom with anything but CSV, the
    // default table included.
    const struct {
        std::vector<std::string> args;
        int exitCode;
        bool usageOnStdout;
    } cases[] = {
        {{"--help"}, 0, true},
        {{path, "-h"}, 0, true},
        {{}, 2, false},
        {{path, "--format", "xml"}, 2, false},
        {{path, "--format"}, 2, false},
        {{path, "--colour"}, 2, false},
        {{path, path}, 2, false},
        {{path, "--bom"}, 2, false},
        {{path, "--format", "json", "--bom"}, 2, false},
    };
    for (const auto& c : cases) {
        const CliRun run = Export(c.args);
        EXPECT_EQ(run.exitCode, c.exitCode) << run.err;
        if (c.usageOnStdout) {
            // rfind() with position 0 can match only at the very start, so this asks whether the
            // output begins with the text.
            EXPECT_EQ(run.out.rfind("Usage: quelm-cli export", 0), 0u) << run.out;
        } else {
            // Wrong arguments must leave stdout empty, or a script that reads it would take the
            // usage text for data.
            EXPECT_EQ(run.out, "");
            EXPECT_EQ(run.err.rfind("quelm-cli export: ", 0), 0u) << run.err;
            EXPECT_NE(run.err.find("Usage: quelm-cli export"), std::string::npos) << run.err;
        }
    }
}

}  // namespace

namespace {

// The workbook's cells as Python's zipfile reads them: "REF s TEXT" or "REF n NUMBER".
std::string WorkbookCells(const TempFolder& folder, const std::string& path) {
    // Python's own zip and XML modules read the workbook, so the check does not depend on the code
    // that wrote it. A cell of type "s" holds an index into the shared strings, which the script
    // resolves; any other is printed as a number.
    const std::string script = folder.File("cells.py");
    WriteBytes(script,
               "import sys, zipfile, xml.etree.ElementTree as ET\n"
               "z = zipfile.ZipFile(sys.argv[1])\n"
               "ns = '{http://schemas.openxmlformats.org/spreadsheetml/2006/main}'\n"
               "ss = [''.join(t.text or '' for t in si.iter(ns + 't')) for si in "
               "ET.fromstring(z.read('xl/sharedStrings.xml')).iter(ns + 'si')]\n"
               "for c in ET.fromstring(z.read('xl/worksheets/sheet1.xml')).iter(ns + 'c'):\n"
               "    v = c.find(ns + 'v').text\n"
               "    print(c.get('r'), 's' if c.get('t') == 's' else 'n', "
               "ss[int(v)] if c.get('t') == 's' else v)\n");
    const std::string cells = folder.File("cells.txt");
    const std::string command = "/usr/bin/python3 " + ShellQuoted(script) + " " +
                                ShellQuoted(path) + " > " + ShellQuoted(cells);
    // A workbook that is not a valid zip, lacks a part or has a cell without a value makes the
    // script fail, and with it this check.
    EXPECT_EQ(std::system(command.c_str()), 0);
    return ReadBytes(cells);
}

TEST_F(ExportCommand, WritesAWorkbookOrATextFileWithOutput) {
    const std::string project = Project("two.qlm", kTwoValves);
    CliRun run = Export({project, "--format", "xlsx", "-o", "two.xlsx"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, "");
    const std::string cells = WorkbookCells(folder, folder.File("two.xlsx"));
    // Plain numbers such as 3.5 must be numeric cells, while "1.0 dm3/s" and "62%" stay text. The
    // line end in each expected entry keeps "B2 n 65" from matching a longer number such as 650.
    for (const char* cell : {"A1 s Item\n", "B2 n 65\n", "C2 n 3.5\n", "D2 n 11.4\n",
                             "E2 s 1.0 dm3/s\n", "J2 n 0.46\n", "K2 s heavy, \"cavitation\"\n",
                             "C3 s 62%\n", "K3 s K\xC3\xBChlung \xE2\x82\xAC\n"})
        EXPECT_NE(cells.find(cell), std::string::npos) << cell << cells;

    run = Export({project, "--format=csv", "--output=two.csv"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    // Written to a file, the CSV has the same bytes as on stdout.
    EXPECT_EQ(ReadBytes(folder.File("two.csv")), kCsv);
}

TEST_F(ExportCommand, OutputMistakesChangeNoFile) {
    const std::string project = Project("two.qlm", kTwoValves);
    WriteBytes(folder.File("old.xlsx"), "old");
    // The faults range from a missing -o or value to an output folder that does not exist, an
    // output that is the project itself, and one that is a folder. The last column is a piece of
    // the message that belongs to the case.
    const struct {
        std::vector<std::string> args;
        int exitCode;
        const char* says;
    } cases[] = {
        {{project, "--format", "xlsx"}, 2, "--format xlsx needs -o FILE"},
        {{project, "--format", "xlsx", "-o"}, 2, "needs a value"},
        {{project, "--format", "xlsx", "-o", "missing/old.xlsx"}, 3, "No such file"},
        {{project, "--format", "csv", "-o", project}, 2, "the project file itself"},
        {{project, "--format", "xlsx", "-o", folder.Path().string()}, 3, "folder"},
    };
    for (const auto& c : cases) {
        const CliRun run = Export(c.args);
        EXPECT_EQ(run.exitCode, c.exitCode) << run.err;
        EXPECT_NE(run.err.find(c.says), std::string::npos) << run.err;
    }
    EXPECT_EQ(ReadBytes(folder.File("old.xlsx")), "old");
    // One case names the project as its own output. Opening that for writing would empty the only
    // copy, so it has to be refused before anything is written.
    EXPECT_EQ(ReadBytes(project), kTwoValves);
}

// Without --format the output's name says what to write; a name and a --format that disagree
// are refused, and the file of that name stays as it was.
TEST_F(ExportCommand, TheOutputsNameGivesItsForm) {
    const std::string project = Project("two.qlm", kTwoValves);
    // The names cover an upper-case extension as well. "PK" is how a zip file begins, and a
    // workbook is one.
    const struct {
        const char* output;
        const char* starts;
    } named[] = {
        {"list.csv", "Item,Valve size,"},
        {"list.JSON", "[\n  {\"item\""},
        {"list.xlsx", "PK"},
        {"list.qlm", "Valve 1\r\n65\r\n"},
        {"list.qvp", "{\n  \"format\": \"quelm-valves-project\""},
        {"list.txt", "Item     Valve size"},
    };
    for (const auto& c : named) {
        const CliRun run = Export({project, "-o", c.output});
        EXPECT_EQ(run.exitCode, 0) << c.output << run.err;
        EXPECT_EQ(ReadBytes(folder.File(c.output)).rfind(c.starts, 0), 0u) << c.output;
    }
    // Going from .qlm to .qlm gives back every byte, the note's Windows-1252 characters included.
    EXPECT_EQ(ReadBytes(folder.File("list.qlm")), kTwoValves);

    const struct {
        std::vector<std::string> args;
        const char* says;
    } refused[] = {
        {{"--format", "csv", "-o", "kept.json"}, "--format is csv"},
        {{"--format", "table", "-o", "kept.csv"}, "--format is table"},
        {{"--format", "json", "-o", "kept.qlm"}, ".qlm"},
        {{"--format", "xlsx", "-o", "kept.csv"}, ".csv"},
        {{"-o", "kept.pdf"}, "quelm-cli report"},
    };
    for (const auto& c : refused) {
        // The output's name is the last argument in each case, which is how the loop finds the
        // file to prepare and to check.
        const std::string output = c.args.back();
        // The file exists beforehand, so a command that opened it before refusing would show by
        // its lost content.
        WriteBytes(folder.File(output), "kept");
        std::vector<std::string> args{project};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const CliRun run = Export(args);
        EXPECT_EQ(run.exitCode, 2) << output << run.err;
        EXPECT_NE(run.err.find(c.says), std::string::npos) << run.err;
        EXPECT_EQ(ReadBytes(folder.File(output)), "kept") << output;
    }
}

// Outputs that are no regular files: a pipe to another program (-o /dev/stdout), a named pipe,
// the null device. Each command writes into them, as a shell's redirection would, and never
// puts a plain file in their place.
TEST_F(ExportCommand, OutputsThatAreNoFilesAreWrittenInto) {
    const std::string project = Project("two.qlm", kTwoValves);
    // The project commands state their format because the output is called out.svg in two of the
    // three kinds, which says nothing of csv or xlsx. The report takes its output as a second
    // plain argument, the chart takes no project.
    const struct {
        const char* name;
        std::vector<std::string> args;  // the output comes last
        const char* starts;
    } commands[] = {
        {"csv", {"export", project, "--format", "csv", "-o"}, "Item,Valve size,"},
        {"xlsx", {"export", project, "--format", "xlsx", "-o"}, "PK"},
        {"report", {"report", project}, "%PDF"},
        {"chart", {"chart", "-o"}, "<?xml"},
    };
    // These runs need pipes, background jobs and redirections, so the test builds a shell script
    // around the program instead of calling RunCli().
    const std::string cli = ShellQuoted(TestBinDir() + "/quelm-cli");
    for (const auto& command : commands) {
        for (const std::string kind : {"stdout", "fifo", "null"}) {
            SCOPED_TRACE(std::string(command.name) + " into " + kind);
            // The chart takes its format from the name's extension, which /dev/stdout lacks.
            if (kind == "stdout" && std::string(command.name) == "chart") continue;
            const fs::path out = folder.Path() / "out.svg";
            const fs::path got = folder.Path() / "got.bin";
            std::string run = cli;
            for (const std::string& arg : command.args)
                run += " " + ShellQuoted(arg);
            std::string script;
            if (kind == "stdout") {
                // A pipeline's status is that of its last command, here cat, so the program's own
                // exit code is saved to a file inside the braces.
                script += "{ " + run + " /dev/stdout; echo $? > code; } | cat > got.bin";
            } else if (kind == "fifo") {
                // Opening a named pipe for writing blocks until someone reads it, so cat is
                // started in the background first. The final wait lets it finish got.bin before
                // the test looks at it.
                ASSERT_EQ(::mkfifo(out.c_str(), 0600), 0);
                script += "cat out.svg > got.bin & " + run + " out.svg; echo $? > code; wait";
            } else {
                // The link leads to the null device. The program's stdout goes to got.bin, which
                // must stay empty: the output belongs in the device and nowhere else.
                fs::create_symlink("/dev/null", out);
                script += run + " out.svg > got.bin; echo $? > code";
            }
            script = "cd " + ShellQuoted(folder.Path().string()) + " || exit 1; { " + script +
                     "; } 2> err.txt";
            // This is only the status of the script's last step. Whether the export itself worked
            // is read from the file "code" below.
            ASSERT_EQ(std::system(script.c_str()), 0);
            EXPECT_EQ(ReadBytes(folder.Path() / "code"), "0\n")
                << ReadBytes(folder.Path() / "err.txt");
            if (kind == "null") {
                // Writing a new file and renaming it over the name would replace the link with a
                // plain file.
                EXPECT_TRUE(fs::is_symlink(out));
                EXPECT_EQ(ReadBytes(got), "");
            } else {
                EXPECT_EQ(ReadBytes(got).rfind(command.starts, 0), 0u);
            }
            if (kind == "fifo") {
                EXPECT_EQ(fs::symlink_status(out).type(), fs::file_type::fifo);
            }
            // The machine's own null device must survive too: with enough rights, replacing the
            // link's target would break it for every program.
            EXPECT_EQ(fs::status("/dev/null").type(), fs::file_type::character);
            // The next round makes its own pipe or link under this name, and both calls fail if it
            // exists. After the stdout round there is nothing to remove, which is no error.
            fs::remove(out);
        }
    }
}

// A text longer than a workbook cell holds is cut to what it holds, and stderr says so; the
// other formats keep it whole.
TEST_F(ExportCommand, AWorkbookSaysWhichCellItCouldNotWriteWhole) {
    std::string bytes = kTwoValves;
    // 19 is the length of the note being replaced, quotes included. The new one exceeds the 32767
    // characters a workbook cell can hold.
    bytes.replace(bytes.find("heavy, \"cavitation\""), 19, std::string(40000, 'n'));
    const std::string project = Project("long.qlm", bytes);
    const CliRun run = Export({project, "--format", "xlsx", "-o", "long.xlsx"});
    // A cut text is a warning and not a failure: the workbook is written and the code stays 0. K2
    // is the eleventh column, in the first row below the header.
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.err,
              "quelm-cli export: Cell K2 (Notes, list entry 1): only the first 32767 of its 40000 "
              "characters were written; a workbook cell holds no more.\n");
    EXPECT_NE(Export({project, "--format", "csv"}).out.find(std::string(40000, 'n')),
              std::string::npos);

    // For a program that reads them: one JSON object a line on stdout, nothing on stderr.
    const CliRun json =
        Export({project, "--format", "xlsx", "--warnings-json", "-o", "long2.xlsx"});
    EXPECT_EQ(json.exitCode, 0);
    EXPECT_EQ(json.err, "");
    EXPECT_EQ(
        json.out,
        "{\"cell\":\"K2\",\"column\":\"Notes\",\"entry\":1,\"message\":\"Cell K2 (Notes, list "
        "entry 1): only the first 32767 of its 40000 characters were written; a workbook "
        "cell holds no more.\"}\n");
    // CSV writes no cells that could be cut, so the option is refused there as a wrong argument.
    EXPECT_EQ(Export({project, "--format", "csv", "--warnings-json"}).exitCode, 2);
}

// The CSV for a spreadsheet writes a formula-like text so that it shows as text; plain CSV,
// for scripts, keeps its bytes.
TEST_F(ExportCommand, OnlyTheSpreadsheetsCsvDefusesFormulas) {
    std::string bytes = kTwoValves;
    // The note now begins with an equals sign and the second valve's name with an at sign, two
    // characters a spreadsheet may take for the start of a formula.
    bytes.replace(bytes.find("heavy, \"cavitation\""), 19, "=HYPERLINK(\"x\")");
    bytes.replace(bytes.find("Valve 2"), 7, "@SUM(1)");
    const std::string project = Project("formula.qlm", bytes);
    const std::string plain = Export({project, "--format", "csv"}).out;
    // Plain CSV only applies its usual quoting: the note has quotes, so it is enclosed and they
    // are doubled, while the name needs none.
    EXPECT_NE(plain.find(",\"=HYPERLINK(\"\"x\"\")\"\r\n"), std::string::npos) << plain;
    EXPECT_NE(plain.find("\n@SUM(1),"), std::string::npos) << plain;
    const std::string forSheet = Export({project, "--format", "csv", "--bom"}).out;
    EXPECT_EQ(forSheet.rfind("\xEF\xBB\xBF", 0), 0u);
    // The apostrophe goes inside the enclosing quotes, directly before the equals sign, so it is
    // part of the field's value once the CSV is read.
    EXPECT_NE(forSheet.find(",\"'=HYPERLINK(\"\"x\"\")\"\r\n"), std::string::npos) << forSheet;
    EXPECT_NE(forSheet.find("\n'@SUM(1),"), std::string::npos) << forSheet;
}

// What is meant for a terminal (the table, messages on stderr) shows control characters as
// "?", so a project cannot recolour, move or retitle the terminal; csv and json keep them.
TEST_F(ExportCommand, ControlCharactersReachNoTerminal) {
    std::string bytes = kTwoValves;
    // Escape and "]0;" start a sequence that sets a terminal's title, ended by the bell character
    // 07; escape and "[31m" turns the text red.
    bytes.replace(bytes.find("Valve 1"), 7, "V\x1B]0;owned\x07\x1B[31m 1");
    const std::string project = Project("esc.qlm", bytes);
    const CliRun table = Export({project});
    EXPECT_EQ(table.out.find('\x1B'), std::string::npos) << table.out;
    // Each control character becomes one "?" and the printable rest stays, so the bell and the
    // escape after it give two in a row.
    EXPECT_NE(table.out.find("V?]0;owned??[31m 1"), std::string::npos) << table.out;
    EXPECT_NE(Export({project, "--format", "csv"}).out.find("V\x1B]0;owned\x07\x1B[31m 1"),
              std::string::npos);
    EXPECT_NE(Export({project, "--format", "json"}).out.find("V\\u001b]0;owned\\u0007"),
              std::string::npos);

    // C2 9B is the UTF-8 form of U+009B, a single character that terminals may read like escape
    // and "[". The literal is split after it because the digit 1 would otherwise be read as part
    // of the hex escape.
    const CliRun missing =
        Export({folder.File("gone\x1B[2J\xC2\x9B"
                            "1m.qlm")});
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_EQ(missing.err.find('\x1B'), std::string::npos) << missing.err;
    EXPECT_EQ(missing.err.find("\xC2\x9B"), std::string::npos) << missing.err;
    // The two bytes of U+009B give one "?", not two, so the message is cleaned by character and
    // not by byte.
    EXPECT_NE(missing.err.find("gone?[2J?1m.qlm"), std::string::npos) << missing.err;
}

}  // namespace
