#include <benchmark/benchmark.h>

#include <vector>

#include "engine/CharacteristicChart.h"
#include "engine/Recommendation.h"

namespace {

// The default duty, 10 kPa and 1 dm3/s: eight rows, DN 25 to DN 125.
std::vector<SizingResult> DefaultDutyRows(double& kv) {
    SizingInput input;
    PrepareSizingInput(input);
    kv = input.kv;
    return SizingResults(input, "no-such-folder");
}

// Everything the chart shows for a duty: 13 curves, both axes, the dots and the
// recommendation. The chart is reused, as the panel and the command line do.
void BM_ChartContentForDuty(benchmark::State& state) {
    double kv = 0.0;
    const std::vector<SizingResult> rows = DefaultDutyRows(kv);
    ChartRequest request;
    request.series = static_cast<int>(state.range(0));
    request.kv = kv;
    request.rows = rows.data();
    request.rowCount = rows.size();
    request.chosenSize = 50;
    CharacteristicChart chart;
    for (auto _ : state) {
        BuildCharacteristicChart(request, chart);
        benchmark::DoNotOptimize(chart.recommendedSize);
    }
}
BENCHMARK(BM_ChartContentForDuty)->Arg(Balancing)->Arg(Control)->Unit(benchmark::kMicrosecond);

// The same from a fresh chart each time: the first draw after start-up.
void BM_ChartContentFresh(benchmark::State& state) {
    double kv = 0.0;
    const std::vector<SizingResult> rows = DefaultDutyRows(kv);
    ChartRequest request;
    request.kv = kv;
    request.rows = rows.data();
    request.rowCount = rows.size();
    for (auto _ : state) {
        CharacteristicChart chart;
        BuildCharacteristicChart(request, chart);
        benchmark::DoNotOptimize(chart.recommendedSize);
    }
}
BENCHMARK(BM_ChartContentFresh)->Unit(benchmark::kMicrosecond);

void BM_RecommendedRow(benchmark::State& state) {
    double kv = 0.0;
    const std::vector<SizingResult> rows = DefaultDutyRows(kv);
    for (auto _ : state)
        benchmark::DoNotOptimize(RecommendedRow(rows.data(), rows.size(), false, Balancing));
}
BENCHMARK(BM_RecommendedRow);

}  // namespace

BENCHMARK_MAIN();
