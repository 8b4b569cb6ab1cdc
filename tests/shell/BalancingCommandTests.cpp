#include <gtest/gtest.h>

#include <QAction>
#include <QUndoStack>
#include <string>

#include "document/ProjectFile.h"
#include "shell/CommandIds.h"
#include "tests/shell/ShellFixture.h"
#include "tests/support/DialogDriver.h"
#include "ui/balancing/CircuitTableModel.h"
#include "ui/balancing/CircuitsWindow.h"
#include "ui/list/ValveView.h"

namespace {

class BalancingCommand : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        ASSERT_TRUE(Start());
    }
};

TEST_F(BalancingCommand, TheCircuitsGoIntoTheProjectAndTheirValvesIntoTheList) {
    QAction* command = Frame().CommandAction(ID_BALANCE_CIRCUITS);
    ASSERT_NE(command, nullptr);
    EXPECT_EQ(command->text(), QStringLiteral("&Balance circuits..."));
    EXPECT_FALSE(Doc().IsModified());

    DialogDriver dialogs;
    dialogs.Expect([](QDialog& dialog) {
        auto* window = qobject_cast<CCircuitsWindow*>(&dialog);
        ASSERT_NE(window, nullptr);
        ASSERT_TRUE(window->PasteText(
            "circuit\tflow\tdp\nLoop 1\t0.7gpm\t1.13psi\nLoop 2\t1.3 gpm\t6.9 psi\n"));
        window->OnBalance();
        window->OnAddValves();
        dialog.accept();
    });
    ASSERT_TRUE(Frame().OnCommand(ID_BALANCE_CIRCUITS));
    // The paste is in the project and marks it modified; the valves are one step of the list.
    ASSERT_EQ(Doc().GetCircuitList().circuits.size(), 2u);
    EXPECT_EQ(Doc().GetCircuitList().circuits[1].name, "Loop 2");
    EXPECT_TRUE(Doc().IsModified());
    ASSERT_EQ(Doc().m_nValves, 2);
    EXPECT_EQ(Doc().m_pValves[0]->m_strNotes.rfind("Loop 1", 0), 0u);
    EXPECT_TRUE(Doc().m_pValves[1]->m_duty);

    // Saved as a project, the circuits are in the file.
    ProjectContents read;
    std::string error, notice;
    ASSERT_TRUE(ReadProjectFile(Doc().ProjectFileBytes(), read, error, notice)) << error;
    // (The file holds pascals to the micropascal.)
    const std::vector<Circuit>& held = Doc().GetCircuitList().circuits;
    ASSERT_EQ(read.circuits.circuits.size(), held.size());
    for (std::size_t i = 0; i < held.size(); ++i) {
        EXPECT_EQ(read.circuits.circuits[i].name, held[i].name);
        EXPECT_EQ(read.circuits.circuits[i].flow, held[i].flow);
        EXPECT_NEAR(read.circuits.circuits[i].pressureDrop, held[i].pressureDrop,
                    1e-11);  // bar: 1 µPa
    }
    EXPECT_TRUE(read.circuits.system == Doc().GetCircuitList().system);

    // The window's edits are one step of the list's history, the valves another: undone, the
    // project is as it was and no longer modified.
    ASSERT_NE(List().UndoStack(), nullptr);
    List().UndoStack()->undo();
    EXPECT_TRUE(Doc().GetCircuitList().circuits.empty());
    EXPECT_EQ(Doc().m_nValves, 2);
    EXPECT_TRUE(Doc().IsModified());
    List().UndoStack()->undo();
    EXPECT_EQ(Doc().m_nValves, 0);
    EXPECT_FALSE(Doc().IsModified());
}

}  // namespace
