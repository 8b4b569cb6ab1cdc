#include "document/QuantityText.h"

#include <cctype>
#include <string_view>

#include "document/TextEncoding.h"
#include "engine/UnitTable.h"
#include "engine/Units.h"
#include "platform/core/NumberText.h"

namespace {

// The code of a unit that is read but refused: psi for an inlet pressure, which must say
// whether it is absolute or gauge.
constexpr int kAmbiguousPsi = -1;
constexpr std::string_view kAmbiguousPsiSpelling = "psi";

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
const char* UnitListText(QuantityKind kind) {
    switch (kind) {
        case QuantityKind::PressureDrop:
            return kPressureDropUnitList;
        case QuantityKind::InletPressure:
            return kInletPressureUnitList;
        case QuantityKind::Flow:
            return kFlowUnitList;
        case QuantityKind::Temperature:
            return kTemperatureUnitList;
        case QuantityKind::FlowCoefficient:
            break;
    }
    return "";
}

// The unit a text ends with, out of the spellings of the units in the field's drop-down list
// (UnitSpelledAtEnd), or a psi that must say absolute or gauge: its length, and the code in
// `unit`; 0 when none fits.
std::size_t UnitAtEnd(std::string_view text, QuantityKind kind, int& unit) {
    std::size_t longest = 0;
    if (const UnitRow* row = UnitSpelledAtEnd(text, kind, longest)) unit = row->code;
    if (longest == 0 && kind == QuantityKind::InletPressure &&
        EndsWithSpelling(text, kAmbiguousPsiSpelling)) {
        longest = kAmbiguousPsiSpelling.size();
        unit = kAmbiguousPsi;
    }
    return longest;
}

}  // namespace

bool ReadQuantityWithUnit(const std::string& text, const char* option, QuantityKind kind,
                          double defaultValue, double& value, int& unit, std::string& message) {
    if (text.empty()) {
        value = defaultValue;
        return true;
    }
    std::string_view number = Trim(text);
    number.remove_suffix(UnitAtEnd(number, kind, unit));
    if (!ReadNumber(number, option, UnitListText(kind), value, message)) return false;
    if (unit == kAmbiguousPsi) {
        message = std::string(option) +
                  ": psi does not say whether the pressure is absolute or gauge; use psia "
                  "(absolute) or psig (gauge)";
        return false;
    }
    return true;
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
    value = ToBase(UnitOf(KindOfUse(kind), unit), value);
    return true;
}

bool ReadKindQuantity(const std::string& text, const char* name, UnitKind kind,
                      const char* unitList, double& value, std::string& message) {
    std::string_view number = Trim(text);
    std::size_t spelling = 0;
    const UnitRow* unit = UnitSpelledAtEnd(number, kind, spelling);
    number.remove_suffix(spelling);
    if (!ReadNumber(number, name, unitList, value, message)) return false;
    value = ToBase(unit != nullptr ? *unit : UnitOf(kind, 0), value);
    return true;
}

bool ReadScaledNumber(const std::string& text, const char* name, const ScaledUnit* units,
                      std::size_t count, const char* unitList, double& value,
                      std::string& message) {
    std::string_view number = Trim(text);
    double factor = 1.0;
    for (std::size_t i = 0; i < count; ++i) {
        if (EndsWithSpelling(number, units[i].text)) {
            number.remove_suffix(std::string_view(units[i].text).size());
            factor = units[i].factor;
            break;
        }
    }
    if (!ReadNumber(number, name, unitList, value, message)) return false;
    value *= factor;
    return true;
}
