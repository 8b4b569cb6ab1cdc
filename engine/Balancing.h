#pragma once

#include <string>
#include <vector>

#include "engine/Catalogue.h"
#include "engine/ControlValve.h"
#include "engine/Sizing.h"

// A system of circuits in parallel off one header: the header's differential pressure, and for
// every circuit the balancing valve, its handwheel setting and the flow it really gets at
// that setting. Plain values in base units (bar, m3/h, C, W, K); texts are made at the edge.

// What the engineer may set about the method.
struct BalancingSettings {
    double minValveDrop = 0.03;           // bar, above 0: least drop a balancing valve needs
    double tolerance = 10.0;              // %: allowed deviation of the flow at the setting
    double authorityLow = kAuthorityLow;  // control valve authority below this: a warning
    double authorityVeryLow = kAuthorityVeryLow;  // ... below this: the stronger warning
};

// The system the circuits hang off.
struct SystemData {
    double supplyTemperature = 50.0;  // C: at the balancing valves (noise check, rating)
    double returnTemperature = 40.0;  // C: with the supply, the temperature difference of
                                      // circuits given by heat load without their own
    double inletPressure = 2.0;       // bar abs: at the balancing valves
    bool noiseCheck = false;          // cavitation figure and sound level of every valve
    bool pumpHeadGiven = false;       // false: the header pressure follows the index circuit
    double pumpHead = 0.0;            // bar: the pump head, when given
    double commonDrop = 0.0;          // bar: what plant and mains take of the pump head
    BalancingSettings settings;
};

// One circuit as the engineer describes it.
struct Circuit {
    std::string name;
    bool fromHeatLoad = false;           // the flow follows from heatLoad and the difference
    double flow = 0.0;                   // m3/h: design flow
    double heatLoad = 0.0;               // W
    double temperatureDifference = 0.0;  // K: 0 takes the system's supply less return
    double pressureDrop = 0.0;           // bar: at design flow, without balancing/control valve
    double controlValveKvs = 0.0;        // m3/h: 0 without a control valve
    int fixedSize = 0;                   // DN of a balancing valve already chosen; 0: choose
};

// What can be wrong with a circuit: errors (no valve for it) and warnings, each with the one
// value its text names.
enum class CircuitIssue {
    PumpHeadTooLow,    // error; value: the circuit's drop without balancing valve, bar
    NoValveFits,       // error; value: the required Kv, m3/h
    FixedSizeCannot,   // error; the fixed size cannot pass it; value: the required Kv, m3/h
    BelowMinimumDrop,  // value: the balancing valve's drop, bar
    NoNoiseCheck,      // the duty is outside the noise method; value: the valve's drop, bar
    FlowOffTolerance,  // value: the deviation at the setting, %
    LowAuthority,      // value: the authority
    VeryLowAuthority,  // value: the authority
    CoarseSetting,     // value: the setting
    LittleReserve,     // value: the setting
    Cavitation,        // value: the cavitation figure
    HeavyCavitation,   // value: the cavitation figure
    Noisy,             // value: the sound level, dB(A)
    NoNoiseData,       // value: the valve's DN
};
struct CircuitWarning {
    CircuitIssue issue = CircuitIssue::PumpHeadTooLow;
    double value = 0.0;
};
// True for the issues that leave a circuit without a valve.
bool IsCircuitError(CircuitIssue issue);

// One circuit balanced. Figures a circuit with an error does not get stay 0.
struct CircuitResult {
    double flow = 0.0;         // m3/h: design flow
    double circuitDrop = 0.0;  // bar: the circuit without its valves
    bool hasControlValve = false;
    double controlValveDrop = 0.0;  // bar: across the open control valve at design flow
    double dropWithoutValve = 0.0;  // bar: D, circuit and control valve
    double valveDrop = 0.0;         // bar: what the balancing valve takes
    double kvRequired = 0.0;        // m3/h
    bool hasValve = false;          // a size, setting and flow at the setting were found
    int size = 0;                   // DN
    double opening = 0.0;           // the exact opening for the required Kv
    double setting = 0.0;           // the opening as the handwheel shows it (HandwheelSetting)
    double kvAtSetting = 0.0;       // m3/h
    double flowAtSetting = 0.0;     // m3/h
    double deviation = 0.0;         // %: flow at the setting against the design flow
    double authority = 0.0;         // with a control valve
    bool noiseChecked = false;      // cavitation and noise below hold figures
    double cavitation = 0.0;        // cavitation figure at the exact opening
    double noise = 0.0;             // dB(A) at the exact opening
    bool noiseDataMissing = false;
    std::vector<CircuitWarning> warnings;
    // Why the valve has its size: the recommendation's pick, else the smallest size that
    // passes the duty, else the size the engineer fixed.
    enum class Choice { Recommended, Smallest, Fixed } choice = Choice::Recommended;
};

struct BalancingResult {
    int indexCircuit = -1;    // the circuit with the largest drop without balancing valve
    double headerDrop = 0.0;  // bar: H, across the header
    double pumpHead = 0.0;    // bar: H and the common drop
    double totalFlow = 0.0;   // m3/h: the flows at the settings of the circuits with a valve
    bool hasErrors = false;   // a circuit got no valve
    std::vector<CircuitResult> circuits;  // in the order of the input
};

// Volume flow (m3/h) of water carrying a heat load (W) at a temperature difference (K), with
// c_p and density at the mean temperature (C) and a pressure (bar abs).
double FlowFromHeatLoad(double heatLoad, double temperatureDifference, double meanTemperature,
                        double pressure);
// Drop (bar) across an open control valve of a Kvs (m3/h) at a flow (m3/h); 0 without one.
double ControlValveDrop(double flow, double kvs);
// D (bar): the circuit's drop (bar) and its control valve's drop at the flow (m3/h).
double DropWithoutBalancingValve(double circuitDrop, double flow, double controlValveKvs);
// H (bar): the largest D (bar) and the least drop a balancing valve needs (bar).
double HeaderDropFromIndex(double largestDrop, double minValveDrop);
// Drop (bar) the balancing valve takes: the header's H less the circuit's D, both bar.
double BalancingValveDrop(double headerDrop, double dropWithoutValve);
// Kv (m3/h) that passes a flow (m3/h) at a drop (bar).
double RequiredKv(double flow, double drop);
// The handwheel setting for an opening: as the sizing's row shows it (to 0.1, rounded as
// printf rounds, 6.25 to 6.2), within 1.0 ... 9.0.
double HandwheelSetting(double opening);
// Kv (m3/h) of a size at a setting 1.0 ... 9.0, interpolated as the opening lookup does.
double KvAtSetting(const CValveSize& size, double setting);
// Q' (m3/h): the flow a circuit of drop D (bar) at design flow Q (m3/h) gets across H (bar)
// with a balancing valve of the Kv (m3/h) at its setting.
double FlowAtSetting(double headerDrop, double dropWithoutValve, double flow, double kv);
// Deviation (%) of a flow from the design flow.
double FlowDeviation(double flow, double designFlow);
// Control valve authority (dimensionless): its drop at design flow (m3/h, Kvs m3/h) over H
// (bar).
double ControlValveAuthority(double flow, double kvs, double headerDrop);

// The temperature difference (K) a circuit given by heat load carries: its own, else the
// system's supply less return.
double CircuitTemperatureDifference(const Circuit& circuit, const SystemData& system);
// The mean temperature (C) of a circuit given by heat load, where its water's c_p and density
// are taken: the supply less half its temperature difference.
double CircuitMeanTemperature(const Circuit& circuit, const SystemData& system);
// Mass flow (kg/s) carrying a heat load (W) at a temperature difference (K): m = Phi / (c_p dT)
// with c_p at the mean temperature (C) and a pressure (bar abs).
double MassFlowFromHeatLoad(double heatLoad, double temperatureDifference, double meanTemperature,
                            double pressure);
// The sizing run's duty of a circuit's balancing valve: its drop and the design flow at the
// system's inlet pressure and supply temperature, with the noise check where the system asks
// for it and the duty allows it. False when the duty is refused even without the noise check;
// `noiseChecked` says whether the noise check was kept.
bool BalancingValveInput(const CircuitResult& circuit, const SystemData& system, SizingInput& input,
                         bool& noiseChecked);

// True when the water boils at the balancing valves: the system's inlet pressure (bar abs) is
// not above the vapour pressure of water at its supply temperature (C). Such a system is no
// water system to balance, and the callers refuse it before BalanceSystem.
bool WaterBoilsAtValves(const SystemData& system);

// The design flow (m3/h) of a circuit: given, or from its heat load (0 when the temperature
// difference is not above 0, which no valve is then sized for).
double CircuitFlow(const Circuit& circuit, const SystemData& system);
// Balances the circuits; `tables` holds the noise tables for the noise check (read once by
// the caller, LoadNoiseTableSet).
BalancingResult BalanceSystem(const std::vector<Circuit>& circuits, const SystemData& system,
                              const NoiseTableSet& tables);
