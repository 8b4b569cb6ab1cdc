#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/Balancing.h"

namespace {

// 1000 circuits of a large building: flows from 0.1 to 5 m3/h, drops from 5 to 60 kPa, every
// third with a control valve and every seventh given by its heat load.
std::vector<Circuit> Circuits(int count) {
    std::vector<Circuit> circuits(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        Circuit& c = circuits[static_cast<std::size_t>(i)];
        c.name = "Circuit " + std::to_string(i + 1);
        c.flow = 0.1 + 4.9 * ((i * 37) % 101) / 100.0;
        c.pressureDrop = 0.05 + 0.55 * ((i * 53) % 97) / 96.0;
        if (i % 3 == 0) c.controlValveKvs = c.flow * 2.0;
        if (i % 7 == 0) {
            c.fromHeatLoad = true;
            c.heatLoad = 2000.0 + 100.0 * (i % 50);
            c.temperatureDifference = 15.0;
        }
    }
    return circuits;
}

// Valves at 4 bar abs and 70 C, each with the noise check.
SystemData NoiseCheckedSystem() {
    SystemData system;
    system.noiseCheck = true;
    system.inletPressure = 4.0;
    system.supplyTemperature = 70.0;
    return system;
}

// Balancing with the noise check at every valve; the noise tables are read once beforehand.
void BM_Balance1000CircuitsWithNoiseCheck(benchmark::State& state) {
    const std::vector<Circuit> circuits = Circuits(1000);
    const SystemData system = NoiseCheckedSystem();
    NoiseTableSet tables;
    LoadNoiseTableSet(tables, QUELM_BIN_DIR "/data");
    for (auto _ : state) {
        const BalancingResult result = BalanceSystem(circuits, system, tables);
        benchmark::DoNotOptimize(result.totalFlow);
    }
}
BENCHMARK(BM_Balance1000CircuitsWithNoiseCheck)->Unit(benchmark::kMillisecond);

// The same with the reading of the 13 noise tables counted in.
void BM_Balance1000CircuitsReadingTheTables(benchmark::State& state) {
    const std::vector<Circuit> circuits = Circuits(1000);
    const SystemData system = NoiseCheckedSystem();
    for (auto _ : state) {
        NoiseTableSet tables;
        LoadNoiseTableSet(tables, QUELM_BIN_DIR "/data");
        const BalancingResult result = BalanceSystem(circuits, system, tables);
        benchmark::DoNotOptimize(result.totalFlow);
    }
}
BENCHMARK(BM_Balance1000CircuitsReadingTheTables)->Unit(benchmark::kMillisecond);

}  // namespace
