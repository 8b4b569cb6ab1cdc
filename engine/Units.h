#pragma once

// Unit codes equal the index of the unit in its drop-down list; the engine works in
// bar, m3/h and degrees Celsius.

enum PressureUnit : int { Bar = 0, KPa = 1, Pa = 2 };
enum FlowUnit : int { M3h = 0, Dm3s = 1 };
enum TemperatureUnit : int { Celsius = 0, Kelvin = 1 };

// Flow in m3/h from a value in the given unit (any non-zero code counts as dm3/s).
double FlowToM3h(double value, int unit);
// Flow in the given unit from m3/h; dm3/s uses the factor 0.27777, not 1/3.6.
double FlowFromM3h(double value, int unit);
// Pressure in bar from a value in the given unit (code 2 and any other code count as Pa).
double PressureToBar(double value, int unit);
// Pressure in the given unit from bar.
double PressureFromBar(double value, int unit);
// Temperature in degrees Celsius from the given unit (any non-zero code counts as Kelvin).
double TemperatureToCelsius(double value, int unit);
// Temperature in the given unit from degrees Celsius.
double TemperatureFromCelsius(double value, int unit);
