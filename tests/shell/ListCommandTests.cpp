/*
 * Runs the valve list's commands through the frame: undo history, enabling, context menu,
 * calculation sheet, file drop and export. File names are queued in m_openNames and m_saveNames
 * before a command asks for them, and some tests install a chooser of their own. Answers to
 * messages are queued on a MessageRecorder in the order the questions will come. A workbook is
 * written by quelm-cli, run as a program of its own. Its path is set by a free function and not by
 * the fixture, so a test that breaks the path has to set a working one again.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMenu>
#include <QMimeData>
#include <QProgressDialog>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTimer>
#include <QUndoStack>
#include <QUrl>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "document/RecordColumns.h"
#include "shell/CommandIds.h"
#include "shell/WorkbookByCli.h"
#include "tests/shell/ShellFixture.h"
#include "tests/support/DialogDriver.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/TestPaths.h"
#include "ui/list/ValveListUndo.h"
#include "ui/sheet/CalculationSheetDlg.h"

namespace {

class ListCommands : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        ASSERT_TRUE(Start());
        ChooseFiles();
    }
    // Adds a valve as the user would: copied and pasted, one undoable step.
    void PasteOneValve() {
        // A valve added straight to the document makes no undo step. On an empty list this helper
        // therefore leaves 2 valves but only 1 step to undo, with the pasted valve in row 1.
        if (Doc().m_nValves == 0) Doc().AddValve(SampleValve());
        View().SelectRows({0});
        ASSERT_TRUE(Frame().OnCommand(ID_EDIT_COPY));
        ASSERT_TRUE(Frame().OnCommand(ID_EDIT_PASTE));
    }
    bool CanUndo() {
        // Refreshes the commands first, so that the answer does not depend on an earlier refresh.
        Frame().UpdateCommandUI();
        return Frame().CommandAction(ID_EDIT_UNDO)->isEnabled();
    }
    QByteArray FileBytes(const QString& path) {
        QFile file(path);
        // A file that cannot be opened gives the same empty result as an empty file, so a caller
        // that needs the difference has to check for it.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};

TEST_F(ListCommands, SavingMarksWhereUndoingLeavesTheDocumentUnmodified) {
    PasteOneValve();
    // The document has no name yet, so Save asks for one and takes it from this list.
    m_saveNames << FilePath("saved.qlm");
    ASSERT_TRUE(Frame().OnCommand(ID_FILE_SAVE));
    EXPECT_FALSE(Doc().IsModified());

    // The saved state is a point in the history, not its beginning. Undoing the paste leaves 1
    // valve against 2 in the file, which counts as modified, and redoing it reaches the saved
    // point again.
    ASSERT_TRUE(Frame().OnCommand(ID_EDIT_UNDO));
    EXPECT_TRUE(Doc().IsModified()) << "the file holds the pasted valve";
    ASSERT_TRUE(Frame().OnCommand(ID_EDIT_REDO));
    EXPECT_FALSE(Doc().IsModified()) << "back to what was saved";
    // Nothing changed since the save: New asks nothing.
    MessageRecorder noQuestion;
    ASSERT_TRUE(Frame().OnCommand(ID_FILE_NEW));
    EXPECT_FALSE(CanUndo()) << "a new document starts with no history";
}

TEST_F(ListCommands, OpenStartsAnEmptyHistory) {
    const QString project = WriteProject(FilePath("three.qlm"), 3);
    // Gives the document a step to undo, so that the empty history after Open is the work of Open.
    PasteOneValve();
    ASSERT_TRUE(CanUndo());
    m_openNames << project;
    MessageRecorder messages;
    messages.Expect(IDNO);  // "Save changes to Untitled?"
    ASSERT_TRUE(Frame().OnCommand(ID_FILE_OPEN));
    EXPECT_EQ(Doc().m_nValves, 3);
    EXPECT_FALSE(CanUndo());

    // A file that cannot be opened leaves the list, and a modified list stays modified
    // whatever is undone afterwards.
    PasteOneValve();
    m_openNames << FilePath("missing.qlm");
    messages.Expect(IDNO);
    messages.Expect(IDOK);  // "Failed to open document."
    Frame().OnCommand(ID_FILE_OPEN);
    // The 3 valves from the project and the 1 pasted since are still there after the failed open.
    EXPECT_EQ(Doc().m_nValves, 4);
    PasteOneValve();
    ASSERT_TRUE(Frame().OnCommand(ID_EDIT_UNDO));
    // The undo takes back only the last paste. The list still has 4 valves where the project file
    // has 3, so it must not count as unmodified.
    EXPECT_TRUE(Doc().IsModified());
}

TEST_F(ListCommands, EditMenuNamesTheStepToUndo) {
    PasteOneValve();
    // Row 1 is the pasted copy, so the history now gets a removal on top of the paste.
    View().SelectRows({1});
    MessageRecorder messages;
    messages.Expect(IDOK);
    ASSERT_TRUE(Frame().OnCommand(ID_REMOVE_VALVE));
    Frame().UpdateCommandUI();
    EXPECT_EQ(Frame().CommandAction(ID_EDIT_UNDO)->text(), QStringLiteral("&Undo Remove valve"));
    ASSERT_TRUE(Frame().OnCommand(ID_EDIT_UNDO));
    // Undoing moves the removal over to Redo and brings the paste under it to the top of Undo.
    EXPECT_EQ(Frame().CommandAction(ID_EDIT_UNDO)->text(), QStringLiteral("&Undo Paste"));
    EXPECT_EQ(Frame().CommandAction(ID_EDIT_REDO)->text(), QStringLiteral("&Redo Remove valve"));
    // Compared after the text has changed, so renaming the item must not cost it its keys. The
    // order matters too, as the first key is the one a menu shows.
    EXPECT_EQ(Frame().CommandAction(ID_EDIT_UNDO)->shortcuts(),
              (QList<QKeySequence>{QKeySequence(Qt::CTRL | Qt::Key_Z),
                                   QKeySequence(Qt::ALT | Qt::Key_Backspace)}));
    EXPECT_EQ(Frame().CommandAction(ID_EDIT_REDO)->shortcuts(),
              (QList<QKeySequence>{QKeySequence(Qt::CTRL | Qt::Key_Y),
                                   QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)}));
}

// The commands' enabling follows every change as it happens: no menu is opened and nothing
// asks the frame to look again.
TEST_F(ListCommands, EnablingFollowsTheSelectionTheListTheHistoryAndTheClipboard) {
    Doc().AddValve(SampleValve());
    Doc().AddValve(SampleValve());
    // Both helpers only read the action. Calling UpdateCommandUI() here would hide a change that
    // the frame failed to follow by itself.
    auto on = [this](int id) { return Frame().CommandAction(id)->isEnabled(); };
    auto text = [this](int id) { return Frame().CommandAction(id)->text(); };
    // The steps share one document and run in order, each starting from what the one before left.
    // The notes set straight on the document make no undo step, so undoing the single pushed step
    // empties the history and the item falls back to plain "&Undo".
    const struct {
        const char* name;
        std::function<void()> change;
        std::vector<std::pair<int, bool>> enabled;
        // Left empty in a step, this skips the check of the text.
        QString undo = QString();  // the Undo item's text, where it matters
    } steps[] = {
        {"nothing selected", [] {},
         {{ID_REMOVE_VALVE, false}, {ID_EDIT_COPY, false}, {ID_EDIT_VALVE, false}}},
        {"one row selected", [this] { View().SelectRows({1}); },
         {{ID_REMOVE_VALVE, true},
          {ID_EDIT_CUT, true},
          {ID_EDIT_COPY, true},
          {ID_EDIT_VALVE, true},
          {ID_VALVE_NOTES, true},
          {ID_CALCULATION_SHEET, true}}},
        {"two rows selected", [this] { View().SelectRows({0, 1}); },
         {{ID_REMOVE_VALVE, true}, {ID_EDIT_VALVE, false}, {ID_CALCULATION_SHEET, false}}},
        {"the list changed, which drops the selection",
         [this] { Doc().SetValveNotes(0, "Return"); },
         {{ID_REMOVE_VALVE, false}, {ID_EDIT_COPY, false}}},
        {"a step done",
         [this] { PushValveNotes(*List().UndoStack(), Doc(), 1, "Supply"); },
         {{ID_EDIT_UNDO, true}, {ID_EDIT_REDO, false}},
         QStringLiteral("&Undo Edit notes")},
        {"the step undone", [this] { List().UndoStack()->undo(); },
         {{ID_EDIT_UNDO, false}, {ID_EDIT_REDO, true}},
         QStringLiteral("&Undo")},
        {"text on the clipboard",
         [] { QGuiApplication::clipboard()->setText(QStringLiteral("Item")); },
         {{ID_EDIT_PASTE, true}}},
        {"the clipboard emptied", [] { QGuiApplication::clipboard()->clear(); },
         {{ID_EDIT_PASTE, false}}},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        step.change();
        for (const auto& [id, enabled] : step.enabled)
            EXPECT_EQ(on(id), enabled) << id;
        if (!step.undo.isEmpty()) {
            EXPECT_EQ(text(ID_EDIT_UNDO), step.undo);
        }
    }
}

TEST_F(ListCommands, ContextMenuOffersTheListsCommands) {
    PasteOneValve();
    View().SelectRows({1});
    // The menu is handed over to the caller, and the unique_ptr deletes it at the end of the test.
    std::unique_ptr<QMenu> menu(Frame().CreateContextMenu());
    // A disabled item would carry " (off)". None is expected to, because one row is selected and
    // the clipboard still holds the copied valve.
    QStringList items;
    for (QAction* action : menu->actions())
        items << (action->isSeparator() ? QStringLiteral("-")
                                        : action->text() + (action->isEnabled() ? "" : " (off)"));
    EXPECT_EQ(items, (QStringList{"&Edit valve...", "&Notes...", "Calculation &sheet...", "-",
                                  "Cu&t", "&Copy", "&Paste", "-", "Remove valve"}));
    // The menu key asks for the menu at the current row.
    bool asked = false;
    QObject::connect(&View(), &CValveView::ContextMenuWanted, &View(), [&asked] { asked = true; });
    // The Keyboard reason marks the event as coming from the menu key and not from a mouse click.
    QContextMenuEvent key(QContextMenuEvent::Keyboard, QPoint(0, 0),
                          View().mapToGlobal(QPoint(0, 0)));
    QApplication::sendEvent(&View(), &key);
    EXPECT_TRUE(asked);
    // The request may open the frame's own menu, at once or from the event loop. After the events
    // have run it can be found by name and closed, so it does not stay open.
    QApplication::processEvents();
    if (auto* shown = Frame().findChild<QMenu*>(QStringLiteral("ValveContextMenu"))) shown->close();
}

TEST_F(ListCommands, CalculationSheetOfTheOneSelectedValve) {
    Doc().AddValve(SampleValve("25"));
    // A Kv of 40 m3/h is beyond DN 20: the sheet says why there is none.
    Doc().AddValve(CValveRecord("20", "8.5", "", "", "40.0", "", "", "", "", ""));
    QAction* command = Frame().CommandAction(ID_CALCULATION_SHEET);
    // With two valves selected there is no single one to calculate, so the command must be off.
    View().selectAll();
    Frame().UpdateCommandUI();
    EXPECT_FALSE(command->isEnabled());
    View().SelectRows({0});
    Frame().UpdateCommandUI();
    EXPECT_TRUE(command->isEnabled());

    DialogDriver dialogs;
    QString text;
    dialogs.Expect([&text](QDialog& dialog) {
        // The cast gives null for any other dialog, and the assertion then reports it.
        auto* sheet = qobject_cast<CCalculationSheetDlg*>(&dialog);
        ASSERT_NE(sheet, nullptr);
        text = sheet->SheetText();
        dialog.reject();
    });
    ASSERT_TRUE(Frame().OnCommand(ID_CALCULATION_SHEET));
    // The record's duty: 10 kPa and 1.50 m3/h give Kv 4.74; 3 bar and 60 C.
    EXPECT_TRUE(text.startsWith(QStringLiteral("Calculation sheet: DN 25 at setting ")))
        << text.toStdString();
    // Kv is the flow in m3/h divided by the square root of the pressure drop in bar. 10 kPa is 0.1
    // bar, so 1.5 / 0.316228 gives 4.74342. The pattern starts at a line break and ends in a
    // space, so it matches the start of a row and the whole number.
    EXPECT_TRUE(text.contains(
        QRegularExpression(QStringLiteral("\\n\\s*Required flow coefficient\\s+Kv\\s+4\\.74342 "))))
        << text.toStdString();
    EXPECT_TRUE(
        text.contains(QRegularExpression(QStringLiteral("\\n\\s*Water temperature\\s+T\\s+60 "))))
        << text.toStdString();

    MessageRecorder messages;
    messages.Expect();
    // For this valve a message takes the place of the sheet, so no dialog is queued for it.
    View().SelectRows({1});
    ASSERT_TRUE(Frame().OnCommand(ID_CALCULATION_SHEET));
    ASSERT_EQ(messages.messages().size(), 1u);
    EXPECT_EQ(messages.messages()[0].text, QStringLiteral("DN 20 cannot pass the valve's duty."));
}

TEST_F(ListCommands, DroppingAProjectFileOpensItAfterTheSaveQuestion) {
    const QString project = WriteProject(FilePath("two.qlm"), 2);
    Doc().AddValve(SampleValve());  // modified
    auto data = std::make_unique<QMimeData>();
    data->setUrls({QUrl::fromLocalFile(FilePath("notes.txt")), QUrl::fromLocalFile(project)});
    // Of the two files dropped together, the text file comes first and is passed over for the
    // project.
    EXPECT_EQ(CMainFrame::DroppedProjectFile(data.get()), project);

    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&Frame(), &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&Frame(), &drop);

    // The recorder is set up only after the drop has been delivered. The test thus counts on the
    // question and the opening coming later, from the event loop, and not from within the drop
    // event.
    MessageRecorder messages;
    messages.Expect(IDNO);
    QApplication::processEvents();
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("Save changes to Untitled?")});
    // The answer No gives up the one unsaved valve, and the 2 from the project take its place.
    EXPECT_EQ(Doc().m_nValves, 2);
    EXPECT_EQ(QString::fromStdString(Doc().GetPathName()), project);

    // Other files are not taken.
    QMimeData text;
    text.setUrls({QUrl::fromLocalFile(FilePath("notes.txt"))});
    QDragEnterEvent other(QPoint(5, 5), Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
    // Cleared by hand, so that an accepted event could only be the frame's doing.
    other.setAccepted(false);
    QApplication::sendEvent(&Frame(), &other);
    EXPECT_FALSE(other.isAccepted());
}

TEST_F(ListCommands, ExportWritesCsvOrAWorkbookByTheNamesExtension) {
    PasteOneValve();
    // Replaces the fixture's chooser in order to check the suggestion too: an absolute path with
    // the document's name and .csv, the default format.
    Frame().SetFileNameChooser([this](CMainFrame::FileDialogKind kind, const QString& suggestion) {
        EXPECT_EQ(kind, CMainFrame::FileDialogKind::Export);
        EXPECT_EQ(QFileInfo(suggestion).fileName(), QStringLiteral("Untitled.csv"));
        EXPECT_TRUE(QFileInfo(suggestion).isAbsolute());
        return m_saveNames.takeFirst();
    });
    // The workbook comes from the built quelm-cli, which lies elsewhere than this suite.
    SetWorkbookProgram(QString::fromStdString(TestBinDir() + "/quelm-cli"));
    // The names are taken in this order, so the first export writes CSV and the second a workbook.
    m_saveNames << FilePath("list.csv") << FilePath("list.xlsx");
    ASSERT_TRUE(Frame().OnCommand(ID_FILE_EXPORT));
    // For a spreadsheet: the byte-order mark, then the list's CSV.
    EXPECT_EQ(FileBytes(FilePath("list.csv")).toStdString(), "\xEF\xBB\xBF" + ValveListCsv(Doc()));
    ASSERT_TRUE(Frame().OnCommand(ID_FILE_EXPORT));
    EXPECT_TRUE(FileBytes(FilePath("list.xlsx")).startsWith("PK")) << "a zip archive";
    EXPECT_TRUE(Doc().IsModified()) << "an export is no save";

    // The folder does not exist, so writing fails, and the message must name the path.
    m_saveNames << FilePath("missing/list.csv");
    MessageRecorder messages;
    messages.Expect(IDOK);
    Frame().OnCommand(ID_FILE_EXPORT);
    ASSERT_EQ(messages.messages().size(), 1u);
    EXPECT_TRUE(messages.messages()[0].text.startsWith("Failed to export the valve list.\n"));
    EXPECT_TRUE(messages.messages()[0].text.contains("missing/list.csv"));
}

TEST_F(ListCommands, AWorkbookCellThatCannotHoldItsTextIsNamedInTheMessage) {
    PasteOneValve();
    Doc().SetValveNotes(0, std::string(40000, 'x'));  // a sheet's cell holds 32 767
    m_saveNames << FilePath("long.xlsx");
    Frame().SetFileNameChooser(
        [this](CMainFrame::FileDialogKind, const QString&) { return m_saveNames.takeFirst(); });
    MessageRecorder messages;
    messages.Expect(IDOK);
    ASSERT_TRUE(Frame().OnCommand(ID_FILE_EXPORT));
    ASSERT_EQ(messages.messages().size(), 1u);
    // The notes of valve 0 stand in K2: column K holds the notes, and row 2 is the first below the
    // headings.
    EXPECT_TRUE(messages.messages()[0].text.startsWith(
        "The valve list was exported, but not every text fitted its cell:\nCell K2 "))
        << messages.messages()[0].text.toStdString();
    // The long text does not stop the export: the workbook is written and the message only adds a
    // warning.
    EXPECT_TRUE(FileBytes(FilePath("long.xlsx")).startsWith("PK"));
}

// Cancel under the workbook's progress ends quelm-cli: the file that was there stays as it
// was, nothing is said, and nothing of the run is left in the temporary folder.
TEST_F(ListCommands, ACancelledWorkbookExportLeavesTheFileAsItWas) {
    PasteOneValve();
    SetWorkbookProgram(QString::fromStdString(TestBinDir() + "/quelm-cli"));
    const QString temporary = FilePath("tmp");
    ASSERT_TRUE(QDir().mkpath(temporary));
    // TMPDIR is pointed at a folder of the test's own, where leftovers of the run can be found.
    // The old value is kept, since the variable holds for the whole process.
    const QByteArray oldTemporary = qgetenv("TMPDIR");
    qputenv("TMPDIR", QFile::encodeName(temporary));
    QFile old(FilePath("old.xlsx"));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("the workbook before");
    old.close();
    m_saveNames << FilePath("old.xlsx");
    Frame().SetFileNameChooser(
        [this](CMainFrame::FileDialogKind, const QString&) { return m_saveNames.takeFirst(); });

    // Cancel as soon as the export's progress dialog is there.
    bool cancelled = false;
    // OnCommand() returns only when the export has ended, so Cancel has to come from inside it.
    // The timer fires in the event loop that runs meanwhile and looks for the progress dialog by
    // name every millisecond.
    QTimer poll;
    poll.setInterval(1);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (auto* progress =
                Frame().findChild<QProgressDialog*>(QStringLiteral("workbookProgress"))) {
            progress->cancel();
            cancelled = true;
            poll.stop();
        }
    });
    poll.start();
    MessageRecorder messages;
    ASSERT_TRUE(Frame().OnCommand(ID_FILE_EXPORT));
    qputenv("TMPDIR", oldTemporary);
    // Without this check the test could pass although no progress dialog had ever come up to be
    // cancelled.
    EXPECT_TRUE(cancelled);
    EXPECT_TRUE(messages.messages().empty());
    EXPECT_EQ(FileBytes(FilePath("old.xlsx")), QByteArray("the workbook before"));
    // The tmp folder is not listed, because only files are asked for, so a half-written workbook
    // beside the old one would show up here.
    EXPECT_EQ(QDir(FilePath(".")).entryList(QDir::Files), QStringList{"old.xlsx"});
    // Hidden entries count too, as a temporary file may have a name that starts with a dot.
    EXPECT_TRUE(QDir(temporary).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden));
}

// A workbook writer that is not there: the message says which program could not be started,
// and the file that was there stays.
TEST_F(ListCommands, AWorkbookWriterThatCannotStartIsNamed) {
    PasteOneValve();
    SetWorkbookProgram(FilePath("no-such-folder/quelm-cli"));
    m_saveNames << FilePath("list.xlsx");
    Frame().SetFileNameChooser(
        [this](CMainFrame::FileDialogKind, const QString&) { return m_saveNames.takeFirst(); });
    MessageRecorder messages;
    messages.Expect(IDOK);
    ASSERT_TRUE(Frame().OnCommand(ID_FILE_EXPORT));
    // The setting outlasts this test, so a working program is set again before the checks.
    SetWorkbookProgram(QString::fromStdString(TestBinDir() + "/quelm-cli"));
    ASSERT_EQ(messages.messages().size(), 1u);
    EXPECT_TRUE(messages.messages()[0].text.startsWith(
        "Failed to export the valve list.\nCould not export to \"" + FilePath("list.xlsx") +
        "\": the workbook writer " + FilePath("no-such-folder/quelm-cli") +
        " could not be started: "))
        << messages.messages()[0].text.toStdString();
    EXPECT_FALSE(QFile::exists(FilePath("list.xlsx")));
}

// How a program that failed ended, said in words; what it wrote for a terminal, as text.
TEST(WorkbookByCliWords, EndsAndOutputInPlainWords) {
    // For a normal exit the code is the program's own; after a crash it is the signal number.
    // Signal 200 has no name, so its words end without brackets.
    const struct {
        QProcess::ExitStatus status;
        int code;
        const char* words;
    } ends[] = {
        {QProcess::NormalExit, 7, "quelm-cli stopped with exit code 7"},
        {QProcess::NormalExit, 3, "quelm-cli stopped with exit code 3"},
        {QProcess::CrashExit, 11, "quelm-cli was killed by signal 11 (Segmentation fault)"},
        {QProcess::CrashExit, 9, "quelm-cli was killed by signal 9 (Killed)"},
        {QProcess::CrashExit, 200, "quelm-cli was killed by signal 200"},
    };
    // The program is given with its full path, but the words name only its last part.
    for (const auto& end : ends)
        EXPECT_EQ(ProgramEndWords(QStringLiteral("/opt/q/quelm-cli"), end.status, end.code),
                  end.words);

    // Colour codes vanish, and the title sequence goes together with its text. The line end \r\n
    // becomes \n, empty lines and the indent are dropped, and so are the bell and the last line
    // break. The tab inside the line stays.
    EXPECT_EQ(ShownProgramOutput("\x1B[1;31merror:\x1B[0m no room\r\n\x1B]0;title\x07\n\n"
                                 "  K\xC3\xBChlung\tz\x07\n"),
              QStringLiteral("error: no room\nK\u00FChlung\tz"));
}

TEST_F(ListCommands, ExportNeverWritesOverTheOpenProjectNorUnderAnotherExtension) {
    PasteOneValve();
    m_saveNames << FilePath("plant.qlm");
    ASSERT_TRUE(Frame().OnCommand(ID_FILE_SAVE_AS));
    const QByteArray saved = FileBytes(FilePath("plant.qlm"));
    // FileBytes() gives an empty array for a file it cannot read, and comparing two empty results
    // later would prove nothing.
    ASSERT_FALSE(saved.isEmpty());
    // The link has an allowed extension but leads to the open project, so a check of the name
    // alone would let the export replace the project.
    ASSERT_TRUE(QFile::link(FilePath("plant.qlm"), FilePath("link.csv")));

    struct Case {
        const char* name;
        QString says;
    };
    const QString neither = QStringLiteral(
        "Export writes a CSV file (.csv) or an Excel workbook (.xlsx); \"%1\" is neither. Choose "
        "a name ending in .csv or .xlsx.");
    // The project under its own name is refused for its extension. Only the link gets as far as
    // the message about the open project.
    const Case cases[] = {
        {"plant.qlm", neither.arg("plant.qlm")},
        {"notes.txt", neither.arg("notes.txt")},
        {"list", neither.arg("list")},
        {"link.csv", QStringLiteral("\"link.csv\" is the open project; exporting to it would "
                                    "replace its valves. Choose another name.")},
    };
    Frame().SetFileNameChooser(
        [this](CMainFrame::FileDialogKind, const QString&) { return m_saveNames.takeFirst(); });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_saveNames << FilePath(c.name);
        // Each case has a recorder of its own, so the texts compared below hold the message of
        // that case alone.
        MessageRecorder messages;
        messages.Expect(IDOK);
        Frame().OnCommand(ID_FILE_EXPORT);
        EXPECT_EQ(messages.texts(), QStringList{c.says});
        EXPECT_EQ(FileBytes(FilePath("plant.qlm")), saved);
        EXPECT_FALSE(QFile::exists(FilePath("notes.txt")));
        EXPECT_FALSE(QFile::exists(FilePath("list")));
        EXPECT_FALSE(Doc().IsModified());
    }
}

TEST_F(ListCommands, FileDialogsStartInTheFolderLastUsedWhateverTheCurrentFolder) {
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    ASSERT_TRUE(QDir().mkpath(documents));
    ASSERT_TRUE(QDir().mkpath(FilePath("projects")));
    const QString project = WriteProject(FilePath("projects/three.qlm"), 3);
    QStringList starts;
    // The first answer opens the project; the two empty ones stand for a cancelled dialog. There
    // must be one answer for each time the chooser is asked, as takeFirst() needs a list that is
    // not empty.
    QStringList answers{project, QString(), QString()};
    Frame().SetFileNameChooser([&](CMainFrame::FileDialogKind, const QString& start) {
        starts << start;
        return answers.takeFirst();
    });
    const QString before = QDir::currentPath();
    ASSERT_TRUE(Frame().OnCommand(ID_FILE_OPEN));
    // Sizing a valve makes the program's folder the current one.
    QDir::setCurrent(QCoreApplication::applicationDirPath());
    // The opened project is unchanged, so New asks nothing and leaves an untitled document.
    ASSERT_TRUE(Frame().OnCommand(ID_FILE_NEW));
    ASSERT_TRUE(Frame().OnCommand(ID_FILE_SAVE_AS));
    ASSERT_TRUE(Frame().OnCommand(ID_FILE_OPEN));
    QDir::setCurrent(before);
    // The first Open starts in the documents folder, as nothing has been used yet. Opening the
    // project makes its folder the last one used, so Save As suggests Untitled.qlm there.
    // Cancelling that changes nothing, and the last Open starts in the same folder.
    EXPECT_EQ(starts, (QStringList{documents, QDir(FilePath("projects")).filePath("Untitled.qlm"),
                                   FilePath("projects")}));
}

}  // namespace
