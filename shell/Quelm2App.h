#pragma once

#include <QStringList>
#include <memory>

#include "shell/RecentFileList.h"

class CDocManager;
class CMainFrame;
class CQuelm2Doc;

// The program's version, 1.0.0.1, as the build sets it.
QString ApplicationVersion();

// The program: settings, desktop registration, the command line, the one document and its
// main window, and the settings written back at the end.
class CQuelm2App {
public:
    CQuelm2App();
    ~CQuelm2App();
    CQuelm2App(const CQuelm2App&) = delete;
    CQuelm2App& operator=(const CQuelm2App&) = delete;

    // Start-up, given the arguments without the program's name. False when the program is to
    // end at once; ExitCode() then says how.
    bool InitInstance(const QStringList& arguments);
    // The end of a run: writes the settings (unless they were just removed); returns the
    // process's exit code.
    int ExitInstance();
    int ExitCode() const { return m_nExitCode; }

    CMainFrame* GetMainWnd() const { return m_pMainWnd.get(); }
    CQuelm2Doc* GetDocument() const { return m_pDocument.get(); }
    CDocManager& GetDocManager() const { return *m_pDocManager; }
    const CRecentFileList& GetRecentFiles() const { return m_recentFiles; }

    void OnAppAbout();
    void OnFilePrintSetup();
    // File > Project data: edits the project's data and the engineer's contact block.
    void OnProjectData();
    void OnBalanceCircuits();
    void OnAppExit();

private:
    void LoadStdProfileSettings();
    void SaveStdProfileSettings() const;
    void BindAppCommands();

    std::unique_ptr<CQuelm2Doc> m_pDocument;
    CRecentFileList m_recentFiles;
    std::unique_ptr<CDocManager> m_pDocManager;
    std::unique_ptr<CMainFrame> m_pMainWnd;
    bool m_bSaveSettings = false;
    int m_nExitCode = 0;
};
