#include "engine/Recommendation.h"

namespace {

bool InBand(double setting) {
    return setting >= kRecommendedSettingLow && setting <= kRecommendedSettingHigh;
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

RowAssessmentWords AssessRow(const SizingResult& row, bool noiseOption, int recommendedSize) {
    RowAssessmentWords words;
    words.recommended = row.size == recommendedSize;
    std::vector<const char*>& reasons = words.reasons;
    if (row.opening < kCoarseSettingBelow)
        reasons.push_back("coarse setting");
    else if (row.opening < kRecommendedSettingLow)
        reasons.push_back("setting below 5.0");
    else if (row.opening <= kRecommendedSettingHigh)
        reasons.push_back("good setting");
    else
        reasons.push_back("little reserve");
    if (noiseOption) {
        // The same words as the row's cavitation cell.
        if (row.cavitation > 1.4)
            reasons.push_back("heavy cavitation");
        else if (row.cavitation > kCavitationLimit)
            reasons.push_back("cavitation");
        else if (words.recommended)
            reasons.push_back("no cavitation");
        if (row.noise >= kNoisyFrom)
            reasons.push_back("noise 35 dB(A) or more");
        else if (words.recommended)
            reasons.push_back("below 35 dB(A)");
    }
    if (recommendedSize > 0 && row.size > recommendedSize &&
        QualifiesForRecommendation(row, noiseOption))
        reasons.push_back("a smaller size fits");
    return words;
}

std::string RowAssessment(const SizingResult& row, bool noiseOption, int recommendedSize) {
    const RowAssessmentWords words = AssessRow(row, noiseOption, recommendedSize);
    std::string text;
    for (const char* reason : words.reasons) {
        if (!text.empty()) text += ", ";
        text += reason;
    }
    if (words.recommended) return "Recommended: " + text;
    text[0] = static_cast<char>(text[0] - 'a' + 'A');
    return text;
}
