#pragma once

#include "engine/Catalogue.h"
#include "engine/NoiseTable.h"

struct SizingInput;

extern const double kFlTable[kZTableSize];  // pressure recovery factor FL at openings 0 ... 9

// Pressure ratio x = (p1 - p2) / (p1 - pv) (dimensionless), p2 = p1 - dp; all in bar.
double PressureRatio(double inletPressure, double vapourPressure, double pressureDrop);
// Liquid critical pressure ratio factor FF = 0.96 - 0.28 sqrt(pv / pc) for pv in bar.
double CriticalPressureRatioFactor(double vapourPressure);
// Pressure ratio at the choked-flow limit, FL^2 (p1 - FF pv) / (p1 - pv), p1 and pv in bar.
double ChokedPressureRatio(double fl, double ff, double inletPressure, double vapourPressure);

// Pressure drop at which the flow chokes after IEC 60534-2-1, in bar: FL^2 (p1 - FF pv) with
// FF = 0.96 - 0.28 sqrt(pv / 220.64 bar); p1 and pv in bar absolute, FL dimensionless.
double ChokedPressureDrop(double fl, double inletPressure, double vapourPressure);
// True when a duty (base units: bar, C) is at or past the choked limit at an opening (FL of
// the opening; the same for every size).
bool IsChokedFlow(double opening, const SizingInput& input);
// The Kv (m3/h) IEC 60534-2-1 requires at choked flow: the flow (m3/h) over the square root of
// the choked pressure drop (bar).
double ChokedFlowKv(double flow, double chokedPressureDrop);

// Base level in dB: 18 lg(p1 - pv) + 10 lg cv - 5 lg 988, p1 and pv in bar.
double NoiseBaseLevel(double inletPressure, double vapourPressure, double cv);
// Cavitation term K in dB for pressure ratio x and relative ratio y: 18 lg y below the onset,
// 292 (x - z)^0.75 - (268 + 38 z)(x - z)^0.935 with z = x / y from it.
double CavitationTerm(double x, double y);
// The level in dB(A): base level + K + table correction + size correction + 39, in that order.
double SoundLevel(double baseLevel, double cavitationTerm, double tableCorrection,
                  double sizeCorrection);

// A table correction with the four entries it was interpolated from.
struct TableCorrectionTerms {
    int row = 0;                   // lower row: pressure ratio row / 10
    int column = 0;                // lower column: the whole opening
    int entry[4] = {};             // indexes: (row, column), (row, column + 1), and the next row's
    double value[4] = {};          // the entries at those indexes, dB
    double openingFraction = 0.0;  // fo, towards column + 1
    double ratioFraction = 0.0;    // fx, towards row + 1
    bool nextRowUsed = false;      // fx was not 0 (otherwise entries 2 and 3 play no part)
    double correction = 0.0;       // L, dB
};
// Correction in dB from a table's 110 entries, bilinear in x (0 ... 1) and the opening,
// with the terms it came from.
TableCorrectionTerms TableCorrectionWorking(const double* values, double x, double opening);
// Correction in dB from a noise table, bilinear in pressure ratio x (0 ... 1) and opening.
double TableCorrection(const DlfTable& table, double x, double opening);
// Predicted A-weighted sound level in dB(A) of a size at an opening for a duty in base units.
double PredictNoise(const CValveSize& size, double opening, const SizingInput& input,
                    const DlfTable& table);
