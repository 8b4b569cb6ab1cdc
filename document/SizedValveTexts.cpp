#include "document/SizedValveTexts.h"

#include <string>

#include "engine/ShownFigures.h"
#include "engine/Units.h"
#include "platform/core/NumberText.h"

const char* PressureSuffix(int unit) {
    switch (unit) {
        case Bar:
            return " bar";
        case KPa:
            return " kPa";
        case Psi:
            return " psi";
        case FtH2O:
            return " ft";
        case MBar:
            return " mbar";
        case MH2O:
            return " mH2O";
        case Psig:
            return " psig";
        case BarG:
            return " bar g";
        case KPaG:
            return " kPa g";
        default:
            return " Pa";
    }
}

const char* InletPressureSuffix(int unit) {
    // An inlet pressure in psi is absolute; the gauge units say so themselves.
    return unit == Psi ? " psia" : PressureSuffix(unit);
}

const char* FlowSuffix(int unit) {
    switch (unit) {
        case M3h:
            return " m3/h";
        case Gpm:
            return " gpm";
        case Ls:
            return " l/s";
        case Lh:
            return " l/h";
        default:
            return " dm3/s";
    }
}

const char* TemperatureSuffix(int unit) {
    switch (unit) {
        case Celsius:
            return " C";
        case Fahrenheit:
            return " F";
        default:
            return " K";
    }
}

std::string KvText(double kv) {
    return FormatFClose(kv, 1);
}

std::string CvText(double cv) {
    return FormatFClose(cv, 1);
}

void BuildDutyTexts(const EnteredDuty& duty, DutyTexts& texts) {
    texts.pressureDrop.clear();
    texts.flow.clear();
    texts.inletPressure.clear();
    texts.temperature.clear();
    // Each figure goes into base units and back, as the records have always been written from
    // the converted duty: the texts stay what they were to the last digit.
    const SizingInput base = SizingInputOf(duty);
    if (duty.useParameters) {
        texts.pressureDrop = FormatG(PressureFromBar(base.pressureDrop, duty.pressureDropUnit), 4);
        texts.pressureDrop += PressureSuffix(duty.pressureDropUnit);
        texts.flow = FormatFClose(FlowFromM3h(base.flow, duty.flowUnit), 1);
        texts.flow += FlowSuffix(duty.flowUnit);
    }
    texts.kv = KvText(duty.kv);
    if (duty.noiseOption) {
        texts.inletPressure =
            FormatG(PressureFromBar(base.inletPressure, duty.inletPressureUnit), 4);
        texts.inletPressure += InletPressureSuffix(duty.inletPressureUnit);
        texts.temperature =
            FormatFClose(TemperatureFromCelsius(base.temperature, duty.temperatureUnit), 1);
        texts.temperature += TemperatureSuffix(duty.temperatureUnit);
    }
}

bool BuildResultRow(const SizingResult& result, const EnteredDuty& duty, ResultRowTexts& row) {
    DutyTexts texts;
    BuildDutyTexts(duty, texts);
    return BuildResultRow(result, duty, texts, row);
}

bool BuildResultRow(const SizingResult& result, const EnteredDuty& duty, const DutyTexts& dutyTexts,
                    ResultRowTexts& row) {
    if (result.size <= 0 || !(result.opening > 0.0) || !(result.cavitation > 0.0)) return false;

    const bool option = duty.noiseOption;
    row.cellCount = option ? 4 : 2;
    row.cells[0] = std::to_string(result.size);
    row.cells[1] = OpeningCellText(result.opening, duty.series);

    // The noise and cavitation cells show only with the option; the warning word is worked
    // out in every case (without the option the run passes 1.0, so it stays empty).
    const char* warning = CavitationWords(CavitationVerdictOf(result));
    row.cells[2].clear();
    row.cells[3].clear();
    CValveRecord& record = row.record;
    record.m_strItem.clear();
    record.m_strSize = row.cells[0];
    record.m_strOpening = row.cells[1];
    record.m_strPressureDrop = dutyTexts.pressureDrop;
    record.m_strFlow = dutyTexts.flow;
    record.m_strKv = dutyTexts.kv;
    record.m_strInletPressure = dutyTexts.inletPressure;
    record.m_strTemperature = dutyTexts.temperature;
    record.m_strNoise.clear();
    record.m_strCavitation.clear();
    if (option) {
        row.cells[2] = NoiseCellText(result.noise, result.noiseDataMissing);
        row.cells[3] = CavitationFigureText(result.cavitation);
        // The cell marks the same word: " (cavitation!)", " (heavy cavitation!)".
        if (*warning) {
            row.cells[3] += " (";
            row.cells[3] += warning;
            row.cells[3] += "!)";
        }
        record.m_strNoise = row.cells[2];
        if (!result.noiseDataMissing) record.m_strNoise += " dB(A)";
        record.m_strCavitation = FormatFClose(result.cavitation, 2);
    }
    record.m_strNotes = warning;
    return true;
}
