#include "engine/Recommendation.h"

namespace {

bool InBand(double setting) {
    return setting >= kRecommendedSettingLow && setting <= kRecommendedSettingHigh;
}

void Append(std::string& text, const char* part) {
    if (!text.empty()) text += ", ";
    text += part;
}

}  // namespace

bool QualifiesForRecommendation(const SizingResult& row, bool noiseOption) {
    if (!InBand(row.opening)) return false;
    if (!noiseOption) return true;
    return row.cavitation <= kCavitationLimit && row.noise < kNoisyFrom;
}

int RecommendedRow(const SizingResult* rows, std::size_t count, bool noiseOption) {
    int best = -1;
    for (std::size_t i = 0; i < count; ++i) {
        if (!QualifiesForRecommendation(rows[i], noiseOption)) continue;
        if (best < 0 || rows[i].size < rows[best].size) best = static_cast<int>(i);
    }
    return best;
}

std::string RowAssessment(const SizingResult& row, bool noiseOption, int recommendedSize) {
    const bool recommended = row.size == recommendedSize;
    std::string text;
    if (row.opening < kCoarseSettingBelow)
        Append(text, "coarse setting");
    else if (row.opening < kRecommendedSettingLow)
        Append(text, "setting below 5.0");
    else if (row.opening <= kRecommendedSettingHigh)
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
        if (row.noise >= kNoisyFrom)
            Append(text, "noise 35 dB(A) or more");
        else if (recommended)
            Append(text, "below 35 dB(A)");
    }
    if (recommendedSize > 0 && row.size > recommendedSize &&
        QualifiesForRecommendation(row, noiseOption))
        Append(text, "a smaller size fits");
    if (recommended) return "Recommended: " + text;
    text[0] = static_cast<char>(text[0] - 'a' + 'A');
    return text;
}
