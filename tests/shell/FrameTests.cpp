/*
 * Drives the main frame as a user would and checks its menus, toolbar, status bar, keys and
 * dialogs. MainFrameTest starts the application and waits for an active window before each test.
 * Commands are reached through their actions, through OnCommand() or by key presses sent to the
 * list view. Answers to modal dialogs are queued on a DialogDriver before the command runs,
 * because a modal dialog holds up its caller until it closes. The current folder and the report
 * printer outlast the fixture, so the tests that change them also put them back.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QEnterEvent>
#include <QHelpEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTest>
#include <QToolBar>
#include <QToolTip>
#include <map>

#include "platform/core/ContactLines.h"
#include "platform/qt/ModalDialog.h"
#include "shell/CommandIds.h"
#include "tests/shell/ShellFixture.h"
#include "tests/support/DialogDriver.h"
#include "tests/support/MessageRecorder.h"
#include "ui/help/HelpMissingDlg.h"
#include "ui/report/ReportPrinting.h"

namespace {

class MainFrameTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        // Nothing to paste from an earlier test.
        QApplication::clipboard()->clear();
        ASSERT_TRUE(Start());
        // Shortcuts fire only in the active window, so without this wait the key tests could press
        // keys that reach no command.
        QApplication::setActiveWindow(&Frame());
        ASSERT_TRUE(QTest::qWaitForWindowActive(&Frame()));
    }
    // Matches the title with its ampersand, such as "&File", and gives null when no entry of the
    // menu bar has it.
    QMenu* Menu(const QString& title) {
        for (QAction* action : Frame().menuBar()->actions()) {
            if (action->text() == title) return action->menu();
        }
        return nullptr;
    }
    // What a menu shows: item texts with their keys, "-" for separators.
    QStringList MenuItems(QMenu* menu) {
        QStringList items;
        for (QAction* action : menu->actions()) {
            // Hidden actions are left out, so the expected lists state what a user sees.
            if (!action->isVisible()) continue;
            if (action->isSeparator()) {
                items << QStringLiteral("-");
                continue;
            }
            QString text = action->text();
            // shortcut() is only the first of an action's keys, so Undo is listed with Ctrl+Z and
            // not with Alt+Backspace. Portable text keeps the key names the same whatever the
            // language or platform.
            if (!action->shortcut().isEmpty())
                text += u'\t' + action->shortcut().toString(QKeySequence::PortableText);
            items << text;
        }
        return items;
    }
    // Opens the menu as the user would, so that its enablers run, and closes it again.
    void OpenAndClose(QMenu* menu) {
        // popup() shows the menu and returns at once, where exec() would wait for a choice that
        // nobody makes.
        menu->popup(QPoint(0, 0));
        menu->hide();
    }
    QString Pane() const { return m_app->GetMainWnd()->MessagePane()->text(); }
    // Gives null for a command that has no button on the toolbar.
    QWidget* Button(int id) {
        return Frame().ToolBar()->widgetForAction(Frame().CommandAction(id));
    }
    // The row alone, whatever modifier keys a simulated key left behind.
    void SelectRow(int row) {
        // Goes through the selection model, which takes the selection flags as given, while a
        // simulated click would be read together with the modifier keys.
        View().selectionModel()->setCurrentIndex(
            View().model()->index(row, 0),
            QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    }
};

TEST_F(MainFrameTest, MenusHoldTheirItemsInOrder) {
    QStringList titles;
    for (QAction* action : Frame().menuBar()->actions())
        titles << action->text();
    EXPECT_EQ(titles, (QStringList{"&File", "&Edit", "&View", "&Help"}));
    EXPECT_EQ(MenuItems(Menu("&File")),
              (QStringList{"&New\tCtrl+N", "&Open...\tCtrl+O", "&Save\tCtrl+S", "Save &As...",
                           "&Export...", "Project &data...", "-", "&Print...\tCtrl+P",
                           "Print Pre&view", "P&rint Setup...", "-", "Recent File", "-", "E&xit"}));
    EXPECT_EQ(MenuItems(Menu("&Edit")),
              (QStringList{"&Undo\tCtrl+Z", "&Redo\tCtrl+Y", "-", "Cu&t\tCtrl+X", "&Copy\tCtrl+C",
                           "&Paste\tCtrl+V", "-", "&Add new valve...\tIns", "&Edit valve...\tF2",
                           "Remove valve", "-", "Calculation &sheet...",
                           "&Balance circuits..."}));
    EXPECT_EQ(MenuItems(Menu("&View")),
              (QStringList{"&Toolbar", "&Status Bar", "&Characteristic", "-", "&Language"}));
    EXPECT_EQ(MenuItems(Menu("&Help")), (QStringList{"&Help", "&About Quelm..."}));
}

// One row of the enabling table: a command and whether it is enabled with no row selected and with
// one row selected.
struct Enabling {
    int id;
    bool withoutSelection;
    bool withSelection;
};

TEST_F(MainFrameTest, EnablesEveryCommandAsTheTableSays) {
    // Paste is off in both columns because SetUp() empties the clipboard. Undo and Redo are off
    // because valves and notes set straight on the document make no undo step.
    const Enabling table[] = {
        // clang-format off
        {ID_FILE_NEW,           true,  true},  {ID_FILE_OPEN,       true,  true},
        {ID_FILE_SAVE,          true,  true},  {ID_FILE_SAVE_AS,    true,  true},
        {ID_FILE_PRINT,         true,  true},  {ID_FILE_PRINT_PREVIEW, true, true},
        {ID_FILE_PRINT_SETUP,   true,  true},  {ID_FILE_MRU_FILE1,  false, false},
        {ID_APP_EXIT,           true,  true},  {ID_ADD_NEW_VALVE,   true,  true},
        {ID_REMOVE_VALVE,       false, true},  {ID_VIEW_TOOLBAR,    true,  true},
        {ID_VIEW_STATUS_BAR,    true,  true},  {ID_PROGRAM_HELP,    true,  true},
        {ID_APP_ABOUT,          true,  true},  {ID_EDIT_CUT,        false, true},
        {ID_EDIT_COPY,          false, true},  {ID_EDIT_PASTE,      false, false},
        {ID_EDIT_UNDO,          false, false}, {ID_EDIT_REDO,       false, false},
        {ID_EDIT_VALVE,         false, true},  {ID_VALVE_NOTES,     false, true},
        {ID_FILE_EXPORT,        true,  true},  {ID_NEXT_PANE,       false, false},
        {ID_PREV_PANE,          false, false},
        // clang-format on
    };
    Doc().AddValve(SampleValve());
    Doc().AddValve(SampleValve());
    // The state without a selection comes twice, so that commands switched on by the selected row
    // are also seen to switch off again.
    for (const bool selected : {false, true, false}) {
        if (selected)
            SelectRow(1);
        else
            Doc().SetValveNotes(0, "rebuilt");  // a rebuild leaves no row selected
        for (QMenu* menu : {Menu("&File"), Menu("&Edit"), Menu("&View"), Menu("&Help")})
            OpenAndClose(menu);
        for (const Enabling& command : table) {
            QAction* action = Frame().CommandAction(command.id);
            ASSERT_NE(action, nullptr) << command.id;
            EXPECT_EQ(action->isEnabled(),
                      selected ? command.withSelection : command.withoutSelection)
                << "command " << command.id << (selected ? " with" : " without")
                << " a selected row";
        }
    }
    EXPECT_TRUE(Frame().CommandAction(ID_VIEW_TOOLBAR)->isChecked());
    EXPECT_TRUE(Frame().CommandAction(ID_VIEW_STATUS_BAR)->isChecked());
}

TEST_F(MainFrameTest, ToolbarHasEightButtonsInFourGroups) {
    QStringList layout;
    // An action's object name is "ID_" and its command number, so the comparison notices a changed
    // number as well as a changed order or group.
    for (QAction* action : Frame().ToolBar()->actions())
        layout << (action->isSeparator() ? QStringLiteral("|") : action->objectName());
    EXPECT_EQ(layout, (QStringList{"ID_57600", "ID_57601", "ID_57603", "|", "ID_57635", "ID_57634",
                                   "ID_57637", "|", "ID_57607", "|", "ID_32773"}));
    EXPECT_FALSE(Frame().ToolBar()->isMovable());
    EXPECT_FALSE(Frame().ToolBar()->isFloatable());
    EXPECT_EQ(Frame().toolBarArea(Frame().ToolBar()), Qt::TopToolBarArea);
    for (const int id : {ID_EDIT_CUT, ID_EDIT_COPY, ID_EDIT_PASTE})
        EXPECT_FALSE(Button(id)->isEnabled()) << id;

    // The Help button alone shows no tool tip.
    QWidget* help = Button(ID_PROGRAM_HELP);
    // Sent straight to the button, the event is handled before sendEvent() returns, with no hover
    // delay to wait for.
    QHelpEvent helpEvent(QEvent::ToolTip, QPoint(2, 2), help->mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(help, &helpEvent);
    // This has to be checked before the New button is asked for its tip: the application has one
    // tool tip for all widgets, and a visible one would spoil the result.
    EXPECT_FALSE(QToolTip::isVisible());
    EXPECT_EQ(help->accessibleName(), QStringLiteral("Help"));

    const std::pair<int, const char*> tips[] = {{ID_FILE_NEW, "New"},    {ID_FILE_OPEN, "Open"},
                                                {ID_FILE_SAVE, "Save"},  {ID_EDIT_CUT, "Cut"},
                                                {ID_EDIT_COPY, "Copy"},  {ID_EDIT_PASTE, "Paste"},
                                                {ID_FILE_PRINT, "Print"}};
    for (const auto& [id, tip] : tips) {
        EXPECT_EQ(Button(id)->toolTip(), QLatin1String(tip)) << id;
        EXPECT_EQ(Button(id)->accessibleName(), QLatin1String(tip)) << id;
    }
    QHelpEvent newEvent(QEvent::ToolTip, QPoint(2, 2),
                        Button(ID_FILE_NEW)->mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(Button(ID_FILE_NEW), &newEvent);
    EXPECT_EQ(QToolTip::text(), QStringLiteral("New"));
    // Takes the shared tool tip down so that it does not stay up into a later test.
    QToolTip::hideText();
}

TEST_F(MainFrameTest, StatusBarShowsPromptsOfHoveredButtonsAndHighlightedItems) {
    EXPECT_EQ(Pane(), QStringLiteral("Ready"));

    QWidget* help = Button(ID_PROGRAM_HELP);
    // The enter and leave events are made by hand, so the test does not move the real pointer.
    QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), help->mapToGlobal(QPointF(2, 2)));
    QApplication::sendEvent(help, &enter);
    EXPECT_EQ(Pane(), QStringLiteral("Displays program help"));
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(help, &leave);
    EXPECT_EQ(Pane(), QStringLiteral("Ready"));

    // The two empty prompts are cases of their own: highlighting those items must blank the pane,
    // not leave "Ready" standing.
    const std::pair<int, const char*> items[] = {
        {ID_ADD_NEW_VALVE, ""},
        {ID_REMOVE_VALVE, ""},
        {ID_VIEW_STATUS_BAR, "Show or hide the status bar"},
        {ID_FILE_NEW, "Create a new document"},
        {ID_FILE_MRU_FILE1, "Open this document"},
        {ID_APP_ABOUT, "Display program information, version number and copyright"}};
    for (const auto& [id, prompt] : items) {
        QAction* action = Frame().CommandAction(id);
        // An action such as New sits in the toolbar as well as in a menu, and the menu has to be
        // the first object it was added to. With the toolbar first, or with no object at all, the
        // cast gives null and the assertion stops the test.
        QMenu* menu = qobject_cast<QMenu*>(action->associatedObjects().value(0));
        ASSERT_NE(menu, nullptr);
        menu->popup(QPoint(0, 0));
        menu->setActiveAction(action);
        EXPECT_EQ(Pane(), QLatin1String(prompt)) << id;
        menu->hide();
        // Lets work queued by the closing menu run before the pane is read again.
        QCoreApplication::processEvents();
        EXPECT_EQ(Pane(), QStringLiteral("Ready")) << id;
    }
}

TEST_F(MainFrameTest, ViewMenuShowsAndHidesTheBarsWithCheckMarks) {
    const std::pair<int, QWidget*> bars[] = {{ID_VIEW_STATUS_BAR, Frame().statusBar()},
                                             {ID_VIEW_TOOLBAR, Frame().ToolBar()}};
    for (const auto& [id, bar] : bars) {
        QAction* toggle = Frame().CommandAction(id);
        // The first trigger hides the bar and the second brings it back, so each bar ends as it
        // began. The View menu is opened after each trigger so that its enablers have run before
        // the check mark is read.
        toggle->trigger();
        OpenAndClose(Menu("&View"));
        EXPECT_FALSE(bar->isVisible()) << id;
        EXPECT_FALSE(toggle->isChecked()) << id;
        toggle->trigger();
        OpenAndClose(Menu("&View"));
        EXPECT_TRUE(bar->isVisible()) << id;
        EXPECT_TRUE(toggle->isChecked()) << id;
    }
}

TEST_F(MainFrameTest, EveryKeyBelongsToOneCommand) {
    std::map<QKeySequence, QString> owners;
    for (const QAction* action : Frame().findChildren<QAction*>()) {
        // shortcuts() also covers second keys, such as Alt+Backspace for Undo, which shortcut()
        // would miss.
        for (const QKeySequence& key : action->shortcuts()) {
            // emplace() does not replace an entry. When a key turns up a second time, fresh is
            // false and owner still points to the first action, so the message can name both.
            const auto [owner, fresh] = owners.emplace(key, action->objectName());
            EXPECT_TRUE(fresh) << key.toString().toStdString() << " belongs to "
                               << owner->second.toStdString() << " and "
                               << action->objectName().toStdString();
        }
    }
    // For a key that no action has, operator[] inserts an empty name, and the comparison fails as
    // it should.
    EXPECT_EQ(owners[QKeySequence(Qt::Key_Insert)], QStringLiteral("ID_%1").arg(ID_ADD_NEW_VALVE));
    EXPECT_EQ(owners[QKeySequence(Qt::Key_F2)], QStringLiteral("ID_%1").arg(ID_EDIT_VALVE));
}

TEST_F(MainFrameTest, InsertAddsAValveAndF2EditsTheSelectedOne) {
    // A valve sized without the option, so that re-sizing it needs no noise data.
    Doc().AddValve(CValveRecord("65", "3.9", "10 kPa", "1.0 dm3/s", "11.4", "", "", "", "", ""));
    SelectRow(0);
    View().setFocus();
    MessageRecorder noMessages;
    DialogDriver dialogs;
    QStringList titles;
    for (int i = 0; i < 2; ++i) {
        // Both dialogs are rejected. Accepting the first could change the list, and a changed list
        // drops the selection that F2 needs.
        dialogs.Expect([&titles](QDialog& dialog) {
            titles << dialog.windowTitle();
            dialog.reject();
        });
    }
    QTest::keyClick(&View(), Qt::Key_Insert);
    QTest::keyClick(&View(), Qt::Key_F2);
    // The order of the titles ties Insert to the first dialog and F2 to the second.
    EXPECT_EQ(titles, (QStringList{"Add new valve", "Edit valve"}));
}

TEST_F(MainFrameTest, EditKeysReachTheirCommandsAndPaneKeysDoNothing) {
    for (int i = 0; i < 3; ++i)
        Doc().AddValve(SampleValve());
    // Makes the three valves the unmodified state, which undoing both pastes below must reach
    // again.
    Doc().SetModifiedFlag(false);
    View().setFocus();

    MessageRecorder noMessages;
    DialogDriver noDialogs;
    // One key press, with the selection to make before it and the valve count and modified flag
    // expected after it.
    struct Step {
        QKeyCombination key;
        int selectRow;  // -1: as it is, -2: none
        int valves;
        bool modified;
    };
    // The steps build on one another, so their order matters. From 3 valves, two pastes make 5,
    // two undos lead back to 3 and an unmodified document, two redos make 5 again, and two cuts
    // leave 3. Copy, Paste, Undo, Redo and Cut are each tried with both of their keys.
    const Step steps[] = {
        {QKeyCombination(Qt::Key_F6), 1, 3, false},
        {Qt::SHIFT | Qt::Key_F6, 1, 3, false},
        {Qt::CTRL | Qt::Key_Z, 1, 3, false},  // nothing to undo yet
        {Qt::CTRL | Qt::Key_C, 1, 3, false},
        {Qt::CTRL | Qt::Key_V, -1, 4, true},
        {Qt::SHIFT | Qt::Key_Insert, -1, 5, true},
        {Qt::CTRL | Qt::Key_Z, -1, 4, true},
        {Qt::ALT | Qt::Key_Backspace, -1, 3, false},
        {Qt::CTRL | Qt::Key_Y, -1, 4, true},
        {Qt::CTRL | Qt::SHIFT | Qt::Key_Z, -1, 5, true},
        {Qt::CTRL | Qt::Key_X, 0, 4, true},
        {Qt::SHIFT | Qt::Key_Delete, 0, 3, true},
        {Qt::CTRL | Qt::Key_Insert, 0, 3, true},
        {Qt::CTRL | Qt::Key_X, -2, 3, true},  // nothing selected
    };
    int n = 0;
    for (const Step& step : steps) {
        // A cut changes the list and so drops the selection, which is why the steps after one name
        // their row again.
        if (step.selectRow >= 0) SelectRow(step.selectRow);
        if (step.selectRow == -2) View().clearSelection();
        QTest::keyClick(&View(), step.key.key(), step.key.keyboardModifiers());
        EXPECT_EQ(Doc().m_nValves, step.valves) << "step " << n;
        EXPECT_EQ(Doc().IsModified(), step.modified) << "step " << n;
        ++n;
    }
    // The last cut had no row to take, so the clipboard must still hold the text copied in the
    // step before, which begins with the column headings.
    EXPECT_TRUE(QApplication::clipboard()->text().startsWith(QStringLiteral("Item\tValve size\t")));
}

TEST_F(MainFrameTest, HelpWithoutTheManualExplainsWhatIsMissing) {
    const QString programFolder = QCoreApplication::applicationDirPath();
    // The message under test depends on there being no manual beside the test program.
    ASSERT_FALSE(QFile::exists(programFolder + "/help.pdf"));
    const QString started = QDir::currentPath();
    // Starting from another folder lets the later check show that the command itself made the
    // program's folder the current one.
    QDir::setCurrent(QDir::tempPath());
    {
        // No reader is to blame: the message names the file and where it was looked for.
        DialogDriver noDialog;
        MessageRecorder messages;
        messages.Expect(IDOK);
        EXPECT_TRUE(Frame().OnCommand(ID_PROGRAM_HELP));
        ASSERT_EQ(messages.messages().size(), 1u);
        EXPECT_EQ(messages.messages()[0].text, "The manual help.pdf was not found in " +
                                                   QDir::toNativeSeparators(programFolder) + ".");
        EXPECT_EQ(QDir::currentPath(), programFolder);
    }
    // The current folder belongs to the whole process, so it is put back for whatever runs next.
    QDir::setCurrent(started);

    // The dialog for a manual that no program could open closes every way.
    enum class Close { OkButton, Enter, Escape };
    for (const Close close : {Close::OkButton, Close::Enter, Close::Escape}) {
        DialogDriver dialogs;
        // The handler runs later, inside RunModalDialog(), and takes its own copy of the way to
        // close.
        dialogs.Expect([close](QDialog& dialog) {
            QStringList texts;
            for (const QLabel* label : dialog.findChildren<QLabel*>())
                texts << label->text();
            EXPECT_EQ(
                texts,
                (QStringList{"Adobe Acrobat Reader could not be found installed on your system.",
                             "You have to install Adobe Acrobat Reader in order to read Quelm "
                             "help."}));
            auto* ok = dialog.findChild<QPushButton*>(QStringLiteral("IDC_HELP_OK"));
            ASSERT_NE(ok, nullptr);
            EXPECT_EQ(ok->text(), QStringLiteral("OK"));
            // OK is not the default button, yet Return sent to the dialog has to close it all the
            // same.
            EXPECT_FALSE(ok->isDefault());
            switch (close) {
                case Close::OkButton:
                    QTest::mouseClick(ok, Qt::LeftButton);
                    break;
                case Close::Enter:
                    QTest::keyClick(&dialog, Qt::Key_Return);
                    break;
                case Close::Escape:
                    QTest::keyClick(&dialog, Qt::Key_Escape);
                    break;
            }
        });
        CHelpMissingDlg dialog(&Frame());
        RunModalDialog(dialog);
        EXPECT_EQ(dialogs.titles(), QStringList{QStringLiteral("Help")});
    }
}

// File > Print Setup... lets the user pick the printer as its prompt promises, and the
// choice is the printer that Print and Print Preview use.
TEST_F(MainFrameTest, PrintSetupOffersThePrinterChoiceForEveryJob) {
    EXPECT_EQ(Frame().CommandAction(ID_FILE_PRINT_SETUP)->statusTip(),
              QStringLiteral("Change the printer and printing options"));
    // The layout is kept because the accepted dialog changes the shared printer; the last line of
    // the test restores it.
    const QPageLayout saved = ReportPrinter().pageLayout();
    DialogDriver dialogs;
    dialogs.Expect([](QDialog& dialog) {
        auto* printer = dialog.findChild<QComboBox*>(QStringLiteral("printerName"));
        auto* paper = dialog.findChild<QComboBox*>(QStringLiteral("paperSize"));
        auto* landscape = dialog.findChild<QRadioButton*>(QStringLiteral("landscape"));
        ASSERT_TRUE(printer && paper && landscape);
        // The list has one entry more than there are installed printers. On a machine without
        // printers it holds 1 entry, and choosing count() - 1 then picks index 0.
        EXPECT_EQ(printer->count(), QPrinterInfo::availablePrinterNames().size() + 1);
        printer->setCurrentIndex(printer->count() - 1);
        paper->setCurrentText(QPageSize(QPageSize::A5).name());
        landscape->setChecked(true);
        dialog.accept();
    });
    dialogs.Expect([](QDialog& dialog) {
        // A cast to a reference throws std::bad_cast if another kind of dialog appears, so no null
        // check is needed.
        auto& preview = dynamic_cast<QPrintPreviewDialog&>(dialog);
        // This compares addresses: the preview must work on the report printer itself, because a
        // separate printer object would not have the choices just made in Print Setup.
        EXPECT_EQ(preview.printer(), &ReportPrinter());
        dialog.reject();
    });
    EXPECT_TRUE(Frame().OnCommand(ID_FILE_PRINT_SETUP));
    EXPECT_EQ(ReportPrinter().pageLayout().pageSize().id(), QPageSize::A5);
    EXPECT_EQ(ReportPrinter().pageLayout().orientation(), QPageLayout::Landscape);
    EXPECT_TRUE(Frame().OnCommand(ID_FILE_PRINT_PREVIEW));
    EXPECT_EQ(dialogs.classes(), (QStringList{QStringLiteral("CPrintSetupDlg"),
                                              QStringLiteral("QPrintPreviewDialog")}));
    EXPECT_EQ(dialogs.titles().value(0), QStringLiteral("Print Setup"));
    ReportPrinter().setPageLayout(saved);
}

TEST_F(MainFrameTest, AboutBoxShowsNameVersionPictureAndContactLines) {
    Doc().AddValve(SampleValve());
    Doc().SetModifiedFlag(false);
    DialogDriver dialogs;
    dialogs.Expect([](QDialog& dialog) {
        QStringList texts;
        const QLabel* picture = nullptr;
        // The labels come in the order in which the dialog holds them as children, so the
        // comparison below also fixes the order of the lines.
        for (const QLabel* label : dialog.findChildren<QLabel*>()) {
            // The picture's label is told apart by its name and kept out of the texts, where it
            // would count as one line too many.
            if (label->objectName() == QStringLiteral("IDC_ABOUT_PICTURE"))
                picture = label;
            else
                texts << label->text();
        }
        QStringList expected{QStringLiteral("Quelm v2.1")};
        for (const char* line : kContactLines)
            expected << QString::fromUtf8(line);
        EXPECT_EQ(texts, expected);
        ASSERT_NE(picture, nullptr);
        EXPECT_EQ(picture->pixmap().size(), QSize(110, 72));
        auto* ok = dialog.findChild<QPushButton*>(QStringLiteral("IDOK"));
        ASSERT_NE(ok, nullptr);
        EXPECT_TRUE(ok->isDefault());
        // Return works here through the default button, which the line above has just confirmed.
        QTest::keyClick(&dialog, Qt::Key_Return);
    });
    Frame().OnCommand(ID_APP_ABOUT);
    EXPECT_EQ(dialogs.titles(), QStringList{QStringLiteral("About Quelm")});
    // Showing the box must leave the document alone: still one valve, still unmodified.
    EXPECT_EQ(Doc().m_nValves, 1);
    EXPECT_FALSE(Doc().IsModified());
}

}  // namespace
