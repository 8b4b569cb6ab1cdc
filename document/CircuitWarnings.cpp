/*
 * Builds the warning sentences of balanced circuits from numbered patterns. An issue selects both
 * an English pattern and the list of values that belongs to it; the values are formatted with a
 * decimal point, given the caller's decimal mark, and then put in place of %1, %2 and so on. A
 * caller may pass a translated pattern instead, so the order of the values is a contract between
 * the two switches and the translations. The refusal for boiling water takes the same path with
 * its own pattern.
 */
#include "document/CircuitWarnings.h"

#include <algorithm>
#include <vector>

#include "engine/FigureText.h"
#include "platform/core/NumberText.h"
#include "platform/core/TranslatableText.h"

namespace {

// A figure as the balancing's table writes it.
std::string Text(FigureKind kind, double value) {
    return TableText(Figure{kind, value});
}

// The pattern with %1, %2, ... replaced by the values in order.
std::string Filled(const std::string& pattern, const std::vector<std::string>& values) {
    // Goes once through the pattern and never through inserted text, so a circuit named "%1" is
    // printed as typed.
    std::string out;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        // At the last character `next` becomes '\0', so a closing '%' is copied as it is and
        // nothing is read past the end.
        const char next = i + 1 < pattern.size() ? pattern[i + 1] : '\0';
        // Only '%' followed by a digit 1 to 9 that has a value counts as a placeholder; other text
        // is copied. With the values "12" and "5", "%1 % off" becomes "12 % off" and "%2 %)"
        // becomes "5 %)". With one value, "%2" stays in the text.
        if (pattern[i] == '%' && next >= '1' && next <= '9' &&
            static_cast<std::size_t>(next - '1') < values.size()) {
            out += values[static_cast<std::size_t>(next - '1')];
            // Skips the digit as well; the loop's own increment passes the '%'.
            ++i;
        } else {
            out += pattern[i];
        }
    }
    return out;
}

}  // namespace

// The numbers in each pattern refer to positions in the value list that CircuitWarningText builds
// for the same issue, so a change to one needs the same change in the other.
const char* CircuitWarningPattern(CircuitIssue issue) {
    switch (issue) {
        case CircuitIssue::PumpHeadTooLow:
            return QT_TRANSLATE_NOOP("CircuitWarning", "the pump head is too low for circuit %1");
        case CircuitIssue::NoValveFits:
            return QT_TRANSLATE_NOOP("CircuitWarning", "no balancing valve size can pass Kv %1");
        case CircuitIssue::FixedSizeCannot:
            return QT_TRANSLATE_NOOP("CircuitWarning", "the given size cannot pass Kv %1");
        case CircuitIssue::BelowMinimumDrop:
            return QT_TRANSLATE_NOOP(
                "CircuitWarning", "the balancing valve takes %1 kPa, less than the least %2 kPa");
        case CircuitIssue::NoNoiseCheck:
            return QT_TRANSLATE_NOOP(
                "CircuitWarning",
                "no noise check: a drop of %1 kPa lies beyond the noise method "
                "at this inlet pressure and temperature");
        case CircuitIssue::FlowOffTolerance:
            return QT_TRANSLATE_NOOP(
                "CircuitWarning",
                "the flow at the setting is %1 % off the design flow (tolerance %2 %)");
        case CircuitIssue::LowAuthority:
            return QT_TRANSLATE_NOOP("CircuitWarning", "control valve authority %1 is below %2");
        case CircuitIssue::VeryLowAuthority:
            return QT_TRANSLATE_NOOP("CircuitWarning",
                                     "control valve authority %1 is far too low (below %2)");
        case CircuitIssue::CoarseSetting:
            return QT_TRANSLATE_NOOP("CircuitWarning", "coarse setting");
        case CircuitIssue::LittleReserve:
            return QT_TRANSLATE_NOOP("CircuitWarning", "little reserve");
        case CircuitIssue::Cavitation:
            return QT_TRANSLATE_NOOP("CircuitWarning", "cavitation");
        case CircuitIssue::HeavyCavitation:
            return QT_TRANSLATE_NOOP("CircuitWarning", "heavy cavitation");
        case CircuitIssue::Noisy:
            return QT_TRANSLATE_NOOP("CircuitWarning", "noise 35 dB(A) or more");
        case CircuitIssue::NoNoiseData:
            return QT_TRANSLATE_NOOP("CircuitWarning", "no noise data");
    }
    // Reached only by a value that matches none of the cases.
    return "";
}

std::string CircuitWarningText(const CircuitWarning& w, const std::string& circuitName,
                               const SystemData& system, const char* pattern, char decimalMark) {
    const BalancingSettings& s = system.settings;
    std::vector<std::string> values;
    // The measured figure comes from the warning and the limit it is compared with from the
    // system's settings, so the text quotes the settings passed in here.
    switch (w.issue) {
        case CircuitIssue::PumpHeadTooLow:
            values = {circuitName};
            break;
        case CircuitIssue::NoValveFits:
        case CircuitIssue::FixedSizeCannot:
            values = {Text(FigureKind::Kv, w.value)};
            break;
        case CircuitIssue::BelowMinimumDrop:
            values = {Text(FigureKind::Pressure, w.value),
                      Text(FigureKind::Pressure, s.minValveDrop)};
            break;
        case CircuitIssue::NoNoiseCheck:
            values = {Text(FigureKind::Pressure, w.value)};
            break;
        case CircuitIssue::FlowOffTolerance:
            values = {Text(FigureKind::Percentage, w.value), FormatG(s.tolerance, 3)};
            break;
        case CircuitIssue::LowAuthority:
            values = {Text(FigureKind::Ratio, w.value), FormatG(s.authorityLow, 3)};
            break;
        case CircuitIssue::VeryLowAuthority:
            values = {Text(FigureKind::Ratio, w.value), FormatG(s.authorityVeryLow, 3)};
            break;
        // The remaining issues have patterns without placeholders, so their value list stays
        // empty.
        default:
            break;
    }
    // Only the figures: a circuit's name stays as it was typed.
    if (w.issue != CircuitIssue::PumpHeadTooLow) {
        for (std::string& value : values)
            std::replace(value.begin(), value.end(), '.', decimalMark);
    }
    return Filled(pattern != nullptr ? pattern : CircuitWarningPattern(w.issue), values);
}

const char* BoilingWaterPattern() {
    return QT_TRANSLATE_NOOP("CircuitWarning",
                             "The water boils at the valves: the inlet pressure %1 bar abs is not "
                             "above the vapour pressure of the water at the supply temperature "
                             "%2 C. Raise the inlet pressure or lower the supply temperature.");
}

std::string BoilingWaterText(const SystemData& system, const char* pattern, char decimalMark) {
    // Both values are plain figures, so the decimal mark can be replaced in each: 2.5 reads "2,5"
    // with a comma.
    std::vector<std::string> values = {FormatG(system.inletPressure, 6),
                                       FormatG(system.supplyTemperature, 6)};
    for (std::string& value : values)
        std::replace(value.begin(), value.end(), '.', decimalMark);
    return Filled(pattern != nullptr ? pattern : BoilingWaterPattern(), values);
}
