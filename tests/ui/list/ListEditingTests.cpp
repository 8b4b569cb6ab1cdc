/*
 * Runs the valve list's editing commands against a real document and view, with scripted answers
 * for the dialogs and message boxes they open. The fixture's tests load valves, run a command
 * through the controller, then compare the document's valves, the modified flag, the view's
 * selection and the undo stack. An answer must be queued with Expect before the command that needs
 * it, because the command runs its dialog to the end before it returns. The EditValve tests do
 * without the fixture and fill a sizing dialog straight from a record with BeginEdit.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>
#include <QUndoStack>
#include <functional>
#include <vector>

#include "document/Quelm2Doc.h"
#include "document/ValveClipboard.h"
#include "tests/support/DialogDriver.h"
#include "tests/support/MessageRecorder.h"
#include "ui/list/ValveListController.h"
#include "ui/list/ValveView.h"
#include "ui/sizing/AddValveDlg.h"

namespace {

using Valves = std::vector<CValveRecord>;

// Fixes the opening, duty and Kv, so that records differ just in name, size and note. The four
// empty texts are inlet pressure, noise, temperature and cavitation figure, as for a valve sized
// without the option. The name is set afterwards because the constructor does not take it.
CValveRecord Valve(const std::string& item, const std::string& size, const std::string& notes) {
    CValveRecord r(size, "3.5", "10 kPa", "1.0 dm3/s", "11.4", "", "", "", "", notes);
    r.m_strItem = item;
    return r;
}

// Reports a missing control by its id. EXPECT is used because gtest's ASSERT macros work only in
// functions that return void.
template <typename T>
T* Control(QDialog& dialog, const char* id) {
    T* control = dialog.findChild<T*>(QLatin1String(id));
    EXPECT_NE(control, nullptr) << id;
    return control;
}

// In the sizing dialog: calculate, choose the row of `size`, press the add (or replace)
// button, close.
DialogDriver::Step ChooseSize(const QString& size) {
    // The size is captured by value because the step runs later, when the dialog is open and
    // ChooseSize has long returned.
    return [size](QDialog& dialog) {
        Control<QPushButton>(dialog, "calculateButton")->click();
        QTreeWidget* rows = Control<QTreeWidget>(dialog, "resultList");
        // The match is exact and in the size column, so that "25" does not find "125" as well.
        const QList<QTreeWidgetItem*> found = rows->findItems(size, Qt::MatchExactly, 0);
        ASSERT_FALSE(found.isEmpty()) << size.toStdString();
        rows->setCurrentItem(found.first());
        Control<QPushButton>(dialog, "addValveButton")->click();
        // The add button has already changed the list through the document, so closing by reject
        // takes nothing back.
        dialog.reject();
    };
}

// Replaces the whole text in one go, and accept stands for the OK button.
DialogDriver::Step TypeNote(const QString& note) {
    return [note](QDialog& dialog) {
        dialog.findChild<QLineEdit*>(QStringLiteral("IDC_NOTE_TEXT"))->setText(note);
        dialog.accept();
    };
}

// A list loaded with names that are not its positions, saved (not modified) and with no
// history, as after opening a file.
class ListEditing : public ::testing::Test {
public:  // the steps below drive it from outside
    ListEditing() { view.resize(900, 400); }
    // The flag and the history are cleared after the valves are in, so that what a test measures
    // is the change of its own command. A test may call this again to start over.
    void Load(const Valves& valves) {
        doc.RestoreValves(valves);
        doc.SetModifiedFlag(false);
        list.ResetUndoHistory();
    }
    void Select(std::initializer_list<int> rows) { view.SelectRows(std::vector<int>(rows)); }
    // Lets the controller update a throwaway action as it would the menu entry. A disabled entry
    // gives an empty string, so one comparison covers both the state and the text.
    QString UndoMenuText() {
        QAction action;
        list.OnUpdateEditUndo(&action);
        return action.isEnabled() ? action.text() : QString();
    }

    // The order matters: each member is built with a pointer to the one before it, and destruction
    // runs the other way round.
    CQuelm2Doc doc;
    CValveView view{&doc};
    CValveListController list{&view};
};

// Each command starts from the same four valves and is undone, redone and undone again. The
// selection is part of the result: it shows the user which rows the undo or redo touched.
TEST_F(ListEditing, UndoAndRedoReturnTheListAndTheModifiedFlagExactly) {
    struct Step {
        const char* name;  // the step's name in the Edit menu
        std::function<void(ListEditing&)> run;
        std::vector<int> selectedAfterUndo;  // the rows the step touched
        // Empty where redo takes the rows away again, as for Remove valve and Cut.
        std::vector<int> selectedAfterRedo;
    };
    // The loaded valves are rows 0 to 3, so an added valve becomes row 4 and two pasted ones
    // become rows 4 and 5. Undoing either leaves nothing to select.
    const Step steps[] = {
        {"Add valve",
         [](ListEditing& t) {
             DialogDriver dialogs;
             dialogs.Expect(ChooseSize(QStringLiteral("50")));
             t.list.OnAddNewValve();
         },
         {},
         {4}},
        {"Remove valve",
         [](ListEditing& t) {
             t.Select({0, 2});
             MessageRecorder messages;
             // Remove valve asks before it removes, and this answers with OK. Cut, further down,
             // runs without a question.
             messages.Expect(IDOK);
             t.list.OnRemoveValve();
         },
         {0, 2},
         {}},
        {"Edit notes",
         [](ListEditing& t) {
             t.Select({1});
             DialogDriver dialogs;
             dialogs.Expect(TypeNote(QStringLiteral("riser 4")));
             t.list.OnValveNotes();
         },
         {1},
         {1}},
        {"Cut",
         [](ListEditing& t) {
             t.Select({1, 2});
             t.list.OnEditCut();
         },
         {1, 2},
         {}},
        {"Paste",
         [](ListEditing& t) {
             t.Select({0, 1});
             // Copying leaves the list alone, so the paste is the one step that the undo stack
             // counts.
             t.list.OnEditCopy();
             t.list.OnEditPaste();
         },
         {},
         {4, 5}},
        {"Replace valve",
         [](ListEditing& t) {
             t.Select({2});
             DialogDriver dialogs;
             dialogs.Expect(ChooseSize(QStringLiteral("40")));
             t.list.OnEditValve();
         },
         {2},
         {2}},
    };
    // If undo or redo numbered the valves afresh, "Valve 7" in the first row would come back as
    // "Valve 1" and the comparison would fail.
    const Valves loaded = {Valve("Valve 7", "25", "first"), Valve("Valve 9", "32", ""),
                           Valve("Valve 3", "40", "third"), Valve("Valve 4", "50", "")};
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        Load(loaded);
        step.run(*this);
        // A copy, because the undo below changes the document and the redo must bring back exactly
        // this state.
        const Valves after = doc.Valves();
        // Stops here when the command did nothing, since the checks after undo would then pass
        // without proving anything.
        ASSERT_NE(after, loaded);
        EXPECT_TRUE(doc.IsModified());
        EXPECT_EQ(UndoMenuText(), QStringLiteral("&Undo ") + step.name);
        EXPECT_EQ(list.UndoStack()->count(), 1) << "one step";

        list.OnEditUndo();
        EXPECT_EQ(doc.Valves(), loaded);
        EXPECT_FALSE(doc.IsModified()) << "back where the file was";
        EXPECT_EQ(view.RowCount(), doc.m_nValves);
        EXPECT_EQ(view.SelectedRows(), step.selectedAfterUndo) << "after undo";
        list.OnEditRedo();
        EXPECT_EQ(doc.Valves(), after);
        EXPECT_TRUE(doc.IsModified());
        EXPECT_EQ(view.SelectedRows(), step.selectedAfterRedo) << "after redo";
        // The second undo starts from the state that redo rebuilt, so it shows that redo leaves
        // the step fit to be undone again.
        list.OnEditUndo();
        EXPECT_EQ(doc.Valves(), loaded);
    }
}

// Two pastes take the list from 1 to 2 to 3 valves, and cutting rows 0 and 2 brings it back to 1.
// The undos then give 3, 2 and 1. One copy serves both pastes, because pasting leaves the
// clipboard as it is.
TEST_F(ListEditing, SeveralStepsUndoInTurn) {
    Load({Valve("Valve 1", "25", "")});
    Select({0});
    list.OnEditCopy();
    list.OnEditPaste();
    list.OnEditPaste();
    Select({0, 2});
    list.OnEditCut();
    EXPECT_EQ(doc.m_nValves, 1);
    for (int valves : {3, 2, 1}) {
        list.OnEditUndo();
        EXPECT_EQ(doc.m_nValves, valves);
    }
    // Three undos for three steps bring the document back to its loaded state, so the flag is
    // clear and the menu has nothing left to undo.
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(UndoMenuText(), QString());
}

TEST_F(ListEditing, PasteTakesOurTextAndRefusesToPassTheLimit) {
    Load({Valve("Valve 1", "25", "")});
    // Tab-separated text with our titles, as a spreadsheet gives it back.
    QApplication::clipboard()->setText(QString::fromStdString(
        ValvesAsTabText({Valve("", "65", "from Calc"), Valve("", "80", "")})));
    QAction paste;
    list.OnUpdateEditPaste(&paste);
    ASSERT_TRUE(paste.isEnabled());
    list.OnEditPaste();
    ASSERT_EQ(doc.m_nValves, 3);
    // The pasted valves came without names and were given the numbers of their places, here 2 and
    // 3. The other texts must survive the way through the clipboard unchanged.
    EXPECT_EQ(*doc.m_pValves[1], Valve("Valve 2", "65", "from Calc"));
    EXPECT_EQ(doc.m_pValves[2]->m_strItem, "Valve 3");

    // After a paste the pasted rows are selected.
    EXPECT_EQ(view.SelectedRows(), (std::vector<int>{1, 2}));

    // One place is free and two valves are offered. The paste is refused as a whole: not even the
    // first valve goes in, the flag stays clear and no undo step is left behind.
    Load(Valves(MAX_VALVES - 1, Valve("", "25", "")));
    QApplication::clipboard()->setText(
        QString::fromStdString(ValvesAsTabText({Valve("", "65", ""), Valve("", "80", "")})));
    MessageRecorder messages;
    messages.Expect(IDOK);
    list.OnEditPaste();
    ASSERT_EQ(messages.messages().size(), 1u);
    EXPECT_EQ(messages.messages()[0].text, QStringLiteral("Too many valves!"));
    EXPECT_EQ(messages.messages()[0].caption, QStringLiteral("Error"));
    EXPECT_EQ(messages.messages()[0].icon, MessageIcon::Error);
    EXPECT_EQ(doc.m_nValves, MAX_VALVES - 1);
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(list.UndoStack()->count(), 0);
}

TEST_F(ListEditing, PasteThatFindsNoValveSaysWhyInTheStatusBar) {
    Load({Valve("Valve 1", "25", "")});
    QString said;
    QObject::connect(&list, &CValveListController::StatusMessage, &view,
                     [&said](const QString& text) { said = text; });
    // With no valves the text is just the line of column titles, which the cases below use alone
    // or put before their rows.
    const std::string titles = ValvesAsTabText({});
    struct Case {
        const char* name;
        std::function<void(QClipboard*)> offer;
        QString says;
    };
    const Case cases[] = {
        {"a row of 12 cells",
         [&](QClipboard* c) {
             c->setText(QString::fromStdString(titles + "a\tb\tc\td\te\tf\tg\th\ti\tj\tk\tl\n"));
         },
         "Nothing pasted: line 2 of the clipboard's text has 12 cells, and a valve has at most "
         "11."},
        {"other text", [](QClipboard* c) { c->setText(QStringLiteral("65\t3.5")); },
         "Nothing pasted: the clipboard's text does not start with the list's column titles."},
        {"titles alone", [&](QClipboard* c) { c->setText(QString::fromStdString(titles)); },
         "Nothing pasted: the clipboard's text holds the column titles but no valve."},
        {"our form, broken off",
         [](QClipboard* c) {
             // The clipboard takes ownership of the data object in setMimeData, so it is not
             // deleted here.
             auto* data = new QMimeData;
             // Two lines are too few for a valve, yet the form itself is on offer, so Paste is
             // enabled and must explain why nothing came of it.
             data->setData(QString::fromLatin1(kValveClipboardType), "Valve 1\r\n65\r\n");
             c->setMimeData(data);
         },
         "Nothing pasted: the clipboard holds no complete valve."},
        {"no text at all",
         [](QClipboard* c) {
             auto* data = new QMimeData;
             data->setData(QStringLiteral("image/png"), "PNG");
             c->setMimeData(data);
         },
         "Nothing pasted: the clipboard holds no valves."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this, a message left from the case before could pass for one from this case.
        said.clear();
        c.offer(QApplication::clipboard());
        // Paste goes by the offered forms; what they hold is read only when it is chosen.
        QAction paste;
        list.OnUpdateEditPaste(&paste);
        // Each case but the last offers text or our own form, which is enough to enable the
        // command. The image offers neither.
        EXPECT_EQ(paste.isEnabled(), QString(c.name) != "no text at all");
        list.OnEditPaste();
        EXPECT_EQ(said, c.says);
        EXPECT_EQ(doc.m_nValves, 1);
        EXPECT_EQ(list.UndoStack()->count(), 0);
    }
}

TEST_F(ListEditing, CopyPutsThreeFormsOnTheClipboard) {
    Load({Valve("Valve 1", "25", "a"), Valve("Valve 2", "32", "<b>"), Valve("Valve 3", "40", "")});
    Select({2, 0});
    list.OnEditCopy();
    const QMimeData* data = QApplication::clipboard()->mimeData();
    ASSERT_NE(data, nullptr);
    // The copy follows the order of the list and not that of the selection: rows 2 and 0 were
    // selected, and rows 0 and 2 are expected.
    const Valves copied = {doc.Valves()[0], doc.Valves()[2]};
    EXPECT_EQ(data->text().toStdString(), ValvesAsTabText(copied));
    EXPECT_EQ(data->html().toStdString(), ValvesAsHtml(copied));
    EXPECT_EQ(data->data(QString::fromLatin1(kValveClipboardType)).toStdString(),
              ValvesAsFileForm(copied));
    EXPECT_FALSE(doc.IsModified());
}

// Both answers are queued before the command: one works the dialog, the other takes the message
// that refuses the valve. A refused valve must leave neither an undo step nor a modified document.
TEST_F(ListEditing, TheSizingDialogStillSaysWhenTheListIsFull) {
    Load(Valves(MAX_VALVES, Valve("", "25", "")));
    DialogDriver dialogs;
    MessageRecorder messages;
    messages.Expect(IDOK);
    dialogs.Expect(ChooseSize(QStringLiteral("50")));
    list.OnAddNewValve();
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("Too many valves!")});
    EXPECT_EQ(list.UndoStack()->count(), 0);
    EXPECT_FALSE(doc.IsModified());
}

// A record and what each control of the sizing dialog must show for it. Units are positions in
// their combo boxes: for the pressure drop 0 is bar, 1 is kPa and 2 is Pa, and for the flow 0 is
// m3/h and 1 is dm3/s.
struct EditCase {
    const char* name;
    CValveRecord record;
    // True when the valve is sized by pressure drop and flow, false when it is sized by its flow
    // coefficient.
    bool parameters;
    QString pressureDrop;
    int pressureDropUnit;
    QString flow;
    int flowUnit;
    QString kv;
    bool control;
    bool option;
    QString inletPressure;
    int inletPressureUnit;
    QString temperature;
    int temperatureUnit;
};

// In these cases the texts decide the mode: no pressure drop and flow means sizing by Kv, an
// opening in percent means the control series, and an inlet pressure switches the option on. Empty
// texts leave the dialog's start values, such as 10 kPa and 1 dm3/s. Numbers are written anew, so
// "25.0" shows as "25" and "1.2e+04 Pa" as "12000" with the unit Pa.
TEST(EditValve, FillsTheSizingDialogFromTheRecord) {
    auto record = [](const char* opening, const char* dp, const char* flow, const char* kv,
                     const char* p1, const char* t) {
        // Noise and cavitation figure are filled only along with an inlet pressure, since the
        // option yields them together.
        return CValveRecord("40", opening, dp, flow, kv, p1, p1[0] ? "45 dB(A)" : "", t,
                            p1[0] ? "0.46" : "", "");
    };
    const EditCase cases[] = {
        // clang-format off
        {"parameters with units", record("3.5", "0.25 bar", "12.5 m3/h", "25.0", "", ""),
         true,  "0.25", 0, "12.5", 0, "25",   false, false, "2",   0, "50",    0},
        {"flow coefficient",      record("2.7", "", "", "0.8", "", ""),
         false, "10",   1, "1",    1, "0.8",  false, false, "2",   0, "50",    0},
        {"control series",        record("62%", "1.2e+04 Pa", "0.3 dm3/s", "3.4", "", ""),
         true,  "12000", 2, "0.3", 1, "3.4",  true,  false, "2",   0, "50",    0},
        {"with the option",       record("1e+02%", "10 kPa", "1.0 dm3/s", "11.4", "300 kPa", "353.1 K"),
         true,  "10",   1, "1",    1, "11.4", true,  true,  "300", 1, "353.1", 1},
        // clang-format on
    };
    for (const EditCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new document and dialog for each case, so that no setting carries over from the one
        // before.
        CQuelm2Doc doc;
        CAddValveDlg dialog(&doc);
        // The callback would receive the new record when the button is pressed. Nothing presses it
        // here.
        dialog.BeginEdit(c.record, [](const CValveRecord&) { return true; });
        EXPECT_EQ(Control<QPushButton>(dialog, "addValveButton")->text(),
                  QStringLiteral("Replace valve"));
        EXPECT_EQ(Control<QRadioButton>(dialog, "valveParametersRadio")->isChecked(), c.parameters);
        EXPECT_EQ(Control<QRadioButton>(dialog, "flowCoefficientRadio")->isChecked(),
                  !c.parameters);
        EXPECT_EQ(Control<QLineEdit>(dialog, "pressureDropEdit")->text(), c.pressureDrop);
        EXPECT_EQ(Control<QComboBox>(dialog, "pressureDropUnitCombo")->currentIndex(),
                  c.pressureDropUnit);
        EXPECT_EQ(Control<QLineEdit>(dialog, "flowEdit")->text(), c.flow);
        EXPECT_EQ(Control<QComboBox>(dialog, "flowUnitCombo")->currentIndex(), c.flowUnit);
        EXPECT_EQ(Control<QLineEdit>(dialog, "kvEdit")->text(), c.kv);
        EXPECT_EQ(Control<QRadioButton>(dialog, "controlSeriesRadio")->isChecked(), c.control);
        EXPECT_EQ(Control<QRadioButton>(dialog, "balancingSeriesRadio")->isChecked(), !c.control);
        EXPECT_EQ(Control<QCheckBox>(dialog, "noiseCavitationCheck")->isChecked(), c.option);
        // With the option off the field is disabled but still holds its start value of 2.
        EXPECT_EQ(Control<QLineEdit>(dialog, "inletPressureEdit")->isEnabled(), c.option);
        EXPECT_EQ(Control<QLineEdit>(dialog, "inletPressureEdit")->text(), c.inletPressure);
        EXPECT_EQ(Control<QComboBox>(dialog, "inletPressureUnitCombo")->currentIndex(),
                  c.inletPressureUnit);
        EXPECT_EQ(Control<QLineEdit>(dialog, "temperatureEdit")->text(), c.temperature);
        EXPECT_EQ(Control<QComboBox>(dialog, "temperatureUnitCombo")->currentIndex(),
                  c.temperatureUnit);
    }
}

// DN 65 as the sizing lists it for the dialog's start duty, 10 kPa and 1 dm3/s: opening 3.9,
// Kv 11.4 (worked example of the result rows).
// The valve's texts, without the duty it keeps beside them.
CValveRecord WithoutDuty(CValveRecord valve) {
    // Lets a valve that was sized in the dialog be compared with one built from texts alone. The
    // parameter is a copy, so the document's valve keeps its duty.
    valve.m_duty.reset();
    return valve;
}

// Holds no duty of its own, so a valve that comes out of the dialog has to go through WithoutDuty
// before it is compared with this one.
CValveRecord SizedDn65(const std::string& item, const std::string& notes) {
    CValveRecord r("65", "3.9", "10 kPa", "1.0 dm3/s", "11.4", "", "", "", "", notes);
    r.m_strItem = item;
    return r;
}

TEST(EditValve, OpensAsEditValveWithTheRowsCalculatedAndTheValvesSizeChosen) {
    CQuelm2Doc doc;
    CAddValveDlg dialog(&doc);
    dialog.BeginEdit(SizedDn65("Valve 1", ""), [](const CValveRecord&) { return true; });
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Edit valve"));
    QTreeWidget* rows = Control<QTreeWidget>(dialog, "resultList");
    QStringList sizes;
    for (int i = 0; i < rows->topLevelItemCount(); ++i)
        sizes << rows->topLevelItem(i)->text(0);
    // The rows are there although nobody pressed Calculate, so BeginEdit has done the sizing
    // itself.
    EXPECT_EQ(sizes, (QStringList{"25", "32", "40", "50", "65", "80", "100", "125"}));
    ASSERT_EQ(rows->selectedItems().size(), 1);
    EXPECT_EQ(rows->selectedItems().first()->text(0), QStringLiteral("65"));
    EXPECT_EQ(rows->selectedItems().first()->text(1), QStringLiteral("3.9"));
    EXPECT_TRUE(Control<QPushButton>(dialog, "addValveButton")->isEnabled());

    // A size written "DN 65", as a valve list file may hold it, chooses the same row.
    CValveRecord named = SizedDn65("Valve 1", "");
    named.m_strSize = "DN 65";
    CAddValveDlg renamed(&doc);
    renamed.BeginEdit(named, [](const CValveRecord&) { return true; });
    QTreeWidget* renamedRows = Control<QTreeWidget>(renamed, "resultList");
    ASSERT_EQ(renamedRows->selectedItems().size(), 1);
    EXPECT_EQ(renamedRows->selectedItems().first()->text(0), QStringLiteral("65"));

    // Without BeginEdit the dialog keeps its title for adding a valve.
    CAddValveDlg adding(&doc);
    EXPECT_EQ(adding.windowTitle(), QStringLiteral("Add new valve"));
}

TEST_F(ListEditing, AChangeThatChangesNothingIsNoStep) {
    Load({SizedDn65("Valve 4", "riser 4")});
    Select({0});
    DialogDriver dialogs;
    // The count is checked only after the replacement below. That it is 1 then shows that entering
    // the same note again added no step.
    dialogs.Expect(TypeNote(QStringLiteral("riser 4")));
    list.OnValveNotes();
    // The same size for the same duty: Replace valve at once.
    dialogs.Expect([](QDialog& dialog) {
        // Neither Calculate nor a choice of row is needed, because opening the dialog for a valve
        // has already done both.
        Control<QPushButton>(dialog, "addValveButton")->click();
        dialog.reject();
    });
    Select({0});
    list.OnEditValve();
    // The valve read from its texts now keeps the duty it was sized with: that is the one
    // change, and its texts stay as they were.
    ASSERT_EQ(list.UndoStack()->count(), 1);
    ASSERT_TRUE(doc.m_pValves[0]->m_duty);
    EXPECT_EQ(WithoutDuty(*doc.m_pValves[0]), SizedDn65("Valve 4", "riser 4"));
    // Sized once more from that duty: nothing changes, no step.
    dialogs.Expect([](QDialog& dialog) {
        Control<QPushButton>(dialog, "addValveButton")->click();
        dialog.reject();
    });
    // Edit valve needs exactly one selected row, so the row is selected anew before the command.
    Select({0});
    list.OnEditValve();
    EXPECT_EQ(list.UndoStack()->count(), 1);
}

TEST_F(ListEditing, ReplaceValveRenewsTheNoteTheSizingWroteAndKeepsTheUsers) {
    struct Case {
        const char* note;
        const char* expected;
    };
    // "cavitation" is the note the sizing itself writes, so it goes with the old result. Any other
    // text is the user's and stays.
    const Case cases[] = {
        {"cavitation", ""},  // no longer true for the new sizing
        {"riser 4", "riser 4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.note);
        // Sized with the option at 80 C, where the figure 1.20 earned the warning.
        CValveRecord listed("40", "6.8", "10 kPa", "1.0 dm3/s", "11.4", "3 bar", "30 dB(A)",
                            "80.0 C", "1.20", c.note);
        listed.m_strItem = "Valve 1";
        Load({listed});
        Select({0});
        DialogDriver dialogs;
        dialogs.Expect([](QDialog& dialog) {
            // The listed valve has an inlet pressure, so the dialog opens with the option checked
            // and one click turns it off. This must come before ChooseSize, which calculates with
            // the settings it finds.
            Control<QCheckBox>(dialog, "noiseCavitationCheck")
                ->click();  // the option off: no cavitation figure
            ChooseSize(QStringLiteral("65"))(dialog);
        });
        list.OnEditValve();
        // The size goes from 40 to 65 and the opening from 6.8 to 3.9, and the four texts that
        // came from the option are empty again.
        EXPECT_EQ(WithoutDuty(*doc.m_pValves[0]), SizedDn65("Valve 1", c.expected));
        EXPECT_TRUE(doc.IsModified());
    }
}

TEST_F(ListEditing, ReplaceValveKeepsPositionNameAndNote) {
    Load(
        {Valve("Valve 1", "25", ""), Valve("Valve 2", "32", "boiler"), Valve("Valve 3", "40", "")});
    Select({1});
    QAction edit;
    list.OnUpdateEditValve(&edit);
    ASSERT_TRUE(edit.isEnabled());
    DialogDriver dialogs;
    dialogs.Expect([](QDialog& dialog) {
        // The record's duty again: 10 kPa and 1 dm3/s, balancing series.
        Control<QPushButton>(dialog, "calculateButton")->click();
        QTreeWidget* rows = Control<QTreeWidget>(dialog, "resultList");
        // If no row matches, value(0) gives a null pointer where first() would read from an empty
        // list.
        rows->setCurrentItem(rows->findItems(QStringLiteral("65"), Qt::MatchExactly, 0).value(0));
        Control<QPushButton>(dialog, "addValveButton")->click();
        EXPECT_TRUE(dialog.isVisible()) << "the dialog stays open, as after Add valve";
        dialog.reject();
    });
    list.OnEditValve();
    ASSERT_EQ(doc.m_nValves, 3);
    const CValveRecord& replaced = *doc.m_pValves[1];
    // Name and note come from the old valve, the figures from the new sizing, and the neighbours
    // in rows 0 and 2 keep their sizes.
    EXPECT_EQ(replaced.m_strItem, "Valve 2");
    EXPECT_EQ(replaced.m_strSize, "65");
    EXPECT_EQ(replaced.m_strOpening, "3.9");
    EXPECT_EQ(replaced.m_strPressureDrop, "10 kPa");
    EXPECT_EQ(replaced.m_strNotes, "boiler");
    EXPECT_EQ(doc.m_pValves[0]->m_strSize, "25");
    EXPECT_EQ(doc.m_pValves[2]->m_strSize, "40");

    // Edit valve and Notes take one valve.
    Select({0, 2});
    // The action was enabled for the single row above, so this shows the update switching it off
    // for two rows.
    list.OnUpdateEditValve(&edit);
    EXPECT_FALSE(edit.isEnabled());
    list.OnUpdateValveNotes(&edit);
    EXPECT_FALSE(edit.isEnabled());
}

}  // namespace
