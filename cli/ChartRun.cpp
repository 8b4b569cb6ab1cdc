#include "cli/ChartRun.h"

#include <QGuiApplication>
#include <QSaveFile>
#include <algorithm>
#include <cstdio>
#include <memory>

#include "engine/Catalogue.h"
#include "engine/CharacteristicChart.h"
#include "ui/ChartDrawing.h"

namespace {

int Fail(const std::string& message) {
    std::fprintf(stderr, "quelm-cli chart: %s\n", message.c_str());
    return 1;
}

// Qt's own notices (a missing runtime folder on a headless machine) are not ours to show.
void KeepQtQuiet(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::fprintf(stderr, "quelm-cli chart: %s\n", message.toLocal8Bit().constData());
}

// Fonts and painting need a GUI application; offscreen unless the caller chose a platform,
// so the command runs without a display.
std::unique_ptr<QGuiApplication> StartGui() {
    if (QCoreApplication::instance()) return nullptr;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "quelm-cli";
    static char* argv[] = {name, nullptr};
    return std::make_unique<QGuiApplication>(argc, argv);
}

}  // namespace

bool ReadCatalogueSize(const std::string& text, int& size) {
    std::string digits = text;
    if (digits.rfind("DN", 0) == 0) digits = digits.substr(digits[2] == ' ' ? 3 : 2);
    for (const CValveSize& entry : g_valveCatalogue) {
        if (digits == std::to_string(entry.m_nSize)) {
            size = entry.m_nSize;
            return true;
        }
    }
    return false;
}

int RunChartJob(const ChartJob& job) {
    SizedDuty sized;
    SizeDuty(job.duty, job.dataDir.c_str(), nullptr, sized);
    if (sized.noiseDataMissing) std::fputs("quelm-cli chart: Data file not found!\n", stderr);

    ChartRequest request;
    request.series = job.duty.entries.series;
    request.kv = job.duty.input.kv;
    request.rows = sized.results.data();
    request.rowCount = sized.rowCount;
    request.noiseOption = job.duty.input.noiseOption;
    CharacteristicChart chart;
    BuildCharacteristicChart(request, chart);
    chart.chosenSize = job.size > 0 ? job.size : chart.recommendedSize;
    for (ChartDot& dot : chart.dots)
        dot.chosen = dot.size == chart.chosenSize;
    if (job.size > 0 &&
        chart.dots.end() == std::find_if(chart.dots.begin(), chart.dots.end(),
                                         [&](const ChartDot& d) { return d.size == job.size; })) {
        std::fprintf(stderr, "quelm-cli chart: DN %d cannot pass this duty\n", job.size);
    }

    const QtMessageHandler previous = qInstallMessageHandler(KeepQtQuiet);
    struct Restore {
        QtMessageHandler handler;
        ~Restore() { qInstallMessageHandler(handler); }
    } restore{previous};
    const std::unique_ptr<QGuiApplication> app = StartGui();

    QSaveFile file(QString::fromLocal8Bit(job.output.c_str()));
    if (!file.open(QIODevice::WriteOnly))
        return Fail("cannot write " + job.output + ": " + file.errorString().toStdString());
    QString error;
    if (!WriteChart(file, job.format, chart, RunCaption(chart, chart.series),
                    QSize(job.width, job.height), &error)) {
        file.cancelWriting();
        return Fail("cannot write " + job.output + ": " + error.toStdString());
    }
    if (!file.commit())
        return Fail("cannot write " + job.output + ": " + file.errorString().toStdString());
    return 0;
}
