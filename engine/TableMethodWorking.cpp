/*
 * Works through the correction-table method for one size at one opening and keeps the intermediate
 * figures. The vapour pressure comes first, because the ratios, the choked limits and the noise
 * terms are worked out from it; the sound level comes last, as the sum of these steps needs the
 * table's correction.
 */
#include "engine/TableMethodWorking.h"

#include "engine/IecNoiseAssumptions.h"
#include "engine/Units.h"
#include "engine/VapourPressure.h"

TableMethodWorking WorkTableMethod(const CValveSize& size, double opening, const SizingInput& input,
                                   const double* tableValues) {
    TableMethodWorking w;
    w.size = size.m_nSize;
    w.opening = opening;
    // Copied, not worked out from flow and pressure drop: in parameters mode an input that skipped
    // PrepareSizingInput would carry a stale Kv into the noise terms.
    w.kv = input.kv;
    w.pressureDrop = input.pressureDrop;
    w.inletPressure = input.inletPressure;
    w.temperature = input.temperature;
    w.sizeCorrection = size.m_dNoiseCorrection;

    w.vapourPressure = VapourPressure(w.temperature);
    w.outletPressure = w.inletPressure - w.pressureDrop;
    w.pressureRatio = PressureRatio(w.inletPressure, w.vapourPressure, w.pressureDrop);
    w.z = size.ZAtOpening(opening);
    w.relativeRatio =
        size.RelativePressureRatio(opening, w.inletPressure, w.temperature, w.pressureDrop);
    w.fl = RecoveryFactorAtOpening(opening);
    w.ff = CriticalPressureRatioFactor(w.vapourPressure);
    w.chokedRatio = ChokedPressureRatio(w.fl, w.ff, w.inletPressure, w.vapourPressure);
    w.chokedPressureDrop = ChokedPressureDrop(w.fl, w.inletPressure, w.vapourPressure);
    w.choked = IsChokedFlow(opening, input);
    w.chokedKv = ChokedFlowKv(input.flow, w.chokedPressureDrop);
    w.cavitation = size.CavitationFigure(opening, w.inletPressure, w.temperature, w.pressureDrop);

    // The noise steps as PredictNoise takes them, with its own x (dp / (p1 - pv)).
    const double x = w.pressureDrop / (w.inletPressure - w.vapourPressure);
    w.cv = CvFromKv(w.kv);
    w.baseLevel = NoiseBaseLevel(w.inletPressure, w.vapourPressure, w.cv);
    w.cavitationTerm = CavitationTerm(x, w.relativeRatio);
    w.tableRead = tableValues != nullptr;
    // The base level and the cavitation term are filled in even without a table; only the
    // correction and the level that needs it are skipped.
    if (w.tableRead) {
        w.table = TableCorrectionWorking(tableValues, x, opening);
        w.noise = SoundLevel(w.baseLevel, w.cavitationTerm, w.table.correction, w.sizeCorrection);
    }
    return w;
}
