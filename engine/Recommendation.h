#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/Sizing.h"

// Our hint among the rows of one sizing run: a rule of thumb shown beside the facts.

// The recommended band of handwheel settings (inclusive): fine enough to set accurately,
// with reserve to open further.
constexpr double kRecommendedSettingLow = 5.0;
constexpr double kRecommendedSettingHigh = 8.0;
// Below this setting the handwheel is coarse; above the band there is little reserve.
constexpr double kCoarseSettingBelow = 3.0;
// With the noise/cavitation option: the highest cavitation figure without a warning
// (dimensionless) and the sound level (dB(A)) from which a size counts as noisy.
constexpr double kCavitationLimit = 1.0;
constexpr double kNoisyFrom = 35.0;

// True when a row meets the hint's conditions (setting in the band; with the option also
// cavitation <= 1.0 and noise < 35 dB(A)).
bool QualifiesForRecommendation(const SizingResult& row, bool noiseOption);
// Index of the recommended row: the smallest size that qualifies, or -1 when none does.
int RecommendedRow(const SizingResult* rows, std::size_t count, bool noiseOption);
// The words of a row's assessment before they are joined: whether it is the recommended
// row, and each reason in lower case ("little reserve", "cavitation", ...).
struct RowAssessmentWords {
    bool recommended = false;
    std::vector<const char*> reasons;
};
// What speaks for or against a row. `recommendedSize` is the DN of the run's recommended row,
// 0 for none.
RowAssessmentWords AssessRow(const SizingResult& row, bool noiseOption, int recommendedSize);
// The same as one line for its tooltip: "Recommended: good setting, ..." or "Little reserve".
std::string RowAssessment(const SizingResult& row, bool noiseOption, int recommendedSize);
