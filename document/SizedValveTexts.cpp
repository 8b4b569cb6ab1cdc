#include "document/SizedValveTexts.h"

#include <string>
#include <utility>

#include "engine/FigureText.h"
#include "engine/ShownFigures.h"
#include "engine/SizingRun.h"
#include "engine/UnitTable.h"
#include "engine/Units.h"
#include "platform/core/NumberText.h"

const char* PressureSuffix(int unit) {
    return RecordSuffix(UnitUse::PressureDrop, UnitOf(UnitKind::Pressure, unit));
}

const char* InletPressureSuffix(int unit) {
    return RecordSuffix(UnitUse::InletPressure, UnitOf(UnitKind::Pressure, unit));
}

const char* FlowSuffix(int unit) {
    return RecordSuffix(UnitUse::Flow, UnitOf(UnitKind::Flow, unit));
}

const char* TemperatureSuffix(int unit) {
    return RecordSuffix(UnitUse::Temperature, UnitOf(UnitKind::Temperature, unit));
}

std::string KvText(double kv) {
    return RecordText(Figure{FigureKind::Kv, kv});
}

std::string CvText(double cv) {
    return RecordText(Figure{FigureKind::Cv, cv});
}

void BuildDutyTexts(const EnteredDuty& duty, DutyTexts& texts) {
    texts.pressureDrop.clear();
    texts.flow.clear();
    texts.inletPressure.clear();
    texts.temperature.clear();
    // Each figure is written from the duty in base units, as the records have always been
    // written from the converted duty: the texts stay what they were to the last digit.
    const SizingInput base = SizingInputOf(duty);
    if (duty.useParameters) {
        texts.pressureDrop =
            RecordText(Figure{FigureKind::Pressure, base.pressureDrop, duty.pressureDropUnit});
        texts.flow = RecordText(Figure{FigureKind::Flow, base.flow, duty.flowUnit});
    }
    texts.kv = KvText(duty.kv);
    if (duty.noiseOption) {
        texts.inletPressure = RecordText(
            Figure{FigureKind::InletPressure, base.inletPressure, duty.inletPressureUnit});
        texts.temperature =
            RecordText(Figure{FigureKind::Temperature, base.temperature, duty.temperatureUnit});
    }
}

bool BuildResultRow(const SizingResult& result, const EnteredDuty& duty, ResultRowTexts& row) {
    DutyTexts texts;
    BuildDutyTexts(duty, texts);
    return BuildResultRow(result, duty, texts, row);
}

namespace {

// The record's nine figure texts of one sized valve (all but the item name and the note), from
// its numbers: the size and opening of its row, the duty's texts, and with the option its
// level and cavitation figure. One writer for the row's record and a kept duty alike.
void WriteFigureTexts(int size, double opening, double cavitation, double noise,
                      bool noiseWorkedOut, const EnteredDuty& duty, const DutyTexts& dutyTexts,
                      CValveRecord& record) {
    record.m_strSize = std::to_string(size);
    record.m_strOpening = OpeningCellText(opening, duty.series);
    record.m_strPressureDrop = dutyTexts.pressureDrop;
    record.m_strFlow = dutyTexts.flow;
    record.m_strKv = dutyTexts.kv;
    record.m_strInletPressure = dutyTexts.inletPressure;
    record.m_strTemperature = dutyTexts.temperature;
    record.m_strNoise.clear();
    record.m_strCavitation.clear();
    if (duty.noiseOption) {
        record.m_strNoise = RecordText(Figure{FigureKind::Level, noise, 0, noiseWorkedOut});
        record.m_strCavitation = RecordText(Figure{FigureKind::Cavitation, cavitation});
    }
}

}  // namespace

bool BuildResultRow(const SizingResult& result, const EnteredDuty& duty, const DutyTexts& dutyTexts,
                    ResultRowTexts& row) {
    if (!IsListableResult(result)) return false;

    const bool option = duty.noiseOption;
    row.cellCount = option ? 4 : 2;
    CValveRecord& record = row.record;
    record.m_strItem.clear();
    WriteFigureTexts(result.size, result.opening, result.cavitation, result.noise,
                     !result.noiseDataMissing, duty, dutyTexts, record);
    row.cells[0] = record.m_strSize;
    row.cells[1] = record.m_strOpening;

    // The noise and cavitation cells show only with the option; the warning word is worked
    // out in every case (without the option the run passes 1.0, so it stays empty).
    const char* warning = CavitationWords(CavitationVerdictOf(result));
    row.cells[2].clear();
    row.cells[3].clear();
    if (option) {
        row.cells[2] = NoiseCellText(result.noise, result.noiseDataMissing);
        row.cells[3] = CavitationFigureText(result.cavitation);
        // The cell marks the same word: " (cavitation!)", " (heavy cavitation!)".
        if (*warning) {
            row.cells[3] += " (";
            row.cells[3] += warning;
            row.cells[3] += "!)";
        }
    }
    record.m_strNotes = warning;
    return true;
}

void MakeFigureTexts(const ValveDuty& duty, CValveRecord& record) {
    DutyTexts texts;
    BuildDutyTexts(duty, texts);
    // A level that could not be worked out is kept as 0 (see ValveDuty).
    WriteFigureTexts(duty.size, duty.opening, duty.cavitation, duty.noise, duty.noise != 0.0, duty,
                     texts, record);
}

CValveRecord SizedValveRecord(const ValveDuty& duty, std::string note) {
    CValveRecord record;
    MakeFigureTexts(duty, record);
    record.m_strNotes = std::move(note);
    record.m_duty = duty;
    return record;
}
