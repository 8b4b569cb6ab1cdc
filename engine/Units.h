#pragma once

// Unit codes equal the index of the unit in its drop-down list; the engine works in
// bar, m3/h and degrees Celsius. Units added later come after the original ones, so the
// original codes keep their meaning. Psi is absolute for an inlet pressure (psia); the gauge
// units (Psig, BarG, KPaG) are read against the standard atmosphere and serve the inlet
// pressure only.

enum PressureUnit : int {
    Bar = 0,
    KPa = 1,
    Pa = 2,
    Psi = 3,
    FtH2O = 4,
    MBar = 5,
    MH2O = 6,
    Psig = 7,
    BarG = 8,
    KPaG = 9
};
enum FlowUnit : int { M3h = 0, Dm3s = 1, Gpm = 2, Ls = 3, Lh = 4 };
enum TemperatureUnit : int { Celsius = 0, Kelvin = 1, Fahrenheit = 2 };
// A circuit's heat load and its temperature difference; in no drop-down list.
enum HeatFlowUnit : int { Watt = 0, KiloWatt = 1, MegaWatt = 2, BtuPerHour = 3 };
enum TemperatureDifferenceUnit : int { KelvinDifference = 0, FahrenheitDifference = 1 };

// Exact defined factors of the US customary units, in the engine's units.
namespace UnitFactor {
// 1 bar = 100 000 Pa: the Pa a project file and quelm-cli's json write pressures in.
constexpr double kPaPerBar = 1.0e5;
// 1 psi = 0.45359237 kg x 9.80665 m/s2 / (0.0254 m)^2 = 6894.757293168361 Pa, in bar.
constexpr double kBarPerPsi = 0.06894757293168361;
// The conventional foot of water (density 1000 kg/m3, standard gravity 9.80665 m/s2,
// 1 ft = 0.3048 m) = 2989.06692 Pa, in bar.
constexpr double kBarPerFtH2O = 0.0298906692;
// The conventional metre of water (density 1000 kg/m3, standard gravity 9.80665 m/s2) =
// 9806.65 Pa, in bar.
constexpr double kBarPerMH2O = 0.0980665;
// The standard atmosphere, 101325 Pa, in bar: what a gauge pressure is read against.
constexpr double kStandardAtmosphereBar = 1.01325;
// 1 US gallon = 231 cubic inches = 3.785411784 l; per minute, in m3/h.
constexpr double kM3hPerGpm = 0.22712470704;
// 1 l/s = 1 dm3/s = 3.6 m3/h exactly (back again by division, not by 0.27777).
constexpr double kM3hPerLs = 3.6;
// Fahrenheit degrees per Celsius degree, and the ice point in Fahrenheit.
constexpr double kFahrenheitPerCelsius = 1.8;
constexpr double kFahrenheitAtIcePoint = 32.0;
// The international table Btu (1055.05585262 J) per hour, in W.
constexpr double kWattsPerBtuPerHour = 0.29307107017222;
// Kv (m3/h at 1 bar) per Cv (US gpm at 1 psi), and its inverse: the one conversion between
// the two, used everywhere (the noise methods and every text).
constexpr double kKvPerCv = 0.865;
constexpr double kCvPerKv = 1.1560693641618498;
}  // namespace UnitFactor

// Flow in m3/h from a value in the given unit (codes without a unit of their own count as
// dm3/s).
double FlowToM3h(double value, int unit);
// Flow in the given unit from m3/h; dm3/s uses the factor 0.27777, not 1/3.6.
double FlowFromM3h(double value, int unit);
// Pressure in bar from a value in the given unit (codes without a unit of their own count as
// Pa).
double PressureToBar(double value, int unit);
// Pressure in the given unit from bar.
double PressureFromBar(double value, int unit);
// Temperature in degrees Celsius from the given unit (codes without a unit of their own count
// as Kelvin).
double TemperatureToCelsius(double value, int unit);
// Temperature in the given unit from degrees Celsius.
double TemperatureFromCelsius(double value, int unit);

// The inlet pressure's drop-down list holds bar, kPa, Pa, psia, mbar, psig, bar g, kPa g (it
// has no head of water): the unit code of an item of that list, and the item of a code (-1
// for a code the list doesn't hold).
int InletPressureUnitCode(int listIndex);
int InletPressureListIndex(int unit);
// True for the gauge pressure units (psig, bar g, kPa g).
bool IsGaugePressureUnit(int unit);

// Cv (US gpm, 1 psi) from Kv (m3/h, 1 bar).
double CvFromKv(double kv);
// Kv (m3/h, 1 bar) from Cv (US gpm, 1 psi).
double KvFromCv(double cv);

// True when the code is one of the US customary units (psi, psig, ft of water, gpm,
// Fahrenheit); l/s, l/h, mbar and m of water are metric.
bool IsUsPressureUnit(int unit);
bool IsUsFlowUnit(int unit);
bool IsUsTemperatureUnit(int unit);
