#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "engine/Balancing.h"
#include "engine/Sizing.h"
#include "engine/Units.h"
#include "engine/VapourPressure.h"
#include "engine/Water.h"
#include "engine/WaterHeat.h"
#include "tests/support/TestPaths.h"

namespace {

constexpr double kBarPerKPa = 0.01;

const NoiseTableSet& Tables() {
    static NoiseTableSet tables;
    static const bool loaded = (LoadNoiseTableSet(tables, TestDataDir()), true);
    (void)loaded;
    return tables;
}

Circuit Loop(const char* name, double flowM3h, double dropBar, double kvs = 0.0, int size = 0) {
    Circuit c;
    c.name = name;
    c.flow = flowM3h;
    c.pressureDrop = dropBar;
    c.controlValveKvs = kvs;
    c.fixedSize = size;
    return c;
}

Circuit UsLoop(const char* name, double gpm, double psi) {
    return Loop(name, FlowToM3h(gpm, Gpm), PressureToBar(psi, Psi));
}

bool Has(const CircuitResult& c, CircuitIssue issue) {
    for (const CircuitWarning& w : c.warnings)
        if (w.issue == issue) return true;
    return false;
}

// Three manifold loops, worked by hand: the index circuit's drop and 3 kPa across the header;
// each valve takes the rest at the Kv that passes its flow there.
TEST(Balancing, WorkedExampleOfThreeLoops) {
    const std::vector<Circuit> loops = {UsLoop("Loop 1", 0.7, 1.13), UsLoop("Loop 2", 1.3, 6.9),
                                        UsLoop("Loop 3", 1.0, 4.32)};
    const BalancingResult r = BalanceSystem(loops, SystemData(), Tables());
    EXPECT_EQ(r.indexCircuit, 1);
    EXPECT_FALSE(r.hasErrors);
    EXPECT_NEAR(r.headerDrop / kBarPerKPa, 50.57, 0.005);
    EXPECT_DOUBLE_EQ(r.pumpHead, r.headerDrop);
    struct Expected {
        double valveDropKPa;
        double kv;
        int size;
        double setting;
    };
    // DN 20 passes all three; only loop 2's Kv falls in the recommended band.
    const Expected expected[] = {
        {42.78, 0.243, 20, 2.4}, {3.00, 1.70, 20, 5.6}, {20.79, 0.498, 20, 3.2}};
    double designTotal = 0.0;
    for (std::size_t i = 0; i < loops.size(); ++i) {
        SCOPED_TRACE(loops[i].name);
        const CircuitResult& c = r.circuits[i];
        EXPECT_NEAR(c.valveDrop / kBarPerKPa, expected[i].valveDropKPa, 0.005);
        EXPECT_NEAR(c.kvRequired, expected[i].kv,
                    0.0005 * std::pow(10.0, std::floor(std::log10(expected[i].kv)) + 1));
        ASSERT_TRUE(c.hasValve);
        EXPECT_EQ(c.size, expected[i].size);
        EXPECT_DOUBLE_EQ(c.setting, expected[i].setting);
        // The flow at the rounded setting, worked independently from the two resistances.
        const double kv = KvAtSetting(g_valveCatalogue[0], expected[i].setting);
        const double q = c.flow;
        const double h = r.headerDrop;
        const double qAtSetting =
            std::sqrt(h / (loops[i].pressureDrop / (q * q) + 1.0 / (kv * kv)));
        EXPECT_NEAR(c.flowAtSetting, qAtSetting, 1e-12);
        EXPECT_NEAR(c.deviation, (qAtSetting / q - 1.0) * 100.0, 1e-9);
        EXPECT_LT(std::fabs(c.deviation), 10.0);
        designTotal += q;
    }
    // 3.0 gpm by design; at the rounded settings within a few percent of it.
    EXPECT_NEAR(FlowFromM3h(designTotal, Gpm), 3.0, 1e-12);
    EXPECT_NEAR(FlowFromM3h(r.totalFlow, Gpm), 3.0, 0.1);
    // Loop 1 turns the handwheel below 3: coarse.
    EXPECT_TRUE(Has(r.circuits[0], CircuitIssue::CoarseSetting));
    EXPECT_FALSE(Has(r.circuits[1], CircuitIssue::CoarseSetting));
}

TEST(Balancing, ExactKvGivesTheDesignFlowAndKvFollowsTheTable) {
    // At the Kv the method asks for, the circuit gets exactly its design flow.
    const double h = 0.5, d = 0.2, q = 1.7;
    EXPECT_NEAR(FlowAtSetting(h, d, q, RequiredKv(q, BalancingValveDrop(h, d))), q, 1e-12);
    // The setting's Kv is the table's at half steps and inverts the opening lookup between.
    for (const CValveSize& size : g_valveCatalogue) {
        EXPECT_DOUBLE_EQ(KvAtSetting(size, 1.0), size.m_dKvTable[0]);
        EXPECT_DOUBLE_EQ(KvAtSetting(size, 9.0), size.m_dKvTable[kKvTableSize - 1]);
        EXPECT_DOUBLE_EQ(KvAtSetting(size, 4.5), size.m_dKvTable[7]);
        const double kv = 0.5 * (size.m_dKvTable[9] + size.m_dKvTable[10]);
        EXPECT_NEAR(KvAtSetting(size, size.OpeningForKv(kv)), kv, 1e-12 * kv);
    }
    EXPECT_DOUBLE_EQ(HandwheelSetting(2.349), 2.3);
    EXPECT_DOUBLE_EQ(HandwheelSetting(2.35), 2.4);
    EXPECT_DOUBLE_EQ(HandwheelSetting(8.99), 9.0);
    // A tie in binary (6.25) goes to the even digit, as the sizing's row writes it.
    EXPECT_EQ(HandwheelSetting(6.25), 6.2);
    EXPECT_EQ(HandwheelSetting(6.75), 6.8);
}

// Limiting cases: each system, the pump head if given, and what every circuit must show.
struct LimitCase {
    const char* what;
    std::vector<Circuit> circuits;
    double pumpHeadKPa;  // < 0: computed from the index circuit
    double commonDropKPa;
    int indexCircuit;
    double headerKPa;
    // Per circuit: the valve's drop in kPa (< 0: no valve), and one issue it must have.
    std::vector<double> valveDropKPa;
    std::vector<std::vector<CircuitIssue>> issues;
};

std::ostream& operator<<(std::ostream& out, const LimitCase& c) {
    return out << c.what;
}

class BalancingLimits : public ::testing::TestWithParam<LimitCase> {};

TEST_P(BalancingLimits, HeaderValvesAndIssues) {
    const LimitCase& t = GetParam();
    SystemData system;
    if (t.pumpHeadKPa >= 0) {
        system.pumpHeadGiven = true;
        system.pumpHead = t.pumpHeadKPa * kBarPerKPa;
    }
    system.commonDrop = t.commonDropKPa * kBarPerKPa;
    const BalancingResult r = BalanceSystem(t.circuits, system, Tables());
    EXPECT_EQ(r.indexCircuit, t.indexCircuit);
    EXPECT_NEAR(r.headerDrop / kBarPerKPa, t.headerKPa, 1e-9);
    EXPECT_NEAR(r.pumpHead / kBarPerKPa, t.headerKPa + t.commonDropKPa, 1e-9);
    bool anyError = false;
    double total = 0.0;
    for (std::size_t i = 0; i < t.circuits.size(); ++i) {
        SCOPED_TRACE(i);
        const CircuitResult& c = r.circuits[i];
        bool error = false;
        for (const CircuitWarning& w : c.warnings)
            error = error || IsCircuitError(w.issue);
        EXPECT_EQ(c.hasValve, !error);
        anyError = anyError || error;
        if (t.valveDropKPa[i] < 0) {
            EXPECT_FALSE(c.hasValve);
        } else {
            EXPECT_NEAR(c.valveDrop / kBarPerKPa, t.valveDropKPa[i], 1e-9);
            total += c.flowAtSetting;
        }
        for (CircuitIssue issue : t.issues[i])
            EXPECT_TRUE(Has(c, issue)) << static_cast<int>(issue);
        if (t.issues[i].empty()) {
            for (const CircuitWarning& w : c.warnings) {
                EXPECT_TRUE(w.issue == CircuitIssue::CoarseSetting ||
                            w.issue == CircuitIssue::LittleReserve)
                    << static_cast<int>(w.issue);
            }
        }
    }
    EXPECT_EQ(r.hasErrors, anyError);
    EXPECT_NEAR(r.totalFlow, total, 1e-12);
}

const LimitCase kLimitCases[] = {
    {"one circuit throttles the least drop", {Loop("A", 2.0, 0.2)}, -1, 0, 0, 23.0, {3.0}, {{}}},
    {"equal circuits share the header alike; the first is the index",
     {Loop("A", 2.0, 0.2), Loop("B", 2.0, 0.2), Loop("C", 2.0, 0.2)},
     -1,
     5.0,
     0,
     23.0,
     {3.0, 3.0, 3.0},
     {{}, {}, {}}},
    {"a given head equal to a circuit's drop leaves it without a valve",
     {Loop("A", 2.0, 0.2), Loop("B", 1.0, 0.1)},
     20.0,
     0,
     0,
     20.0,
     {-1, 10.0},
     {{CircuitIssue::PumpHeadTooLow}, {}}},
    {"a given head below a circuit's drop",
     {Loop("A", 2.0, 0.1), Loop("B", 1.0, 0.25)},
     22.0,
     2.0,
     1,
     20.0,
     {10.0, -1},
     {{}, {CircuitIssue::PumpHeadTooLow}}},
    {"a given head just above a circuit leaves its valve too little",
     {Loop("A", 2.0, 0.19), Loop("B", 1.0, 0.1)},
     20.0,
     0,
     0,
     20.0,
     {1.0, 10.0},
     {{CircuitIssue::BelowMinimumDrop}, {}}},
    {"control valves: authority from 0.6 down to 0.2",
     // (Q / Kvs)^2 over H = 0.5 bar: 0.3, 0.2 and 0.1 bar across the control valves.
     {Loop("A", 1.0, 0.16, 1.0 / std::sqrt(0.3)), Loop("B", 1.0, 0.1, 1.0 / std::sqrt(0.2)),
      Loop("C", 1.0, 0.1, 1.0 / std::sqrt(0.1))},
     50.0,
     0,
     0,
     50.0,
     {4.0, 20.0, 30.0},
     {{}, {CircuitIssue::LowAuthority}, {CircuitIssue::VeryLowAuthority}}},
    {"a fixed size that cannot pass the Kv",
     {Loop("A", 2.0, 0.2), Loop("B", 30.0, 0.1, 0.0, 20)},
     -1,
     0,
     0,
     23.0,
     {3.0, 13.0},
     {{}, {CircuitIssue::FixedSizeCannot}}},
};
INSTANTIATE_TEST_SUITE_P(Cases, BalancingLimits, ::testing::ValuesIn(kLimitCases));

TEST(Balancing, FixedSizeAndToleranceAreHonoured) {
    std::vector<Circuit> circuits = {Loop("A", 3.0, 0.2), Loop("B", 3.0, 0.1, 0.0, 40)};
    SystemData system;
    BalancingResult r = BalanceSystem(circuits, system, Tables());
    ASSERT_TRUE(r.circuits[1].hasValve);
    EXPECT_EQ(r.circuits[1].size, 40);
    // Any rounding of the setting is beyond a tolerance of nought.
    system.settings.tolerance = 0.0;
    r = BalanceSystem(circuits, system, Tables());
    for (const CircuitResult& c : r.circuits) {
        EXPECT_EQ(Has(c, CircuitIssue::FlowOffTolerance), c.setting != c.opening);
    }
    // The stronger authority warning replaces the weaker one and both limits are settings.
    circuits = {Loop("A", 1.0, 0.1, 1.0 / std::sqrt(0.1))};  // N = 0.1 / 0.13
    system = SystemData();
    system.settings.authorityLow = 0.9;
    system.settings.authorityVeryLow = 0.8;
    r = BalanceSystem(circuits, system, Tables());
    EXPECT_TRUE(Has(r.circuits[0], CircuitIssue::VeryLowAuthority));
    EXPECT_FALSE(Has(r.circuits[0], CircuitIssue::LowAuthority));
    EXPECT_NEAR(r.circuits[0].authority, 0.1 / 0.23, 1e-12);
}

// The noise check gives every valve the figures of its sizing row, and warns as the hint does.
TEST(Balancing, NoiseCheckTakesTheSizingRowsFigures) {
    // A circuit close to the pump throttles 2.4 bar at 5 bar abs and 90 C: it cavitates.
    const std::vector<Circuit> circuits = {Loop("far", 4.0, 2.5), Loop("near", 4.0, 0.13)};
    SystemData system;
    system.noiseCheck = true;
    system.inletPressure = 5.0;
    system.supplyTemperature = 90.0;
    const BalancingResult r = BalanceSystem(circuits, system, Tables());
    for (std::size_t i = 0; i < circuits.size(); ++i) {
        const CircuitResult& c = r.circuits[i];
        ASSERT_TRUE(c.hasValve);
        ASSERT_TRUE(c.noiseChecked);
        SizingInput input;
        input.pressureDrop = c.valveDrop;
        input.flow = c.flow;
        input.inletPressure = 5.0;
        input.temperature = 90.0;
        input.noiseOption = true;
        ASSERT_TRUE(PrepareSizingInput(input));
        bool found = false;
        for (const SizingResult& row : SizingResults(input, TestDataDir())) {
            if (row.size != c.size) continue;
            found = true;
            EXPECT_DOUBLE_EQ(c.cavitation, row.cavitation);
            EXPECT_DOUBLE_EQ(c.noise, row.noise);
            EXPECT_DOUBLE_EQ(c.opening, row.opening);
        }
        EXPECT_TRUE(found);
    }
    EXPECT_GT(r.circuits[1].cavitation, 1.0);
    EXPECT_TRUE(Has(r.circuits[1], CircuitIssue::Cavitation) ||
                Has(r.circuits[1], CircuitIssue::HeavyCavitation));
    EXPECT_LT(r.circuits[0].cavitation, 1.0);

    // A drop beyond the inlet pressure less the vapour pressure is outside the noise method:
    // the valve is still chosen, without noise figures.
    system.inletPressure = 2.5;
    const BalancingResult beyond = BalanceSystem(circuits, system, Tables());
    EXPECT_TRUE(beyond.circuits[1].hasValve);
    EXPECT_FALSE(beyond.circuits[1].noiseChecked);
    EXPECT_TRUE(Has(beyond.circuits[1], CircuitIssue::NoNoiseCheck));
}

// Reads lines of numbers that python3-iapws prints for the given script.
std::vector<std::vector<double>> FromIapws(const std::string& script) {
    std::vector<std::vector<double>> rows;
    const std::string command = "/usr/bin/python3 -c '" + script + "'";
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return rows;
    char line[512];
    while (std::fgets(line, sizeof line, pipe) != nullptr) {
        std::istringstream in(line);
        std::vector<double> row;
        double value = 0;
        while (in >> value)
            row.push_back(value);
        rows.push_back(row);
    }
    pclose(pipe);
    return rows;
}

// c_p and density of the water a heat load is carried by, against IAPWS-IF97 as python3-iapws
// has it (c_p in kJ/(kg K), density in kg/m3).
TEST(Balancing, WaterPropertiesAgreeWithIapws) {
    const auto rows = FromIapws(
        "from iapws import IAPWS97\n"
        "for t in (1, 10, 25, 40, 55, 70, 85, 100, 120, 150, 180, 200):\n"
        "    for p in (2, 6, 16):\n"
        "        if p / 10.0 > IAPWS97(T=t + 273.15, x=0).P:\n"
        "            w = IAPWS97(T=t + 273.15, P=p / 10.0)\n"
        "            print(t, p, w.cp, w.rho)\n");
    // Every pair but those below the boiling pressure (150 C at 2 bar, 180 and 200 C at 2
    // and 6 bar).
    ASSERT_EQ(rows.size(), 31u) << "python3-iapws is needed (scripts/install-deps.sh)";
    for (const auto& row : rows) {
        ASSERT_EQ(row.size(), 4u);
        const double t = row[0], p = row[1];
        SCOPED_TRACE(testing::Message() << t << " C, " << p << " bar");
        EXPECT_NEAR(WaterHeatCapacity(t, p) / 1000.0 / row[2], 1.0, 1e-7);
        // The density along saturation, within what compression up to 16 bar makes.
        EXPECT_NEAR(WaterDensity(t) / row[3], 1.0, 1e-3);
    }
    // Below its boiling pressure the water is taken at that pressure.
    EXPECT_EQ(WaterHeatCapacity(200.0, 2.0), WaterHeatCapacity(200.0, VapourPressure(200.0)));
}

// Water at the valves boils where their inlet pressure is not above the vapour pressure at the
// supply temperature: at 200 C that is some 15.5 bar, at 100 C the atmosphere's 1.013 bar.
TEST(Balancing, TheWaterBoilsAtTheValvesBelowItsVapourPressure) {
    const struct {
        double inletPressure, supplyTemperature;
        bool boils;
    } cases[] = {
        {2.0, 200.0, true}, {15.0, 200.0, true}, {16.0, 200.0, false},
        {1.0, 100.0, true}, {1.1, 100.0, false}, {2.0, 50.0, false},
    };
    for (const auto& c : cases) {
        SystemData system;
        system.inletPressure = c.inletPressure;
        system.supplyTemperature = c.supplyTemperature;
        EXPECT_EQ(WaterBoilsAtValves(system), c.boils)
            << c.inletPressure << " bar, " << c.supplyTemperature << " C";
    }
}

TEST(Balancing, FlowFromHeatLoad) {
    // 10 kW at 20 K, 70 C supply: the water at 60 C, hand-worked with c_p 4.1848 kJ/(kg K)
    // and 983.2 kg/m3: 10 / (4.1848 x 20) kg/s = 0.11948 kg/s = 0.4375 m3/h.
    Circuit c;
    c.fromHeatLoad = true;
    c.heatLoad = 10000.0;
    c.temperatureDifference = 20.0;
    SystemData system;
    system.supplyTemperature = 70.0;
    system.returnTemperature = 60.0;  // not used: the circuit has its own difference
    EXPECT_NEAR(CircuitFlow(c, system), 0.4375, 0.0005);
    const double exact =
        10000.0 / (WaterHeatCapacity(60.0, 2.0) * 20.0) / WaterDensity(60.0) * 3600.0;
    EXPECT_DOUBLE_EQ(CircuitFlow(c, system), exact);
    // Without its own difference the circuit takes the system's, at the system's mean.
    c.temperatureDifference = 0.0;
    system.returnTemperature = 50.0;
    EXPECT_DOUBLE_EQ(CircuitFlow(c, system), exact);
    // Through the whole method: the flow the valve is sized for.
    const BalancingResult r = BalanceSystem({c}, system, Tables());
    EXPECT_DOUBLE_EQ(r.circuits[0].flow, exact);
    // A system whose return is as warm as its supply gives such a circuit nothing to size.
    system.returnTemperature = system.supplyTemperature;
    const BalancingResult none = BalanceSystem({c}, system, Tables());
    EXPECT_EQ(none.circuits[0].flow, 0.0);
    EXPECT_FALSE(none.circuits[0].hasValve);
    EXPECT_TRUE(Has(none.circuits[0], CircuitIssue::NoValveFits));
}

}  // namespace
