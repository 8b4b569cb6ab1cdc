/*
 * Compares entered duties and converts them into the units the sizing works in: m3/h, bar and
 * degrees Celsius. An EnteredDuty keeps each value with the unit it was typed in. SizingInputOf
 * converts the main values, and ControlDutyOf then combines that input with the control entry, so
 * the input passed to it should come from the same duty.
 */
#include "document/EnteredDuty.h"

// Compares what was typed, not what it amounts to: 100 kPa and 1 bar are different entries.
bool EnteredDuty::operator==(const EnteredDuty& o) const {
    return useParameters == o.useParameters && series == o.series && noiseOption == o.noiseOption &&
           noiseMethod == o.noiseMethod && pressureDrop == o.pressureDrop &&
           pressureDropUnit == o.pressureDropUnit && flow == o.flow && flowUnit == o.flowUnit &&
           kv == o.kv && cvEntered == o.cvEntered && cv == o.cv &&
           inletPressure == o.inletPressure && inletPressureUnit == o.inletPressureUnit &&
           temperature == o.temperature && temperatureUnit == o.temperatureUnit &&
           control == o.control;
}

bool ControlEntry::operator==(const ControlEntry& o) const {
    if (circuitDropGiven != o.circuitDropGiven || minFlowGiven != o.minFlowGiven ||
        maxFlowGiven != o.maxFlowGiven || minAuthority != o.minAuthority)
        return false;
    // A value that is not given is ignored, so leftover minimum flows of 5 and 7 do not make two
    // entries differ while minFlowGiven is false in both.
    return (!circuitDropGiven ||
            (circuitDrop == o.circuitDrop && circuitDropUnit == o.circuitDropUnit)) &&
           (!minFlowGiven || (minFlow == o.minFlow && minFlowUnit == o.minFlowUnit)) &&
           (!maxFlowGiven || (maxFlow == o.maxFlow && maxFlowUnit == o.maxFlowUnit));
}

bool ControlDutyOf(const EnteredDuty& duty, const SizingInput& input, ControlDuty& control) {
    const ControlEntry& entry = duty.control;
    // On false `control` is not touched.
    if (duty.series != Control || !duty.useParameters || !entry.circuitDropGiven) return false;
    // Starts from the defaults, so a flow that is not given cannot keep the value of an earlier
    // call.
    control = ControlDuty();
    // These two are already converted; converting them again would be wrong.
    control.designFlow = input.flow;
    control.valveDrop = input.pressureDrop;
    control.circuitDrop = PressureToBar(entry.circuitDrop, entry.circuitDropUnit);
    if (entry.minFlowGiven) control.minFlow = FlowToM3h(entry.minFlow, entry.minFlowUnit);
    if (entry.maxFlowGiven) control.maxFlow = FlowToM3h(entry.maxFlow, entry.maxFlowUnit);
    control.minAuthority = entry.minAuthority;
    return true;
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
    // One US unit is enough, even when the other values are metric. The units of the control entry
    // are not looked at.
    return duty.cvEntered || IsUsPressureUnit(duty.pressureDropUnit) ||
           IsUsFlowUnit(duty.flowUnit) || IsUsPressureUnit(duty.inletPressureUnit) ||
           IsUsTemperatureUnit(duty.temperatureUnit);
}
