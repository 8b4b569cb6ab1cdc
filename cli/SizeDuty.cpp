#include "cli/SizeDuty.h"

#include <cstdio>
#include <cstring>
#include <string_view>

#include "engine/Units.h"
#include "platform/core/NumberText.h"

namespace {

struct UnitName {
    const char* text;
    int code;
};

const UnitName kPressureUnits[] = {{"kPa", KPa}, {"bar", Bar}, {"Pa", Pa}};
const UnitName kFlowUnits[] = {{"m3/h", M3h}, {"dm3/s", Dm3s}};
const UnitName kTemperatureUnits[] = {{"C", Celsius}, {"K", Kelvin}};

const char kNotANumber[] = "Please enter a number.";

// Splits "10kPa" / "10 kPa" into the number text and the unit code; a value without a unit
// keeps the field's default unit.
template <std::size_t N>
std::string_view SplitUnit(std::string_view text, const UnitName (&units)[N], int& unit) {
    std::size_t end = text.size();
    while (end > 0 && (text[end - 1] == ' ' || text[end - 1] == '\t'))
        --end;
    const std::string_view trimmed = text.substr(0, end);
    for (const UnitName& u : units) {
        const std::size_t length = std::strlen(u.text);
        // kPa is tried before Pa, so "10kPa" is never read as "10k" + "Pa".
        if (trimmed.size() > length && trimmed.substr(trimmed.size() - length) == u.text) {
            unit = u.code;
            return trimmed.substr(0, trimmed.size() - length);
        }
    }
    return text;
}

bool ReadQuantity(const std::string& text, const char* option, double defaultValue, double& value,
                  std::string& message) {
    if (text.empty()) {
        value = defaultValue;
        return true;
    }
    if (!ParseDialogNumber(text, value)) {
        message = std::string(option) + ": " + kNotANumber;
        return false;
    }
    return true;
}

template <std::size_t N>
bool ReadQuantityWithUnit(const std::string& text, const char* option, const UnitName (&units)[N],
                          double defaultValue, double& value, int& unit, std::string& message) {
    if (text.empty()) {
        value = defaultValue;
        return true;
    }
    const std::string number(SplitUnit(text, units, unit));
    return ReadQuantity(number, option, defaultValue, value, message);
}

}  // namespace

bool ResolveDuty(const DutyEntry& entry, ResolvedDuty& duty, std::string& message) {
    const bool kvMode = !entry.kv.empty();
    if (kvMode && (!entry.pressureDrop.empty() || !entry.flow.empty() || entry.noise)) {
        message = "--kv cannot be combined with --dp, --flow or --noise";
        return false;
    }
    SizingEntries& e = duty.entries;
    e = SizingEntries();
    e.useParameters = !kvMode;
    e.noiseOption = entry.noise;
    if (entry.series.empty() || entry.series == "balancing") {
        e.series = Balancing;
    } else if (entry.series == "control") {
        e.series = Control;
    } else {
        message = "--series: use balancing or control";
        return false;
    }
    // The dialog's defaults and default units: 10 kPa, 1 dm3/s, 2 bar, 50 C, Kv 1; its fields
    // are read in this order and the first bad one stops the exchange.
    double pressureDrop = 0, flow = 0, inletPressure = 0, temperature = 0, kv = 0;
    e.pressureDropUnit = KPa;
    e.flowUnit = Dm3s;
    e.inletPressureUnit = Bar;
    e.temperatureUnit = Celsius;
    if (!ReadQuantityWithUnit(entry.pressureDrop, "--dp", kPressureUnits, 10.0, pressureDrop,
                              e.pressureDropUnit, message) ||
        !ReadQuantityWithUnit(entry.flow, "--flow", kFlowUnits, 1.0, flow, e.flowUnit, message) ||
        !ReadQuantityWithUnit(entry.inletPressure, "--p1", kPressureUnits, 2.0, inletPressure,
                              e.inletPressureUnit, message) ||
        !ReadQuantityWithUnit(entry.temperature, "--temp", kTemperatureUnits, 50.0, temperature,
                              e.temperatureUnit, message) ||
        !ReadQuantity(entry.kv, "--kv", 1.0, kv, message)) {
        return false;
    }
    if (kv < 0.1 || kv > 1840.0) {
        message = "--kv: Please enter a number between " + FormatG(0.1, 15) + " and " +
                  FormatG(1840.0, 15) + ".";
        return false;
    }

    // Into base units, in the dialog's order.
    e.flow = FlowToM3h(flow, e.flowUnit);
    e.pressureDrop = PressureToBar(pressureDrop, e.pressureDropUnit);
    e.inletPressure = PressureToBar(inletPressure, e.inletPressureUnit);
    e.temperature = TemperatureToCelsius(temperature, e.temperatureUnit);

    e.kv = kv;
    SizingInput& input = duty.input;
    input = SizingInputOf(e);
    if (!PrepareSizingInput(input)) {
        message = "Check the input values";
        return false;
    }
    e.kv = input.kv;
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
    if (sized.noiseDataMissing) std::fprintf(stderr, "%sData file not found!\n", prefix.c_str());
    for (const std::string& path : sized.damagedNoiseFiles)
        std::fprintf(stderr, "%s%s\n", prefix.c_str(), DamagedNoiseFileWarning(path).c_str());
}

void SizeDuty(const ResolvedDuty& duty, const char* dataDir, const NoiseTableSet* tables,
              SizedDuty& out) {
    out.kv = duty.input.kv;
    out.input = duty.input;
    out.series = duty.entries.series;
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
