#include "engine/Units.h"

// The factors are the decimal constants the program has always used; 0.27777 is not 1/3.6,
// so a flow converted to m3/h and back comes back 0.0028 % low.

double FlowToM3h(double value, int unit) {
    return unit == M3h ? value : value * 3.6;
}

double FlowFromM3h(double value, int unit) {
    return unit == M3h ? value : value * 0.27777;
}

double PressureToBar(double value, int unit) {
    switch (unit) {
        case Bar:
            return value;
        case KPa:
            return value * 0.01;
        default:
            return value * 0.00001;
    }
}

double PressureFromBar(double value, int unit) {
    switch (unit) {
        case Bar:
            return value;
        case KPa:
            return value * 100.0;
        default:
            return value * 100000.0;
    }
}

double TemperatureToCelsius(double value, int unit) {
    return unit == Celsius ? value : value - 273.15;
}

double TemperatureFromCelsius(double value, int unit) {
    return unit == Celsius ? value : value + 273.15;
}
