/*
 * Lays out an IEC 60534-8-4 noise calculation as two sheet sections, the inputs and the working.
 * The figures arrive finished in IecNoiseInputs and IecNoiseResult; here each is paired with a
 * label, symbol, unit and source or formula, so a formula's text must be kept in step with the
 * engine by hand. Sources of inputs are looked up by symbol in kIecAssumptions. In the working,
 * the flags cavitating and beyondRange decide what the cavitation lines say. QT_TRANSLATE_NOOP
 * only marks a text for translation, so the sections carry the English.
 */
#include "document/IecSheet.h"

#include <cstring>

#include "document/SheetLines.h"
#include "engine/IecNoiseAssumptions.h"
#include "platform/core/TranslatableText.h"

// External linkage comes from the extern declaration in the header; without it a const at
// namespace scope would be local to this unit.
const char* const kBeyondRange = QT_TRANSLATE_NOOP("CalculationSheet", "beyond the method's range");

namespace {

using sheet_lines::Add;
using sheet_lines::AddComposed;
using sheet_lines::AddMissing;
using sheet_lines::kNone;

// Where an input of the published method comes from, as the assumptions table says: the
// value taken and its source.
ComposedText AssumedSource(const char* symbol) {
    // The first entry that names the symbol wins, so the table's order matters if two entries name
    // the same one.
    for (const IecAssumption& a : kIecAssumptions) {
        // An entry may name two symbols ("Di, t_pipe").
        const char* at = std::strstr(a.symbol, symbol);
        const std::size_t length = std::strlen(symbol);
        // The match must be a whole name: it starts the entry or follows a space, and ends at a
        // comma or the end of the text. In "Di, t_pipe", "t_pipe" is found after the space and
        // "Di" ends at the comma. Without the end test "rho" would also match an entry for
        // "rho_pipe", and "c" one for "c_pipe".
        if (at && (at == a.symbol || at[-1] == ' ') && (at[length] == '\0' || at[length] == ','))
            return ComposedText{"%1 (%2)", {a.value, a.source}};
    }
    // A symbol that no entry names gets an empty source, not an error.
    return ComposedText();
}

}  // namespace

SheetSection IecInputSection(const IecNoiseInputs& in) {
    SheetSection s{
        "iec_inputs",
        QT_TRANSLATE_NOOP("CalculationSheet", "IEC 60534-8-4 (2015): inputs in SI units"),
        {},
        {}};
    // The rows appear on the sheet in this order. The symbol is also the search key for the
    // source, so it must be spelled as in kIecAssumptions. An empty unit marks a dimensionless
    // figure.
    const struct {
        const char* quantity;
        const char* symbol;
        double value;
        const char* unit;
    } lines[] = {
        {QT_TRANSLATE_NOOP("CalculationSheet", "Mass flow"), "m", in.m, "kg/s"},
        {QT_TRANSLATE_NOOP("CalculationSheet", "Inlet pressure"), "P1", in.P1, "Pa"},
        {QT_TRANSLATE_NOOP("CalculationSheet", "Outlet pressure"), "P2", in.P2, "Pa"},
        {QT_TRANSLATE_NOOP("CalculationSheet", "Vapour pressure"), "Psat", in.Psat, "Pa"},
        {QT_TRANSLATE_NOOP("CalculationSheet", "Density of the water"), "rho", in.rho, "kg/m3"},
        {QT_TRANSLATE_NOOP("CalculationSheet", "Speed of sound in the water"), "c", in.c, "m/s"},
        {QT_TRANSLATE_NOOP("CalculationSheet", "Temperature"), "T", in.T, "K"},
        {QT_TRANSLATE_NOOP("CalculationSheet", "Flow coefficient"), "Kv", in.Kv, "m3/h"},
        {QT_TRANSLATE_NOOP("CalculationSheet", "Valve outlet diameter"), "d", in.d, "m"},
        {QT_TRANSLATE_NOOP("CalculationSheet", "Pipe inside diameter"), "Di", in.Di, "m"},
        {QT_TRANSLATE_NOOP("CalculationSheet", "Pipe wall thickness"), "t_pipe", in.t_pipe, "m"},
        {QT_TRANSLATE_NOOP("CalculationSheet", "Liquid pressure recovery factor"), "FL", in.FL, ""},
        {QT_TRANSLATE_NOOP("CalculationSheet", "Valve style modifier"), "Fd", in.Fd, ""},
        {QT_TRANSLATE_NOOP("CalculationSheet", "Incipient cavitation pressure ratio"), "xFz",
         in.xFz, ""},
        {QT_TRANSLATE_NOOP("CalculationSheet", "Acoustic efficiency correction"), "An", in.An, ""},
        {QT_TRANSLATE_NOOP("CalculationSheet", "Density of the pipe wall"), "rho_pipe", in.rho_pipe,
         "kg/m3"},
        {QT_TRANSLATE_NOOP("CalculationSheet", "Speed of sound in the pipe wall"), "c_pipe",
         in.c_pipe, "m/s"},
        {QT_TRANSLATE_NOOP("CalculationSheet", "Density of the air"), "rho_air", in.rho_air,
         "kg/m3"},
        {QT_TRANSLATE_NOOP("CalculationSheet", "Speed of sound in the air"), "c_air", in.c_air,
         "m/s"},
    };
    for (const auto& line : lines) {
        // T is the one input whose source is a conversion from the duty and not an assumption, so
        // it skips the lookup: 50 C is shown as 323.15 K.
        if (std::strcmp(line.symbol, "T") == 0) {
            Add(s, line.quantity, line.symbol, line.symbol, line.value, line.unit,
                QT_TRANSLATE_NOOP("CalculationSheet", "the duty's temperature + 273.15"));
            continue;
        }
        AddComposed(s, line.quantity, line.symbol, line.symbol, line.value, line.unit,
                    AssumedSource(line.symbol));
    }
    return s;
}

// The lines follow the order of the calculation, so a formula mostly uses symbols from lines above
// it or from the inputs. TL is an exception: its formula takes LpAe,1m and the distance term,
// which come below it.
SheetSection IecWorkingSection(const IecNoiseResult& r) {
    SheetSection s{
        "iec", QT_TRANSLATE_NOOP("CalculationSheet", "IEC 60534-8-4 (2015): working"), {}, {}};
    Add(s, QT_TRANSLATE_NOOP("CalculationSheet", "Flow coefficient in US units"), "Cv", "Cv", r.Cv,
        "",
        QT_TRANSLATE_NOOP("CalculationSheet",
                          "Cv = Kv / 0.865, the one conversion the whole program uses"));
    // With P1 = 300 kPa, P2 = 200 kPa and Psat = 50 kPa, xF = 100 / 250 = 0.4. It reaches 1 when
    // P2 falls to Psat, where beyondRange takes over.
    Add(s, QT_TRANSLATE_NOOP("CalculationSheet", "Differential pressure ratio"), "xF", "xF", r.xF,
        "", "xF = (P1 \u2212 P2) / (P1 \u2212 Psat)");
    // The second term caps the drop once xF exceeds FL². With the pressures above and FL = 0.9 the
    // cap is 0.81 · 250 = 202.5 kPa, so the real drop of 100 kPa stands.
    Add(s, QT_TRANSLATE_NOOP("CalculationSheet", "Effective pressure drop"), "\u0394pc", "dPc",
        r.dPc, "Pa", "\u0394pc = min(P1 \u2212 P2, FL\u00b2\u00b7(P1 \u2212 Psat))");
    // The factor is 1 at P1 = 600 kPa and falls as P1 rises: at 1200 kPa it is about 0.917, so
    // cavitation starts at a lower xF.
    Add(s, QT_TRANSLATE_NOOP("CalculationSheet", "Incipient cavitation ratio at P1"), "xFzp1",
        "xFzp1", r.xFzp1, "", "xFzp1 = xFz\u00b7(6\u00b710\u2075 Pa / P1)^0.125");
    Add(s, QT_TRANSLATE_NOOP("CalculationSheet", "Jet diameter"), "Dj", "Dj", r.Dj, "m",
        "Dj = 4.6\u00b710\u207b\u00b3\u00b7Fd\u00b7\u221a(Cv\u00b7FL)");
    Add(s, QT_TRANSLATE_NOOP("CalculationSheet", "Jet speed at the vena contracta"), "Uvc", "Uvc",
        r.Uvc, "m/s", "Uvc = \u221a(2\u00b7\u0394pc / rho) / FL");
    // Putting Uvc into this formula cancels FL and leaves m·Δpc / rho, a quick check on the three
    // figures.
    Add(s, QT_TRANSLATE_NOOP("CalculationSheet", "Mechanical stream power"), "Wm", "Wm", r.Wm, "W",
        "Wm = m\u00b7Uvc\u00b2\u00b7FL\u00b2 / 2");
    Add(s, QT_TRANSLATE_NOOP("CalculationSheet", "Acoustic efficiency, turbulent"), "\u03b7turb",
        "etaTurb", r.etaTurb, "", "\u03b7turb = 10^An\u00b7Uvc / c");
    // beyondRange is asked before cavitating, so a duty past the range gets the "no value" text
    // however cavitating is set.
    Add(s, QT_TRANSLATE_NOOP("CalculationSheet", "Acoustic efficiency, cavitation"), "\u03b7cav",
        "etaCav", r.etaCav, "",
        r.beyondRange ? QT_TRANSLATE_NOOP("CalculationSheet",
                                          "the standard's cavitation term has no value at xF "
                                          "\u2265 1 (outlet at or below the vapour pressure)")
        : r.cavitating
            ? QT_TRANSLATE_NOOP("CalculationSheet", "the standard's cavitation term (xF > xFzp1)")
            : QT_TRANSLATE_NOOP("CalculationSheet", "0: xF \u2264 xFzp1, no cavitation"));
    Add(s, QT_TRANSLATE_NOOP("CalculationSheet", "Sound power in the pipe"), "Wa", "Wa", r.Wa, "W",
        "Wa = (\u03b7turb + \u03b7cav)\u00b7Wm");
    Add(s, QT_TRANSLATE_NOOP("CalculationSheet", "Internal sound pressure level"), "Lpi", "Lpi",
        r.Lpi, "dB", "Lpi = 10\u00b7lg(3.2\u00b710\u2079\u00b7Wa\u00b7rho\u00b7c / Di\u00b2)");
    Add(s, QT_TRANSLATE_NOOP("CalculationSheet", "Strouhal number at the peak"), "Stp", "Stp",
        r.Stp, "", QT_TRANSLATE_NOOP("CalculationSheet", "the standard's peak Strouhal number"));
    Add(s, QT_TRANSLATE_NOOP("CalculationSheet", "Peak frequency, turbulent"), "fp,turb", "fpTurb",
        r.fpTurb, "Hz", "fp,turb = Stp\u00b7Uvc / Dj");
    const char* const fpCav = QT_TRANSLATE_NOOP("CalculationSheet", "Peak frequency, cavitation");
    const char* const fromOnset =
        QT_TRANSLATE_NOOP("CalculationSheet", "from fp,turb, xF and xFzp1");
    // Three outcomes: a cavitating duty shows its frequency, one past the range has a missing
    // figure, and any other shows no value because none is needed. The missing figure's reason is
    // left empty here, as the loop at the end fills in reasons.
    if (r.cavitating) {
        Add(s, fpCav, "fp,cav", "fpCav", r.fpCav, "Hz", fromOnset);
    } else if (r.beyondRange) {
        AddMissing(s, fpCav, "fp,cav", "fpCav", "Hz", fromOnset, "");
    } else {
        Add(s, fpCav, "fp,cav", "fpCav", kNone, "Hz",
            QT_TRANSLATE_NOOP("CalculationSheet", "not used: no cavitation"));
    }
    // With c_pipe = 5000 m/s and Di = 0.05 m this is about 31.8 kHz: a smaller pipe rings higher.
    Add(s, QT_TRANSLATE_NOOP("CalculationSheet", "Ring frequency of the pipe"), "fr", "fr", r.fr,
        "Hz", "fr = c_pipe / (\u03c0\u00b7Di)");
    Add(s, QT_TRANSLATE_NOOP("CalculationSheet", "Transmission loss at the ring frequency"),
        "TL(fr)", "TLfr", r.TLfr, "dB",
        QT_TRANSLATE_NOOP("CalculationSheet",
                          "from the pipe wall's and the air's density and speed of sound"));
    Add(s, QT_TRANSLATE_NOOP("CalculationSheet", "A-weighted internal level"), "LpAi", "LpAi",
        r.LpAi, "dB(A)",
        QT_TRANSLATE_NOOP("CalculationSheet",
                          "third-octave bands 12.5 Hz ... 20 kHz, A-weighted and summed"));
    // This is one overall figure worked back from the two A-weighted levels, not the loss of a
    // single band. It is negative for a loss: LpAi = 100, LpAe,1m = 50 and a distance term of -10
    // give 50 - 100 + 10 = -40 dB.
    Add(s, QT_TRANSLATE_NOOP("CalculationSheet", "Pipe transmission loss, A-weighted"), "TL", "TL",
        r.TL, "dB",
        QT_TRANSLATE_NOOP("CalculationSheet", "TL = LpAe,1m \u2212 LpAi \u2212 distance term"));
    Add(s, QT_TRANSLATE_NOOP("CalculationSheet", "Distance term, wall to 1 m"), "Ld",
        "distanceTerm", r.distanceTerm, "dB",
        QT_TRANSLATE_NOOP("CalculationSheet", "spreading from the pipe wall to 1 m from it"));
    Add(s, QT_TRANSLATE_NOOP("CalculationSheet", "External level 1 m from the pipe wall"),
        "LpAe,1m", "LpAe1m", r.LpAe1m, "dB(A)",
        QT_TRANSLATE_NOOP("CalculationSheet",
                          "the bands' Lpi + TL(f) + distance term, A-weighted and summed"));
    if (r.beyondRange) {
        // Past the cavitation efficiency the method has no value at xF >= 1: each figure it
        // could not give says why, so that it doesn't read as "not used".
        for (SheetLine& line : s.lines) {
            // Lines that do have a value keep their reason as it is. The loop must stay after the
            // last Add, or later lines would be passed over.
            if (line.state == LineState::NotWorkedOut) line.reason = kBeyondRange;
        }
    }
    return s;
}
