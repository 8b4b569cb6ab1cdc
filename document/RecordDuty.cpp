#include "document/RecordDuty.h"

#include <cstddef>
#include <string>
#include <string_view>

#include "document/SizedValveTexts.h"
#include "platform/core/NumberText.h"

namespace {

struct UnitText {
    std::string_view text;
    int code;
};

// The units a record's texts may carry, as the sizing dialog writes them (the inlet pressure
// list has no head of water; an inlet pressure in "psi" comes from before "psia" was written).
constexpr UnitText kPressureDropUnits[] = {{"bar", Bar},  {"kPa", KPa},  {"Pa", Pa},
                                           {"psi", Psi},  {"ft", FtH2O}, {"mbar", MBar},
                                           {"mH2O", MH2O}};
constexpr UnitText kInletPressureUnits[] = {{"bar", Bar},   {"kPa", KPa},    {"Pa", Pa},
                                            {"psi", Psi},   {"psia", Psi},   {"mbar", MBar},
                                            {"psig", Psig}, {"bar g", BarG}, {"kPa g", KPaG}};
constexpr UnitText kFlowUnits[] = {
    {"m3/h", M3h}, {"dm3/s", Dm3s}, {"gpm", Gpm}, {"l/s", Ls}, {"l/h", Lh}};
constexpr UnitText kTemperatureUnits[] = {{"C", Celsius}, {"K", Kelvin}, {"F", Fahrenheit}};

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

RecordDuty DutyOfRecord(const CValveRecord& record) {
    RecordDuty duty;
    const std::string& opening = record.m_strOpening;
    duty.series = !opening.empty() && opening.back() == '%' ? Control : Balancing;

    const bool pressureDrop = ReadQuantity(record.m_strPressureDrop, kPressureDropUnits,
                                           duty.pressureDrop, duty.pressureDropUnit);
    const bool flow = ReadQuantity(record.m_strFlow, kFlowUnits, duty.flow, duty.flowUnit);
    duty.useParameters = pressureDrop && flow;
    // A duty given by pressure drop and flow needs both; one that is there but unreadable is
    // named rather than passed over for the Kv.
    if (!duty.useParameters &&
        (pressureDrop || flow || !record.m_strPressureDrop.empty() || !record.m_strFlow.empty())) {
        if (!pressureDrop && !record.m_strPressureDrop.empty())
            duty.unreadable.push_back("pressure drop");
        if (!flow && !record.m_strFlow.empty()) duty.unreadable.push_back("flow");
    }

    // A Kv the dialog would refuse (a computed one may lie outside its range) stays at the
    // start value, so that it cannot block the calculation.
    double kv = 0;
    const bool kvRead = ParseDialogNumber(record.m_strKv, kv);
    if (kvRead && kv >= kMinKv && kv <= kMaxKv) duty.kv = kv;
    if (!duty.useParameters && !kvRead) duty.unreadable.push_back("Kv");

    if (duty.useParameters && !record.m_strInletPressure.empty()) {
        duty.noiseOption = true;
        if (!ReadQuantity(record.m_strInletPressure, kInletPressureUnits, duty.inletPressure,
                          duty.inletPressureUnit))
            duty.unreadable.push_back("inlet pressure");
        if (!ReadQuantity(record.m_strTemperature, kTemperatureUnits, duty.temperature,
                          duty.temperatureUnit))
            duty.unreadable.push_back("temperature");
    }
    return duty;
}

RecordDuty RecordDutyOfValveDuty(const ValveDuty& kept) {
    RecordDuty duty;
    duty.useParameters = kept.useParameters;
    duty.series = kept.series;
    duty.noiseOption = kept.noiseOption;
    if (kept.useParameters) {
        duty.pressureDrop = kept.pressureDrop;
        duty.pressureDropUnit = kept.pressureDropUnit;
        duty.flow = kept.flow;
        duty.flowUnit = kept.flowUnit;
    }
    duty.kv = kept.kv;
    if (kept.noiseOption) {
        duty.inletPressure = kept.inletPressure;
        duty.inletPressureUnit = kept.inletPressureUnit;
        duty.temperature = kept.temperature;
        duty.temperatureUnit = kept.temperatureUnit;
    }
    return duty;
}

bool UsesUsUnits(const RecordDuty& duty) {
    return IsUsPressureUnit(duty.pressureDropUnit) || IsUsFlowUnit(duty.flowUnit) ||
           IsUsPressureUnit(duty.inletPressureUnit) || IsUsTemperatureUnit(duty.temperatureUnit);
}
