#pragma once

// Liquid water along its saturation line, as functions of temperature alone. At the
// pressures of the catalogue (up to 40 bar) compression changes either figure by less than
// 0.2 %, which moves a sound level by less than 0.01 dB.

// Density of liquid water in kg/m3 at a temperature in C (0 ... 200): the saturated-liquid
// equation of the IAPWS supplementary release on saturation properties (Wagner and Pruss).
double WaterDensity(double temperature);
// Speed of sound in liquid water in m/s at a temperature in C: Marczak's (1997) polynomial,
// fitted for 0 ... 95 C at atmospheric pressure and used as it stands above.
double WaterSpeedOfSound(double temperature);
