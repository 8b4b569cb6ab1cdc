#pragma once

#include "engine/Catalogue.h"
#include "engine/Noise.h"
#include "engine/Sizing.h"

// Every step of the correction-table method (cavitation and sound level in VDMA 24422 terms,
// corrected by the size's table) for one size at its opening: the same steps the sizing run
// takes, kept so that the calculation sheet can show them.
struct TableMethodWorking {
    // Inputs (bar, bar absolute, C, m3/h).
    int size = 0;                 // DN
    double opening = 0.0;         // handwheel setting from the size's Kv table
    double kv = 0.0;              // required Kv
    double pressureDrop = 0.0;    // dp
    double inletPressure = 0.0;   // p1
    double temperature = 0.0;     // T
    double sizeCorrection = 0.0;  // the size's constant noise correction, dB
    // Intermediates.
    double vapourPressure = 0.0;      // pv, bar
    double outletPressure = 0.0;      // p2 = p1 - dp, bar
    double pressureRatio = 0.0;       // x = dp / (p1 - pv)
    double z = 0.0;                   // cavitation coefficient at the opening
    double relativeRatio = 0.0;       // y = x / z
    double fl = 0.0;                  // pressure recovery factor at the opening
    double ff = 0.0;                  // liquid critical pressure ratio factor
    double chokedRatio = 0.0;         // x at choked flow
    double chokedPressureDrop = 0.0;  // dp at choked flow after IEC 60534-2-1, bar
    bool choked = false;              // dp >= chokedPressureDrop
    double chokedKv = 0.0;   // with a flow: Q / sqrt(chokedPressureDrop), m3/h, the Kv it needs
    double cv = 0.0;         // kv as a Cv
    double baseLevel = 0.0;  // dB
    double cavitationTerm = 0.0;  // K, dB
    bool tableRead = false;       // the size's correction table was available
    TableCorrectionTerms table;   // L and the entries it came from (tableRead only)
    // Results.
    double cavitation = 0.0;  // cavitation figure
    double noise = 0.0;       // dB(A); 0.0 without a table, as the sizing run gives it
};

// Works out the correction-table method for `size` at `opening` for a prepared duty (base units);
// `tableValues` are the size's 110 correction entries, or null when its file is missing.
TableMethodWorking WorkTableMethod(const CValveSize& size, double opening, const SizingInput& input,
                                   const double* tableValues);
