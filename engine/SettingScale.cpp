#include "engine/SettingScale.h"

double ControlSeriesPercent(double setting) {
    // Written as the row texts have always computed it, so the bits agree.
    return ((setting - 1.0) * 8.625 + 21.0) * 1.0 / 90.0 * 100.0;
}

double SettingForControlPercent(double percent) {
    return (percent / 100.0 * 90.0 - 21.0) / 8.625 + 1.0;
}
