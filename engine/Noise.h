#pragma once

#include "engine/Catalogue.h"
#include "engine/NoiseTable.h"

struct SizingInput;

extern const double kFlTable[kZTableSize];  // pressure recovery factor FL at openings 0 ... 9

// Correction in dB from a noise table, bilinear in pressure ratio x (0 ... 1) and opening.
double TableCorrection(const DlfTable& table, double x, double opening);
// Predicted A-weighted sound level in dB(A) of a size at an opening for a duty in base units.
double PredictNoise(const CValveSize& size, double opening, const SizingInput& input,
                    const DlfTable& table);
