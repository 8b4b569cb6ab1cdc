#pragma once

constexpr int kVapourTableSize = 21;
extern const double kVapourTemperatures[kVapourTableSize];  // C
extern const double kVapourPressures[kVapourTableSize];     // bar abs

// Index of the first table temperature (C) not below the given one; -1 above 200 C.
int VapourTableIndex(double temperature);
// Vapour pressure of water in bar abs at a temperature in C (last entry above 200 C).
double VapourPressure(double temperature);
