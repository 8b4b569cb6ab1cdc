#pragma once

#include <string>
#include <vector>

#include "engine/Catalogue.h"
#include "engine/NoiseTable.h"

// The noise correction tables derived from the published method: each entry is what the
// correction-table method needs added so that it gives the published level at the reference duty.

constexpr double kNoiseTableReferenceInletPressure = 4.0;  // bar abs
constexpr double kNoiseTableReferenceTemperature = 50.0;   // C

// Correction in dB at one table entry (row = pressure ratio row 0 ... 10, column = whole
// opening 0 ... 9) of a size, at the reference duty.
double DerivedNoiseCorrection(const CValveSize& size, int row, int column);
// The whole table of a size in file order (entry k = row k / 10, column k % 10), dB.
void DeriveNoiseTable(const CValveSize& size, double values[kDlfValueCount]);
// The text of a noise correction file: 11 lines of 10 numbers with two decimals.
std::string FormatNoiseTable(const double values[kDlfValueCount]);

// One duty of the agreement check: a catalogue size at a whole opening, with its Kv there.
struct NoiseCheckDuty {
    int sizeIndex;         // into g_valveCatalogue
    double opening;        // whole opening 1 ... 9
    double kv;             // m3/h, the size's Kv at the opening
    double inletPressure;  // bar abs
    double temperature;    // C
    double pressureDrop;   // bar
    double x;              // pressure ratio dp / (p1 - pv)
};
// The duties over which the two noise methods are compared: every size, openings 1 ... 9,
// p1 1, 2, 4, 8, 16 bar, 5 ... 95 C, pressure ratios 0.02 ... 0.95 up to choked flow (FL^2).
std::vector<NoiseCheckDuty> NoiseCheckDuties();
