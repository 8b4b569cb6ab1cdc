/*
 * Evaluates two fitted curves of liquid water from the temperature in C alone, a sum of fractional
 * powers for density and a plain polynomial for speed of sound.
 */
#include "engine/Water.h"

#include <cmath>

namespace {
constexpr double kCriticalTemperature = 647.096;  // K
constexpr double kCriticalDensity = 322.0;        // kg/m3
constexpr double kKelvinOffset = 273.15;
}  // namespace

double WaterDensity(double temperature) {
    // rho'/rho_c = 1 + b1 tau^(1/3) + b2 tau^(2/3) + b3 tau^(5/3) + b4 tau^(16/3)
    //                + b5 tau^(43/3) + b6 tau^(110/3),   tau = 1 - T/Tc
    static const double b[6] = {1.99274064,  1.09965342,  -0.510839303,
                                -1.75493479, -45.5170352, -6.74694450e5};
    static const double exponent[6] = {1.0 / 3.0,  2.0 / 3.0,  5.0 / 3.0,
                                       16.0 / 3.0, 43.0 / 3.0, 110.0 / 3.0};
    // At 20 C tau is 1 - 293.15 / 647.096, about 0.547. It must not go below 0, above 373.946 C,
    // since pow of a negative base with these fractional exponents gives NaN.
    const double tau = 1.0 - (temperature + kKelvinOffset) / kCriticalTemperature;
    double sum = 1.0;
    for (int i = 0; i < 6; ++i)
        sum += b[i] * std::pow(tau, exponent[i]);
    return kCriticalDensity * sum;
}

double WaterSpeedOfSound(double temperature) {
    static const double a[6] = {1402.385,    5.038813,     -5.799136e-2,
                                3.287156e-4, -1.398845e-6, 2.787860e-9};
    double c = 0.0;
    // Horner's scheme, from the highest coefficient down, needs no powers; at 0 C only a[0] is
    // left.
    for (int i = 5; i >= 0; --i)
        c = c * temperature + a[i];
    return c;
}
