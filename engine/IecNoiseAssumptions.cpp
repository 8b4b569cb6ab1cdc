/*
 * Turns a catalogue valve, an opening and a duty in bar, C and m3/h into the SI inputs of the IEC
 * noise method, and runs it. IecInputsForDuty gathers the water properties, the pipe, the valve's
 * coefficients at the opening and the fixed constants; IecNoiseForDuty passes them straight to
 * IecNoise. The assumptions table only describes these choices in words and takes no part in the
 * calculation.
 */
#include "engine/IecNoiseAssumptions.h"

#include <cmath>

#include "engine/Noise.h"
#include "engine/Sizing.h"
#include "engine/Units.h"
#include "engine/VapourPressure.h"
#include "engine/Water.h"
#include "platform/core/TranslatableText.h"

// Found by the size field, not by position. The inside diameter is derived from these two figures:
// DN 80 gives 0.0889 - 2 x 0.0032 = 0.0825 m.
const SteelPipe kSteelPipes[kCatalogueSizeCount] = {
    {20, 0.0269, 0.0023},  {25, 0.0337, 0.0026},  {32, 0.0424, 0.0026},  {40, 0.0483, 0.0026},
    {50, 0.0603, 0.0029},  {65, 0.0761, 0.0029},  {80, 0.0889, 0.0032},  {100, 0.1143, 0.0036},
    {125, 0.1397, 0.0040}, {150, 0.1683, 0.0045}, {200, 0.2191, 0.0063}, {250, 0.2730, 0.0063},
    {300, 0.3239, 0.0071}};

// The numbers written here, such as 0.46 and -4.6, repeat constants in the header and must be
// changed along with them. QT_TRANSLATE_NOOP only marks a text for translation and leaves it in
// the source language, so whoever displays it has to translate it.
const IecAssumption kIecAssumptions[kIecAssumptionCount] = {
    {"m", "rho x kv x sqrt(dp) / 3600 kg/s",
     QT_TRANSLATE_NOOP("CalculationSheet", "the duty: its flow at the valve's Kv")},
    {"P1, P2", QT_TRANSLATE_NOOP("CalculationSheet", "p1 and p1 - dp"),
     QT_TRANSLATE_NOOP("CalculationSheet", "the duty")},
    {"Psat", QT_TRANSLATE_NOOP("CalculationSheet", "vapour pressure at T"),
     QT_TRANSLATE_NOOP("CalculationSheet",
                       "the program's vapour-pressure table, as the correction-table method")},
    {"rho", QT_TRANSLATE_NOOP("CalculationSheet", "saturated liquid water at T"),
     QT_TRANSLATE_NOOP("CalculationSheet",
                       "IAPWS supplementary release on saturation properties (Wagner and Pruss)")},
    {"c", QT_TRANSLATE_NOOP("CalculationSheet", "liquid water at T"),
     QT_TRANSLATE_NOOP("CalculationSheet",
                       "Marczak (1997) polynomial, 0 ... 95 C; the level does not depend on c")},
    {"Kv", QT_TRANSLATE_NOOP("CalculationSheet", "the duty's Kv"),
     QT_TRANSLATE_NOOP("CalculationSheet", "the valve passes it at the opening")},
    {"d", "DN / 1000 m", QT_TRANSLATE_NOOP("CalculationSheet", "nominal size of the valve")},
    {"Di, t_pipe", QT_TRANSLATE_NOOP("CalculationSheet", "steel pipe of the valve's size"),
     QT_TRANSLATE_NOOP(
         "CalculationSheet",
         "EN 10220 (ISO 4200) series 1 outside diameter, wall of the former DIN 2448 series")},
    {"FL", QT_TRANSLATE_NOOP("CalculationSheet", "FL table at the opening, interpolated"),
     QT_TRANSLATE_NOOP("CalculationSheet", "the catalogue's FL table")},
    {"xFz", QT_TRANSLATE_NOOP("CalculationSheet", "z at the opening"),
     QT_TRANSLATE_NOOP("CalculationSheet",
                       "the catalogue's cavitation coefficient z, the incipient-cavitation "
                       "pressure ratio, taken as measured at 6 bar")},
    {"Fd", "0.46",
     QT_TRANSLATE_NOOP("CalculationSheet",
                       "single-port globe valve with contoured plug, flow to open (IEC 60534-2-1, "
                       "typical values)")},
    {"An", "-4.6", QT_TRANSLATE_NOOP("CalculationSheet", "the standard's value for globe valves")},
    {"rho_pipe, c_pipe", "7800 kg/m3, 5000 m/s", QT_TRANSLATE_NOOP("CalculationSheet", "steel")},
    {"rho_air, c_air", "1.2 kg/m3, 343 m/s",
     QT_TRANSLATE_NOOP("CalculationSheet", "air at 20 C and 1 atm")},
    {"location", QT_TRANSLATE_NOOP("CalculationSheet", "1 m from the pipe wall, free field"),
     QT_TRANSLATE_NOOP("CalculationSheet", "the standard's external level LpAe,1m")}};

double RecoveryFactorAtOpening(double opening) {
    // Linear between the whole openings around it; a whole opening gives its own entry.
    int i = static_cast<int>(std::floor(opening)) + 1;
    // From here i is the upper of the two entries. At opening 9 the sum above gives 10, and the
    // clamp brings it back to the last entry.
    if (i < 1) i = 1;
    if (i > kZTableSize - 1) i = kZTableSize - 1;
    // Works back from the upper entry: opening 6.3 has i = 7 and a factor of -0.7, which gives 0.7
    // of entry 6 plus 0.3 of entry 7. An opening outside the table continues the line of its end
    // segment.
    return kFlTable[i] + (kFlTable[i] - kFlTable[i - 1]) * (opening - i);
}

const SteelPipe* SteelPipeForSize(int size) {
    for (const SteelPipe& pipe : kSteelPipes)
        if (pipe.size == size) return &pipe;
    return nullptr;
}

IecNoiseInputs IecInputsForDuty(const CValveSize& size, double opening, const SizingInput& input) {
    IecNoiseInputs in;
    const double t = input.temperature;
    in.rho = WaterDensity(t);
    in.c = WaterSpeedOfSound(t);
    in.T = t + 273.15;
    in.P1 = PressureFromBar(input.inletPressure, Pa);
    in.P2 = PressureFromBar(input.inletPressure - input.pressureDrop, Pa);
    in.Psat = PressureFromBar(VapourPressure(t), Pa);
    in.Kv = input.kv;
    // Needs in.rho set above. kv x sqrt(dp) takes dp in bar, not Pa, and gives m3/h, hence the
    // 3600: kv 10 at 4 bar is 20 m3/h, about 5.6 kg/s at 1000 kg/m3.
    in.m = in.rho * input.kv * std::sqrt(input.pressureDrop) / 3600.0;
    in.d = size.m_nSize * 1e-3;
    const SteelPipe* pipe = SteelPipeForSize(size.m_nSize);
    // For a size without a pipe Di and t_pipe stay 0; the levels then come out infinite or NaN and
    // IecNoise reports the duty as beyond its range.
    if (pipe != nullptr) {
        in.Di = pipe->outsideDiameter - 2.0 * pipe->wallThickness;
        in.t_pipe = pipe->wallThickness;
    }
    in.FL = RecoveryFactorAtOpening(opening);
    in.Fd = kIecValveStyleModifier;
    in.xFz = size.ZAtOpening(opening);
    in.An = kIecEfficiencyCorrection;
    in.rho_pipe = kIecPipeDensity;
    in.c_pipe = kIecPipeSoundSpeed;
    in.rho_air = kIecAirDensity;
    in.c_air = kIecAirSoundSpeed;
    return in;
}

IecNoiseResult IecNoiseForDuty(const CValveSize& size, double opening, const SizingInput& input) {
    return IecNoise(IecInputsForDuty(size, opening, input));
}
