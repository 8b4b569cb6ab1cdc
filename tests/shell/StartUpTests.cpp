/*
 * Runs the program from its command line to its exit and checks the window, settings, recent file
 * list, desktop registration and exit code it leaves. Tests about behaviour inside the process go
 * through the fixture's Start, which builds a new application object and calls InitInstance; tests
 * about the executable launch it with QProcess in a temporary home. Settings and desktop files are
 * the state the tests share, and the fixture empties them before each test. The preview page count
 * lives in the process instead, so tests that change it put it back to 0. Settings are written by
 * ExitInstance, so a test calls it before reading them back.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "shell/CommandIds.h"
#include "shell/SplashWnd.h"
#include "tests/shell/ShellFixture.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/TestPaths.h"
#include "ui/report/ReportPrinting.h"

namespace {

class StartUp : public ShellTest {};

// The built program's environment with a home, settings and desktop files of its own.
QProcessEnvironment HomeOfItsOwn(const QTemporaryDir& home) {
    // A default-constructed environment is empty, so the child inherits nothing from the machine
    // running the suite. A variable the child needs, such as the platform plugin or a locale, has
    // to be added by the caller.
    QProcessEnvironment environment;
    environment.insert(QStringLiteral("HOME"), home.path());
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
    return environment;
}

TEST_F(StartUp, WithoutArgumentsShowsAnUntitledDocumentMaximised) {
    // The explicit empty list replaces the fixture's default argument, /Embedding, which would
    // keep the splash away.
    ASSERT_TRUE(Start({}));
    EXPECT_EQ(Frame().windowTitle(),
              QStringLiteral("Untitled - Valve sizing & selection program 2.1"));
    EXPECT_TRUE(Frame().windowState() & Qt::WindowMaximized);
    EXPECT_TRUE(Frame().isVisible());
    EXPECT_NE(CSplashWnd::s_pSplash, nullptr);
    EXPECT_EQ(Doc().m_nValves, 0);
    EXPECT_FALSE(Doc().IsModified());
}

TEST_F(StartUp, TheVersionIsTheApplicationVersion) {
    ASSERT_TRUE(Start());
    EXPECT_EQ(QCoreApplication::applicationVersion(), QStringLiteral("1.0.0.1"));
}

// The built program answers --version and --help without a display, a window, settings or
// registration.
TEST_F(StartUp, VersionAndHelpOptionsPrintAndTouchNothing) {
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    QProcessEnvironment environment = HomeOfItsOwn(home);
    // The environment starts out empty, so without this the child would run in the plain C locale,
    // whose encoding is not UTF-8.
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    const struct {
        const char* form;
        const char* outputStart;
        const char* outputHas;  // a line the output holds
    } cases[] = {
        {"--version", "quelm 1.0.0.1\n", ""},
        {"-version", "quelm 1.0.0.1\n", ""},
        {"--help", "Usage: quelm [PROJECT.qlm] [/Embedding]\n", "\n       quelm /Unregister\n"},
        {"-h", "Usage: quelm [PROJECT.qlm] [/Embedding]\n", "\n  -h, --help "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.form);
        QProcess quelm;
        quelm.setProcessEnvironment(environment);
        quelm.start(QString::fromStdString(TestBinDir() + "/quelm"), {QString::fromLatin1(c.form)});
        // This also fails when the executable could not be started, and errorString then says why.
        ASSERT_TRUE(quelm.waitForFinished(30000)) << quelm.errorString().toStdString();
        EXPECT_EQ(quelm.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(quelm.exitCode(), 0) << quelm.readAllStandardError().toStdString();
        const QByteArray output = quelm.readAllStandardOutput();
        EXPECT_TRUE(output.startsWith(c.outputStart)) << output.toStdString();
        EXPECT_TRUE(output.contains(c.outputHas)) << output.toStdString();
        // A case with no second text to look for must print its start and nothing after it, so the
        // version stays a single line that scripts can read.
        if (!*c.outputHas) {
            EXPECT_EQ(output, QByteArray(c.outputStart));
        }
        // The environment points both settings and data below this folder, so either kind of write
        // would leave an entry here. The cases share one home, so a leftover from an earlier case
        // fails the later ones too.
        EXPECT_TRUE(QDir(home.path()).isEmpty()) << "settings or desktop files were written";
    }
}

// The workbook library and the crypto library it needs cost every start a good part of its
// time; the program leaves workbooks to quelm-cli and must not load them itself.
TEST_F(StartUp, TheProgramDoesNotLoadTheWorkbookLibraries) {
    // This suite runs with an empty PATH, so that no desktop tool starts from it.
    const QString tool = QStandardPaths::findExecutable(
        QStringLiteral("ldd"), {QStringLiteral("/usr/bin"), QStringLiteral("/bin")});
    // Without the tool there is nothing to inspect, so the test is skipped and not counted as a
    // failure.
    if (tool.isEmpty()) GTEST_SKIP() << "no ldd here";
    QProcess ldd;
    ldd.start(tool, {QString::fromStdString(TestBinDir() + "/quelm")});
    ASSERT_TRUE(ldd.waitForStarted(30000)) << ldd.errorString().toStdString();
    ASSERT_TRUE(ldd.waitForFinished(30000));
    ASSERT_EQ(ldd.exitCode(), 0) << ldd.readAllStandardError().toStdString();
    const QByteArray libraries = ldd.readAllStandardOutput();
    // A library that must be there shows that the output really is a dependency list; on empty
    // output the checks for absence below would pass without proving anything.
    EXPECT_TRUE(libraries.contains("libQt6Widgets")) << libraries.toStdString();
    // ldd also lists the dependencies of dependencies, so a library pulled in through another one
    // is caught as well.
    for (const char* library : {"libxlsxwriter", "libcrypto", "libminizip"})
        EXPECT_FALSE(libraries.contains(library)) << library;
}

// An exit after a run that changed nothing leaves the settings file as it was: no rewrite (and
// wait for the disk) at every close. The file is written in a layout of our own, which a
// rewrite would not keep.
TEST_F(StartUp, AnExitWithNothingNewLeavesTheSettingsFileAlone) {
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    QProcessEnvironment environment = HomeOfItsOwn(home);
    // A screen of a desktop's size: on the offscreen platform's small default one, the window
    // has no room for the dock's width as first laid out, and a restored layout differs from it.
    QFile screens(home.filePath(QStringLiteral("screens.json")));
    ASSERT_TRUE(screens.open(QIODevice::WriteOnly));
    screens.write(R"({"screens": [{"name": "desktop", "x": 0, "y": 0, "width": 1600,
                   "height": 1000, "logicalDpi": 96}]})");
    screens.close();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"),
                       QStringLiteral("offscreen:configfile=") + screens.fileName());
    // One complete run that closes by itself after showing its window. The result is false on a
    // timeout, a crash or a non-zero exit code, so a broken run cannot pass for one that left the
    // file alone.
    const auto run = [&environment] {
        QProcess quelm;
        quelm.setProcessEnvironment(environment);
        quelm.start(QString::fromStdString(TestBinDir() + "/quelm"),
                    {QStringLiteral("/QuitAfterShow"), QStringLiteral("/Embedding")});
        return quelm.waitForFinished(60000) && quelm.exitStatus() == QProcess::NormalExit &&
               quelm.exitCode() == 0;
    };
    // The first run starts without settings and creates the file, which gives the second run
    // values that match its own window layout.
    ASSERT_TRUE(run());
    QFile file(home.filePath(QStringLiteral("config/Quelm Applications/Quelm Valves.conf")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QByteArray layout = file.readAll();
    file.close();
    // QByteArray::replace does nothing when it finds no match, so a missing key would leave the
    // file in its normal layout and a rewrite would go unnoticed.
    ASSERT_TRUE(layout.contains("\nWindowState="));
    // QSettings ignores the blanks around the equals sign, so the window state still reads the
    // same, but writing the file again would drop them. The preview pages and recent files are
    // added so that the exit has such values to compare as well.
    layout.replace("\nWindowState=", "\nPreviewPages = 2\nWindowState = ");
    layout += "\n[Recent File List]\nFile1 = /p/one.qlm\nFile2 = /p/two.qlm\n";
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(layout);
    file.close();

    ASSERT_TRUE(run());
    // The comparison is byte for byte: a rewrite with equal values but other spacing counts as a
    // change.
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), layout);
}

TEST_F(StartUp, EmbeddingShowsNoSplash) {
    // The dash and the lower case are deliberate: the switch is accepted in this form as well as
    // in the /Embedding form used elsewhere.
    ASSERT_TRUE(Start({QStringLiteral("-embedding")}));
    EXPECT_EQ(CSplashWnd::s_pSplash, nullptr);
    EXPECT_TRUE(Frame().isVisible());
}

TEST_F(StartUp, OpensTheFileNamedOnTheCommandLine) {
    const QString plant = WriteProject(FilePath("plant.qlm"), 3);
    // The project comes after a switch, so the file name has to be found among the arguments and
    // not taken from the first place.
    ASSERT_TRUE(Start({QStringLiteral("/Embedding"), plant}));
    EXPECT_EQ(Frame().windowTitle(),
              QStringLiteral("plant.qlm - Valve sizing & selection program 2.1"));
    EXPECT_EQ(View().RowCount(), 3);
    EXPECT_EQ(App().GetRecentFiles()[0], plant);
}

// The failed start still leaves the application object in the fixture, so App() can be asked for
// the exit code. GetMainWnd() is null by then, so Frame(), which dereferences it, must not be used
// here.
TEST_F(StartUp, AFileThatFailsToOpenEndsTheProgram) {
    MessageRecorder messages;
    messages.Expect(IDOK);
    EXPECT_FALSE(Start({FilePath("missing.qlm")}));
    ASSERT_EQ(messages.messages().size(), 1u);
    EXPECT_TRUE(messages.texts()[0].startsWith(QStringLiteral("Failed to open document.\n")));
    EXPECT_TRUE(messages.texts()[0].contains(FilePath("missing.qlm")));
    EXPECT_EQ(messages.messages()[0].caption, QStringLiteral("Quelm Valves"));
    EXPECT_NE(App().ExitCode(), 0);
    EXPECT_EQ(App().GetMainWnd(), nullptr);
    EXPECT_EQ(CSplashWnd::s_pSplash, nullptr);
}

TEST_F(StartUp, ReadsTheSettingsAtStartAndWritesThemAtExit) {
    {
        // The inner scope destroys this QSettings object before the program starts, which flushes
        // the values to the store.
        QSettings settings;
        settings.setValue("Recent File List/File1", "/p/one.qlm");
        settings.setValue("Recent File List/File2", "/p/two.qlm");
        settings.setValue("Recent File List/File4", "/p/stale.qlm");
        settings.setValue("Settings/PreviewPages", 2);
    }
    ASSERT_TRUE(Start());
    EXPECT_EQ(PreviewPages(), 2);
    // File3 is missing from the store, yet three entries are read: a gap in the numbering does not
    // end the list.
    ASSERT_EQ(App().GetRecentFiles().Count(), 3);
    EXPECT_EQ(App().GetRecentFiles()[0], QStringLiteral("/p/one.qlm"));

    const QString plant = WriteProject(FilePath("plant.qlm"), 1);
    // The name must be queued before the command runs, because the chooser takes the first queued
    // name and reports a failure when there is none.
    m_openNames << plant;
    ChooseFiles();
    Frame().OnCommand(ID_FILE_OPEN);
    SetPreviewPages(0);
    EXPECT_EQ(App().ExitInstance(), 0);

    QSettings settings;
    EXPECT_EQ(settings.childGroups(), (QStringList{"Recent File List", "Settings"}));
    EXPECT_TRUE(settings.childKeys().isEmpty());
    // Opening the project puts it in front of the three entries read at start, so File1 to File4
    // become plant, one, two and stale. The list is then full and none is dropped.
    EXPECT_EQ(settings.value("Recent File List/File1").toString(), plant);
    EXPECT_EQ(settings.value("Recent File List/File2").toString(), QStringLiteral("/p/one.qlm"));
    EXPECT_EQ(settings.value("Recent File List/File3").toString(), QStringLiteral("/p/two.qlm"));
    EXPECT_EQ(settings.value("Recent File List/File4").toString(), QStringLiteral("/p/stale.qlm"));
    // Preview pages of 0 are not written, so the 2 read at start stays in the store.
    EXPECT_EQ(settings.value("Settings/PreviewPages").toInt(), 2);
}

TEST_F(StartUp, WritesPreviewPagesOnlyWhenNonZero) {
    for (const int pages : {0, 3}) {
        // Clears what the previous pass stored, so that the check for the key speaks of this pass
        // alone.
        QDir(ConfigHome()).removeRecursively();
        ASSERT_TRUE(Start());
        // This has to follow Start, which reads the stored count and would replace a value set
        // earlier.
        SetPreviewPages(pages);
        App().ExitInstance();
        QSettings settings;
        EXPECT_EQ(settings.contains("Settings/PreviewPages"), pages != 0);
        if (pages != 0) {
            EXPECT_EQ(settings.value("Settings/PreviewPages").toInt(), pages);
        }
    }
    // The count outlives the application object, so the 3 of the last pass would otherwise reach
    // later tests.
    SetPreviewPages(0);
}

TEST_F(StartUp, RecentFilesKeepTheLastFourOpened) {
    ASSERT_TRUE(Start());
    ChooseFiles();
    QStringList files;
    for (int i = 1; i <= 5; ++i) {
        // Project i holds i valves, so the valve count later tells which project is open.
        files << WriteProject(FilePath(QStringLiteral("project-%1.qlm").arg(i)), i);
        m_openNames << files.last();
        Frame().OnCommand(ID_FILE_OPEN);
    }
    ASSERT_EQ(App().GetRecentFiles().Count(), 4);
    for (int i = 0; i < 4; ++i) {
        // Five files go into a list of four, newest first: entry 0 is files[4], entry 3 is
        // files[1], and files[0] has dropped out.
        EXPECT_EQ(App().GetRecentFiles()[i], files[4 - i]);
        QAction* entry = Frame().CommandAction(ID_FILE_MRU_FILE1 + i);
        // Brings the menu texts up to date with the list before they are read. The action fetched
        // above stays the same object.
        Frame().UpdateRecentFileMenu();
        EXPECT_TRUE(entry->isVisible());
        EXPECT_TRUE(entry->text().startsWith(QStringLiteral("&%1 ").arg(i + 1)));
        EXPECT_TRUE(entry->text().endsWith(QStringLiteral("project-%1.qlm").arg(5 - i)));
        // The three characters taken off are the prefix, such as "&1 ", which leaves at most 30
        // for the path. A longer path is shortened but keeps its file name, as the check above
        // requires.
        EXPECT_LE(entry->text().size() - 3, 30);
        EXPECT_EQ(entry->statusTip(), QStringLiteral("Open this document"));
    }

    // An entry opens its file and moves to the top; one that fails leaves the list.
    Frame().OnCommand(ID_FILE_MRU_FILE1 + 2);
    // Entry 2 was files[2], the project with three valves. Moving it to the top makes the order
    // files[2], files[4], files[3], files[1].
    EXPECT_EQ(Doc().m_nValves, 3);
    EXPECT_EQ(App().GetRecentFiles()[0], files[2]);
    // files[1] is still the last entry, so the command for entry 3 below meets a file that no
    // longer exists.
    QFile::remove(files[1]);
    {
        MessageRecorder failed;
        failed.Expect(IDOK);
        Frame().OnCommand(ID_FILE_MRU_FILE1 + 3);
        EXPECT_TRUE(failed.texts().value(0).startsWith(QStringLiteral("Failed to open document.")));
    }
    EXPECT_EQ(App().GetRecentFiles().Count(), 3);
    EXPECT_EQ(Doc().m_nValves, 3);  // the open document stays

    App().ExitInstance();
    QSettings settings;
    settings.beginGroup("Recent File List");
    // The exact key list also shows that no File4 is stored for the entry that was dropped.
    EXPECT_EQ(settings.childKeys(), (QStringList{"File1", "File2", "File3"}));
    EXPECT_EQ(settings.value("File1").toString(), files[2]);
    EXPECT_EQ(settings.value("File2").toString(), files[4]);
    EXPECT_EQ(settings.value("File3").toString(), files[3]);
}

// Saving before the open moves the saved file to the top; the entry that failed still goes,
// not whichever entry then stands at its old number.
TEST_F(StartUp, AFailingRecentEntryLeavesAfterASaveReorderedTheList) {
    ASSERT_TRUE(Start());
    ChooseFiles();
    const QString gone = WriteProject(FilePath("gone.qlm"), 1);
    const QString kept = WriteProject(FilePath("kept.qlm"), 2);
    // After both are opened the list reads kept, gone. The new document is then changed, so
    // choosing an entry first asks whether to save it.
    m_openNames << gone << kept;
    Frame().OnCommand(ID_FILE_OPEN);
    Frame().OnCommand(ID_FILE_OPEN);
    Frame().OnCommand(ID_FILE_NEW);
    Doc().AddValve(SampleValve());
    QFile::remove(gone);
    const QString saved = FilePath("saved.qlm");
    m_saveNames << saved;

    MessageRecorder messages;
    // Answers are given in order: yes to saving, then OK to the failure message. The save makes
    // the list saved, kept, gone, so number 1 now belongs to kept and gone has moved to number 2.
    messages.Expect(IDYES);
    messages.Expect(IDOK);
    Frame().OnCommand(ID_FILE_MRU_FILE1 + 1);
    EXPECT_TRUE(messages.texts().value(1).startsWith(QStringLiteral("Failed to open document.")));
    ASSERT_EQ(App().GetRecentFiles().Count(), 2);
    EXPECT_EQ(App().GetRecentFiles()[0], saved);
    EXPECT_EQ(App().GetRecentFiles()[1], kept);
}

TEST_F(StartUp, UnregisterRemovesRegistrationAndSettingsAndEnds) {
    const QString entry = DataHome() + "/applications/quelm-valves.desktop";
    // The second pass adds /Embedding, which must do the same removal without showing the closing
    // message.
    for (const bool embedded : {false, true}) {
        ASSERT_TRUE(Start());
        // A non-zero count is written at exit, so there is a settings file to remove.
        SetPreviewPages(4);
        App().ExitInstance();
        SetPreviewPages(0);
        const QString settingsFile = QSettings().fileName();
        // Both files must exist first, or finding them absent afterwards would prove nothing.
        ASSERT_TRUE(QFile::exists(settingsFile));
        ASSERT_TRUE(QFile::exists(entry));

        MessageRecorder messages;
        if (!embedded) messages.Expect(IDOK);
        QStringList arguments{QStringLiteral("/UnRegister")};
        if (embedded) arguments << QStringLiteral("/Embedding");
        // Start returns false here as it does after a failure; the exit code of 0 is what tells a
        // finished removal from an error.
        EXPECT_FALSE(Start(arguments));
        EXPECT_EQ(App().ExitCode(), 0);
        EXPECT_EQ(App().GetMainWnd(), nullptr);
        // The exit code path runs before the files are checked, so settings written again at exit
        // would be caught below.
        EXPECT_EQ(App().ExitInstance(), 0);
        if (!embedded) {
            EXPECT_EQ(messages.texts(),
                      QStringList{QStringLiteral("System registry entries have been removed and "
                                                 "the INI file (if any) was deleted.")});
        }
        EXPECT_FALSE(QFile::exists(settingsFile));
        EXPECT_FALSE(QFileInfo::exists(QFileInfo(settingsFile).absolutePath()));
        EXPECT_FALSE(QFile::exists(entry));
        EXPECT_FALSE(QFile::exists(DataHome() + "/mime/packages/quelm.xml"));
    }
}

TEST_F(StartUp, UnregisterKeepsTheOrganisationFolderWhileOthersUseIt) {
    ASSERT_TRUE(Start());
    App().ExitInstance();
    const QString folder = QFileInfo(QSettings().fileName()).absolutePath();
    QSettings other(QStringLiteral("Quelm Applications"), QStringLiteral("Quelm Pumps"));
    other.setValue("Settings/Units", 1);
    // Puts the other program's file on disk now, so the shared folder is not empty when the
    // removal runs.
    other.sync();

    MessageRecorder messages;
    // A second spelling of the switch. No answer is queued, since -embedding keeps the closing
    // message away.
    EXPECT_FALSE(Start({QStringLiteral("-unregserver"), QStringLiteral("-embedding")}));
    EXPECT_FALSE(QFile::exists(QSettings().fileName()));
    EXPECT_TRUE(QFile::exists(other.fileName()));
    EXPECT_TRUE(QFileInfo(folder).isDir());
}

}  // namespace
