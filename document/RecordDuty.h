#pragma once

#include <vector>

#include "document/ValveDuty.h"
#include "document/ValveRecord.h"
#include "engine/Sizing.h"
#include "engine/Units.h"

// The duty of a listed valve read back from its texts, in the units the texts name, so that
// the sizing dialog can be filled to size it again. The texts hold rounded values: the duty
// is close to the one the valve was sized for, not always equal.
struct RecordDuty {
    bool useParameters = true;  // pressure drop and flow, else a Kv value
    int series = Balancing;     // unless the opening is a percentage
    bool noiseOption = false;   // the record has an inlet pressure text
    // Each value with its unit code (the drop-down index); the sizing dialog's start values
    // where the record has no readable text.
    double pressureDrop = 10;
    int pressureDropUnit = KPa;
    double flow = 1;
    int flowUnit = Dm3s;
    double kv = 1;
    double inletPressure = 2;
    int inletPressureUnit = Bar;
    double temperature = 50;
    int temperatureUnit = Celsius;
    // The texts the duty needs that hold something it cannot read (a decimal comma, a unit it
    // does not know), by name in English ("pressure drop", "flow", "Kv", "inlet pressure",
    // "temperature"); their values above are start values, not the valve's.
    std::vector<const char*> unreadable;
};

// Reads the mode, the series, the option and every value with its unit from the record.
RecordDuty DutyOfRecord(const CValveRecord& record);
// The same form filled from a duty kept beside the record, exactly as it was entered.
RecordDuty RecordDutyOfValveDuty(const ValveDuty& duty);
// True when the record's duty names a US customary unit (psi, ft, gpm, F).
bool UsesUsUnits(const RecordDuty& duty);
