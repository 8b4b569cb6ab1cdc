#pragma once

#include <string>

#include "engine/FigureText.h"

struct SizingResult;

// The figures of a result row as the engineer reads them: the cell texts, and the numbers
// those texts stand for, so that anything judged against a threshold is judged as shown.

// The opening cell: the handwheel setting "%.2g", or for the control series its percentage
// "%.2g" followed by "%".
std::string OpeningCellText(double opening, int series);
// The number the opening cell shows: a setting, or a percentage (%) in the control series.
double ShownOpening(double opening, int series);
// The noise cell: "<28" below 28 dB(A), else the level "%.0f"; "no data" when the level could
// not be worked out.
std::string NoiseCellText(double noise, bool noData = false);
// The level (dB(A)) the noise cell shows; below 28 the level itself, which the cell hides.
double ShownNoise(double noise);

// The cavitation cell's figure, "%.2g" (dimensionless).
std::string CavitationFigureText(double cavitation);
// The one verdict on cavitation that the row, the record, the sheet, the recommendation and
// the chart all use.
enum class CavitationVerdict { None, Cavitation, Heavy };
// Judged on the figure as its cell shows it: above 1.4 heavy, above 1 cavitation ("1.4" always
// reads the same, 1.004 shown "1" reads none).
CavitationVerdict VerdictOfShownFigure(double cavitation);
// A row's verdict: the shown figure; with the IEC method governing, only once the IEC onset
// (xF > xFzp1) is passed, heavy by the shown figure.
CavitationVerdict CavitationVerdictOf(const SizingResult& row);
// The note the sizing writes: "", "cavitation" or "heavy cavitation".
const char* CavitationWords(CavitationVerdict verdict);
