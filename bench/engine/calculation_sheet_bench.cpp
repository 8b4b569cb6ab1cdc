#include <benchmark/benchmark.h>

#include "document/CalculationSheet.h"

namespace {

// One result row's whole calculation sheet (both methods), from the prepared duty and the size's
// table (already read, as the sizing run had it) to the text a person reads.
void BM_CalculationSheetOfOneRow(benchmark::State& state) {
    SizingInput input;
    input.pressureDrop = 0.3;
    input.flow = 12.0;
    input.inletPressure = 4.0;
    input.temperature = 70.0;
    input.noiseOption = true;
    PrepareSizingInput(input);
    NoiseTableSet tables;
    LoadNoiseTableSet(tables, QUELM_BIN_DIR "/data");
    SheetRequest request;
    request.input = input;
    request.size = g_valveCatalogue[4].m_nSize;  // DN 50
    request.opening = g_valveCatalogue[4].OpeningForKv(input.kv);
    request.tableValues = tables.tables[4].values;
    for (auto _ : state) {
        const CalculationSheet sheet = SizeCalculationSheet(request);
        benchmark::DoNotOptimize(sheet.sections.data());
        if (state.range(0) != 0) {
            const std::string text = CalculationSheetText(sheet);
            benchmark::DoNotOptimize(text.data());
        }
    }
}
// 0: the sheet's lines; 1: the lines and their text.
BENCHMARK(BM_CalculationSheetOfOneRow)->Arg(0)->Arg(1);

}  // namespace
