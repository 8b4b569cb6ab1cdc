#include <gtest/gtest.h>

#include <QSettings>

#include "SizingDialogHarness.h"
#include "engine/Units.h"

namespace {

const QStringList kSizesOfTheSiDuty = {"25", "32", "40", "50", "65", "80", "100", "125"};
const QStringList kOpeningsOfTheSiDuty = {"8.8", "8.5", "6.8", "5.3", "3.9", "2.7", "1.8", "1.4"};

QComboBox* KvUnit(const CAddValveDlg& dialog) {
    return dialog.findChild<QComboBox*>(QStringLiteral("kvUnitCombo"));
}

// The remembered units live in the settings; every test here starts and ends without them.
class UsUnitsDialogTest : public SizingDialogTest {
protected:
    UsUnitsDialogTest() { QSettings().remove(QStringLiteral("Sizing")); }
    ~UsUnitsDialogTest() override { QSettings().remove(QStringLiteral("Sizing")); }
};

TEST_F(UsUnitsDialogTest, TheDefaultDutyInOtherUnitsListsTheSameSizes) {
    // 10 kPa and 1 dm3/s written in each unit: 1.450377 psi (10 kPa / 6894.757 Pa),
    // 3.345526 ft of water (10 kPa / 2989.067 Pa), 15.85032 gpm (3.6 m3/h / 0.2271247 m3/h)
    // and 1 l/s.
    const struct {
        int dpUnit;
        const char* dp;
        int flowUnit;
        const char* flow;
        const char *dpText, *flowText;
    } cases[] = {
        {Psi, "1.450377", Gpm, "15.85032", "1.45 psi", "15.9 gpm"},
        {FtH2O, "3.345526", Ls, "1", "3.346 ft", "1.0 l/s"},
        {KPa, "10", Ls, "1", "10 kPa", "1.0 l/s"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dpText);
        DropDown("pressureDropUnitCombo")->setCurrentIndex(c.dpUnit);
        Type("pressureDropEdit", QString::fromUtf8(c.dp));
        DropDown("flowUnitCombo")->setCurrentIndex(c.flowUnit);
        Type("flowEdit", QString::fromUtf8(c.flow));
        Calculate();
        EXPECT_EQ(Column(0), kSizesOfTheSiDuty);
        EXPECT_EQ(Column(1), kOpeningsOfTheSiDuty);
        ASSERT_GT(RowCount(), 0);
        EXPECT_EQ(Record(0).m_strPressureDrop, c.dpText);
        EXPECT_EQ(Record(0).m_strFlow, c.flowText);
        EXPECT_EQ(Record(0).m_strKv, "11.4");
        EXPECT_EQ(dialog->RunShowsCv(), c.dpUnit != KPa);
    }
}

TEST_F(UsUnitsDialogTest, TheOptionsInputsInPsiaAndFahrenheit) {
    // 29.00755 psia is 2 bar, 122 F is 50 C: the same rows as the metric entries.
    ZeroNoiseTables tables;
    dialog->SetDataFolder(tables.path());
    Click("noiseCavitationCheck");
    Calculate();
    const QStringList metricNoise = Column(2);
    DropDown("inletPressureUnitCombo")->setCurrentIndex(Psi);
    Type("inletPressureEdit", QStringLiteral("29.00755"));
    DropDown("temperatureUnitCombo")->setCurrentIndex(Fahrenheit);
    Type("temperatureEdit", QStringLiteral("122"));
    Calculate();
    EXPECT_EQ(Column(2), metricNoise);
    ASSERT_GT(RowCount(), 0);
    EXPECT_EQ(Record(0).m_strInletPressure, "29.01 psia");  // an inlet pressure is absolute
    EXPECT_EQ(Record(0).m_strTemperature, "122.0 F");
}

TEST_F(UsUnitsDialogTest, FlowCoefficientAsCv) {
    // Cv 12 is Kv 12 x 0.865 = 10.38, which lists what Kv 10.38 lists.
    Click("flowCoefficientRadio");
    Type("kvEdit", QStringLiteral("10.38"));
    Calculate();
    const QStringList byKv = Column(1);
    ASSERT_TRUE(KvUnit(*dialog)->isEnabled());
    KvUnit(*dialog)->setCurrentIndex(CAddValveDlg::kKvUnitCv);
    Type("kvEdit", QStringLiteral("12"));
    Calculate();
    EXPECT_EQ(Column(1), byKv);
    ASSERT_GT(RowCount(), 0);
    EXPECT_EQ(Record(0).m_strKv, "10.4");
    EXPECT_TRUE(dialog->RunShowsCv());

    // The range is the Kv field's, said in Cv.
    Type("kvEdit", QStringLiteral("0.11"));
    messages.Expect();
    Calculate();
    EXPECT_EQ(messages.texts(),
              QStringList{QStringLiteral("Please enter a number between 0.12 and 2127.")});
    // Judged as the Kv it stands for, as the command line judges it: Cv 0.116 is Kv 0.1003.
    Type("kvEdit", QStringLiteral("0.116"));
    Calculate();
    EXPECT_EQ(messages.texts().size(), 1);
    EXPECT_EQ(dialog->RunInput().kv, KvFromCv(0.116));

    // In parameters mode the unit choice can't be edited, as the field beside it.
    Click("valveParametersRadio");
    EXPECT_FALSE(KvUnit(*dialog)->isEnabled());
}

TEST_F(UsUnitsDialogTest, TheLastUnitsChosenAreRememberedForTheNextOpening) {
    // A fresh dialog shows today's units.
    EXPECT_EQ(DropDown("pressureDropUnitCombo")->currentIndex(), KPa);
    EXPECT_EQ(DropDown("flowUnitCombo")->currentIndex(), Dm3s);
    DropDown("pressureDropUnitCombo")->setCurrentIndex(Psi);
    DropDown("flowUnitCombo")->setCurrentIndex(Gpm);
    DropDown("inletPressureUnitCombo")->setCurrentIndex(Psi);
    DropDown("temperatureUnitCombo")->setCurrentIndex(Fahrenheit);
    KvUnit(*dialog)->setCurrentIndex(CAddValveDlg::kKvUnitCv);
    dialog->reject();

    dialog = std::make_unique<CAddValveDlg>(&document);
    EXPECT_EQ(DropDown("pressureDropUnitCombo")->currentIndex(), Psi);
    EXPECT_EQ(DropDown("flowUnitCombo")->currentIndex(), Gpm);
    EXPECT_EQ(DropDown("inletPressureUnitCombo")->currentIndex(), Psi);
    EXPECT_EQ(DropDown("temperatureUnitCombo")->currentIndex(), Fahrenheit);
    EXPECT_EQ(KvUnit(*dialog)->currentIndex(), CAddValveDlg::kKvUnitCv);
    // The values stay the start values; only the units are remembered.
    EXPECT_EQ(Edit("pressureDropEdit")->text(), QStringLiteral("10"));

    // Editing a listed valve takes its record's units and leaves the remembered ones alone.
    dialog->BeginEdit(CValveRecord("40", "6", "10 kPa", "1.0 dm3/s", "11.4", "", "", "", "", ""),
                      [](const CValveRecord&) { return true; });
    EXPECT_EQ(DropDown("pressureDropUnitCombo")->currentIndex(), KPa);
    dialog->reject();
    dialog = std::make_unique<CAddValveDlg>(&document);
    EXPECT_EQ(DropDown("pressureDropUnitCombo")->currentIndex(), Psi);
}

TEST_F(UsUnitsDialogTest, EditValveReadsUsUnitsBack) {
    dialog->BeginEdit(CValveRecord("40", "6", "5 psi", "20.0 gpm", "7.7", "60 psi", "45 dB(A)",
                                   "140.0 F", "0.46", ""),
                      [](const CValveRecord&) { return true; });
    EXPECT_EQ(DropDown("pressureDropUnitCombo")->currentIndex(), Psi);
    EXPECT_EQ(Edit("pressureDropEdit")->text(), QStringLiteral("5"));
    EXPECT_EQ(DropDown("flowUnitCombo")->currentIndex(), Gpm);
    EXPECT_EQ(Edit("flowEdit")->text(), QStringLiteral("20"));
    EXPECT_EQ(DropDown("inletPressureUnitCombo")->currentIndex(), Psi);
    EXPECT_EQ(Edit("inletPressureEdit")->text(), QStringLiteral("60"));
    EXPECT_EQ(DropDown("temperatureUnitCombo")->currentIndex(), Fahrenheit);
    EXPECT_EQ(Edit("temperatureEdit")->text(), QStringLiteral("140"));
}

TEST_F(UsUnitsDialogTest, GaugeInletPressureSizesAsItsAbsoluteAndComesBackAsTyped) {
    // 0.98675 bar g is 2 bar absolute (the standard atmosphere is 1.01325 bar): the same rows
    // as the default 2 bar; the record says "bar g", and Edit valve picks the unit again.
    ZeroNoiseTables tables;
    dialog->SetDataFolder(tables.path());
    Click("noiseCavitationCheck");
    Calculate();
    const QStringList absolute = Column(2);
    DropDown("inletPressureUnitCombo")
        ->setCurrentIndex(6);  // bar g, after bar, kPa, Pa, psia, mbar, psig
    EXPECT_EQ(DropDown("inletPressureUnitCombo")->currentText(), QStringLiteral("bar g"));
    Type("inletPressureEdit", QStringLiteral("0.98675"));
    Calculate();
    ASSERT_GT(RowCount(), 0);
    EXPECT_EQ(Column(2), absolute);
    const CValveRecord record = Record(0);
    EXPECT_EQ(record.m_strInletPressure, "0.9868 bar g");

    dialog = std::make_unique<CAddValveDlg>(&document);
    dialog->BeginEdit(record, [](const CValveRecord&) { return true; });
    EXPECT_EQ(DropDown("inletPressureUnitCombo")->currentIndex(), 6);
    // The valve keeps the duty as typed, so Edit valve shows the number itself.
    EXPECT_EQ(Edit("inletPressureEdit")->text(), QStringLiteral("0.98675"));
}

TEST_F(UsUnitsDialogTest, SmallFlowSurvivesEditValve) {
    // 15 kPa and 0.04 dm3/s: the record keeps "0.04 dm3/s", so editing the valve sizes the same
    // duty again instead of a flow of zero.
    Type("pressureDropEdit", QStringLiteral("15"));
    Type("flowEdit", QStringLiteral("0.04"));
    Calculate();
    ASSERT_GT(RowCount(), 0);
    const CValveRecord record = Record(0);
    EXPECT_EQ(record.m_strFlow, "0.04 dm3/s");
    const QStringList openings = Column(1);

    dialog = std::make_unique<CAddValveDlg>(&document);
    dialog->BeginEdit(record, [](const CValveRecord&) { return true; });
    Calculate();
    EXPECT_EQ(messages.texts(), QStringList{});
    EXPECT_EQ(Column(1), openings);
}

}  // namespace

namespace {

// The unit system choice sets every unit field, and every changed unit carries the number in
// its field with it, so that what is typed keeps meaning the same quantity.
class UnitSystemTest : public UsUnitsDialogTest {
protected:
    QComboBox* System() const {
        return dialog->findChild<QComboBox*>(QStringLiteral("unitSystemCombo"));
    }
    void Choose(int system) const {
        System()->setCurrentIndex(system);
        emit System()->activated(system);
    }
    QStringList Units() const {
        return {DropDown("pressureDropUnitCombo")->currentText(),
                DropDown("flowUnitCombo")->currentText(),
                DropDown("inletPressureUnitCombo")->currentText(),
                DropDown("temperatureUnitCombo")->currentText(), KvUnit(*dialog)->currentText()};
    }
    QStringList Fields() const {
        return {Edit("pressureDropEdit")->text(), Edit("flowEdit")->text(),
                Edit("inletPressureEdit")->text(), Edit("temperatureEdit")->text(),
                Edit("kvEdit")->text()};
    }
};

TEST_F(UnitSystemTest, TheSystemSetsEveryUnitAndTheNumbersFollow) {
    EXPECT_EQ(System()->currentText(), "SI");
    Type("kvEdit", QStringLiteral("11.4"));
    Choose(1);
    EXPECT_EQ(Units(), QStringList({"psi", "gpm", "psia", "°F", "Cv"}));
    // 10 kPa, 1 dm3/s, 2 bar, 50 C and Kv 11.4 in US customary units.
    EXPECT_EQ(Fields(), QStringList({"1.45038", "15.8503", "29.0075", "122", "13.1792"}));
    Choose(0);
    EXPECT_EQ(Units(), QStringList({"kPa", "dm3/s", "bar", "Celsius", "Kv"}));
    EXPECT_EQ(Fields(), QStringList({"10", "1", "2", "50", "11.4"}));

    // A metric field already in SI keeps its own unit.
    DropDown("flowUnitCombo")->setCurrentIndex(M3h);
    EXPECT_EQ(Edit("flowEdit")->text(), "3.6");
    Choose(0);
    EXPECT_EQ(DropDown("flowUnitCombo")->currentText(), "m3/h");
    // One US unit among SI ones is no system at all.
    DropDown("temperatureUnitCombo")->setCurrentIndex(Fahrenheit);
    EXPECT_EQ(System()->currentIndex(), -1);
    EXPECT_EQ(Edit("temperatureEdit")->text(), "122");
}

TEST_F(UnitSystemTest, AChangedUnitConvertsItsFieldAndSizesTheSameDuty) {
    const struct {
        const char* field;
        const char* list;
        int start;
        const char* typed;
        int unit;
        const char* shown;
    } cases[] = {
        {"pressureDropEdit", "pressureDropUnitCombo", KPa, "15", Bar, "0.15"},
        {"pressureDropEdit", "pressureDropUnitCombo", KPa, "15", Pa, "15000"},
        {"pressureDropEdit", "pressureDropUnitCombo", KPa, "1", Psi, "0.145038"},
        {"flowEdit", "flowUnitCombo", Dm3s, "1", Ls, "1"},
        {"flowEdit", "flowUnitCombo", Dm3s, "3.6", M3h, "12.96"},
        {"inletPressureEdit", "inletPressureUnitCombo", Bar, "2", KPa, "200"},
        {"temperatureEdit", "temperatureUnitCombo", Celsius, "50", Kelvin, "323.15"},
        {"pressureDropEdit", "pressureDropUnitCombo", KPa, "abc", Bar,
         "abc"},  // no number: left for the exchange to refuse
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.typed) + " to unit " + std::to_string(c.unit));
        DropDown(c.list)->setCurrentIndex(c.start);
        Type(c.field, QString::fromUtf8(c.typed));
        DropDown(c.list)->setCurrentIndex(c.unit);
        EXPECT_EQ(Edit(c.field)->text(), c.shown);
    }

    // 10 kPa and 1 dm3/s, converted field by field, still size the default duty.
    DropDown("pressureDropUnitCombo")->setCurrentIndex(KPa);
    DropDown("flowUnitCombo")->setCurrentIndex(Dm3s);
    Type("pressureDropEdit", QStringLiteral("10"));
    Type("flowEdit", QStringLiteral("1"));
    DropDown("pressureDropUnitCombo")->setCurrentIndex(FtH2O);
    DropDown("flowUnitCombo")->setCurrentIndex(Gpm);
    Calculate();
    EXPECT_EQ(Column(0), kSizesOfTheSiDuty);
    EXPECT_EQ(Column(1), kOpeningsOfTheSiDuty);
}

}  // namespace
