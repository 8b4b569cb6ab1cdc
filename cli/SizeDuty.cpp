#include "cli/SizeDuty.h"

#include "cli/TextOutput.h"
#include "document/QuantityText.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string_view>

#include "document/SheetModel.h"
#include "document/TextEncoding.h"
#include "engine/Units.h"
#include "platform/core/NumberText.h"

namespace {

std::string RangeMessage(const char* option, double low, double high) {
    return std::string(option) + ": Please enter a number between " + FormatG(low, 15) + " and " +
           FormatG(high, 15) + ".";
}

// A given value against its limits in base units (`low` itself allowed or not); the message
// names the option and gives the limits in the unit the value was entered in. A value just
// past a limit by the rounding of its conversion counts as on it.
bool WithinLimits(double base, double low, bool lowAllowed, double high, const char* option,
                  double shownLow, double shownHigh, const char* unit, std::string& message) {
    // `unit` as the record texts write it after a value: " bar", " C".
    const double slack = 1e-9 * std::max(std::fabs(low), std::fabs(high));
    const bool aboveLow = lowAllowed ? base >= low - slack : base > low;
    if (aboveLow && base <= high + slack) return true;
    message = std::string(option) + ": Please enter a number " +
              (lowAllowed ? "between " + FormatG(shownLow, 15) + " and "
                          : "greater than " + FormatG(shownLow, 15) + " and at most ") +
              FormatG(shownHigh, 15) + unit + ".";
    return false;
}

// The limits of the values a duty may be given, in base units: a pressure drop and a flow
// above zero, an inlet pressure above zero up to the highest any size is rated for, a
// temperature of liquid water within the vapour-pressure table.
constexpr double kMaxInletPressure = 40.0;  // bar abs.
constexpr double kMinTemperature = 0.0;     // C
constexpr double kMaxTemperature = 200.0;   // C

bool GivenValuesInRange(const DutyEntry& entry, const EnteredDuty& d, const SizingInput& e,
                        std::string& message) {
    if (!entry.pressureDrop.empty() && !(e.pressureDrop > 0.0)) {
        message = "--dp: Please enter a number greater than 0.";
        return false;
    }
    if (!entry.flow.empty() && !(e.flow > 0.0)) {
        message = "--flow: Please enter a number greater than 0.";
        return false;
    }
    if (!entry.inletPressure.empty() &&
        !WithinLimits(e.inletPressure, 0.0, false, kMaxInletPressure, "--p1", 0.0,
                      PressureFromBar(kMaxInletPressure, d.inletPressureUnit),
                      PressureSuffix(d.inletPressureUnit), message)) {
        return false;
    }
    return entry.temperature.empty() ||
           WithinLimits(e.temperature, kMinTemperature, true, kMaxTemperature, "--temp",
                        TemperatureFromCelsius(kMinTemperature, d.temperatureUnit),
                        TemperatureFromCelsius(kMaxTemperature, d.temperatureUnit),
                        TemperatureSuffix(d.temperatureUnit), message);
}

// What the stderr message says of a value out of range.
std::string OutOfRangeMessage(DutyValue value) {
    switch (value) {
        case DutyValue::PressureDrop:
            return "Check the input values: --dp is out of range";
        case DutyValue::Flow:
            return "Check the input values: --flow is out of range";
        case DutyValue::Kv:
            return "Check the input values: the Kv worked out from --dp and --flow is out of "
                   "range";
        case DutyValue::None:
            break;
    }
    return "Check the input values";
}

// The control valve's circuit of a duty; false with the message when it is refused.
bool ResolveControl(const DutyEntry& entry, EnteredDuty& e, std::string& message) {
    const bool circuit = !entry.circuitDrop.empty();
    const bool range = !entry.minFlow.empty() || !entry.maxFlow.empty() || !entry.authority.empty();
    if (!circuit && !range) return true;
    if (e.series != Control) {
        message = "--circuit-dp, --min-flow, --max-flow and --authority go with --series control";
        return false;
    }
    if (!e.useParameters) {
        message = "--circuit-dp needs the valve's --dp and --flow, not --kv or --cv";
        return false;
    }
    if (!circuit) {
        message = "--min-flow, --max-flow and --authority need --circuit-dp";
        return false;
    }
    ControlEntry& c = e.control;
    c.circuitDropGiven = true;
    c.circuitDropUnit = KPa;
    c.minFlowGiven = !entry.minFlow.empty();
    c.maxFlowGiven = !entry.maxFlow.empty();
    // A flow of the range without a unit is in the unit of --flow.
    c.minFlowUnit = e.flowUnit;
    c.maxFlowUnit = e.flowUnit;
    if (!ReadQuantityWithUnit(entry.circuitDrop, "--circuit-dp", QuantityKind::PressureDrop, 0.0,
                              c.circuitDrop, c.circuitDropUnit, message) ||
        !ReadQuantityWithUnit(entry.minFlow, "--min-flow", QuantityKind::Flow, 0.0, c.minFlow,
                              c.minFlowUnit, message) ||
        !ReadQuantityWithUnit(entry.maxFlow, "--max-flow", QuantityKind::Flow, 0.0, c.maxFlow,
                              c.maxFlowUnit, message) ||
        !ReadPlainNumber(entry.authority, "--authority", kAuthorityLow, c.minAuthority, message))
        return false;
    const DutyProblem problem = SizingSession::CheckControl(e);
    const char* option = nullptr;
    switch (problem.field) {
        case DutyField::None:
            return true;
        case DutyField::MinFlow:
            option = "--min-flow";
            break;
        case DutyField::MaxFlow:
            option = "--max-flow";
            break;
        case DutyField::MinAuthority:
            option = "--authority";
            break;
        default:
            option = "--circuit-dp";
            break;
    }
    message = std::string(option) + ": " +
              FilledText(ComposedText{problem.message,
                                      {FormatG(problem.low, 15), FormatG(problem.high, 15)}});
    return false;
}

}  // namespace

bool ResolveDuty(const DutyEntry& entry, ResolvedDuty& duty, std::string& message) {
    if (!entry.kv.empty() && !entry.cv.empty()) {
        message = "--kv and --cv cannot be combined";
        return false;
    }
    const bool cvMode = !entry.cv.empty();
    const bool kvMode = !entry.kv.empty() || cvMode;
    if (kvMode && (!entry.pressureDrop.empty() || !entry.flow.empty() || entry.noise)) {
        message = std::string(cvMode ? "--cv" : "--kv") +
                  " cannot be combined with --dp, --flow or --noise";
        return false;
    }
    EnteredDuty& e = duty.entered;
    e = EnteredDuty();
    e.useParameters = !kvMode;
    e.noiseOption = entry.noise;
    e.cvEntered = cvMode;
    if (entry.series.empty() || entry.series == "balancing") {
        e.series = Balancing;
    } else if (entry.series == "control") {
        e.series = Control;
    } else {
        message = "--series: use balancing or control";
        return false;
    }
    if (entry.noiseMethod.empty() || entry.noiseMethod == "tables") {
        e.noiseMethod = NoiseMethod::Tables;
    } else if (entry.noiseMethod == "iec") {
        e.noiseMethod = NoiseMethod::Iec;
    } else {
        message = "--noise-method: use tables or iec";
        return false;
    }
    // The dialog's defaults and default units: 10 kPa, 1 dm3/s, 2 bar, 50 C, Kv 1; its fields
    // are read in this order and the first bad one stops the exchange.
    double kv = 0;
    e.pressureDropUnit = KPa;
    e.flowUnit = Dm3s;
    e.inletPressureUnit = Bar;
    e.temperatureUnit = Celsius;
    if (!ReadQuantityWithUnit(entry.pressureDrop, "--dp", QuantityKind::PressureDrop, 10.0,
                              e.pressureDrop, e.pressureDropUnit, message) ||
        !ReadQuantityWithUnit(entry.flow, "--flow", QuantityKind::Flow, 1.0, e.flow, e.flowUnit,
                              message) ||
        !ReadQuantityWithUnit(entry.inletPressure, "--p1", QuantityKind::InletPressure, 2.0,
                              e.inletPressure, e.inletPressureUnit, message) ||
        !ReadQuantityWithUnit(entry.temperature, "--temp", QuantityKind::Temperature, 50.0,
                              e.temperature, e.temperatureUnit, message)) {
        return false;
    }
    if (cvMode) {
        if (!ReadPlainNumber(entry.cv, "--cv", 0.0, e.cv, message)) return false;
        kv = KvFromCv(e.cv);
    } else {
        if (!ReadPlainNumber(entry.kv, "--kv", 1.0, kv, message)) return false;
        e.kv = kv;
    }
    // The dialog's rule: a Cv judged as the Kv it stands for.
    const DutyProblem problem = SizingSession::CheckCoefficient(e);
    if (problem.field == DutyField::FlowCoefficient) {
        message = RangeMessage(cvMode ? "--cv" : "--kv", problem.low, problem.high);
        return false;
    }

    e.kv = kv;
    SizingInput& input = duty.input;
    input = SizingInputOf(e);
    if (!GivenValuesInRange(entry, e, input, message)) return false;
    if (!PrepareSizingInput(input)) {
        message = OutOfRangeMessage(DutyValueOutOfRange(input));
        return false;
    }
    e.kv = input.kv;
    return ResolveControl(entry, e, message);
}

std::string DamagedNoiseFileWarning(const std::string& path) {
    return "Data file damaged: " + path;
}

void PrintNoiseDataWarnings(const std::string& prefix, const SizedDuty& sized) {
    // Names of files reach the terminal as every message does: without control characters.
    if (sized.session.NoiseDataMissing())
        std::fprintf(stderr, "%sData file not found!\n", TerminalText(prefix).c_str());
    for (const std::string& path : sized.session.DamagedNoiseFiles()) {
        std::fprintf(stderr, "%s%s\n", TerminalText(prefix).c_str(),
                     TerminalText(DamagedNoiseFileWarning(path)).c_str());
    }
}

void SizeDuty(const ResolvedDuty& duty, const char* dataDir, const NoiseTableSet* tables,
              SizedDuty& out) {
    if (tables != nullptr) {
        out.session.Run(duty.entered, *tables);
    } else {
        out.session.Run(duty.entered, dataDir);
    }
}
