// The sizing dialog's control valve in its circuit: its fields beside the template, the rows'
// authority and installed openings, and the recommendation by authority.
#include <QLabel>

#include "SizingDialogHarness.h"
#include "document/SizingSession.h"

namespace {

// Adds to the shared dialog fixture what these tests repeat: one duty typed into the fields, the
// note's text, and a single answer for the three circuit fields.
class ControlValveDialogTest : public SizingDialogTest {
protected:
    // The worked example: 5 m3/h across 20 kPa in the control series.
    void EnterWorkedExample(const char* circuitDrop) const {
        // The series goes first because the circuit fields are enabled for the control series but
        // not for the balancing one.
        Click("controlSeriesRadio");
        // The unit is chosen before the number is typed, since a change of unit converts figures
        // already in the fields. The pressure drop's unit is not touched, so 20 means kPa as long
        // as the dialog still has its starting unit.
        DropDown("flowUnitCombo")->setCurrentIndex(M3h);
        Type("flowEdit", QStringLiteral("5"));
        Type("pressureDropEdit", QStringLiteral("20"));
        // An empty string leaves the circuit drop blank, which the test of a range without its
        // circuit relies on.
        Type("circuitDropEdit", QString::fromUtf8(circuitDrop));
    }
    QString Note() const {
        return dialog->findChild<QLabel*>(QStringLiteral("controlNoteLabel"))->text();
    }
    // Returns the state of the circuit drop field and checks that both flow fields agree with it,
    // so one result speaks for all three.
    bool ControlFieldsEnabled() const {
        const bool enabled = Edit("circuitDropEdit")->isEnabled();
        EXPECT_EQ(Edit("minFlowEdit")->isEnabled(), enabled);
        EXPECT_EQ(Edit("maxFlowEdit")->isEnabled(), enabled);
        return enabled;
    }
};

TEST_F(ControlValveDialogTest, FieldsCountForTheControlSeriesWithPressureDropAndFlow) {
    EXPECT_FALSE(ControlFieldsEnabled());
    Click("controlSeriesRadio");
    EXPECT_TRUE(ControlFieldsEnabled());
    // The control series is still chosen here, so the change of calculation mode alone must switch
    // the fields off.
    Click("flowCoefficientRadio");
    EXPECT_FALSE(ControlFieldsEnabled());
    Click("valveParametersRadio");
    EXPECT_TRUE(ControlFieldsEnabled());
    // The mode is back on pressure drop and flow, so this time the series alone switches them off.
    Click("balancingSeriesRadio");
    EXPECT_FALSE(ControlFieldsEnabled());
    // Empty, they change nothing: the rows are the template's two columns.
    Click("controlSeriesRadio");
    Calculate();
    EXPECT_EQ(Headings(), (QStringList{"Valve size", "Opening"}));
    EXPECT_EQ(Note(), QString());
}

TEST_F(ControlValveDialogTest, WorkedExampleRowsAndRecommendation) {
    EnterWorkedExample("20");
    Calculate();
    EXPECT_EQ(Headings(), (QStringList{"Valve size", "Opening", "Authority"}));
    ASSERT_EQ(RowCount(), 8);
    // Authority falls as the size grows, because a larger valve takes less pressure when fully
    // open while the circuit's share stays the same.
    EXPECT_EQ(Column(2).mid(0, 3), (QStringList{"0.44", "0.42", "0.20"}));
    // DN 25 and 32 leave no reserve; DN 40 is the highest authority that does.
    EXPECT_TRUE(List()->topLevelItem(2)->font(0).bold());
    // DN 25 has the higher authority but is not bold: reserve is required first, and authority
    // then ranks the sizes that have it.
    EXPECT_FALSE(List()->topLevelItem(0)->font(0).bold());
    EXPECT_TRUE(
        Note().startsWith("Recommended as a control valve: DN 40, the highest authority "
                          "(0.20)"))
        << Note().toStdString();
    const QString tip = List()->topLevelItem(0)->toolTip(0);
    EXPECT_TRUE(tip.contains("Installed gain: 2.33 at the design flow")) << tip.toStdString();
    EXPECT_TRUE(tip.contains("Control valve authority 0.44 is below 0.5")) << tip.toStdString();
    // The valve added keeps its circuit with its duty.
    EXPECT_TRUE(Record(2).m_duty && Record(2).m_duty->control.circuitDropGiven);

    // A smaller circuit drop: DN 25 reaches 0.61.
    Type("circuitDropEdit", QStringLiteral("10"));
    Calculate();
    // Authority is the fully open valve's drop over that drop plus the circuit's. From x / (x +
    // 20) = 0.44, x is about 15.7 kPa, and 15.7 / (15.7 + 10) gives 0.61.
    EXPECT_EQ(Column(2).front(), QStringLiteral("0.61"));
}

TEST_F(ControlValveDialogTest, LoadRangeColumnsAndTheNearestSize) {
    EnterWorkedExample("20");
    Type("minFlowEdit", QStringLiteral("0.1"));
    Type("maxFlowEdit", QStringLiteral("6.5"));
    Calculate();
    EXPECT_EQ(Headings(), (QStringList{"Valve size", "Opening", "Authority", "Opening at min. flow",
                                       "Opening at max. flow"}));
    // The design point leaves 20 + 20 = 40 kPa for valve and circuit together. At 6.5 m3/h the
    // circuit takes 20 x 1.3² = 33.8 kPa, so the valve has 6.2 kPa left and needs about Kv 26,
    // which is 85% on DN 50. The minimum flow has no opening to show, hence the dash.
    EXPECT_EQ(Cells(3), (QStringList{"50", "64%", "0.07", "-", "85%"}));
    for (int row = 0; row < RowCount(); ++row)
        EXPECT_FALSE(List()->topLevelItem(row)->font(0).bold()) << row;
    // At 0.1 m3/h the circuit takes almost nothing, so the valve faces nearly 0.4 bar: 0.1 /
    // sqrt(0.4) = 0.158. DN 50 fails at this end alone, as its 85% at maximum flow is inside the
    // limits.
    EXPECT_EQ(Note(), QStringLiteral("No size keeps its installed openings within 10% to 90% of "
                                     "the stroke; the nearest is DN 50: the minimum flow needs "
                                     "Kv 0.158, below the first measured Kv 1.01: the valve "
                                     "controls on its seat"));
}

TEST_F(ControlValveDialogTest, ARangeThatCannotBeIsRefusedAtItsField) {
    // The flow limits are judged against the design flow of 5 m3/h: a minimum of 6 lies above it
    // and a maximum of 4 below it.
    const struct {
        const char* field;
        const char* text;
        const char* message;
    } cases[] = {
        {"minFlowEdit", "6", "The minimum flow must be greater than 0 and not above the flow."},
        {"maxFlowEdit", "4", "The maximum flow must not be below the flow."},
        {"circuitDropEdit", "-1", "The circuit pressure drop cannot be negative."},
        {"minFlowEdit", "x", "Please enter a number."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field);
        // The cases share one dialog, so all the fields are filled or emptied again; otherwise the
        // bad text of one case would still be there in the next.
        EnterWorkedExample("20");
        Type("minFlowEdit", QString());
        Type("maxFlowEdit", QString());
        Type(c.field, QString::fromUtf8(c.text));
        messages.clear();
        messages.Expect();
        Calculate();
        EXPECT_EQ(messages.texts(), QStringList{QString::fromUtf8(c.message)});
        EXPECT_EQ(RowCount(), 0);
        EXPECT_EQ(dialog->focusWidget(), Edit(c.field));
    }
    // The range without its circuit drop.
    EnterWorkedExample("");
    Type("minFlowEdit", QStringLiteral("1"));
    messages.clear();
    messages.Expect();
    Calculate();
    // The focus goes to the blank circuit drop, not to the minimum flow that made it necessary.
    EXPECT_EQ(dialog->focusWidget(), Edit("circuitDropEdit"));
}

TEST_F(ControlValveDialogTest, TheUnitsOfPressureDropAndFlowConvertTheCircuitToo) {
    EnterWorkedExample("20");
    Type("minFlowEdit", QStringLiteral("3.6"));
    DropDown("pressureDropUnitCombo")->setCurrentIndex(Bar);
    // 20 kPa is 0.2 bar. The circuit drop has a unit label instead of a list of its own and
    // follows the unit of the pressure drop.
    EXPECT_EQ(Edit("circuitDropEdit")->text(), QStringLiteral("0.2"));
    EXPECT_EQ(Control<QLabel>("circuitDropUnitLabel")->text(), QStringLiteral("bar"));
    DropDown("flowUnitCombo")->setCurrentIndex(Dm3s);
    // 3.6 m3/h is 1 dm3/s. The empty maximum must stay empty and not turn into a 0, which would
    // count as an entry.
    EXPECT_EQ(Edit("minFlowEdit")->text(), QStringLiteral("1"));
    EXPECT_EQ(Edit("maxFlowEdit")->text(), QString());
    EXPECT_EQ(Control<QLabel>("minFlowUnitLabel")->text(), QStringLiteral("dm3/s"));
}

// Edit valve fills the circuit back in, in the units of the dialog's fields.
TEST_F(ControlValveDialogTest, EditValveFillsTheCircuitBackIn) {
    SizingSession session;
    EnteredDuty duty;
    duty.series = ValveSeries::Control;
    duty.pressureDrop = 0.2;
    duty.pressureDropUnit = Bar;
    duty.flow = 5;
    duty.flowUnit = M3h;
    // The circuit figures are given in other units than the duty's on purpose: 15 kPa must come
    // back as 0.15 bar, and 1.5 dm3/s as 5.4 m3/h.
    duty.control.circuitDropGiven = true;
    duty.control.circuitDrop = 15;
    duty.control.circuitDropUnit = KPa;
    // No minimum flow is marked as given, so its field must stay empty and its column must be left
    // out of the rows.
    duty.control.maxFlowGiven = true;
    duty.control.maxFlow = 1.5;
    duty.control.maxFlowUnit = Dm3s;
    ASSERT_TRUE(session.Run(duty, "data"));
    // The callback would receive the edited record; this test ends before anything is confirmed
    // and looks at what BeginEdit put in the dialog.
    dialog->BeginEdit(session.RecordOf(2), [](const CValveRecord&) { return true; });
    EXPECT_EQ(Edit("circuitDropEdit")->text(), QStringLiteral("0.15"));
    EXPECT_EQ(Edit("minFlowEdit")->text(), QString());
    EXPECT_EQ(Edit("maxFlowEdit")->text(), QStringLiteral("5.4"));
    // No calculation was started by hand, so these columns show that BeginEdit also lists the rows
    // for the duty.
    EXPECT_EQ(Headings(),
              (QStringList{"Valve size", "Opening", "Authority", "Opening at max. flow"}));
}

}  // namespace
