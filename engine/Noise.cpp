#include "engine/Noise.h"

#include <cmath>

#include "engine/Sizing.h"
#include "engine/VapourPressure.h"

double TableCorrection(const DlfTable& table, double x, double opening) {
    const double* d = table.values;
    const double tenX = 10.0 * x;
    int row = static_cast<int>(std::floor(tenX));
    int column = static_cast<int>(std::floor(opening));
    // The sizing run keeps 0 < x <= 1 and 1 <= opening < 9; stay inside the table regardless.
    if (row < 0) row = 0;
    if (row > kDlfRows - 1) row = kDlfRows - 1;
    if (column < 0) column = 0;
    if (column > kDlfColumns - 1) column = kDlfColumns - 1;
    const int i1 = column + kDlfColumns * row;
    const int i2 = (i1 % kDlfColumns == kDlfColumns - 1) ? i1 : i1 + 1;
    const double fo = opening - std::floor(opening);
    const double fx = tenX - std::floor(tenX);
    const double a = d[i1] + fo * (d[i2] - d[i1]);
    if (fx == 0.0 || row == kDlfRows - 1) return a;
    const double b = d[i1 + kDlfColumns] + fo * (d[i2 + kDlfColumns] - d[i1 + kDlfColumns]);
    return a + fx * (b - a);
}

double PredictNoise(const CValveSize& size, double opening, const SizingInput& input,
                    const DlfTable& table) {
    const double p1 = input.inletPressure;
    const double dp = input.pressureDrop;
    const double t = input.temperature;
    const double pv = VapourPressure(t);
    const double x = dp / (p1 - pv);
    const double y = size.RelativePressureRatio(opening, p1, t, dp);
    // 1.1560693641618498 is 1 / 0.865, turning a Kv into a Cv.
    const double cv = input.kv * 1.1560693641618498;
    const double correction = TableCorrection(table, x, opening);
    // 988 kg/m3 is the liquid density the method fixes.
    const double baseLevel =
        18.0 * std::log10(p1 - pv) + 10.0 * std::log10(cv) - 5.0 * std::log10(988.0);
    double cavitationTerm;
    if (y < 1.0) {
        cavitationTerm = 18.0 * std::log10(y);
    } else {
        const double z = x / y;
        const double excess = x - z > 0.0 ? x - z : 0.0;
        cavitationTerm =
            292.0 * std::pow(excess, 0.75) - (268.0 + 38.0 * z) * std::pow(excess, 0.935);
    }
    return baseLevel + cavitationTerm + correction + size.m_dNoiseCorrection + 39.0;
}
