#include "engine/Units.h"

// The original factors are the decimal constants the program has always used; 0.27777 is not
// 1/3.6, so a flow in dm3/s converted to m3/h and back comes back 0.0028 % low. The US
// customary units use their exact defined factors both ways.

using namespace UnitFactor;

double FlowToM3h(double value, int unit) {
    switch (unit) {
        case M3h:
            return value;
        case Gpm:
            return value * kM3hPerGpm;
        case Ls:
            return value * kM3hPerLs;
        case Lh:
            return value * 0.001;
        default:
            return value * 3.6;
    }
}

double FlowFromM3h(double value, int unit) {
    switch (unit) {
        case M3h:
            return value;
        case Gpm:
            return value / kM3hPerGpm;
        case Ls:
            return value / kM3hPerLs;
        case Lh:
            return value * 1000.0;
        default:
            return value * 0.27777;
    }
}

double PressureToBar(double value, int unit) {
    switch (unit) {
        case Bar:
            return value;
        case KPa:
            return value * 0.01;
        case Psi:
            return value * kBarPerPsi;
        case FtH2O:
            return value * kBarPerFtH2O;
        case MBar:
            return value * 0.001;
        case MH2O:
            return value * kBarPerMH2O;
        case Psig:
            return value * kBarPerPsi + kStandardAtmosphereBar;
        case BarG:
            return value + kStandardAtmosphereBar;
        case KPaG:
            return value * 0.01 + kStandardAtmosphereBar;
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
        case Psi:
            return value / kBarPerPsi;
        case FtH2O:
            return value / kBarPerFtH2O;
        case MBar:
            return value * 1000.0;
        case MH2O:
            return value / kBarPerMH2O;
        case Psig:
            return (value - kStandardAtmosphereBar) / kBarPerPsi;
        case BarG:
            return value - kStandardAtmosphereBar;
        case KPaG:
            return (value - kStandardAtmosphereBar) * 100.0;
        default:
            return value * 100000.0;
    }
}

double TemperatureToCelsius(double value, int unit) {
    switch (unit) {
        case Celsius:
            return value;
        case Fahrenheit:
            return (value - kFahrenheitAtIcePoint) / kFahrenheitPerCelsius;
        default:
            return value - 273.15;
    }
}

double TemperatureFromCelsius(double value, int unit) {
    switch (unit) {
        case Celsius:
            return value;
        case Fahrenheit:
            return value * kFahrenheitPerCelsius + kFahrenheitAtIcePoint;
        default:
            return value + 273.15;
    }
}

double CvFromKv(double kv) {
    return kv * kCvPerKv;
}

double KvFromCv(double cv) {
    return cv * kKvPerCv;
}

namespace {

const int kInletPressureListCodes[] = {Bar, KPa, Pa, Psi, MBar, Psig, BarG, KPaG};
constexpr int kInletPressureListSize =
    static_cast<int>(sizeof kInletPressureListCodes / sizeof kInletPressureListCodes[0]);

}  // namespace

int InletPressureUnitCode(int listIndex) {
    // An index beyond the list counts as Pa, as an unknown code does.
    return listIndex >= 0 && listIndex < kInletPressureListSize ? kInletPressureListCodes[listIndex]
                                                                : Pa;
}

int InletPressureListIndex(int unit) {
    for (int i = 0; i < kInletPressureListSize; ++i) {
        if (kInletPressureListCodes[i] == unit) return i;
    }
    return -1;
}

bool IsGaugePressureUnit(int unit) {
    return unit == Psig || unit == BarG || unit == KPaG;
}

bool IsUsPressureUnit(int unit) {
    return unit == Psi || unit == FtH2O || unit == Psig;
}

bool IsUsFlowUnit(int unit) {
    return unit == Gpm;
}

bool IsUsTemperatureUnit(int unit) {
    return unit == Fahrenheit;
}
