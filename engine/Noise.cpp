/*
 * Predicts a valve's sound level from a noise table and tests a duty for choked flow. PredictNoise
 * forms two pressure ratios, x for the duty and y relative to the valve, and adds up a base level,
 * a cavitation term, an interpolated table correction and the size's own correction. Pressures are
 * in bar absolute, and the inlet must lie above the vapour pressure or the logarithm has no value.
 */
#include "engine/Noise.h"

#include <cmath>

#include "engine/IecNoiseAssumptions.h"
#include "engine/Sizing.h"
#include "engine/Units.h"
#include "engine/VapourPressure.h"

double ChokedPressureDrop(double fl, double inletPressure, double vapourPressure) {
    // The critical pressure of water as IEC 60534-2-1 takes it, 220.64 bar.
    const double ff = 0.96 - 0.28 * std::sqrt(vapourPressure / 220.64);
    // With fl 0.9, 6 bar inlet and 0.0234 bar vapour pressure, ff is 0.957 and the limit about
    // 4.84 bar.
    return fl * fl * (inletPressure - ff * vapourPressure);
}

bool IsChokedFlow(double opening, const SizingInput& input) {
    const double limit = ChokedPressureDrop(RecoveryFactorAtOpening(opening), input.inletPressure,
                                            VapourPressure(input.temperature));
    return input.pressureDrop >= limit;
}

double ChokedFlowKv(double flow, double chokedPressureDrop) {
    return flow / std::sqrt(chokedPressureDrop);
}

double NoiseBaseLevel(double inletPressure, double vapourPressure, double cv) {
    // 988 kg/m3 is the liquid density the method fixes.
    return 18.0 * std::log10(inletPressure - vapourPressure) + 10.0 * std::log10(cv) -
           5.0 * std::log10(988.0);
}

double CavitationTerm(double x, double y) {
    if (y < 1.0) return 18.0 * std::log10(y);
    const double z = x / y;
    // A negative base under a fractional power would give NaN. At y = 1 the excess is 0, so both
    // branches meet at 0 dB.
    const double excess = x - z > 0.0 ? x - z : 0.0;
    // For x = 0.5 and y = 1.25, z is 0.4, the excess 0.1 and the term about 19 dB.
    return 292.0 * std::pow(excess, 0.75) - (268.0 + 38.0 * z) * std::pow(excess, 0.935);
}

double SoundLevel(double baseLevel, double cavitationTerm, double tableCorrection,
                  double sizeCorrection) {
    return baseLevel + cavitationTerm + tableCorrection + sizeCorrection + 39.0;
}

TableCorrectionTerms TableCorrectionWorking(const double* d, double x, double opening) {
    TableCorrectionTerms t;
    const double tenX = 10.0 * x;
    int row = static_cast<int>(std::floor(tenX));
    int column = static_cast<int>(std::floor(opening));
    // The sizing run keeps 0 < x <= 1 and 1 <= opening < 9; stay inside the table regardless.
    if (row < 0) row = 0;
    if (row > kDlfRows - 1) row = kDlfRows - 1;
    if (column < 0) column = 0;
    if (column > kDlfColumns - 1) column = kDlfColumns - 1;
    const int i1 = column + kDlfColumns * row;
    // In the last column the neighbour is the entry itself; i1 + 1 would already belong to the
    // next row.
    const int i2 = (i1 % kDlfColumns == kDlfColumns - 1) ? i1 : i1 + 1;
    t.row = row;
    t.column = column;
    t.openingFraction = opening - std::floor(opening);
    t.ratioFraction = tenX - std::floor(tenX);
    t.entry[0] = i1;
    t.entry[1] = i2;
    t.value[0] = d[i1];
    t.value[1] = d[i2];
    const double fo = t.openingFraction;
    const double a = d[i1] + fo * (d[i2] - d[i1]);
    // The last row has none below it, and on a whole tenth of x the next row would carry no
    // weight.
    t.nextRowUsed = !(t.ratioFraction == 0.0 || row == kDlfRows - 1);
    if (!t.nextRowUsed) {
        t.entry[2] = t.entry[3] = -1;
        t.correction = a;
        return t;
    }
    t.entry[2] = i1 + kDlfColumns;
    t.entry[3] = i2 + kDlfColumns;
    t.value[2] = d[t.entry[2]];
    t.value[3] = d[t.entry[3]];
    const double b = t.value[2] + fo * (t.value[3] - t.value[2]);
    // For x = 0.37 at opening 6.25, a and b are rows 3 and 4, each taken a quarter of the way from
    // column 6 to 7; the result is 0.3 a + 0.7 b.
    t.correction = a + t.ratioFraction * (b - a);
    return t;
}

double TableCorrection(const DlfTable& table, double x, double opening) {
    return TableCorrectionWorking(table.values, x, opening).correction;
}

double PredictNoise(const CValveSize& size, double opening, const SizingInput& input,
                    const DlfTable& table) {
    const double p1 = input.inletPressure;
    const double dp = input.pressureDrop;
    const double t = input.temperature;
    const double pv = VapourPressure(t);
    const double x = dp / (p1 - pv);
    const double y = size.RelativePressureRatio(opening, p1, t, dp);
    return SoundLevel(NoiseBaseLevel(p1, pv, CvFromKv(input.kv)), CavitationTerm(x, y),
                      TableCorrection(table, x, opening), size.m_dNoiseCorrection);
}
