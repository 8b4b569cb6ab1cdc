/*
 * Picks the smallest qualifying size among the rows of one sizing run and words the reasons for or
 * against each row. Openings and noise levels pass through ShownOpening and ShownNoise first, so
 * the limits apply to the figures as displayed. A caller takes an index from RecommendedRow and
 * hands that row's size to AssessRow, whose reasons RowAssessment joins into one line. Both steps
 * need the same noiseOption and series, or the words can contradict the choice. Nothing is kept
 * between calls.
 */
#include "engine/Recommendation.h"

#include "engine/SettingScale.h"
#include "engine/ShownFigures.h"
#include "platform/core/NumberText.h"

namespace {

// A setting threshold as the series' rows show it: the setting itself, or for the control
// series its percentage.
double ThresholdAsShown(double setting, int series) {
    return series == Control ? ControlSeriesPercent(setting) : setting;
}

// A threshold as words: "5.0", or "62%" (rounded as the percentages of the rows).
std::string ThresholdText(double setting, int series) {
    if (series == Control) return FormatG(ControlSeriesPercent(setting), 2) + "%";
    return FormatF(setting, 1);
}

// In the control series the limits stay unrounded, about 61.67 and 90.42, while the shown opening
// has two digits: 62 and 90 pass, 61 and 91 fail, matching the band text "62% and 90%".
bool InBand(double shown, int series) {
    return shown >= ThresholdAsShown(kRecommendedSettingLow, series) &&
           shown <= ThresholdAsShown(kRecommendedSettingHigh, series);
}

}  // namespace

bool QualifiesForRecommendation(const SizingResult& row, bool noiseOption, int series) {
    if (!InBand(ShownOpening(row.opening, series), series)) return false;
    return !noiseOption || NoiseAllowsRecommendation(row);
}

bool NoiseAllowsRecommendation(const SizingResult& row) {
    return !row.noiseDataMissing && !row.choked &&
           CavitationVerdictOf(row) == CavitationVerdict::None &&
           ShownNoise(row.noise) < kNoisyFrom;
}

int RecommendedRow(const SizingResult* rows, std::size_t count, bool noiseOption, int series) {
    int best = -1;
    for (std::size_t i = 0; i < count; ++i) {
        if (!QualifiesForRecommendation(rows[i], noiseOption, series)) continue;
        // Sizes are compared, so the rows may come in any order; of two equal sizes the first
        // stays.
        if (best < 0 || rows[i].size < rows[best].size) best = static_cast<int>(i);
    }
    return best;
}

std::string RecommendedBandText(int series) {
    return ThresholdText(kRecommendedSettingLow, series) + " and " +
           ThresholdText(kRecommendedSettingHigh, series);
}

std::vector<const char*> ReasonsAgainst(const SizingResult& row) {
    std::vector<const char*> reasons;
    if (row.choked) reasons.push_back("choked flow");
    // The same words as the row's cavitation cell.
    const char* cavitation = CavitationWords(CavitationVerdictOf(row));
    if (*cavitation) reasons.push_back(cavitation);
    // GovernByIec sets both flags for a level beyond the range, so this one is tested first. In
    // either case noise is 0.0 and must not reach the comparison below, where it would pass as
    // quiet.
    if (row.noiseBeyondRange)
        reasons.push_back("beyond the method's range");
    else if (row.noiseDataMissing)
        reasons.push_back("no noise data");
    else if (ShownNoise(row.noise) >= kNoisyFrom)
        reasons.push_back("noise 35 dB(A) or more");
    return reasons;
}

std::vector<const char*> BandReasonsAgainst(const SizingResult* rows, std::size_t count,
                                            bool noiseOption, int series) {
    // The smallest size in the band is the one the hint would have named.
    for (std::size_t i = 0; i < count; ++i) {
        // The first row in the band ends the search, so the rows must come in ascending size.
        if (!InBand(ShownOpening(rows[i].opening, series), series)) continue;
        return noiseOption ? ReasonsAgainst(rows[i]) : std::vector<const char*>();
    }
    return {};
}

RowAssessmentWords AssessRow(const SizingResult& row, bool noiseOption, int series,
                             int recommendedSize, bool byAuthority) {
    RowAssessmentWords words;
    words.recommended = row.size == recommendedSize;
    auto add = [&words](const char* reason, std::string value = std::string()) {
        words.reasons.push_back({reason, std::move(value)});
    };
    const double shown = ShownOpening(row.opening, series);
    if (shown < ThresholdAsShown(kCoarseSettingBelow, series))
        add("coarse setting");
    else if (shown < ThresholdAsShown(kRecommendedSettingLow, series))
        add("setting below %1", ThresholdText(kRecommendedSettingLow, series));
    else if (shown <= ThresholdAsShown(kRecommendedSettingHigh, series))
        add("good setting");
    else
        add("little reserve");
    if (noiseOption) {
        for (const char* against : ReasonsAgainst(row))
            add(against);
        // A row chosen by RecommendedRow with this option has no reasons against it, so both
        // statements hold.
        if (words.recommended) {
            add("no cavitation");
            add("below 35 dB(A)");
        }
    }
    // A larger row that does not qualify already carries its own reasons, so only qualifying rows
    // get this one.
    if (!byAuthority && recommendedSize > 0 && row.size > recommendedSize &&
        QualifiesForRecommendation(row, noiseOption, series))
        add("a smaller size fits");
    return words;
}

std::string RowAssessment(const SizingResult& row, bool noiseOption, int series,
                          int recommendedSize) {
    const RowAssessmentWords words = AssessRow(row, noiseOption, series, recommendedSize);
    std::string text;
    for (const AssessmentReason& reason : words.reasons) {
        if (!text.empty()) text += ", ";
        std::string part = reason.words;
        const std::size_t at = part.find("%1");
        if (at != std::string::npos) part.replace(at, 2, reason.value);
        text += part;
    }
    if (words.recommended) return "Recommended: " + text;
    // AssessRow puts a setting reason first in every case, so the text is never empty and starts
    // with a lower-case letter: 'l' becomes 'L'.
    text[0] = static_cast<char>(text[0] - 'a' + 'A');
    return text;
}
