#pragma once

#include "document/EnteredDuty.h"
#include "engine/Sizing.h"

// The duty a listed valve was sized with, kept beside its texts so that Edit valve, the
// calculation sheet, the chart and the schedule work from numbers rather than rounded texts:
// the duty as entered (only what its mode uses; the rest keeps the start values), and beside
// it what the run made of it. Converting the entered duty as the run does gives its input bit
// for bit.
struct ValveDuty : EnteredDuty {
    int size = 0;             // DN
    double opening = 0.0;     // exact setting from the size's Kv table (1 ... 9)
    double cavitation = 1.0;  // cavitation figure (1.0 without the option)
    double noise = 1.0;  // the governing method's level, dB(A) (1.0 without the option, 0: no data)
    bool iecNoiseKnown = false;
    double iecNoise = 0.0;  // IEC 60534-8-4 level LpAe,1m, dB(A), when known

    // Equal numbers (bit for bit), units and flags.
    bool operator==(const ValveDuty& other) const;
    bool operator!=(const ValveDuty& other) const { return !(*this == other); }
};

// The kept duty of one sizing result of `entered` (the Kv as the run took it).
ValveDuty ValveDutyOf(const SizingResult& result, const EnteredDuty& entered);
