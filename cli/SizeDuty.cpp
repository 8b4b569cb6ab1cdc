#include "cli/SizeDuty.h"

#include "cli/TextOutput.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstring>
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
bool ReadQuantityWithUnit(const std::string& text, const char* option, const UnitName (&units)[N],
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

bool ReadPlainNumber(const std::string& text, const char* option, double defaultValue,
                     double& value, std::string& message) {
    if (text.empty()) {
        value = defaultValue;
        return true;
    }
    return ReadNumber(text, option, nullptr, value, message);
}

std::string RangeMessage(const char* option, double low, double high) {
    return std::string(option) + ": Please enter a number between " + FormatG(low, 15) + " and " +
           FormatG(high, 15) + ".";
}

// A given value against its limits in base units (`low` itself allowed or not); the message
// names the option and gives the limits in the unit the value was entered in. A value just
// past a limit by the rounding of its conversion counts as on it.
bool WithinLimits(double base, double low, bool lowAllowed, double high, const char* option,
                  double shownLow, double shownHigh, const char* unit, std::string& message) {
    // `unit` as the record texts write it after a value: " bar", " C".
    const double slack = 1e-9 * std::max(std::fabs(low), std::fabs(high));
    const bool aboveLow = lowAllowed ? base >= low - slack : base > low;
    if (aboveLow && base <= high + slack) return true;
    message = std::string(option) + ": Please enter a number " +
              (lowAllowed ? "between " + FormatG(shownLow, 15) + " and "
                          : "greater than " + FormatG(shownLow, 15) + " and at most ") +
              FormatG(shownHigh, 15) + unit + ".";
    return false;
}

// The limits of the values a duty may be given, in base units: a pressure drop and a flow
// above zero, an inlet pressure above zero up to the highest any size is rated for, a
// temperature of liquid water within the vapour-pressure table.
constexpr double kMaxInletPressure = 40.0;  // bar abs.
constexpr double kMinTemperature = 0.0;     // C
constexpr double kMaxTemperature = 200.0;   // C

bool GivenValuesInRange(const DutyEntry& entry, const EnteredDuty& d, const SizingInput& e,
                        std::string& message) {
    if (!entry.pressureDrop.empty() && !(e.pressureDrop > 0.0)) {
        message = "--dp: Please enter a number greater than 0.";
        return false;
    }
    if (!entry.flow.empty() && !(e.flow > 0.0)) {
        message = "--flow: Please enter a number greater than 0.";
        return false;
    }
    if (!entry.inletPressure.empty() &&
        !WithinLimits(e.inletPressure, 0.0, false, kMaxInletPressure, "--p1", 0.0,
                      PressureFromBar(kMaxInletPressure, d.inletPressureUnit),
                      PressureSuffix(d.inletPressureUnit), message)) {
        return false;
    }
    return entry.temperature.empty() ||
           WithinLimits(e.temperature, kMinTemperature, true, kMaxTemperature, "--temp",
                        TemperatureFromCelsius(kMinTemperature, d.temperatureUnit),
                        TemperatureFromCelsius(kMaxTemperature, d.temperatureUnit),
                        TemperatureSuffix(d.temperatureUnit), message);
}

// What the stderr message says of a value out of range.
std::string OutOfRangeMessage(DutyValue value) {
    switch (value) {
        case DutyValue::PressureDrop:
            return "Check the input values: --dp is out of range";
        case DutyValue::Flow:
            return "Check the input values: --flow is out of range";
        case DutyValue::Kv:
            return "Check the input values: the Kv worked out from --dp and --flow is out of "
                   "range";
        case DutyValue::None:
            break;
    }
    return "Check the input values";
}

}  // namespace

bool ResolveDuty(const DutyEntry& entry, ResolvedDuty& duty, std::string& message) {
    if (!entry.kv.empty() && !entry.cv.empty()) {
        message = "--kv and --cv cannot be combined";
        return false;
    }
    const bool cvMode = !entry.cv.empty();
    const bool kvMode = !entry.kv.empty() || cvMode;
    if (kvMode && (!entry.pressureDrop.empty() || !entry.flow.empty() || entry.noise)) {
        message = std::string(cvMode ? "--cv" : "--kv") +
                  " cannot be combined with --dp, --flow or --noise";
        return false;
    }
    EnteredDuty& e = duty.entered;
    e = EnteredDuty();
    e.useParameters = !kvMode;
    e.noiseOption = entry.noise;
    e.cvEntered = cvMode;
    if (entry.series.empty() || entry.series == "balancing") {
        e.series = Balancing;
    } else if (entry.series == "control") {
        e.series = Control;
    } else {
        message = "--series: use balancing or control";
        return false;
    }
    if (entry.noiseMethod.empty() || entry.noiseMethod == "tables") {
        e.noiseMethod = NoiseMethod::Tables;
    } else if (entry.noiseMethod == "iec") {
        e.noiseMethod = NoiseMethod::Iec;
    } else {
        message = "--noise-method: use tables or iec";
        return false;
    }
    // The dialog's defaults and default units: 10 kPa, 1 dm3/s, 2 bar, 50 C, Kv 1; its fields
    // are read in this order and the first bad one stops the exchange.
    double kv = 0;
    if (!ReadQuantityWithUnit(entry.pressureDrop, "--dp", kPressureDropUnits, kPressureDropUnitList,
                              10.0, e.pressureDrop, e.pressureDropUnit, message) ||
        !ReadQuantityWithUnit(entry.flow, "--flow", kFlowUnits, kFlowUnitList, 1.0, e.flow,
                              e.flowUnit, message) ||
        !ReadQuantityWithUnit(entry.inletPressure, "--p1", kInletPressureUnits,
                              kInletPressureUnitList, 2.0, e.inletPressure, e.inletPressureUnit,
                              message) ||
        !ReadQuantityWithUnit(entry.temperature, "--temp", kTemperatureUnits, kTemperatureUnitList,
                              50.0, e.temperature, e.temperatureUnit, message)) {
        return false;
    }
    if (cvMode) {
        if (!ReadPlainNumber(entry.cv, "--cv", 0.0, e.cv, message)) return false;
        // Judged as the Kv it stands for: the Cv limits are those of the Kv, rounded (the
        // dialog's field judges the Cv as typed against the rounded limits).
        kv = KvFromCv(e.cv);
        const double slack = 1e-9 * kMaxKv;
        if (!(kv >= kMinKv - slack && kv <= kMaxKv + slack)) {
            message = RangeMessage("--cv", kMinCv, kMaxCv);
            return false;
        }
    } else {
        if (!ReadPlainNumber(entry.kv, "--kv", 1.0, kv, message)) return false;
        e.kv = kv;
        const DutyProblem problem = SizingSession::CheckCoefficient(e);
        if (problem.field == DutyField::FlowCoefficient) {
            message = RangeMessage("--kv", problem.low, problem.high);
            return false;
        }
    }

    e.kv = kv;
    SizingInput& input = duty.input;
    input = SizingInputOf(e);
    if (!GivenValuesInRange(entry, e, input, message)) return false;
    if (!PrepareSizingInput(input)) {
        message = OutOfRangeMessage(DutyValueOutOfRange(input));
        return false;
    }
    e.kv = input.kv;
    return true;
}

std::string DamagedNoiseFileWarning(const std::string& path) {
    return "Data file damaged: " + path;
}

void PrintNoiseDataWarnings(const std::string& prefix, const SizedDuty& sized) {
    // Names of files reach the terminal as every message does: without control characters.
    if (sized.session.NoiseDataMissing())
        std::fprintf(stderr, "%sData file not found!\n", TerminalText(prefix).c_str());
    for (const std::string& path : sized.session.DamagedNoiseFiles()) {
        std::fprintf(stderr, "%s%s\n", TerminalText(prefix).c_str(),
                     TerminalText(DamagedNoiseFileWarning(path)).c_str());
    }
}

void SizeDuty(const ResolvedDuty& duty, const char* dataDir, const NoiseTableSet* tables,
              SizedDuty& out) {
    if (tables != nullptr) {
        out.session.Run(duty.entered, *tables);
    } else {
        out.session.Run(duty.entered, dataDir);
    }
}

bool ReadQuantityText(const std::string& text, const char* name, QuantityKind kind, int defaultUnit,
                      double& value, std::string& message) {
    int unit = defaultUnit;
    bool read = false;
    switch (kind) {
        case QuantityKind::PressureDrop:
            read = ReadQuantityWithUnit(text, name, kPressureDropUnits, kPressureDropUnitList, 0.0,
                                        value, unit, message);
            value = PressureToBar(value, unit);
            break;
        case QuantityKind::InletPressure:
            read = ReadQuantityWithUnit(text, name, kInletPressureUnits, kInletPressureUnitList,
                                        0.0, value, unit, message);
            value = PressureToBar(value, unit);
            break;
        case QuantityKind::Flow:
            read = ReadQuantityWithUnit(text, name, kFlowUnits, kFlowUnitList, 0.0, value, unit,
                                        message);
            value = FlowToM3h(value, unit);
            break;
        case QuantityKind::Temperature:
            read = ReadQuantityWithUnit(text, name, kTemperatureUnits, kTemperatureUnitList, 0.0,
                                        value, unit, message);
            value = TemperatureToCelsius(value, unit);
            break;
    }
    return read;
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
