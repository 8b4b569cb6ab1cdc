#include "cli/SizeDuty.h"

#include "cli/QuantityText.h"
#include "cli/TextOutput.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string_view>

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

bool GivenValuesInRange(const DutyEntry& entry, const SizingEntries& e, std::string& message) {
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
                      PressureFromBar(kMaxInletPressure, e.inletPressureUnit),
                      PressureSuffix(e.inletPressureUnit), message)) {
        return false;
    }
    return entry.temperature.empty() ||
           WithinLimits(e.temperature, kMinTemperature, true, kMaxTemperature, "--temp",
                        TemperatureFromCelsius(kMinTemperature, e.temperatureUnit),
                        TemperatureFromCelsius(kMaxTemperature, e.temperatureUnit),
                        TemperatureSuffix(e.temperatureUnit), message);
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
    SizingEntries& e = duty.entries;
    e = SizingEntries();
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
    double pressureDrop = 0, flow = 0, inletPressure = 0, temperature = 0, kv = 0;
    e.pressureDropUnit = KPa;
    e.flowUnit = Dm3s;
    e.inletPressureUnit = Bar;
    e.temperatureUnit = Celsius;
    if (!ReadQuantityWithUnit(entry.pressureDrop, "--dp", QuantityKind::PressureDrop, 10.0,
                              pressureDrop, e.pressureDropUnit, message) ||
        !ReadQuantityWithUnit(entry.flow, "--flow", QuantityKind::Flow, 1.0, flow, e.flowUnit,
                              message) ||
        !ReadQuantityWithUnit(entry.inletPressure, "--p1", QuantityKind::InletPressure, 2.0,
                              inletPressure, e.inletPressureUnit, message) ||
        !ReadQuantityWithUnit(entry.temperature, "--temp", QuantityKind::Temperature, 50.0,
                              temperature, e.temperatureUnit, message)) {
        return false;
    }
    if (cvMode) {
        double cv = 0;
        if (!ReadPlainNumber(entry.cv, "--cv", 0.0, cv, message)) return false;
        // Judged as the Kv it stands for: the Cv limits are those of the Kv, rounded.
        kv = KvFromCv(cv);
        const double slack = 1e-9 * kMaxKv;
        if (!(kv >= kMinKv - slack && kv <= kMaxKv + slack)) {
            message = RangeMessage("--cv", kMinCv, kMaxCv);
            return false;
        }
        duty.cv = cv;
    } else {
        if (!ReadPlainNumber(entry.kv, "--kv", 1.0, kv, message)) return false;
        if (kv < kMinKv || kv > kMaxKv) {
            message = RangeMessage("--kv", kMinKv, kMaxKv);
            return false;
        }
    }

    // As typed, for a valve that keeps the duty it was sized with.
    duty.entered = e;
    duty.entered.pressureDrop = pressureDrop;
    duty.entered.flow = flow;
    duty.entered.inletPressure = inletPressure;
    duty.entered.temperature = temperature;
    // Into base units, in the dialog's order.
    e.flow = FlowToM3h(flow, e.flowUnit);
    e.pressureDrop = PressureToBar(pressureDrop, e.pressureDropUnit);
    e.inletPressure = PressureToBar(inletPressure, e.inletPressureUnit);
    e.temperature = TemperatureToCelsius(temperature, e.temperatureUnit);
    if (!GivenValuesInRange(entry, e, message)) return false;

    e.kv = kv;
    SizingInput& input = duty.input;
    input = SizingInputOf(e);
    if (!PrepareSizingInput(input)) {
        message = OutOfRangeMessage(DutyValueOutOfRange(input));
        return false;
    }
    e.kv = input.kv;
    duty.entered.kv = input.kv;
    return true;
}

namespace {

class RowCollector : public SizingReceiver {
public:
    RowCollector(const SizingEntries& entries, SizedDuty& out) : m_entries(entries), m_out(out) {}
    void OnNoiseDataMissing() override { m_out.noiseDataMissing = true; }
    void OnNoiseDataDamaged(const char* path) override { m_out.damagedNoiseFiles.push_back(path); }
    void OnSizingResult(const SizingResult& result) override {
        if (m_out.rowCount == m_out.rows.size()) {
            m_out.rows.emplace_back();
            m_out.results.emplace_back();
        }
        if (!BuildResultRow(result, m_entries, m_out.dutyTexts, m_out.rows[m_out.rowCount])) return;
        m_out.results[m_out.rowCount] = result;
        ++m_out.rowCount;
    }

private:
    const SizingEntries& m_entries;
    SizedDuty& m_out;
};

}  // namespace

std::string DamagedNoiseFileWarning(const std::string& path) {
    return "Data file damaged: " + path;
}

void PrintNoiseDataWarnings(const std::string& prefix, const SizedDuty& sized) {
    // Names of files reach the terminal as every message does: without control characters.
    if (sized.noiseDataMissing)
        std::fprintf(stderr, "%sData file not found!\n", TerminalText(prefix).c_str());
    for (const std::string& path : sized.damagedNoiseFiles) {
        std::fprintf(stderr, "%s%s\n", TerminalText(prefix).c_str(),
                     TerminalText(DamagedNoiseFileWarning(path)).c_str());
    }
}

void SizeDuty(const ResolvedDuty& duty, const char* dataDir, const NoiseTableSet* tables,
              SizedDuty& out) {
    out.kv = duty.input.kv;
    out.input = duty.input;
    out.inletPressureUnit = duty.entries.inletPressureUnit;
    out.series = duty.entries.series;
    out.showCv = UsesUsUnits(duty.entries);
    out.noiseDataMissing = false;
    out.damagedNoiseFiles.clear();
    out.rowCount = 0;
    BuildDutyTexts(duty.entries, out.dutyTexts);
    RowCollector collector(duty.entries, out);
    if (tables != nullptr) {
        RunSizing(duty.input, collector, *tables);
    } else {
        RunSizing(duty.input, collector, dataDir);
    }
}
