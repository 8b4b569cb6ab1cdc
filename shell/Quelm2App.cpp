/*
 * Starts the program, binds the application-wide commands and writes the settings back at the end.
 * InitInstance installs the language, loads the settings and reads the command line, then either
 * removes the desktop registration and ends, or builds the window, connects it to the document
 * manager and opens a file or a new document. The window keeps the command handlers as lambdas
 * that reach the document through this object or the manager. ExitInstance saves only when
 * start-up got as far as showing the window.
 */
#include "shell/Quelm2App.h"

#include <QApplication>
#include <QIcon>
#include <QSettings>
#include <QStatusBar>
#include <QUndoStack>
#include <cstdio>

#include "document/Quelm2Doc.h"
#include "platform/qt/ApplicationSettings.h"
#include "platform/qt/DesktopRegistration.h"
#include "platform/qt/MessageBox.h"
#include "platform/qt/ModalDialog.h"
#include "platform/qt/Translations.h"
#include "shell/AboutDlg.h"
#include "shell/CommandIds.h"
#include "shell/CommandLineInfo.h"
#include "shell/DocManager.h"
#include "shell/MainFrame.h"
#include "shell/QuitOncePainted.h"
#include "shell/SplashWnd.h"
#include "ui/balancing/CircuitListStep.h"
#include "ui/balancing/CircuitsWindow.h"
#include "ui/list/ValveListController.h"
#include "ui/list/ValveListUndo.h"
#include "ui/project/ProjectDataDlg.h"
#include "ui/report/ReportPrinting.h"

QString ApplicationVersion() {
    return QStringLiteral(QUELM_VERSION);
}

// Members are initialised in the order the header declares them, and the manager is given the
// document and the recent file list, so both must stay declared before it.
CQuelm2App::CQuelm2App()
    : m_pDocument(std::make_unique<CQuelm2Doc>()),
      m_recentFiles(kRecentFileCount),
      m_pDocManager(std::make_unique<CDocManager>(*m_pDocument, m_recentFiles)) {}

CQuelm2App::~CQuelm2App() {
    // The window and its view go before the document they show.
    m_pMainWnd.reset();
}

bool CQuelm2App::InitInstance(const QStringList& arguments) {
    SetSettingsLocation();
    // Before any window, so that every text is made in the run's language.
    const QString chosen = ChosenLanguage();
    const QString asked = chosen.isEmpty() ? DesktopLanguage() : chosen;
    // InstallTranslations runs here as an argument. The notice waits in a local because there is
    // no status bar to show it until the window is up.
    const QString fallback = TranslationFallbackNotice(asked, InstallTranslations(asked));
    QCoreApplication::setApplicationVersion(ApplicationVersion());
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/images/quelm.svg")));
    // Lets the desktop match our windows to the menu entry that registration writes.
    QGuiApplication::setDesktopFileName(QStringLiteral("quelm-valves"));
    LoadStdProfileSettings();

    const CCommandLineInfo info = ParseCommandLine(arguments);
    if (info.m_nShellCommand == CCommandLineInfo::AppUnregister) {
        const QStringList done = UnregisterShellFileTypes();
        RemoveApplicationSettings();
        // The message below is the same whatever was found; a terminal learns the details.
        for (const QString& line : done)
            std::printf("%s\n", qPrintable(line));
        // Output to a pipe is buffered; without the flush a reader would get these lines only
        // after the modal message below is closed.
        std::fflush(stdout);
        if (!info.m_bRunEmbedded) {
            ShowAppMessage(nullptr,
                           QCoreApplication::translate("CQuelm2App",
                                                       "System registry entries have been removed "
                                                       "and the INI file (if any) was deleted."));
        }
        m_nExitCode = 0;
        // m_bSaveSettings is still false here, so ExitInstance does not write back the settings
        // just removed.
        return false;
    }
    // Comes after the unregister branch has returned, otherwise that run would register again what
    // it is to remove.
    RegisterShellFileTypes(QCoreApplication::applicationFilePath());

    // Must precede the frame: the title picture is made while the window is being built.
    CSplashWnd::EnableSplash(info.m_bShowSplash);
    m_pMainWnd = std::make_unique<CMainFrame>(m_pDocument.get());
    m_pDocManager->SetMainFrame(m_pMainWnd.get());
    m_pMainWnd->SetRecentFileList(&m_recentFiles);
    m_pMainWnd->SetCloseQuery([this] { return m_pDocManager->SaveModified(); });
    BindAppCommands();

    // The document is opened before the window is shown, so a failed start never flashes an empty
    // window. Every command other than FileOpen starts a new document.
    const bool started =
        info.m_nShellCommand == CCommandLineInfo::FileOpen
            ? m_pDocManager->OpenDocumentFile(info.m_strFileName) == CDocManager::OpenResult::Opened
            : m_pDocManager->NewDocument();
    if (!started) {
        // The manager lets go of the frame before the frame is destroyed, so it is not left with a
        // dangling pointer.
        m_pDocManager->SetMainFrame(nullptr);
        m_pMainWnd.reset();
        m_nExitCode = 1;
        return false;
    }

    m_pMainWnd->showMaximized();
    if (!fallback.isEmpty()) m_pMainWnd->statusBar()->showMessage(fallback);
    m_bSaveSettings = true;
    if (info.m_bQuitAfterShow) QuitOncePainted(m_pMainWnd.get());
    return true;
}

int CQuelm2App::ExitInstance() {
    if (m_bSaveSettings) SaveStdProfileSettings();
    return m_nExitCode;
}

void CQuelm2App::LoadStdProfileSettings() {
    QSettings settings;
    m_recentFiles.ReadList(settings);
    SetPreviewPages(settings.value(QStringLiteral("Settings/PreviewPages"), 0).toInt());
}

void CQuelm2App::SaveStdProfileSettings() const {
    // Only what changed is written: an untouched settings file is not rewritten (and synced to
    // disk) at every exit.
    QSettings settings;
    if (!m_recentFiles.IsWritten(settings)) m_recentFiles.WriteList(settings);
    const QString pages = QStringLiteral("Settings/PreviewPages");
    // Zero is also the default when reading, and it is not written: a stored 4 stays in the file
    // if the count is 0 at exit. A count of 2 is written once and then skipped while the file
    // still says 2.
    if (PreviewPages() != 0 &&
        (!settings.contains(pages) || settings.value(pages).toInt() != PreviewPages()))
        settings.setValue(pages, PreviewPages());
}

void CQuelm2App::BindAppCommands() {
    CMainFrame& frame = *m_pMainWnd;
    CDocManager& documents = *m_pDocManager;
    frame.SetCommandHandler(ID_FILE_NEW, [&documents] { documents.OnFileNew(); });
    frame.SetCommandHandler(ID_FILE_OPEN, [&documents] { documents.OnFileOpen(); });
    frame.SetCommandHandler(ID_FILE_SAVE, [&documents] { documents.OnFileSave(); });
    frame.SetCommandHandler(ID_FILE_SAVE_AS, [&documents] { documents.OnFileSaveAs(); });
    frame.SetCommandHandler(ID_FILE_EXPORT, [&documents] { documents.OnFileExport(); });
    frame.SetOpenFileHandler(
        [&documents](const QString& path) { documents.OpenDocumentFile(path); });
    frame.SetCommandHandler(ID_FILE_PRINT_SETUP, [this] { OnFilePrintSetup(); });
    frame.SetCommandHandler(ID_PROJECT_DATA, [this] { OnProjectData(); });
    frame.SetCommandHandler(ID_BALANCE_CIRCUITS, [this] { OnBalanceCircuits(); });
    frame.SetCommandHandler(ID_APP_EXIT, [this] { OnAppExit(); });
    frame.SetCommandHandler(ID_APP_ABOUT, [this] { OnAppAbout(); });
    for (int i = 0; i < kRecentFileCount; ++i) {
        // The command numbers run on from ID_FILE_MRU_FILE1, and i is captured by value so that
        // each handler keeps its own index. With two recent files only 0 and 1 are enabled, which
        // keeps the index within the list.
        frame.SetCommandHandler(
            ID_FILE_MRU_FILE1 + i, [&documents, i] { documents.OnOpenRecentFile(i); },
            [this, i](QAction* cmdUI) { cmdUI->setEnabled(i < m_recentFiles.Count()); });
    }
    // Commands without a handler are disabled, so the enabling is refreshed once all are bound.
    frame.UpdateCommandUI();
}

void CQuelm2App::OnAppAbout() {
    CAboutDlg dialog(m_pMainWnd.get());
    RunModalDialog(dialog);
}

void CQuelm2App::OnFilePrintSetup() {
    PrintSetup(m_pMainWnd.get());
}

void CQuelm2App::OnProjectData() {
    CProjectDataDlg dialog(m_pDocument->GetProjectData(), m_pMainWnd.get());
    if (RunModalDialog(dialog) != QDialog::Accepted) return;
    // Accepting the dialog with nothing changed does not mark the document as modified.
    if (dialog.m_data == m_pDocument->GetProjectData()) return;
    m_pDocument->SetProjectData(dialog.m_data);
    m_pDocument->SetModifiedFlag(true);
    m_pMainWnd->UpdateFrameTitle();
}

void CQuelm2App::OnBalanceCircuits() {
    CValveListController* list = m_pMainWnd->ListController();
    // Without a stack the edits still reach the document, but no undo step is made and adding
    // valves reports false.
    QUndoStack* stack = list != nullptr ? list->UndoStack() : nullptr;
    // Kept as a copy, since the edits overwrite the document's list and the undo step needs the
    // state from before the session.
    const CircuitList before = m_pDocument->GetCircuitList();
    // Every edit goes into the project at once, so that a save from elsewhere keeps it; the
    // whole session becomes one step of the list's undo history when the window closes.
    CCircuitsWindow window(
        before,
        [this](const CircuitList& list) {
            m_pDocument->SetCircuitList(list);
            m_pDocument->SetModifiedFlag(true);
            m_pMainWnd->UpdateFrameTitle();
        },
        m_pMainWnd.get(),
        [this, stack](const std::vector<CValveRecord>& valves) {
            if (stack == nullptr) return false;
            return PushAppendValves(
                *stack, *m_pDocument, valves,
                QCoreApplication::translate("CCircuitsWindow", "&Add valves to list")
                    .remove(QLatin1Char('&')));
        });
    window.SetProjectData(m_pDocument->GetProjectData());
    RunModalDialog(window);
    if (stack != nullptr)
        PushCircuitListStep(*stack, *m_pDocument, before, m_pDocument->GetCircuitList());
    m_pMainWnd->UpdateFrameTitle();
}

void CQuelm2App::OnAppExit() {
    // Goes through the window's close event, so the save question is asked and can still keep the
    // program open.
    m_pMainWnd->close();
}
