#include "document/KeptDutyCheck.h"

#include <cmath>
#include <cstdlib>
#include <string_view>

#include "document/RecordDuty.h"
#include "document/SizingSession.h"
#include "engine/Catalogue.h"
#include "engine/SettingScale.h"
#include "engine/Units.h"
#include "platform/core/NumberText.h"

namespace {

// The levels a duty may keep, dB(A): far beyond anything a valve is sized for either way (the
// published method gives levels below 0 for a very small flow).
constexpr double kMinLevel = -200.0;
constexpr double kMaxLevel = 250.0;

bool Level(double level) {
    return std::isfinite(level) && level >= kMinLevel && level <= kMaxLevel;
}
// How far a kept opening may lie from the catalogue's opening for the kept Kv: well within the
// setting's one decimal, beyond any difference of rounding.
constexpr double kOpeningSlack = 0.005;
// How far a kept Kv may lie from the one its duty gives (relative).
constexpr double kKvSlack = 1e-6;

// The number a record's text starts with ("8.6", "98%", "10 kPa", "1e+02%") and half a unit
// of its last digit, which is how far the exact figure may lie from it. False when the text
// does not start with a number.
bool LeadingFigure(std::string_view text, double& value, double& halfUnit) {
    std::size_t end = 0;
    if (end < text.size() && (text[end] == '-' || text[end] == '+')) ++end;
    const std::size_t digitsFrom = end;
    while (end < text.size() && text[end] >= '0' && text[end] <= '9')
        ++end;
    int decimals = 0;
    if (end < text.size() && text[end] == '.') {
        ++end;
        while (end < text.size() && text[end] >= '0' && text[end] <= '9') {
            ++end;
            ++decimals;
        }
    }
    if (end == digitsFrom) return false;
    int exponent = 0;
    if (end + 1 < text.size() && (text[end] == 'e' || text[end] == 'E')) {
        std::size_t at = end + 1;
        if (text[at] == '+' || text[at] == '-') ++at;
        const std::size_t exponentFrom = at;
        while (at < text.size() && text[at] >= '0' && text[at] <= '9')
            ++at;
        if (at > exponentFrom) {
            exponent = std::atoi(std::string(text.substr(end + 1, at - end - 1)).c_str());
            end = at;
        }
    }
    if (!ParseDialogNumber(text.substr(0, end), value)) return false;
    halfUnit = 0.5 * std::pow(10.0, exponent - decimals);
    return true;
}

// Whether a text shows the figure `exact` as written, to its last digit.
bool TextShows(std::string_view text, double exact) {
    double shown = 0.0;
    double halfUnit = 0.0;
    if (!LeadingFigure(text, shown, halfUnit)) return false;
    return std::fabs(shown - exact) <= halfUnit * (1.0 + 1e-9) + 1e-12 * std::fabs(exact);
}

bool Finite(double value) {
    return std::isfinite(value);
}

std::string Figure(double value) {
    return FormatG(value, 6);
}

// The figures of the duty itself against the ranges and the catalogue.
std::string FiguresFault(const ValveDuty& d) {
    const CValveSize* size = CatalogueSize(d.size);
    if (size == nullptr) {
        return d.size > 0 ? "its size DN " + std::to_string(d.size) + " is no catalogue size"
                          : "its size is no catalogue size";
    }
    if (!Finite(d.opening) || d.opening < 1.0 || d.opening > 9.0)
        return "its opening " + Figure(d.opening) + " lies outside 1 to 9";
    if (!Finite(d.kv) || d.kv <= 0.0) return "its Kv " + Figure(d.kv) + " is not above 0";
    if (!Finite(d.cavitation) || d.cavitation < 0.0)
        return "its cavitation figure " + Figure(d.cavitation) + " is not a figure a sizing gives";
    if (!Level(d.noise) || (d.iecNoiseKnown && !Level(d.iecNoise)))
        return "its sound level is not a level a sizing gives";
    // The entries as the sizing dialog and quelm-cli take them.
    if (!d.useParameters && SizingSession::CheckCoefficient(d).field != DutyField::None)
        return "its flow coefficient lies outside the range a sizing takes";
    if (d.cvEntered && std::fabs(KvFromCv(d.cv) - d.kv) > kKvSlack * d.kv)
        return "its Kv " + Figure(d.kv) + " is not the Kv of its Cv " + Figure(d.cv);
    SizingInput input = SizingInputOf(d);
    if (!PrepareSizingInput(input)) return "its entries lie outside the ranges a sizing takes";
    if (d.useParameters && std::fabs(input.kv - d.kv) > kKvSlack * d.kv)
        return "its Kv " + Figure(d.kv) + " is not that of its pressure drop and flow (" +
               Figure(input.kv) + ")";
    const double opening = size->OpeningForKv(d.kv);
    if (opening < 0.0)
        return "DN " + std::to_string(d.size) + " cannot pass its Kv " + Figure(d.kv);
    if (std::fabs(opening - d.opening) > kOpeningSlack)
        return "its opening " + Figure(d.opening) + " is not the one DN " + std::to_string(d.size) +
               " has for its Kv (" + Figure(opening) + ")";
    if (d.noiseOption && !WithinPressureLimits(d.size, input.inletPressure, input.temperature))
        return "DN " + std::to_string(d.size) +
               " is not rated for its inlet pressure and temperature";
    return std::string();
}

// The valve's texts against the duty's figures.
std::string TextsFault(const CValveRecord& valve, const ValveDuty& d) {
    std::string_view size = valve.m_strSize;
    if (size.rfind("DN ", 0) == 0) size.remove_prefix(3);
    double sizeShown = 0.0;
    if (!IsSizeText(valve.m_strSize) || !ParseDialogNumber(size, sizeShown) || sizeShown != d.size)
        return "its duty's size is DN " + std::to_string(d.size) + " but its size text says \"" +
               valve.m_strSize + "\"";
    const std::string& openingText = valve.m_strOpening;
    const bool percent = !openingText.empty() && openingText.back() == '%';
    if (percent != (d.series == Control) ||
        !TextShows(openingText, d.series == Control ? ControlSeriesPercent(d.opening) : d.opening))
        return "its duty's opening is " + Figure(d.opening) + " but its opening text says \"" +
               openingText + "\"";
    if (!TextShows(valve.m_strKv, d.kv))
        return "its duty's Kv is " + Figure(d.kv) + " but its Kv text says \"" + valve.m_strKv +
               "\"";
    // The entries as the texts name them, in the units they name.
    const EnteredDuty shown = DutyOfRecord(valve);
    if (shown.useParameters != d.useParameters ||
        (d.useParameters && shown.noiseOption != d.noiseOption))
        return "its texts are not those of its duty's entries";
    if (d.useParameters) {
        if (shown.pressureDropUnit != d.pressureDropUnit ||
            !TextShows(valve.m_strPressureDrop, d.pressureDrop))
            return "its pressure drop text \"" + valve.m_strPressureDrop +
                   "\" is not its duty's pressure drop";
        if (shown.flowUnit != d.flowUnit || !TextShows(valve.m_strFlow, d.flow))
            return "its flow text \"" + valve.m_strFlow + "\" is not its duty's flow";
    }
    if (d.useParameters && d.noiseOption) {
        if (shown.inletPressureUnit != d.inletPressureUnit ||
            !TextShows(valve.m_strInletPressure, d.inletPressure))
            return "its inlet pressure text \"" + valve.m_strInletPressure +
                   "\" is not its duty's inlet pressure";
        if (shown.temperatureUnit != d.temperatureUnit ||
            !TextShows(valve.m_strTemperature, d.temperature))
            return "its temperature text \"" + valve.m_strTemperature +
                   "\" is not its duty's temperature";
    }
    return std::string();
}

}  // namespace

std::string KeptDutyFault(const CValveRecord& valve) {
    if (!valve.m_duty) return std::string();
    const std::string figures = FiguresFault(*valve.m_duty);
    if (!figures.empty()) return figures;
    return TextsFault(valve, *valve.m_duty);
}
