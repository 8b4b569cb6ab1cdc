#include "document/RecordDuty.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

#include "document/SizedValveTexts.h"
#include "platform/core/NumberText.h"

namespace {

struct UnitText {
    std::string_view text;
    int code;
};

// The units a record's texts may carry, as the sizing dialog writes them (the inlet pressure
// list has no head of water; an inlet pressure in "psi" comes from before "psia" was written).
constexpr UnitText kRecordPressureDropUnits[] = {{"bar", Bar},  {"kPa", KPa},  {"Pa", Pa},
                                                 {"psi", Psi},  {"ft", FtH2O}, {"mbar", MBar},
                                                 {"mH2O", MH2O}};
constexpr UnitText kRecordInletPressureUnits[] = {{"bar", Bar},   {"kPa", KPa},    {"Pa", Pa},
                                                  {"psi", Psi},   {"psia", Psi},   {"mbar", MBar},
                                                  {"psig", Psig}, {"bar g", BarG}, {"kPa g", KPaG}};
constexpr UnitText kRecordFlowUnits[] = {
    {"m3/h", M3h}, {"dm3/s", Dm3s}, {"gpm", Gpm}, {"l/s", Ls}, {"l/h", Lh}};
constexpr UnitText kRecordTemperatureUnits[] = {{"C", Celsius}, {"K", Kelvin}, {"F", Fahrenheit}};

// "12.5 kPa", "2 bar g": the number, a blank and a unit of `units` (which may hold a blank
// itself). False when the text is not of that form.
template <std::size_t N>
bool ReadQuantity(std::string_view text, const UnitText (&units)[N], double& value, int& unit) {
    for (const UnitText& candidate : units) {
        const std::size_t length = candidate.text.size() + 1;
        if (text.size() <= length) continue;
        const std::string_view suffix = text.substr(text.size() - length);
        if (suffix[0] != ' ' || suffix.substr(1) != candidate.text) continue;
        double number = 0;
        if (!ParseDialogNumber(text.substr(0, text.size() - length), number)) continue;
        value = number;
        unit = candidate.code;
        return true;
    }
    return false;
}

}  // namespace

EnteredDuty DutyOfRecord(const CValveRecord& record, std::vector<const char*>* unreadable) {
    EnteredDuty duty;
    std::vector<const char*> unread;
    const std::string& opening = record.m_strOpening;
    duty.series = !opening.empty() && opening.back() == '%' ? Control : Balancing;

    const bool pressureDrop = ReadQuantity(record.m_strPressureDrop, kRecordPressureDropUnits,
                                           duty.pressureDrop, duty.pressureDropUnit);
    const bool flow = ReadQuantity(record.m_strFlow, kRecordFlowUnits, duty.flow, duty.flowUnit);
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
    double kv = 0;
    const bool kvRead = ParseDialogNumber(record.m_strKv, kv);
    if (kvRead && kv >= kMinKv && kv <= kMaxKv) duty.kv = kv;
    if (!duty.useParameters && !kvRead) unread.push_back("Kv");

    if (duty.useParameters && !record.m_strInletPressure.empty()) {
        duty.noiseOption = true;
        if (!ReadQuantity(record.m_strInletPressure, kRecordInletPressureUnits, duty.inletPressure,
                          duty.inletPressureUnit))
            unread.push_back("inlet pressure");
        if (!ReadQuantity(record.m_strTemperature, kRecordTemperatureUnits, duty.temperature,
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
