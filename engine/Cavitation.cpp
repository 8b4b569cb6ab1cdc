/*
 * Rates a valve's duty for cavitation by comparing its pressure ratio x with the coefficient z at
 * the opening and, from z upwards, with the ratio at which the flow chokes. The inlet pressure
 * must be above the vapour pressure, since their difference is the divisor throughout.
 */
#include <cmath>

#include "engine/Catalogue.h"
#include "engine/IecNoiseAssumptions.h"
#include "engine/Noise.h"
#include "engine/VapourPressure.h"

const double kFlTable[kZTableSize] = {1.0, 1.0, 0.995, 0.99, 0.985, 0.975, 0.96, 0.93, 0.87, 0.8};

double PressureRatio(double inletPressure, double vapourPressure, double pressureDrop) {
    // Through p2, as the method writes it.
    const double outletPressure = inletPressure - pressureDrop;
    return (inletPressure - outletPressure) / (inletPressure - vapourPressure);
}

double CriticalPressureRatioFactor(double vapourPressure) {
    // 0.0045207956600361665 is 1 / 221.2 bar, the critical pressure of water.
    return 0.96 - 0.28 * std::sqrt(vapourPressure * 0.0045207956600361665);
}

// Has the same divisor as PressureRatio, so the two results can be compared directly.
double ChokedPressureRatio(double fl, double ff, double inletPressure, double vapourPressure) {
    return fl * fl * (inletPressure - ff * vapourPressure) / (inletPressure - vapourPressure);
}

double CValveSize::CavitationFigure(double opening, double inletPressure, double temperature,
                                    double pressureDrop) const {
    const double z = ZAtOpening(opening);
    const double pv = VapourPressure(temperature);
    const double x = PressureRatio(inletPressure, pv, pressureDrop);
    if (x < z) return x / z;
    const double xMax = ChokedPressureRatio(RecoveryFactorAtOpening(opening),
                                            CriticalPressureRatioFactor(pv), inletPressure, pv);
    // Maps z to 1 and xMax to 2 in a straight line, so the figure joins x / z without a jump: z
    // 0.5, xMax 0.9 and x 0.7 give 1.5.
    return 1.0 + (x - z) / (xMax - z);
}

double CValveSize::RelativePressureRatio(double opening, double inletPressure, double temperature,
                                         double pressureDrop) const {
    const double z = ZAtOpening(opening);
    const double pv = VapourPressure(temperature);
    // Stays x / z beyond the onset too: x 0.7 at z 0.5 gives 1.4 here.
    return PressureRatio(inletPressure, pv, pressureDrop) / z;
}
