#include "engine/ShownFigures.h"

#include "engine/SettingScale.h"
#include "engine/Sizing.h"
#include "platform/core/NumberText.h"

namespace {

double Reading(const std::string& text) {
    double value = 0.0;
    ParseDialogNumber(text, value);
    return value;
}

}  // namespace

std::string OpeningCellText(double opening, int series) {
    if (series == Control) return FormatG(ControlSeriesPercent(opening), 2) + "%";
    return FormatG(opening, 2);
}

double ShownOpening(double opening, int series) {
    return Reading(FormatG(series == Control ? ControlSeriesPercent(opening) : opening, 2));
}

std::string NoiseCellText(double noise) {
    return noise < 28.0 ? std::string("<28") : FormatF(noise, 0);
}

double ShownNoise(double noise) {
    return noise < 28.0 ? noise : Reading(FormatF(noise, 0));
}
