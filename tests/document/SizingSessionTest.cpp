#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "document/RecordDuty.h"
#include "document/SizingSession.h"
#include "document/ValveDuty.h"
#include "engine/Balancing.h"
#include "engine/Units.h"
#include "tests/support/TestPaths.h"

namespace {

EnteredDuty Parameters(double dp, int dpUnit, double flow, int flowUnit) {
    EnteredDuty d;
    d.pressureDrop = dp;
    d.pressureDropUnit = dpUnit;
    d.flow = flow;
    d.flowUnit = flowUnit;
    return d;
}

EnteredDuty WithOption(EnteredDuty d, double p1, int p1Unit, double t, int tUnit) {
    d.noiseOption = true;
    d.inletPressure = p1;
    d.inletPressureUnit = p1Unit;
    d.temperature = t;
    d.temperatureUnit = tUnit;
    return d;
}

EnteredDuty Coefficient(double value, bool cv) {
    EnteredDuty d;
    d.useParameters = false;
    d.cvEntered = cv;
    (cv ? d.cv : d.kv) = value;
    return d;
}

}  // namespace

// Duties the dialog and the command line accept, in each mode and unit: the Kv the run works
// with, whether the Cv goes beside it, and the duty's texts in the records of its rows.
TEST(SizingSession, SizesEveryKindOfDutyAsEntered) {
    const struct {
        const char* name;
        EnteredDuty duty;
        double kv;  // m3/h
        bool showsCv;
        const char *pressureDrop, *flow, *kvText, *inletPressure, *temperature;
    } cases[] = {
        {"the dialog's start values", EnteredDuty(), 3.6 / std::sqrt(0.1), false, "10 kPa",
         "1.0 dm3/s", "11.4", "", ""},
        {"bar and m3/h", Parameters(0.25, Bar, 12.5, M3h), 25.0, false, "0.25 bar", "12.5 m3/h",
         "25.0", "", ""},
        {"US customary", Parameters(5, Psi, 20, Gpm),
         FlowToM3h(20, Gpm) / std::sqrt(PressureToBar(5, Psi)), true, "5 psi", "20.0 gpm", "7.7",
         "", ""},
        {"mbar and l/h with the option in gauge bar",
         WithOption(Parameters(150, MBar, 900, Lh), 1.5, BarG, 60, Celsius), 0.9 / std::sqrt(0.15),
         false, "150 mbar", "900.0 l/h", "2.3", "1.5 bar g", "60.0 C"},
        {"option in psia and Fahrenheit", WithOption(EnteredDuty(), 60, Psi, 140, Fahrenheit),
         3.6 / std::sqrt(0.1), true, "10 kPa", "1.0 dm3/s", "11.4", "60 psia", "140.0 F"},
        {"Kv typed", Coefficient(8.0, false), 8.0, false, "", "", "8.0", "", ""},
        {"Cv typed", Coefficient(10.0, true), KvFromCv(10.0), true, "", "", "8.7", "", ""},
    };
    SizingSession session;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(session.Run(c.duty, TestDataDir()));
        EXPECT_TRUE(session.Accepted());
        EXPECT_NEAR(session.RequiredKv(), c.kv, 1e-9 * c.kv);
        EXPECT_EQ(session.Duty().kv, session.RequiredKv()) << "the records show the run's Kv";
        EXPECT_EQ(session.ShowsCv(), c.showsCv);
        ASSERT_GT(session.RowCount(), 0u);
        for (std::size_t i = 0; i < session.RowCount(); ++i) {
            const CValveRecord& record = session.Row(i).record;
            EXPECT_EQ(record.m_strSize, std::to_string(session.Result(i).size));
            EXPECT_EQ(record.m_strPressureDrop, c.pressureDrop);
            EXPECT_EQ(record.m_strFlow, c.flow);
            EXPECT_EQ(record.m_strKv, c.kvText);
            EXPECT_EQ(record.m_strInletPressure, c.inletPressure);
            EXPECT_EQ(record.m_strTemperature, c.temperature);
            EXPECT_EQ(session.Row(i).cellCount, c.duty.noiseOption ? 4 : 2);
        }
        // The record "Add valve" stores keeps the duty as typed: Edit valve gets it back.
        const CValveRecord kept = session.RecordOf(0);
        ASSERT_TRUE(kept.m_duty);
        EXPECT_EQ(kept.m_duty->size, session.Result(0).size);
        EXPECT_EQ(kept.m_duty->opening, session.Result(0).opening);
        EnteredDuty typed = c.duty;
        typed.kv = session.RequiredKv();
        EXPECT_EQ(DutyToResize(kept), typed);
        // The same run again from the same storage gives the same rows.
        const std::size_t rows = session.RowCount();
        ASSERT_TRUE(session.Run(c.duty, TestDataDir()));
        EXPECT_EQ(session.RowCount(), rows);
    }
}

// What the dialog and the command line refuse before a run (the coefficient, a Cv as the Kv it
// stands for) and what the run refuses, by the value out of range; a refused run lists nothing.
TEST(SizingSession, RefusesEachFieldWithItsMessage) {
    const struct {
        const char* name;
        EnteredDuty duty;
        DutyField field;
        double low, high;
    } checks[] = {
        {"Kv below 0.1", Coefficient(0.09, false), DutyField::FlowCoefficient, 0.1, 1840},
        {"Kv above 1840", Coefficient(1841, false), DutyField::FlowCoefficient, 0.1, 1840},
        {"Kv on its limits", Coefficient(1840, false), DutyField::None, 0, 0},
        {"Cv 0.116, judged as the Kv 0.1003 it stands for", Coefficient(0.116, true),
         DutyField::None, 0, 0},
        {"Cv 0.115, whose Kv lies below 0.1", Coefficient(0.115, true),
         DutyField::FlowCoefficient, 0.12, 2127},
        {"Cv above 2127", Coefficient(2127.5, true), DutyField::FlowCoefficient, 0.12, 2127},
        {"Cv on its limit", Coefficient(0.12, true), DutyField::None, 0, 0},
        {"a Kv left over in the other mode",
         [] {
             EnteredDuty d;
             d.kv = 5000;
             return d;
         }(),
         DutyField::None, 0, 0},
    };
    for (const auto& c : checks) {
        SCOPED_TRACE(c.name);
        const DutyProblem problem = SizingSession::CheckCoefficient(c.duty);
        EXPECT_EQ(problem.field, c.field);
        if (c.field == DutyField::None) continue;
        EXPECT_STREQ(problem.message, "Please enter a number between %1 and %2.");
        EXPECT_EQ(problem.low, c.low);
        EXPECT_EQ(problem.high, c.high);
    }

    const struct {
        const char* name;
        EnteredDuty duty;
        DutyValue refused;
    } runs[] = {
        {"no pressure drop", Parameters(0, KPa, 1, Dm3s), DutyValue::None},
        {"no flow", Parameters(10, KPa, 0, Dm3s), DutyValue::None},
        {"a pressure drop beyond any duty", Parameters(1e10, Bar, 1, Dm3s),
         DutyValue::PressureDrop},
        {"a flow beyond any duty", Parameters(10, KPa, 1e10, M3h), DutyValue::Flow},
        {"inlet pressure above 40 bar", WithOption(EnteredDuty(), 41, Bar, 50, Celsius),
         DutyValue::None},
        {"steam, not water", WithOption(EnteredDuty(), 2, Bar, 201, Celsius), DutyValue::None},
        {"a drop the inlet pressure cannot give",
         WithOption(Parameters(3, Bar, 1, Dm3s), 2, Bar, 50, Celsius), DutyValue::None},
    };
    SizingSession session;
    for (const auto& c : runs) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(session.Run(EnteredDuty(), TestDataDir()));
        EXPECT_FALSE(session.Run(c.duty, TestDataDir()));
        EXPECT_TRUE(session.HasRun());
        EXPECT_FALSE(session.Accepted());
        EXPECT_EQ(session.Refused(), c.refused);
        EXPECT_EQ(session.RowCount(), 0u) << "nothing of the run before stays";
        EXPECT_EQ(session.RecommendedRow(), -1);
        EXPECT_EQ(session.NothingPasses(), NoSizeReason::None);
        EXPECT_EQ(session.Chart(0).rowCount, 0u);
    }
}

// The recommended row is the smallest size set within the band (and, with the option, free of
// cavitation, choked flow and noise); its assessment says so, and the chart gets the same rows.
TEST(SizingSession, RecommendsOneRowAndTellsWhy) {
    SizingSession session;
    for (const EnteredDuty& duty :
         {EnteredDuty(), WithOption(EnteredDuty(), 2, Bar, 50, Celsius)}) {
        ASSERT_TRUE(session.Run(duty, TestDataDir()));
        const int recommended = session.RecommendedRow();
        ASSERT_GE(recommended, 0);
        for (std::size_t i = 0; i < session.RowCount(); ++i) {
            const RowAssessmentWords words = session.Assessment(i);
            EXPECT_EQ(words.recommended, static_cast<int>(i) == recommended) << i;
            EXPECT_FALSE(words.reasons.empty()) << i;
            if (static_cast<int>(i) < recommended && words.recommended == false) {
                EXPECT_FALSE(
                    QualifiesForRecommendation(session.Result(i), duty.noiseOption, duty.series))
                    << "a smaller size qualifies: " << session.Result(i).size;
            }
        }
        const ChartRequest chart = session.Chart(recommended);
        EXPECT_EQ(chart.rowCount, session.RowCount());
        EXPECT_EQ(chart.rows, session.Results());
        EXPECT_EQ(chart.kv, session.RequiredKv());
        EXPECT_EQ(chart.chosenSize, session.Result(static_cast<std::size_t>(recommended)).size);
        EXPECT_EQ(chart.noiseOption, duty.noiseOption);
    }
}

// An accepted duty that lists nothing says why: the catalogue cannot be set to its Kv, or the
// pressure-temperature limits leave every size out.
TEST(SizingSession, SaysWhyNothingPasses) {
    double smallest = 0, largest = 0;
    SizingSession::CatalogueRange(smallest, largest);
    ASSERT_LE(largest, kMaxKv);
    const struct {
        const char* name;
        EnteredDuty duty;
        NoSizeReason reason;
    } cases[] = {
        {"Kv at the top of the range, which no size reaches", Coefficient(largest, false),
         NoSizeReason::KvBeyondCatalogue},
        {"30 bar at 150 C", WithOption(EnteredDuty(), 30, Bar, 150, Celsius),
         NoSizeReason::PressureTemperature},
        {"rows listed", EnteredDuty(), NoSizeReason::None},
    };
    SizingSession session;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(session.Run(c.duty, TestDataDir()));
        EXPECT_EQ(session.NothingPasses(), c.reason);
        EXPECT_EQ(session.RowCount() == 0, c.reason != NoSizeReason::None);
    }
}

// The balancing takes each circuit's valve from the same run as the sizing dialog: the size
// the dialog would recommend for the valve's drop and flow (the smallest listed where none
// is), at the same opening and with the same figures.
TEST(SizingSession, TheBalancingChoosesTheValveTheDialogWouldRecommend) {
    NoiseTableSet tables;
    LoadNoiseTableSet(tables, TestDataDir());
    std::vector<Circuit> circuits;
    for (const double dropBar : {0.13, 0.5, 1.2, 2.0, 2.5}) {
        Circuit c;
        c.name = "loop";
        c.flow = 4.0;
        c.pressureDrop = dropBar;
        circuits.push_back(c);
    }
    SystemData system;
    system.noiseCheck = true;
    system.inletPressure = 5.0;
    system.supplyTemperature = 90.0;
    const BalancingResult balanced = BalanceSystem(circuits, system, tables);
    SizingSession session;
    for (const CircuitResult& c : balanced.circuits) {
        SCOPED_TRACE(c.valveDrop);
        ASSERT_TRUE(c.hasValve);
        EnteredDuty duty = WithOption(Parameters(c.valveDrop, Bar, c.flow, M3h), 5.0, Bar, 90.0,
                                      Celsius);
        duty.noiseOption = c.noiseChecked;
        ASSERT_TRUE(session.Run(duty, tables));
        const int recommended = session.RecommendedRow();
        ASSERT_GT(session.RowCount(), 0U);
        const SizingResult& row = session.Result(recommended >= 0 ? recommended : 0);
        EXPECT_EQ(c.size, row.size);
        EXPECT_EQ(c.opening, row.opening);
        if (c.noiseChecked) {
            EXPECT_EQ(c.cavitation, row.cavitation);
            EXPECT_EQ(c.noise, row.noise);
        }
    }
}

namespace {

// The worked example of a control valve in its circuit: 5 m3/h across 20 kPa, the rest of the
// circuit 20 kPa, in the control series.
EnteredDuty InCircuit(double circuitKPa) {
    EnteredDuty d = Parameters(20, KPa, 5, M3h);
    d.series = Control;
    d.control.circuitDropGiven = true;
    d.control.circuitDrop = circuitKPa;
    d.control.circuitDropUnit = KPa;
    return d;
}

EnteredDuty WithRange(EnteredDuty d, double minFlow, double maxFlow, int unit = M3h) {
    d.control.minFlowGiven = minFlow > 0.0;
    d.control.minFlow = minFlow;
    d.control.minFlowUnit = unit;
    d.control.maxFlowGiven = maxFlow > 0.0;
    d.control.maxFlow = maxFlow;
    d.control.maxFlowUnit = unit;
    return d;
}

}  // namespace

TEST(SizingSession, ControlValveCircuitsAreCheckedAgainstTheDuty) {
    EnteredDuty balancing = InCircuit(20);
    balancing.series = Balancing;
    EnteredDuty noDrop = WithRange(InCircuit(20), 1, 0);
    noDrop.control.circuitDropGiven = false;
    EnteredDuty lowWish = InCircuit(20);
    lowWish.control.minAuthority = 0.0;
    const struct {
        const char* name;
        EnteredDuty duty;
        DutyField field;
    } cases[] = {
        {"the worked example", InCircuit(20), DutyField::None},
        {"no circuit drop is none", InCircuit(0), DutyField::None},
        {"a range equal to the flow in another unit",
         WithRange(InCircuit(20), 5.0 / 3.6, 5.0 / 3.6, Dm3s), DutyField::None},
        {"not the control series: not looked at", balancing, DutyField::None},
        {"a negative circuit drop", InCircuit(-1), DutyField::CircuitDrop},
        {"a range without its circuit drop", noDrop, DutyField::CircuitDrop},
        {"a minimum flow above the flow", WithRange(InCircuit(20), 5.5, 0), DutyField::MinFlow},
        {"a maximum flow below the flow", WithRange(InCircuit(20), 0, 4.5), DutyField::MaxFlow},
        {"no authority wanted", lowWish, DutyField::MinAuthority},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SizingSession::CheckControl(c.duty).field, c.field) << c.name;
        SizingSession session;
        EXPECT_EQ(session.Run(c.duty, TestDataDir()), c.field == DutyField::None) << c.name;
    }
}

// With a circuit every row gets its figures there and the recommendation goes by authority; the
// valve added keeps the circuit with its duty, but not the authority wanted for one run.
TEST(SizingSession, ControlValveRowsAndTheirRecommendation) {
    SizingSession session;
    EnteredDuty duty = WithRange(InCircuit(20), 1, 5.5);
    duty.control.minAuthority = 0.4;
    ASSERT_TRUE(session.Run(duty, TestDataDir()));
    ASSERT_TRUE(session.HasCircuit());
    ASSERT_EQ(session.RowCount(), 8u);
    EXPECT_NEAR(session.CircuitFigures(0).authority, 0.4386, 5e-5);
    EXPECT_EQ(session.CircuitFigures(0).issues & kLowAuthority, 0u);
    EXPECT_EQ(session.Result(session.RecommendedRow()).size, 40);
    EXPECT_EQ(session.NearestCircuitRow(), -1);
    // Not told that a smaller size fits: a larger one of lower authority is no worse a pick.
    for (const AssessmentReason& reason : session.Assessment(3).reasons)
        EXPECT_STRNE(reason.words, "a smaller size fits");
    const CValveRecord record = session.RecordOf(2);
    ASSERT_TRUE(record.m_duty);
    EXPECT_TRUE(record.m_duty->control.circuitDropGiven);
    EXPECT_EQ(record.m_duty->control.circuitDrop, 20.0);
    EXPECT_EQ(record.m_duty->control.maxFlow, 5.5);
    EXPECT_EQ(record.m_duty->control.minAuthority, kAuthorityLow);

    // Without the circuit nothing of it is there, and the recommendation is the usual one.
    EnteredDuty plain = duty;
    plain.control = ControlEntry();
    ASSERT_TRUE(session.Run(plain, TestDataDir()));
    EXPECT_FALSE(session.HasCircuit());
    EXPECT_FALSE(session.RecordOf(2).m_duty->control.circuitDropGiven);

    // A range no size spans: none recommended, the nearest named.
    ASSERT_TRUE(session.Run(WithRange(InCircuit(20), 0.1, 6.5), TestDataDir()));
    EXPECT_EQ(session.RecommendedRow(), -1);
    ASSERT_GE(session.NearestCircuitRow(), 0);
    EXPECT_EQ(session.Result(session.NearestCircuitRow()).size, 50);
}
