#pragma once

#include <string>

// One figure of a sizing or a balancing (a setting, a pressure, a level ...) with its kind and
// unit, and the one place that writes it: the record and the result list (exactly the texts
// they have always had), the screen in the program's language, the chart's labels, the
// balancing table (the circuits window, its report and quelm-cli balance alike) and the JSON
// number. The number a text shows (what a threshold is judged against, what the schedule
// holds) is rounded from the figure as the text rounds it, never read back out of the text.

enum class FigureKind {
    Opening,        // a handwheel setting 1.0 ... 9.0; for the control series shown as a percentage
    Percentage,     // a signed deviation in %
    Pressure,       // a pressure drop, in bar
    InletPressure,  // an absolute inlet pressure, in bar abs
    Flow,           // m3/h
    Temperature,    // C
    Kv,             // m3/h at 1 bar
    Cv,             // US gpm at 1 psi
    Level,          // a sound level in dB(A)
    Cavitation,     // the cavitation figure (dimensionless, 1 = onset)
    Ratio,          // a dimensionless ratio (a control valve's authority)
    Gain,           // a control valve's installed gain, normalised (dimensionless)
};

// dB(A): a level below this, under the range of the noise tables, reads "<28".
constexpr double kQuietLevelBelow = 28.0;
// What the cell and the record say of a level that could not be worked out.
extern const char kNoNoiseData[];

enum class FigureLanguage { English, German };

struct Figure {
    FigureKind kind;
    double value;  // in the kind's unit above
    // The unit code a quantity is written in (the drop-down index); for an opening the series.
    int unit = 0;
    // False for a level that could not be worked out (its correction file is missing).
    bool workedOut = true;
};

// The figure as the valve record writes it ("12.5 kPa", "98%", "<28 dB(A)", "0.46").
std::string RecordText(const Figure& figure);
// As the result list's cell writes it: the level without its unit, the cavitation figure with
// two significant digits; every other kind as the record.
std::string CellText(const Figure& figure);
// The number the result list's cell shows, in the figure's unit (a percentage for the control
// series): what a threshold is judged against. A level below 28, which the cell hides, is itself.
double ShownValue(const Figure& figure);
// The number the record's text shows, in the figure's unit (a percentage for the control
// series): the schedule's number of a figure. A level below 28 is itself, as for the cell.
double RecordValue(const Figure& figure);
// The record text as the screen shows it in a language: German with a decimal comma and its
// units as a German reader writes them ("m³/h", "°C", "m WS").
std::string ScreenText(const Figure& figure, FigureLanguage language);
// The same for a text a record holds, whether written here or loaded: a number with our
// suffix after it is shown so; any other text is returned as it is.
std::string RecordTextInLanguage(const std::string& text, FigureLanguage language);
// A unit as a record writes it without the blank ("m3/h", "C"), as a language writes it.
std::string UnitInLanguage(const std::string& unit, FigureLanguage language);
// A number (no unit) in a language: the decimal point a comma in German.
std::string NumberInLanguage(const std::string& number, FigureLanguage language);
// The chart's label of a figure: a setting "6.8" or "79 %", a Kv or Cv "11.4", in a language.
std::string ChartLabel(const Figure& figure, FigureLanguage language);
// The balancing table's text: pressures in kPa with two decimals, flows with three, Kv with
// three digits, a setting with one decimal, a deviation signed, a ratio, a gain and a
// cavitation figure with two decimals (a ratio or a gain never reading as zero), a level as
// its cell.
std::string TableText(const Figure& figure);
// The figure as a JSON number, in its unit; false when it is to be null (not worked out).
bool JsonNumber(const Figure& figure, double& number);
