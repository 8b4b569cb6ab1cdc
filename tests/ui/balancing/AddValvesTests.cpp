#include <gtest/gtest.h>

#include <QString>
#include <string>
#include <vector>

#include "document/CircuitValves.h"
#include "tests/ui/balancing/WorkedLoops.h"
#include "tests/ui/sizing/SizingDialogHarness.h"

namespace {

// The valves of the balanced worked example against what the sizing dialog writes when the
// valve's drop (kPa) and the loop's flow (m3/h) are typed into it and the same size is chosen.
class AddValvesToList : public SizingDialogTest {
protected:
    // The record of the dialog's row for a size, after typing the duty.
    CValveRecord DialogRecord(double dropKPa, double flowM3h, int size) {
        dialog = std::make_unique<CAddValveDlg>(&document);
        Click("valveParametersRadio");
        Click("balancingSeriesRadio");
        DropDown("pressureDropUnitCombo")->setCurrentIndex(KPa);
        Type("pressureDropEdit", QString::number(dropKPa, 'g', 17));
        DropDown("flowUnitCombo")->setCurrentIndex(M3h);
        Type("flowEdit", QString::number(flowM3h, 'g', 17));
        Calculate();
        for (int row = 0; row < RowCount(); ++row) {
            const CValveRecord& record = Record(row);
            if (record.m_duty && record.m_duty->size == size) return record;
        }
        ADD_FAILURE() << "the dialog offers no DN " << size;
        return CValveRecord();
    }
};

TEST_F(AddValvesToList, EachValveIsTheSizingDialogsRecordWithItsCircuitInTheNote) {
    const CircuitList list = WorkedLoops();
    const BalancingResult result = BalanceSystem(list.circuits, list.system, NoiseTableSet());
    const std::vector<CValveRecord> valves =
        BalancingValveRecords(list, result, {0, 2}, NoiseTableSet());
    ASSERT_EQ(valves.size(), 2u);
    const int rows[] = {0, 2};
    for (std::size_t i = 0; i < 2; ++i) {
        const CircuitResult& c = result.circuits[static_cast<std::size_t>(rows[i])];
        CValveRecord expected = DialogRecord(c.valveDrop * 100.0, c.flow, c.size);
        const std::string& name = list.circuits[static_cast<std::size_t>(rows[i])].name;
        expected.m_strNotes =
            expected.m_strNotes.empty() ? name : name + ", " + expected.m_strNotes;
        EXPECT_EQ(valves[i], expected) << name;
        ASSERT_TRUE(valves[i].m_duty);
        EXPECT_EQ(valves[i].m_duty->size, c.size);
    }
    EXPECT_EQ(valves[0].m_strNotes.rfind("Loop 1", 0), 0u);
}

}  // namespace
