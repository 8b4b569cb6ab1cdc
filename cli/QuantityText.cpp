#include "cli/QuantityText.h"

#include <cctype>
#include <string_view>

#include "document/TextEncoding.h"
#include "engine/Units.h"
#include "platform/core/NumberText.h"

namespace {

// The code of a unit that is read but refused: psi for an inlet pressure, which must say
// whether it is absolute or gauge.
constexpr int kAmbiguousPsi = -1;

// A unit as it may be typed after a value (compared without regard to case), its code, and
// the factor that brings a spelling without a code of its own (mbar) into the coded unit.
struct UnitName {
    std::string_view text;
    int code;
    double factor;
};

// Longer spellings come before the shorter ones they end with ("kpa" before "pa", "°c" before
// "c"), so that "10kPa" is never read as "10k" + "Pa".
const UnitName kPressureDropUnits[] = {
    {"mbar", MBar, 1.0},  {"bar", Bar, 1.0},      {"kpa", KPa, 1.0},     {"pa", Pa, 1.0},
    {"psi", Psi, 1.0},    {"ft h2o", FtH2O, 1.0}, {"fth2o", FtH2O, 1.0}, {"ft", FtH2O, 1.0},
    {"m h2o", MH2O, 1.0}, {"mh2o", MH2O, 1.0}};
// An inlet pressure is absolute unless a gauge unit says otherwise; plain psi says neither and
// is refused (kAmbiguousPsi).
const UnitName kInletPressureUnits[] = {
    {"mbar", MBar, 1.0},  {"bar g", BarG, 1.0}, {"barg", BarG, 1.0},        {"bar", Bar, 1.0},
    {"kpa g", KPaG, 1.0}, {"kpag", KPaG, 1.0},  {"kpa", KPa, 1.0},          {"pa", Pa, 1.0},
    {"psia", Psi, 1.0},   {"psig", Psig, 1.0},  {"psi", kAmbiguousPsi, 1.0}};
const UnitName kFlowUnits[] = {{"m3/h", M3h, 1.0},   {"m\xc2\xb3/h", M3h, 1.0},
                               {"dm3/s", Dm3s, 1.0}, {"dm\xc2\xb3/s", Dm3s, 1.0},
                               {"l/s", Ls, 1.0},     {"l/h", Lh, 1.0},
                               {"gpm", Gpm, 1.0}};
const UnitName kTemperatureUnits[] = {{"\xc2\xb0"
                                       "c",
                                       Celsius, 1.0},
                                      {"degc", Celsius, 1.0},
                                      {"c", Celsius, 1.0},
                                      {"k", Kelvin, 1.0},
                                      {"\xc2\xb0"
                                       "f",
                                       Fahrenheit, 1.0},
                                      {"degf", Fahrenheit, 1.0},
                                      {"f", Fahrenheit, 1.0}};

const char kPressureDropUnitList[] = "bar, mbar, kPa, Pa, psi, ft or mH2O (of water)";
const char kInletPressureUnitList[] =
    "bar, mbar, kPa, Pa or psia (absolute), or psig, bar g or kPa g (gauge)";
const char kFlowUnitList[] = "m3/h, dm3/s, l/s, l/h or gpm";
const char kTemperatureUnitList[] = "C, K or F";

const char kNotANumber[] = "Please enter a number.";

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

bool EndsWithNoCase(std::string_view text, std::string_view suffix) {
    if (text.size() <= suffix.size()) return false;
    const std::string_view end = text.substr(text.size() - suffix.size());
    for (std::size_t i = 0; i < suffix.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(end[i])) !=
            static_cast<unsigned char>(suffix[i]))
            return false;
    }
    return true;
}

// Length of the number at the start of `text` (sign, digits, point, exponent), 0 for none.
std::size_t NumberPrefix(std::string_view text) {
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    std::size_t digits = 0;
    while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])))
        ++i, ++digits;
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])))
            ++i, ++digits;
    }
    if (digits == 0) return 0;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        std::size_t j = i + 1;
        if (j < text.size() && (text[j] == '+' || text[j] == '-')) ++j;
        if (j < text.size() && std::isdigit(static_cast<unsigned char>(text[j]))) {
            while (j < text.size() && std::isdigit(static_cast<unsigned char>(text[j])))
                ++j;
            i = j;
        }
    }
    return i;
}

// Reads one number by the dialog's rule, but refuses what the dialog would cut: a number of
// more than 31 characters. `unitList` (null for a plain number) names the units accepted, for
// the message about a unit that was not understood.
bool ReadNumber(std::string_view text, const char* option, const char* unitList, double& value,
                std::string& message) {
    const std::string_view number = Trim(text);
    const std::string prefix = std::string(option) + ": ";
    if (number.size() > kMaxNumberChars) {
        message =
            prefix + "a number may have at most " + std::to_string(kMaxNumberChars) + " characters";
        return false;
    }
    if (ParseDialogNumber(number, value)) return true;
    // A number as written that no double holds (1e400).
    const std::size_t numberEnd = NumberPrefix(number);
    if (numberEnd > 0 && numberEnd == number.size()) {
        message = prefix + DisplayText(number) + " is out of range";
        return false;
    }
    if (number.find(',') != std::string_view::npos) {
        message = prefix + "use a decimal point (1.5, not 1,5)";
        return false;
    }
    if (unitList != nullptr && numberEnd > 0) {
        message = prefix + "unit '" + DisplayText(Trim(number.substr(numberEnd))) +
                  "' not understood; use " + unitList;
        return false;
    }
    message = prefix + kNotANumber;
    return false;
}

// "10kPa", "10 kPa", "150mbar": the value in its coded unit and the code; a value without a
// unit keeps the field's default unit, and an empty text the field's default value.
template <std::size_t N>
bool ReadWithUnits(const std::string& text, const char* option, const UnitName (&units)[N],
                   const char* unitList, double defaultValue, double& value, int& unit,
                   std::string& message) {
    if (text.empty()) {
        value = defaultValue;
        return true;
    }
    std::string_view number = Trim(text);
    double factor = 1.0;
    for (const UnitName& u : units) {
        if (EndsWithNoCase(number, u.text)) {
            number.remove_suffix(u.text.size());
            unit = u.code;
            factor = u.factor;
            break;
        }
    }
    if (!ReadNumber(number, option, unitList, value, message)) return false;
    if (unit == kAmbiguousPsi) {
        message = std::string(option) +
                  ": psi does not say whether the pressure is absolute or gauge; use psia "
                  "(absolute) or psig (gauge)";
        return false;
    }
    value *= factor;
    return true;
}

}  // namespace

bool ReadQuantityWithUnit(const std::string& text, const char* option, QuantityKind kind,
                          double defaultValue, double& value, int& unit, std::string& message) {
    switch (kind) {
        case QuantityKind::PressureDrop:
            return ReadWithUnits(text, option, kPressureDropUnits, kPressureDropUnitList,
                                 defaultValue, value, unit, message);
        case QuantityKind::InletPressure:
            return ReadWithUnits(text, option, kInletPressureUnits, kInletPressureUnitList,
                                 defaultValue, value, unit, message);
        case QuantityKind::Flow:
            return ReadWithUnits(text, option, kFlowUnits, kFlowUnitList, defaultValue, value, unit,
                                 message);
        case QuantityKind::Temperature:
            return ReadWithUnits(text, option, kTemperatureUnits, kTemperatureUnitList,
                                 defaultValue, value, unit, message);
    }
    return false;
}

bool ReadPlainNumber(const std::string& text, const char* option, double defaultValue,
                     double& value, std::string& message) {
    if (text.empty()) {
        value = defaultValue;
        return true;
    }
    return ReadNumber(text, option, nullptr, value, message);
}

bool ReadQuantityText(const std::string& text, const char* name, QuantityKind kind, int defaultUnit,
                      double& value, std::string& message) {
    int unit = defaultUnit;
    if (!ReadQuantityWithUnit(text, name, kind, 0.0, value, unit, message)) return false;
    switch (kind) {
        case QuantityKind::PressureDrop:
        case QuantityKind::InletPressure:
            value = PressureToBar(value, unit);
            break;
        case QuantityKind::Flow:
            value = FlowToM3h(value, unit);
            break;
        case QuantityKind::Temperature:
            value = TemperatureToCelsius(value, unit);
            break;
    }
    return true;
}

bool ReadScaledNumber(const std::string& text, const char* name, const ScaledUnit* units,
                      std::size_t count, const char* unitList, double& value,
                      std::string& message) {
    std::string_view number = Trim(text);
    double factor = 1.0;
    for (std::size_t i = 0; i < count; ++i) {
        if (EndsWithNoCase(number, units[i].text)) {
            number.remove_suffix(std::string_view(units[i].text).size());
            factor = units[i].factor;
            break;
        }
    }
    if (!ReadNumber(number, name, unitList, value, message)) return false;
    value *= factor;
    return true;
}
