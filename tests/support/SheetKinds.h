#pragma once

#include <vector>

#include "document/CalculationSheet.h"
#include "engine/Units.h"

// DN 50 at the setting 3.5 (z = 0.58), p1 = 2 bar, 50 C, kv = 5.49: the method's own
// worked example.
inline SheetRequest Dn50(double pressureDrop, const double* table) {
    SheetRequest request;
    request.input.useParameters = true;
    request.input.pressureDrop = pressureDrop;
    request.input.inletPressure = 2.0;
    request.input.temperature = 50.0;
    request.input.kv = 5.49;
    request.input.noiseOption = true;
    request.size = 50;
    request.opening = 3.5;
    request.tableValues = table;
    return request;
}

// Sheets that between them hold every line, heading and source a calculation sheet can have:
// the worked example with a table whose entry k holds k, whole (both methods), then the
// correction-table method's part with the table missing, on its last row, with the noise option
// off, out of range and for a typed Kv; last, the whole sheet on the last row (choked, beyond the
// published method's range) with that method governing and the inlet pressure typed as gauge.
inline std::vector<CalculationSheet> EverySheetKind() {
    double counting[110];
    for (int k = 0; k < 110; ++k)
        counting[k] = k;
    const SheetRequest missing = Dn50(0.5, nullptr);
    const SheetRequest lastRow = Dn50(2.0 - 0.123, counting);
    SheetRequest optionOff = Dn50(0.5, counting);
    optionOff.input.noiseOption = false;
    SheetRequest hot = Dn50(0.5, counting);
    hot.input.temperature = 210.0;
    SheetRequest hotOptionOff = hot;
    hotOptionOff.input.noiseOption = false;
    SheetRequest kvOnly = Dn50(0.5, counting);
    kvOnly.input.useParameters = false;
    std::vector<CalculationSheet> sheets{SizeCalculationSheet(Dn50(0.5, counting))};
    for (const SheetRequest& request : {missing, lastRow, optionOff, hot, hotOptionOff, kvOnly})
        sheets.push_back(CorrectionTableSheet(request));
    SheetRequest chokedGauge = lastRow;
    chokedGauge.input.noiseMethod = NoiseMethod::Iec;
    chokedGauge.inletPressureUnit = BarG;
    sheets.push_back(SizeCalculationSheet(chokedGauge));
    return sheets;
}
