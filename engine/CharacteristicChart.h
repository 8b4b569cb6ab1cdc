#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/Catalogue.h"
#include "engine/ControlValve.h"
#include "engine/Sizing.h"

// What the valve characteristic chart shows, worked out without any toolkit: the family of
// Kv curves over the handwheel setting, the axes with their ticks, and for a duty the
// required Kv, where each size's curve crosses it, the recommended band and size.

constexpr double kChartSettingMin = 1.0;
constexpr double kChartSettingMax = 9.0;
// Straight pieces per half step of a drawn curve; the lookup is linear in Kv, which is a
// curve on the logarithmic axis.
constexpr int kCurvePiecesPerStep = 8;
constexpr int kCurvePathCapacity = (kKvTableSize - 1) * kCurvePiecesPerStep + 2;

struct ChartPoint {
    double setting = 0.0;  // handwheel setting 1.0 ... 9.0
    double kv = 0.0;       // m3/h
};

struct ChartCurve {
    int size = 0;       // DN
    std::string label;  // "DN 40"
    // The catalogue's 17 points, openings 1.0, 1.5, ... 9.0 (DN 20 starts with Kv 0).
    ChartPoint table[kKvTableSize];
    // The polyline to draw: the Kv that `OpeningForKv` interpolates, from where the curve
    // enters the Kv axis or its first measured Kv (below it the valve is closed) up to 9.0.
    ChartPoint path[kCurvePathCapacity];
    int pathCount = 0;
};

struct AxisTick {
    double value = 0.0;  // in the axis's own quantity (setting, or Kv in m3/h)
    bool major = false;  // a decade on the Kv axis, a labelled step on the setting axis
    std::string label;   // empty: a tick without a label
};

struct ChartAxis {
    double min = 0.0;
    double max = 1.0;
    bool logarithmic = false;
    std::string title;
    std::vector<AxisTick> ticks;
};

struct ChartDot {
    int size = 0;          // DN
    double setting = 0.0;  // where the size's curve crosses the required Kv
    double kv = 0.0;       // m3/h
    bool chosen = false;   // the size the chart is about (drawn emphasised)
};

// A control valve's installed characteristic beside its inherent one, for a control-series
// duty with a circuit: flow over stroke, each as a fraction of its fully open value (the
// inherent one is Kv / Kvs, the installed one Q / Q100), and the load range's points on the
// installed curve.
constexpr int kInstalledPathCapacity = (kKvTableSize - 1) * kCurvePiecesPerStep + 1;
struct InstalledPoint {
    double setting = 0.0;    // handwheel setting 1.0 ... 9.0
    double inherent = 0.0;   // Kv / Kvs
    double installed = 0.0;  // Q / Q100
};
struct InstalledMark {
    bool given = false;    // the flow of the range was given (the design flow always is)
    bool reached = false;  // the size can be set to it
    double setting = 0.0;  // where it is reached
    double flow = 0.0;     // Q / Q100
};
struct InstalledCharacteristic {
    bool shown = false;
    int size = 0;  // DN
    double authority = 0.0;
    InstalledPoint path[kInstalledPathCapacity];
    int pathCount = 0;
    InstalledMark atMin;
    InstalledMark atDesign;
    InstalledMark atMax;
    ChartAxis flowAxis;  // 0 ... 1, ticked every 0.2 and labelled in percent
};

struct CharacteristicChart {
    int series = Balancing;  // how settings are stated: handwheel setting or percent
    ChartAxis settingAxis;
    ChartAxis kvAxis;
    ChartCurve curves[kCatalogueSizeCount];
    bool hasDuty = false;
    double requiredKv = 0.0;  // m3/h
    bool showCv = false;      // the duty was given in US customary units: Cv beside the Kv
    double bandLow = 5.0;     // recommended settings, shaded with a duty
    double bandHigh = 8.0;
    std::vector<ChartDot> dots;
    int chosenSize = 0;       // DN, 0 for none
    int recommendedSize = 0;  // DN, 0 for none
    double recommendedSetting = 0.0;
    // Without a recommended size although a size is set within the band: what speaks against
    // the smallest such size, in the rows' assessment words ("heavy cavitation", ...).
    std::vector<std::string> bandReasons;
    // With a control valve's circuit: the chosen size's (else the recommended one's) installed
    // characteristic.
    InstalledCharacteristic installed;
};

struct ChartRequest {
    int series = Balancing;  // the control series labels the setting axis in percent
    double kv = 0.0;         // required Kv in m3/h; 0 or less: the curves alone
    // The run's rows (one dot each, and the recommendation); none for a single listed valve.
    const SizingResult* rows = nullptr;
    std::size_t rowCount = 0;
    bool noiseOption = false;
    bool showCv = false;  // the duty is in US customary units
    int chosenSize = 0;   // DN to emphasise, 0 for none
    // A listed valve's own setting, used for its dot only when its curve cannot reach kv.
    double chosenSetting = -1.0;
    // A control-series duty's circuit (see ControlValve.h): the recommendation goes by
    // authority and the chart shows the installed characteristic.
    bool hasCircuit = false;
    ControlDuty circuit;
};

// Fills the chart for a request: curves, axes, and with a Kv the line, the dots (from
// `OpeningForKv`), the band and the recommended size.
void BuildCharacteristicChart(const ChartRequest& request, CharacteristicChart& chart);

// The installed characteristic of a size set to `designOpening` (1.0 ... 9.0) in its circuit.
void BuildInstalledCharacteristic(const CValveSize& size, double designOpening,
                                  const ControlDuty& circuit, InstalledCharacteristic& out);

// A logarithmic axis over at least low ... high (both > 0), widened to the next 1-2-5 step:
// ticks at 1, 2 and 5 times each power of ten, the powers of ten major.
ChartAxis LogAxis(double low, double high);
// The setting axis 1.0 ... 9.0: whole settings for the balancing series, round percentages
// (and 23 % at 1.0) for the control series.
ChartAxis SettingAxis(int series);

// Moves label positions (ascending order expected, any unit) apart so that neighbours are
// at least `minGap` apart, as little as possible, keeping them within low ... high where
// there is room.
void SpreadLabels(double* positions, std::size_t count, double minGap, double low, double high);
