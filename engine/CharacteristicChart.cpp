/*
 * Builds the data of a chart of setting against Kv: axes with ticks, a curve for each catalogue
 * size, dots for the duty and, for a control valve in a circuit, its installed flow curve.
 * BuildCharacteristicChart fixes the order: the Kv range gives the axis, the axis floor cuts the
 * curves, the rows give the recommended size, and the dot of the size in question gives the
 * opening for the installed curve. It fills the caller's chart, so it resets what an earlier call
 * may have left there. SpreadLabels stands apart and only moves label positions.
 */
#include "engine/CharacteristicChart.h"

#include <algorithm>
#include <cmath>

#include "engine/Balancing.h"
#include "engine/Recommendation.h"
#include "engine/SettingScale.h"

namespace {

// "0.1", "2", "500", "1000": m * 10^exponent written without printf, so that no locale can
// put a comma in it.
std::string StepLabel(int mantissa, int exponent) {
    // Holds for a single digit only, which the steps 1, 2 and 5 are.
    const char digit = static_cast<char>('0' + mantissa);
    if (exponent >= 0) return std::string(1, digit) + std::string(exponent, '0');
    // Mantissa 5 with exponent -2 gets one zero after the point: "0.05".
    return "0." + std::string(-exponent - 1, '0') + digit;
}

// Keeps the table points as they are and builds a finer path from them. A piece that is straight
// in Kv bends on a logarithmic axis, so each half step is cut into kCurvePiecesPerStep parts. The
// path gets at most 1 + 16 * kCurvePiecesPerStep points.
void FillCurve(const CValveSize& size, double axisMin, ChartCurve& curve) {
    curve.size = size.m_nSize;
    curve.label = "DN " + std::to_string(size.m_nSize);
    for (int k = 0; k < kKvTableSize; ++k)
        curve.table[k] = ChartPoint{1.0 + 0.5 * k, size.m_dKvTable[k]};
    int count = 0;
    for (int k = 1; k < kKvTableSize; ++k) {
        const ChartPoint a = curve.table[k - 1];
        const ChartPoint b = curve.table[k];
        // The half step ends below the axis floor, so none of it is visible.
        if (b.kv < axisMin) continue;
        // A closed valve (Kv 0) can't be set to anything: the curve starts at the first
        // measured Kv, as the lookup does.
        if (!(a.kv > 0.0)) {
            if (count == 0) curve.path[count++] = b;
            continue;
        }
        if (count == 0) {
            // Enter where the straight piece reaches the axis floor, or at its start.
            if (a.kv >= axisMin) {
                curve.path[count++] = a;
            } else {
                // With a floor of 0.5, the DN 25 step from 0.49 at 2.0 to 0.99 at 2.5 gives t =
                // 0.02, so the curve enters at 2.01.
                const double t = (axisMin - a.kv) / (b.kv - a.kv);
                curve.path[count++] = ChartPoint{a.setting + 0.5 * t, axisMin};
            }
        }
        // Starts from the last point written, not from a, because the first step may have been cut
        // at the axis floor.
        const double from = curve.path[count - 1].kv;
        for (int piece = 1; piece <= kCurvePiecesPerStep; ++piece) {
            const double kv = from + (b.kv - from) * piece / kCurvePiecesPerStep;
            // The last part takes b's own figures, so the path meets the table points without
            // rounding error.
            const double setting = piece == kCurvePiecesPerStep
                                       ? b.setting
                                       : a.setting + 0.5 * (kv - a.kv) / (b.kv - a.kv);
            curve.path[count++] = ChartPoint{setting, piece == kCurvePiecesPerStep ? b.kv : kv};
        }
    }
    curve.pathCount = count;
}

}  // namespace

// Covers low to high with 1-2-5 steps: 0.14 to 1840 gives an axis from 0.1 to 2000. A low that
// isn't above 0 has no logarithm, so high or else 1 replaces it.
ChartAxis LogAxis(double low, double high) {
    ChartAxis axis;
    axis.logarithmic = true;
    if (!(low > 0.0)) low = high > 0.0 ? high : 1.0;
    if (!(high >= low)) high = low;
    static const int kSteps[3] = {1, 2, 5};
    // The 1-2-5 step at or below low, and at or above high (a single value gets a step
    // on either side).
    int exponent = static_cast<int>(std::floor(std::log10(low)));
    int index = 2;
    for (int i = 2; i >= 0; --i) {
        // The small tolerance keeps a low that lies on a step at that step when the power comes
        // out a hair too large.
        if (kSteps[i] * std::pow(10.0, exponent) <= low * (1 + 1e-12)) {
            index = i;
            break;
        }
        // Even 1 * 10^exponent is above low when the logarithm was rounded up across a power of
        // ten; the step below is then 5 of the next lower decade.
        if (i == 0) {
            --exponent;
            index = 2;
        }
    }
    axis.min = kSteps[index] * std::pow(10.0, exponent);
    for (;;) {
        const double value = kSteps[index] * std::pow(10.0, exponent);
        axis.ticks.push_back(AxisTick{value, index == 0, StepLabel(kSteps[index], exponent)});
        // Needs two ticks before it stops, so the axis has a length even for one value: low and
        // high of 2 give 2 to 5.
        if (value >= high * (1 - 1e-12) && axis.ticks.size() > 1) break;
        if (++index == 3) {
            index = 0;
            ++exponent;
        }
    }
    axis.max = axis.ticks.back().value;
    axis.title = "Kv (m\xC2\xB3/h)";
    return axis;
}

ChartAxis SettingAxis(int series) {
    ChartAxis axis;
    axis.min = kChartSettingMin;
    axis.max = kChartSettingMax;
    if (series == Control) {
        axis.title = "Opening (%)";
        axis.ticks.push_back(AxisTick{
            kChartSettingMin, true,
            std::to_string(static_cast<int>(std::lround(ControlSeriesPercent(kChartSettingMin)))) +
                " %"});
        for (int percent = 30; percent <= 100; percent += 10) {
            axis.ticks.push_back(
                AxisTick{SettingForControlPercent(percent), true, std::to_string(percent) + " %"});
        }
        // The last one is the end of the axis, exactly.
        axis.ticks.back().value = kChartSettingMax;
    } else {
        axis.title = "Handwheel setting";
        // Counts in halves, 2 to 18 for the settings 1.0 to 9.0: 5 is the unlabelled minor tick at
        // 2.5, 6 the major tick "3".
        for (int half = 2; half <= 18; ++half) {
            const bool whole = half % 2 == 0;
            axis.ticks.push_back(
                AxisTick{half * 0.5, whole, whole ? std::to_string(half / 2) : std::string()});
        }
    }
    return axis;
}

// Expects the positions in rising order. With a gap of 6, labels wanted at 10, 12 and 30 end at 8,
// 14 and 30: the first two form a cluster around their mean of 11, and the third stays.
void SpreadLabels(double* positions, std::size_t count, double minGap, double low, double high) {
    if (count == 0) return;
    // Push overlapping neighbours upwards, then back down from the top limit; a cluster
    // is then centred on where its members want to be.
    struct Cluster {
        std::size_t first;
        std::size_t last;
        double start;
    };
    std::vector<Cluster> clusters;
    // The wishes are copied first because the positions are overwritten with the result.
    std::vector<double> wanted(positions, positions + count);
    for (std::size_t i = 0; i < count; ++i) {
        clusters.push_back(Cluster{i, i, wanted[i]});
        // Merge while the last two clusters overlap.
        while (clusters.size() > 1) {
            Cluster& upper = clusters.back();
            Cluster& lower = clusters[clusters.size() - 2];
            const double lowerEnd = lower.start + (lower.last - lower.first) * minGap;
            // Stops at the first pair that has room. After a merge the test runs again, since the
            // new start may lie lower and touch the cluster before.
            if (upper.start >= lowerEnd + minGap) break;
            lower.last = upper.last;
            // Each member proposes a start, its wish less its offset in the cluster; the mean of
            // these is the start with the smallest squared shifts.
            double sum = 0.0;
            for (std::size_t k = lower.first; k <= lower.last; ++k)
                sum += wanted[k] - (k - lower.first) * minGap;
            lower.start = sum / static_cast<double>(lower.last - lower.first + 1);
            clusters.pop_back();
        }
    }
    for (const Cluster& c : clusters) {
        for (std::size_t k = c.first; k <= c.last; ++k)
            positions[k] = c.start + (k - c.first) * minGap;
    }
    // Keep inside the limits where the labels fit, moving only as far as needed.
    if (positions[count - 1] > high) {
        positions[count - 1] = high;
        for (std::size_t k = count - 1; k-- > 0;)
            positions[k] = std::min(positions[k], positions[k + 1] - minGap);
    }
    // Runs after the upper limit, so where the labels don't fit between both, the lower limit
    // holds and the top ones pass high.
    if (positions[0] < low) {
        positions[0] = low;
        for (std::size_t k = 1; k < count; ++k)
            positions[k] = std::max(positions[k], positions[k - 1] + minGap);
    }
}

// Flows are given as a share of the flow with the valve fully open, so the curve and the three
// marks share one axis from 0 to 1.
void BuildInstalledCharacteristic(const CValveSize& size, double designOpening,
                                  const ControlDuty& circuit, InstalledCharacteristic& out) {
    out.shown = true;
    out.size = size.m_nSize;
    const double kvs = FullOpenKv(size);
    const double fullOpenFlow = InstalledFlow(kvs, circuit);
    out.authority = ValveAuthority(FullOpenValveDrop(circuit.designFlow, kvs), circuit.circuitDrop);
    // The same straight pieces the lookup interpolates, each cut as the family's curves are.
    const int steps = (kKvTableSize - 1) * kCurvePiecesPerStep;
    // The path is refilled from its start, as the caller's object may hold an earlier curve; it
    // gets steps + 1 points, both ends included.
    out.pathCount = 0;
    for (int i = 0; i <= steps; ++i) {
        const double setting = kChartSettingMin + 0.5 * i / kCurvePiecesPerStep;
        const double kv = KvAtSetting(size, setting);
        out.path[out.pathCount++] =
            InstalledPoint{setting, kv / kvs, InstalledFlow(kv, circuit) / fullOpenFlow};
    }
    auto mark = [&](double flow, double opening) {
        InstalledMark m;
        m.given = flow > 0.0;
        // An opening of -1.0 means the valve can't reach the flow. The mark then keeps its flow
        // share, but its setting stays 0 and must not be read as an opening.
        m.reached = m.given && opening != -1.0;
        m.setting = m.reached ? opening : 0.0;
        m.flow = m.given ? flow / fullOpenFlow : 0.0;
        return m;
    };
    out.atDesign = mark(circuit.designFlow, designOpening);
    out.atMin =
        mark(circuit.minFlow,
             circuit.minFlow > 0.0 ? InstalledOpening(size, circuit.minFlow, circuit) : -1.0);
    out.atMax =
        mark(circuit.maxFlow,
             circuit.maxFlow > 0.0 ? InstalledOpening(size, circuit.maxFlow, circuit) : -1.0);
    // Starts from a fresh axis, otherwise a second call would append its ticks to the old ones.
    out.flowAxis = ChartAxis();
    out.flowAxis.min = 0.0;
    out.flowAxis.max = 1.0;
    for (int percent = 0; percent <= 100; percent += 20)
        out.flowAxis.ticks.push_back(
            AxisTick{percent / 100.0, true, std::to_string(percent) + " %"});
}

void BuildCharacteristicChart(const ChartRequest& request, CharacteristicChart& chart) {
    double low = 0.0;
    double high = 0.0;
    CatalogueKvRange(low, high);
    const bool hasDuty = request.kv > 0.0;
    // Widens the range so that a duty outside the catalogue still lies on the axis: a Kv of 3000
    // extends it to 5000.
    if (hasDuty) {
        low = std::min(low, request.kv);
        high = std::max(high, request.kv);
    }
    chart.kvAxis = LogAxis(low, high);
    chart.series = request.series;
    chart.settingAxis = SettingAxis(request.series);
    for (int i = 0; i < kCatalogueSizeCount; ++i)
        FillCurve(g_valveCatalogue[i], chart.kvAxis.min, chart.curves[i]);

    chart.hasDuty = hasDuty;
    chart.requiredKv = hasDuty ? request.kv : 0.0;
    chart.showCv = hasDuty && request.showCv;
    chart.bandLow = kRecommendedSettingLow;
    chart.bandHigh = kRecommendedSettingHigh;
    chart.dots.clear();
    chart.chosenSize = request.chosenSize;
    chart.recommendedSize = 0;
    chart.recommendedSetting = 0.0;
    chart.bandReasons.clear();
    chart.installed.shown = false;
    // Without a duty the chart ends here with its axes, curves and band; everything that depends
    // on the duty has been cleared above.
    if (!hasDuty) return;
    const bool circuit = request.hasCircuit && request.series == Control;
    if (circuit) {
        // The band a control valve's openings should stay within, as far as the axis goes.
        chart.bandLow = std::max(kChartSettingMin, SettingForControlPercent(kControlStrokeLow));
        chart.bandHigh = SettingForControlPercent(kControlStrokeHigh);
    }

    // Puts a dot at the required Kv where the size can pass it. A size that can't gets one only if
    // the fallback is a setting on the axis, so rows, which hand in -1.0, get none.
    auto addDot = [&](int dn, double fallbackSetting) {
        const CValveSize* size = CatalogueSize(dn);
        if (!size) return;
        double setting = size->OpeningForKv(request.kv);
        if (setting == -1.0) {
            if (!(fallbackSetting >= kChartSettingMin && fallbackSetting <= kChartSettingMax))
                return;
            setting = fallbackSetting;
        }
        chart.dots.push_back(ChartDot{dn, setting, request.kv, dn == request.chosenSize});
    };
    if (request.rows) {
        for (std::size_t i = 0; i < request.rowCount; ++i)
            addDot(request.rows[i].size, -1.0);
        std::vector<ControlFigures> figures;
        if (circuit) {
            for (std::size_t i = 0; i < request.rowCount; ++i) {
                // Every row's size must be in the catalogue here, since the lookup's result is
                // dereferenced at once. The figures stay in the order of the rows, as both are
                // handed on with one count.
                figures.push_back(ControlValveFigures(*CatalogueSize(request.rows[i].size),
                                                      request.rows[i].opening, request.circuit));
            }
        }
        const int best = circuit ? RecommendedControlRow(request.rows, figures.data(),
                                                         request.rowCount, request.noiseOption)
                                 : RecommendedRow(request.rows, request.rowCount,
                                                  request.noiseOption, request.series);
        // A negative index means that no row is recommended; the recommended size then stays 0.
        if (best >= 0) {
            chart.recommendedSize = request.rows[best].size;
            chart.recommendedSetting = request.rows[best].opening;
        } else if (!circuit) {
            for (const char* reason : BandReasonsAgainst(request.rows, request.rowCount,
                                                         request.noiseOption, request.series))
                chart.bandReasons.emplace_back(reason);
        }
    } else if (request.chosenSize > 0) {
        addDot(request.chosenSize, request.chosenSetting);
    }
    if (!circuit) return;
    // The valve the chart is about: the chosen one, else the recommended one.
    const int size = request.chosenSize > 0 ? request.chosenSize : chart.recommendedSize;
    for (const ChartDot& dot : chart.dots) {
        // Working from the dots ensures that the size is in the catalogue and has a setting to
        // mark as the design opening.
        if (dot.size == size)
            BuildInstalledCharacteristic(*CatalogueSize(size), dot.setting, request.circuit,
                                         chart.installed);
    }
}
