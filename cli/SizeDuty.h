#pragma once

#include <string>
#include <vector>

#include "cli/ExitCodes.h"
#include "document/QuantityText.h"
#include "document/SizedValveTexts.h"
#include "document/SizingSession.h"
#include "engine/Sizing.h"

// One duty as typed on the command line or in a batch line; empty texts take the defaults.
struct DutyEntry {
    std::string name;
    std::string pressureDrop;
    std::string flow;
    std::string kv;
    std::string cv;  // the flow coefficient as Cv (US gpm, 1 psi), instead of kv
    std::string inletPressure;
    std::string temperature;
    std::string series;       // "balancing" or "control"
    std::string noiseMethod;  // "tables" or "iec"; empty: tables
    bool noise = false;
    // A control valve's circuit (control series only): the drop across the rest of it, the
    // load range and the least authority wanted; empty: not given.
    std::string circuitDrop;
    std::string minFlow;
    std::string maxFlow;
    std::string authority;
};

// A duty read by the sizing dialog's rules: as entered (the Kv as the run takes it) and the
// run's input made from it.
struct ResolvedDuty {
    EnteredDuty entered;
    SizingInput input;
};

// Reads, checks and converts a duty as the dialog's "Calculate valves" does; false with the
// message (for example "--dp: Please enter a number.") when it is refused.
bool ResolveDuty(const DutyEntry& entry, ResolvedDuty& duty, std::string& message);

// One duty of the command line and its run: the rows, the recommendation and the warnings are
// the sizing session's, the same as the sizing dialog's. The session's storage is kept from
// run to run.
struct SizedDuty {
    std::string name;
    SizingSession session;
    // With --explain: the correction tables the rows' calculation sheets are worked from.
    const NoiseTableSet* explainTables = nullptr;
};

// The warning for a noise file that was read but is damaged: "Data file damaged: <path>".
std::string DamagedNoiseFileWarning(const std::string& path);
// Writes the run's noise-data warnings to stderr, each after `prefix` ("quelm-cli size: ").
void PrintNoiseDataWarnings(const std::string& prefix, const SizedDuty& sized);

// Runs a resolved duty (tables read beforehand when `tables` is given, else from dataDir).
void SizeDuty(const ResolvedDuty& duty, const char* dataDir, const NoiseTableSet* tables,
              SizedDuty& out);
