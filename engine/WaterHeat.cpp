/*
 * Gets the heat capacity by summing the second tau derivative of the Gibbs polynomial over its
 * coefficient table. The pressure is first raised to at least the vapour pressure of the
 * temperature, so that the sum is taken for liquid. Pressure and temperature then enter only as
 * the ratios pi and tau.
 */
#include "engine/WaterHeat.h"

#include <algorithm>
#include <cmath>

#include "engine/VapourPressure.h"

namespace {

// IAPWS-IF97, region 1: the dimensionless Gibbs free energy
// gamma = sum n_i (7.1 - pi)^I_i (tau - 1.222)^J_i, pi = p / 16.53 MPa, tau = 1386 K / T.
struct GibbsTerm {
    // Exponent of (7.1 - pi); j is the exponent of (tau - 1.222) and n the coefficient. Both
    // exponents are integers, so pow also accepts a negative base.
    int i;
    int j;
    double n;
};
const GibbsTerm kRegion1[34] = {{0, -2, 0.14632971213167},        {0, -1, -0.84548187169114},
                           {0, 0, -0.37563603672040e1},      {0, 1, 0.33855169168385e1},
                           {0, 2, -0.95791963387872},        {0, 3, 0.15772038513228},
                           {0, 4, -0.16616417199501e-1},     {0, 5, 0.81214629983568e-3},
                           {1, -9, 0.28319080123804e-3},     {1, -7, -0.60706301565874e-3},
                           {1, -1, -0.18990068218419e-1},    {1, 0, -0.32529748770505e-1},
                           {1, 1, -0.21841717175414e-1},     {1, 3, -0.52838357969930e-4},
                           {2, -3, -0.47184321073267e-3},    {2, 0, -0.30001780793026e-3},
                           {2, 1, 0.47661393906987e-4},      {2, 3, -0.44141845330846e-5},
                           {2, 17, -0.72694996297594e-15},   {3, -4, -0.31679644845054e-4},
                           {3, 0, -0.28270797985312e-5},     {3, 6, -0.85205128120103e-9},
                           {4, -5, -0.22425281908000e-5},    {4, -2, -0.65171222895601e-6},
                           {4, 10, -0.14341729937924e-12},   {5, -8, -0.40516996860117e-6},
                           {8, -11, -0.12734301741641e-8},   {8, -6, -0.17424871230634e-9},
                           {21, -29, -0.68762131295531e-18}, {23, -31, 0.14478307828521e-19},
                           {29, -38, 0.26335781662795e-22},  {30, -39, -0.11947622640071e-22},
                           {31, -40, 0.18228094581404e-23},  {32, -41, -0.93537087292458e-25}};
constexpr double kGasConstant = 461.526;         // J/(kg K), specific gas constant of water
constexpr double kReducingPressure = 16.53;      // MPa
constexpr double kReducingTemperature = 1386.0;  // K
constexpr double kHeatKelvinOffset = 273.15;
constexpr double kMPaPerBar = 0.1;

}  // namespace

double WaterHeatCapacity(double temperature, double pressure) {
    // Both pressures are in bar abs when compared; the conversion to MPa comes after. At 100 C a
    // given 0.5 bar becomes 1.013 bar, or 0.1013 MPa.
    const double p = std::max(pressure, VapourPressure(temperature)) * kMPaPerBar;
    const double kelvin = temperature + kHeatKelvinOffset;
    const double pi = p / kReducingPressure;
    // The ratio needs an absolute temperature: 20 C is 293.15 K, which gives a tau of about 4.728.
    const double tau = kReducingTemperature / kelvin;
    // c_p = -R tau^2 gamma_tautau
    double gammaTauTau = 0.0;
    // Differentiating twice by tau turns the power j into j (j - 1) times the power j - 2, while
    // the pressure factor stays as it is. Terms with j of 0 or 1 drop out through the zero factor;
    // j = -2 gives the factor 6 and the power -4.
    for (const GibbsTerm& t : kRegion1) {
        gammaTauTau +=
            t.n * std::pow(7.1 - pi, t.i) * t.j * (t.j - 1) * std::pow(tau - 1.222, t.j - 2);
    }
    // The sum has no unit, so the gas constant alone gives the result its J/(kg K).
    return -kGasConstant * tau * tau * gammaTauTau;
}
