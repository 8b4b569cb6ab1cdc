/*
 * Puts the figures of a control valve in its circuit into words: table cells, warnings, and the
 * explanation given when no size is recommended. ControlWarnings walks the issue bits of a
 * ControlFigures and pairs each set bit with its English pattern and formatted values, leaving the
 * pattern unfilled so that it can still be translated. ControlWarningTexts fills these for one row
 * of a session. NoControlChoiceOf collects the band, the nearest size and its reasons from the
 * same warnings, and NoControlChoiceText joins them into one sentence.
 */
#include "document/ControlValveTexts.h"

#include <cmath>

#include "engine/Catalogue.h"
#include "engine/FigureText.h"
#include "engine/Recommendation.h"
#include "engine/ShownFigures.h"
#include "platform/core/NumberText.h"
#include "platform/core/TranslatableText.h"

namespace {

constexpr const char* kNoFigure = "-";

std::string StrokeText(double percent) {
    return FormatG(percent, 2) + "%";
}

// A Kv with three digits, so that a catalogue's Kv reads as the catalogue has it.
std::string KvFigure(double kv) {
    return TableText(Figure{FigureKind::Kv, kv});
}

std::string BandText(double value) {
    return FormatF(value, 1);
}

// Keeps pattern and values apart; FilledText joins them later. The values must stand in the order
// of the pattern's %1, %2 and %3.
ControlWarning Warning(ControlIssue issue, std::vector<std::string> values) {
    return ControlWarning{issue, ComposedText{ControlWarningPattern(issue), std::move(values)}};
}

}  // namespace

std::string AuthorityCellText(double authority) {
    // Tests for a finite number, so both NaN and infinity show as "-".
    return std::isfinite(authority) ? RecordText(Figure{FigureKind::Ratio, authority}) : kNoFigure;
}

std::string ControlOpeningCellText(double opening) {
    // The exact comparison works because -1.0 is a marker and not a computed opening. It is caught
    // here so that it is not formatted as a percentage.
    return opening == -1.0 ? kNoFigure : OpeningCellText(opening, Control);
}

std::string GainCellText(double gain) {
    return std::isfinite(gain) ? RecordText(Figure{FigureKind::Gain, gain}) : kNoFigure;
}

// Each pattern's placeholders are filled by the case of the same issue in ControlWarnings; a new
// issue needs a case in both switches.
const char* ControlWarningPattern(ControlIssue issue) {
    switch (issue) {
        case kLowAuthority:
            return QT_TRANSLATE_NOOP("ControlValve", "control valve authority %1 is below %2");
        case kVeryLowAuthority:
            return QT_TRANSLATE_NOOP("ControlValve",
                                     "control valve authority %1 is far too low (below %2)");
        case kMinFlowOnSeat:
            return QT_TRANSLATE_NOOP("ControlValve",
                                     "the minimum flow needs Kv %1, below the first measured Kv "
                                     "%2: the valve controls on its seat");
        case kMinFlowLowStroke:
            return QT_TRANSLATE_NOOP("ControlValve",
                                     "the minimum flow needs %1 of the stroke, less than %2");
        case kDesignLowStroke:
            return QT_TRANSLATE_NOOP("ControlValve",
                                     "the design flow needs %1 of the stroke, less than %2");
        case kDesignNoReserve:
            return QT_TRANSLATE_NOOP(
                "ControlValve", "the design flow needs %1 of the stroke, more than %2: no reserve");
        case kMaxFlowNoReserve:
            return QT_TRANSLATE_NOOP(
                "ControlValve",
                "the maximum flow needs %1 of the stroke, more than %2: no reserve");
        case kMaxFlowBeyondOpen:
            return QT_TRANSLATE_NOOP(
                "ControlValve",
                "the maximum flow is more than the %1 the fully open valve passes in this circuit");
        case kGainAtMinOutside:
            return QT_TRANSLATE_NOOP("ControlValve",
                                     "installed gain %1 at the minimum flow lies outside %2 to %3");
        case kGainAtDesignOutside:
            return QT_TRANSLATE_NOOP("ControlValve",
                                     "installed gain %1 at the design flow lies outside %2 to %3");
        case kGainAtMaxOutside:
            return QT_TRANSLATE_NOOP("ControlValve",
                                     "installed gain %1 at the maximum flow lies outside %2 to %3");
        case kGainSpread:
            return QT_TRANSLATE_NOOP(
                "ControlValve",
                "the installed gain varies by a factor of %1 over the load range (more than %2)");
    }
    // Reached for a value that is none of the single issues, such as two issue bits combined.
    return "";
}

// The figures carry the issues already found; nothing is judged again here. `size` only serves to
// look up the catalogue entry, and `duty` supplies the authority limit.
std::vector<ControlWarning> ControlWarnings(const ControlFigures& f, int size,
                                            const ControlDuty& duty, int flowUnit) {
    std::vector<ControlWarning> out;
    const std::string low = StrokeText(kControlStrokeLow);
    const std::string high = StrokeText(kControlStrokeHigh);
    const std::string gainLow = BandText(kGainLow);
    const std::string gainHigh = BandText(kGainHigh);
    // May be null for a size the catalogue does not know, which is why the use below tests it.
    const CValveSize* valve = CatalogueSize(size);
    for (int bit = 0; bit < kControlIssueCount; ++bit) {
        // Each issue is one bit, so bit 3 stands for the value 8. Counting up from bit 0 fixes the
        // order of the warnings, and an issue at or above kControlIssueCount would never be
        // reported.
        const ControlIssue issue = static_cast<ControlIssue>(1u << bit);
        if ((f.issues & issue) == 0) continue;
        switch (issue) {
            case kLowAuthority:
                out.push_back(Warning(
                    issue, {AuthorityCellText(f.authority), FormatG(duty.minAuthority, 3)}));
                break;
            case kVeryLowAuthority:
                out.push_back(
                    Warning(issue, {AuthorityCellText(f.authority),
                                    FormatG(std::fmin(kAuthorityVeryLow, duty.minAuthority), 3)}));
                break;
            case kMinFlowOnSeat:
                out.push_back(Warning(
                    issue,
                    {KvFigure(f.kvAtMin), KvFigure(valve ? valve->SmallestMeasuredKv() : 0.0)}));
                break;
            case kMinFlowLowStroke:
                out.push_back(Warning(issue, {ControlOpeningCellText(f.openingAtMin), low}));
                break;
            case kDesignLowStroke:
                out.push_back(Warning(issue, {ControlOpeningCellText(f.openingAtDesign), low}));
                break;
            case kDesignNoReserve:
                out.push_back(Warning(issue, {ControlOpeningCellText(f.openingAtDesign), high}));
                break;
            case kMaxFlowNoReserve:
                out.push_back(Warning(issue, {ControlOpeningCellText(f.openingAtMax), high}));
                break;
            case kMaxFlowBeyondOpen:
                // The figure carries flowUnit, so this flow is labelled in the unit the caller
                // chose and not always in m3/h.
                out.push_back(Warning(
                    issue, {RecordText(Figure{FigureKind::Flow, f.fullOpenFlow, flowUnit})}));
                break;
            case kGainAtMinOutside:
                // The three gain warnings share one band, from kGainLow to kGainHigh, written with
                // one decimal.
                out.push_back(Warning(issue, {GainCellText(f.gainAtMin), gainLow, gainHigh}));
                break;
            case kGainAtDesignOutside:
                out.push_back(Warning(issue, {GainCellText(f.gainAtDesign), gainLow, gainHigh}));
                break;
            case kGainAtMaxOutside:
                out.push_back(Warning(issue, {GainCellText(f.gainAtMax), gainLow, gainHigh}));
                break;
            case kGainSpread:
                out.push_back(
                    Warning(issue, {FormatFClose(f.gainSpread, 1), FormatG(kGainSpreadMax, 3)}));
                break;
        }
    }
    return out;
}

std::vector<std::string> ControlWarningTexts(const SizingSession& session, std::size_t row) {
    std::vector<std::string> texts;
    // The circuit is tested first, so the row's circuit figures are only asked for in a session
    // that has a circuit. An empty list therefore means either no circuit or no warnings.
    if (!session.HasCircuit()) return texts;
    for (const ControlWarning& w :
         ControlWarnings(session.CircuitFigures(row), session.Result(row).size, session.Circuit(),
                         session.Duty().flowUnit))
        texts.push_back(FilledText(w.text));
    return texts;
}

// On false `choice` is left as it was, so the result has to be tested before it is read.
bool NoControlChoiceOf(const SizingSession& session, NoControlChoice& choice) {
    const int nearest = session.NearestCircuitRow();
    // A negative row means there is no nearest size to explain; the test also has to come before
    // the cast to an index.
    if (nearest < 0) return false;
    const std::size_t row = static_cast<std::size_t>(nearest);
    const bool noise = session.Input().noiseOption;
    // Both patterns use the same four placeholders in the same order, so the caller can fill
    // either one alike. Only the wording about cavitation and noise depends on the option.
    choice.pattern = noise ? QT_TRANSLATE_NOOP("ControlValve",
                                               "no size keeps its installed openings within %1 "
                                               "to %2 of the stroke without cavitation, choked "
                                               "flow or noise of 35 dB(A) or more; the nearest "
                                               "is DN %3: %4")
                           : QT_TRANSLATE_NOOP("ControlValve",
                                               "no size keeps its installed openings within %1 "
                                               "to %2 of the stroke; the nearest is DN %3: %4");
    choice.low = StrokeText(kControlStrokeLow);
    choice.high = StrokeText(kControlStrokeHigh);
    choice.size = session.Result(row).size;
    // A caller may pass in a struct that was used before; without this the old reasons would
    // remain in front of the new ones.
    choice.reasons.clear();
    // The loop keeps the returned vector alive while it runs, so its elements can be moved out.
    for (ControlWarning& w : ControlWarnings(session.CircuitFigures(row), choice.size,
                                             session.Circuit(), session.Duty().flowUnit)) {
        // Only issues in the opening range mask are kept. A low authority or a gain outside its
        // band is not what keeps the size out, so it is not given as a reason unless the mask
        // holds it.
        if ((w.issue & kOpeningRangeIssues) != 0) choice.reasons.push_back(std::move(w));
    }
    // These are bare pointers, so the words must outlive `choice`. With the noise option off the
    // list is set to empty, which also removes entries from an earlier use.
    choice.noiseReasons = noise ? ReasonsAgainst(session.Result(row)) : std::vector<const char*>();
    return true;
}

std::string NoControlChoiceText(const NoControlChoice& choice) {
    std::string reasons;
    // The separator is added only when text is already there, and both loops share the test:
    // opening reasons A and B with noise reason C give "A; B; C", and C alone gives "C".
    for (const ControlWarning& w : choice.reasons)
        reasons += (reasons.empty() ? "" : "; ") + FilledText(w.text);
    for (const char* words : choice.noiseReasons)
        reasons += (reasons.empty() ? "" : "; ") + std::string(words);
    // The reasons are filled before they are joined, so the whole list goes in as the single value
    // %4.
    return FilledText(ComposedText{
        choice.pattern, {choice.low, choice.high, std::to_string(choice.size), reasons}});
}

// The limits are spelled out in this text, while NoControlChoiceOf formats the band from
// kControlStrokeLow and kControlStrokeHigh; a change to those constants has to be repeated here.
const char* ControlRecommendationRule(bool noiseOption) {
    return noiseOption ? "the size of highest authority whose installed openings stay within "
                         "10% and 90% of the stroke, without cavitation or choked flow and below "
                         "35 dB(A)"
                       : "the size of highest authority whose installed openings stay within "
                         "10% and 90% of the stroke";
}
