#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include "document/CircuitSheet.h"
#include "engine/Units.h"
#include "tests/ui/balancing/WorkedLoops.h"

namespace {

// One circuit of 1 m3/h and 10 kPa behind a control valve of Kvs 2.5: the valve takes
// (1 / 2.5)^2 = 0.16 bar, D = 26 kPa, H = 29 kPa, N = 16 / 29.
CircuitList ControlledCircuit() {
    CircuitList list;
    Circuit c;
    c.name = "Coil";
    c.flow = 1.0;
    c.pressureDrop = 0.10;
    c.controlValveKvs = 2.5;
    list.circuits.push_back(c);
    return list;
}

// 10 kW at the system's 50/40 C: c_p at 45 C about 4180 J/(kg K), m = 0.2392 kg/s, and with a
// density of 990.2 kg/m3 Q = 0.8697 m3/h.
CircuitList HeatLoadCircuit() {
    CircuitList list;
    Circuit c;
    c.name = "Radiators";
    c.fromHeatLoad = true;
    c.heatLoad = 10000.0;
    c.pressureDrop = 0.05;
    list.circuits.push_back(c);
    return list;
}

const SheetLine* FindLine(const CalculationSheet& sheet, const char* section, const char* key) {
    for (const SheetSection& s : sheet.sections) {
        if (s.key != section) continue;
        for (const SheetLine& line : s.lines)
            if (std::strcmp(line.key, key) == 0) return &line;
    }
    return nullptr;
}

struct SheetCase {
    const char* name;
    CircuitList (*list)();
    std::size_t row;
    const char* section;
    const char* key;
    double expected;
    double tolerance;
};

const SheetCase kCases[] = {
    // The worked example: loop 2 is the index circuit, H = 6.9 psi + 3 kPa.
    {"loop 1 H", WorkedLoops, 0, "system", "H", 50.57, 0.005},
    {"loop 1 valve drop", WorkedLoops, 0, "circuit", "dp_b", 42.78, 0.005},
    {"loop 1 Kv", WorkedLoops, 0, "circuit", "Kv", 0.243, 0.0005},
    {"loop 1 is not the index", WorkedLoops, 0, "circuit", "index", 0.0, 0.0},
    {"loop 2 is the index", WorkedLoops, 1, "circuit", "index", 1.0, 0.0},
    {"loop 2 throttles dp_min", WorkedLoops, 1, "circuit", "dp_b", 3.0, 1e-9},
    {"loop 3 Kv", WorkedLoops, 2, "circuit", "Kv", 0.498, 0.0005},
    // The valve's own sheet sizes it for its drop, in bar.
    {"loop 1 valve's duty", WorkedLoops, 0, "duty", "dp", 0.4278, 0.00005},
    {"control valve drop", ControlledCircuit, 0, "circuit", "dp_control_valve", 16.0, 1e-9},
    {"control valve D", ControlledCircuit, 0, "circuit", "D", 26.0, 1e-9},
    {"authority", ControlledCircuit, 0, "circuit", "authority", 16.0 / 29.0, 1e-9},
    {"c_p", HeatLoadCircuit, 0, "system", "c_p", 4180.0, 2.0},
    {"mean temperature", HeatLoadCircuit, 0, "system", "T_mean", 45.0, 1e-9},
    {"mass flow", HeatLoadCircuit, 0, "circuit", "m_dot", 0.2392, 0.0002},
    {"flow from the load", HeatLoadCircuit, 0, "circuit", "Q", 0.8697, 0.0005},
};

TEST(CircuitSheet, ShowsEveryStepOfTheBalancing) {
    for (const SheetCase& c : kCases) {
        SCOPED_TRACE(c.name);
        const CircuitList list = c.list();
        const BalancingResult result = BalanceSystem(list.circuits, list.system, NoiseTableSet());
        const CalculationSheet sheet =
            CircuitCalculationSheet(list, result, c.row, NoiseTableSet());
        const SheetLine* line = FindLine(sheet, c.section, c.key);
        ASSERT_NE(line, nullptr);
        EXPECT_NEAR(line->value, c.expected, c.tolerance);
    }
}

TEST(CircuitSheet, NamesWhatSetsTheFiguresAndLeavesOutWhatDoesNotApply) {
    const CircuitList loops = WorkedLoops();
    const BalancingResult result = BalanceSystem(loops.circuits, loops.system, NoiseTableSet());
    const CalculationSheet sheet = CircuitCalculationSheet(loops, result, 0, NoiseTableSet());
    EXPECT_EQ(sheet.title, "Calculation sheet: circuit Loop 1");
    // H was computed from the index circuit, which the line names.
    EXPECT_NE(FindLine(sheet, "system", "H")->source.find("Loop 2"), std::string::npos);
    // No control valve, no heat load: neither authority nor water properties.
    EXPECT_EQ(FindLine(sheet, "circuit", "authority"), nullptr);
    EXPECT_EQ(FindLine(sheet, "system", "c_p"), nullptr);

    // A pump head given too low leaves the circuit without a valve, and the sheet says why.
    CircuitList low = loops;
    low.system.pumpHeadGiven = true;
    low.system.pumpHead = 0.40;
    const BalancingResult starved = BalanceSystem(low.circuits, low.system, NoiseTableSet());
    const CalculationSheet starvedSheet = CircuitCalculationSheet(low, starved, 1, NoiseTableSet());
    const SheetLine* drop = FindLine(starvedSheet, "circuit", "dp_b");
    ASSERT_NE(drop, nullptr);
    EXPECT_TRUE(std::isnan(drop->value));
    EXPECT_EQ(drop->state, LineState::NotWorkedOut);
    EXPECT_STREQ(drop->reason, "none: D \u2265 H");
    EXPECT_NE(FindLine(starvedSheet, "system", "H")->source.find("given"), std::string::npos);
    EXPECT_EQ(FindLine(starvedSheet, "duty", "dp"), nullptr);
    const std::string text = CalculationSheetText(starvedSheet);
    EXPECT_NE(text.find("the pump head is too low for circuit Loop 2"), std::string::npos);
}

}  // namespace
