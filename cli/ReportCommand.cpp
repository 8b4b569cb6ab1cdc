/*
 * Turns a project file into a PDF report in three stages: the arguments are read, the project is
 * loaded and the output name is checked against it, then the pages are painted into memory and
 * written out in one go. Each check that can refuse the output comes before painting, and no byte
 * reaches the output until painting has succeeded. The exit code tells the stages apart, and a
 * project that loaded only in part still gives a report but ends with a failure code.
 */
#include <QBuffer>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QString>
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "cli/CommandLine.h"
#include "cli/Commands.h"
#include "cli/OffscreenGui.h"
#include "cli/OutputName.h"
#include "cli/TextOutput.h"
#include "document/Quelm2Doc.h"
#include "document/TextEncoding.h"
#include "ui/report/ReportPages.h"
#include "ui/report/ValveReport.h"

namespace fs = std::filesystem;

namespace {

const char kUsage[] =
    "Usage: quelm-cli report PROJECT.qlm OUT.pdf [--orientation portrait|landscape]\n"
    "                        [--paper A4|Letter]\n"
    "\n"
    "Writes the \"Valve Information\" report of a project to a PDF file, the same pages that\n"
    "File > Print produces, 20 valves a page. The page is A4 portrait unless told otherwise;\n"
    "its printable area leaves a 10-point margin on every side.\n"
    "\n"
    "  --orientation portrait|landscape   page orientation (default portrait)\n"
    "  --paper A4|Letter                  paper size (default A4)\n"
    "  --help                             this text\n"
    "OUT.pdf is replaced only once it is completely written; a device or a named pipe\n"
    "(/dev/stdout, a FIFO) is written into, never replaced.\n";

// ParseOptions overwrites the orientation and paper only when their options were given, so the
// initial values here are the command's defaults.
struct ReportOptions {
    std::string project;
    std::string output;
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    QPageSize::PageSizeId paper = QPageSize::A4;
};

// Hands the exit code back so that a caller can report and leave in one return statement.
int Fail(int exitCode, const std::string& message) {
    PrintError("report", message);
    return exitCode;
}

// Makes option values independent of case: "Landscape" and "LETTER" are compared as "landscape"
// and "letter".
QString Lower(const std::string& text) {
    return QString::fromLocal8Bit(text).toLower();
}

// Reads the arguments after "report"; false with `error` set on anything it does not know.
// 1 = parsed, 0 = help shown, -1 = refused.
int ParseOptions(int argc, char** argv, ReportOptions& options, std::string& error) {
    std::vector<std::string> positional;
    std::string orientation, paper;
    CLI::App command;
    SetHelpText(command, kUsage);
    AddValueOption(command, "--orientation", orientation);
    AddValueOption(command, "--paper", paper);
    command.add_option("FILES", positional);
    switch (ParseCommand(command, argc, argv, error)) {
        case ParseResult::HelpShown:
            return 0;
        case ParseResult::Refused:
            return -1;
        case ParseResult::Parsed:
            break;
    }
    // The option's count is tested, not its text, so that an empty value would be compared and
    // refused instead of passing for the default.
    if (command.count("--orientation") > 0) {
        const QString v = Lower(orientation);
        if (v == "portrait") {
            options.orientation = QPageLayout::Portrait;
        } else if (v == "landscape") {
            options.orientation = QPageLayout::Landscape;
        } else {
            error = "unknown orientation '" + orientation + "' (portrait or landscape)";
            return -1;
        }
    }
    if (command.count("--paper") > 0) {
        const QString v = Lower(paper);
        if (v == "a4") {
            options.paper = QPageSize::A4;
        } else if (v == "letter") {
            options.paper = QPageSize::Letter;
        } else {
            error = "unknown paper '" + paper + "' (A4 or Letter)";
            return -1;
        }
    }
    // Position alone gives the two names their roles, the project first and the output second, so
    // any other number of names is refused.
    if (positional.size() != 2) {
        error = "expected a project file and an output file";
        return -1;
    }
    options.project = positional[0];
    options.output = positional[1];
    return 1;
}

}  // namespace

int RunReportCommand(int argc, char** argv) {
    ReportOptions options;
    std::string error;
    const int parsed = ParseOptions(argc, argv, options, error);
    if (parsed == 0) return kExitOk;
    if (parsed < 0) {
        PrintError("report", error);
        std::fprintf(stderr, "\n%s", kUsage);
        return kExitUsage;
    }

    // The project is opened before the output name is looked at, so an unreadable project is
    // reported first even when the output name is wrong too.
    CQuelm2Doc document;
    if (!document.OnOpenDocument(options.project, error)) return Fail(kExitInputUnreadable, error);
    // Writing the report over the project would lose the valves it holds. The two names are
    // compared as files (device and inode), so a hard or symbolic link to the project counts.
    if (OutputIsInput(options.project, options.output)) {
        return Fail(kExitUsage, "the output " + options.output +
                                    " is the project file itself; choose another name for the "
                                    "report");
    }
    // A name that says another form would leave a PDF where that form is looked for.
    const NamedForm named = FormOfName(options.output);
    // None is let through, so a name that tells no form is accepted as it stands.
    if (named != NamedForm::None && named != NamedForm::Pdf) {
        return Fail(kExitUsage, "the output " + options.output + " is named as a " +
                                    ExtensionOfForm(named) +
                                    " file; the report is a PDF file: give a name ending in .pdf");
    }
    // The overload with an error code returns false where the other would throw, for instance on a
    // path that does not exist yet. The code itself is not looked at: a name that cannot be
    // examined goes on to WriteOutput, which reports its own failure.
    std::error_code sameFileError;
    if (fs::is_directory(fs::path(options.output), sameFileError)) {
        return Fail(kExitOutputFailed, "cannot write " + options.output + ": it is a folder");
    }
    // The notice does not stop the command; the report is still made from what was loaded.
    if (!document.GetLoadNotice().empty()) PrintError("report", document.GetLoadNotice());

    // Qt needs a GUI application object before fonts are used. Declared ahead of the writer, this
    // one also outlives it.
    const OffscreenGui gui("quelm-cli report");

    // The PDF is made in memory and then written under exactly the bytes given: a name that
    // is not valid UTF-8 must not be turned into another file's name on the way.
    QByteArray pdf;
    {
        // The inner block destroys the writer first and the buffer second, both before `pdf` is
        // read below. The writer holds a pointer to the buffer and the buffer one to `pdf`, so the
        // order of the three declarations matters.
        QBuffer buffer(&pdf);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setResolution(1200);
        writer.setCreator(QStringLiteral("Quelm Valves"));
        writer.setTitle(ReportDocumentTitle(document));
        // The margins are in points and so do not depend on the resolution: 10 points are 10/72
        // inch, about 167 dots at 1200 dpi.
        writer.setPageLayout(QPageLayout(QPageSize(options.paper), options.orientation,
                                         QMarginsF(10, 10, 10, 10), QPageLayout::Point));
        const int pageCount = CValveReport::PageCount(document.m_nValves);
        QString paintError;
        if (!PaintValveReport(writer, document, ReportPageSequence(1, pageCount, 1, true, false),
                              &paintError)) {
            // Leaving here drops the PDF held in memory, so a file already at the output path
            // keeps its content.
            return Fail(kExitOutputFailed,
                        "cannot write " + options.output + ": " + paintError.toStdString());
        }
    }
    const int written =
        WriteOutput("report", options.output,
                    std::string_view(pdf.constData(), static_cast<std::size_t>(pdf.size())));
    // A failed write keeps its own exit code. When the write succeeded but some valves were not
    // loaded, the PDF stays in place and the command still fails, so that a script does not take
    // the report for a complete one.
    if (written != kExitOk || document.ValvesNotLoaded() == 0) return written;
    return Fail(kExitInputUnreadable,
                OnlyLoadedValvesText(document.m_nValves, document.ValvesNotLoaded()));
}
