/*
 * Writes the section that shows how a control valve behaves once it is in series with its circuit.
 * It first adds the figures at the design flow, each built on the ones before: total differential,
 * Kvs, drop fully open, authority and full flow. AddLoad then adds the same group of lines for the
 * minimum and the maximum flow where these are set. Each line pairs a value from the engine with
 * the text of its formula, so the two have to be kept in agreement by hand.
 */
#include "document/ControlValveSheet.h"

#include <cmath>

#include "document/SheetLines.h"
#include "engine/Balancing.h"
#include "engine/SettingScale.h"
#include "platform/core/TranslatableText.h"

namespace {

using sheet_lines::Add;
using sheet_lines::AddMissing;

// The circuit's drop grows with the square of the flow and the valve gets what is left of the
// total. With a total of 0.4 bar and a circuit drop of 0.3 bar, 1.2 times the design flow needs
// 0.3 x 1.44 = 0.432 bar in the circuit alone, so no Kv exists.
const char* const kInstalledKv = "Kv = Q / \u221a(\u0394P \u2212 \u0394p_c (Q / Q_d)\u00b2)";
const char* const kLookup = QT_TRANSLATE_NOOP("CalculationSheet", "the Kv table's lookup");
// Shown text only; the value comes from ControlSeriesPercent. By this formula opening 9 gives (69
// + 21) / 90 = 100 % and opening 1 gives 21 / 90 = 23.3 %.
const char* const kStroke = "s = ((o \u2212 1) \u00b7 8.625 + 21) / 90 \u00b7 100";
const char* const kGain = "g = Q\u00b3 / (\u0394P Kv\u00b3) \u00b7 dKv/ds / Q100";
const char* const kNotReached =
    QT_TRANSLATE_NOOP("CalculationSheet", "the valve cannot be set to it");

// The lines of one flow of the load range: its Kv, opening, stroke and gain.
void AddLoad(SheetSection& s, const CValveSize& size, const ControlDuty& duty, double flow,
             bool smallest) {
    Add(s,
        smallest ? QT_TRANSLATE_NOOP("CalculationSheet", "Minimum flow")
                 : QT_TRANSLATE_NOOP("CalculationSheet", "Maximum flow"),
        smallest ? "Q_min" : "Q_max", smallest ? "Q_min" : "Q_max", flow, "m3/h",
        QT_TRANSLATE_NOOP("CalculationSheet", "entered"));
    const double kv = InstalledKv(flow, duty);
    const char* const kvKey = smallest ? "Kv_min" : "Kv_max";
    const char* const kvWords =
        smallest ? QT_TRANSLATE_NOOP("CalculationSheet", "Kv at the minimum flow")
                 : QT_TRANSLATE_NOOP("CalculationSheet", "Kv at the maximum flow");
    // A negative Kv marks a flow for which the circuit uses up the whole differential. The line is
    // kept as a missing one under the same key, and the function still goes on to the opening.
    if (kv < 0.0) {
        AddMissing(s, kvWords, kvKey, kvKey, "m3/h", kInstalledKv,
                   QT_TRANSLATE_NOOP("CalculationSheet", "the circuit alone takes \u0394P"));
    } else {
        Add(s, kvWords, kvKey, kvKey, kv, "m3/h", kInstalledKv);
    }
    const double opening = InstalledOpening(size, flow, duty);
    const char* const openingKey = smallest ? "opening_at_min_flow" : "opening_at_max_flow";
    const char* const strokeKey = smallest ? "stroke_at_min_flow" : "stroke_at_max_flow";
    const char* const gainKey = smallest ? "gain_at_min_flow" : "gain_at_max_flow";
    const char* const openingWords =
        smallest ? QT_TRANSLATE_NOOP("CalculationSheet", "Opening at the minimum flow")
                 : QT_TRANSLATE_NOOP("CalculationSheet", "Opening at the maximum flow");
    const char* const strokeWords =
        smallest ? QT_TRANSLATE_NOOP("CalculationSheet", "Stroke at the minimum flow")
                 : QT_TRANSLATE_NOOP("CalculationSheet", "Stroke at the maximum flow");
    const char* const gainWords =
        smallest ? QT_TRANSLATE_NOOP("CalculationSheet", "Installed gain at the minimum flow")
                 : QT_TRANSLATE_NOOP("CalculationSheet", "Installed gain at the maximum flow");
    // -1.0 is the marker for "no opening" and is compared exactly. The return must come before the
    // stroke is worked out: put into the stroke formula, -1 would give (-17.25 + 21) / 90 = 4.2 %,
    // which looks like a real figure. All three lines are still added, marked as missing.
    if (opening == -1.0) {
        AddMissing(s, openingWords, smallest ? "o_min" : "o_max", openingKey, "", kLookup,
                   kNotReached);
        AddMissing(s, strokeWords, smallest ? "s_min" : "s_max", strokeKey, "%", kStroke,
                   kNotReached);
        AddMissing(s, gainWords, smallest ? "g_min" : "g_max", gainKey, "", kGain, kNotReached);
        return;
    }
    Add(s, openingWords, smallest ? "o_min" : "o_max", openingKey, opening, "", kLookup);
    Add(s, strokeWords, smallest ? "s_min" : "s_max", strokeKey, ControlSeriesPercent(opening), "%",
        kStroke);
    Add(s, gainWords, smallest ? "g_min" : "g_max", gainKey, InstalledGain(size, opening, duty), "",
        kGain);
}

}  // namespace

// `opening` has to be a real setting, since the stroke and gain at the design flow are computed
// from it directly; only AddLoad handles the -1.0 marker.
SheetSection ControlValveSection(const CValveSize& size, double opening, const ControlDuty& duty) {
    SheetSection s{"control_valve",
                   QT_TRANSLATE_NOOP("CalculationSheet", "The control valve in its circuit"),
                   {},
                   {}};
    Add(s, QT_TRANSLATE_NOOP("CalculationSheet", "Circuit pressure drop at the design flow"),
        "\u0394p_c", "dp_c", duty.circuitDrop, "bar",
        QT_TRANSLATE_NOOP("CalculationSheet", "entered: the coil, pipes and fittings in series"));
    // This sum is the fixed differential that the later formulas share out between valve and
    // circuit at other flows.
    Add(s, QT_TRANSLATE_NOOP("CalculationSheet", "Differential across valve and circuit"),
        "\u0394P", "dP", duty.valveDrop + duty.circuitDrop, "bar",
        "\u0394P = \u0394p_v + \u0394p_c");
    const double kvs = FullOpenKv(size);
    Add(s, QT_TRANSLATE_NOOP("CalculationSheet", "Kv fully open"), "Kvs", "Kvs", kvs, "m3/h",
        QT_TRANSLATE_NOOP("CalculationSheet", "the Kv table at setting 9.0"));
    // A design flow of 10 m3/h through Kvs 20 gives (10 / 20)² = 0.25 bar. With a circuit drop of
    // 0.25 bar the authority below is 0.25 / 0.5 = 0.5.
    const double drop = FullOpenValveDrop(duty.designFlow, kvs);
    Add(s, QT_TRANSLATE_NOOP("CalculationSheet", "Drop across the fully open valve"),
        "\u0394p_v100", "dp_v100", drop, "bar", "\u0394p_v100 = (Q_d / Kvs)\u00b2");
    Add(s, QT_TRANSLATE_NOOP("CalculationSheet", "Authority"), "N", "authority",
        ValveAuthority(drop, duty.circuitDrop), "",
        "N = \u0394p_v100 / (\u0394p_v100 + \u0394p_c)");
    // Continuing with a total of 0.75 bar: 0.75 / (0.25 / 100 + 1 / 400) = 150, whose root is 12.2
    // m3/h, above the design flow of 10.
    Add(s, QT_TRANSLATE_NOOP("CalculationSheet", "Flow fully open"), "Q100", "Q100",
        InstalledFlow(kvs, duty), "m3/h",
        "Q = \u221a(\u0394P / (\u0394p_c / Q_d\u00b2 + 1 / Kv\u00b2)) at Kv = Kvs");
    Add(s, QT_TRANSLATE_NOOP("CalculationSheet", "Stroke at the design flow"), "s_d",
        "stroke_at_design", ControlSeriesPercent(opening), "%", kStroke);
    Add(s, QT_TRANSLATE_NOOP("CalculationSheet", "Installed gain at the design flow"), "g_d",
        "gain_at_design", InstalledGain(size, opening, duty), "", kGain);
    // A flow of zero or less counts as not set and gets no lines, so the section's length depends
    // on the duty.
    if (duty.minFlow > 0.0) AddLoad(s, size, duty, duty.minFlow, true);
    if (duty.maxFlow > 0.0) AddLoad(s, size, duty, duty.maxFlow, false);
    return s;
}
