#pragma once

#include "engine/ControlValve.h"
#include "engine/Sizing.h"
#include "engine/Units.h"

// A control valve's circuit as the engineer entered it, each quantity in the unit chosen for
// it: the drop across the rest of the circuit at the design flow, and the load range. Only what
// is given counts; without a circuit drop none of it does.
struct ControlEntry {
    bool circuitDropGiven = false;
    double circuitDrop = 0;  // in circuitDropUnit
    int circuitDropUnit = KPa;
    bool minFlowGiven = false;
    double minFlow = 0;  // in minFlowUnit
    int minFlowUnit = Dm3s;
    bool maxFlowGiven = false;
    double maxFlow = 0;  // in maxFlowUnit
    int maxFlowUnit = Dm3s;
    // The least authority wanted: below it a warning. Chosen per run, not kept with a valve.
    double minAuthority = kAuthorityLow;

    // Equal numbers (bit for bit), units and flags of what is given.
    bool operator==(const ControlEntry& other) const;
    bool operator!=(const ControlEntry& other) const { return !(*this == other); }
};

// One duty as the engineer entered it, wherever it was entered: the sizing dialog, the command
// line, a record's texts read back, the clipboard or the project file. The four quantities are
// held in the units chosen for them (unit codes; the inlet pressure's is a pressure code, not
// the drop-down's index). A field the mode does not use keeps the dialog's start value.
struct EnteredDuty {
    bool useParameters = true;  // pressure drop and flow entered; false: Kv (or Cv) entered
    int series = Balancing;
    bool noiseOption = false;
    // Which level and cavitation onset the rows follow.
    NoiseMethod noiseMethod = NoiseMethod::Tables;
    double pressureDrop = 10;  // in pressureDropUnit
    int pressureDropUnit = KPa;
    double flow = 1;  // in flowUnit
    int flowUnit = Dm3s;
    // m3/h: the Kv typed (or the typed Cv's Kv); with pressure drop and flow, the one the run
    // worked out once it has run.
    double kv = 1;
    bool cvEntered = false;    // the coefficient was typed as Cv ...
    double cv = 1;             // ... this one (US gpm at 1 psi)
    double inletPressure = 2;  // absolute or gauge as the unit says, in inletPressureUnit
    int inletPressureUnit = Bar;
    double temperature = 50;  // in temperatureUnit
    int temperatureUnit = Celsius;
    // The control valve's circuit: with the control series and pressure drop and flow only.
    ControlEntry control;

    // Equal numbers (bit for bit), units and flags.
    bool operator==(const EnteredDuty& other) const;
    bool operator!=(const EnteredDuty& other) const { return !(*this == other); }
};

// The sizing run's input in base units (bar, m3/h, C) from an entered duty: every quantity
// converted from its unit as "Calculate valves" converts it, the Kv as held.
SizingInput SizingInputOf(const EnteredDuty& duty);

// The duty of a control valve in its circuit, from an entered duty and the run's input made
// from it (base units); false when the duty has none: not the control series, not pressure
// drop and flow, or no circuit drop given.
bool ControlDutyOf(const EnteredDuty& duty, const SizingInput& input, ControlDuty& control);

// True when the duty was entered as Cv or names a US customary unit (psi, psig, ft of water,
// gpm, Fahrenheit): the required Kv is then shown with its Cv beside it.
bool UsesUsUnits(const EnteredDuty& duty);
