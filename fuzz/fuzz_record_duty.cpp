// Feeds any bytes as the eleven texts of a listed valve (one per line, in the list's column
// order) and reads its duty back: every unit must be one the sizing dialog offers, the
// series one of the two, and every value a finite number, so that the dialog can show it.

#include <cmath>

#include "document/RecordColumns.h"
#include "document/RecordDuty.h"
#include "fuzz/FuzzCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<std::string> texts = fuzz::Split(fuzz::Bytes(data, size), '\n');
    CValveRecord record;
    for (std::size_t i = 0; i < texts.size() && i < kRecordColumnCount; ++i)
        record.*kRecordColumns[i].field = texts[i];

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
