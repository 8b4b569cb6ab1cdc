/*
 * Calculates the noise of liquid flowing through a control valve as a chain of small stateless
 * formulas that IecNoise calls in order. Steps store their figures in the result and later steps
 * read them from there, so the order matters: Cv and the pressure ratios come first, then jet
 * speed, efficiencies and sound power. The internal level is then spread over the frequency bands,
 * taken through the pipe wall and out to 1 m, and summed with A-weighting. A duty the formulas
 * cannot cover keeps its early figures and gets NaN for the rest.
 */
#include "engine/IecNoise.h"

#include <cmath>
#include <limits>

#include "engine/Units.h"

// Shares its index with kIecAWeighting and the result's band arrays, so the tables must change
// together: index 19 is 1000 Hz, where the weighting is 0.0 dB.
const double kIecBandFrequencies[kIecBandCount] = {
    12.5,   16.0,   20.0,   25.0,   31.5,   40.0,   50.0,   63.0,    80.0,    100.0,   125.0,
    160.0,  200.0,  250.0,  315.0,  400.0,  500.0,  630.0,  800.0,   1000.0,  1250.0,  1600.0,
    2000.0, 2500.0, 3150.0, 4000.0, 5000.0, 6300.0, 8000.0, 10000.0, 12500.0, 16000.0, 20000.0};

const double kIecAWeighting[kIecBandCount] = {
    -63.4, -56.7, -50.5, -44.7, -39.4, -34.6, -30.2, -26.2, -22.5, -19.1, -16.1,
    -13.4, -10.9, -8.6,  -6.6,  -4.8,  -3.2,  -1.9,  -0.8,  0.0,   0.6,   1.0,
    1.2,   1.3,   1.2,   1.0,   0.5,   -0.1,  -1.1,  -2.5,  -4.3,  -6.6,  -9.3};

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kN34 = 1.17;                    // Strouhal constant for Cv
constexpr double kN14 = 4.6e-3;                  // jet diameter constant for Cv, m
constexpr double kReferenceInletPressure = 6e5;  // Pa, where xFz is measured

double Lg(double value) {
    return std::log10(value);
}

// Adds levels (dB) by their energies.
double EnergySum(const double* levels, const double* weights, int count) {
    // Decibels do not add directly: two bands of 60 dB make about 63 dB. If every band has zero
    // energy the logarithm gives minus infinity.
    double sum = 0.0;
    for (int i = 0; i < count; ++i)
        sum += std::pow(10.0, 0.1 * (levels[i] + (weights != nullptr ? weights[i] : 0.0)));
    return 10.0 * Lg(sum);
}

// Marks a result as beyond the method's range: the figures from the cavitation efficiency on
// have no value.
IecNoiseResult BeyondRange(IecNoiseResult& r) {
    const double none = std::numeric_limits<double>::quiet_NaN();
    r.beyondRange = true;
    r.etaCav = r.Wa = r.Lpi = r.fpCav = r.LpAi = r.TL = r.LpAe1m = none;
    for (int i = 0; i < kIecBandCount; ++i)
        r.bandLpi[i] = r.bandTL[i] = r.bandLpe[i] = none;
    return r;
}

}  // namespace

double IecPressureRatio(double P1, double P2, double Psat) {
    return (P1 - P2) / (P1 - Psat);
}

double IecEffectivePressureDrop(double P1, double P2, double Psat, double FL) {
    // With P1 = 6e5, Psat = 0 and FL = 0.9 the limit is 4.86e5 Pa, so a drop of 5e5 Pa is cut to
    // that.
    const double choked = FL * FL * (P1 - Psat);
    const double drop = P1 - P2;
    return drop < choked ? drop : choked;
}

double IecIncipientRatioAtInlet(double xFz, double P1) {
    return xFz * std::pow(kReferenceInletPressure / P1, 0.125);
}

double IecJetDiameter(double Fd, double Cv, double FL) {
    return kN14 * Fd * std::sqrt(Cv * FL);
}

double IecVenaContractaSpeed(double dPc, double rho, double FL) {
    return std::sqrt(2.0 * dPc / rho) / FL;
}

double IecStreamPower(double m, double Uvc, double FL) {
    // FL cancels against the one in IecVenaContractaSpeed, leaving m dPc / rho: 1 kg/s at 1e5 Pa
    // and 1000 kg/m3 carries 100 W.
    return 0.5 * m * Uvc * Uvc * FL * FL;
}

double IecTurbulentEfficiency(double An, double Uvc, double c) {
    return std::pow(10.0, An) * Uvc / c;
}

double IecCavitationEfficiency(double etaTurb, double P1, double P2, double dPc, double xF,
                               double xFzp1) {
    // Must be positive, or the square root below gives NaN. It enters to the power 1.5 and so
    // vanishes at the onset, which lets the level rise without a jump when cavitation starts.
    const double excess = xF - xFzp1;
    return 0.32 * etaTurb * std::sqrt((P1 - P2) / (dPc * xFzp1)) * std::exp(5.0 * xFzp1) *
           std::sqrt((1.0 - xFzp1) / (1.0 - xF)) * std::pow(xF / xFzp1, 5.0) * excess *
           std::sqrt(excess);
}

double IecInternalLevel(double Wa, double rho, double c, double Di) {
    // The efficiencies hold 1 / c, so the c here cancels it and the level does not depend on the
    // speed of sound.
    return 10.0 * Lg(3.2e9 * Wa * rho * c / (Di * Di));
}

double IecPeakStrouhal(double FL, double Cv, double Fd, double xFzp1, double d, double P1,
                       double Psat) {
    // The pressure term is not dimensionless, so 0.036 holds only with pressures in Pa.
    return 0.036 * FL * FL * Cv * std::pow(Fd, 0.75) / (kN34 * xFzp1 * std::sqrt(xFzp1) * d * d) *
           std::pow(1.0 / (P1 - Psat), 0.57);
}

double IecTurbulentPeakFrequency(double Stp, double Uvc, double Dj) {
    return Stp * Uvc / Dj;
}

double IecCavitationPeakFrequency(double fpTurb, double xF, double xFzp1) {
    // At the onset this is 1 and the peak lies at 6 times the turbulent one; it moves down as xF
    // grows.
    const double wet = (1.0 - xF) / (1.0 - xFzp1);
    return 6.0 * fpTurb * wet * wet * std::pow(xFzp1 / xF, 2.5);
}

double IecTurbulentSpectrum(double f, double fpTurb) {
    // Well below the peak the shape rises by 10 dB per decade of frequency, well above it falls by
    // 30.
    const double r = f / fpTurb;
    return 10.0 * (-0.8 - Lg(0.25 * r * r * r + 1.0 / r));
}

double IecCavitationSpectrum(double f, double fpCav) {
    const double r = std::pow(f / fpCav, 1.5);
    return 10.0 * (-0.9 - Lg(0.25 * r + 1.0 / r));
}

double IecRingFrequency(double c_pipe, double Di) {
    return c_pipe / (kPi * Di);
}

double IecRingTransmissionLoss(double c_pipe, double rho_pipe, double t_pipe, double c_air,
                               double rho_air, double Di) {
    return -10.0 - 10.0 * Lg(c_pipe * rho_pipe * t_pipe / (c_air * rho_air * Di));
}

double IecTransmissionLoss(double f, double fr, double TLfr) {
    // At f = fr the bracket is 2, so the wall takes about 6 dB more than TLfr there.
    return TLfr - 20.0 * Lg(fr / f + std::pow(f / fr, 1.5));
}

double IecDistanceTerm(double Di, double t_pipe) {
    const double outside = Di + 2.0 * t_pipe;
    // The diameter grows by 1 m on each side: a pipe 0.0889 m across gives about -13.7 dB.
    return -10.0 * Lg((outside + 2.0) / outside);
}

IecNoiseResult IecNoise(const IecNoiseInputs& in) {
    IecNoiseResult r;
    r.Cv = CvFromKv(in.Kv);
    r.xF = IecPressureRatio(in.P1, in.P2, in.Psat);
    r.dPc = IecEffectivePressureDrop(in.P1, in.P2, in.Psat, in.FL);
    r.xFzp1 = IecIncipientRatioAtInlet(in.xFz, in.P1);
    r.Dj = IecJetDiameter(in.Fd, r.Cv, in.FL);
    r.Uvc = IecVenaContractaSpeed(r.dPc, in.rho, in.FL);
    r.Wm = IecStreamPower(in.m, r.Uvc, in.FL);
    r.cavitating = r.xF > r.xFzp1;
    r.etaTurb = IecTurbulentEfficiency(in.An, r.Uvc, in.c);
    r.Stp = IecPeakStrouhal(in.FL, r.Cv, in.Fd, r.xFzp1, in.d, in.P1, in.Psat);
    r.fpTurb = IecTurbulentPeakFrequency(r.Stp, r.Uvc, r.Dj);
    r.fr = IecRingFrequency(in.c_pipe, in.Di);
    r.TLfr =
        IecRingTransmissionLoss(in.c_pipe, in.rho_pipe, in.t_pipe, in.c_air, in.rho_air, in.Di);
    r.distanceTerm = IecDistanceTerm(in.Di, in.t_pipe);
    // At xF = 1 the cavitation efficiency is infinite, beyond it not a number: the method
    // ends here, and says so, rather than give a level that is no level.
    if (!(r.xF < 1.0)) return BeyondRange(r);
    r.etaCav =
        r.cavitating ? IecCavitationEfficiency(r.etaTurb, in.P1, in.P2, r.dPc, r.xF, r.xFzp1) : 0.0;
    r.Wa = (r.etaTurb + r.etaCav) * r.Wm;
    r.Lpi = IecInternalLevel(r.Wa, in.rho, in.c, in.Di);
    r.fpCav = r.cavitating ? IecCavitationPeakFrequency(r.fpTurb, r.xF, r.xFzp1) : 0.0;

    // Shares of the sound power: the two spectra are added in proportion to their power.
    const double turbulentShare = r.etaTurb / (r.etaTurb + r.etaCav);
    const double cavitationShare = r.etaCav / (r.etaTurb + r.etaCav);
    for (int i = 0; i < kIecBandCount; ++i) {
        const double f = kIecBandFrequencies[i];
        const double turbulent = IecTurbulentSpectrum(f, r.fpTurb);
        double shape = turbulent;
        if (r.cavitating) {
            const double cavitation = IecCavitationSpectrum(f, r.fpCav);
            // Mixed as energies, not decibels; the shares add up to 1, so Lpi still sets the
            // overall height.
            shape = 10.0 * Lg(turbulentShare * std::pow(10.0, 0.1 * turbulent) +
                              cavitationShare * std::pow(10.0, 0.1 * cavitation));
        }
        r.bandLpi[i] = r.Lpi + shape;
        r.bandTL[i] = IecTransmissionLoss(f, r.fr, r.TLfr);
        r.bandLpe[i] = r.bandLpi[i] + r.bandTL[i] + r.distanceTerm;
    }
    r.LpAi = EnergySum(r.bandLpi, kIecAWeighting, kIecBandCount);
    r.LpAe1m = EnergySum(r.bandLpe, kIecAWeighting, kIecBandCount);
    // The distance term is negative; taking it off leaves the wall alone, weighted by this duty's
    // spectrum.
    r.TL = r.LpAe1m - r.LpAi - r.distanceTerm;
    // Catches what the xF test lets through, such as zero flow (log of 0) or a pipe diameter of 0.
    if (!std::isfinite(r.LpAe1m) || !std::isfinite(r.LpAi)) return BeyondRange(r);
    return r;
}
