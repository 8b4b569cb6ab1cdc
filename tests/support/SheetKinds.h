#pragma once

#include <vector>

#include "document/CalculationSheet.h"

// Sheets that between them hold every line, heading and source a calculation sheet can have:
// DN 50 at the setting 3.5, p1 = 2 bar, 50 C, Kv 5.49 (the method's worked example) with a
// table whose entry k holds k, whole (both methods), then the described method's part with the
// table missing, on its last row, with the noise option off, out of range and for a typed Kv.
inline std::vector<CalculationSheet> EverySheetKind() {
    double counting[110];
    for (int k = 0; k < 110; ++k)
        counting[k] = k;
    auto dn50 = [&counting](double pressureDrop) {
        SheetRequest request;
        request.input.useParameters = true;
        request.input.pressureDrop = pressureDrop;
        request.input.inletPressure = 2.0;
        request.input.temperature = 50.0;
        request.input.kv = 5.49;
        request.input.noiseOption = true;
        request.size = 50;
        request.opening = 3.5;
        request.tableValues = counting;
        return request;
    };
    SheetRequest missing = dn50(0.5);
    missing.tableValues = nullptr;
    const SheetRequest lastRow = dn50(2.0 - 0.123);
    SheetRequest optionOff = dn50(0.5);
    optionOff.input.noiseOption = false;
    SheetRequest hot = dn50(0.5);
    hot.input.temperature = 210.0;
    SheetRequest hotOptionOff = hot;
    hotOptionOff.input.noiseOption = false;
    SheetRequest kvOnly = dn50(0.5);
    kvOnly.input.useParameters = false;
    std::vector<CalculationSheet> sheets{SizeCalculationSheet(dn50(0.5))};
    for (const SheetRequest& request : {missing, lastRow, optionOff, hot, hotOptionOff, kvOnly})
        sheets.push_back(DescribedCalculationSheet(request));
    return sheets;
}
