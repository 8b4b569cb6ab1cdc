#include "platform/core/Document.h"

#include <algorithm>
#include <filesystem>

void CDocument::AddView(CView* view) {
    if (std::find(m_views.begin(), m_views.end(), view) == m_views.end()) m_views.push_back(view);
}

void CDocument::RemoveView(CView* view) {
    m_views.erase(std::remove(m_views.begin(), m_views.end(), view), m_views.end());
}

void CDocument::UpdateAllViews(CView* sender, long hint, void* hintObject) {
    // A view may add or remove views while it updates; walk a snapshot.
    const std::vector<CView*> views = m_views;
    for (CView* view : views) {
        if (view != sender) view->OnUpdate(sender, hint, hintObject);
    }
}

void CDocument::SetPathName(const std::string& path) {
    m_strPathName = path;
    // The platform's own separators: a backslash is part of a file name outside Windows.
    m_strTitle = std::filesystem::u8path(path).filename().u8string();
    if (m_strTitle.empty()) m_strTitle = "Untitled";
}

bool CDocument::OnNewDocument() {
    DeleteContents();
    m_strPathName.clear();
    m_fileStamp = FileStamp();
    m_strTitle = "Untitled";
    m_strLoadNotice.clear();
    m_bModified = false;
    return true;
}
