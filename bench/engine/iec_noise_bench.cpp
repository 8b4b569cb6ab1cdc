#include <benchmark/benchmark.h>

#include "engine/Catalogue.h"
#include "engine/IecNoiseAssumptions.h"
#include "engine/Sizing.h"

namespace {

// The published level of one size, from the duty in base units to LpAe,1m with every
// intermediate: DN 50 at the opening 6.5, 4 bar, 70 C, below and well into cavitation.
void BM_IecNoiseOneSize(benchmark::State& state) {
    const CValveSize& dn50 = g_valveCatalogue[4];
    SizingInput input;
    input.inletPressure = 4.0;
    input.temperature = 70.0;
    input.pressureDrop = state.range(0) / 10.0;
    input.kv = 18.46;
    for (auto _ : state) {
        const IecNoiseResult r = IecNoiseForDuty(dn50, 6.5, input);
        benchmark::DoNotOptimize(r.LpAe1m);
    }
}
BENCHMARK(BM_IecNoiseOneSize)->Arg(3)->Arg(25);

}  // namespace
