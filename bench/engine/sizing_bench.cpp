#include <benchmark/benchmark.h>

#include "document/SizedValveTexts.h"
#include "document/SizingSession.h"
#include "engine/Sizing.h"

namespace {

class CountingReceiver : public SizingReceiver {
public:
    void OnNoiseDataMissing() override { ++missing; }
    void OnSizingResult(const SizingResult& result) override {
        ++rows;
        benchmark::DoNotOptimize(result.noise);
    }
    int rows = 0;
    int missing = 0;
};

SizingInput Duty(bool noise) {
    SizingInput input;
    input.pressureDrop = 0.3;
    input.flow = 12.0;
    input.inletPressure = 4.0;
    input.temperature = 70.0;
    input.noiseOption = noise;
    PrepareSizingInput(input);
    return input;
}

const char kDataDir[] = QUELM_BIN_DIR "/data";

// One duty through the catalogue without the noise option.
void BM_RunSizingWithoutOption(benchmark::State& state) {
    const SizingInput input = Duty(false);
    for (auto _ : state) {
        CountingReceiver receiver;
        RunSizing(input, receiver, kDataDir);
        benchmark::DoNotOptimize(receiver.rows);
    }
}
BENCHMARK(BM_RunSizingWithoutOption);

// One duty with the option: every size that passes reads its data file afresh.
void BM_RunSizingWithOption(benchmark::State& state) {
    const SizingInput input = Duty(true);
    for (auto _ : state) {
        CountingReceiver receiver;
        RunSizing(input, receiver, kDataDir);
        if (receiver.missing != 0) state.SkipWithError("data files missing");
    }
}
BENCHMARK(BM_RunSizingWithOption)->Unit(benchmark::kMicrosecond);

// What "Calculate valves" and `quelm-cli size` wait for: the entered duty converted, the run
// reading each passing size's noise file afresh, the recommendation and every row's texts.
void BM_SizingSessionWithOption(benchmark::State& state) {
    EnteredDuty duty;  // 10 kPa, 1 dm3/s
    duty.noiseOption = true;
    duty.inletPressure = 4.0;
    duty.temperature = 70.0;
    SizingSession session;
    for (auto _ : state) {
        if (!session.Run(duty, kDataDir) || session.NoiseDataMissing() || session.RowCount() == 0)
            state.SkipWithError("duty refused, data files missing or no row");
        benchmark::DoNotOptimize(session.Row(0).record.m_strOpening.data());
    }
}
BENCHMARK(BM_SizingSessionWithOption)->Unit(benchmark::kMicrosecond);

// No Kv passes all 13 sizes in one run; reading all 13 files bounds the worst case.
void BM_ReadAllThirteenFiles(benchmark::State& state) {
    NoiseTableSet tables;
    for (auto _ : state) {
        LoadNoiseTableSet(tables, kDataDir);
        benchmark::DoNotOptimize(tables.tables[12].values[109]);
    }
}
BENCHMARK(BM_ReadAllThirteenFiles)->Unit(benchmark::kMicrosecond);

// The texts of the eight rows of the default duty.
void BM_ResultRowTexts(benchmark::State& state) {
    EnteredDuty entries;  // 10 kPa, 1 dm3/s
    entries.kv = 11.384199576606166;
    SizingResult result;
    result.size = 50;
    result.opening = 5.294016;
    ResultRowTexts row;
    for (auto _ : state) {
        for (int i = 0; i < 8; ++i)
            BuildResultRow(result, entries, row);
        benchmark::DoNotOptimize(row.record.m_strOpening.data());
    }
}
BENCHMARK(BM_ResultRowTexts);

}  // namespace

BENCHMARK_MAIN();
