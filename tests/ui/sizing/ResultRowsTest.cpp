/*
 * Runs the sizing dialog from its fields to the listed rows and on to the document. Calculate
 * turns the entered duty into rows, and each check compares a row's cells with the record behind
 * it, which is what Add valve copies into the document. Noise levels depend on a folder of
 * correction tables, so the tests that need them set that folder before calculating. Calculations
 * that fail, list nothing or lack noise data are covered through the message, the note beside the
 * list and the state of the button.
 */
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>

#include "SizingDialogHarness.h"
#include "engine/ShownFigures.h"
#include "engine/Units.h"

namespace {

// The sizes for the starting duty, smallest first. Tests index it by row, so its order must match
// the list's.
const QStringList kDefaultSizes = {"25", "32", "40", "50", "65", "80", "100", "125"};

// The record texts of a row, the item name left out.
CValveRecord WithoutItem(CValveRecord record) {
    // The record came by value, so the one in the document keeps its name.
    record.m_strItem.clear();
    return record;
}

TEST_F(SizingDialogTest, DefaultDutyListsEightSizesInEitherSeries) {
    // Both series get the same duty. The openings fall from row to row, because a larger size
    // needs less opening for the same Kv.
    const QStringList balancing = {"8.8", "8.5", "6.8", "5.3", "3.9", "2.7", "1.8", "1.4"};
    const QStringList control = {"98%", "95%", "79%", "64%", "51%", "40%", "31%", "27%"};

    Calculate();
    EXPECT_EQ(Headings(), (QStringList{"Valve size", "Opening"}));
    EXPECT_EQ(Column(0), kDefaultSizes);
    EXPECT_EQ(Column(1), balancing);

    // A series chosen later leaves the listed rows as they are and applies to the next run.
    Click("controlSeriesRadio");
    EXPECT_EQ(Column(1), balancing);
    Calculate();
    EXPECT_EQ(Column(0), kDefaultSizes);
    EXPECT_EQ(Column(1), control);

    for (int row = 0; row < RowCount(); ++row) {
        SCOPED_TRACE(row);
        // Kv 11.4 comes from 1.0 dm3/s = 3.6 m3/h and 10 kPa = 0.1 bar: 3.6 / sqrt(0.1) = 11.38.
        // The last five texts are empty because the noise option is off.
        const CValveRecord expected(kDefaultSizes[row].toStdString(), control[row].toStdString(),
                                    "10 kPa", "1.0 dm3/s", "11.4", "", "", "", "", "");
        EXPECT_EQ(RecordTexts(row), expected);
        // Beside its texts, the duty it was sized with.
        ASSERT_TRUE(Record(row).m_duty);
        EXPECT_EQ(Record(row).m_duty->flow, 1.0);
        // The series was switched after the first run, so this also shows that the duty belongs to
        // the run that listed the row.
        EXPECT_EQ(Record(row).m_duty->series, static_cast<int>(ValveSeries::Control));
    }
    EXPECT_TRUE(messages.messages().empty());
}

TEST_F(SizingDialogTest, KvModeRecordsLeaveThePressureDropAndFlowEmpty) {
    Click("flowCoefficientRadio");
    Type("kvEdit", QStringLiteral("5.49"));
    Calculate();
    ASSERT_EQ(RowCount(), 7);
    EXPECT_EQ(Cells(4), (QStringList{"50", "3.5"}));
    // The entered 5.49 is recorded with one decimal as 5.5. Pressure drop and flow stay empty,
    // since neither was part of the calculation.
    EXPECT_EQ(RecordTexts(4), CValveRecord("50", "3.5", "", "", "5.5", "", "", "", "", ""));
}

// DN 50 at opening 3.5 with 1.5 bar across it, 2 bar in front and water at 50 C, with
// correction tables of zeros: cavitation figure 1.550436 and 60.3477 dB(A).
TEST_F(SizingDialogTest, NoiseOptionAddsNoiseAndCavitationColumns) {
    // Has to outlive the calculation, which reads its tables from this folder.
    ZeroNoiseTables tables;
    dialog->SetDataFolder(tables.path());
    EnterWorkedExample();

    Calculate();

    EXPECT_EQ(Headings(), (QStringList{"Valve size", "Opening", "Noise", "Cavitation"}));
    // The viewport's size without scroll bars, so the widths do not depend on whether one is
    // showing.
    const int clientWidth = List()->maximumViewportSize().width();
    for (int column = 0; column < 3; ++column)
        EXPECT_EQ(List()->columnWidth(column), clientWidth / 4 - 10) << column;
    // The last column takes what the others leave, including the remainder of the division. At a
    // width of 403 the first three get 403 / 4 - 10 = 90 each and the last gets 133.
    EXPECT_EQ(List()->columnWidth(3), clientWidth - 3 * (clientWidth / 4 - 10));

    EXPECT_EQ(Column(0), (QStringList{"20", "25", "32", "40", "50", "65", "80"}));
    // The cell and the record round the same figure differently: 1.550436 is 1.6 in the list and
    // 1.55 in the record. The flow follows from the Kv, as 5.49 x sqrt(1.5) = 6.72 m3/h.
    EXPECT_EQ(Cells(4), (QStringList{"50", "3.5", "60", "1.6 (heavy cavitation!)"}));
    EXPECT_EQ(RecordTexts(4), CValveRecord("50", "3.5", "1.5 bar", "6.7 m3/h", "5.5", "2 bar",
                                           "60 dB(A)", "50.0 C", "1.55", "heavy cavitation"));

    // Every row's cavitation cell carries the same warning as its record's note.
    for (int row = 0; row < RowCount(); ++row) {
        SCOPED_TRACE(row);
        const QString cell = Cells(row)[3];
        const std::string& note = Record(row).m_strNotes;
        if (note == "heavy cavitation")
            EXPECT_TRUE(cell.endsWith(" (heavy cavitation!)"));
        else if (note == "cavitation")
            EXPECT_TRUE(cell.endsWith(" (cavitation!)"));
        else
            EXPECT_EQ(note, "") << cell.toStdString();
        // Catches a bracket in the cell without a note in the record, and the reverse, whatever
        // the wording.
        EXPECT_EQ(note.empty(), !cell.contains('('));
        EXPECT_EQ(Record(row).m_strNoise, Cells(row)[2].toStdString() + " dB(A)");
    }
    EXPECT_TRUE(messages.messages().empty());
}

TEST_F(SizingDialogTest, MissingDataFilesAreToldOncePerCalculation) {
    QTemporaryDir empty;
    dialog->SetDataFolder(empty.path());
    Click("noiseCavitationCheck");

    // Two runs separate once per calculation from once per dialog. With eight sizes listed, a
    // single text also rules out one message per missing file.
    for (int calculation = 0; calculation < 2; ++calculation) {
        SCOPED_TRACE(calculation);
        messages.clear();
        messages.Expect();
        Calculate();
        ASSERT_EQ(messages.texts(), QStringList{"Data file not found!"});
        EXPECT_EQ(messages.messages()[0].caption, QStringLiteral("Error"));
        EXPECT_EQ(messages.messages()[0].icon, MessageIcon::Error);
        EXPECT_EQ(messages.messages()[0].owner, dialog.get());

        // Missing tables cost the rows their noise level but do not keep any size off the list.
        EXPECT_EQ(Column(0), kDefaultSizes);
        // A level that could not be worked out is no quiet level, in the row and its record.
        EXPECT_EQ(Column(2), QStringList(8, "no data"));
        for (int row = 0; row < RowCount(); ++row) {
            EXPECT_EQ(Record(row).m_strNoise, "no data") << row;
            // The cavitation figure is still worked out, as it does not depend on the tables.
            EXPECT_FALSE(Record(row).m_strCavitation.empty()) << row;
        }
    }
}

TEST_F(SizingDialogTest, DamagedDataFilesAreNamedInOneMessage) {
    // DN 40 and DN 80 hold corrections no file can have; the other sizes' files are sound.
    QTemporaryDir folder;
    for (int dn : {25, 32, 40, 50, 65, 80, 100, 125}) {
        // The file is closed at the end of each pass, so the tables are complete on disk before
        // the dialog reads them.
        QFile file(folder.filePath(QStringLiteral("dlf%1.prn").arg(dn)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // Whole tables of 110 numbers, but for the one entry that no correction can have.
        QByteArray table;
        // The eleventh number is the bad one. 1e39 is larger than a float can hold, while -3e38
        // still fits in one and has to be refused for its size.
        for (int k = 0; k < 110; ++k)
            table += k == 10 && dn == 40 ? "1e39 " : k == 10 && dn == 80 ? "-3e38 " : "40 ";
        file.write(table);
    }
    dialog->SetDataFolder(folder.path());
    Click("noiseCavitationCheck");
    messages.Expect();
    Calculate();
    // Both files are expected in one text, in order of size and with the platform's own path
    // separators.
    const QString expected =
        QStringLiteral("Data file damaged:\n%1\n%2")
            .arg(QDir::toNativeSeparators(folder.filePath(QStringLiteral("dlf40.prn"))),
                 QDir::toNativeSeparators(folder.filePath(QStringLiteral("dlf80.prn"))));
    ASSERT_EQ(messages.texts(), QStringList{expected});
    EXPECT_EQ(messages.messages()[0].caption, QStringLiteral("Error"));
    EXPECT_EQ(Column(0), kDefaultSizes);
    const QStringList noise = Column(2);
    for (int row = 0; row < RowCount(); ++row) {
        // The damage stays with its own size: the rows with sound tables keep their level.
        const bool damaged = Column(0)[row] == "40" || Column(0)[row] == "80";
        EXPECT_EQ(noise[row] == "no data", damaged) << noise[row].toStdString();
    }
}

TEST_F(SizingDialogTest, FailedCalculationEmptiesTheListAndKeepsItsColumns) {
    const struct {
        const char* name;
        const char* field;
        const char* text;
        const char* message;
    } cases[] = {
        {"flow not a number", "flowEdit", "abc", "Please enter a number."},
        {"flow of zero", "flowEdit", "0", "Check the input values"},
        {"inlet pressure too high", "inletPressureEdit", "50", "Check the input values"},
    };
    ZeroNoiseTables tables;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new dialog for each case, so the bad entry of the last one is gone. The data folder
        // and the noise option belong to the dialog and must be set again.
        dialog = std::make_unique<CAddValveDlg>(&document);
        dialog->SetDataFolder(tables.path());
        Click("noiseCavitationCheck");
        Calculate();
        ASSERT_EQ(RowCount(), 8);
        // The row is selected and the button enabled first, so that the failed run has something
        // to undo.
        SelectRow(3);
        ASSERT_TRUE(Button("addValveButton")->isEnabled());

        Type(c.field, QString::fromUtf8(c.text));
        messages.clear();
        messages.Expect();
        Calculate();

        EXPECT_EQ(messages.texts(), QStringList{c.message});
        EXPECT_EQ(RowCount(), 0);
        EXPECT_FALSE(Button("addValveButton")->isEnabled());
        // The four columns of the successful run remain, although the rows under them are gone.
        EXPECT_EQ(Headings().size(), 4);
    }
}

TEST_F(SizingDialogTest, AddValveFollowsTheSelection) {
    Calculate();
    EXPECT_FALSE(Button("addValveButton")->isEnabled());
    SelectRow(0);
    EXPECT_TRUE(Button("addValveButton")->isEnabled());
    SelectRow(5);
    // Selecting another row drops the first, so the button refers to one row at a time.
    EXPECT_FALSE(List()->topLevelItem(0)->isSelected());
    EXPECT_TRUE(Button("addValveButton")->isEnabled());
    List()->clearSelection();
    EXPECT_FALSE(Button("addValveButton")->isEnabled());
}

// Counts how often the document asks it to redraw.
class CountingView : public CView {
public:
    // Overrides the document's notification and ignores its arguments, as the number of calls is
    // all the tests need.
    void OnUpdate(CView*, long, void*) override { ++updates; }
    int updates = 0;
};

TEST_F(SizingDialogTest, AddValveStoresCopiesWithConsecutiveNames) {
    CountingView view;
    document.AddView(&view);
    Calculate();
    SelectRow(2);
    Click("addValveButton");
    // The second click works without selecting again, because adding a valve leaves the row
    // selected.
    Click("addValveButton");

    ASSERT_EQ(document.m_nValves, 2);
    EXPECT_EQ(document.m_pValves[0]->m_strItem, "Valve 1");
    EXPECT_EQ(document.m_pValves[1]->m_strItem, "Valve 2");
    // The names are left out of the comparison, since the document numbers its copies and the
    // row's record stays unnamed.
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(WithoutItem(*document.m_pValves[i]), Record(2));
    EXPECT_NE(document.m_pValves[0].get(), &Record(2)) << "the document holds copies";
    EXPECT_EQ(Record(2).m_strItem, "") << "the row's record is not named";
    // One redraw for each valve added.
    EXPECT_EQ(view.updates, 2);
    EXPECT_TRUE(document.IsModified());

    EXPECT_TRUE(List()->topLevelItem(2)->isSelected());
    EXPECT_TRUE(Button("addValveButton")->isEnabled());
    EXPECT_TRUE(messages.messages().empty());
    // The view is a local of this test, while the document belongs to the fixture and lives
    // longer. Left registered, it would leave the document with a dangling pointer.
    document.RemoveView(&view);
}

TEST_F(SizingDialogTest, AddValveOnAFullListSaysSo) {
    // Filled directly with blank records, which makes a later overwrite easy to see.
    for (int i = 0; i < MAX_VALVES; ++i)
        ASSERT_TRUE(document.AddValve(CValveRecord()));
    Calculate();
    SelectRow(0);
    messages.Expect();
    Click("addValveButton");

    EXPECT_EQ(messages.texts(), QStringList{"Too many valves!"});
    EXPECT_EQ(messages.messages()[0].caption, QStringLiteral("Error"));
    EXPECT_EQ(messages.messages()[0].icon, MessageIcon::Error);
    EXPECT_EQ(document.m_nValves, MAX_VALVES);
    // The last place still holds its blank record, so the refused valve replaced nothing.
    EXPECT_EQ(document.m_pValves[MAX_VALVES - 1]->m_strSize, "");
    // The row is still selected after the refusal, and the button goes by the selection, not by
    // the room left in the document.
    EXPECT_TRUE(Button("addValveButton")->isEnabled());
}

}  // namespace

namespace {

// Gives null if the dialog has no label of that name.
QLabel* Note(const CAddValveDlg& dialog, const char* name) {
    return dialog.findChild<QLabel*>(QString::fromLatin1(name));
}

}  // namespace

TEST_F(SizingDialogTest, TheRequiredKvAndWhyNothingIsListedShowBesideTheList) {
    Calculate();
    EXPECT_EQ(Note(*dialog, "requiredKvLabel")->text(),
              QStringLiteral("Required Kv: 11.4 m\u00b3/h"));
    // Asks whether the label would show if the dialog did, so the answer does not depend on the
    // dialog being on screen.
    EXPECT_FALSE(Note(*dialog, "noSizeLabel")->isVisibleTo(dialog.get()));

    // Kv 0.1 lies below every size's smallest measured Kv (DN 20's 0.14): nothing is listed,
    // and the dialog says why beside the list, without a message box.
    Click("flowCoefficientRadio");
    Type("kvEdit", QStringLiteral("0.1"));
    Calculate();
    EXPECT_EQ(RowCount(), 0);
    // The pointer stays good for the rest of the test because the same label is reused: its text
    // changes and it is shown or hidden.
    QLabel* none = Note(*dialog, "noSizeLabel");
    EXPECT_TRUE(none->isVisibleTo(dialog.get()));
    EXPECT_EQ(none->text(), QStringLiteral("No size can pass Kv 0.1 m\u00b3/h: the catalogue's "
                                           "sizes are set from Kv 0.14 to below 1840 m\u00b3/h."));
    EXPECT_TRUE(messages.messages().empty());

    // The pressure-temperature limits, not the Kv: said as such.
    Click("valveParametersRadio");
    // Back in this mode the starting pressure drop and flow apply again. They listed eight sizes
    // above, so the inlet pressure of 45 is what empties the list.
    Type("inletPressureEdit", QStringLiteral("45"));
    Calculate();
    EXPECT_EQ(RowCount(), 0);
    EXPECT_TRUE(none->text().startsWith(QStringLiteral("No size listed: the pressure-temperature")))
        << none->text().toStdString();

    // A listing hides the note again; with US units the Cv goes beside the Kv.
    Type("inletPressureEdit", QStringLiteral("2"));
    // The unit comes before the number, so 20 is read as gallons per minute and is not converted
    // from the earlier unit.
    DropDown("flowUnitCombo")->setCurrentIndex(Gpm);
    Type("flowEdit", QStringLiteral("20"));
    Calculate();
    EXPECT_GT(RowCount(), 0);
    EXPECT_FALSE(none->isVisibleTo(dialog.get()));
    EXPECT_TRUE(Note(*dialog, "requiredKvLabel")->text().contains(QStringLiteral("(Cv ")));
}

TEST_F(SizingDialogTest, TheChosenNoiseMethodGivesTheRowsTheirLevelAndIsRemembered) {
    ZeroNoiseTables tables;
    dialog->SetDataFolder(tables.path());
    EnterWorkedExample();
    Calculate();
    // Kept from the run with the correction tables, to compare with the levels of the second
    // method.
    const QStringList described = Column(2);
    auto* method = dialog->findChild<QComboBox*>(QStringLiteral("noiseMethodCombo"));
    ASSERT_NE(method, nullptr);
    EXPECT_EQ(method->currentIndex(), 0);
    EXPECT_EQ(method->itemText(0), QStringLiteral("correction tables (VDMA 24422)"));
    EXPECT_EQ(method->itemText(1), QStringLiteral("IEC 60534-8-4"));

    method->setCurrentIndex(1);
    Calculate();
    ASSERT_EQ(RowCount(), described.size());
    // A reference into the dialog's own results. No calculation follows, so it keeps describing
    // the rows on show.
    const std::vector<SizingResult>& results = dialog->RunResults();
    for (int row = 0; row < RowCount(); ++row) {
        SCOPED_TRACE(row);
        EXPECT_EQ(results[row].noiseMethod, NoiseMethod::Iec);
        EXPECT_EQ(Column(2)[row].toStdString(), NoiseCellText(results[row].noise));
        // The words follow the published method's onset.
        EXPECT_EQ(Record(row).m_strNotes.empty(),
                  !results[row].iecCavitating || results[row].cavitation <= 0.0);
    }
    // Without this, a method choice that had no effect on the levels could go unnoticed.
    EXPECT_NE(Column(2), described);

    // The next opening starts with the method chosen last.
    CAddValveDlg again(&document);
    // A second dialog on the same document is enough to see the choice, so it is kept outside the
    // first dialog.
    EXPECT_EQ(again.findChild<QComboBox*>(QStringLiteral("noiseMethodCombo"))->currentIndex(), 1);
    // The choice outlives the dialogs, so it is put back for tests that expect to start with the
    // correction tables.
    method->setCurrentIndex(0);
}

TEST_F(SizingDialogTest, AChokedRowSaysSoInItsToolTip) {
    // 1.52 bar across at 2 bar and 80 C: past the choked limit (cavitation figure 2) where the
    // opening's FL is below 1.
    ZeroNoiseTables tables;
    dialog->SetDataFolder(tables.path());
    Click("noiseCavitationCheck");
    // The units are set before their numbers, so 1.52 is taken as bar and 2 as m3/h.
    DropDown("pressureDropUnitCombo")->setCurrentIndex(Bar);
    Type("pressureDropEdit", QStringLiteral("1.52"));
    DropDown("flowUnitCombo")->setCurrentIndex(M3h);
    Type("flowEdit", QStringLiteral("2"));
    Type("temperatureEdit", QStringLiteral("80"));
    Calculate();
    ASSERT_GT(RowCount(), 0);
    // Counts the choked rows, because the loop would also pass if there were none.
    int choked = 0;
    for (int row = 0; row < RowCount(); ++row) {
        const SizingResult result = dialog->RunResults()[row];
        const QString tip = List()->topLevelItem(row)->toolTip(0);
        // Compared as two truth values, so a tooltip that mentions choked flow without cause fails
        // as well.
        EXPECT_EQ(tip.contains(QStringLiteral("choked flow")), result.choked) << tip.toStdString();
        // Figures between 1.999 and 2.001 are left out, as rounding could put a row at the limit
        // on either side.
        if (result.cavitation > 2.001) {
            EXPECT_TRUE(result.choked) << row;
        }
        if (result.cavitation < 1.999) {
            EXPECT_FALSE(result.choked) << row;
        }
        choked += result.choked ? 1 : 0;
    }
    EXPECT_GT(choked, 0);
    // The series was left on balancing and no circuit drop was entered, so there is nothing to
    // recommend by; -1 stands for no row.
    EXPECT_EQ(dialog->RecommendedResultRow(), -1);
}
