#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>

#include "bench/support/QtBenchmarkMain.h"
#include "document/SizedValveTexts.h"
#include "ui/chart/CharacteristicPanel.h"
#include "ui/list/ValveChartRequest.h"

namespace {

// The "Characteristic" panel at 1600 x 1000 with a listed valve shown, painted into an image
// of the screen's format at the given device pixel ratio (2: a high-density screen); with
// `changeEachTime` the valve is shown anew before every paint, so the chart is drawn again.
void PaintPanel(benchmark::State& state, bool changeEachTime) {
    const double ratio = static_cast<double>(state.range(0));
    CValveRecord record("40", "6.8", "10 kPa", "1.0 dm3/s", "11.4", "", "", "", "", "");
    record.m_strItem = "Valve 1";
    QString caption;
    const ChartRequest request = ListedValveChartRequest(record, caption);
    CCharacteristicPanel panel;
    panel.resize(1600, 1000);
    panel.ShowRequest(request, caption);
    QImage image(QSize(1600, 1000) * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    for (auto _ : state) {
        if (changeEachTime) panel.ShowRequest(request, caption);
        // The panel paints every pixel itself, as on screen: no window background first.
        panel.render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
        benchmark::DoNotOptimize(image.constBits());
    }
}

// A repaint that changes nothing (an exposed window).
void BM_PanelRepaint1600x1000(benchmark::State& state) {
    PaintPanel(state, false);
}
BENCHMARK(BM_PanelRepaint1600x1000)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

// A paint after a change of what is shown (another valve selected).
void BM_PanelRedraw1600x1000(benchmark::State& state) {
    PaintPanel(state, true);
}
BENCHMARK(BM_PanelRedraw1600x1000)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return RunQtBenchmarks(argc, argv);
}
