/*
 * Tests the table of circuits at two levels: the model, which takes typed text, keeps an undo
 * history and holds the balancing result, and the window, which adds pasting, CSV import and
 * message boxes. Expected figures come from the engine, called directly on the same loops, or from
 * the worked example. Circuits store m3/h, bar and W, while a bare number is read in the unit its
 * column shows. Messages answers the boxes in the window tests, so none waits for a user.
 */
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTableView>
#include <QTemporaryDir>
#include <fstream>
#include <string>
#include <vector>

#include "engine/Units.h"
#include "platform/qt/MessageBox.h"
#include "tests/ui/balancing/WorkedLoops.h"
#include "ui/balancing/CircuitTableModel.h"
#include "ui/balancing/CircuitsWindow.h"

namespace {

// Tab-separated, as cells copied from a spreadsheet are, with units written both with and without
// a space.
const char kLoopsWithHeading[] =
    "circuit\tflow\tdp\n"
    "Loop 1\t0.7gpm\t1.13psi\n"
    "Loop 2\t1.3 gpm\t6.9 psi\n"
    "Loop 3\t1.0gpm\t4.32psi\n";

// Answers every message box, keeping its text.
class Messages {
public:
    // The handler writes through `this`, so it must not outlast the object; the destructor puts
    // the earlier one back.
    Messages() {
        m_previous = SetMessageHandler([this](const MessageRequest& request) {
            texts.push_back(request.text);
            return IDOK;
        });
    }
    ~Messages() { SetMessageHandler(m_previous); }
    std::vector<QString> texts;

private:
    MessageHandler m_previous;
};

TEST(CircuitTable, EveryEditIsUndoneAndRedrawsOnlyItsRow) {
    CircuitList list = WorkedLoops();
    // Three loops and 1000 copies make 1003 rows, so a redraw of the whole table cannot pass for
    // one of row 500. The vector may be given one of its own elements even when push_back
    // reallocates.
    for (int i = 0; i < 1000; ++i)
        list.circuits.push_back(list.circuits[static_cast<std::size_t>(i % 3)]);
    CCircuitTableModel model(list);
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    // `field` points to the member of Circuit that the column writes, so one loop checks them all.
    // `expected` is in the stored unit: 12 typed as kPa is 0.12 bar, 3kW is 3000 W.
    struct Edit {
        int column;
        const char* text;
        double Circuit::*field;
        double expected;
    };
    const Edit edits[] = {
        {CCircuitTableModel::ColFlow, "2 gpm", &Circuit::flow, FlowToM3h(2.0, Gpm)},
        {CCircuitTableModel::ColFlow, "0.5", &Circuit::flow, 0.5},          // m3/h as shown
        {CCircuitTableModel::ColDrop, "12", &Circuit::pressureDrop, 0.12},  // kPa as shown
        {CCircuitTableModel::ColDrop, "2psi", &Circuit::pressureDrop, PressureToBar(2.0, Psi)},
        {CCircuitTableModel::ColKvs, "1.6", &Circuit::controlValveKvs, 1.6},
        {CCircuitTableModel::ColLoad, "3kW", &Circuit::heatLoad, 3000.0},
    };
    for (const Edit& e : edits) {
        SCOPED_TRACE(e.text);
        // Each turn ends with its edit redone, so this copy holds all the earlier edits and undo
        // has to bring back exactly those. The load, edited last, is still set after the loop.
        const Circuit before = model.List().circuits[500];
        // The turn before undid and redid its edit, which may have left signals here; only the
        // next edit's single signal is to be counted.
        changed.clear();
        ASSERT_TRUE(model.setData(model.index(500, e.column), e.text, Qt::EditRole));
        EXPECT_NEAR(model.List().circuits[500].*e.field, e.expected, 1e-9);
        ASSERT_EQ(changed.size(), 1);
        // The first two arguments of dataChanged are the top left and bottom right cells; with
        // both in row 500 no other row is redrawn.
        EXPECT_EQ(changed[0][0].toModelIndex().row(), 500);
        EXPECT_EQ(changed[0][1].toModelIndex().row(), 500);
        model.UndoStack().undo();
        EXPECT_TRUE(model.List().circuits[500] == before);
        model.UndoStack().redo();
        EXPECT_NEAR(model.List().circuits[500].*e.field, e.expected, 1e-9);
    }
    // The load made the circuit one given by heat load, with the system's difference.
    EXPECT_TRUE(model.List().circuits[500].fromHeatLoad);
    EXPECT_EQ(model.List().circuits[500].temperatureDifference, 0.0);

    // A value that cannot be read is refused with its reason, and nothing is recorded.
    const int steps = model.UndoStack().count();
    // A refused edit that was recorded would show in the step count, one that was partly applied
    // in this copy.
    const CircuitList kept = model.List();
    ASSERT_FALSE(model.setData(model.index(1, CCircuitTableModel::ColFlow), "fast", Qt::EditRole));
    EXPECT_FALSE(model.LastError().isEmpty());
    ASSERT_FALSE(model.setData(model.index(1, CCircuitTableModel::ColName), " ", Qt::EditRole));
    // 23 can be read as a number but is no nominal size, unlike 20 or 25.
    ASSERT_FALSE(model.setData(model.index(1, CCircuitTableModel::ColSize), "23", Qt::EditRole));
    EXPECT_EQ(model.UndoStack().count(), steps);
    EXPECT_TRUE(model.List() == kept);

    // Rows inserted and removed come back with undo.
    model.RemoveCircuits(1, 2);
    // Rows 1 and 2 are gone, 1003 - 2 = 1001. The whole list is compared after the undo, so they
    // must also return to their old places.
    EXPECT_EQ(model.rowCount(), 1001);
    model.UndoStack().undo();
    EXPECT_TRUE(model.List() == kept);
}

TEST(CircuitTable, BalanceGivesTheEnginesFiguresAndAnEditMakesItsRowStale) {
    CCircuitTableModel model(WorkedLoops());
    model.Balance(NoiseTableSet());
    // The engine runs apart from the model and with default system data, so the two agree only as
    // long as WorkedLoops keeps those defaults.
    const BalancingResult expected =
        BalanceSystem(WorkedLoops().circuits, SystemData(), NoiseTableSet());
    ASSERT_EQ(model.Result().circuits.size(), 3u);
    EXPECT_EQ(model.Result().indexCircuit, 1);
    // Doubles are compared exactly because both sides come from the same calculation on the same
    // input.
    EXPECT_EQ(model.Result().headerDrop, expected.headerDrop);
    for (int row = 0; row < 3; ++row) {
        const CircuitResult& r = expected.circuits[static_cast<std::size_t>(row)];
        EXPECT_EQ(model.data(model.index(row, CCircuitTableModel::ColValveSize), Qt::DisplayRole)
                      .toString(),
                  QString::number(r.size));
        // The shown text, read back as a number, must equal the engine's setting exactly, so the
        // display may not round any of it away.
        EXPECT_EQ(model.data(model.index(row, CCircuitTableModel::ColSetting), Qt::DisplayRole)
                      .toString()
                      .toDouble(),
                  r.setting);
    }
    EXPECT_EQ(model.data(model.index(1, CCircuitTableModel::ColIndex), Qt::DisplayRole), "*");
    // Loop 1 throttles 42.78 kPa.
    EXPECT_EQ(model.data(model.index(0, CCircuitTableModel::ColValveDrop), Qt::DisplayRole),
              "42.78");

    ASSERT_TRUE(model.setData(model.index(0, CCircuitTableModel::ColFlow), "0.3", Qt::EditRole));
    EXPECT_FALSE(model.RowBalanced(0));
    EXPECT_TRUE(model.RowBalanced(2));
    // A stale row shows no setting rather than the old one: an invalid QVariant leaves the cell
    // blank.
    EXPECT_FALSE(
        model.data(model.index(0, CCircuitTableModel::ColSetting), Qt::DisplayRole).isValid());
}

TEST(CircuitTable, WarningsAreOnTheirRow) {
    CircuitList list = WorkedLoops();
    list.system.pumpHeadGiven = true;
    list.system.pumpHead = 0.4;  // below loop 2's 47.6 kPa
    CCircuitTableModel model(list);
    model.Balance(NoiseTableSet());
    const QString warnings =
        model.data(model.index(1, CCircuitTableModel::ColWarnings), Qt::DisplayRole).toString();
    // The text is compared whole, so this row has that one warning and no other.
    EXPECT_EQ(warnings, "the pump head is too low for circuit Loop 2");
    EXPECT_EQ(model.data(model.index(1, CCircuitTableModel::ColName), Qt::ToolTipRole), warnings);
    // Every row's tooltip holds its own warnings, one a line, and a row without any has none.
    const BalancingResult expected = BalanceSystem(list.circuits, list.system, NoiseTableSet());
    for (int row = 0; row < 3; ++row) {
        const QVariant tip =
            model.data(model.index(row, CCircuitTableModel::ColDrop), Qt::ToolTipRole);
        const std::size_t count = expected.circuits[static_cast<std::size_t>(row)].warnings.size();
        EXPECT_EQ(tip.isValid(), count > 0) << row;
        // Breaks stand between warnings only, so one warning gives 0 and three give 2. None is a
        // case of its own, as count - 1 would be -1.
        EXPECT_EQ(tip.toString().count('\n'), count > 0 ? static_cast<int>(count) - 1 : 0) << row;
    }
}

TEST(CircuitsWindow, PastesWithAndWithoutHeadingAndRefusesABadCellWhole) {
    Messages messages;
    std::vector<CircuitList> seen;
    CCircuitsWindow window(CircuitList(), [&seen](const CircuitList& l) { seen.push_back(l); });
    ASSERT_TRUE(window.PasteText(kLoopsWithHeading));
    const CircuitList loops = WorkedLoops();
    ASSERT_EQ(window.Model().rowCount(), 3);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(window.Model().List().circuits[i].name, loops.circuits[i].name);
        // The pasted figures go through text and a unit conversion, so their last bits may differ
        // from the worked ones.
        EXPECT_NEAR(window.Model().List().circuits[i].flow, loops.circuits[i].flow, 1e-12);
        EXPECT_NEAR(window.Model().List().circuits[i].pressureDrop, loops.circuits[i].pressureDrop,
                    1e-12);
    }
    // The window reports its list through the callback given above; the last report has to be the
    // list as it now stands.
    ASSERT_FALSE(seen.empty());
    EXPECT_TRUE(seen.back() == window.Model().List());

    // Without a heading: circuit, flow, dp, kvs, size; Windows line ends.
    ASSERT_TRUE(window.PasteText("Room 4\t0.2\t10\t1.6\t20\r\nRoom 5\t0.3\t15\r\n"));
    // The rows go below the three already there, so Room 4 is row 3 and Room 5 row 4. Bare drops
    // are kPa: 15 is stored as 0.15 bar. Room 5 simply leaves out the last two cells.
    ASSERT_EQ(window.Model().rowCount(), 5);
    EXPECT_EQ(window.Model().List().circuits[3].controlValveKvs, 1.6);
    EXPECT_EQ(window.Model().List().circuits[3].fixedSize, 20);
    EXPECT_EQ(window.Model().List().circuits[4].pressureDrop, 0.15);
    EXPECT_TRUE(messages.texts.empty());

    // A bad cell is named with its row and column; nothing of the paste is added.
    const struct {
        const char* text;
        const char* named;
    } bad[] = {
        {"Loop 1\t0.7gpm\t1.13psi\nLoop 2\tfast\t6.9psi\n", "row 2, column 2 (flow)"},
        {"circuit\tdp\tflow\nA\t10\t0.2\nB\t-3\t0.2\n", "row 3, column 2 (dp)"},
        {"circuit\tflow\tcolour\nA\t0.2\tred\n", "row 1, column 3"},
    };
    // Rows and columns are named from 1 and a heading counts as a row: `fast` is in row 2 of a
    // paste without one, -3 in row 3 below one. The second paste also has dp ahead of flow, so
    // columns are found by their heading.
    for (const auto& b : bad) {
        SCOPED_TRACE(b.text);
        messages.texts.clear();
        EXPECT_FALSE(window.PasteText(b.text));
        // The first two pastes have a good row ahead of the bad cell, and that row is not kept
        // either.
        EXPECT_EQ(window.Model().rowCount(), 5);
        ASSERT_EQ(messages.texts.size(), 1u);
        EXPECT_TRUE(messages.texts[0].contains(b.named)) << messages.texts[0].toStdString();
    }
    // The paste is one step of the undo history.
    window.Model().UndoStack().undo();
    // One undo takes away both rooms, 5 - 2 = 3. A step left by a refused paste would have been
    // undone first and the count would still be 5.
    EXPECT_EQ(window.Model().rowCount(), 3);
}

// System data at which the water boils at the valves are refused when the window balances,
// naming the pressure and the temperature, and nothing is balanced.
TEST(CircuitsWindow, RefusesToBalanceWaterThatBoilsAtTheValves) {
    Messages messages;
    CircuitList list = WorkedLoops();
    // Water at 200 C has a vapour pressure of about 15.5 bar abs, far above the 2 bar set below.
    list.system.supplyTemperature = 200.0;
    list.system.inletPressure = 2.0;
    CCircuitsWindow window(list, {});
    window.OnBalance();
    ASSERT_EQ(messages.texts.size(), 1u);
    EXPECT_TRUE(messages.texts[0].contains(
        "the inlet pressure 2 bar abs is not above the vapour pressure of the water at the "
        "supply temperature 200 C"))
        << messages.texts[0].toStdString();
    EXPECT_FALSE(window.Model().HasResult());
}

TEST(CircuitsWindow, ImportsACsvFileThroughTheCommandLinesReader) {
    Messages messages;
    QTemporaryDir dir;
    const std::string path = dir.filePath("loops.csv").toStdString();
    // The unnamed stream is closed at the end of this statement, so the text is in the file before
    // the import opens it.
    std::ofstream(path) << "circuit,flow,dp\nLoop 1,0.7gpm,1.13psi\nLoop 2,1.3 gpm,6.9 psi\n";
    CCircuitsWindow window(CircuitList(), {});
    ASSERT_TRUE(window.ImportFile(QString::fromStdString(path)));
    EXPECT_EQ(window.Model().rowCount(), 2);
    // Opening the path again empties the file first. The new Loop 2 has no flow between its
    // commas, and an empty flow is refused, not read as zero.
    std::ofstream(path) << "circuit,flow,dp\nLoop 1,0.7gpm,1.13psi\nLoop 2,,6.9 psi\n";
    EXPECT_FALSE(window.ImportFile(QString::fromStdString(path)));
    // Still the two rows of the first import: the good Loop 1 ahead of the empty cell is not added
    // a second time.
    EXPECT_EQ(window.Model().rowCount(), 2);
    ASSERT_EQ(messages.texts.size(), 1u);
    // An import names the line of the file, heading included, where a paste names a row.
    EXPECT_TRUE(messages.texts[0].contains("line 3, column 2 (flow)"))
        << messages.texts[0].toStdString();
}

}  // namespace
