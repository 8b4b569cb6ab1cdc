/*
 * Gives the figures of a sizing row as cell texts and as the numbers those texts show, building
 * the same kind of Figure for both. The cavitation verdict starts from the shown number; for IEC
 * rows the method's own onset flag then decides whether it counts. No state is kept.
 */
#include "engine/ShownFigures.h"

#include "engine/FigureText.h"
#include "engine/Sizing.h"

std::string OpeningCellText(double opening, int series) {
    return CellText(Figure{FigureKind::Opening, opening, series});
}

double ShownOpening(double opening, int series) {
    return ShownValue(Figure{FigureKind::Opening, opening, series});
}

std::string NoiseCellText(double noise, bool noData) {
    return CellText(Figure{FigureKind::Level, noise, 0, !noData});
}

double ShownNoise(double noise) {
    return ShownValue(Figure{FigureKind::Level, noise});
}

std::string CavitationFigureText(double cavitation) {
    return CellText(Figure{FigureKind::Cavitation, cavitation});
}

CavitationVerdict VerdictOfShownFigure(double cavitation) {
    // 1.44 shows as 1.4 and is not heavy; 1.46 shows as 1.5 and is.
    const double shown = ShownValue(Figure{FigureKind::Cavitation, cavitation});
    if (shown > 1.4) return CavitationVerdict::Heavy;
    if (shown > 1.0) return CavitationVerdict::Cavitation;
    return CavitationVerdict::None;
}

CavitationVerdict CavitationVerdictOf(const SizingResult& row) {
    const CavitationVerdict shown = VerdictOfShownFigure(row.cavitation);
    if (row.noiseMethod != NoiseMethod::Iec) return shown;
    // Without the onset even a shown 2.0 gives no verdict; with it a shown 0.8 still counts as
    // cavitation.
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
