/*
 * Balances parallel circuits on one header: finds the flow and drop of each, settles the header
 * drop, and picks balancing valves that take up what is left. BalanceSystem goes through the
 * circuits twice, because the header drop can depend on the largest circuit drop and the valves
 * depend on the header drop. The small functions work in m3/h and bar, so a Kv is the flow at a
 * drop of 1 bar. Findings are gathered as warnings on a circuit's own result and do not stop the
 * other circuits.
 */
#include "engine/Balancing.h"

#include <algorithm>
#include <cmath>

#include "engine/Recommendation.h"
#include "engine/ShownFigures.h"
#include "engine/SizingRun.h"
#include "engine/VapourPressure.h"
#include "engine/Water.h"
#include "engine/WaterHeat.h"

namespace {

constexpr double kSecondsPerHour = 3600.0;

void Warn(CircuitResult& result, CircuitIssue issue, double value) {
    result.warnings.push_back({issue, value});
}

// The row of the run the circuit takes: the fixed size, else the recommended one, else the
// smallest; -1 when there is none.
int ChosenRow(const SizingRun& run, int fixedSize, CircuitResult::Choice& choice) {
    if (fixedSize > 0) {
        // The choice is set before the row is looked up, so it reads Fixed even when the run has
        // no row of that size.
        choice = CircuitResult::Choice::Fixed;
        return run.RowOfSize(fixedSize);
    }
    if (run.RowCount() == 0) return -1;
    const int recommended = run.RecommendedRow();
    choice =
        recommended >= 0 ? CircuitResult::Choice::Recommended : CircuitResult::Choice::Smallest;
    return recommended >= 0 ? recommended : 0;
}

// The balancing valve of one circuit whose drop D lies below H.
void ChooseValve(CircuitResult& c, double headerDrop, int fixedSize, const SystemData& system,
                 const NoiseTableSet& tables, SizingRun& run) {
    // BalanceSystem calls this only with D below H, which keeps the drop above zero for the square
    // root and division in RequiredKv. With H = 0.5 and D = 0.34 bar the valve takes 0.16 bar, and
    // 2 m3/h needs Kv 2 / 0.4 = 5.
    c.valveDrop = BalancingValveDrop(headerDrop, c.dropWithoutValve);
    c.kvRequired = RequiredKv(c.flow, c.valveDrop);
    SizingInput input;
    bool noiseChecked = false;
    if (!BalancingValveInput(c, system, input, noiseChecked)) {
        Warn(c, CircuitIssue::NoValveFits, c.kvRequired);
        return;
    }
    // The check was asked for, but the input was accepted only without it; the valve is still
    // sized.
    if (system.noiseCheck && !noiseChecked) Warn(c, CircuitIssue::NoNoiseCheck, c.valveDrop);
    run.Run(input, Balancing, tables);
    const int chosen = ChosenRow(run, fixedSize, c.choice);
    if (chosen < 0) {
        Warn(c, fixedSize > 0 ? CircuitIssue::FixedSizeCannot : CircuitIssue::NoValveFits,
             c.kvRequired);
        return;
    }
    const SizingResult& row = run.Row(static_cast<std::size_t>(chosen));
    const CValveSize* size = CatalogueSize(row.size);
    if (size == nullptr) return;
    c.hasValve = true;
    c.size = row.size;
    c.opening = row.opening;
    c.setting = HandwheelSetting(row.opening);
    c.kvAtSetting = KvAtSetting(*size, c.setting);
    // The shown setting is rounded, so its Kv is not quite the required one. The flow is worked
    // out again from that Kv, and the deviation tells what the rounding costs.
    c.flowAtSetting = FlowAtSetting(headerDrop, c.dropWithoutValve, c.flow, c.kvAtSetting);
    c.deviation = FlowDeviation(c.flowAtSetting, c.flow);
    if (std::fabs(c.deviation) > system.settings.tolerance)
        Warn(c, CircuitIssue::FlowOffTolerance, c.deviation);
    // The setting as the handwheel shows it, judged as the sizing's hint judges it.
    if (c.setting < kCoarseSettingBelow)
        Warn(c, CircuitIssue::CoarseSetting, c.setting);
    else if (c.setting > kRecommendedSettingHigh)
        Warn(c, CircuitIssue::LittleReserve, c.setting);
    // Without the check the cavitation and noise fields keep their initial values, and no warning
    // is drawn from them.
    if (!noiseChecked) return;
    c.noiseChecked = true;
    c.cavitation = row.cavitation;
    c.noise = row.noise;
    c.noiseDataMissing = row.noiseDataMissing;
    // The same verdict as the sizing's rows: the figure as shown, the method's onset.
    const CavitationVerdict verdict = CavitationVerdictOf(row);
    if (verdict == CavitationVerdict::Heavy)
        Warn(c, CircuitIssue::HeavyCavitation, row.cavitation);
    else if (verdict == CavitationVerdict::Cavitation)
        Warn(c, CircuitIssue::Cavitation, row.cavitation);
    if (row.noiseDataMissing)
        Warn(c, CircuitIssue::NoNoiseData, row.size);
    else if (ShownNoise(row.noise) >= kNoisyFrom)
        Warn(c, CircuitIssue::Noisy, row.noise);
}

}  // namespace

// These issues are raised only where a circuit ends without a valve; the others can stand beside a
// chosen valve.
bool IsCircuitError(CircuitIssue issue) {
    return issue == CircuitIssue::PumpHeadTooLow || issue == CircuitIssue::NoValveFits ||
           issue == CircuitIssue::FixedSizeCannot;
}

double MassFlowFromHeatLoad(double heatLoad, double temperatureDifference, double meanTemperature,
                            double pressure) {
    // Load and heat capacity must share their energy unit: 42 kW with 4.2 kJ/(kg K) and 10 K gives
    // 1 kg/s. The difference must not be zero, which CircuitFlow sees to.
    return heatLoad / (WaterHeatCapacity(meanTemperature, pressure) * temperatureDifference);
}

double FlowFromHeatLoad(double heatLoad, double temperatureDifference, double meanTemperature,
                        double pressure) {
    // V = m / rho in m3/s.
    return MassFlowFromHeatLoad(heatLoad, temperatureDifference, meanTemperature, pressure) /
           WaterDensity(meanTemperature) * kSecondsPerHour;
}

// Tries the input with the noise check first when the system wants it, then once more without it,
// so that a duty outside the check's reach can still get a valve. `noiseChecked` tells which try
// the result belongs to.
bool BalancingValveInput(const CircuitResult& circuit, const SystemData& system, SizingInput& input,
                         bool& noiseChecked) {
    input = SizingInput();
    input.useParameters = true;
    input.pressureDrop = circuit.valveDrop;
    input.flow = circuit.flow;
    input.inletPressure = system.inletPressure;
    input.temperature = system.supplyTemperature;
    input.noiseOption = system.noiseCheck;
    noiseChecked = system.noiseCheck;
    if (PrepareSizingInput(input)) return true;
    if (!system.noiseCheck) return false;
    input.noiseOption = false;
    noiseChecked = false;
    return PrepareSizingInput(input);
}

double ControlValveDrop(double flow, double kvs) {
    // A Kvs of zero or less stands for no control valve, hence no drop and no division. Otherwise
    // 2 m3/h through Kvs 4 drops (2 / 4)^2 = 0.25 bar.
    if (kvs <= 0.0) return 0.0;
    const double ratio = flow / kvs;
    return ratio * ratio;
}

double DropWithoutBalancingValve(double circuitDrop, double flow, double controlValveKvs) {
    return circuitDrop + ControlValveDrop(flow, controlValveKvs);
}

// The circuit with the largest drop is left exactly the minimum for its valve; the others get more
// or the same.
double HeaderDropFromIndex(double largestDrop, double minValveDrop) {
    return largestDrop + minValveDrop;
}

double BalancingValveDrop(double headerDrop, double dropWithoutValve) {
    return headerDrop - dropWithoutValve;
}

double RequiredKv(double flow, double drop) {
    return flow / std::sqrt(drop);
}

double HandwheelSetting(double opening) {
    // The setting the sizing's row shows for the opening, so that the circuit's valve reads
    // the same setting in the table, the list and the schedule.
    return std::min(std::max(ShownOpening(opening, Balancing), 1.0), 9.0);
}

double KvAtSetting(const CValveSize& size, double setting) {
    // Entry k belongs to the opening 1.0 + 0.5 k.
    const double position = (std::min(std::max(setting, 1.0), 9.0) - 1.0) * 2.0;
    // The setting 3.2 gives position 4.4: entry 4 (setting 3.0) plus 0.4 of the step to entry 5.
    // The cap keeps k + 1 inside the table at the top setting, where the fraction makes up for the
    // lower k.
    const int k = std::min(static_cast<int>(position), kKvTableSize - 2);
    const double fraction = position - k;
    return size.m_dKvTable[k] + fraction * (size.m_dKvTable[k + 1] - size.m_dKvTable[k]);
}

double FlowAtSetting(double headerDrop, double dropWithoutValve, double flow, double kv) {
    if (kv <= 0.0) return 0.0;
    // Both resistances in series, each as drop / flow^2 (bar h2/m6).
    const double resistance = dropWithoutValve / (flow * flow) + 1.0 / (kv * kv);
    // With 0.34 bar at 2 m3/h and Kv 5 the resistance is 0.085 + 0.04 = 0.125, and 0.5 bar drives
    // sqrt(4) = 2 m3/h, the design flow. Kv 4 gives about 1.84.
    return std::sqrt(headerDrop / resistance);
}

double FlowDeviation(double flow, double designFlow) {
    // In percent, negative for too little flow: 1.9 against 2 m3/h gives -5. The design flow must
    // not be zero.
    return (flow / designFlow - 1.0) * 100.0;
}

double ControlValveAuthority(double flow, double kvs, double headerDrop) {
    // A fraction, not a percentage: 0.25 bar of a 0.5 bar header drop is 0.5.
    return ControlValveDrop(flow, kvs) / headerDrop;
}

double CircuitTemperatureDifference(const Circuit& circuit, const SystemData& system) {
    return circuit.temperatureDifference > 0.0
               ? circuit.temperatureDifference
               : system.supplyTemperature - system.returnTemperature;
}

double CircuitMeanTemperature(const Circuit& circuit, const SystemData& system) {
    // The mean of the system's supply and return when the circuit has the system's difference.
    return system.supplyTemperature - CircuitTemperatureDifference(circuit, system) / 2.0;
}

bool WaterBoilsAtValves(const SystemData& system) {
    // Pressure equal to the vapour pressure counts as boiling, and so does a NaN, as the
    // comparison is negated.
    return !(system.inletPressure > VapourPressure(system.supplyTemperature));
}

double CircuitFlow(const Circuit& circuit, const SystemData& system) {
    if (!circuit.fromHeatLoad) return circuit.flow;
    const double difference = CircuitTemperatureDifference(circuit, system);
    if (!(difference > 0.0)) return 0.0;  // no difference carries no heat: no flow to size for
    return FlowFromHeatLoad(circuit.heatLoad, difference, CircuitMeanTemperature(circuit, system),
                            system.inletPressure);
}

BalancingResult BalanceSystem(const std::vector<Circuit>& circuits, const SystemData& system,
                              const NoiseTableSet& tables) {
    BalancingResult result;
    result.circuits.resize(circuits.size());
    double largest = 0.0;
    for (std::size_t i = 0; i < circuits.size(); ++i) {
        const Circuit& in = circuits[i];
        CircuitResult& c = result.circuits[i];
        c.flow = CircuitFlow(in, system);
        c.circuitDrop = in.pressureDrop;
        c.hasControlValve = in.controlValveKvs > 0.0;
        c.controlValveDrop = ControlValveDrop(c.flow, in.controlValveKvs);
        c.dropWithoutValve = DropWithoutBalancingValve(in.pressureDrop, c.flow, in.controlValveKvs);
        // The test for a negative index lets the first circuit in even with a drop of zero. Of
        // equal drops the earliest circuit stays the index.
        if (result.indexCircuit < 0 || c.dropWithoutValve > largest) {
            result.indexCircuit = static_cast<int>(i);
            largest = c.dropWithoutValve;
        }
    }
    const BalancingSettings& settings = system.settings;
    // A given pump head fixes the header drop, whatever the circuits need; otherwise the drop
    // follows from the index circuit and the pump head from the drop.
    result.headerDrop = system.pumpHeadGiven ? system.pumpHead - system.commonDrop
                                             : HeaderDropFromIndex(largest, settings.minValveDrop);
    result.pumpHead = result.headerDrop + system.commonDrop;

    // One run's storage serves every circuit.
    SizingRun run;
    for (std::size_t i = 0; i < circuits.size(); ++i) {
        CircuitResult& c = result.circuits[i];
        if (c.hasControlValve) {
            c.authority =
                ControlValveAuthority(c.flow, circuits[i].controlValveKvs, result.headerDrop);
        }
        // Equality counts as too low as well, since it would leave the valve no drop at all.
        if (c.dropWithoutValve >= result.headerDrop) {
            Warn(c, CircuitIssue::PumpHeadTooLow, c.dropWithoutValve);
        } else {
            // Only a given head can leave less than the minimum. A calculated header drop is not
            // tested, as rounding alone could put the index circuit a hair below it.
            if (system.pumpHeadGiven &&
                result.headerDrop - c.dropWithoutValve < settings.minValveDrop)
                Warn(c, CircuitIssue::BelowMinimumDrop, result.headerDrop - c.dropWithoutValve);
            ChooseValve(c, result.headerDrop, circuits[i].fixedSize, system, tables, run);
        }
        if (c.hasControlValve) {
            // The lower limit is tested first, so a circuit gets one authority warning at most.
            // Circuits that got no valve are judged too.
            if (c.authority < settings.authorityVeryLow)
                Warn(c, CircuitIssue::VeryLowAuthority, c.authority);
            else if (c.authority < settings.authorityLow)
                Warn(c, CircuitIssue::LowAuthority, c.authority);
        }
        // The total adds the flows at the chosen settings, not the design flows. A circuit without
        // a valve adds nothing and marks the whole result.
        if (c.hasValve)
            result.totalFlow += c.flowAtSetting;
        else
            result.hasErrors = true;
    }
    return result;
}
