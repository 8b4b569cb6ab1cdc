#include "engine/FigureText.h"

#include "engine/SettingScale.h"
#include "engine/Sizing.h"
#include "engine/UnitTable.h"
#include "engine/Units.h"
#include "platform/core/NumberText.h"

const char kNoNoiseData[] = "no data";

namespace {

const char kLevelUnit[] = " dB(A)";

// The figure's value in the unit it is written in.
double InUnit(const Figure& f) {
    switch (f.kind) {
        case FigureKind::Pressure:
        case FigureKind::InletPressure:
            return PressureFromBar(f.value, f.unit);
        case FigureKind::Flow:
            return FlowFromM3h(f.value, f.unit);
        case FigureKind::Temperature:
            return TemperatureFromCelsius(f.value, f.unit);
        default:
            return f.value;
    }
}

// A number as printf writes it: the conversion ("%.<precision>f", "%.<precision>g", or "%f"
// with the fewest extra decimals that keep it within 5 %) and its value. Both the text and the
// number it shows come from this, so that what is judged as shown is what the text says.
struct Written {
    enum Style { Fixed, General, FixedClose } style;
    double value;
    int precision;
};

std::string TextOf(const Written& w) {
    switch (w.style) {
        case Written::General:
            return FormatG(w.value, w.precision);
        case Written::FixedClose:
            return FormatFClose(w.value, w.precision);
        case Written::Fixed:
            break;
    }
    return FormatF(w.value, w.precision);
}

double NumberOf(const Written& w) {
    switch (w.style) {
        case Written::General:
            return RoundedG(w.value, w.precision);
        case Written::FixedClose:
            return RoundedFClose(w.value, w.precision);
        case Written::Fixed:
            break;
    }
    return RoundedF(w.value, w.precision);
}

// The figure's number as the record writes it, without its unit (and a deviation's sign).
Written RecordWritten(const Figure& f) {
    switch (f.kind) {
        case FigureKind::Opening:
            return {Written::General, f.unit == Control ? ControlSeriesPercent(f.value) : f.value,
                    2};
        case FigureKind::Percentage:
            return {Written::Fixed, f.value, 1};
        case FigureKind::Pressure:
        case FigureKind::InletPressure:
            return {Written::General, InUnit(f), 4};
        case FigureKind::Flow:
        case FigureKind::Temperature:
        case FigureKind::Kv:
        case FigureKind::Cv:
            return {Written::FixedClose, InUnit(f), 1};
        case FigureKind::Level:
            return {Written::Fixed, f.value, 0};
        // A small authority or gain keeps the digits that bring it within 5 % of its value.
        case FigureKind::Cavitation:
        case FigureKind::Ratio:
        case FigureKind::Gain:
            break;
    }
    return {Written::FixedClose, f.value, 2};
}

// The cell's number: the cavitation figure to two significant digits, all else as recorded.
Written CellWritten(const Figure& f) {
    if (f.kind == FigureKind::Cavitation) return {Written::General, f.value, 2};
    return RecordWritten(f);
}

std::string RecordNumber(const Figure& f) {
    const std::string number = TextOf(RecordWritten(f));
    return f.kind == FigureKind::Percentage && f.value > 0.0 ? "+" + number : number;
}

// What the record writes after the number.
std::string RecordUnit(const Figure& f) {
    switch (f.kind) {
        case FigureKind::Opening:
            return f.unit == Control ? "%" : "";
        case FigureKind::Pressure:
            return RecordSuffix(UnitUse::PressureDrop, UnitOf(UnitKind::Pressure, f.unit));
        case FigureKind::InletPressure:
            return RecordSuffix(UnitUse::InletPressure, UnitOf(UnitKind::Pressure, f.unit));
        case FigureKind::Flow:
            return RecordSuffix(UnitUse::Flow, UnitOf(UnitKind::Flow, f.unit));
        case FigureKind::Temperature:
            return RecordSuffix(UnitUse::Temperature, UnitOf(UnitKind::Temperature, f.unit));
        case FigureKind::Level:
            return kLevelUnit;
        default:
            return "";
    }
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Length of the number at the start of `text`: an optional "<", sign, digits with a point,
// an exponent; 0 when there is none.
std::size_t NumberLength(const std::string& text) {
    std::size_t i = 0;
    if (i < text.size() && text[i] == '<') ++i;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) ++i;
    std::size_t digits = 0;
    while (i < text.size() && (IsDigit(text[i]) || text[i] == '.'))
        digits += IsDigit(text[i++]) ? 1 : 0;
    if (digits == 0) return 0;
    if (i + 1 < text.size() && text[i] == 'e' &&
        (IsDigit(text[i + 1]) || text[i + 1] == '+' || text[i + 1] == '-')) {
        i += 2;
        while (i < text.size() && IsDigit(text[i]))
            ++i;
    }
    return i;
}

// The German writing of a record suffix (" m³/h" for " m3/h"), or null where it is the same.
const char* GermanSuffix(const std::string& written) {
    for (std::size_t i = 0; i < kUnitTableSize; ++i) {
        const UnitRow& row = kUnitTable[i];
        if (row.germanSuffix == nullptr) continue;
        if (written == row.suffix || (row.inletSuffix != nullptr && written == row.inletSuffix))
            return row.germanSuffix;
    }
    return nullptr;
}

}  // namespace

std::string RecordText(const Figure& figure) {
    if (figure.kind == FigureKind::Level) {
        if (!figure.workedOut) return kNoNoiseData;
        return CellText(figure) + kLevelUnit;
    }
    return RecordNumber(figure) + RecordUnit(figure);
}

std::string CellText(const Figure& figure) {
    switch (figure.kind) {
        case FigureKind::Level:
            if (!figure.workedOut) return kNoNoiseData;
            return figure.value < kQuietLevelBelow ? std::string("<28")
                                                   : TextOf(CellWritten(figure));
        case FigureKind::Cavitation:
            return TextOf(CellWritten(figure));
        default:
            return RecordText(figure);
    }
}

double ShownValue(const Figure& figure) {
    if (figure.kind == FigureKind::Level && figure.value < kQuietLevelBelow) return figure.value;
    return NumberOf(CellWritten(figure));
}

double RecordValue(const Figure& figure) {
    if (figure.kind == FigureKind::Level && figure.value < kQuietLevelBelow) return figure.value;
    return NumberOf(RecordWritten(figure));
}

std::string NumberInLanguage(const std::string& number, FigureLanguage language) {
    std::string shown = number;
    if (language == FigureLanguage::German) {
        for (char& c : shown) {
            if (c == '.') c = ',';
        }
    }
    return shown;
}

std::string UnitInLanguage(const std::string& unit, FigureLanguage language) {
    if (language == FigureLanguage::German) {
        if (const char* german = GermanSuffix(" " + unit)) return german + 1;
    }
    return unit;
}

std::string RecordTextInLanguage(const std::string& text, FigureLanguage language) {
    if (language == FigureLanguage::English || text == kNoNoiseData) return text;
    const std::size_t length = NumberLength(text);
    if (length == 0) return text;
    const std::string unit = text.substr(length);
    // Only a number followed by a unit, a percent sign or a mark in brackets is ours to show
    // otherwise; anything else (a text pasted from elsewhere) is shown as held.
    if (!unit.empty() && unit[0] != ' ' && unit[0] != '%') return text;
    const char* german = GermanSuffix(unit);
    return NumberInLanguage(text.substr(0, length), language) + (german ? german : unit);
}

std::string ScreenText(const Figure& figure, FigureLanguage language) {
    return RecordTextInLanguage(RecordText(figure), language);
}

std::string ChartLabel(const Figure& figure, FigureLanguage language) {
    std::string label;
    switch (figure.kind) {
        case FigureKind::Opening:
            label = figure.unit == Control ? FormatF(ControlSeriesPercent(figure.value), 0) + " %"
                                           : FormatF(figure.value, 1);
            break;
        default:
            label = RecordNumber(figure);
            break;
    }
    return NumberInLanguage(label, language);
}

std::string TableText(const Figure& figure) {
    switch (figure.kind) {
        case FigureKind::Pressure:
        case FigureKind::InletPressure:
            return FormatFClose(PressureFromBar(figure.value, KPa), 2);
        case FigureKind::Flow:
            return FormatFClose(figure.value, 3);
        case FigureKind::Kv:
        case FigureKind::Cv:
            return FormatG(figure.value, 3);
        case FigureKind::Opening:
            return FormatF(figure.value, 1);
        case FigureKind::Cavitation:
            return FormatF(figure.value, 2);
        case FigureKind::Ratio:
        case FigureKind::Gain:
            return FormatFClose(figure.value, 2);
        case FigureKind::Level:
            return CellText(figure);
        default:
            return RecordNumber(figure);
    }
}

bool JsonNumber(const Figure& figure, double& number) {
    if (!figure.workedOut) return false;
    number = InUnit(figure);
    return true;
}
