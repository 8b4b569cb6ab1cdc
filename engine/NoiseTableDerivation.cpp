#include "engine/NoiseTableDerivation.h"

#include <cmath>
#include <cstdio>

#include "engine/IecNoiseAssumptions.h"
#include "engine/Noise.h"
#include "engine/Sizing.h"
#include "engine/VapourPressure.h"

namespace {

// Kv (m3/h) of a size at a whole opening 1 ... 9; where the table holds 0 (DN 20 at 1), the
// first opening above it that passes water stands in.
double KvAtWholeOpening(const CValveSize& size, int opening) {
    for (int k = 2 * (opening - 1); k < kKvTableSize; ++k)
        if (size.m_dKvTable[k] > 0.0) return size.m_dKvTable[k];
    return size.m_dKvTable[kKvTableSize - 1];
}

SizingInput DutyAt(double kv, double inletPressure, double temperature, double x) {
    SizingInput input;
    input.inletPressure = inletPressure;
    input.temperature = temperature;
    input.pressureDrop = x * (inletPressure - VapourPressure(temperature));
    input.flow = kv * std::sqrt(input.pressureDrop);
    input.kv = kv;
    input.noiseOption = true;
    return input;
}

// Published level minus the correction-table method's without a table, at the reference duty, dB.
double Difference(const CValveSize& size, int opening, double x) {
    const double kv = KvAtWholeOpening(size, opening);
    const SizingInput duty =
        DutyAt(kv, kNoiseTableReferenceInletPressure, kNoiseTableReferenceTemperature, x);
    const DlfTable zeros;
    return IecNoiseForDuty(size, opening, duty).LpAe1m - PredictNoise(size, opening, duty, zeros);
}

// Rows 0 and 10 (x = 0 and x = 1) lie where the levels have no finite value; they hold the
// straight line that makes the interpolation exact at x = 0.03 and x = 0.95.
constexpr double kLowRatio = 0.03;
constexpr double kHighRatio = 0.95;

}  // namespace

double DerivedNoiseCorrection(const CValveSize& size, int row, int column) {
    // Column 0 is never reached by a run (openings start at 1.0): it repeats column 1.
    const int opening = column < 1 ? 1 : column;
    if (row == 0) {
        const double at1 = Difference(size, opening, 0.1);
        return at1 + (Difference(size, opening, kLowRatio) - at1) / (1.0 - 10.0 * kLowRatio);
    }
    if (row == kDlfRows - 1) {
        const double at9 = Difference(size, opening, 0.9);
        return at9 + (Difference(size, opening, kHighRatio) - at9) / (10.0 * kHighRatio - 9.0);
    }
    return Difference(size, opening, row / 10.0);
}

void DeriveNoiseTable(const CValveSize& size, double values[kDlfValueCount]) {
    for (int row = 0; row < kDlfRows; ++row)
        for (int column = 0; column < kDlfColumns; ++column)
            values[row * kDlfColumns + column] = DerivedNoiseCorrection(size, row, column);
}

std::string FormatNoiseTable(const double values[kDlfValueCount]) {
    std::string text;
    char number[32];
    for (int k = 0; k < kDlfValueCount; ++k) {
        // "%.2f" of a tiny negative number would read "-0.00".
        const double v = values[k] > -0.005 && values[k] < 0.005 ? 0.0 : values[k];
        std::snprintf(number, sizeof number, "%.2f", v);
        text += number;
        text += (k % kDlfColumns == kDlfColumns - 1) ? '\n' : ' ';
    }
    return text;
}

std::vector<NoiseCheckDuty> NoiseCheckDuties() {
    static const double pressures[] = {1.0, 2.0, 4.0, 8.0, 16.0};
    static const double temperatures[] = {5.0, 20.0, 50.0, 80.0, 95.0};
    static const double ratios[] = {0.02, 0.05, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9, 0.95};
    std::vector<NoiseCheckDuty> duties;
    for (int i = 0; i < kCatalogueSizeCount; ++i) {
        const CValveSize& size = g_valveCatalogue[i];
        for (int opening = 1; opening <= 9; ++opening) {
            const double kv = size.m_dKvTable[2 * (opening - 1)];
            if (kv <= 0.0) continue;
            const double fl = RecoveryFactorAtOpening(opening);
            for (double p1 : pressures)
                for (double t : temperatures)
                    for (double x : ratios) {
                        if (x > fl * fl) continue;
                        const SizingInput duty = DutyAt(kv, p1, t, x);
                        duties.push_back({i, double(opening), kv, p1, t, duty.pressureDrop, x});
                    }
        }
    }
    return duties;
}
