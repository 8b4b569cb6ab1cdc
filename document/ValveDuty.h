#pragma once

#include "engine/Sizing.h"

struct SizingEntries;

// The numbers a listed valve was sized from, kept beside its texts so that Edit valve, the
// calculation sheet, the chart and the schedule work from them rather than from rounded
// texts. The four quantities are held as entered, in the units chosen (unit codes as the
// drop-down lists number them); converting them as the sizing run does gives its duty bit for
// bit.
struct ValveDuty {
    bool useParameters = true;  // pressure drop and flow entered; false: Kv (or Cv) entered
    int series = Balancing;
    bool noiseOption = false;
    double pressureDrop = 0.0;  // in pressureDropUnit
    int pressureDropUnit = 0;
    double flow = 0.0;  // in flowUnit
    int flowUnit = 0;
    double kv = 0.0;             // m3/h: the entered Kv, or the one the run worked out
    bool cvEntered = false;      // the coefficient was typed as Cv ...
    double cv = 0.0;             // ... this one (US gpm at 1 psi)
    double inletPressure = 0.0;  // absolute, in inletPressureUnit; with the noise option only
    int inletPressureUnit = 0;
    double temperature = 0.0;  // in temperatureUnit; with the noise option only
    int temperatureUnit = 0;
    int size = 0;             // DN
    double opening = 0.0;     // exact setting from the size's Kv table (1 ... 9)
    double cavitation = 1.0;  // cavitation figure (1.0 without the option)
    double noise = 1.0;  // the governing method's level, dB(A) (1.0 without the option, 0: no data)
    bool iecNoiseKnown = false;
    double iecNoise = 0.0;  // IEC 60534-8-4 level LpAe,1m, dB(A), when known
    // Which method gave the rows their level and cavitation words when it was sized; `noise`
    // holds that method's level.
    NoiseMethod noiseMethod = NoiseMethod::Tables;

    // Equal numbers (bit for bit), units and flags.
    bool operator==(const ValveDuty& other) const;
    bool operator!=(const ValveDuty& other) const { return !(*this == other); }
};

// The duty of one sizing result. `entered` holds the four quantities as typed, in their
// units, and the Kv (m3/h) as the run took it; `cv` is the typed Cv where entered.cvEntered.
ValveDuty ValveDutyOf(const SizingResult& result, const SizingEntries& entered, double cv = 0.0);
// The sizing input of a kept duty in base units (bar, m3/h, C), converted as the sizing run
// converts what was entered; the Kv as the run took it.
SizingInput SizingInputOfDuty(const ValveDuty& duty);
// True when the duty names a US customary unit (psi, ft, gpm, F) or was entered as Cv.
bool UsesUsUnits(const ValveDuty& duty);
