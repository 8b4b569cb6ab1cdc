#include "document/RecordDuty.h"

#include <initializer_list>
#include <string>
#include <string_view>

#include "platform/core/NumberText.h"

namespace {

// "12.5 kPa": the number before the last blank and the unit after it, which must be one of
// `units`; its position there is the unit code. False when the text is not of that form.
bool ReadQuantity(std::string_view text, std::initializer_list<std::string_view> units,
                  double& value, int& unit) {
    const std::size_t blank = text.rfind(' ');
    if (blank == std::string_view::npos) return false;
    const std::string_view suffix = text.substr(blank + 1);
    int code = 0;
    for (std::string_view candidate : units) {
        if (candidate == suffix) {
            double number = 0;
            if (!ParseDialogNumber(text.substr(0, blank), number)) return false;
            value = number;
            unit = code;
            return true;
        }
        ++code;
    }
    return false;
}

constexpr double kMinKv = 0.1;
constexpr double kMaxKv = 1840;

}  // namespace

RecordDuty DutyOfRecord(const CValveRecord& record) {
    RecordDuty duty;
    const std::string& opening = record.m_strOpening;
    duty.series = !opening.empty() && opening.back() == '%' ? Control : Balancing;

    const bool pressureDrop = ReadQuantity(record.m_strPressureDrop, {"bar", "kPa", "Pa"},
                                           duty.pressureDrop, duty.pressureDropUnit);
    const bool flow = ReadQuantity(record.m_strFlow, {"m3/h", "dm3/s"}, duty.flow, duty.flowUnit);
    duty.useParameters = pressureDrop && flow;

    // A Kv the dialog would refuse (a computed one may lie outside its range) stays at the
    // start value, so that it cannot block the calculation.
    double kv = 0;
    if (ParseDialogNumber(record.m_strKv, kv) && kv >= kMinKv && kv <= kMaxKv) duty.kv = kv;

    if (duty.useParameters && !record.m_strInletPressure.empty()) {
        duty.noiseOption = true;
        ReadQuantity(record.m_strInletPressure, {"bar", "kPa", "Pa"}, duty.inletPressure,
                     duty.inletPressureUnit);
        ReadQuantity(record.m_strTemperature, {"C", "K"}, duty.temperature, duty.temperatureUnit);
    }
    return duty;
}
