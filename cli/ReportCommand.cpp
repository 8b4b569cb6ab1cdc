#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QSaveFile>
#include <QString>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "cli/CommandLine.h"
#include "cli/Commands.h"
#include "document/Quelm2Doc.h"
#include "document/TextEncoding.h"
#include "ui/ReportPages.h"
#include "ui/ValveReport.h"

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
    "  --help                             this text\n";

struct ReportOptions {
    std::string project;
    std::string output;
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    QPageSize::PageSizeId paper = QPageSize::A4;
};

int Fail(const std::string& message) {
    std::fprintf(stderr, "quelm-cli report: %s\n", message.c_str());
    return 1;
}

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
    if (positional.size() != 2) {
        error = "expected a project file and an output file";
        return -1;
    }
    options.project = positional[0];
    options.output = positional[1];
    return 1;
}

// Qt's own notices (such as a missing runtime folder on a headless machine) are not the
// command's business; only its serious errors reach stderr.
void KeepQtQuiet(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtCriticalMsg || type == QtFatalMsg) {
        std::fprintf(stderr, "quelm-cli report: %s\n", message.toLocal8Bit().constData());
    }
}

// A GUI application for fonts and PDF output, offscreen unless the caller chose a platform.
std::unique_ptr<QGuiApplication> StartGui() {
    if (QCoreApplication::instance()) return nullptr;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "quelm-cli";
    static char* argv[] = {name, nullptr};
    return std::make_unique<QGuiApplication>(argc, argv);
}

}  // namespace

int RunReportCommand(int argc, char** argv) {
    ReportOptions options;
    std::string error;
    const int parsed = ParseOptions(argc, argv, options, error);
    if (parsed == 0) return 0;
    if (parsed < 0) {
        std::fprintf(stderr, "quelm-cli report: %s\n\n%s", error.c_str(), kUsage);
        return 1;
    }

    CQuelm2Doc document;
    if (!document.OnOpenDocument(options.project, error)) return Fail(error);
    // Writing the report over the project would lose the valves it holds.
    std::error_code sameFileError;
    if (std::filesystem::equivalent(options.project, options.output, sameFileError)) {
        return Fail("the output " + options.output +
                    " is the project file itself; choose another name for the report");
    }
    if (!document.GetLoadNotice().empty()) {
        std::fprintf(stderr, "quelm-cli report: %s\n", document.GetLoadNotice().c_str());
    }

    const QtMessageHandler previousHandler = qInstallMessageHandler(KeepQtQuiet);
    struct RestoreHandler {
        QtMessageHandler handler;
        ~RestoreHandler() { qInstallMessageHandler(handler); }
    } restoreHandler{previousHandler};
    const std::unique_ptr<QGuiApplication> app = StartGui();

    // Written beside the target and moved over it only when complete.
    const QString outputPath = QString::fromLocal8Bit(options.output);
    QSaveFile file(outputPath);
    if (!file.open(QIODevice::WriteOnly)) {
        return Fail("cannot write " + options.output + ": " + file.errorString().toStdString());
    }
    {
        QPdfWriter writer(&file);
        writer.setResolution(1200);
        writer.setCreator(QStringLiteral("Quelm Valves"));
        writer.setTitle(QString::fromStdString(DisplayText(document.GetTitle())));
        writer.setPageLayout(QPageLayout(QPageSize(options.paper), options.orientation,
                                         QMarginsF(10, 10, 10, 10), QPageLayout::Point));
        const int pageCount = CValveReport::PageCount(document.m_nValves);
        QString paintError;
        if (!PaintValveReport(writer, document, ReportPageSequence(1, pageCount, 1, true, false),
                              &paintError)) {
            file.cancelWriting();
            return Fail("cannot write " + options.output + ": " + paintError.toStdString());
        }
    }
    if (!file.commit()) {
        return Fail("cannot write " + options.output + ": " + file.errorString().toStdString());
    }
    return 0;
}
