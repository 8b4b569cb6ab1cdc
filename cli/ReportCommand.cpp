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
    bool help = false;
};

int Fail(const std::string& message) {
    std::fprintf(stderr, "quelm-cli report: %s\n", message.c_str());
    return 1;
}

QString Lower(const std::string& text) {
    return QString::fromLocal8Bit(text).toLower();
}

// Reads the arguments after "report"; false with `error` set on anything it does not know.
bool ParseOptions(int argc, char** argv, ReportOptions& options, std::string& error) {
    std::vector<std::string> positional;
    for (int i = 0; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            options.help = true;
            return true;
        }
        if (arg.rfind("--", 0) != 0 || arg == "--") {
            positional.push_back(arg);
            continue;
        }
        std::string name = arg;
        std::string value;
        const std::string::size_type equals = arg.find('=');
        if (equals != std::string::npos) {
            name = arg.substr(0, equals);
            value = arg.substr(equals + 1);
        } else if (name == "--orientation" || name == "--paper") {
            if (i + 1 >= argc) {
                error = name + " needs a value";
                return false;
            }
            value = argv[++i];
        }
        if (name == "--orientation") {
            const QString v = Lower(value);
            if (v == "portrait") {
                options.orientation = QPageLayout::Portrait;
            } else if (v == "landscape") {
                options.orientation = QPageLayout::Landscape;
            } else {
                error = "unknown orientation '" + value + "' (portrait or landscape)";
                return false;
            }
        } else if (name == "--paper") {
            const QString v = Lower(value);
            if (v == "a4") {
                options.paper = QPageSize::A4;
            } else if (v == "letter") {
                options.paper = QPageSize::Letter;
            } else {
                error = "unknown paper '" + value + "' (A4 or Letter)";
                return false;
            }
        } else {
            error = "unknown option '" + arg + "'";
            return false;
        }
    }
    if (positional.size() != 2) {
        error = "expected a project file and an output file";
        return false;
    }
    options.project = positional[0];
    options.output = positional[1];
    return true;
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
    if (!ParseOptions(argc, argv, options, error)) {
        std::fprintf(stderr, "quelm-cli report: %s\n\n%s", error.c_str(), kUsage);
        return 1;
    }
    if (options.help) {
        std::fputs(kUsage, stdout);
        return 0;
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
