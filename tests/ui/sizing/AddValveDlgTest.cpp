/*
 * Drives the sizing dialog through its real widgets and checks layout, accessible names, defaults,
 * enable rules, input checking, unit handling, locale and keyboard use. Most tests click or type
 * through the harness, run Calculate, then compare the widgets, the result rows and the messages
 * with m_duty, which holds the numbers as typed, and RunInput(), which holds them in base units.
 * Table-driven tests build a new dialog for each case where state must not carry over. Keyboard
 * tests need a shown and active window before they send keys, because focus depends on it.
 */
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <clocale>
#include <functional>
#include <string>

#include "SizingDialogHarness.h"
#include "platform/qt/DialogUnits.h"

namespace {

// Messages are compared as whole strings, so a change to the wording in the dialog must be made
// here as well.
const QString kNumber = QStringLiteral("Please enter a number.");
const QString kKvRange = QStringLiteral("Please enter a number between 0.1 and 1840.");
const QString kTooLong = QStringLiteral("Please enter no more than 31 characters.");
// Unlike the three texts above, this one comes once the fields have been read as numbers and the
// values themselves are rejected, so it names no field and the tests expect no focus change with
// it.
const QString kCheck = QStringLiteral("Check the input values");

TEST_F(SizingDialogTest, TemplateControlsSitAtTheirPlaces) {
    // Positions in the tables below are in dialog units, which scale with the dialog's font.
    // Converting through the dialog's own font keeps the expected pixels right on a machine with
    // other fonts.
    const DialogUnits du(dialog->font());
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Add new valve"));
    // Wider than the template, for the control valve's circuit beside it.
    EXPECT_EQ(dialog->size(), du.size(433, 257));

    // Drop-down lists are placed closed, as tall as the edit fields beside them.
    const struct {
        const char* id;
        // Null for controls that have no caption of their own; the text check is skipped for them.
        const char* text;
        int x, y, width, height;
    } controls[] = {
        {"addValveButton", "Add valve", 7, 236, 50, 14},
        {"closeButton", "Close", 256, 236, 50, 14},
        // The unit column moved right, to give the German pressure label its room.
        {"inletPressureUnitCombo", nullptr, 257, 25, 40, 14},
        {"temperatureUnitCombo", nullptr, 257, 60, 40, 14},
        {"inletPressureEdit", nullptr, 180, 25, 40, 14},
        {"temperatureEdit", nullptr, 180, 60, 40, 14},
        {"noiseCavitationCheck", "Noise/Cavitation", 180, 5, 65, 10},
        {"pressureDropEdit", nullptr, 19, 25, 40, 14},
        {"pressureDropUnitCombo", nullptr, 87, 25, 40, 14},
        {"flowEdit", nullptr, 19, 60, 40, 14},
        {"flowUnitCombo", nullptr, 87, 60, 40, 14},
        {"resultList", nullptr, 7, 140, 299, 87},
        {"calculateButton", "Calculate valves", 243, 119, 63, 14},
        {"valveParametersRadio", "Valve parameters", 10, 5, 69, 10},
        {"flowCoefficientRadio", "Use flow coefficient", 10, 85, 80, 10},
        {"kvEdit", nullptr, 21, 105, 40, 14},
        {"balancingSeriesRadio", "Quelm balancing valve series A and B", 119, 89, 181, 10},
        {"controlSeriesRadio", "Quelm control valve series C and D", 119, 100, 171, 10},
        {"circuitDropEdit", nullptr, 320, 27, 40, 14},
        {"minFlowEdit", nullptr, 320, 57, 40, 14},
        {"maxFlowEdit", nullptr, 320, 87, 40, 14},
    };
    for (const auto& c : controls) {
        SCOPED_TRACE(c.id);
        QWidget* control = Control(c.id);
        // Fatal, because the next lines dereference the pointer. It ends the whole test, so
        // controls further down the table are not checked after a missing one.
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(control->geometry(), du.rect(c.x, c.y, c.width, c.height));
        if (c.text) {
            EXPECT_EQ(Button(c.id)->text(), QString::fromUtf8(c.text));
        }
    }

    // The order of the rows matters here: they are matched by index against the labels
    // findChildren returns, since several labels share the text "Unit" and could not be told apart
    // by it. A new label needs its row at the position where it is created.
    const struct {
        const char* text;
        int x, y, width, height;
    } labels[] = {
        {"Unit", 257, 15, 13, 8},
        {"Unit", 257, 50, 13, 8},
        {"Abs. input pressure", 180, 15, 62, 8},
        {"Temperature", 180, 50, 50, 8},
        {"Pressure drop", 19, 15, 50, 8},
        {"Unit", 87, 15, 13, 8},
        {"Flow", 19, 50, 35, 8},
        {"Unit", 87, 50, 13, 8},
        {"Kv - value", 21, 95, 40, 8},
        // Added beside the template's controls: the Kv field's unit, Kv or Cv, and the unit
        // system under the series.
        {"Unit", 65, 95, 13, 8},
        {"Unit system", 119, 122, 36, 8},
        // In free room: the required Kv under the Kv box (empty until a calculation), the
        // noise method's label above its list in the button row.
        {"", 7, 128, 110, 8},
        {"Noise level by:", 131, 228, 122, 8},
        // Beside the template: the control valve's circuit, each field with its label and
        // the unit of the pressure drop or the flow, and the note on the recommendation.
        {"Circuit pressure drop", 320, 17, 100, 8},
        {"kPa", 364, 30, 56, 8},
        {"Minimum flow", 320, 47, 100, 8},
        {"dm3/s", 364, 60, 56, 8},
        {"Maximum flow", 320, 77, 100, 8},
        {"dm3/s", 364, 90, 56, 8},
        {"", 313, 128, 114, 99},
    };
    QList<QLabel*> shown = dialog->findChildren<QLabel*>();
    // The note over the empty list is placed over the list, not in the template's room.
    shown.removeAll(dialog->findChild<QLabel*>(QStringLiteral("noSizeLabel")));
    // Fatal, because the loop indexes the table with the label's position; with more labels than
    // rows it would read past the end of the array.
    ASSERT_EQ(shown.size(), int(std::size(labels)));
    for (int i = 0; i < shown.size(); ++i) {
        SCOPED_TRACE(labels[i].text);
        EXPECT_EQ(shown[i]->text(), QString::fromUtf8(labels[i].text));
        EXPECT_EQ(shown[i]->geometry(),
                  du.rect(labels[i].x, labels[i].y, labels[i].width, labels[i].height));
    }
    // The group boxes are only frames, stacked below the controls they frame.
    QList<QRect> frames;
    for (QGroupBox* box : dialog->findChildren<QGroupBox*>())
        frames << box->geometry();
    // Together with the containment check below, a count of four means the boxes are exactly these
    // four distinct frames, in whatever order they were created.
    EXPECT_EQ(frames.size(), 4);
    for (const QRect& frame : {du.rect(165, 5, 141, 75), du.rect(5, 5, 144, 75),
                               du.rect(5, 85, 106, 40), du.rect(313, 5, 114, 118)})
        EXPECT_TRUE(frames.contains(frame));
}

// A unit's position in its list is its code: DisabledFieldKeepsItsValueInTheUnitItWasTypedIn
// passes the same Kelvin value to setCurrentIndex and to TemperatureToCelsius. Inserting a unit in
// the middle would shift the codes after it, so the whole list is compared in order.
TEST_F(SizingDialogTest, DropDownsHoldTheUnitsInCodeOrderAndFieldsAreNamed) {
    const struct {
        const char* id;
        QStringList items;
        const char* name;
    } dropDowns[] = {
        // Units added later come after the original ones, which keep their codes.
        {"inletPressureUnitCombo",
         {"bar", "kPa", "Pa", "psia", "mbar", "psig", "bar g", "kPa g"},
         "Abs. input pressure unit"},
        {"temperatureUnitCombo", {"Celsius", "Kelvin", "\u00b0F"}, "Temperature unit"},
        {"pressureDropUnitCombo",
         {"bar", "kPa", "Pa", "psi", "ft H2O", "mbar", "m H2O"},
         "Pressure drop unit"},
        {"flowUnitCombo", {"m3/h", "dm3/s", "gpm", "l/s", "l/h"}, "Flow unit"},
        {0, {"Kv", "Cv"}, "Flow coefficient unit"},
    };
    for (const auto& d : dropDowns) {
        SCOPED_TRACE(d.id);
        // The row with a null id is the Kv/Cv list, which is found by its object name instead of
        // through the harness's DropDown.
        const QComboBox* list =
            d.id ? DropDown(d.id) : dialog->findChild<QComboBox*>(QStringLiteral("kvUnitCombo"));
        ASSERT_NE(list, nullptr);
        QStringList items;
        for (int i = 0; i < list->count(); ++i)
            items << list->itemText(i);
        EXPECT_EQ(items, d.items);
        EXPECT_EQ(list->accessibleName(), QString::fromUtf8(d.name));
    }
    const struct {
        const char* id;
        const char* name;
    } fields[] = {
        {"pressureDropEdit", "Pressure drop"},
        {"flowEdit", "Flow"},
        {"inletPressureEdit", "Abs. input pressure"},
        {"temperatureEdit", "Temperature"},
        {"kvEdit", "Kv - value"},
        {"resultList", "Results"},
    };
    // An edit field or list has no caption that a screen reader could read out, so its name has to
    // be set explicitly. The drop-downs were checked for theirs above.
    for (const auto& f : fields)
        EXPECT_EQ(Control(f.id)->accessibleName(), QString::fromUtf8(f.name)) << f.id;
}

TEST_F(SizingDialogTest, OpensWithTheDefaultDutyInParametersMode) {
    // Other tests lean on these defaults: 10 kPa and 1 dm3/s are the duty behind the 8 rows they
    // expect from a plain Calculate. Changing a default here means working out those row counts
    // again.
    EXPECT_EQ(Edit("pressureDropEdit")->text(), QStringLiteral("10"));
    EXPECT_EQ(DropDown("pressureDropUnitCombo")->currentText(), QStringLiteral("kPa"));
    EXPECT_EQ(Edit("flowEdit")->text(), QStringLiteral("1"));
    EXPECT_EQ(DropDown("flowUnitCombo")->currentText(), QStringLiteral("dm3/s"));
    EXPECT_EQ(Edit("inletPressureEdit")->text(), QStringLiteral("2"));
    EXPECT_EQ(DropDown("inletPressureUnitCombo")->currentText(), QStringLiteral("bar"));
    EXPECT_EQ(Edit("temperatureEdit")->text(), QStringLiteral("50"));
    EXPECT_EQ(DropDown("temperatureUnitCombo")->currentText(), QStringLiteral("Celsius"));
    EXPECT_EQ(Edit("kvEdit")->text(), QStringLiteral("1"));

    EXPECT_TRUE(Button("valveParametersRadio")->isChecked());
    EXPECT_FALSE(Button("flowCoefficientRadio")->isChecked());
    EXPECT_TRUE(Button("balancingSeriesRadio")->isChecked());
    EXPECT_FALSE(Button("controlSeriesRadio")->isChecked());
    EXPECT_FALSE(Button("noiseCavitationCheck")->isChecked());
    // The duty must agree with the buttons from the start, before any click has had a chance to
    // copy the state over.
    EXPECT_TRUE(dialog->m_duty.useParameters);
    EXPECT_EQ(dialog->m_duty.series, 1);

    // Disabled at the start for three different reasons: the noise inputs wait for the check box,
    // the Kv field for Kv mode, and the Add button for a selected row.
    for (const char* id : {"inletPressureEdit", "inletPressureUnitCombo", "temperatureEdit",
                           "temperatureUnitCombo", "kvEdit", "addValveButton"})
        EXPECT_FALSE(Control(id)->isEnabled()) << id;
    for (const char* id : {"pressureDropEdit", "pressureDropUnitCombo", "flowEdit", "flowUnitCombo",
                           "noiseCavitationCheck", "calculateButton", "closeButton"})
        EXPECT_TRUE(Control(id)->isEnabled()) << id;

    // Close is the default button, not Calculate, which is why Enter in a field cancels the
    // dialog, as the keyboard tests below expect.
    EXPECT_TRUE(Control<QPushButton>("closeButton")->isDefault());
    EXPECT_EQ(Headings(), (QStringList{"Valve size", "Opening"}));
    // Each column gets half the viewport less 10 pixels; a viewport 300 pixels wide gives two
    // columns of 140. maximumViewportSize() is the size without scroll bars, so the result doesn't
    // depend on whether one is showing.
    const int width = List()->maximumViewportSize().width() / 2 - 10;
    EXPECT_EQ(List()->columnWidth(0), width);
    EXPECT_EQ(List()->columnWidth(1), width);
    EXPECT_EQ(RowCount(), 0);
    // The working directory is process-wide, so code that opens files by relative path depends on
    // this. Going through QDir on both sides compares the paths in one spelling.
    EXPECT_EQ(QDir::currentPath(), QDir(QCoreApplication::applicationDirPath()).path());
}

// The rule behind the table: the duty fields and the check box follow parameters mode, the Kv
// field follows Kv mode, and the noise fields need both parameters mode and a checked box.
// Switching to Kv mode disables the box but keeps its check mark, so the noise fields come back
// with parameters mode.
TEST_F(SizingDialogTest, EnableRulesFollowModeAndCheckBox) {
    const struct {
        const char* name;
        // Applied in this order to a newly opened dialog, which starts in parameters mode with the
        // box unchecked; an empty list checks that starting state.
        std::vector<const char*> clicks;
        bool checked;
        bool dutyFields;   // 1007-1010
        bool kvField;      // 1016
        bool checkBox;     // 1006
        bool noiseFields;  // 1004, 1001, 1005, 1002
    } cases[] = {
        {"parameters, box unchecked", {}, false, true, false, true, false},
        {"parameters, box checked", {"noiseCavitationCheck"}, true, true, false, true, true},
        {"box checked and unchecked again",
         {"noiseCavitationCheck", "noiseCavitationCheck"},
         false,
         true,
         false,
         true,
         false},
        {"Kv mode, box unchecked", {"flowCoefficientRadio"}, false, false, true, false, false},
        {"Kv mode, box checked",
         {"noiseCavitationCheck", "flowCoefficientRadio"},
         true,
         false,
         true,
         false,
         false},
        {"back to parameters, box still checked",
         {"noiseCavitationCheck", "flowCoefficientRadio", "valveParametersRadio"},
         true,
         true,
         false,
         true,
         true},
        {"back to parameters, box unchecked",
         {"flowCoefficientRadio", "valveParametersRadio"},
         false,
         true,
         false,
         true,
         false},
        {"parameters pressed again",
         {"noiseCavitationCheck", "valveParametersRadio"},
         true,
         true,
         false,
         true,
         true},
        {"Kv mode pressed again",
         {"flowCoefficientRadio", "flowCoefficientRadio"},
         false,
         false,
         true,
         false,
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The new dialog is constructed before the old one is destroyed, so two exist for a moment
        // on the same document.
        dialog = std::make_unique<CAddValveDlg>(&document);
        for (const char* id : c.clicks)
            Click(id);
        EXPECT_EQ(Button("noiseCavitationCheck")->isChecked(), c.checked);
        for (const char* id :
             {"pressureDropEdit", "pressureDropUnitCombo", "flowEdit", "flowUnitCombo"})
            EXPECT_EQ(Control(id)->isEnabled(), c.dutyFields);
        EXPECT_EQ(Control("kvEdit")->isEnabled(), c.kvField);
        EXPECT_EQ(Control("noiseCavitationCheck")->isEnabled(), c.checkBox);
        for (const char* id : {"inletPressureEdit", "inletPressureUnitCombo", "temperatureEdit",
                               "temperatureUnitCombo"})
            EXPECT_EQ(Control(id)->isEnabled(), c.noiseFields) << id;
        // No extra column is needed, as the duty fields are enabled exactly when the calculation
        // uses the parameters.
        EXPECT_EQ(dialog->m_duty.useParameters, c.dutyFields);
    }
}

// A screen reader's Toggle action, the keyboard and a program setting the state must move
// the dialog exactly as a mouse click does.
TEST_F(SizingDialogTest, EnableRulesAndModesFollowTheButtonsHoweverTheyChange) {
    const struct {
        const char* name;
        // The ways differ in the signals they cause. setChecked() emits toggled() but not
        // clicked(), so a dialog that listened to clicked() alone would pass with the mouse and
        // fail when a program sets the state.
        std::function<void(QAbstractButton*)> press;
    } ways[] = {
        {"mouse click", [](QAbstractButton* b) { QTest::mouseClick(b, Qt::LeftButton); }},
        {"accessible Toggle action",
         [](QAbstractButton* b) {
             // A failed ASSERT in here leaves only this lambda, not the test; the step's
             // expectations then still run and fail as well.
             QAccessibleInterface* button = QAccessible::queryAccessibleInterface(b);
             ASSERT_NE(button, nullptr);
             ASSERT_NE(button->actionInterface(), nullptr);
             ASSERT_TRUE(button->actionInterface()->actionNames().contains(
                 QAccessibleActionInterface::toggleAction()));
             button->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
         }},
        {"space bar",
         [](QAbstractButton* b) {
             b->setFocus();
             QTest::keyClick(b, Qt::Key_Space);
         }},
        {"set by the program", [](QAbstractButton* b) { b->setChecked(!b->isChecked()); }},
    };
    // The steps run one after another on the same dialog, so each row states the result of all the
    // presses so far. Every radio button pressed is unchecked at that moment, and must be in any
    // new step: "set by the program" inverts the state, and the checked button of an exclusive
    // pair can't be switched off that way.
    const struct {
        const char* press;
        bool checked, parameters, noiseFields;
        int series;
    } steps[] = {
        {"noiseCavitationCheck", true, true, true, 1},
        {"flowCoefficientRadio", true, false, false, 1},
        {"valveParametersRadio", true, true, true, 1},
        {"controlSeriesRadio", true, true, true, 2},
        {"noiseCavitationCheck", false, true, false, 2},
        {"flowCoefficientRadio", false, false, false, 2},
        {"balancingSeriesRadio", false, false, false, 1},
        {"valveParametersRadio", false, true, false, 1},
    };
    for (const auto& way : ways) {
        dialog = std::make_unique<CAddValveDlg>(&document);
        dialog->show();
        // The space bar way gives the button the focus, which only takes effect in an active
        // window.
        ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
        for (const auto& step : steps) {
            SCOPED_TRACE(::testing::Message() << way.name << ", then " << step.press);
            way.press(Button(step.press));
            EXPECT_EQ(Button("noiseCavitationCheck")->isChecked(), step.checked);
            EXPECT_EQ(Button("valveParametersRadio")->isChecked(), step.parameters);
            // The two mode buttons must stay exact opposites; both on or both off would leave the
            // mode undefined.
            EXPECT_EQ(Button("flowCoefficientRadio")->isChecked(), !step.parameters);
            EXPECT_EQ(dialog->m_duty.useParameters, step.parameters);
            for (const char* id : {"pressureDropEdit", "pressureDropUnitCombo", "flowEdit",
                                   "flowUnitCombo", "noiseCavitationCheck"})
                EXPECT_EQ(Control(id)->isEnabled(), step.parameters) << id;
            EXPECT_EQ(Control("kvEdit")->isEnabled(), !step.parameters);
            for (const char* id : {"inletPressureEdit", "inletPressureUnitCombo", "temperatureEdit",
                                   "temperatureUnitCombo"})
                EXPECT_EQ(Control(id)->isEnabled(), step.noiseFields) << id;
            EXPECT_EQ(Button("balancingSeriesRadio")->isChecked(), step.series == 1);
            EXPECT_EQ(Button("controlSeriesRadio")->isChecked(), step.series == 2);
            EXPECT_EQ(dialog->m_duty.series, step.series);
        }
    }
}

// All four radio buttons sit in one dialog but form two exclusive pairs. If they were grouped as
// one, choosing a series would clear the mode, and the other way round.
TEST_F(SizingDialogTest, ModeAndSeriesPairsAreIndependent) {
    const struct {
        std::vector<const char*> clicks;
        bool parameters, flowCoefficient, balancing, control;
        int series;
    } cases[] = {
        {{"controlSeriesRadio"}, true, false, false, true, 2},
        {{"flowCoefficientRadio"}, false, true, true, false, 1},
        {{"flowCoefficientRadio", "controlSeriesRadio"}, false, true, false, true, 2},
        {{"controlSeriesRadio", "flowCoefficientRadio", "valveParametersRadio"},
         true,
         false,
         false,
         true,
         2},
        {{"controlSeriesRadio", "flowCoefficientRadio", "balancingSeriesRadio"},
         false,
         true,
         true,
         false,
         1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.clicks));
        dialog = std::make_unique<CAddValveDlg>(&document);
        for (const char* id : c.clicks)
            Click(id);
        EXPECT_EQ(Button("valveParametersRadio")->isChecked(), c.parameters);
        EXPECT_EQ(Button("flowCoefficientRadio")->isChecked(), c.flowCoefficient);
        EXPECT_EQ(Button("balancingSeriesRadio")->isChecked(), c.balancing);
        EXPECT_EQ(Button("controlSeriesRadio")->isChecked(), c.control);
        EXPECT_EQ(dialog->m_duty.series, c.series);
        EXPECT_EQ(dialog->m_duty.useParameters, c.parameters);
    }
}

TEST_F(SizingDialogTest, InputsAreCheckedBeforeAnythingIsCalculated) {
    // The mode decides which fields are enabled, and so which ones are checked at all: the inlet
    // pressure and temperature count only with the option, the Kv field only in Kv mode.
    enum Mode { Parameters, ParametersWithOption, KvMode };
    const struct {
        const char* name;
        Mode mode;
        const char* field;
        const char* text;
        // Points at one of the constants above, so that the kind of message can be told later by
        // comparing addresses.
        const QString* message;  // null: accepted
        const char* focus;       // field that gets the focus, 0 when none is expected
        // The count also shows which number was read. The 31 characters meaning 100 give 360 m3/h
        // at 0.1 bar, a Kv of about 1138 and 2 rows, whereas a flow misread as 1 would give the 8
        // rows of the default duty.
        int rows;                // rows listed after an accepted input
    } cases[] = {
        {"empty pressure drop", Parameters, "pressureDropEdit", "", &kNumber, "pressureDropEdit",
         0},
        {"comma in the flow", Parameters, "flowEdit", "1,5", &kNumber, "flowEdit", 0},
        {"text after the flow", Parameters, "flowEdit", "1.5 m3", &kNumber, "flowEdit", 0},
        {"word as inlet pressure", ParametersWithOption, "inletPressureEdit", "two", &kNumber,
         "inletPressureEdit", 0},
        // A field that cannot be edited is never the reason a calculation is refused.
        {"disabled temperature holding no number", Parameters, "temperatureEdit", "warm", nullptr,
         0, 8},
        {"disabled Kv out of range", Parameters, "kvEdit", "2000", nullptr, 0, 8},
        {"Kv below the range", KvMode, "kvEdit", "0.09", &kKvRange, "kvEdit", 0},
        {"Kv above the range", KvMode, "kvEdit", "1840.5", &kKvRange, "kvEdit", 0},
        {"Kv of zero", KvMode, "kvEdit", "0", &kKvRange, "kvEdit", 0},
        {"pressure drop of zero", Parameters, "pressureDropEdit", "0", &kCheck, 0, 0},
        {"flow of 0.0", Parameters, "flowEdit", "0.0", &kCheck, 0, 0},
        {"inlet pressure above 40 bar", ParametersWithOption, "inletPressureEdit", "40.0001",
         &kCheck, 0, 0},
        {"blanks and tabs around", Parameters, "pressureDropEdit", " \t10\t ", nullptr, 0, 8},
        // 100 written with 33 characters is refused, not cut to the 31 that read as 1.
        {"flow of 33 characters", Parameters, "flowEdit", "1.00000000000000000000000000000e2",
         &kTooLong, "flowEdit", 0},
        {"flow of 31 characters", Parameters, "flowEdit", "1.000000000000000000000000000e2",
         nullptr, 0, 2},
        // Below every size's smallest measured Kv (DN 20's 0.14): closed, nothing listed.
        {"lowest Kv", KvMode, "kvEdit", "0.1", nullptr, 0, 0},
        {"DN 20's first measured Kv", KvMode, "kvEdit", "0.14", nullptr, 0, 1},
        {"highest Kv, which no size passes", KvMode, "kvEdit", "1840", nullptr, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        dialog = std::make_unique<CAddValveDlg>(&document);
        ZeroNoiseTables tables;
        // Must come before Calculate. A folder without the noise tables can bring a message of its
        // own, which would upset the exact list of messages compared below.
        dialog->SetDataFolder(tables.path());
        dialog->show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
        if (c.mode == KvMode) Click("flowCoefficientRadio");
        if (c.mode == ParametersWithOption) Click("noiseCavitationCheck");
        Type(c.field, QString::fromUtf8(c.text));
        // Moves the focus away from the field first, so that finding it there afterwards proves
        // the refusal put it back.
        Button("calculateButton")->setFocus();
        // Drops whatever was recorded while the dialog was being set up, leaving only the messages
        // of this calculation.
        messages.clear();
        if (c.message) messages.Expect();

        Calculate();

        // Checked for refused inputs too: a refusal must leave the list empty.
        EXPECT_EQ(RowCount(), c.rows);
        if (!c.message) continue;
        // Fatal, because the lines below take the first message by index.
        ASSERT_EQ(messages.texts(), QStringList{*c.message});
        // Two sources of messages are told apart here. A field that can't be read or is out of its
        // range gets the application's caption and an exclamation mark; values that are readable
        // but unusable, such as a flow of 0.0, get "Error" and the error icon.
        const bool framework = c.message != &kCheck;
        EXPECT_EQ(messages.messages()[0].caption,
                  framework ? QStringLiteral("Quelm Valves") : QStringLiteral("Error"));
        EXPECT_EQ(messages.messages()[0].icon,
                  framework ? MessageIcon::Exclamation : MessageIcon::Error);
        if (c.focus) {
            EXPECT_EQ(dialog->focusWidget(), Control(c.focus));
            // The whole text is selected, so that the next key typed replaces the refused entry.
            EXPECT_EQ(Edit(c.focus)->selectedText(), Edit(c.focus)->text());
        }
    }
}

// Fields are read in a fixed order, pressure drop before flow, and reading ends at the first
// refusal. The typed 7 therefore never reaches the duty, which keeps its default of 1, and one
// message appears instead of one for each bad field.
TEST_F(SizingDialogTest, ExchangeStopsAtTheFirstRefusedField) {
    Type("pressureDropEdit", QStringLiteral("x"));
    Type("flowEdit", QStringLiteral("7"));
    messages.Expect();
    Calculate();
    EXPECT_EQ(messages.texts(), QStringList{kNumber});
    EXPECT_EQ(dialog->m_duty.flow, 1) << "the flow after the refused field was not read";
}

TEST_F(SizingDialogTest, BadKvLeftInTheDisabledFieldNeverBlocksACalculation) {
    // Kv 2000 typed in Kv mode, then back to parameters mode: the field can't take the focus,
    // so it can't be the reason Calculate is refused.
    Click("flowCoefficientRadio");
    // Not followed by Calculate, so the value is still unchecked text when the mode changes and
    // the field is disabled.
    Type("kvEdit", QStringLiteral("2000"));
    Click("valveParametersRadio");
    ASSERT_FALSE(Edit("kvEdit")->isEnabled());
    // The second run shows that the first left nothing behind, in the field or the duty, that
    // would make the next one fail.
    for (int attempt = 0; attempt < 2; ++attempt) {
        Calculate();
        EXPECT_EQ(RowCount(), 8);
    }
    EXPECT_EQ(messages.texts(), QStringList{});

    // Back in Kv mode the field counts again.
    Click("flowCoefficientRadio");
    messages.Expect();
    Calculate();
    EXPECT_EQ(messages.texts(), QStringList{kKvRange});
    // The 8 rows of the earlier runs are gone as well: a refused calculation clears the list
    // instead of leaving old results beside new input.
    EXPECT_EQ(RowCount(), 0);
}

TEST_F(SizingDialogTest, DisabledFieldKeepsItsValueInTheUnitItWasTypedIn) {
    // 353.15 K read once; then the disabled field holds no number: the run keeps 353.15 K
    // (80 C), not the 80 the member held in base units, which would be read as 80 K.
    Click("noiseCavitationCheck");
    DropDown("temperatureUnitCombo")->setCurrentIndex(Kelvin);
    Type("temperatureEdit", QStringLiteral("353.15"));
    Calculate();
    // Makes sure the first run was accepted, since that is what puts 353.15 into the duty. Without
    // it the checks at the end would be about the default temperature.
    ASSERT_GT(RowCount(), 0);
    // Unchecking the box disables the temperature field again, so the text typed next must be
    // ignored instead of refused.
    Click("noiseCavitationCheck");
    ASSERT_FALSE(Edit("temperatureEdit")->isEnabled());
    Type("temperatureEdit", QStringLiteral("warm"));
    Calculate();
    EXPECT_EQ(RowCount(), 8);
    EXPECT_EQ(messages.texts(), QStringList{});
    EXPECT_DOUBLE_EQ(dialog->m_duty.temperature, 353.15);
    // The run gets the base unit: 353.15 K - 273.15 = 80 C. The duty above must still hold 353.15,
    // because it is converted again on every run.
    EXPECT_DOUBLE_EQ(dialog->RunInput().temperature, TemperatureToCelsius(353.15, Kelvin));
}

// Guards against writing converted values back. If the duty took over the base units, a second
// Calculate would convert them again and work from a different flow and pressure drop.
TEST_F(SizingDialogTest, FieldsKeepWhatWasTypedAfterCalculating) {
    Calculate();
    EXPECT_EQ(Edit("pressureDropEdit")->text(), QStringLiteral("10"));
    EXPECT_EQ(Edit("flowEdit")->text(), QStringLiteral("1"));
    EXPECT_EQ(Edit("kvEdit")->text(), QStringLiteral("1")) << "not the computed Kv";
    // The duty keeps the typed numbers and the computed Kv; the run had them in base units.
    EXPECT_DOUBLE_EQ(dialog->m_duty.flow, 1);
    EXPECT_DOUBLE_EQ(dialog->m_duty.pressureDrop, 10);
    // Base units are m3/h and bar: 1 dm3/s x 3.6 = 3.6 m3/h, and 10 kPa / 100 = 0.1 bar.
    EXPECT_DOUBLE_EQ(dialog->RunInput().flow, 3.6);
    EXPECT_DOUBLE_EQ(dialog->RunInput().pressureDrop, 0.1);
    // Kv = flow / sqrt(pressure drop) = 3.6 / sqrt(0.1) = 11.3842, from the base units. It goes
    // into the duty only; the Kv field goes on showing 1.
    EXPECT_NEAR(dialog->m_duty.kv, 11.384199, 1e-6);
}

// Sets the desktop locale to German for one test: Qt's default locale always, the C
// library's too where the system has a German locale.
class GermanDesktop {
public:
    // With a null name setlocale() only reports the current setting. The pointer it returns may be
    // overwritten by the next call, so the text is copied into a string before the body changes
    // the locale.
    GermanDesktop() : m_qtLocale(QLocale()), m_cLocale(std::setlocale(LC_ALL, nullptr)) {
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "de_DE"}) {
            // setlocale() returns null and changes nothing for a name the system doesn't know, so
            // the first name that works wins. If none does, the C locale stays as it was and only
            // Qt's is German.
            if (std::setlocale(LC_ALL, name)) break;
        }
    }
    // Both settings are process-wide. Restoring them in the destructor also covers a test that
    // leaves early through a failed ASSERT, which would otherwise pass German numbers on to the
    // tests after it.
    ~GermanDesktop() {
        std::setlocale(LC_ALL, m_cLocale.c_str());
        QLocale::setDefault(m_qtLocale);
    }

private:
    QLocale m_qtLocale;
    std::string m_cLocale;
};

TEST_F(SizingDialogTest, NumbersIgnoreTheDesktopLocale) {
    GermanDesktop german;
    // Proves that the switch took effect; otherwise the rest could pass without having tested
    // anything.
    ASSERT_EQ(QLocale().decimalPoint(), QStringLiteral(","));
    // The fixture's dialog was built before the locale changed, so a new one is made under the
    // German setting.
    dialog = std::make_unique<CAddValveDlg>(&document);

    dialog->m_duty.kv = 0.25;
    // Passing false copies the duty into the fields; a field filled with locale-aware formatting
    // would show "0,25".
    dialog->UpdateData(false);
    EXPECT_EQ(Edit("kvEdit")->text(), QStringLiteral("0.25"));

    Type("flowEdit", QStringLiteral("1.5"));
    Calculate();
    ASSERT_GT(RowCount(), 0);
    EXPECT_EQ(Record(0).m_strFlow, "1.5 dm3/s");
    // 1.5 dm3/s is 5.4 m3/h, and 5.4 / sqrt(0.1) = 17.08, shown with one decimal and a point.
    EXPECT_EQ(Record(0).m_strKv, "17.1");

    // A valid number to a German reader, but the dialog accepts the decimal point only, whatever
    // the desktop says.
    Type("flowEdit", QStringLiteral("1,5"));
    messages.Expect();
    Calculate();
    EXPECT_EQ(messages.texts(), QStringList{kNumber});
    EXPECT_EQ(RowCount(), 0);
}

class SizingDialogKeyboardTest : public SizingDialogTest {
protected:
    // The dialog already exists when this runs. A failed ASSERT here skips the test body. Tests
    // that replace the dialog must show and activate the new one themselves, as this happens only
    // once per test.
    void SetUp() override {
        dialog->show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
    }
};

// The actions capture the fixture and not a dialog, so each one looks up the current dialog when
// it is called and acts on the one built for its own case.
TEST_F(SizingDialogKeyboardTest, EnterInAFieldEscapeAndTheCloseBoxAllCancel) {
    const struct {
        const char* name;
        std::function<void()> act;
    } cases[] = {
        {"Enter in the flow field",
         [this] {
             // A line edit leaves Return to the dialog, which presses its default button, Close.
             Edit("flowEdit")->setFocus();
             QTest::keyClick(Edit("flowEdit"), Qt::Key_Return);
         }},
        {"Escape", [this] { QTest::keyClick(dialog.get(), Qt::Key_Escape); }},
        {"close box", [this] { dialog->close(); }},
        {"Close button", [this] { Click("closeButton"); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        dialog = std::make_unique<CAddValveDlg>(&document);
        dialog->show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
        Calculate();
        ASSERT_EQ(RowCount(), 8);
        // A new dialog's result is 0, the same value as Rejected. Setting -1 first makes sure the
        // value checked below was written by the action under test.
        dialog->setResult(-1);
        c.act();
        EXPECT_FALSE(dialog->isVisible());
        EXPECT_EQ(dialog->result(), QDialog::Rejected);
        // The dialog is hidden but not destroyed, so its list can still be read.
        EXPECT_EQ(RowCount(), 0) << "the rows and their records go with the dialog's run";
        EXPECT_TRUE(messages.messages().empty());
    }
}

// A push button with the focus takes Return itself, ahead of the default button. The 8 rows show
// that Calculate really ran, and the visible dialog that Close did not.
TEST_F(SizingDialogKeyboardTest, EnterOnAnotherPushButtonPressesThatButton) {
    Button("calculateButton")->setFocus();
    QTest::keyClick(Button("calculateButton"), Qt::Key_Return);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(RowCount(), 8);
}

// Tab stops at the enabled controls in template order; a radio pair is one stop, at its
// checked button, and the arrow keys choose within the pair. The noise method's choice, added
// later, comes last.
TEST_F(SizingDialogKeyboardTest, TabVisitsTheControlsInTemplateOrder) {
    // Disabled controls are no tab stops, so the list depends on the mode: in Kv mode the duty and
    // noise fields drop out, while the Kv field and its unit list come in.
    const struct {
        const char* name;
        std::vector<const char*> clicks;
        QStringList stops;
    } cases[] = {
        {"parameters mode with the option",
         {"noiseCavitationCheck"},
         {"addValveButton", "calculationSheetButton", "closeButton", "inletPressureUnitCombo",
          "temperatureUnitCombo", "inletPressureEdit", "temperatureEdit", "noiseCavitationCheck",
          "pressureDropEdit", "pressureDropUnitCombo", "flowEdit", "flowUnitCombo", "resultList",
          "calculateButton", "valveParametersRadio", "balancingSeriesRadio", "unitSystemCombo",
          "noiseMethodCombo"}},
        {"Kv mode, control series",
         {"flowCoefficientRadio", "controlSeriesRadio"},
         {"addValveButton", "calculationSheetButton", "closeButton", "resultList",
          "calculateButton", "flowCoefficientRadio", "kvEdit", "kvUnitCombo", "controlSeriesRadio",
          "unitSystemCombo", "noiseMethodCombo"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        dialog = std::make_unique<CAddValveDlg>(&document);
        dialog->show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
        for (const char* id : c.clicks)
            Click(id);
        Calculate();
        // The Add and calculation sheet buttons are enabled only with a selected row; without one
        // they would be skipped and the walk could not begin at the Add button.
        SelectRow(0);
        ASSERT_TRUE(Button("addValveButton")->isEnabled());
        Button("addValveButton")->setFocus();

        QStringList visited;
        // Goes one step beyond the list: 18 stops give 19 names, the last of which must be the Add
        // button again. This shows that the tab order closes into a ring with no extra stop at its
        // end.
        for (int step = 0; step <= c.stops.size(); ++step) {
            // Recorded before Tab is pressed, so the first name is the starting control itself.
            visited << QApplication::focusWidget()->objectName();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        EXPECT_EQ(visited, c.stops + QStringList{"addValveButton"});
    }
}

TEST_F(SizingDialogKeyboardTest, ResultListIsUsableByKeyboard) {
    Calculate();
    // Tabbing into the list makes its first row current; Space selects it, arrows move on.
    List()->setFocus(Qt::TabFocusReason);
    QTest::keyClick(List(), Qt::Key_Space);
    EXPECT_TRUE(List()->topLevelItem(0)->isSelected());
    EXPECT_TRUE(Button("addValveButton")->isEnabled());
    QTest::keyClick(List(), Qt::Key_Down);
    EXPECT_TRUE(List()->topLevelItem(1)->isSelected());
    // The selection moves with the arrow key and does not grow, so there is one selected row for
    // the Add button to act on.
    EXPECT_FALSE(List()->topLevelItem(0)->isSelected());
    EXPECT_TRUE(Button("addValveButton")->isEnabled());

    // Arrow keys move between the buttons of one radio pair and choose them.
    Button("balancingSeriesRadio")->setFocus();
    QTest::keyClick(Button("balancingSeriesRadio"), Qt::Key_Down);
    EXPECT_TRUE(Button("controlSeriesRadio")->isChecked());
    EXPECT_EQ(dialog->m_duty.series, 2);
    // The arrow key stays inside the series pair, so the mode buttons in the same dialog keep
    // their state.
    EXPECT_TRUE(Button("valveParametersRadio")->isChecked());
}

}  // namespace
