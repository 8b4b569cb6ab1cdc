/*
 * Runs the built quelm-cli as a separate process and judges it by its exit code, its output
 * streams, the PDF it writes and what else changed in the folder. The CliReport fixture gives each
 * test a fresh temporary folder with a project of 45 valves; RunReport puts the command name in
 * front, and RunHeadless starts the process and collects the result. Two parameterised suites
 * build on the same fixture, one for page options and one for failures. The test of raw-byte names
 * goes through RunCli instead, since QString arguments would not keep such bytes.
 */
#include <gtest/gtest.h>

#include <QDate>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <filesystem>
#include <ostream>
#include <string>

#include "tests/support/RunCli.h"
#include "tests/ui/report/ReportPdf.h"

namespace {

// exitCode stays -1 when the process could not be started, crashed or ran out of time, so a
// comparison with an expected code fails too.
struct ReportRun {
    int exitCode = -1;
    QString out;
    QString err;
};

// Runs quelm-cli with no display, as on a headless server, and the Qt platform `platform`
// asked for (none when empty).
ReportRun RunHeadless(const QStringList& arguments, const QString& workingDir,
                      const QString& platform = QString()) {
    // The child gets the caller's environment, less what could lead Qt to a display. The requested
    // platform is put in after the removal, or it would be lost.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
        env.remove(name);
    if (!platform.isEmpty()) env.insert("QT_QPA_PLATFORM", platform);
    QProcess process;
    process.setProcessEnvironment(env);
    process.setWorkingDirectory(workingDir);
    process.start(QString::fromStdString(TestBinDir() + "/quelm-cli"), arguments);
    ReportRun run;
    // waitForFinished also returns false when the program never started. The limit is 120000 ms,
    // two minutes a run. ADD_FAILURE is used because the ASSERT macros return without a value and
    // do not compile in a function that returns one.
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit) {
        ADD_FAILURE() << "quelm-cli did not finish: " << process.errorString().toStdString();
        return run;
    }
    run.exitCode = process.exitCode();
    run.out = QString::fromUtf8(process.readAllStandardOutput());
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

ReportRun RunReport(const QStringList& arguments, const QString& workingDir) {
    return RunHeadless(QStringList{"report"} + arguments, workingDir);
}

// A project file of `count` valves, eleven CR LF lines each.
void WriteProject(const QString& path, int count) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The name counts from 1 and the note from 0: i = 0 writes "Valve 1" and "note 0". A count of
    // 0 leaves an empty file.
    for (int i = 0; i < count; ++i) {
        const QString n = QString::number(i);
        for (const QString& line :
             {"Valve " + QString::number(i + 1), QString("65"), QString("3.5"), QString("11.4"),
              QString("1.0 dm3/s"), QString("10 kPa"), QString("2 bar"), QString("45 dB(A)"),
              QString("50.0 C"), QString("0.46"), "note " + n}) {
            file.write(line.toUtf8() + "\r\n");
        }
    }
}

// Width and height in points, and the paper name, from pdfinfo's "Page size" line.
struct PaperSize {
    double width = 0, height = 0;
    QString name;
};

// A line such as "595 x 842 pts (A4)" gives {595, 842, "a4"}. The name is put in lower case, so
// expected names must be too. Without a match the captures are empty and the result is 0, 0 and an
// empty name.
PaperSize PdfPaper(const QString& path) {
    const QRegularExpressionMatch m = QRegularExpression("^([\\d.]+) x ([\\d.]+) pts \\((.*)\\)")
                                          .match(PdfInfoField(path, "Page size"));
    return {m.captured(1).toDouble(), m.captured(2).toDouble(), m.captured(3).toLower()};
}

// The project lives in a subfolder, so the top level starts out with that one entry and what a run
// leaves beside it shows in Entries(). The folder is deleted with the fixture.
class CliReport : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_dir.isValid());
        ASSERT_TRUE(QDir(m_dir.path()).mkdir("projects"));
        m_project = m_dir.filePath("projects/Boiler house.qlm");
        // 45 valves make three pages at 20 to a page: 1 to 20, 21 to 40 and 41 to 45. The page
        // counts in the tests rely on this number.
        WriteProject(m_project, 45);
    }
    QString Path(const QString& name) const { return m_dir.filePath(name); }
    // Hidden names are included so that a leftover temporary file with a leading dot is noticed
    // too. Subfolders are not entered: a change inside projects does not show.
    QStringList Entries() const {
        return QDir(m_dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    }

    QTemporaryDir m_dir;
    QString m_project;
};

TEST_F(CliReport, WritesEveryPageOnA4PortraitByDefault) {
    const ReportRun run = RunReport({"projects/Boiler house.qlm", "report.pdf"}, m_dir.path());
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(run.err, "");
    const QString pdf = Path("report.pdf");
    ASSERT_EQ(PdfPageCount(pdf), 3);
    const PaperSize paper = PdfPaper(pdf);
    EXPECT_EQ(paper.name, "a4");
    EXPECT_LT(paper.width, paper.height);

    const QString page2 = PdfPageText(pdf, 2);
    EXPECT_TRUE(page2.contains("Boiler house.qlm"));
    EXPECT_TRUE(page2.contains("Valve Information"));
    EXPECT_TRUE(page2.contains("Abs. input pres."));
    // Both ends of page 2 and the first valve past it, so a shift of one row either way fails.
    EXPECT_TRUE(ShowsValve(page2, 21));
    EXPECT_TRUE(ShowsValve(page2, 40));
    EXPECT_FALSE(ShowsValve(page2, 41));
    EXPECT_TRUE(ShowsValve(PdfPageText(pdf, 3), 45));
    // The report is the only new entry: no temporary file stays beside it.
    EXPECT_EQ(Entries(), (QStringList{"projects", "report.pdf"}));

    // Every page says which it is and when it was printed, as the desktop writes dates.
    const QString today = QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat);
    // The date above is formatted in this process's system locale; the child inherits the same
    // locale settings, so both write it alike.
    for (int page = 1; page <= 3; ++page) {
        const QString text = PdfPageText(pdf, page);
        EXPECT_TRUE(text.contains(QString("Page %1 of 3").arg(page))) << text.toStdString();
        EXPECT_TRUE(text.contains(today)) << text.toStdString();
    }
}

// Over ssh or from cron a desktop platform may still be asked for; the commands that paint
// never open a window and run offscreen whatever it is.
TEST_F(CliReport, PaintingCommandsRunWhateverPlatformIsAskedFor) {
    for (const QString platform : {"xcb", "wayland"}) {
        for (const QStringList& arguments :
             {QStringList{"report", m_project, "out.pdf"}, QStringList{"chart", "-o", "out.svg"}}) {
            // RunHeadless is called directly because chart is a command of its own and RunReport
            // passes no platform. With the display variables removed, a command that really loaded
            // the platform asked for would be given no display to connect to.
            const ReportRun run = RunHeadless(arguments, m_dir.path(), platform);
            EXPECT_EQ(run.exitCode, 0)
                << platform.toStdString() << " " << arguments.join(' ').toStdString() << "\n"
                << run.err.toStdString();
            EXPECT_TRUE(QFile::exists(Path(arguments.back())));
            // Removed so that this file cannot satisfy the existence check of the next platform's
            // run; the output name is the last argument of both commands.
            QFile::remove(Path(arguments.back()));
        }
    }
}

struct PageCase {
    const char* name;
    QStringList options;
    const char* paper;
    bool landscape;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in PageCase's namespace;
// without it a failure would print the struct's raw bytes.
void PrintTo(const PageCase& c, std::ostream* os) {
    *os << c.name;
}

class CliReportPage : public CliReport, public ::testing::WithParamInterface<PageCase> {};

TEST_P(CliReportPage, PaperAndOrientationAsAsked) {
    const ReportRun run =
        RunReport(QStringList{m_project, Path("out.pdf")} + GetParam().options, m_dir.path());
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const PaperSize paper = PdfPaper(Path("out.pdf"));
    EXPECT_EQ(paper.name, GetParam().paper);
    EXPECT_EQ(paper.width > paper.height, GetParam().landscape);
    EXPECT_EQ(PdfPageCount(Path("out.pdf")), 3);
}

// Covers a value given as the next argument and after "=", and values in different letter cases.
// The names become part of the test names, so they must be unique and hold no blanks or dashes.
INSTANTIATE_TEST_SUITE_P(
    Options, CliReportPage,
    ::testing::Values(
        PageCase{
            "LandscapeLetter", {"--orientation", "landscape", "--paper", "Letter"}, "letter", true},
        PageCase{"EqualsForms", {"--orientation=landscape", "--paper=letter"}, "letter", true},
        PageCase{"LandscapeA4", {"--orientation=Landscape"}, "a4", true},
        PageCase{
            "PortraitLetter", {"--paper", "LETTER", "--orientation", "portrait"}, "letter", false}),
    [](const auto& info) { return std::string(info.param.name); });

// A project larger than the list: the report of what was loaded is written, and the exit code
// and stderr say that it is not the whole project.
TEST_F(CliReport, AProjectLargerThanTheListIsReportedAsFarAsItWasLoaded) {
    WriteProject(Path("big.qlm"), 1030);
    const ReportRun run = RunReport({"big.qlm", "big.pdf"}, m_dir.path());
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.contains("only the first 1024 were loaded")) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains("the output holds the first 1024 valves only"))
        << run.err.toStdString();
    // 51 pages of 20 hold 1020 valves; the last 4 of the 1024 need a 52nd.
    EXPECT_EQ(PdfPageCount(Path("big.pdf")), 52);
}

TEST_F(CliReport, EmptyProjectGivesOnePage) {
    // A count of 0 writes a file of no bytes, which still counts as a project: exit code 0 and one
    // page with the heading.
    WriteProject(Path("projects/empty.qlm"), 0);
    const ReportRun run = RunReport({Path("projects/empty.qlm"), Path("empty.pdf")}, m_dir.path());
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(PdfPageCount(Path("empty.pdf")), 1);
    EXPECT_TRUE(PdfPageText(Path("empty.pdf"), 1).contains("Valve Information"));
}

TEST_F(CliReport, HelpDescribesTheCommand) {
    const ReportRun run = RunReport({"--help"}, m_dir.path());
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_TRUE(run.out.contains("Usage: quelm-cli report PROJECT.qlm OUT.pdf"));
    EXPECT_TRUE(run.out.contains("--orientation"));
    EXPECT_TRUE(run.out.contains("--paper"));
}

TEST_F(CliReport, DoubleDashEndsTheOptions) {
    // After "--" a name that starts with a dash is a file, not an option.
    WriteProject(Path("-v1.qlm"), 3);
    // The names have to be relative here: Path() would put a folder in front and the arguments
    // would no longer start with a dash.
    const ReportRun run = RunReport({"--", "-v1.qlm", "--out.pdf"}, m_dir.path());
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(PdfPageCount(Path("--out.pdf")), 1);
}

std::string Bytes(const std::filesystem::path& file) {
    return ReadWholeFile(file);
}

// Output names that are not valid UTF-8, given as raw bytes through a shell. A name that is
// the project under another name (a hard or symbolic link) is refused; any other name gets the
// PDF under exactly its bytes, also when a lossy conversion of it would name the project.
TEST_F(CliReport, OutputNamesAreBytesAndFilesAreComparedByIdentity) {
    namespace fs = std::filesystem;
    const fs::path dir = m_dir.path().toStdString();
    const fs::path project = dir / "projects" / "Boiler house.qlm";
    const std::string projectBytes = Bytes(project);
    // "K\xEF\xBF\xBD" is what a lossy conversion makes of "K\xFC": another file's name.
    const fs::path lookalike = dir /
                               "K\xEF\xBF\xBD"
                               "che.pdf";
    // The look-alike is a copy of the project, so one stored string serves to check that both stay
    // unchanged.
    fs::copy_file(project, lookalike);
    // The name is split after \xFC because a hex escape takes in every hex digit that follows, and
    // "c" is one.
    fs::create_hard_link(project, dir /
                                      "hard-K\xFC"
                                      "che.qlm");
    fs::create_symlink(project, dir /
                                    "soft-K\xFC"
                                    "che.qlm");
    const struct {
        const char* output;
        int exitCode;
    } cases[] = {
        {"hard-K\xFC"
         "che.qlm",
         2},
        {"soft-K\xFC"
         "che.qlm",
         2},
        {"K\xFC"
         "che.pdf",
         0},
    };
    for (const auto& c : cases) {
        const CliRun run = RunCli(dir, {"report", "projects/Boiler house.qlm", c.output});
        EXPECT_EQ(run.exitCode, c.exitCode) << c.output << run.err;
        if (c.exitCode != 0) {
            EXPECT_NE(run.err.find("is the project file itself"), std::string::npos) << run.err;
        } else {
            // rfind from position 0 can match only at the start, so this is a starts-with test
            // that does not search the whole PDF.
            EXPECT_EQ(Bytes(dir / c.output).rfind("%PDF", 0), 0u);
        }
        // Compared as a whole so that a failure does not print a PDF.
        EXPECT_TRUE(Bytes(project) == projectBytes) << "project replaced by " << c.output;
        EXPECT_TRUE(Bytes(lookalike) == projectBytes) << "look-alike replaced by " << c.output;
    }
}

struct ErrorCase {
    const char* name;
    QStringList arguments;  // "@" stands for the temporary folder
    int exitCode;           // 1 input that can't be read, 2 usage, 3 output that can't be written
    const char* message;
};

void PrintTo(const ErrorCase& c, std::ostream* os) {
    *os << c.name;
}

class CliReportError : public CliReport, public ::testing::WithParamInterface<ErrorCase> {};

TEST_P(CliReportError, FailsWithItsExitCodeAndLeavesNoFileBehind) {
    // An earlier report under the output name that several cases use; a failing run must leave it
    // as it was, neither truncated nor removed.
    QFile previous(Path("kept.pdf"));
    ASSERT_TRUE(previous.open(QIODevice::WriteOnly));
    previous.write("an earlier report");
    previous.close();
    const QStringList before = Entries();

    QStringList arguments;
    for (const QString& a : GetParam().arguments)
        arguments << QString(a).replace("@", m_dir.path());
    const ReportRun run = RunReport(arguments, m_dir.path());

    EXPECT_EQ(run.exitCode, GetParam().exitCode);
    EXPECT_TRUE(run.err.startsWith("quelm-cli report: ")) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(GetParam().message)) << run.err.toStdString();
    EXPECT_EQ(Entries(), before);
    ASSERT_TRUE(previous.open(QIODevice::ReadOnly));
    EXPECT_EQ(previous.readAll(), "an earlier report");
}

// The last case spells the project with "..", so comparing the two paths as text would miss that
// they are one file. In OutputFolderMissing a newly created folder "no" would show in Entries().
INSTANTIATE_TEST_SUITE_P(
    Failures, CliReportError,
    ::testing::Values(
        ErrorCase{"MissingProject", {"@/projects/none.qlm", "@/kept.pdf"}, 1, "none.qlm"},
        ErrorCase{"ProjectIsAFolder", {"@/projects", "@/kept.pdf"}, 1, "projects"},
        ErrorCase{"OutputFolderMissing",
                  {"@/projects/Boiler house.qlm", "@/no/out.pdf"},
                  3,
                  "cannot write"},
        ErrorCase{
            "OutputIsAFolder", {"@/projects/Boiler house.qlm", "@/projects"}, 3, "cannot write"},
        ErrorCase{"UnknownOption",
                  {"@/projects/Boiler house.qlm", "@/kept.pdf", "--colour"},
                  2,
                  "unknown option"},
        ErrorCase{"BadOrientation",
                  {"@/projects/Boiler house.qlm", "@/kept.pdf", "--orientation=sideways"},
                  2,
                  "sideways"},
        ErrorCase{
            "BadPaper", {"@/projects/Boiler house.qlm", "@/kept.pdf", "--paper", "A3"}, 2, "A3"},
        ErrorCase{"OptionWithoutValue",
                  {"@/projects/Boiler house.qlm", "@/kept.pdf", "--paper"},
                  2,
                  "--paper"},
        ErrorCase{"NoOutput", {"@/projects/Boiler house.qlm"}, 2, "output"},
        ErrorCase{"OutputNamedAsAValveList",
                  {"@/projects/Boiler house.qlm", "@/list.qlm"},
                  2,
                  "a PDF file"},
        ErrorCase{
            "OutputNamedAsATable", {"@/projects/Boiler house.qlm", "@/list.csv"}, 2, "a PDF file"},
        ErrorCase{"OutputIsTheProject",
                  {"@/projects/Boiler house.qlm", "@/projects/../projects/Boiler house.qlm"},
                  2,
                  "is the project file itself"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
