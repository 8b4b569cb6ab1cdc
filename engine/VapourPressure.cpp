#include "engine/VapourPressure.h"

const double kVapourTemperatures[kVapourTableSize] = {
    0, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 110, 120, 130, 140, 150, 160, 170, 180, 190, 200,
};

const double kVapourPressures[kVapourTableSize] = {
    0.006, 0.012, 0.023, 0.042, 0.074, 0.123, 0.199, 0.312, 0.473, 0.701, 1.013,
    1.43,  1.98,  2.7,   3.61,  4.76,  6.181, 7.921, 10.03, 12.55, 15.54,
};

int VapourTableIndex(double temperature) {
    for (int k = 0; k < kVapourTableSize; ++k) {
        if (!(kVapourTemperatures[k] < temperature)) return k;
    }
    return -1;
}

double VapourPressure(double temperature) {
    const int k = VapourTableIndex(temperature);
    // Above the table (or NaN) there is nothing to interpolate: the last entry stands.
    if (k < 0) return kVapourPressures[kVapourTableSize - 1];
    const double upper = kVapourPressures[k];
    const double lower = k > 0 ? kVapourPressures[k - 1] : upper;
    // 0.1 is one over the 10 C step of the table.
    return upper - ((kVapourTemperatures[k] - temperature) * 0.1) * (upper - lower);
}
