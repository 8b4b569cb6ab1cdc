#include "document/ValveDuty.h"

#include <cmath>

#include "document/CalculationSheet.h"
#include "document/SizedValveTexts.h"
#include "engine/Catalogue.h"
#include "engine/IecNoiseAssumptions.h"
#include "engine/Units.h"

bool ValveDuty::operator==(const ValveDuty& o) const {
    return useParameters == o.useParameters && series == o.series && noiseOption == o.noiseOption &&
           pressureDrop == o.pressureDrop && pressureDropUnit == o.pressureDropUnit &&
           flow == o.flow && flowUnit == o.flowUnit && kv == o.kv && cvEntered == o.cvEntered &&
           cv == o.cv && inletPressure == o.inletPressure &&
           inletPressureUnit == o.inletPressureUnit && temperature == o.temperature &&
           temperatureUnit == o.temperatureUnit && size == o.size && opening == o.opening &&
           cavitation == o.cavitation && noise == o.noise && iecNoiseKnown == o.iecNoiseKnown &&
           iecNoise == o.iecNoise && noiseMethod == o.noiseMethod;
}

ValveDuty ValveDutyOf(const SizingResult& result, const SizingEntries& entered, double cv) {
    ValveDuty duty;
    duty.useParameters = entered.useParameters;
    duty.series = entered.series;
    duty.noiseOption = entered.noiseOption;
    if (entered.useParameters) {
        duty.pressureDrop = entered.pressureDrop;
        duty.pressureDropUnit = entered.pressureDropUnit;
        duty.flow = entered.flow;
        duty.flowUnit = entered.flowUnit;
    }
    duty.kv = entered.kv;
    duty.cvEntered = !entered.useParameters && entered.cvEntered;
    if (duty.cvEntered) duty.cv = cv;
    if (entered.noiseOption) {
        duty.inletPressure = entered.inletPressure;
        duty.inletPressureUnit = entered.inletPressureUnit;
        duty.temperature = entered.temperature;
        duty.temperatureUnit = entered.temperatureUnit;
    }
    duty.size = result.size;
    duty.opening = result.opening;
    duty.cavitation = result.cavitation;
    duty.noise = result.noise;
    duty.noiseMethod = entered.noiseMethod;
    // The published method's level needs the option's inlet pressure and temperature and a
    // pressure drop to work from.
    const SizingInput input = SizingInputOfDuty(duty);
    const CValveSize* size = CatalogueSize(result.size);
    if (size && entered.noiseOption && NoiseMethodApplies(input)) {
        const double level = IecNoiseForDuty(*size, result.opening, input).LpAe1m;
        if (std::isfinite(level)) {
            duty.iecNoise = level;
            duty.iecNoiseKnown = true;
        }
    }
    return duty;
}

SizingInput SizingInputOfDuty(const ValveDuty& duty) {
    SizingInput input;
    input.useParameters = duty.useParameters;
    input.noiseOption = duty.noiseOption;
    input.noiseMethod = duty.noiseMethod;
    input.kv = duty.kv;
    if (duty.useParameters) {
        input.pressureDrop = PressureToBar(duty.pressureDrop, duty.pressureDropUnit);
        input.flow = FlowToM3h(duty.flow, duty.flowUnit);
    }
    if (duty.noiseOption) {
        input.inletPressure = PressureToBar(duty.inletPressure, duty.inletPressureUnit);
        input.temperature = TemperatureToCelsius(duty.temperature, duty.temperatureUnit);
    }
    return input;
}

bool UsesUsUnits(const ValveDuty& duty) {
    if (duty.cvEntered) return true;
    if (duty.useParameters &&
        (IsUsPressureUnit(duty.pressureDropUnit) || IsUsFlowUnit(duty.flowUnit)))
        return true;
    return duty.noiseOption &&
           (IsUsPressureUnit(duty.inletPressureUnit) || IsUsTemperatureUnit(duty.temperatureUnit));
}
