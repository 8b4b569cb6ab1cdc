/*
 * Carries out the File commands for the one open document: new, open, recent, save, save as and
 * export. Commands that replace the document first pass SaveModified, which may itself run a save,
 * and go on only when it returns true. Saving goes through DoSave, which asks its questions, takes
 * the file's lock and only then writes. After a change of document or file name the undo history,
 * recent list and frame are brought into line. Export writes a separate file and leaves the
 * document's name and saved state alone.
 */
#include "shell/DocManager.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <filesystem>
#include <system_error>

#include <chrono>
#include "document/ProjectFile.h"
#include "document/Quelm2Doc.h"
#include "document/SpreadsheetCsv.h"

#include "platform/core/FileAccess.h"
#include "platform/core/FileUpdateLock.h"
#include "platform/core/SafeFile.h"
#include "platform/qt/FileNames.h"
#include "platform/qt/MessageBox.h"
#include "platform/qt/Translations.h"
#include "shell/MainFrame.h"
#include "shell/RecentFileList.h"
#include "shell/WorkbookByCli.h"
#include "ui/list/ValveListController.h"
#include "ui/list/ValveView.h"

namespace {

// How long a save waits for another program that is changing the same file.
constexpr int kSaveLockWaitSeconds = 5;

QString FromUtf8(const std::string& text) {
    return QString::fromStdString(text);
}

// Whether two names reach the same file (a link, another spelling, a hard link); false when
// either does not exist.
bool SameFileOnDisk(const std::string& a, const std::string& b) {
    // The overload with an error code returns false instead of throwing when a file is missing.
    std::error_code error;
    return std::filesystem::equivalent(std::filesystem::u8path(a), std::filesystem::u8path(b),
                                       error);
}

// Compares names only, so it works for files that do not exist, but it does not follow links. "."
// and ".." are resolved in the text: "/a/b/../c.qlm" equals "/a/c.qlm".
bool SameFile(const QString& a, const QString& b) {
    const QString left = QDir::cleanPath(QFileInfo(a).absoluteFilePath());
    const QString right = QDir::cleanPath(QFileInfo(b).absoluteFilePath());
#if defined(Q_OS_WIN)
    return left.compare(right, Qt::CaseInsensitive) == 0;
#else
    return left == right;
#endif
}

}  // namespace

CDocManager::CDocManager(CQuelm2Doc& document, CRecentFileList& recentFiles)
    : m_document(document), m_recentFiles(recentFiles) {}

QString CDocManager::ShownTitle() const {
    return IsUntitled(m_document) ? UntitledTitle() : FileNameFromBytes(m_document.GetTitle());
}

// For a document whose whole contents were replaced: the view is filled again first, then the undo
// steps, which belonged to the old contents, are dropped, and the title, menu and commands are
// refreshed last.
void CDocManager::InitialUpdateFrame() {
    if (m_pFrame) m_pFrame->GetActiveView()->OnInitialUpdate();
    ResetUndoHistory();
    RefreshFrame();
}

void CDocManager::ResetUndoHistory() {
    if (m_pFrame) m_pFrame->ListController()->ResetUndoHistory();
}

void CDocManager::RefreshFrame() {
    if (!m_pFrame) return;
    m_pFrame->UpdateFrameTitle();
    m_pFrame->UpdateRecentFileMenu();
    m_pFrame->UpdateCommandUI();
}

// Does not ask about unsaved changes; a caller that may have some must call SaveModified first, as
// OnFileNew does.
bool CDocManager::NewDocument() {
    if (!m_document.OnNewDocument()) return false;
    // The consent to leave data out was given for the previous document and must not carry over.
    m_bValveListAgreed = false;
    InitialUpdateFrame();
    return true;
}

void CDocManager::OnFileNew() {
    if (!SaveModified()) return;
    NewDocument();
}

void CDocManager::OnFileOpen() {
    const QString path = m_pFrame->PromptFileName(CMainFrame::FileDialogKind::Open, QString());
    if (!path.isEmpty()) OpenDocumentFile(path);
}

void CDocManager::OnOpenRecentFile(int index) {
    if (index < 0 || index >= m_recentFiles.Count()) return;
    // A copy, because opening may save the current document first, and that changes the list.
    const QString path = m_recentFiles[index];
    // Cancelled keeps the entry, since the user only declined to leave the current document; just
    // a file that failed to open is dropped.
    if (OpenDocumentFile(path) != OpenResult::Failed) return;
    // Saving first may have reordered the list: the entry goes by its name, not its number.
    for (int i = 0; i < m_recentFiles.Count(); ++i) {
        if (m_recentFiles[i] == path) {
            m_recentFiles.Remove(i);
            break;
        }
    }
    RefreshFrame();
}

// Opened, Cancelled and Failed are kept apart because OnOpenRecentFile removes an entry only on
// Failed.
CDocManager::OpenResult CDocManager::OpenDocumentFile(const QString& path) {
    const QString fullPath = QFileInfo(path).absoluteFilePath();
    // The file is already the open document: nothing to do.
    if (!m_document.GetPathName().empty() &&
        SameFile(FileNameFromBytes(m_document.GetPathName()), fullPath)) {
        // Returns before SaveModified, so choosing the open file again neither asks about unsaved
        // edits nor throws them away.
        return OpenResult::Opened;
    }
    if (!SaveModified()) return OpenResult::Cancelled;

    std::string error;
    if (!m_document.OnOpenDocument(FileNameBytes(fullPath), error)) {
        // A file that could not be read leaves the old document; one that broke off midway
        // leaves a new one. Either way the window shows what the document now holds.
        InitialUpdateFrame();
        // A missing or hidden frame is not used as the owner; the box then stands on its own.
        QWidget* owner = m_pFrame && m_pFrame->isVisible() ? m_pFrame : nullptr;
        ShowAppMessage(owner,
                       QCoreApplication::translate("CDocManager", "Failed to open document.\n") +
                           FromUtf8(error));
        return OpenResult::Failed;
    }
    // Reached only after a successful load, so a name that failed does not enter the list.
    m_recentFiles.Add(fullPath);
    m_bValveListAgreed = false;
    ResetUndoHistory();
    RefreshFrame();
    // Shown after the refresh, so the title behind the box already names the new file. The notice
    // does not change the result: the document counts as opened.
    if (!m_document.GetLoadNotice().empty()) {
        QWidget* owner = m_pFrame && m_pFrame->isVisible() ? m_pFrame : nullptr;
        ShowAppMessage(owner, FromUtf8(m_document.GetLoadNotice()));
    }
    return OpenResult::Opened;
}

// True means the caller may replace the document: nothing was changed, the changes were saved, or
// the user gave them up. A failed or cancelled save returns false, so the edits stay in the
// window.
bool CDocManager::SaveModified() {
    if (!m_document.IsModified()) return true;
    const QString prompt =
        QCoreApplication::translate("CDocManager", "Save changes to %1?").arg(ShownTitle());
    switch (ShowAppMessage(m_pFrame, prompt, MessageButtons::YesNoCancel)) {
        case IDYES:
            return DoFileSave();
        case IDNO:
            return true;
        default:
            return false;
    }
}

void CDocManager::OnFileSave() {
    DoFileSave();
}

void CDocManager::OnFileSaveAs() {
    DoSave(QString());
}

bool CDocManager::DoFileSave() {
    const QString path = FileNameFromBytes(m_document.GetPathName());
    // No name yet, or a file we may not write: ask for a name as Save As does.
    if (path.isEmpty() || !MayReplaceFile(m_document.GetPathName())) return DoSave(QString());
    return DoSave(path);
}

// Returns true only once the file is written. An empty path asks for a name first; each refusal or
// failure on the way returns false with the document still marked as changed, because MarkSaved
// comes after the write.
bool CDocManager::DoSave(const QString& path) {
    QString newName = path;
    if (newName.isEmpty()) {
        QString suggestion = ShownTitle();
        // A title can hold characters that would read as a drive or folder. It is cut at the first
        // one: "Plant: north" becomes "Plant" and then "Plant.qlm".
        const int bad = suggestion.indexOf(QRegularExpression(QStringLiteral("[:/\\\\]")));
        if (bad >= 0) suggestion.truncate(bad);
        if (QFileInfo(suggestion).suffix().isEmpty()) suggestion += QStringLiteral(".qlm");
        const QString current = FileNameFromBytes(m_document.GetPathName());
        // Lets the file dialog start in the folder of the present file.
        if (!current.isEmpty()) suggestion = QFileInfo(current).dir().filePath(suggestion);
        newName = m_pFrame->PromptFileName(CMainFrame::FileDialogKind::SaveAs, suggestion);
        if (newName.isEmpty()) return false;
    }
    const QString fullPath = QFileInfo(newName).absoluteFilePath();
    // Asked before the lock is taken, so that no other program waits while the user reads.
    if (!MayLeaveOutOfValveList(fullPath)) return false;
    const QString current = FileNameFromBytes(m_document.GetPathName());
    // Saving under another name skips the questions about a partly loaded, newer or changed file,
    // since the opened file then stays as it is.
    const bool overOpenFile = !current.isEmpty() && SameFile(current, fullPath);
    if (overOpenFile && !MaySaveOverPartOfFile(fullPath)) return false;
    // Read, changed and written by others (quelm-cli size --add-to) only under its lock: the
    // save takes it too, and looks at the file again once it has it.
    FileUpdateLock lock;
    bool agreed = false;
    // Checks, locks and checks again. If the file changes during the wait, the first pass finds it
    // after locking, releases the lock and starts over; the second pass asks, and a Yes sets
    // agreed, which ends the loop once the lock is held again. Without the second check a change
    // made while waiting would be overwritten unseen.
    for (;;) {
        // Another program (or another window) saved over the file since we read it: saving
        // now would drop its changes unseen, so the user decides.
        if (overOpenFile && !agreed && m_document.ChangedOnDisk()) {
            const QString question =
                QCoreApplication::translate(
                    "CDocManager",
                    "%1 has been changed by another program since it was opened. Save anyway?")
                    .arg(ShownFileName(QFileInfo(fullPath).fileName()));
            if (ShowAppMessage(m_pFrame, question, MessageButtons::YesNo) != IDYES) return false;
            agreed = true;
        }
        std::string why;
        if (!LockFileForUpdate(FileNameBytes(fullPath), std::chrono::seconds(kSaveLockWaitSeconds),
                               lock, why)) {
            ShowAppMessage(
                m_pFrame,
                QCoreApplication::translate("CDocManager", "Failed to save document.\n") +
                    FromUtf8("Could not save \"" + FileNameBytes(fullPath) + "\": " + why + "."));
            return false;
        }
        // Changed while the lock was awaited: asked about first.
        if (!overOpenFile || agreed || !m_document.ChangedOnDisk()) break;
        // Released before going round, so the question at the top is not shown while others are
        // locked out.
        lock.Release();
    }
    std::string error;
    // The loop ends with the lock held and nothing releases it before this call, so programs that
    // respect the lock cannot change the file between the last check and the write.
    if (!m_document.OnSaveDocument(FileNameBytes(fullPath), error)) {
        ShowAppMessage(m_pFrame,
                       QCoreApplication::translate("CDocManager", "Failed to save document.\n") +
                           FromUtf8(error));
        return false;
    }
    if (m_pFrame) m_pFrame->ListController()->MarkSaved();
    m_recentFiles.Add(fullPath);
    RefreshFrame();
    return true;
}

// Asks about two separate kinds of loss, valves beyond the list's limit and data of a newer
// format. Both questions can appear for one file, and a No to either stops the save.
bool CDocManager::MaySaveOverPartOfFile(const QString& path) {
    const QString name = ShownFileName(QFileInfo(path).fileName());
    if (m_document.ValvesNotLoaded() > 0) {
        const long long notLoaded = m_document.ValvesNotLoaded();
        // The valves shown can differ from the number loaded, because the list may have been
        // edited since. With a limit of 100, 7 not loaded and 2 deleted afterwards, the text says
        // 107 held, 100 loaded, 98 kept and 7 lost.
        const QString question =
            QCoreApplication::translate(
                "CDocManager",
                "%1 holds %2 valves, of which only the first %3 were loaded. Saving over it keeps "
                "the %4 valves shown here and the other %5 are lost. Save anyway?")
                .arg(name)
                .arg(MAX_VALVES + notLoaded)  // a file is loaded in part only once the list is full
                .arg(MAX_VALVES)
                .arg(m_document.m_nValves)
                .arg(notLoaded);
        if (ShowAppMessage(m_pFrame, question, MessageButtons::YesNo) != IDYES) return false;
    }
    if (m_document.WrittenByNewerVersion()) {
        const QString question =
            QCoreApplication::translate(
                "CDocManager",
                "%1 was written by a newer version of Quelm Valves (project format version %2). "
                "Saving it here may lose what that version added to the project data and the "
                "valves. Save anyway?")
                .arg(name)
                .arg(m_document.FileFormatVersion());
        if (ShowAppMessage(m_pFrame, question, MessageButtons::YesNo) != IDYES) return false;
    }
    return true;
}

bool CDocManager::MayLeaveOutOfValveList(const QString& path) {
    // No question for a project file, which keeps everything, after an earlier Yes, or when the
    // document has nothing a valve list would drop.
    if (IsProjectFilePath(FileNameBytes(path)) || m_bValveListAgreed ||
        !m_document.HoldsMoreThanValveList())
        return true;
    const QString question =
        QCoreApplication::translate(
            "CDocManager",
            "A valve list (.qlm) keeps the eleven texts of each valve only. The duties the valves "
            "were sized with and the project data are left out; Edit valve and the calculation "
            "sheet will then work from the rounded texts. Save as a Quelm Valves project (.qvp) "
            "to keep them.\n\nSave %1 as a valve list all the same?")
            .arg(ShownFileName(QFileInfo(path).fileName()));
    // A No is not remembered, so the next attempt asks again.
    if (ShowAppMessage(m_pFrame, question, MessageButtons::YesNo) != IDYES) return false;
    // Asked once for each document.
    m_bValveListAgreed = true;
    return true;
}

void CDocManager::OnFileExport() {
    // Only the last suffix goes: "plant.v2.qlm" gives "plant.v2" and then "plant.v2.csv". A title
    // such as ".qlm" leaves nothing, hence the fallback below.
    QString suggestion = QFileInfo(ShownTitle()).completeBaseName();
    if (suggestion.isEmpty()) suggestion = UntitledTitle();
    suggestion += QStringLiteral(".csv");
    const QString current = FileNameFromBytes(m_document.GetPathName());
    if (!current.isEmpty()) suggestion = QFileInfo(current).dir().filePath(suggestion);
    const QString name = m_pFrame->PromptFileName(CMainFrame::FileDialogKind::Export, suggestion);
    if (name.isEmpty()) return;
    const QString fullName = QFileInfo(name).absoluteFilePath();
    const std::string path = FileNameBytes(fullName);
    const QString shownName = ShownFileName(QFileInfo(name).fileName());

    // Only the two forms it writes, and never over the project, which would lose its valves
    // while the window still counts them as saved.
    const QString suffix = QFileInfo(name).suffix().toLower();
    if (suffix != QStringLiteral("csv") && suffix != QStringLiteral("xlsx")) {
        ShowAppMessage(m_pFrame, QCoreApplication::translate(
                                     "CDocManager",
                                     "Export writes a CSV file (.csv) or an Excel workbook "
                                     "(.xlsx); \"%1\" is neither. Choose a name ending in .csv "
                                     "or .xlsx.")
                                     .arg(shownName));
        return;
    }
    const std::string& project = m_document.GetPathName();
    // Both tests are needed: the first sees through links but requires that both files exist, the
    // second still recognises the name when the project has vanished from the disk.
    if (!project.empty() &&
        (SameFileOnDisk(project, path) || SameFile(FileNameFromBytes(project), fullName))) {
        ShowAppMessage(m_pFrame, QCoreApplication::translate(
                                     "CDocManager",
                                     "\"%1\" is the open project; exporting to it would replace "
                                     "its valves. Choose another name.")
                                     .arg(shownName));
        return;
    }

    std::string error;
    std::vector<std::string> warnings;
    bool exported = false;
    if (suffix == QStringLiteral("xlsx")) {
        WorkbookByCli workbook = MakeWorkbookByCli(m_document, m_pFrame);
        // The user stopped it, so there is nothing to report and nothing has been written.
        if (workbook.outcome == WorkbookByCli::Outcome::Cancelled) return;
        std::string why = workbook.why;
        // The file is written only if the workbook was made, so a failure there leaves an existing
        // target untouched. The reason shown is then the one from making it, otherwise the one
        // from writing.
        exported = workbook.outcome == WorkbookByCli::Outcome::Made &&
                   WriteFileAtomically(path, workbook.bytes, why);
        if (!exported) {
            error = "Could not export to \"" + path + "\": " + why + ".";
            // What the program said besides, apart from the reason.
            if (!workbook.detail.isEmpty()) error += "\n\n" + workbook.detail.toStdString();
        }
        warnings = std::move(workbook.warnings);
    } else {
        std::string why;
        // The whole text is built in memory and handed over in one call. This branch adds no
        // warnings, so the message about cells below concerns workbooks only.
        exported = WriteFileAtomically(path, ValveListCsvForSpreadsheets(m_document), why);
        if (!exported) error = "Could not export to \"" + path + "\": " + why + ".";
    }
    if (exported && !warnings.empty()) {
        QString lines;
        for (const std::string& warning : warnings)
            lines += QStringLiteral("\n") + FromUtf8(warning);
        ShowAppMessage(
            m_pFrame,
            QCoreApplication::translate(
                "CDocManager", "The valve list was exported, but not every text fitted its cell:") +
                lines);
    }
    if (!exported)
        ShowAppMessage(m_pFrame, QCoreApplication::translate("CDocManager",
                                                             "Failed to export the valve list.\n") +
                                     FromUtf8(error));
}
