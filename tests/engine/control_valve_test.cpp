#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/Balancing.h"
#include "engine/ControlValve.h"
#include "engine/SettingScale.h"
#include "tests/support/TestPaths.h"

namespace {

// The worked example: 5 m3/h, 20 kPa across the valve, 20 kPa across the rest of the circuit.
ControlDuty Example(double circuitDrop = 0.2, double minFlow = 0.0, double maxFlow = 0.0) {
    ControlDuty duty;
    duty.designFlow = 5.0;
    duty.valveDrop = 0.2;
    duty.circuitDrop = circuitDrop;
    duty.minFlow = minFlow;
    duty.maxFlow = maxFlow;
    return duty;
}

const CValveSize& Dn(int dn) {
    return *CatalogueSize(dn);
}

double RequiredKv(const ControlDuty& duty) {
    return duty.designFlow / std::sqrt(duty.valveDrop);
}

// The catalogue's Kvs, worked by hand from the issue's table: dpv100 = (Qd / Kvs)^2, and
// N = dpv100 / (dpv100 + dpc).
TEST(ControlValve, WorkedExampleAuthorities) {
    struct Case {
        int dn;
        double circuitDrop;   // bar
        double kvs;           // m3/h
        double fullOpenDrop;  // bar
        double authority;
    };
    const Case cases[] = {
        {25, 0.2, 12.65, 0.156228, 0.4386},
        {32, 0.2, 13.14, 0.144794, 0.4199},
        {40, 0.2, 22.57, 0.049077, 0.1970},
        {25, 0.1, 12.65, 0.156228, 0.6097},
    };
    EXPECT_NEAR(RequiredKv(Example()), 11.1803, 5e-5);
    for (const Case& c : cases) {
        const ControlDuty duty = Example(c.circuitDrop);
        const double kvs = FullOpenKv(Dn(c.dn));
        EXPECT_DOUBLE_EQ(kvs, c.kvs) << c.dn;
        const double drop = FullOpenValveDrop(duty.designFlow, kvs);
        EXPECT_NEAR(drop, c.fullOpenDrop, 5e-7) << c.dn;
        EXPECT_NEAR(ValveAuthority(drop, duty.circuitDrop), c.authority, 5e-5) << c.dn;
        const ControlFigures f = ControlValveFigures(Dn(c.dn), 8.0, duty);
        EXPECT_DOUBLE_EQ(f.authority, ValveAuthority(drop, duty.circuitDrop)) << c.dn;
    }
}

// Whatever the size and the circuit, the installed curve passes through the design point: the
// opening the row gives passes the design flow.
TEST(ControlValve, InstalledCurvePassesThroughTheDesignPoint) {
    for (double circuitDrop : {0.0, 0.05, 0.2, 2.0}) {
        const ControlDuty duty = Example(circuitDrop);
        for (const CValveSize& size : g_valveCatalogue) {
            const double opening = size.OpeningForKv(RequiredKv(duty));
            if (opening == -1.0) continue;
            EXPECT_NEAR(InstalledFlowAtOpening(size, opening, duty), 5.0, 1e-9) << size.m_nSize;
            EXPECT_NEAR(InstalledOpening(size, 5.0, duty), opening, 1e-9) << size.m_nSize;
        }
    }
}

// Without a circuit drop the valve has the whole differential: authority 1, and the installed
// curve is the inherent one, Q / Q100 = Kv / Kvs.
TEST(ControlValve, NoCircuitDropGivesTheInherentCurve) {
    const ControlDuty duty = Example(0.0);
    const CValveSize& size = Dn(40);
    EXPECT_DOUBLE_EQ(ValveAuthority(FullOpenValveDrop(5.0, FullOpenKv(size)), 0.0), 1.0);
    const double fullOpen = InstalledFlowAtOpening(size, 9.0, duty);
    EXPECT_NEAR(fullOpen, 22.57 * std::sqrt(0.2), 1e-12);
    for (double opening = 1.0; opening <= 9.0; opening += 0.25) {
        EXPECT_NEAR(InstalledFlowAtOpening(size, opening, duty) / fullOpen,
                    KvAtSetting(size, opening) / 22.57, 1e-12)
            << opening;
    }
}

// A circuit that takes nearly all of the differential leaves the valve no authority: the
// installed curve of a catalogue size rises at once and then hardly moves.
TEST(ControlValve, LargeCircuitDropFlattensTheCurve) {
    const CValveSize& size = Dn(40);
    const ControlDuty flat = Example(20.0);
    const double fullOpen = InstalledFlowAtOpening(size, 9.0, flat);
    EXPECT_GT(InstalledFlowAtOpening(size, 4.0, flat) / fullOpen, 0.9);
    EXPECT_LT(InstalledFlowAtOpening(size, 4.0, Example(0.0)) / 22.57 / std::sqrt(0.2), 0.2);
    const ControlFigures f = ControlValveFigures(size, size.OpeningForKv(RequiredKv(flat)), flat);
    EXPECT_LT(f.authority, 0.003);
    EXPECT_TRUE(f.issues & kVeryLowAuthority);
    EXPECT_TRUE(f.issues & kGainAtDesignOutside);
}

// An ideal linear valve (Kvs 10, Kv 10 k / 16 at the openings 1.0 + 0.5 k, a thousandth of it
// closed) at 5 m3/h and 1 bar: its fully open drop is 0.25 bar, so a circuit drop of
// 0.25 (1 / N - 1) gives the authority N. The gain is N (phi / f)^3 df/ds with phi = Q / Q100
// and f = Kv / Kvs; at a low load (phi = 0.05) it grows as 1 / sqrt(N) when N falls, while
// near fully open it falls towards N.
TEST(ControlValve, LowLoadGainExplodesAsAuthorityFalls) {
    ValveSizeData data{999, {}, {}, 0.0};
    data.kv[0] = 0.01;
    for (int k = 1; k < kKvTableSize; ++k)
        data.kv[k] = 10.0 * k / 16.0;
    const CValveSize linear(data);
    double lastGain = 0.0;
    for (double authority : {1.0, 0.1, 0.01, 0.001}) {
        ControlDuty duty;
        duty.designFlow = 5.0;
        duty.valveDrop = 1.0;
        duty.circuitDrop = 0.25 * (1.0 / authority - 1.0);
        const double fullOpen = InstalledFlowAtOpening(linear, 9.0, duty);
        duty.minFlow = 0.05 * fullOpen;
        const ControlFigures f =
            ControlValveFigures(linear, linear.OpeningForKv(5.0 / std::sqrt(1.0)), duty);
        EXPECT_NEAR(f.authority, authority, 1e-12);
        ASSERT_NE(f.openingAtMin, -1.0) << authority;
        const double kvAtMin = KvAtSetting(linear, f.openingAtMin);
        const double phi = 0.05;
        const double ratio = kvAtMin / 10.0;
        // df/ds on the first straight piece: (0.625 - 0.01) / 10 per half setting.
        const double slope =
            (0.625 - 0.01) / 10.0 / 0.5 / (StrokeFraction(2.0) - StrokeFraction(1.0));
        EXPECT_NEAR(f.gainAtMin, authority * std::pow(phi / ratio, 3) * slope, 1e-9 * f.gainAtMin)
            << authority;
        if (authority <= 0.01) {
            EXPECT_NEAR(f.gainAtMin * std::sqrt(authority), slope, 0.01 * slope);
        }
        EXPECT_GT(f.gainAtMin, 3.0 * lastGain);
        lastGain = f.gainAtMin;
        const double openSlope = 0.625 / 10.0 / 0.5 / (StrokeFraction(2.0) - StrokeFraction(1.0));
        EXPECT_LE(InstalledGain(linear, 8.9, duty), 1.1 * authority * openSlope) << authority;
    }
    EXPECT_GT(lastGain, 35.0);
}

// The gain is the slope of the installed curve over the stroke, normalised: compare it with
// the curve's own difference quotient inside one straight piece of the lookup.
TEST(ControlValve, GainIsTheInstalledCurvesSlope) {
    const ControlDuty duty = Example(0.2);
    for (int dn : {25, 40, 80}) {
        const CValveSize& size = Dn(dn);
        const double fullOpen = InstalledFlowAtOpening(size, 9.0, duty);
        for (double opening : {1.6, 3.3, 5.1, 6.74, 8.2, 8.9}) {
            const double h = 1e-6;
            const double slope = (InstalledFlowAtOpening(size, opening + h, duty) -
                                  InstalledFlowAtOpening(size, opening - h, duty)) /
                                 (StrokeFraction(opening + h) - StrokeFraction(opening - h)) /
                                 fullOpen;
            EXPECT_NEAR(InstalledGain(size, opening, duty), slope, 1e-5 * slope)
                << dn << " at " << opening;
        }
    }
    // By hand, DN 40 at its design opening 6.7384 (Kv 11.18 on the piece 10.15 ... 12.31):
    // dQ/dKv = Q^3 / (dP Kv^3) = 125 / (0.4 * 1397.5) = 0.22361, dKv/ds = 2.16 / 0.5 * 90 /
    // 8.625 = 45.078, Q100 = sqrt(0.4 / (0.2 / 25 + 1 / 22.57^2)) = 6.3359: g = 1.5909.
    const CValveSize& dn40 = Dn(40);
    EXPECT_NEAR(InstalledGain(dn40, dn40.OpeningForKv(RequiredKv(duty)), duty),
                0.22361 * 45.078 / 6.3359, 2e-4);
}

// The openings over the load range, by hand for DN 40 in the worked example (dP = 0.4 bar):
// 1 m3/h needs Kv 1 / sqrt(0.4 - 0.2 * 0.04) = 1.5972, opening 2.1085 (34 %); 6 m3/h needs
// Kv 6 / sqrt(0.4 - 0.2 * 1.44) = 17.928, opening 8.0445 (98 %); fully open it passes
// 6.3359 m3/h, so 7 m3/h is beyond it.
TEST(ControlValve, OpeningsOverTheLoadRange) {
    const CValveSize& size = Dn(40);
    EXPECT_NEAR(InstalledKv(1.0, Example()), 1.59719, 1e-5);
    EXPECT_NEAR(InstalledOpening(size, 1.0, Example()), 2.10851, 1e-5);
    EXPECT_NEAR(InstalledKv(6.0, Example()), 17.9284, 1e-4);
    EXPECT_NEAR(InstalledOpening(size, 6.0, Example()), 8.04451, 1e-5);
    EXPECT_DOUBLE_EQ(InstalledOpening(size, 7.0, Example()), -1.0);
    // Past sqrt(dP / dpc) times the design flow the circuit alone takes the differential.
    EXPECT_DOUBLE_EQ(InstalledKv(7.1, Example()), -1.0);

    struct Case {
        const char* what;
        int dn;
        double minFlow;
        double maxFlow;
        unsigned rangeIssues;
    };
    const Case cases[] = {
        {"within the range", 40, 1.0, 5.5, 0},
        {"no reserve at the largest load", 40, 1.0, 6.0, kMaxFlowNoReserve},
        {"largest load beyond fully open", 40, 1.0, 7.0, kMaxFlowBeyondOpen},
        {"smallest load on the seat", 125, 1.0, 0.0, kMinFlowOnSeat},
        {"design flow without reserve", 25, 0.0, 0.0, kDesignNoReserve},
        {"both ends", 25, 0.1, 6.0, kDesignNoReserve | kMaxFlowBeyondOpen | kMinFlowOnSeat},
    };
    for (const Case& c : cases) {
        const ControlDuty duty = Example(0.2, c.minFlow, c.maxFlow);
        const CValveSize& s = Dn(c.dn);
        const ControlFigures f = ControlValveFigures(s, s.OpeningForKv(RequiredKv(duty)), duty);
        EXPECT_EQ(f.issues & kOpeningRangeIssues, c.rangeIssues) << c.what;
        EXPECT_EQ(f.openingAtMin == -1.0, c.minFlow == 0.0 || (c.rangeIssues & kMinFlowOnSeat))
            << c.what;
        EXPECT_EQ(std::isnan(f.gainAtMin), f.openingAtMin == -1.0) << c.what;
        EXPECT_EQ(std::isnan(f.gainAtMax), f.openingAtMax == -1.0) << c.what;
    }
}

// The authority warnings are judged as shown with two decimals, against the least authority
// wanted; the stronger one below 0.25 (or below the least wanted where that is lower).
TEST(ControlValve, AuthorityWarnings) {
    struct Case {
        int dn;
        double circuitDrop;
        double minAuthority;
        unsigned expected;
    };
    const Case cases[] = {
        {25, 0.2, 0.5, kLowAuthority},      // 0.44
        {25, 0.1, 0.5, 0},                  // 0.61
        {40, 0.2, 0.5, kVeryLowAuthority},  // 0.20
        {25, 0.2, 0.4, 0},                  // 0.44 is enough when 0.4 is wanted
        {40, 0.2, 0.15, 0},                 // 0.20 above a lower wish than the stronger warning
        {40, 0.2, 0.2, 0},                  // 0.197 shown 0.20 is not below 0.20
        {25, 0.2, 0.7, kLowAuthority},
    };
    for (const Case& c : cases) {
        ControlDuty duty = Example(c.circuitDrop);
        duty.minAuthority = c.minAuthority;
        const ControlFigures f = ControlValveFigures(Dn(c.dn), 8.0, duty);
        EXPECT_EQ(f.issues & (kLowAuthority | kVeryLowAuthority), c.expected)
            << c.dn << " " << c.circuitDrop << " " << c.minAuthority;
    }
}

TEST(ControlValve, DutyValidity) {
    EXPECT_TRUE(ControlDutyValid(Example()));
    EXPECT_TRUE(ControlDutyValid(Example(0.0, 5.0, 5.0)));
    EXPECT_FALSE(ControlDutyValid(Example(-0.1)));
    EXPECT_FALSE(ControlDutyValid(Example(0.2, 5.1)));
    EXPECT_FALSE(ControlDutyValid(Example(0.2, 0.0, 4.9)));
    EXPECT_FALSE(ControlDutyValid(Example(std::nan(""))));
    ControlDuty kvOnly = Example();
    kvOnly.valveDrop = 0.0;
    EXPECT_FALSE(ControlDutyValid(kvOnly));
}

std::vector<SizingResult> ExampleRows() {
    SizingInput input;
    input.pressureDrop = 0.2;
    input.flow = 5.0;
    EXPECT_TRUE(PrepareSizingInput(input));
    return SizingResults(input, TestDataDir());
}

std::vector<ControlFigures> FiguresOf(const std::vector<SizingResult>& rows,
                                      const ControlDuty& duty) {
    std::vector<ControlFigures> figures;
    for (const SizingResult& row : rows)
        figures.push_back(ControlValveFigures(*CatalogueSize(row.size), row.opening, duty));
    return figures;
}

// The recommended control valve is the one of highest authority whose openings stay within
// 10 ... 90 %: in the worked example DN 25 (97 %) and DN 32 (94 %) have no reserve, so it is
// DN 40 (78 %) at authority 0.20, the best there is at this valve drop.
TEST(ControlValve, Recommendation) {
    const std::vector<SizingResult> rows = ExampleRows();
    ASSERT_EQ(rows.front().size, 25);
    struct Case {
        const char* what;
        ControlDuty duty;
        int recommended;  // DN, 0 for none
        int nearest;      // DN when none is recommended
    };
    const Case cases[] = {
        {"the worked example", Example(), 40, 0},
        {"a load range DN 40 keeps", Example(0.2, 1.0, 5.5), 40, 0},
        // DN 40 has no reserve at 6 m3/h; DN 50 takes it at 75 %.
        {"a larger largest load", Example(0.2, 1.0, 6.0), 50, 0},
        // 0.1 m3/h is on the seat of every size that keeps reserve at 6.5 m3/h; DN 25 and 32
        // fail on both ends and at the design flow, DN 40 and up on one end each.
        {"a range no size spans", Example(0.2, 0.1, 6.5), 0, 50},
    };
    for (const Case& c : cases) {
        const std::vector<ControlFigures> figures = FiguresOf(rows, c.duty);
        const int best = RecommendedControlRow(rows.data(), figures.data(), rows.size(), false);
        EXPECT_EQ(best < 0 ? 0 : rows[best].size, c.recommended) << c.what;
        if (best >= 0) {
            for (std::size_t i = 0; i < rows.size(); ++i) {
                if ((figures[i].issues & kOpeningRangeIssues) == 0) {
                    EXPECT_LE(figures[i].authority, figures[best].authority) << c.what;
                }
            }
            continue;
        }
        const int nearest = NearestControlRow(rows.data(), figures.data(), rows.size(), false);
        ASSERT_GE(nearest, 0) << c.what;
        EXPECT_EQ(rows[nearest].size, c.nearest) << c.what;
    }
}

}  // namespace
