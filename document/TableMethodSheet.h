#pragma once

#include "document/SheetModel.h"
#include "document/SheetRequest.h"

// The correction-table method's part of a calculation sheet: sections "duty", "valve",
// "described" (every step of the method in VDMA 24422 terms with the size's correction
// table) and "results".

// What the method gave, for setting beside another method's figures.
struct TableMethodFigures {
    bool workedOut = false;       // the duty let the method be worked out at all
    double cavitation = 0.0;      // the cavitation figure C
    bool levelWorkedOut = false;  // the size's correction table was there to give a level
    double level = 0.0;           // LpA, dB(A)
};

// The sheet of `request` by the correction-table method alone; `figures`, where given, gets
// what the method gave.
CalculationSheet CorrectionTableSheet(const SheetRequest& request,
                                      TableMethodFigures* figures = nullptr);
