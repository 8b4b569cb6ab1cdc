// Feeds any bytes as the eleven texts of a listed valve (one per line, as the project file
// holds them) and reads its duty back: every unit must be one the sizing dialog offers, the
// series one of the two, and every value a finite number, so that the dialog can show it.

#include <cmath>

#include "document/RecordDuty.h"
#include "fuzz/FuzzCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<std::string> texts = fuzz::Split(fuzz::Bytes(data, size), '\n');
    CValveRecord record;
    std::string* const fields[] = {&record.m_strItem,          &record.m_strSize,
                                   &record.m_strOpening,       &record.m_strKv,
                                   &record.m_strFlow,          &record.m_strPressureDrop,
                                   &record.m_strInletPressure, &record.m_strNoise,
                                   &record.m_strTemperature,   &record.m_strCavitation,
                                   &record.m_strNotes};
    for (std::size_t i = 0; i < texts.size() && i < std::size(fields); ++i)
        *fields[i] = texts[i];

    const RecordDuty duty = DutyOfRecord(record);
    for (int unit : {duty.pressureDropUnit, duty.inletPressureUnit})
        fuzz::Check(unit == Bar || unit == KPa || unit == Pa, "a pressure unit of the dialog");
    fuzz::Check(duty.flowUnit == M3h || duty.flowUnit == Dm3s, "a flow unit of the dialog");
    fuzz::Check(duty.temperatureUnit == Celsius || duty.temperatureUnit == Kelvin,
                "a temperature unit of the dialog");
    fuzz::Check(duty.series == Balancing || duty.series == Control, "one of the two series");
    for (double value :
         {duty.pressureDrop, duty.flow, duty.kv, duty.inletPressure, duty.temperature})
        fuzz::Check(std::isfinite(value), "every value is a finite number");
    return 0;
}
