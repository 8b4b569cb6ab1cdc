#include "document/SizedValveTexts.h"

#include <string>

#include "engine/Units.h"
#include "platform/core/NumberText.h"

namespace {

const char* PressureSuffix(int unit) {
    switch (unit) {
        case Bar:
            return " bar";
        case KPa:
            return " kPa";
        default:
            return " Pa";
    }
}

// The handwheel setting 1.0 ... 9.0 maps linearly onto 21 ... 90, and 90 is 100 percent.
std::string OpeningText(double opening, int series) {
    if (series == Control) {
        const double percent = ((opening - 1.0) * 8.625 + 21.0) * 1.0 / 90.0 * 100.0;
        return FormatG(percent, 2) + "%";
    }
    return FormatG(opening, 2);
}

}  // namespace

bool BuildResultRow(const SizingResult& result, const SizingEntries& entries, ResultRowTexts& row) {
    if (result.size <= 0 || !(result.opening > 0.0) || !(result.cavitation > 0.0))
        return false;

    const bool option = entries.noiseOption;
    row.cellCount = option ? 4 : 2;
    row.cells[0] = std::to_string(result.size);
    row.cells[1] = OpeningText(result.opening, entries.series);
    row.cells[2] = result.noise < 28.0 ? std::string("<28") : FormatF(result.noise, 0);

    const std::string cavitation = FormatG(result.cavitation, 2);
    std::string warning;
    if (result.cavitation > 1.4) {
        row.cells[3] = cavitation + " (heavy cavitation!)";
        warning = "heavy cavitation";
    } else if (result.cavitation > 1.0) {
        row.cells[3] = cavitation + " (cavitation!)";
        warning = "cavitation";
    } else {
        row.cells[3] = cavitation;
    }
    if (!option) {
        row.cells[2].clear();
        row.cells[3].clear();
    }

    CValveRecord& record = row.record;
    record = CValveRecord();
    record.m_strSize = row.cells[0];
    record.m_strOpening = row.cells[1];
    if (entries.useParameters) {
        record.m_strPressureDrop =
            FormatG(PressureFromBar(entries.pressureDrop, entries.pressureDropUnit), 4) +
            PressureSuffix(entries.pressureDropUnit);
        record.m_strFlow = FormatF(FlowFromM3h(entries.flow, entries.flowUnit), 1) +
                           (entries.flowUnit == M3h ? " m3/h" : " dm3/s");
    }
    record.m_strKv = FormatF(entries.kv, 1);
    if (option) {
        record.m_strInletPressure =
            FormatG(PressureFromBar(entries.inletPressure, entries.inletPressureUnit), 4) +
            PressureSuffix(entries.inletPressureUnit);
        record.m_strNoise =
            result.noise < 28.0 ? std::string("<28 dB(A)") : FormatF(result.noise, 0) + " dB(A)";
        record.m_strTemperature =
            FormatF(TemperatureFromCelsius(entries.temperature, entries.temperatureUnit), 1) +
            (entries.temperatureUnit == Celsius ? " C" : " K");
        record.m_strCavitation = FormatF(result.cavitation, 2);
    }
    record.m_strNotes = warning;
    return true;
}
