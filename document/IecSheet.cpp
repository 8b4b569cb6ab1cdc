#include "document/IecSheet.h"

#include <cmath>
#include <cstring>
#include <limits>

#include "engine/IecNoiseAssumptions.h"

namespace {

const double kNone = std::numeric_limits<double>::quiet_NaN();

void Add(SheetSection& section, const char* quantity, const char* symbol, const char* key,
         double value, const char* unit, std::string source) {
    section.lines.push_back(SheetLine{quantity, symbol, key, value, unit, std::move(source)});
}

// Where an input of the published method comes from, as the assumptions table says.
std::string AssumedSource(const char* symbol) {
    for (const IecAssumption& a : kIecAssumptions) {
        // An entry may name two symbols ("Di, t_pipe").
        const char* at = std::strstr(a.symbol, symbol);
        const std::size_t length = std::strlen(symbol);
        if (at && (at == a.symbol || at[-1] == ' ') && (at[length] == '\0' || at[length] == ','))
            return std::string(a.value) + " (" + a.source + ")";
    }
    return std::string();
}

SheetSection InputSection(const IecNoiseInputs& in) {
    SheetSection s{"iec_inputs", "IEC 60534-8-4 (2015): inputs in SI units", {}};
    const struct {
        const char* quantity;
        const char* symbol;
        double value;
        const char* unit;
    } lines[] = {
        {"Mass flow", "m", in.m, "kg/s"},
        {"Inlet pressure", "P1", in.P1, "Pa"},
        {"Outlet pressure", "P2", in.P2, "Pa"},
        {"Vapour pressure", "Psat", in.Psat, "Pa"},
        {"Density of the water", "rho", in.rho, "kg/m3"},
        {"Speed of sound in the water", "c", in.c, "m/s"},
        {"Temperature", "T", in.T, "K"},
        {"Flow coefficient", "Kv", in.Kv, "m3/h"},
        {"Valve outlet diameter", "d", in.d, "m"},
        {"Pipe inside diameter", "Di", in.Di, "m"},
        {"Pipe wall thickness", "t_pipe", in.t_pipe, "m"},
        {"Liquid pressure recovery factor", "FL", in.FL, ""},
        {"Valve style modifier", "Fd", in.Fd, ""},
        {"Incipient cavitation pressure ratio", "xFz", in.xFz, ""},
        {"Acoustic efficiency correction", "An", in.An, ""},
        {"Density of the pipe wall", "rho_pipe", in.rho_pipe, "kg/m3"},
        {"Speed of sound in the pipe wall", "c_pipe", in.c_pipe, "m/s"},
        {"Density of the air", "rho_air", in.rho_air, "kg/m3"},
        {"Speed of sound in the air", "c_air", in.c_air, "m/s"},
    };
    for (const auto& line : lines) {
        std::string source = AssumedSource(line.symbol);
        if (std::strcmp(line.symbol, "T") == 0) source = "the duty's temperature + 273.15";
        Add(s, line.quantity, line.symbol, line.symbol, line.value, line.unit, source);
    }
    return s;
}

SheetSection WorkingSection(const IecNoiseResult& r) {
    SheetSection s{"iec", "IEC 60534-8-4 (2015): working", {}};
    Add(s, "Flow coefficient in US units", "Cv", "Cv", r.Cv, "",
        "Cv = Kv / (1 gal/min \u00b7 \u221a(1 bar / 1 psi)), from the units' definitions");
    Add(s, "Differential pressure ratio", "xF", "xF", r.xF, "",
        "xF = (P1 \u2212 P2) / (P1 \u2212 Psat)");
    Add(s, "Effective pressure drop", "\u0394pc", "dPc", r.dPc, "Pa",
        "\u0394pc = min(P1 \u2212 P2, FL\u00b2\u00b7(P1 \u2212 Psat))");
    Add(s, "Incipient cavitation ratio at P1", "xFzp1", "xFzp1", r.xFzp1, "",
        "xFzp1 = xFz\u00b7(6\u00b710\u2075 Pa / P1)^0.125");
    Add(s, "Jet diameter", "Dj", "Dj", r.Dj, "m",
        "Dj = 4.6\u00b710\u207b\u00b3\u00b7Fd\u00b7\u221a(Cv\u00b7FL)");
    Add(s, "Jet speed at the vena contracta", "Uvc", "Uvc", r.Uvc, "m/s",
        "Uvc = \u221a(2\u00b7\u0394pc / rho) / FL");
    Add(s, "Mechanical stream power", "Wm", "Wm", r.Wm, "W",
        "Wm = m\u00b7Uvc\u00b2\u00b7FL\u00b2 / 2");
    Add(s, "Acoustic efficiency, turbulent", "\u03b7turb", "etaTurb", r.etaTurb, "",
        "\u03b7turb = 10^An\u00b7Uvc / c");
    Add(s, "Acoustic efficiency, cavitation", "\u03b7cav", "etaCav", r.etaCav, "",
        r.cavitating ? "the standard's cavitation term (xF > xFzp1)"
                     : "0: xF \u2264 xFzp1, no cavitation");
    Add(s, "Sound power in the pipe", "Wa", "Wa", r.Wa, "W",
        "Wa = (\u03b7turb + \u03b7cav)\u00b7Wm");
    Add(s, "Internal sound pressure level", "Lpi", "Lpi", r.Lpi, "dB",
        "Lpi = 10\u00b7lg(3.2\u00b710\u2079\u00b7Wa\u00b7rho\u00b7c / Di\u00b2)");
    Add(s, "Strouhal number at the peak", "Stp", "Stp", r.Stp, "",
        "the standard's peak Strouhal number");
    Add(s, "Peak frequency, turbulent", "fp,turb", "fpTurb", r.fpTurb, "Hz",
        "fp,turb = Stp\u00b7Uvc / Dj");
    Add(s, "Peak frequency, cavitation", "fp,cav", "fpCav", r.cavitating ? r.fpCav : kNone, "Hz",
        r.cavitating ? "from fp,turb, xF and xFzp1" : "not used: no cavitation");
    Add(s, "Ring frequency of the pipe", "fr", "fr", r.fr, "Hz", "fr = c_pipe / (\u03c0\u00b7Di)");
    Add(s, "Transmission loss at the ring frequency", "TL(fr)", "TLfr", r.TLfr, "dB",
        "from the pipe wall's and the air's density and speed of sound");
    Add(s, "A-weighted internal level", "LpAi", "LpAi", r.LpAi, "dB(A)",
        "third-octave bands 12.5 Hz ... 20 kHz, A-weighted and summed");
    Add(s, "Pipe transmission loss, A-weighted", "TL", "TL", r.TL, "dB",
        "TL = LpAe,1m \u2212 LpAi \u2212 distance term");
    Add(s, "Distance term, wall to 1 m", "Ld", "distanceTerm", r.distanceTerm, "dB",
        "spreading from the pipe wall to 1 m from it");
    Add(s, "External level 1 m from the pipe wall", "LpAe,1m", "LpAe1m", r.LpAe1m, "dB(A)",
        "the bands' Lpi + TL(f) + distance term, A-weighted and summed");
    return s;
}

double Level(const CalculationSheet& sheet, const char* key) {
    for (const SheetSection& section : sheet.sections) {
        for (const SheetLine& line : section.lines) {
            if (std::strcmp(line.key, key) == 0) return line.value;
        }
    }
    return kNone;
}

}  // namespace

void AddIecSections(CalculationSheet& sheet, const SheetRequest& request) {
    const CValveSize* size = nullptr;
    for (const CValveSize& entry : g_valveCatalogue) {
        if (entry.m_nSize == request.size) size = &entry;
    }
    if (!size || !NoiseMethodApplies(request.input)) return;
    const IecNoiseInputs in = IecInputsForDuty(*size, request.opening, request.input);
    const IecNoiseResult r = IecNoise(in);
    sheet.sections.push_back(InputSection(in));
    sheet.sections.push_back(WorkingSection(r));

    SheetSection s{"comparison", "The two methods side by side", {}};
    const double described = Level(sheet, "LpA");
    Add(s, "Described method", "LpA", "described", described, "dB(A)", "the result rows' level");
    Add(s, "IEC 60534-8-4", "LpAe,1m", "iec60534_8_4", r.LpAe1m, "dB(A)",
        "1 m from the pipe wall, free field");
    Add(s, "Difference", "\u0394L", "difference", r.LpAe1m - described, "dB",
        "\u0394L = LpAe,1m \u2212 LpA");
    sheet.sections.push_back(s);
}
