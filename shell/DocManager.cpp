#include "shell/DocManager.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include "document/Quelm2Doc.h"
#include "document/XlsxExport.h"
#include "platform/qt/MessageBox.h"
#include "shell/MainFrame.h"
#include "shell/RecentFileList.h"
#include "shell/WorkbookByCli.h"
#include "ui/list/ValveView.h"

namespace {

QString FromUtf8(const std::string& text) {
    return QString::fromStdString(text);
}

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

void CDocManager::InitialUpdateFrame() {
    if (m_pFrame) m_pFrame->GetActiveView()->OnInitialUpdate();
    ResetUndoHistory();
    RefreshFrame();
}

void CDocManager::ResetUndoHistory() {
    if (m_pFrame) m_pFrame->GetActiveView()->ResetUndoHistory();
}

void CDocManager::RefreshFrame() {
    if (!m_pFrame) return;
    m_pFrame->UpdateFrameTitle();
    m_pFrame->UpdateRecentFileMenu();
    m_pFrame->UpdateCommandUI();
}

bool CDocManager::NewDocument() {
    if (!m_document.OnNewDocument()) return false;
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
    const QString path = m_recentFiles[index];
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

CDocManager::OpenResult CDocManager::OpenDocumentFile(const QString& path) {
    const QString fullPath = QFileInfo(path).absoluteFilePath();
    // The file is already the open document: nothing to do.
    if (!m_document.GetPathName().empty() &&
        SameFile(FromUtf8(m_document.GetPathName()), fullPath)) {
        return OpenResult::Opened;
    }
    if (!SaveModified()) return OpenResult::Cancelled;

    std::string error;
    if (!m_document.OnOpenDocument(fullPath.toStdString(), error)) {
        // A file that could not be read leaves the old document; one that broke off midway
        // leaves a new one. Either way the window shows what the document now holds.
        InitialUpdateFrame();
        QWidget* owner = m_pFrame && m_pFrame->isVisible() ? m_pFrame : nullptr;
        ShowAppMessage(owner, QStringLiteral("Failed to open document.\n") + FromUtf8(error));
        return OpenResult::Failed;
    }
    m_recentFiles.Add(fullPath);
    ResetUndoHistory();
    RefreshFrame();
    if (!m_document.GetLoadNotice().empty()) {
        QWidget* owner = m_pFrame && m_pFrame->isVisible() ? m_pFrame : nullptr;
        ShowAppMessage(owner, FromUtf8(m_document.GetLoadNotice()));
    }
    return OpenResult::Opened;
}

bool CDocManager::SaveModified() {
    if (!m_document.IsModified()) return true;
    const QString prompt =
        QStringLiteral("Save changes to %1?").arg(FromUtf8(m_document.GetTitle()));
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
    const QString path = FromUtf8(m_document.GetPathName());
    const QFileInfo file(path);
    // No name yet, or a file we may not write: ask for a name as Save As does.
    if (path.isEmpty() || (file.exists() && !file.isWritable())) return DoSave(QString());
    return DoSave(path);
}

bool CDocManager::DoSave(const QString& path) {
    QString newName = path;
    if (newName.isEmpty()) {
        QString suggestion = FromUtf8(m_document.GetTitle());
        const int bad = suggestion.indexOf(QRegularExpression(QStringLiteral("[:/\\\\]")));
        if (bad >= 0) suggestion.truncate(bad);
        if (QFileInfo(suggestion).suffix().isEmpty()) suggestion += QStringLiteral(".qlm");
        const QString current = FromUtf8(m_document.GetPathName());
        if (!current.isEmpty()) suggestion = QFileInfo(current).dir().filePath(suggestion);
        newName = m_pFrame->PromptFileName(CMainFrame::FileDialogKind::SaveAs, suggestion);
        if (newName.isEmpty()) return false;
    }
    const QString fullPath = QFileInfo(newName).absoluteFilePath();
    std::string error;
    if (!m_document.OnSaveDocument(fullPath.toStdString(), error)) {
        ShowAppMessage(m_pFrame, QStringLiteral("Failed to save document.\n") + FromUtf8(error));
        return false;
    }
    if (m_pFrame) m_pFrame->GetActiveView()->MarkSaved();
    m_recentFiles.Add(fullPath);
    RefreshFrame();
    return true;
}

void CDocManager::OnFileExport() {
    QString suggestion = QFileInfo(FromUtf8(m_document.GetTitle())).completeBaseName();
    if (suggestion.isEmpty()) suggestion = QStringLiteral("Untitled");
    suggestion += QStringLiteral(".csv");
    const QString current = FromUtf8(m_document.GetPathName());
    if (!current.isEmpty()) suggestion = QFileInfo(current).dir().filePath(suggestion);
    const QString name = m_pFrame->PromptFileName(CMainFrame::FileDialogKind::Export, suggestion);
    if (name.isEmpty()) return;
    const std::string path = QFileInfo(name).absoluteFilePath().toStdString();
    std::string error;
    if (!ExportValveList(m_document, path, ExportFormatOfPath(path), error, ValveListXlsxByCli))
        ShowAppMessage(m_pFrame,
                       QStringLiteral("Failed to export the valve list.\n") + FromUtf8(error));
}
