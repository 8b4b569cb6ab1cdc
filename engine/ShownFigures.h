#pragma once

#include <string>

// The figures of a result row as the engineer reads them: the cell texts, and the numbers
// those texts stand for, so that anything judged against a threshold is judged as shown.

// The opening cell: the handwheel setting "%.2g", or for the control series its percentage
// "%.2g" followed by "%".
std::string OpeningCellText(double opening, int series);
// The number the opening cell shows: a setting, or a percentage (%) in the control series.
double ShownOpening(double opening, int series);
// The noise cell: "<28" below 28 dB(A), else the level "%.0f".
std::string NoiseCellText(double noise);
// The level (dB(A)) the noise cell shows; below 28 the level itself, which the cell hides.
double ShownNoise(double noise);
