// Feeds any bytes as the eleven texts of a listed valve (one per line, in the list's column
// order) and reads its duty back: the series must be one of the two and every value a finite
// number in base units, so that the dialog can show it.

#include <cmath>

#include "document/RecordColumns.h"
#include "document/RecordDuty.h"
#include "engine/Units.h"
#include "fuzz/FuzzCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<std::string> texts = fuzz::Split(fuzz::Bytes(data, size), '\n');
    CValveRecord record;
    for (std::size_t i = 0; i < texts.size() && i < kRecordColumnCount; ++i)
        record.*kRecordColumns[i].field = texts[i];

    const EnteredDuty duty = DutyOfRecord(record);
    // Units by what they convert to, not by a list, so that a unit added to the dialog is
    // taken as it comes.
    for (int unit :
         {duty.pressureDropUnit, duty.flowUnit, duty.inletPressureUnit, duty.temperatureUnit})
        fuzz::Check(unit >= 0, "a unit code of the dialog");
    fuzz::Check(duty.series == Balancing || duty.series == Control, "one of the two series");
    for (double value : {PressureToBar(duty.pressureDrop, duty.pressureDropUnit),
                         FlowToM3h(duty.flow, duty.flowUnit), duty.kv,
                         PressureToBar(duty.inletPressure, duty.inletPressureUnit),
                         TemperatureToCelsius(duty.temperature, duty.temperatureUnit)})
        fuzz::Check(std::isfinite(value), "every value is a finite number in base units");
    return 0;
}
