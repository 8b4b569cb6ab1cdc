#pragma once

#include <cstddef>
#include <limits>

#include "engine/Catalogue.h"
#include "engine/Sizing.h"

// A control valve as it controls in its circuit: its authority, its installed characteristic
// (flow over stroke once the rest of the circuit is in series with it), the openings it needs
// over the load range and its installed gain there. The valve sits in series with the part of
// the circuit whose flow it controls; that part drops dpc at the design flow and, as a fixed
// resistance, dpc (Q/Qd)^2 at a flow Q. Valve and circuit together see a constant
// differential dP = dpv + dpc. The stroke is the control series' percentage as its rows show
// it (a handwheel setting 1.0 ... 9.0 is 23 ... 100 %). Base units: bar, m3/h.

// Authority below which a control valve controls poorly (a warning), and far too poorly (the
// stronger one): the balancing's thresholds too.
constexpr double kAuthorityLow = 0.5;
constexpr double kAuthorityVeryLow = 0.25;
// The stroke (%, as the rows show it) a control valve should stay within over its load range:
// below it the valve controls close to its seat, above it there is no reserve.
constexpr double kControlStrokeLow = 10.0;
constexpr double kControlStrokeHigh = 90.0;
// The installed gain (normalised) a loop can be tuned once for, and the most it may vary
// (largest over smallest) over the load range.
constexpr double kGainLow = 0.5;
constexpr double kGainHigh = 2.0;
constexpr double kGainSpreadMax = 2.0;

// The valve's duty in its circuit, in base units.
struct ControlDuty {
    double designFlow = 0.0;              // m3/h: Qd
    double valveDrop = 0.0;               // bar: dpv, across the valve at Qd
    double circuitDrop = 0.0;             // bar: dpc, across the rest of the circuit at Qd
    double minFlow = 0.0;                 // m3/h: the smallest load's flow; 0 or less: not given
    double maxFlow = 0.0;                 // m3/h: the largest load's flow; 0 or less: not given
    double minAuthority = kAuthorityLow;  // the least authority wanted: below it, a warning
};

// Kvs (m3/h): a size's Kv fully open, at the top of its stroke (setting 9.0).
double FullOpenKv(const CValveSize& size);
// dpv100 (bar): the drop across the fully open valve of Kvs (m3/h) at the design flow
// Qd (m3/h), (Qd / Kvs)^2.
double FullOpenValveDrop(double designFlow, double kvs);
// N (dimensionless): the authority of a valve whose fully open drop is dpv100 (bar) in a
// circuit dropping dpc (bar), N = dpv100 / (dpv100 + dpc).
double ValveAuthority(double fullOpenDrop, double circuitDrop);
// Q (m3/h): the flow the circuit gets with the valve at Kv (m3/h),
// Q = sqrt(dP / (dpc / Qd^2 + 1 / Kv^2)).
double InstalledFlow(double kv, const ControlDuty& duty);
// Q (m3/h) with a size set to an opening (setting 1.0 ... 9.0), its Kv interpolated as the
// opening lookup does.
double InstalledFlowAtOpening(const CValveSize& size, double opening, const ControlDuty& duty);
// Kv (m3/h) the valve must be set to for a flow Q (m3/h) in its circuit,
// Kv = Q / sqrt(dP - dpc (Q/Qd)^2); -1.0 when the circuit alone takes all of dP at that flow.
double InstalledKv(double flow, const ControlDuty& duty);
// The opening (setting 1.0 ... 9.0) at which a size passes a flow (m3/h) in its circuit, or
// -1.0 when it cannot be set to the Kv that needs (below its first measured Kv, or at or
// beyond fully open).
double InstalledOpening(const CValveSize& size, double flow, const ControlDuty& duty);
// The stroke (fraction 0 ... 1) the control series shows for an opening (setting 1.0 ... 9.0).
double StrokeFraction(double opening);
// g (dimensionless): the installed gain at an opening (setting 1.0 ... 9.0), dQ/ds normalised
// to the fully open flow Q100 and the full stroke s (0 ... 1): (dQ/dKv)(dKv/ds) / Q100 with
// dQ/dKv = Q^3 / (dP Kv^3); the Kv's slope is that of the lookup's straight piece there.
double InstalledGain(const CValveSize& size, double opening, const ControlDuty& duty);

// What can be wrong with a control valve in its circuit, one bit each.
enum ControlIssue : unsigned {
    kLowAuthority = 1u << 0,         // N below the least wanted
    kVeryLowAuthority = 1u << 1,     // N below 0.25 (said instead of the above)
    kMinFlowOnSeat = 1u << 2,        // the smallest load needs a Kv below the first measured one
    kMinFlowLowStroke = 1u << 3,     // ... an opening below 10 % of the stroke
    kDesignLowStroke = 1u << 4,      // the design flow's opening below 10 %
    kDesignNoReserve = 1u << 5,      // ... above 90 %
    kMaxFlowNoReserve = 1u << 6,     // the largest load needs more than 90 % of the stroke
    kMaxFlowBeyondOpen = 1u << 7,    // ... more than the fully open valve passes there
    kGainAtMinOutside = 1u << 8,     // the installed gain outside 0.5 ... 2.0 at the smallest load
    kGainAtDesignOutside = 1u << 9,  // ... at the design flow
    kGainAtMaxOutside = 1u << 10,    // ... at the largest load
    kGainSpread = 1u << 11,          // the gain varies by more than a factor 2 over the range
};
// The issues that keep a size's installed openings from staying within 10 ... 90 %.
constexpr unsigned kOpeningRangeIssues = kMinFlowOnSeat | kMinFlowLowStroke | kDesignLowStroke |
                                         kDesignNoReserve | kMaxFlowNoReserve | kMaxFlowBeyondOpen;
constexpr int kControlIssueCount = 12;

// One size as a control valve in its circuit. Openings are settings (1.0 ... 9.0), -1.0 where
// there is none (the flow not given, or not reached); gains are NaN where there is none.
struct ControlFigures {
    double kvs = 0.0;           // m3/h
    double fullOpenDrop = 0.0;  // bar: dpv100
    double authority = 0.0;     // N
    double fullOpenFlow = 0.0;  // m3/h: Q100, the flow with the valve fully open
    double openingAtMin = -1.0;
    double openingAtDesign = -1.0;
    double openingAtMax = -1.0;
    double kvAtMin = -1.0;  // m3/h: the Kv the smallest load needs (-1.0 for none)
    double gainAtMin = std::numeric_limits<double>::quiet_NaN();
    double gainAtDesign = std::numeric_limits<double>::quiet_NaN();
    double gainAtMax = std::numeric_limits<double>::quiet_NaN();
    // The largest shown gain over the smallest; NaN with fewer than two.
    double gainSpread = std::numeric_limits<double>::quiet_NaN();
    unsigned issues = 0;  // ControlIssue bits
};
// The figures and issues of a size set to `designOpening` for the duty; every threshold is
// judged on the figure as it is shown (the stroke as its cell, the authority and the gains with
// two decimals).
ControlFigures ControlValveFigures(const CValveSize& size, double designOpening,
                                   const ControlDuty& duty);
// True when a duty is one the figures can be worked out for: a design flow and a valve drop
// above 0, a circuit drop of 0 or more, and a load range, where given, above 0.
bool ControlDutyValid(const ControlDuty& duty);

// The recommended row as a control valve: among the rows whose installed openings stay within
// 10 ... 90 % (with the noise option also no cavitation, choked flow or noise of 35 dB(A) or
// more), the one of highest authority, the smaller size on a tie; -1 when none qualifies.
// `figures` are the rows' figures, row for row.
int RecommendedControlRow(const SizingResult* rows, const ControlFigures* figures,
                          std::size_t count, bool noiseOption);
// When none qualifies, the row nearest to it: the fewest issues of the opening range (a noise
// reason counting as one), then the highest authority; -1 for no rows.
int NearestControlRow(const SizingResult* rows, const ControlFigures* figures, std::size_t count,
                      bool noiseOption);
