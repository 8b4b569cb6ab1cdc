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

const QString kNumber = QStringLiteral("Please enter a number.");
const QString kKvRange = QStringLiteral("Please enter a number between 0.1 and 1840.");
const QString kTooLong = QStringLiteral("Please enter no more than 31 characters.");
const QString kCheck = QStringLiteral("Check the input values");

TEST_F(SizingDialogTest, TemplateControlsSitAtTheirPlaces) {
    const DialogUnits du(dialog->font());
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Add new valve"));
    EXPECT_EQ(dialog->size(), du.size(315, 257));

    // Drop-down lists are placed closed, as tall as the edit fields beside them.
    const struct {
        int id;
        const char* text;
        int x, y, width, height;
    } controls[] = {
        {1013, "Add valve", 7, 236, 50, 14},
        {2, "Close", 256, 236, 50, 14},
        {1001, nullptr, 250, 25, 40, 14},
        {1002, nullptr, 250, 60, 40, 14},
        {1004, nullptr, 180, 25, 40, 14},
        {1005, nullptr, 180, 60, 40, 14},
        {1006, "Noise/Cavitation", 180, 5, 65, 10},
        {1007, nullptr, 19, 25, 40, 14},
        {1008, nullptr, 87, 25, 40, 14},
        {1009, nullptr, 19, 60, 40, 14},
        {1010, nullptr, 87, 60, 40, 14},
        {1011, nullptr, 7, 140, 299, 87},
        {1012, "Calculate valves", 243, 119, 63, 14},
        {1014, "Valve parameters", 10, 5, 69, 10},
        {1015, "Use flow coefficient", 10, 85, 80, 10},
        {1016, nullptr, 21, 105, 40, 14},
        {1022, "Quelm balancing valve series A and B", 119, 89, 181, 10},
        {1023, "Quelm control valve series C and D", 119, 100, 171, 10},
    };
    for (const auto& c : controls) {
        SCOPED_TRACE(c.id);
        QWidget* control = Control(c.id);
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(control->geometry(), du.rect(c.x, c.y, c.width, c.height));
        if (c.text) {
            EXPECT_EQ(Button(c.id)->text(), QString::fromUtf8(c.text));
        }
    }

    const struct {
        const char* text;
        int x, y, width, height;
    } labels[] = {
        {"Unit", 250, 15, 13, 8},
        {"Unit", 250, 50, 13, 8},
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
        {"Noise level by:", 140, 228, 110, 8},
    };
    QList<QLabel*> shown = dialog->findChildren<QLabel*>();
    // The note over the empty list is placed over the list, not in the template's room.
    shown.removeAll(dialog->findChild<QLabel*>(QStringLiteral("NoSizeNote")));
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
    EXPECT_EQ(frames.size(), 3);
    for (const QRect& frame :
         {du.rect(165, 5, 141, 75), du.rect(5, 5, 144, 75), du.rect(5, 85, 106, 40)})
        EXPECT_TRUE(frames.contains(frame));
}

TEST_F(SizingDialogTest, DropDownsHoldTheUnitsInCodeOrderAndFieldsAreNamed) {
    const struct {
        int id;
        QStringList items;
        const char* name;
    } dropDowns[] = {
        // Units added later come after the original ones, which keep their codes.
        {1001,
         {"bar", "kPa", "Pa", "psia", "mbar", "psig", "bar g", "kPa g"},
         "Abs. input pressure unit"},
        {1002, {"Celsius", "Kelvin", "\u00b0F"}, "Temperature unit"},
        {1008, {"bar", "kPa", "Pa", "psi", "ft H2O", "mbar", "m H2O"}, "Pressure drop unit"},
        {1010, {"m3/h", "dm3/s", "gpm", "l/s", "l/h"}, "Flow unit"},
        {0, {"Kv", "Cv"}, "Flow coefficient unit"},
    };
    for (const auto& d : dropDowns) {
        SCOPED_TRACE(d.id);
        const QComboBox* list =
            d.id ? DropDown(d.id) : dialog->findChild<QComboBox*>(QStringLiteral("KvUnit"));
        ASSERT_NE(list, nullptr);
        QStringList items;
        for (int i = 0; i < list->count(); ++i)
            items << list->itemText(i);
        EXPECT_EQ(items, d.items);
        EXPECT_EQ(list->accessibleName(), QString::fromUtf8(d.name));
    }
    const struct {
        int id;
        const char* name;
    } fields[] = {
        {1007, "Pressure drop"}, {1009, "Flow"},       {1004, "Abs. input pressure"},
        {1005, "Temperature"},   {1016, "Kv - value"}, {1011, "Results"},
    };
    for (const auto& f : fields)
        EXPECT_EQ(Control(f.id)->accessibleName(), QString::fromUtf8(f.name)) << f.id;
}

TEST_F(SizingDialogTest, OpensWithTheDefaultDutyInParametersMode) {
    EXPECT_EQ(Edit(1007)->text(), QStringLiteral("10"));
    EXPECT_EQ(DropDown(1008)->currentText(), QStringLiteral("kPa"));
    EXPECT_EQ(Edit(1009)->text(), QStringLiteral("1"));
    EXPECT_EQ(DropDown(1010)->currentText(), QStringLiteral("dm3/s"));
    EXPECT_EQ(Edit(1004)->text(), QStringLiteral("2"));
    EXPECT_EQ(DropDown(1001)->currentText(), QStringLiteral("bar"));
    EXPECT_EQ(Edit(1005)->text(), QStringLiteral("50"));
    EXPECT_EQ(DropDown(1002)->currentText(), QStringLiteral("Celsius"));
    EXPECT_EQ(Edit(1016)->text(), QStringLiteral("1"));

    EXPECT_TRUE(Button(1014)->isChecked());
    EXPECT_FALSE(Button(1015)->isChecked());
    EXPECT_TRUE(Button(1022)->isChecked());
    EXPECT_FALSE(Button(1023)->isChecked());
    EXPECT_FALSE(Button(1006)->isChecked());
    EXPECT_TRUE(dialog->m_duty.useParameters);
    EXPECT_EQ(dialog->m_duty.series, 1);

    for (int id : {1004, 1001, 1005, 1002, 1016, 1013})
        EXPECT_FALSE(Control(id)->isEnabled()) << id;
    for (int id : {1007, 1008, 1009, 1010, 1006, 1012, 2})
        EXPECT_TRUE(Control(id)->isEnabled()) << id;

    EXPECT_TRUE(Control<QPushButton>(2)->isDefault());
    EXPECT_EQ(Headings(), (QStringList{"Valve size", "Opening"}));
    const int width = List()->maximumViewportSize().width() / 2 - 10;
    EXPECT_EQ(List()->columnWidth(0), width);
    EXPECT_EQ(List()->columnWidth(1), width);
    EXPECT_EQ(RowCount(), 0);
    EXPECT_EQ(QDir::currentPath(), QDir(QCoreApplication::applicationDirPath()).path());
}

TEST_F(SizingDialogTest, EnableRulesFollowModeAndCheckBox) {
    const struct {
        const char* name;
        std::vector<int> clicks;
        bool checked;
        bool dutyFields;   // 1007-1010
        bool kvField;      // 1016
        bool checkBox;     // 1006
        bool noiseFields;  // 1004, 1001, 1005, 1002
    } cases[] = {
        {"parameters, box unchecked", {}, false, true, false, true, false},
        {"parameters, box checked", {1006}, true, true, false, true, true},
        {"box checked and unchecked again", {1006, 1006}, false, true, false, true, false},
        {"Kv mode, box unchecked", {1015}, false, false, true, false, false},
        {"Kv mode, box checked", {1006, 1015}, true, false, true, false, false},
        {"back to parameters, box still checked",
         {1006, 1015, 1014},
         true,
         true,
         false,
         true,
         true},
        {"back to parameters, box unchecked", {1015, 1014}, false, true, false, true, false},
        {"parameters pressed again", {1006, 1014}, true, true, false, true, true},
        {"Kv mode pressed again", {1015, 1015}, false, false, true, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        dialog = std::make_unique<CAddValveDlg>(&document);
        for (int id : c.clicks)
            Click(id);
        EXPECT_EQ(Button(1006)->isChecked(), c.checked);
        for (int id : {1007, 1008, 1009, 1010})
            EXPECT_EQ(Control(id)->isEnabled(), c.dutyFields);
        EXPECT_EQ(Control(1016)->isEnabled(), c.kvField);
        EXPECT_EQ(Control(1006)->isEnabled(), c.checkBox);
        for (int id : {1004, 1001, 1005, 1002})
            EXPECT_EQ(Control(id)->isEnabled(), c.noiseFields) << id;
        EXPECT_EQ(dialog->m_duty.useParameters, c.dutyFields);
    }
}

// A screen reader's Toggle action, the keyboard and a program setting the state must move
// the dialog exactly as a mouse click does.
TEST_F(SizingDialogTest, EnableRulesAndModesFollowTheButtonsHoweverTheyChange) {
    const struct {
        const char* name;
        std::function<void(QAbstractButton*)> press;
    } ways[] = {
        {"mouse click", [](QAbstractButton* b) { QTest::mouseClick(b, Qt::LeftButton); }},
        {"accessible Toggle action",
         [](QAbstractButton* b) {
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
    const struct {
        int press;
        bool checked, parameters, noiseFields;
        int series;
    } steps[] = {
        {1006, true, true, true, 1},    {1015, true, false, false, 1},
        {1014, true, true, true, 1},    {1023, true, true, true, 2},
        {1006, false, true, false, 2},  {1015, false, false, false, 2},
        {1022, false, false, false, 1}, {1014, false, true, false, 1},
    };
    for (const auto& way : ways) {
        dialog = std::make_unique<CAddValveDlg>(&document);
        dialog->show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
        for (const auto& step : steps) {
            SCOPED_TRACE(::testing::Message() << way.name << ", then " << step.press);
            way.press(Button(step.press));
            EXPECT_EQ(Button(1006)->isChecked(), step.checked);
            EXPECT_EQ(Button(1014)->isChecked(), step.parameters);
            EXPECT_EQ(Button(1015)->isChecked(), !step.parameters);
            EXPECT_EQ(dialog->m_duty.useParameters, step.parameters);
            for (int id : {1007, 1008, 1009, 1010, 1006})
                EXPECT_EQ(Control(id)->isEnabled(), step.parameters) << id;
            EXPECT_EQ(Control(1016)->isEnabled(), !step.parameters);
            for (int id : {1004, 1001, 1005, 1002})
                EXPECT_EQ(Control(id)->isEnabled(), step.noiseFields) << id;
            EXPECT_EQ(Button(1022)->isChecked(), step.series == 1);
            EXPECT_EQ(Button(1023)->isChecked(), step.series == 2);
            EXPECT_EQ(dialog->m_duty.series, step.series);
        }
    }
}

TEST_F(SizingDialogTest, ModeAndSeriesPairsAreIndependent) {
    const struct {
        std::vector<int> clicks;
        bool parameters, flowCoefficient, balancing, control;
        int series;
    } cases[] = {
        {{1023}, true, false, false, true, 2},
        {{1015}, false, true, true, false, 1},
        {{1015, 1023}, false, true, false, true, 2},
        {{1023, 1015, 1014}, true, false, false, true, 2},
        {{1023, 1015, 1022}, false, true, true, false, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.clicks));
        dialog = std::make_unique<CAddValveDlg>(&document);
        for (int id : c.clicks)
            Click(id);
        EXPECT_EQ(Button(1014)->isChecked(), c.parameters);
        EXPECT_EQ(Button(1015)->isChecked(), c.flowCoefficient);
        EXPECT_EQ(Button(1022)->isChecked(), c.balancing);
        EXPECT_EQ(Button(1023)->isChecked(), c.control);
        EXPECT_EQ(dialog->m_duty.series, c.series);
        EXPECT_EQ(dialog->m_duty.useParameters, c.parameters);
    }
}

TEST_F(SizingDialogTest, InputsAreCheckedBeforeAnythingIsCalculated) {
    enum Mode { Parameters, ParametersWithOption, KvMode };
    const struct {
        const char* name;
        Mode mode;
        int field;
        const char* text;
        const QString* message;  // null: accepted
        int focus;               // field that gets the focus, 0 when none is expected
        int rows;                // rows listed after an accepted input
    } cases[] = {
        {"empty pressure drop", Parameters, 1007, "", &kNumber, 1007, 0},
        {"comma in the flow", Parameters, 1009, "1,5", &kNumber, 1009, 0},
        {"text after the flow", Parameters, 1009, "1.5 m3", &kNumber, 1009, 0},
        {"word as inlet pressure", ParametersWithOption, 1004, "two", &kNumber, 1004, 0},
        // A field that cannot be edited is never the reason a calculation is refused.
        {"disabled temperature holding no number", Parameters, 1005, "warm", nullptr, 0, 8},
        {"disabled Kv out of range", Parameters, 1016, "2000", nullptr, 0, 8},
        {"Kv below the range", KvMode, 1016, "0.09", &kKvRange, 1016, 0},
        {"Kv above the range", KvMode, 1016, "1840.5", &kKvRange, 1016, 0},
        {"Kv of zero", KvMode, 1016, "0", &kKvRange, 1016, 0},
        {"pressure drop of zero", Parameters, 1007, "0", &kCheck, 0, 0},
        {"flow of 0.0", Parameters, 1009, "0.0", &kCheck, 0, 0},
        {"inlet pressure above 40 bar", ParametersWithOption, 1004, "40.0001", &kCheck, 0, 0},
        {"blanks and tabs around", Parameters, 1007, " \t10\t ", nullptr, 0, 8},
        // 100 written with 33 characters is refused, not cut to the 31 that read as 1.
        {"flow of 33 characters", Parameters, 1009, "1.00000000000000000000000000000e2", &kTooLong,
         1009, 0},
        {"flow of 31 characters", Parameters, 1009, "1.000000000000000000000000000e2", nullptr, 0,
         2},
        // Below every size's smallest measured Kv (DN 20's 0.14): closed, nothing listed.
        {"lowest Kv", KvMode, 1016, "0.1", nullptr, 0, 0},
        {"DN 20's first measured Kv", KvMode, 1016, "0.14", nullptr, 0, 1},
        {"highest Kv, which no size passes", KvMode, 1016, "1840", nullptr, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        dialog = std::make_unique<CAddValveDlg>(&document);
        ZeroNoiseTables tables;
        dialog->SetDataFolder(tables.path());
        dialog->show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
        if (c.mode == KvMode) Click(1015);
        if (c.mode == ParametersWithOption) Click(1006);
        Type(c.field, QString::fromUtf8(c.text));
        Button(1012)->setFocus();
        messages.clear();
        if (c.message) messages.Expect();

        Calculate();

        EXPECT_EQ(RowCount(), c.rows);
        if (!c.message) continue;
        ASSERT_EQ(messages.texts(), QStringList{*c.message});
        const bool framework = c.message != &kCheck;
        EXPECT_EQ(messages.messages()[0].caption,
                  framework ? QStringLiteral("Quelm Valves") : QStringLiteral("Error"));
        EXPECT_EQ(messages.messages()[0].icon,
                  framework ? MessageIcon::Exclamation : MessageIcon::Error);
        if (c.focus) {
            EXPECT_EQ(dialog->focusWidget(), Control(c.focus));
            EXPECT_EQ(Edit(c.focus)->selectedText(), Edit(c.focus)->text());
        }
    }
}

TEST_F(SizingDialogTest, ExchangeStopsAtTheFirstRefusedField) {
    Type(1007, QStringLiteral("x"));
    Type(1009, QStringLiteral("7"));
    messages.Expect();
    Calculate();
    EXPECT_EQ(messages.texts(), QStringList{kNumber});
    EXPECT_EQ(dialog->m_duty.flow, 1) << "the flow after the refused field was not read";
}

TEST_F(SizingDialogTest, BadKvLeftInTheDisabledFieldNeverBlocksACalculation) {
    // Kv 2000 typed in Kv mode, then back to parameters mode: the field can't take the focus,
    // so it can't be the reason Calculate is refused.
    Click(1015);
    Type(1016, QStringLiteral("2000"));
    Click(1014);
    ASSERT_FALSE(Edit(1016)->isEnabled());
    for (int attempt = 0; attempt < 2; ++attempt) {
        Calculate();
        EXPECT_EQ(RowCount(), 8);
    }
    EXPECT_EQ(messages.texts(), QStringList{});

    // Back in Kv mode the field counts again.
    Click(1015);
    messages.Expect();
    Calculate();
    EXPECT_EQ(messages.texts(), QStringList{kKvRange});
    EXPECT_EQ(RowCount(), 0);
}

TEST_F(SizingDialogTest, DisabledFieldKeepsItsValueInTheUnitItWasTypedIn) {
    // 353.15 K read once; then the disabled field holds no number: the run keeps 353.15 K
    // (80 C), not the 80 the member held in base units, which would be read as 80 K.
    Click(1006);
    DropDown(1002)->setCurrentIndex(Kelvin);
    Type(1005, QStringLiteral("353.15"));
    Calculate();
    ASSERT_GT(RowCount(), 0);
    Click(1006);
    ASSERT_FALSE(Edit(1005)->isEnabled());
    Type(1005, QStringLiteral("warm"));
    Calculate();
    EXPECT_EQ(RowCount(), 8);
    EXPECT_EQ(messages.texts(), QStringList{});
    EXPECT_DOUBLE_EQ(dialog->m_duty.temperature, 353.15);
    EXPECT_DOUBLE_EQ(dialog->RunInput().temperature, TemperatureToCelsius(353.15, Kelvin));
}

TEST_F(SizingDialogTest, FieldsKeepWhatWasTypedAfterCalculating) {
    Calculate();
    EXPECT_EQ(Edit(1007)->text(), QStringLiteral("10"));
    EXPECT_EQ(Edit(1009)->text(), QStringLiteral("1"));
    EXPECT_EQ(Edit(1016)->text(), QStringLiteral("1")) << "not the computed Kv";
    // The duty keeps the typed numbers and the computed Kv; the run had them in base units.
    EXPECT_DOUBLE_EQ(dialog->m_duty.flow, 1);
    EXPECT_DOUBLE_EQ(dialog->m_duty.pressureDrop, 10);
    EXPECT_DOUBLE_EQ(dialog->RunInput().flow, 3.6);
    EXPECT_DOUBLE_EQ(dialog->RunInput().pressureDrop, 0.1);
    EXPECT_NEAR(dialog->m_duty.kv, 11.384199, 1e-6);
}

// Sets the desktop locale to German for one test: Qt's default locale always, the C
// library's too where the system has a German locale.
class GermanDesktop {
public:
    GermanDesktop() : m_qtLocale(QLocale()), m_cLocale(std::setlocale(LC_ALL, nullptr)) {
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "de_DE"}) {
            if (std::setlocale(LC_ALL, name)) break;
        }
    }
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
    ASSERT_EQ(QLocale().decimalPoint(), QStringLiteral(","));
    dialog = std::make_unique<CAddValveDlg>(&document);

    dialog->m_duty.kv = 0.25;
    dialog->UpdateData(false);
    EXPECT_EQ(Edit(1016)->text(), QStringLiteral("0.25"));

    Type(1009, QStringLiteral("1.5"));
    Calculate();
    ASSERT_GT(RowCount(), 0);
    EXPECT_EQ(Record(0).m_strFlow, "1.5 dm3/s");
    EXPECT_EQ(Record(0).m_strKv, "17.1");

    Type(1009, QStringLiteral("1,5"));
    messages.Expect();
    Calculate();
    EXPECT_EQ(messages.texts(), QStringList{kNumber});
    EXPECT_EQ(RowCount(), 0);
}

class SizingDialogKeyboardTest : public SizingDialogTest {
protected:
    void SetUp() override {
        dialog->show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
    }
};

TEST_F(SizingDialogKeyboardTest, EnterInAFieldEscapeAndTheCloseBoxAllCancel) {
    const struct {
        const char* name;
        std::function<void()> act;
    } cases[] = {
        {"Enter in the flow field",
         [this] {
             Edit(1009)->setFocus();
             QTest::keyClick(Edit(1009), Qt::Key_Return);
         }},
        {"Escape", [this] { QTest::keyClick(dialog.get(), Qt::Key_Escape); }},
        {"close box", [this] { dialog->close(); }},
        {"Close button", [this] { Click(2); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        dialog = std::make_unique<CAddValveDlg>(&document);
        dialog->show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
        Calculate();
        ASSERT_EQ(RowCount(), 8);
        dialog->setResult(-1);
        c.act();
        EXPECT_FALSE(dialog->isVisible());
        EXPECT_EQ(dialog->result(), QDialog::Rejected);
        EXPECT_EQ(RowCount(), 0) << "the rows and their records go with the dialog's run";
        EXPECT_TRUE(messages.messages().empty());
    }
}

TEST_F(SizingDialogKeyboardTest, EnterOnAnotherPushButtonPressesThatButton) {
    Button(1012)->setFocus();
    QTest::keyClick(Button(1012), Qt::Key_Return);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(RowCount(), 8);
}

// Tab stops at the enabled controls in template order; a radio pair is one stop, at its
// checked button, and the arrow keys choose within the pair. The noise method's choice, added
// later, comes last.
TEST_F(SizingDialogKeyboardTest, TabVisitsTheControlsInTemplateOrder) {
    const struct {
        const char* name;
        std::vector<int> clicks;
        QStringList stops;
    } cases[] = {
        {"parameters mode with the option",
         {1006},
         {"1013", "CalculationSheet", "2", "1001", "1002", "1004", "1005", "1006", "1007", "1008",
          "1009", "1010", "1011", "1012", "1014", "1022", "UnitSystem", "NoiseMethod"}},
        {"Kv mode, control series",
         {1015, 1023},
         {"1013", "CalculationSheet", "2", "1011", "1012", "1015", "1016", "KvUnit", "1023",
          "UnitSystem", "NoiseMethod"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        dialog = std::make_unique<CAddValveDlg>(&document);
        dialog->show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
        for (int id : c.clicks)
            Click(id);
        Calculate();
        SelectRow(0);
        ASSERT_TRUE(Button(1013)->isEnabled());
        Button(1013)->setFocus();

        QStringList visited;
        for (int step = 0; step <= c.stops.size(); ++step) {
            visited << QApplication::focusWidget()->objectName();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        EXPECT_EQ(visited, c.stops + QStringList{"1013"});
    }
}

TEST_F(SizingDialogKeyboardTest, ResultListIsUsableByKeyboard) {
    Calculate();
    // Tabbing into the list makes its first row current; Space selects it, arrows move on.
    List()->setFocus(Qt::TabFocusReason);
    QTest::keyClick(List(), Qt::Key_Space);
    EXPECT_TRUE(List()->topLevelItem(0)->isSelected());
    EXPECT_TRUE(Button(1013)->isEnabled());
    QTest::keyClick(List(), Qt::Key_Down);
    EXPECT_TRUE(List()->topLevelItem(1)->isSelected());
    EXPECT_FALSE(List()->topLevelItem(0)->isSelected());
    EXPECT_TRUE(Button(1013)->isEnabled());

    // Arrow keys move between the buttons of one radio pair and choose them.
    Button(1022)->setFocus();
    QTest::keyClick(Button(1022), Qt::Key_Down);
    EXPECT_TRUE(Button(1023)->isChecked());
    EXPECT_EQ(dialog->m_duty.series, 2);
    EXPECT_TRUE(Button(1014)->isChecked());
}

}  // namespace
