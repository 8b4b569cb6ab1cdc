#pragma once

#include <QString>

class CMainFrame;
class CQuelm2Doc;
class CRecentFileList;

// The File commands around the one document: New, Open, Save, Save As and the recent files,
// with the "Save changes to ...?" question before the contents are replaced or the program
// ends, and the messages when a file cannot be opened or saved.
class CDocManager {
public:
    enum class OpenResult { Opened, Cancelled, Failed };

    CDocManager(CQuelm2Doc& document, CRecentFileList& recentFiles);

    void SetMainFrame(CMainFrame* frame) { m_pFrame = frame; }

    void OnFileNew();
    void OnFileOpen();
    void OnFileSave();
    void OnFileSaveAs();
    // Writes the list as CSV or as an Excel workbook, as the chosen name's extension says.
    void OnFileExport();
    // Opens a recent file; an entry that fails to open leaves the list.
    void OnOpenRecentFile(int index);

    // Asks to save a modified document: true to go on (saved or not wanted), false to stop.
    bool SaveModified();
    // A fresh untitled document, without asking.
    bool NewDocument();
    // Opens the file after asking to save the current document; reports failures.
    OpenResult OpenDocumentFile(const QString& path);

private:
    // The document's title as the window shows it ("Untitled" in the run's language).
    QString ShownTitle() const;
    bool DoFileSave();
    // Saves under `path`, or under a name the user picks when `path` is empty.
    bool DoSave(const QString& path);
    void InitialUpdateFrame();
    void RefreshFrame();
    void ResetUndoHistory();
    // Before the document is saved as a valve list at `path`: true when nothing would be left
    // out or the user agrees to leave it out (asked once for each document).
    bool MayLeaveOutOfValveList(const QString& path);
    // Before the document is saved over the file it was opened from: true when that file was
    // loaded whole in this program's format, or the user agrees to lose what was not loaded
    // (valves beyond the list's size, what a newer format added).
    bool MaySaveOverPartOfFile(const QString& path);

    CQuelm2Doc& m_document;
    CRecentFileList& m_recentFiles;
    CMainFrame* m_pFrame = nullptr;
    bool m_bValveListAgreed = false;
};
