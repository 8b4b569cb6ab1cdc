/*
 * Runs the document commands of the main window from end to end: new, open, save, save as, exit,
 * project data and dropped files. Each test starts the application through the fixture, queues the
 * names that the file dialogs will return and the answers that message boxes will get, and then
 * sends the command. The queues must be filled first, because a command asks its questions before
 * it returns. Results are read from the window and the document, and often from the disk through a
 * second CQuelm2Doc, so that what was written is checked apart from what is in memory.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QLineEdit>
#include <QMimeData>
#include <QUrl>
#include <QWindow>

#include <chrono>
#include <string>

#include "platform/core/FileUpdateLock.h"
#include "shell/CommandIds.h"
#include "shell/DocManager.h"
#include "tests/shell/ShellFixture.h"
#include "tests/support/DialogDriver.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/SizedValves.h"
#include "ui/project/EngineerSettings.h"

namespace {

// The three commands that would drop the current document and so have to ask about its changes
// first.
enum class Trigger { New, Open, Exit };

// One way through the save question: the command, the answer given and what must follow. With
// "NewYesNoName" the user says Yes but cancels the name dialog, so nothing is saved and the new
// document is not made either, just as if the answer had been Cancel.
struct PromptCase {
    const char* name;
    Trigger trigger;
    int answer;
    bool saveAsPicksName;  // when asked for a name: picks one, or cancels the dialog
    // Whether Untitled.qlm exists afterwards.
    bool saved;
    // Whether the command is carried out; if not, the document stays as it was, still modified and
    // with its window open.
    bool goesOn;
};

// WithParamInterface adds the parameter to a fixture that is already a test class; TestWithParam
// would bring in a second testing::Test base.
class SavePrompt : public ShellTest, public ::testing::WithParamInterface<PromptCase> {};

TEST_P(SavePrompt, AnswersDecide) {
    const PromptCase& c = GetParam();
    ASSERT_TRUE(Start());
    ChooseFiles();
    const QString other = WriteProject(FilePath("other.qlm"), 1);
    const QString saved = FilePath("Untitled.qlm");
    Doc().AddValve(SampleValve("DN 40"));
    Doc().AddValve(SampleValve("DN 50"));
    // The Open dialog comes before the save question: even when the answer is Cancel, this name
    // must have been taken by the time the queues are checked below.
    if (c.trigger == Trigger::Open) m_openNames << other;
    // An empty name stands for a cancelled dialog. Only Yes leads to the name dialog, since the
    // document has no path yet; for No and Cancel a queued name would be left over and fail the
    // check below.
    if (c.answer == IDYES) m_saveNames << (c.saveAsPicksName ? saved : QString());

    MessageRecorder messages;
    messages.Expect(c.answer);
    switch (c.trigger) {
        case Trigger::New:
            Frame().OnCommand(ID_FILE_NEW);
            break;
        case Trigger::Open:
            Frame().OnCommand(ID_FILE_OPEN);
            break;
        case Trigger::Exit:
            Frame().OnCommand(ID_APP_EXIT);
            break;
    }

    ASSERT_EQ(messages.messages().size(), 1u);
    const MessageRequest& prompt = messages.messages()[0];
    EXPECT_EQ(prompt.text, QStringLiteral("Save changes to Untitled?"));
    EXPECT_EQ(prompt.caption, QStringLiteral("Quelm Valves"));
    EXPECT_EQ(prompt.buttons, MessageButtons::YesNoCancel);
    EXPECT_EQ(prompt.icon, MessageIcon::Exclamation);
    // A name still in a queue means that its dialog never appeared.
    EXPECT_TRUE(m_saveNames.isEmpty() && m_openNames.isEmpty()) << "a file dialog was skipped";

    EXPECT_EQ(QFile::exists(saved), c.saved);
    if (c.saved) {
        // Reads the file into a fresh document, so the two valves found are those on disk, in
        // their order.
        CQuelm2Doc reread;
        std::string error;
        ASSERT_TRUE(reread.OnOpenDocument(saved.toStdString(), error)) << error;
        EXPECT_EQ(reread.m_nValves, 2);
        EXPECT_EQ(reread.m_pValves[1]->m_strSize, "DN 50");
    }
    if (!c.goesOn) {
        EXPECT_EQ(Doc().m_nValves, 2);
        EXPECT_TRUE(Doc().IsModified());
        EXPECT_TRUE(Frame().isVisible());
        return;
    }
    switch (c.trigger) {
        case Trigger::New:
            EXPECT_EQ(Doc().m_nValves, 0);
            EXPECT_FALSE(Doc().IsModified());
            EXPECT_EQ(Frame().windowTitle(),
                      QStringLiteral("Untitled - Valve sizing & selection program 2.1"));
            break;
        case Trigger::Open:
            EXPECT_EQ(QString::fromStdString(Doc().GetPathName()), other);
            EXPECT_FALSE(Doc().IsModified());
            // The opened file has one valve and the old document had two, so 1 shows that the list
            // was replaced, not added to.
            EXPECT_EQ(View().RowCount(), 1);
            break;
        case Trigger::Exit:
            EXPECT_FALSE(Frame().isVisible());
            break;
    }
}

INSTANTIATE_TEST_SUITE_P(BeforeNewOpenAndExit, SavePrompt,
                         ::testing::Values(
                             // clang-format off
        PromptCase{"NewYes",          Trigger::New,  IDYES,    true,  true,  true},
        PromptCase{"NewNo",           Trigger::New,  IDNO,     true,  false, true},
        PromptCase{"NewCancel",       Trigger::New,  IDCANCEL, true,  false, false},
        PromptCase{"NewYesNoName",    Trigger::New,  IDYES,    false, false, false},
        PromptCase{"OpenYes",         Trigger::Open, IDYES,    true,  true,  true},
        PromptCase{"OpenNo",          Trigger::Open, IDNO,     true,  false, true},
        PromptCase{"OpenCancel",      Trigger::Open, IDCANCEL, true,  false, false},
        PromptCase{"ExitYes",         Trigger::Exit, IDYES,    true,  true,  true},
        PromptCase{"ExitNo",          Trigger::Exit, IDNO,     true,  false, true},
        PromptCase{"ExitCancel",      Trigger::Exit, IDCANCEL, true,  false, false}
                             // clang-format on
                             ),
                         [](const ::testing::TestParamInfo<PromptCase>& info) {
                             // The text becomes part of the test's name, so it has to be unique in
                             // the suite and made of letters, digits and underscores.
                             return info.param.name;
                         });

class DocumentCommands : public ShellTest {};

TEST_F(DocumentCommands, SaveWritesTheFileAndNamesTheWindow) {
    ASSERT_TRUE(Start());
    ChooseFiles();
    Doc().AddValve(SampleValve());
    const QString plant = FilePath("plant.qlm");
    m_saveNames << plant;
    Frame().OnCommand(ID_FILE_SAVE);  // no name yet: asks as Save As does
    EXPECT_TRUE(QFile::exists(plant));
    EXPECT_FALSE(Doc().IsModified());
    EXPECT_EQ(Frame().windowTitle(),
              QStringLiteral("plant.qlm - Valve sizing & selection program 2.1"));
    // The newest file comes first in the recent list.
    EXPECT_EQ(App().GetRecentFiles()[0], plant);

    Doc().AddValve(SampleValve());
    Frame().OnCommand(ID_FILE_SAVE);  // named now: saves without asking
    CQuelm2Doc reread;
    std::string error;
    // Two valves on disk show that the second save wrote to the same path without a name being
    // queued for it.
    ASSERT_TRUE(reread.OnOpenDocument(plant.toStdString(), error));
    EXPECT_EQ(reread.m_nValves, 2);

    const QString copy = FilePath("copy.qlm");
    m_saveNames << copy;
    Frame().OnCommand(ID_FILE_SAVE_AS);
    EXPECT_TRUE(QFile::exists(copy));
    EXPECT_EQ(Frame().windowTitle(),
              QStringLiteral("copy.qlm - Valve sizing & selection program 2.1"));

    // A name that looks like Qt's modified marker still shows in the caption as it is.
    m_saveNames << FilePath("plan[*].qlm");
    Frame().OnCommand(ID_FILE_SAVE_AS);
    // Qt's windowTitle() returns the text as it was set, with any "[*]" still in it, while the
    // native window has the text after Qt has handled that marker. The caption is therefore read
    // from the window handle, which is null until a native window exists.
    ASSERT_NE(Frame().windowHandle(), nullptr);
    EXPECT_EQ(Frame().windowHandle()->title(),
              QStringLiteral("plan[*].qlm - Valve sizing & selection program 2.1"));
}

TEST_F(DocumentCommands, ASaveThatFailsSaysWhyAndKeepsTheDocumentModified) {
    ASSERT_TRUE(Start());
    ChooseFiles();
    Doc().AddValve(SampleValve());
    // The folder does not exist, so the write fails after a name has been chosen.
    m_saveNames << FilePath("no-such-folder/plant.qlm");
    MessageRecorder messages;
    messages.Expect(IDOK);
    Frame().OnCommand(ID_FILE_SAVE_AS);
    ASSERT_EQ(messages.messages().size(), 1u);
    EXPECT_TRUE(messages.texts()[0].startsWith(QStringLiteral("Failed to save document.\n")));
    EXPECT_EQ(messages.messages()[0].caption, QStringLiteral("Quelm Valves"));
    EXPECT_TRUE(Doc().IsModified());
    // The caption still says Untitled: the chosen name is taken over only once the file has been
    // written.
    EXPECT_EQ(Frame().windowTitle(),
              QStringLiteral("Untitled - Valve sizing & selection program 2.1"));
}

TEST_F(DocumentCommands, AnOverfullFileOpensWithItsNotice) {
    const QString big = FilePath("big.qlm");
    {
        // The block closes the file, and so flushes it, before the application opens it.
        QFile file(big);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // Each valve is a record of eleven lines, empty ones included. Two records more than the
        // list can hold are enough to have some left out.
        for (int i = 0; i < MAX_VALVES + 2; ++i)
            file.write("Valve\r\nDN 20\r\n10\r\n1 kPa\r\n1 m3/h\r\n1\r\n\r\n\r\n20 C\r\n\r\n\r\n");
    }
    ASSERT_TRUE(Start());
    ChooseFiles();
    m_openNames << big;
    MessageRecorder messages;
    messages.Expect(IDOK);
    Frame().OnCommand(ID_FILE_OPEN);
    EXPECT_EQ(View().RowCount(), MAX_VALVES);
    ASSERT_EQ(messages.messages().size(), 1u);
    // The box shows the document's own notice word for word.
    EXPECT_EQ(messages.texts()[0], QString::fromStdString(Doc().GetLoadNotice()));
    EXPECT_TRUE(messages.texts()[0].contains(QStringLiteral("not loaded")));
}

TEST_F(DocumentCommands, OpeningTheOpenFileAgainKeepsItsChanges) {
    const QString plant = WriteProject(FilePath("plant.qlm"), 2);
    // The switch keeps the splash screen away; the path after it is opened at start.
    ASSERT_TRUE(Start({QStringLiteral("/Embedding"), plant}));
    ChooseFiles();
    Doc().AddValve(SampleValve());
    m_openNames << plant;
    MessageRecorder noPrompt;
    Frame().OnCommand(ID_FILE_OPEN);
    // Two valves from the file and the one added make 3; reading the file again would give 2.
    EXPECT_EQ(Doc().m_nValves, 3);
    EXPECT_TRUE(Doc().IsModified());
}

// Two windows (here: this one and another program) open the same project; the other adds a
// valve and saves first. Saving here asks before replacing that work: No keeps the other's
// file and this document modified, Yes saves; a save of an unchanged file asks nothing.
TEST_F(DocumentCommands, SavingOverAFileChangedByAnotherProgramAsksFirst) {
    const QString path = WriteProject(FilePath("p.qlm"), 1);
    ASSERT_TRUE(Start({QStringLiteral("/Embedding"), path}));
    ChooseFiles();

    // This document plays the other program. It has to save after the window has loaded the file,
    // or the window would have read the change and there would be nothing to ask about.
    CQuelm2Doc other;
    std::string error;
    ASSERT_TRUE(other.OnOpenDocument(path.toStdString(), error)) << error;
    other.AddValve(SampleValve("DN 80"));
    ASSERT_TRUE(other.OnSaveDocument(path.toStdString(), error)) << error;

    Doc().AddValve(SampleValve("DN 50"));
    {
        MessageRecorder messages;
        messages.Expect(IDNO);
        Frame().OnCommand(ID_FILE_SAVE);
        ASSERT_EQ(messages.messages().size(), 1u);
        EXPECT_EQ(messages.texts()[0],
                  QStringLiteral("p.qlm has been changed by another program since it was opened. "
                                 "Save anyway?"));
        EXPECT_EQ(messages.messages()[0].buttons, MessageButtons::YesNo);
    }
    CQuelm2Doc onDisk;
    ASSERT_TRUE(onDisk.OnOpenDocument(path.toStdString(), error)) << error;
    ASSERT_EQ(onDisk.m_nValves, 2);
    // After No the second valve on disk is still the other program's DN 80, not the DN 50 added
    // here.
    EXPECT_EQ(onDisk.m_pValves[1]->m_strSize, "DN 80");
    EXPECT_TRUE(Doc().IsModified());

    {
        MessageRecorder messages;
        messages.Expect(IDYES);
        Frame().OnCommand(ID_FILE_SAVE);
        EXPECT_EQ(messages.messages().size(), 1u);
    }
    ASSERT_TRUE(onDisk.OnOpenDocument(path.toStdString(), error)) << error;
    ASSERT_EQ(onDisk.m_nValves, 2);
    // Yes replaces the file and does not merge it: there are again two valves, but the DN 80 is
    // gone.
    EXPECT_EQ(onDisk.m_pValves[1]->m_strSize, "DN 50");
    EXPECT_FALSE(Doc().IsModified());

    // The file is the one saved here now: the next save asks nothing.
    Doc().AddValve(SampleValve("DN 65"));
    MessageRecorder noQuestion;
    Frame().OnCommand(ID_FILE_SAVE);
    EXPECT_FALSE(Doc().IsModified());
}

// A file the document does not hold whole, a list larger than the document's or a project of a
// newer format, is never saved over without a question: No keeps the file as it is and the
// document modified, Yes saves; the file saved here is then whole and asks no more.
TEST_F(DocumentCommands, SavingOverAFileThatWasNotLoadedWholeAsksFirst) {
    std::string big;
    for (int i = 0; i < MAX_VALVES + 6; ++i)
        big += "Valve\r\nDN 20\r\n10\r\n1 kPa\r\n1 m3/h\r\n1\r\n\r\n\r\n20 C\r\n\r\n\r\n";
    const std::string newer =
        "{\"format\": \"quelm-valves-project\", \"version\": 7, \"later\": 1,"
        " \"valves\": [{\"item\": \"Valve 1\", \"size\": \"32\"}, {\"item\": \"Valve 2\"}]}";
    // The numbers for the large list: 1024 + 6 = 1030 valves in the file, 1024 of them loaded. One
    // is removed before saving, so 1023 are shown, while the 6 that never fitted are the ones
    // reported as lost.
    const struct {
        const char* name;
        std::string bytes;
        QString question;
    } cases[] = {
        {"big.qlm", big,
         QStringLiteral("big.qlm holds 1030 valves, of which only the first 1024 were loaded. "
                        "Saving over it keeps the 1023 valves shown here and the other 6 are "
                        "lost. Save anyway?")},
        {"newer.qvp", newer,
         QStringLiteral("newer.qvp was written by a newer version of Quelm Valves (project format "
                        "version 7). Saving it here may lose what that version added to the "
                        "project data and the valves. Save anyway?")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = FilePath(QString::fromUtf8(c.name));
        {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(c.bytes.data(), static_cast<qint64>(c.bytes.size()));
        }
        ASSERT_TRUE(Start());
        ChooseFiles();
        {
            // Opening already shows a notice for both files. It is answered here, so that it does
            // not count as the question asked by the save.
            MessageRecorder notice;
            notice.Expect(IDOK);
            m_openNames << path;
            Frame().OnCommand(ID_FILE_OPEN);
        }
        // Changes the document, so that a No has something unsaved to keep.
        Doc().RemoveValve(0);
        {
            MessageRecorder messages;
            messages.Expect(IDNO);
            Frame().OnCommand(ID_FILE_SAVE);
            ASSERT_EQ(messages.messages().size(), 1u);
            EXPECT_EQ(messages.texts()[0], c.question);
            EXPECT_EQ(messages.messages()[0].buttons, MessageButtons::YesNo);
        }
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        // Compares all bytes: a refused save must not even rewrite the file with equal content.
        EXPECT_TRUE(file.readAll() == QByteArray::fromStdString(c.bytes));
        file.close();
        EXPECT_TRUE(Doc().IsModified());
        {
            MessageRecorder messages;
            messages.Expect(IDYES);
            Frame().OnCommand(ID_FILE_SAVE);
        }
        EXPECT_FALSE(Doc().IsModified());
        // Modifies the document again, so the next save has work to do. The file is now the one
        // written here and fits the document, so no question is due.
        Doc().RemoveValve(0);
        MessageRecorder noQuestion;
        Frame().OnCommand(ID_FILE_SAVE);
        EXPECT_FALSE(Doc().IsModified());
        // Ends this application before the next round starts its own.
        m_app.reset();
    }
}

// A save waits for another program that is changing the same file (quelm-cli size --add-to),
// and after a few seconds says so and leaves the file as it is.
TEST_F(DocumentCommands, ASaveWaitsForAnotherWriterOfTheFile) {
    const QString path = WriteProject(FilePath("p.qvp"), 1);
    ASSERT_TRUE(Start({QStringLiteral("/Embedding"), path}));
    Doc().AddValve(SampleValve("DN 50"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Kept to show that the file is untouched after the failed save.
    const QByteArray before = file.readAll();
    file.close();

    FileUpdateLock other;
    std::string why;
    // With a wait of zero the lock is either taken at once or the test stops here. Holding it
    // through `other` makes the save below meet a busy file.
    ASSERT_TRUE(LockFileForUpdate(path.toStdString(), std::chrono::milliseconds(0), other, why));
    {
        MessageRecorder messages;
        messages.Expect(IDOK);
        Frame().OnCommand(ID_FILE_SAVE);
        ASSERT_EQ(messages.messages().size(), 1u);
        EXPECT_TRUE(messages.texts()[0].startsWith(QStringLiteral("Failed to save document.\n")));
        EXPECT_TRUE(messages.texts()[0].contains(QStringLiteral("another program is changing it")))
            << messages.texts()[0].toStdString();
    }
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), before);
    file.close();
    EXPECT_TRUE(Doc().IsModified());

    // The failed save left the document modified with its path unchanged, so once the lock is gone
    // the same command succeeds without further steps.
    other.Release();
    Frame().OnCommand(ID_FILE_SAVE);
    EXPECT_FALSE(Doc().IsModified());
}

}  // namespace

// A list whose valves keep their duties saves as a project without a question; as a valve
// list it asks once what it leaves out. The project's name shows in the caption.
TEST_F(DocumentCommands, AProjectSavesAsQvpAndAsksOnceBeforeAValveListLeavesItsDutiesOut) {
    ASSERT_TRUE(Start());
    ChooseFiles();
    // A valve that carries its duty, which a project file can hold and a valve list cannot.
    const CValveRecord sized = SizedValve(EnteredDuty(), 32);
    Doc().AddValve(sized);

    const QString project = FilePath("plant.qvp");
    m_saveNames << project;
    {
        MessageRecorder none;
        Frame().OnCommand(ID_FILE_SAVE_AS);
        EXPECT_TRUE(none.messages().empty());
    }
    // The format follows the extension of the chosen name, .qvp here.
    EXPECT_EQ(Doc().GetFileFormat(), CQuelm2Doc::FileFormat::Project);

    const QString list = FilePath("plant.qlm");
    // One name for each of the three Save As commands below. The name is taken before the question
    // is asked, so the refused save uses up the first one and plant.qlm has to be queued twice.
    m_saveNames << list << list << FilePath("again.qlm");
    {
        MessageRecorder messages;
        messages.Expect(IDNO);
        Frame().OnCommand(ID_FILE_SAVE_AS);
        ASSERT_EQ(messages.messages().size(), 1u);
        EXPECT_EQ(messages.messages()[0].buttons, MessageButtons::YesNo);
        EXPECT_TRUE(messages.texts()[0].contains(QStringLiteral("duties")));
        // No stops the save before a file is created.
        EXPECT_FALSE(QFile::exists(list));
    }
    {
        MessageRecorder messages;
        messages.Expect(IDYES);
        Frame().OnCommand(ID_FILE_SAVE_AS);
        EXPECT_EQ(messages.messages().size(), 1u);
        EXPECT_TRUE(QFile::exists(list));
    }
    // The document is a valve list since the Yes above, so saving it under another list name asks
    // nothing more.
    MessageRecorder onlyOnce;
    Frame().OnCommand(ID_FILE_SAVE_AS);
    EXPECT_TRUE(onlyOnce.messages().empty());
    EXPECT_TRUE(QFile::exists(FilePath("again.qlm")));

    // Opened again, the project has its duty; the caption names the project.
    ProjectData data;
    data.name = "Harbour";
    CQuelm2Doc named;
    named.AddValve(sized);
    named.SetProjectData(data);
    std::string error;
    ASSERT_TRUE(named.OnSaveDocument(FilePath("named.qvp").toStdString(), error)) << error;
    // Goes through the document manager, so no file dialog is involved and no name needs to be
    // queued.
    EXPECT_EQ(App().GetDocManager().OpenDocumentFile(FilePath("named.qvp")),
              CDocManager::OpenResult::Opened);
    ASSERT_EQ(Doc().m_nValves, 1);
    EXPECT_TRUE(Doc().m_pValves[0]->m_duty);
    EXPECT_EQ(Frame().windowTitle(),
              QStringLiteral("named.qvp (Harbour) - Valve sizing & selection program 2.1"));
}

TEST_F(DocumentCommands, BothFileTypesCanBeDropped) {
    // The upper-case extension shows that letter case does not matter. None of these files is
    // created, so the name alone decides, and a rejected type gives an empty path.
    for (const char* name : {"a.qlm", "b.QVP"}) {
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(FilePath(QString::fromLatin1(name)))});
        EXPECT_EQ(CMainFrame::DroppedProjectFile(&data), FilePath(QString::fromLatin1(name)));
    }
    QMimeData other;
    other.setUrls({QUrl::fromLocalFile(FilePath(QStringLiteral("c.txt")))});
    EXPECT_TRUE(CMainFrame::DroppedProjectFile(&other).isEmpty());
}

// File > Project data: the project's texts go into the document, the engineer's name,
// company and contact block into the settings, from where the next project is offered them.
TEST_F(DocumentCommands, ProjectDataEditsTheProjectAndKeepsTheEngineersOwnInTheSettings) {
    ASSERT_TRUE(Start());
    DialogDriver dialogs;
    // The function runs while the command has its dialog open, so it must be registered before the
    // command is sent. It finds the fields by object name; renaming one in the dialog makes
    // findChild return null here.
    dialogs.Expect([](QDialog& dialog) {
        // The first line of the contact block before anything has been entered, to compare with
        // the one after the dialog is accepted.
        EXPECT_EQ(ReportContactBlock().section(QLatin1Char('\n'), 0, 0),
                  QStringLiteral("Quelm Applications"));
        dialog.findChild<QLineEdit*>(QStringLiteral("name"))->setText(QStringLiteral("Harbour"));
        dialog.findChild<QLineEdit*>(QStringLiteral("engineer"))
            ->setText(QStringLiteral("A. Engineer"));
        dialog.findChild<QLineEdit*>(QStringLiteral("contact1"))
            ->setText(QStringLiteral("Engineers & Co"));
        dialog.accept();
    });
    Frame().OnCommand(ID_PROJECT_DATA);
    EXPECT_EQ(Doc().GetProjectData().name, "Harbour");
    EXPECT_EQ(Doc().GetProjectData().engineer, "A. Engineer");
    EXPECT_TRUE(Doc().IsModified());
    EXPECT_EQ(Frame().windowTitle(),
              QStringLiteral("Untitled (Harbour) - Valve sizing & selection program 2.1"));
    EXPECT_EQ(ReportContactBlock().section(QLatin1Char('\n'), 0, 0),
              QStringLiteral("Engineers & Co"));

    // Called on the manager directly, because the menu command would first ask about the changes
    // made above.
    App().GetDocManager().NewDocument();
    dialogs.Expect([](QDialog& dialog) {
        // The engineer comes back from the settings, while the project's name starts empty.
        EXPECT_EQ(dialog.findChild<QLineEdit*>(QStringLiteral("engineer"))->text(),
                  QStringLiteral("A. Engineer"));
        EXPECT_TRUE(dialog.findChild<QLineEdit*>(QStringLiteral("name"))->text().isEmpty());
        dialog.reject();
    });
    Frame().OnCommand(ID_PROJECT_DATA);
    // The offered engineer only fills the dialog: after a cancel the new document's project data
    // is still empty.
    EXPECT_TRUE(Doc().GetProjectData().IsEmpty());
}
