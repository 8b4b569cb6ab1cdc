#pragma once

// Hydrodynamic noise of liquid flow through a control valve after IEC 60534-8-4 (2015):
// the A-weighted sound pressure level outside the downstream pipe, 1 m from its wall, in a
// free field. Everything here is in SI units (Pa absolute, kg/s, kg/m3, m/s, m, K, Hz) and
// levels in dB re 2e-5 Pa; the symbols follow the standard.

constexpr int kIecBandCount = 33;  // third-octave bands 12.5 Hz ... 20 kHz
// Mid-band frequencies of the third-octave bands, Hz.
extern const double kIecBandFrequencies[kIecBandCount];
// A-weighting of each band, dB.
extern const double kIecAWeighting[kIecBandCount];

// The duty, the valve and the pipe, as the standard names them.
struct IecNoiseInputs {
    double m = 0.0;         // mass flow, kg/s
    double P1 = 0.0;        // inlet pressure, Pa abs
    double P2 = 0.0;        // outlet pressure, Pa abs
    double Psat = 0.0;      // vapour pressure at the inlet temperature, Pa abs
    double rho = 0.0;       // liquid density, kg/m3
    double c = 0.0;         // speed of sound in the liquid, m/s
    double T = 0.0;         // temperature, K (a record of the duty; no formula uses it)
    double Kv = 0.0;        // flow coefficient at the opening, m3/h
    double d = 0.0;         // valve outlet diameter, m
    double Di = 0.0;        // inside diameter of the downstream pipe, m
    double t_pipe = 0.0;    // wall thickness of the downstream pipe, m
    double FL = 0.0;        // liquid pressure recovery factor
    double Fd = 0.0;        // valve style modifier
    double xFz = 0.0;       // incipient-cavitation pressure ratio (at 6 bar inlet pressure)
    double An = 0.0;        // valve correction for the acoustic efficiency
    double rho_pipe = 0.0;  // density of the pipe wall, kg/m3
    double c_pipe = 0.0;    // speed of sound in the pipe wall, m/s
    double rho_air = 0.0;   // density of the surrounding air, kg/m3
    double c_air = 0.0;     // speed of sound in the surrounding air, m/s
};

// Every intermediate figure of one calculation, in the order they are worked out.
struct IecNoiseResult {
    double Cv = 0.0;            // flow coefficient in US units (gal/min at 1 psi)
    double xF = 0.0;            // differential pressure ratio
    double dPc = 0.0;           // effective pressure drop (limited at choked flow), Pa
    double xFzp1 = 0.0;         // incipient-cavitation ratio at the actual inlet pressure
    double Dj = 0.0;            // jet diameter, m
    double Uvc = 0.0;           // jet speed at the vena contracta, m/s
    double Wm = 0.0;            // mechanical stream power, W
    bool cavitating = false;    // xF > xFzp1
    double etaTurb = 0.0;       // acoustic efficiency of the turbulent flow
    double etaCav = 0.0;        // acoustic efficiency added by cavitation (0 without)
    double Wa = 0.0;            // sound power inside the pipe, W
    double Lpi = 0.0;           // internal sound pressure level, dB
    double Stp = 0.0;           // Strouhal number at the peak frequency
    double fpTurb = 0.0;        // peak frequency of the turbulent noise, Hz
    double fpCav = 0.0;         // peak frequency of the cavitation noise, Hz (0 without)
    double fr = 0.0;            // ring frequency of the pipe, Hz
    double TLfr = 0.0;          // transmission loss of the pipe wall at the ring frequency, dB
    double distanceTerm = 0.0;  // from the pipe wall out to 1 m, dB
    double LpAi = 0.0;          // A-weighted internal sound pressure level, dB(A)
    double TL = 0.0;      // A-weighted transmission loss of the wall, LpAe1m - LpAi - distance, dB
    double LpAe1m = 0.0;  // A-weighted level 1 m from the pipe wall, dB(A)
    double bandLpi[kIecBandCount] = {};  // internal level of each band, dB
    double bandTL[kIecBandCount] = {};   // transmission loss of each band, dB
    double bandLpe[kIecBandCount] = {};  // external level at 1 m of each band (unweighted), dB
};

// Cv (US gal/min at 1 psi) of a Kv in m3/h (1 bar, 1 m3/h), from the units' definitions.
double IecCvFromKv(double kv);
// Differential pressure ratio xF = (P1 - P2) / (P1 - Psat), dimensionless.
double IecPressureRatio(double P1, double P2, double Psat);
// Effective pressure drop dPc in Pa: P1 - P2, limited to FL^2 (P1 - Psat) at choked flow.
double IecEffectivePressureDrop(double P1, double P2, double Psat, double FL);
// Incipient-cavitation ratio at the inlet pressure: xFz (6e5 Pa / P1)^0.125, dimensionless.
double IecIncipientRatioAtInlet(double xFz, double P1);
// Jet diameter Dj in m: 4.6e-3 Fd sqrt(Cv FL).
double IecJetDiameter(double Fd, double Cv, double FL);
// Jet speed at the vena contracta Uvc in m/s: sqrt(2 dPc / rho) / FL.
double IecVenaContractaSpeed(double dPc, double rho, double FL);
// Mechanical stream power Wm in W: m Uvc^2 FL^2 / 2.
double IecStreamPower(double m, double Uvc, double FL);
// Acoustic efficiency of the turbulent flow, dimensionless: 10^An Uvc / c.
double IecTurbulentEfficiency(double An, double Uvc, double c);
// Acoustic efficiency added by cavitation (xF > xFzp1), dimensionless.
double IecCavitationEfficiency(double etaTurb, double P1, double P2, double dPc, double xF,
                               double xFzp1);
// Internal sound pressure level Lpi in dB: 10 lg(3.2e9 Wa rho c / Di^2).
double IecInternalLevel(double Wa, double rho, double c, double Di);
// Strouhal number at the peak frequency, dimensionless (pressures in Pa, d in m).
double IecPeakStrouhal(double FL, double Cv, double Fd, double xFzp1, double d, double P1,
                       double Psat);
// Peak frequency of the turbulent noise in Hz: Stp Uvc / Dj.
double IecTurbulentPeakFrequency(double Stp, double Uvc, double Dj);
// Peak frequency of the cavitation noise in Hz, from the turbulent one.
double IecCavitationPeakFrequency(double fpTurb, double xF, double xFzp1);
// Spectrum shape of the turbulent noise at a frequency, dB relative to the internal level
// (-8.97 dB at fp: -0.8 - 10 lg 1.25).
double IecTurbulentSpectrum(double f, double fpTurb);
// Spectrum shape of the cavitation noise at a frequency, dB.
double IecCavitationSpectrum(double f, double fpCav);
// Ring frequency of the pipe in Hz: c_pipe / (pi Di).
double IecRingFrequency(double c_pipe, double Di);
// Transmission loss of the pipe wall at the ring frequency in dB (negative).
double IecRingTransmissionLoss(double c_pipe, double rho_pipe, double t_pipe, double c_air,
                               double rho_air, double Di);
// Transmission loss of the pipe wall at a frequency in dB (negative).
double IecTransmissionLoss(double f, double fr, double TLfr);
// Spreading from the outside of the wall to 1 m from it, dB (negative).
double IecDistanceTerm(double Di, double t_pipe);

// Works out the level and every intermediate figure for one duty.
IecNoiseResult IecNoise(const IecNoiseInputs& in);
