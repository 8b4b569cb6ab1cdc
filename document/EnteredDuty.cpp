#include "document/EnteredDuty.h"

bool EnteredDuty::operator==(const EnteredDuty& o) const {
    return useParameters == o.useParameters && series == o.series && noiseOption == o.noiseOption &&
           noiseMethod == o.noiseMethod && pressureDrop == o.pressureDrop &&
           pressureDropUnit == o.pressureDropUnit && flow == o.flow && flowUnit == o.flowUnit &&
           kv == o.kv && cvEntered == o.cvEntered && cv == o.cv &&
           inletPressure == o.inletPressure && inletPressureUnit == o.inletPressureUnit &&
           temperature == o.temperature && temperatureUnit == o.temperatureUnit;
}

SizingInput SizingInputOf(const EnteredDuty& duty) {
    SizingInput input;
    input.useParameters = duty.useParameters;
    input.noiseOption = duty.noiseOption;
    input.noiseMethod = duty.noiseMethod;
    input.kv = duty.kv;
    input.flow = FlowToM3h(duty.flow, duty.flowUnit);
    input.pressureDrop = PressureToBar(duty.pressureDrop, duty.pressureDropUnit);
    input.inletPressure = PressureToBar(duty.inletPressure, duty.inletPressureUnit);
    input.temperature = TemperatureToCelsius(duty.temperature, duty.temperatureUnit);
    return input;
}

bool UsesUsUnits(const EnteredDuty& duty) {
    return duty.cvEntered || IsUsPressureUnit(duty.pressureDropUnit) ||
           IsUsFlowUnit(duty.flowUnit) || IsUsPressureUnit(duty.inletPressureUnit) ||
           IsUsTemperatureUnit(duty.temperatureUnit);
}
