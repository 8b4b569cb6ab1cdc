#include "cli/ChartRun.h"

#include <QBuffer>
#include <algorithm>
#include <cstdio>

#include "cli/OffscreenGui.h"
#include "cli/TextOutput.h"
#include "engine/Catalogue.h"
#include "engine/CharacteristicChart.h"
#include "ui/chart/ChartDrawing.h"

namespace {

int Fail(const std::string& message) {
    PrintError("chart", message);
    return kExitOutputFailed;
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
    PrintNoiseDataWarnings("quelm-cli chart: ", sized);

    ChartRequest request = sized.session.Chart(-1);
    // The size asked for is the one whose installed characteristic a circuit's chart shows.
    request.chosenSize = job.size;
    CharacteristicChart chart;
    BuildCharacteristicChart(request, chart);
    chart.chosenSize = job.size > 0 ? job.size : chart.recommendedSize;
    for (ChartDot& dot : chart.dots)
        dot.chosen = dot.size == chart.chosenSize;
    if (job.size > 0 &&
        chart.dots.end() == std::find_if(chart.dots.begin(), chart.dots.end(),
                                         [&](const ChartDot& d) { return d.size == job.size; })) {
        PrintError("chart", "DN " + std::to_string(job.size) + " cannot pass this duty");
    }

    const OffscreenGui gui("quelm-cli chart");

    // Drawn in memory, then written under exactly the bytes of the name given, through a file
    // beside it that replaces the target only when complete (or into a device or pipe).
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QString error;
    if (!WriteChart(buffer, job.format, chart, RunCaption(chart, chart.series),
                    QSize(job.width, job.height), &error)) {
        return Fail("cannot write " + job.output + ": " + error.toStdString());
    }
    return WriteOutput("chart", job.output,
                       std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}
