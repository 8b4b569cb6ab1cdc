#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/Sizing.h"

// Our hint among the rows of one sizing run: a rule of thumb shown beside the facts. Every
// figure is judged as its cell shows it (the opening as written for the series, the noise
// "%.0f"), so the hint never contradicts the figures beside it.

// The recommended band of handwheel settings (inclusive): fine enough to set accurately,
// with reserve to open further.
constexpr double kRecommendedSettingLow = 5.0;
constexpr double kRecommendedSettingHigh = 8.0;
// Below this setting the handwheel is coarse; above the band there is little reserve.
constexpr double kCoarseSettingBelow = 3.0;
// With the noise/cavitation option: the sound level (dB(A)) from which a size counts as noisy.
constexpr double kNoisyFrom = 35.0;

// True when a row meets the hint's conditions (setting in the band; with the option also no
// cavitation words, no choked flow, a level worked out and shown below 35 dB(A)). `series` is the
// ValveSeries the rows are written in.
bool QualifiesForRecommendation(const SizingResult& row, bool noiseOption, int series);
// With the noise option: true when nothing of the row's noise and cavitation speaks against it
// (a level worked out and shown below 35 dB(A), no cavitation words, no choked flow).
bool NoiseAllowsRecommendation(const SizingResult& row);
// What speaks against a row with the option, in the assessment's words: "choked flow", the
// cavitation words, "beyond the method's range", "no noise data", "noise 35 dB(A) or more".
std::vector<const char*> ReasonsAgainst(const SizingResult& row);
// Why no size is recommended although one is set within the band: the reasons against the
// smallest size in the band; empty when none is in the band (or nothing speaks against it).
std::vector<const char*> BandReasonsAgainst(const SizingResult* rows, std::size_t count,
                                            bool noiseOption, int series);
// Index of the recommended row: the smallest size that qualifies, or -1 when none does.
int RecommendedRow(const SizingResult* rows, std::size_t count, bool noiseOption, int series);
// One reason for or against a row, in lower case ("little reserve"); "%1" in the words
// stands for `value` ("setting below %1" with "5.0").
struct AssessmentReason {
    const char* words = "";
    std::string value;
};
// The words of a row's assessment before they are joined: whether it is the recommended row,
// and each reason. `recommendedSize` is the DN of the run's recommended row, 0 for none.
struct RowAssessmentWords {
    bool recommended = false;
    std::vector<AssessmentReason> reasons;
};
// `byAuthority`: the recommendation goes by a control valve's authority, not by the smallest
// size, so no row is told that a smaller size fits.
RowAssessmentWords AssessRow(const SizingResult& row, bool noiseOption, int series,
                             int recommendedSize, bool byAuthority = false);
// The same as one line for its tooltip: "Recommended: good setting, ..." or "Little reserve".
std::string RowAssessment(const SizingResult& row, bool noiseOption, int series,
                          int recommendedSize);
// The band in the words the series' rows use: "5.0 and 8.0", or "62% and 90%".
std::string RecommendedBandText(int series);
