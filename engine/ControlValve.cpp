/*
 * Rates one valve size as a control valve in series with a circuit of fixed resistance, and picks
 * a row from such ratings. ControlValveFigures takes the authority from the fully open Kv, then
 * turns each given flow into a Kv, the Kv into an opening and the opening into a gain, collecting
 * issue bits on the way. The two row functions read only those bits, the authorities and the rows'
 * noise verdict and size, so both arrays must run in the same order. Nothing is kept between
 * calls. The figures don't check their duty, so it has to pass ControlDutyValid first.
 */
#include "engine/ControlValve.h"

#include <algorithm>
#include <cmath>

#include "engine/Balancing.h"
#include "engine/FigureText.h"
#include "engine/Recommendation.h"
#include "engine/SettingScale.h"
#include "engine/ShownFigures.h"

namespace {

double TotalDrop(const ControlDuty& duty) {
    return duty.valveDrop + duty.circuitDrop;
}

bool Given(double flow) {
    return flow > 0.0;
}

// Settings per full stroke: the percentage grows by the same step for every setting.
double SettingsPerStroke() {
    // From 23 % at 1.0 to 100 % at 9.0 a setting is 9.625 % of stroke, so a full stroke counts as
    // about 10.39 settings, more than the 8 on the scale.
    return 1.0 / (StrokeFraction(2.0) - StrokeFraction(1.0));
}

// The slope dKv/dh (m3/h per setting) of the lookup's straight piece at an opening: the piece
// that starts at or below it (the last one at 9.0).
double KvSlope(const CValveSize& size, double opening) {
    // Opening 6.3 gives position 10.6 and k = 10, the piece from 6.0 to 6.5. At 9.0 the position
    // is 16, and the cap at 15 keeps k + 1 inside the table.
    const double position = (std::min(std::max(opening, 1.0), 9.0) - 1.0) * 2.0;
    const int k = std::min(static_cast<int>(position), kKvTableSize - 2);
    return (size.m_dKvTable[k + 1] - size.m_dKvTable[k]) / 0.5;
}

double ShownStroke(double opening) {
    return ShownOpening(opening, Control);
}

double ShownGain(double gain) {
    return ShownValue(Figure{FigureKind::Gain, gain});
}

// The gain as shown; NaN stays NaN.
double ShownGainOrNone(double gain) {
    return std::isnan(gain) ? gain : ShownGain(gain);
}

// NaN fails both comparisons, so a load without a gain raises no gain issue.
bool GainOutside(double shown) {
    return shown < kGainLow || shown > kGainHigh;
}

// The spread of the shown gains worked out (largest over smallest), NaN with fewer than two.
double GainSpread(const double* shown, int count) {
    double low = 0.0;
    double high = 0.0;
    int known = 0;
    for (int i = 0; i < count; ++i) {
        if (std::isnan(shown[i])) continue;
        low = known == 0 ? shown[i] : std::min(low, shown[i]);
        high = known == 0 ? shown[i] : std::max(high, shown[i]);
        ++known;
    }
    // The test on low also prevents a division by zero when a gain is shown as 0.
    if (known < 2 || !(low > 0.0)) return std::nan("");
    return high / low;
}

int RangeIssueCount(unsigned issues) {
    int count = 0;
    // Each pass clears the lowest set bit, so the loop runs once per issue.
    for (unsigned bits = issues & kOpeningRangeIssues; bits != 0; bits &= bits - 1)
        ++count;
    return count;
}

}  // namespace

double FullOpenKv(const CValveSize& size) {
    return size.m_dKvTable[kKvTableSize - 1];
}

double FullOpenValveDrop(double designFlow, double kvs) {
    return ControlValveDrop(designFlow, kvs);
}

double ValveAuthority(double fullOpenDrop, double circuitDrop) {
    return fullOpenDrop / (fullOpenDrop + circuitDrop);
}

double InstalledFlow(double kv, const ControlDuty& duty) {
    // The balancing's flow through resistances in series: the circuit and the valve.
    return FlowAtSetting(TotalDrop(duty), duty.circuitDrop, duty.designFlow, kv);
}

double InstalledFlowAtOpening(const CValveSize& size, double opening, const ControlDuty& duty) {
    return InstalledFlow(KvAtSetting(size, opening), duty);
}

// The inverse of InstalledFlow. With drops of 0.1 bar (valve) and 0.3 bar (circuit) at 2 m3/h, a
// flow of 1 m3/h leaves the valve 0.4 - 0.3 * 0.25 = 0.325 bar and needs a Kv of about 1.75.
double InstalledKv(double flow, const ControlDuty& duty) {
    const double ratio = flow / duty.designFlow;
    const double valveDrop = TotalDrop(duty) - duty.circuitDrop * ratio * ratio;
    if (!(valveDrop > 0.0)) return -1.0;
    return flow / std::sqrt(valveDrop);
}

double InstalledOpening(const CValveSize& size, double flow, const ControlDuty& duty) {
    const double kv = InstalledKv(flow, duty);
    // Both failures, no possible Kv and a Kv the size can't be set to, come out as exactly -1.0,
    // which ControlValveFigures tests for with ==.
    return kv < 0.0 ? -1.0 : size.OpeningForKv(kv);
}

double StrokeFraction(double opening) {
    return ControlSeriesPercent(opening) / 100.0;
}

double InstalledGain(const CValveSize& size, double opening, const ControlDuty& duty) {
    const double kv = KvAtSetting(size, opening);
    // A table may start with Kv 0, where the division by Kv cubed below has no result.
    if (!(kv > 0.0)) return std::nan("");
    const double flow = InstalledFlow(kv, duty);
    // Without a circuit drop this is the constant sqrt(dP), and the gain becomes the slope of the
    // valve's own Kv / Kvs curve.
    const double flowPerKv = flow * flow * flow / (TotalDrop(duty) * kv * kv * kv);
    const double kvPerStroke = KvSlope(size, opening) * SettingsPerStroke();
    return flowPerKv * kvPerStroke / InstalledFlow(FullOpenKv(size), duty);
}

bool ControlDutyValid(const ControlDuty& d) {
    // Needed for the optional flows too: a NaN flow would otherwise count as not given and pass.
    const bool finite = std::isfinite(d.designFlow) && std::isfinite(d.valveDrop) &&
                        std::isfinite(d.circuitDrop) && std::isfinite(d.minFlow) &&
                        std::isfinite(d.maxFlow) && std::isfinite(d.minAuthority);
    return finite && d.designFlow > 0.0 && d.valveDrop > 0.0 && d.circuitDrop >= 0.0 &&
           (!Given(d.minFlow) || d.minFlow <= d.designFlow) &&
           (!Given(d.maxFlow) || d.maxFlow >= d.designFlow);
}

ControlFigures ControlValveFigures(const CValveSize& size, double designOpening,
                                   const ControlDuty& duty) {
    ControlFigures f;
    f.kvs = FullOpenKv(size);
    f.fullOpenDrop = FullOpenValveDrop(duty.designFlow, f.kvs);
    f.authority = ValveAuthority(f.fullOpenDrop, duty.circuitDrop);
    f.fullOpenFlow = InstalledFlow(f.kvs, duty);

    const double authority = ShownValue(Figure{FigureKind::Ratio, f.authority});
    // The smaller limit applies, so a duty content with 0.2 gets no issue at an authority of 0.22.
    // With a wanted minimum of 0.25 or less, only the stronger issue can occur.
    if (authority < std::min(kAuthorityVeryLow, duty.minAuthority))
        f.issues |= kVeryLowAuthority;
    else if (authority < duty.minAuthority)
        f.issues |= kLowAuthority;

    f.openingAtDesign = designOpening;
    f.gainAtDesign = InstalledGain(size, designOpening, duty);
    const double designStroke = ShownStroke(designOpening);
    if (designStroke < kControlStrokeLow) f.issues |= kDesignLowStroke;
    if (designStroke > kControlStrokeHigh) f.issues |= kDesignNoReserve;

    if (Given(duty.minFlow)) {
        // Kept even if the opening turns out to be -1.0, so the caller can still state the Kv that
        // was needed.
        f.kvAtMin = InstalledKv(duty.minFlow, duty);
        f.openingAtMin = InstalledOpening(size, duty.minFlow, duty);
        if (f.openingAtMin == -1.0) {
            // Not above the design flow, the smallest load is only ever too small to set.
            f.issues |= kMinFlowOnSeat;
        } else {
            f.gainAtMin = InstalledGain(size, f.openingAtMin, duty);
            if (ShownStroke(f.openingAtMin) < kControlStrokeLow) f.issues |= kMinFlowLowStroke;
        }
    }
    if (Given(duty.maxFlow)) {
        f.openingAtMax = InstalledOpening(size, duty.maxFlow, duty);
        if (f.openingAtMax == -1.0) {
            f.issues |= kMaxFlowBeyondOpen;
        } else {
            f.gainAtMax = InstalledGain(size, f.openingAtMax, duty);
            if (ShownStroke(f.openingAtMax) > kControlStrokeHigh) f.issues |= kMaxFlowNoReserve;
        }
    }

    // A load not given or not reached still has its NaN here and drops out of both the limits and
    // the spread.
    const double shown[3] = {ShownGainOrNone(f.gainAtMin), ShownGainOrNone(f.gainAtDesign),
                             ShownGainOrNone(f.gainAtMax)};
    if (GainOutside(shown[0])) f.issues |= kGainAtMinOutside;
    if (GainOutside(shown[1])) f.issues |= kGainAtDesignOutside;
    if (GainOutside(shown[2])) f.issues |= kGainAtMaxOutside;
    // Worked out from the rounded gains: 0.804 and 1.612 are shown as 0.80 and 1.61, a spread of
    // 2.01 that exceeds the limit, though the unrounded ratio is just above 2.00.
    f.gainSpread = GainSpread(shown, 3);
    if (f.gainSpread > kGainSpreadMax) f.issues |= kGainSpread;
    return f;
}

int RecommendedControlRow(const SizingResult* rows, const ControlFigures* figures,
                          std::size_t count, bool noiseOption) {
    int best = -1;
    for (std::size_t i = 0; i < count; ++i) {
        // Only opening issues exclude a row; one with low authority or a gain outside its limits
        // can still be recommended.
        if ((figures[i].issues & kOpeningRangeIssues) != 0) continue;
        if (noiseOption && !NoiseAllowsRecommendation(rows[i])) continue;
        // Authorities are compared unrounded, so the size decides only on exact equality. For one
        // duty a smaller Kvs means a higher authority, which favours the smallest valve that stays
        // in range.
        const bool higher =
            best < 0 || figures[i].authority > figures[best].authority ||
            (figures[i].authority == figures[best].authority && rows[i].size < rows[best].size);
        if (higher) best = static_cast<int>(i);
    }
    return best;
}

int NearestControlRow(const SizingResult* rows, const ControlFigures* figures, std::size_t count,
                      bool noiseOption) {
    int best = -1;
    int bestCount = 0;
    for (std::size_t i = 0; i < count; ++i) {
        // A row that qualifies has 0 failures and would win here, so calling this after
        // RecommendedControlRow returned -1 is what makes the result a near miss. On a full tie
        // the earlier row stays.
        const int failures = RangeIssueCount(figures[i].issues) +
                             (noiseOption && !NoiseAllowsRecommendation(rows[i]) ? 1 : 0);
        const bool nearer =
            best < 0 || failures < bestCount ||
            (failures == bestCount && figures[i].authority > figures[best].authority);
        if (nearer) {
            best = static_cast<int>(i);
            bestCount = failures;
        }
    }
    return best;
}
