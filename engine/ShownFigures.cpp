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

const char kNoNoiseData[] = "no data";

std::string NoiseCellText(double noise, bool noData) {
    if (noData) return kNoNoiseData;
    return noise < 28.0 ? std::string("<28") : FormatF(noise, 0);
}

double ShownNoise(double noise) {
    return noise < 28.0 ? noise : Reading(FormatF(noise, 0));
}

std::string CavitationFigureText(double cavitation) {
    return FormatG(cavitation, 2);
}

CavitationVerdict VerdictOfShownFigure(double cavitation) {
    const double shown = Reading(CavitationFigureText(cavitation));
    if (shown > 1.4) return CavitationVerdict::Heavy;
    if (shown > 1.0) return CavitationVerdict::Cavitation;
    return CavitationVerdict::None;
}

CavitationVerdict CavitationVerdictOf(const SizingResult& row) {
    const CavitationVerdict shown = VerdictOfShownFigure(row.cavitation);
    if (row.noiseMethod != NoiseMethod::Iec) return shown;
    if (!row.iecCavitating) return CavitationVerdict::None;
    return shown == CavitationVerdict::Heavy ? shown : CavitationVerdict::Cavitation;
}

const char* CavitationWords(CavitationVerdict verdict) {
    switch (verdict) {
        case CavitationVerdict::Heavy:
            return "heavy cavitation";
        case CavitationVerdict::Cavitation:
            return "cavitation";
        case CavitationVerdict::None:
            break;
    }
    return "";
}
