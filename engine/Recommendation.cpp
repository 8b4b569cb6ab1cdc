#include "engine/Recommendation.h"

#include "engine/SettingScale.h"
#include "engine/ShownFigures.h"
#include "platform/core/NumberText.h"

namespace {

// A setting threshold on the scale the series' rows are written in.
double OnScale(double setting, int series) {
    return series == Control ? ControlSeriesPercent(setting) : setting;
}

// A threshold as words: "5.0", or "62%" (rounded as the percentages of the rows).
std::string ThresholdText(double setting, int series) {
    if (series == Control) return FormatG(ControlSeriesPercent(setting), 2) + "%";
    return FormatF(setting, 1);
}

bool InBand(double shown, int series) {
    return shown >= OnScale(kRecommendedSettingLow, series) &&
           shown <= OnScale(kRecommendedSettingHigh, series);
}

void Append(std::string& text, const char* part) {
    if (!text.empty()) text += ", ";
    text += part;
}

}  // namespace

bool QualifiesForRecommendation(const SizingResult& row, bool noiseOption, int series) {
    if (!InBand(ShownOpening(row.opening, series), series)) return false;
    if (!noiseOption) return true;
    return !row.noiseDataMissing && row.cavitation <= kCavitationLimit &&
           ShownNoise(row.noise) < kNoisyFrom;
}

int RecommendedRow(const SizingResult* rows, std::size_t count, bool noiseOption, int series) {
    int best = -1;
    for (std::size_t i = 0; i < count; ++i) {
        if (!QualifiesForRecommendation(rows[i], noiseOption, series)) continue;
        if (best < 0 || rows[i].size < rows[best].size) best = static_cast<int>(i);
    }
    return best;
}

std::string RecommendedBandText(int series) {
    return ThresholdText(kRecommendedSettingLow, series) + " and " +
           ThresholdText(kRecommendedSettingHigh, series);
}

std::string RowAssessment(const SizingResult& row, bool noiseOption, int series,
                          int recommendedSize) {
    const bool recommended = row.size == recommendedSize;
    const double shown = ShownOpening(row.opening, series);
    std::string text;
    if (shown < OnScale(kCoarseSettingBelow, series))
        Append(text, "coarse setting");
    else if (shown < OnScale(kRecommendedSettingLow, series))
        Append(text, ("setting below " + ThresholdText(kRecommendedSettingLow, series)).c_str());
    else if (shown <= OnScale(kRecommendedSettingHigh, series))
        Append(text, "good setting");
    else
        Append(text, "little reserve");
    if (noiseOption) {
        // The same words as the row's cavitation cell.
        if (row.cavitation > 1.4)
            Append(text, "heavy cavitation");
        else if (row.cavitation > kCavitationLimit)
            Append(text, "cavitation");
        else if (recommended)
            Append(text, "no cavitation");
        if (row.noiseDataMissing)
            Append(text, "no noise data");
        else if (ShownNoise(row.noise) >= kNoisyFrom)
            Append(text, "noise 35 dB(A) or more");
        else if (recommended)
            Append(text, "below 35 dB(A)");
    }
    if (recommendedSize > 0 && row.size > recommendedSize &&
        QualifiesForRecommendation(row, noiseOption, series))
        Append(text, "a smaller size fits");
    if (recommended) return "Recommended: " + text;
    text[0] = static_cast<char>(text[0] - 'a' + 'A');
    return text;
}
