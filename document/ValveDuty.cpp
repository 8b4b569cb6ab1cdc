#include "document/ValveDuty.h"

#include <cmath>

#include "document/CalculationSheet.h"
#include "engine/Catalogue.h"
#include "engine/IecNoiseAssumptions.h"

bool ValveDuty::operator==(const ValveDuty& o) const {
    return static_cast<const EnteredDuty&>(*this) == o && size == o.size && opening == o.opening &&
           cavitation == o.cavitation && noise == o.noise && iecNoiseKnown == o.iecNoiseKnown &&
           iecNoise == o.iecNoise;
}

ValveDuty ValveDutyOf(const SizingResult& result, const EnteredDuty& entered) {
    // Only what the mode uses is kept, as the project file keeps it, so that a duty read back
    // equals the one written.
    ValveDuty duty;
    duty.useParameters = entered.useParameters;
    duty.series = entered.series;
    duty.noiseOption = entered.noiseOption;
    duty.noiseMethod = entered.noiseMethod;
    if (entered.useParameters) {
        duty.pressureDrop = entered.pressureDrop;
        duty.pressureDropUnit = entered.pressureDropUnit;
        duty.flow = entered.flow;
        duty.flowUnit = entered.flowUnit;
    }
    duty.kv = entered.kv;
    duty.cvEntered = !entered.useParameters && entered.cvEntered;
    if (duty.cvEntered) duty.cv = entered.cv;
    if (entered.noiseOption) {
        duty.inletPressure = entered.inletPressure;
        duty.inletPressureUnit = entered.inletPressureUnit;
        duty.temperature = entered.temperature;
        duty.temperatureUnit = entered.temperatureUnit;
    }
    // The circuit counts only with pressure drop and flow in the control series; the least
    // authority wanted is the engineer's choice for a run, not the valve's.
    if (entered.useParameters && entered.series == Control && entered.control.circuitDropGiven) {
        duty.control = entered.control;
        duty.control.minAuthority = ControlEntry().minAuthority;
    }
    duty.size = result.size;
    duty.opening = result.opening;
    duty.cavitation = result.cavitation;
    duty.noise = result.noise;
    // The published method's level needs the option's inlet pressure and temperature and a
    // pressure drop to work from.
    const SizingInput input = SizingInputOf(duty);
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
