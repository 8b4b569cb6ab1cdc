#include "document/RecordDuty.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

#include "document/SizedValveTexts.h"
#include "engine/SettingScale.h"
#include "engine/UnitTable.h"
#include "platform/core/NumberText.h"

namespace {

// "12.5 kPa", "2 bar g": the number, then one of the record suffixes of the units in the
// field's drop-down list (or a suffix an earlier version wrote). False when the text is not of
// that form.
bool EndsWithSuffix(std::string_view text, const char* suffix, double& value) {
    const std::string_view unit = suffix != nullptr ? suffix : "";
    if (unit.empty() || text.size() <= unit.size()) return false;
    if (text.substr(text.size() - unit.size()) != unit) return false;
    return ParseDialogNumber(text.substr(0, text.size() - unit.size()), value);
}

bool ReadQuantity(std::string_view text, UnitUse use, double& value, int& unit) {
    for (int i = 0; const UnitRow* row = UnitAtListIndex(use, i); ++i) {
        double number = 0;
        const bool read =
            EndsWithSuffix(text, RecordSuffix(use, *row), number) ||
            (use == UnitUse::InletPressure && EndsWithSuffix(text, row->olderInletSuffix, number));
        if (!read) continue;
        value = number;
        unit = row->code;
        return true;
    }
    return false;
}

}  // namespace

RecordFigures ReadRecordFigures(const CValveRecord& record) {
    RecordFigures figures;
    if (!ReadSizeText(record.m_strSize, figures.size)) figures.size = 0;
    std::string_view opening = record.m_strOpening;
    if (!opening.empty() && opening.back() == '%') {
        figures.series = Control;
        opening.remove_suffix(1);
    }
    figures.hasOpening = ParseDialogNumber(opening, figures.opening);
    if (figures.hasOpening) {
        figures.setting =
            figures.series == Control ? SettingForControlPercent(figures.opening) : figures.opening;
    }
    figures.hasKv = ParseDialogNumber(record.m_strKv, figures.kv);
    figures.hasCavitation = ParseDialogNumber(record.m_strCavitation, figures.cavitation);
    return figures;
}

int ValveSize(const CValveRecord& record) {
    if (record.m_duty) return record.m_duty->size;
    return ReadRecordFigures(record).size;
}

EnteredDuty DutyOfRecord(const CValveRecord& record, std::vector<const char*>* unreadable) {
    EnteredDuty duty;
    std::vector<const char*> unread;
    const RecordFigures figures = ReadRecordFigures(record);
    duty.series = figures.series;

    const bool pressureDrop = ReadQuantity(record.m_strPressureDrop, UnitUse::PressureDrop,
                                           duty.pressureDrop, duty.pressureDropUnit);
    const bool flow = ReadQuantity(record.m_strFlow, UnitUse::Flow, duty.flow, duty.flowUnit);
    duty.useParameters = pressureDrop && flow;
    // A duty given by pressure drop and flow needs both; one that is there but unreadable is
    // named rather than passed over for the Kv.
    if (!duty.useParameters &&
        (pressureDrop || flow || !record.m_strPressureDrop.empty() || !record.m_strFlow.empty())) {
        if (!pressureDrop && !record.m_strPressureDrop.empty()) unread.push_back("pressure drop");
        if (!flow && !record.m_strFlow.empty()) unread.push_back("flow");
    }

    // A Kv the dialog would refuse (a computed one may lie outside its range) stays at the
    // start value, so that it cannot block the calculation.
    if (figures.hasKv && figures.kv >= kMinKv && figures.kv <= kMaxKv) duty.kv = figures.kv;
    if (!duty.useParameters && !figures.hasKv) unread.push_back("Kv");

    if (duty.useParameters && !record.m_strInletPressure.empty()) {
        duty.noiseOption = true;
        if (!ReadQuantity(record.m_strInletPressure, UnitUse::InletPressure, duty.inletPressure,
                          duty.inletPressureUnit))
            unread.push_back("inlet pressure");
        if (!ReadQuantity(record.m_strTemperature, UnitUse::Temperature, duty.temperature,
                          duty.temperatureUnit))
            unread.push_back("temperature");
    }
    if (unreadable) *unreadable = std::move(unread);
    return duty;
}

EnteredDuty DutyToResize(const CValveRecord& record) {
    if (record.m_duty) return *record.m_duty;
    return DutyOfRecord(record);
}
