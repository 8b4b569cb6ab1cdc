#include <benchmark/benchmark.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QTreeWidget>

#include "bench/support/QtBenchmarkMain.h"
#include "document/Quelm2Doc.h"
#include "platform/qt/MessageBox.h"
#include "ui/sizing/AddValveDlg.h"

namespace {

// One press of "Calculate valves" with the noise/cavitation option, from the click until
// the rows are on the screen: exchange, sizing with the noise tables read from the data
// folder beside the executable, the result rows with their records, and the repaint.
void BM_CalculateValvesWithNoiseOption(benchmark::State& state) {
    int messages = 0;
    const MessageHandler previous = SetMessageHandler([&messages](const MessageRequest&) {
        ++messages;
        return static_cast<int>(IDOK);
    });
    CQuelm2Doc document;
    CAddValveDlg dialog(&document);
    dialog.show();
    QCoreApplication::processEvents();
    auto* noise = dialog.findChild<QCheckBox*>(QStringLiteral("noiseCavitationCheck"));
    auto* calculate = dialog.findChild<QAbstractButton*>(QStringLiteral("calculateButton"));
    auto* list = dialog.findChild<QTreeWidget*>(QStringLiteral("resultList"));
    if (noise == nullptr || calculate == nullptr || list == nullptr) {
        SetMessageHandler(previous);
        state.SkipWithError("the dialog's controls were not found by their names");
        return;
    }
    noise->click();

    for (auto _ : state) {
        calculate->click();
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(list->topLevelItemCount());
    }

    state.counters["rows"] = list->topLevelItemCount();
    SetMessageHandler(previous);
    if (messages > 0) state.SkipWithError("a message came up: is data/ beside the executable?");
    if (list->topLevelItemCount() != 8) state.SkipWithError("the default duty lists 8 sizes");
}
BENCHMARK(BM_CalculateValvesWithNoiseOption)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    return RunQtBenchmarks(argc, argv);
}
