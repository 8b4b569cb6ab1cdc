#pragma once

#include <string>
#include <vector>

#include "platform/core/FileStamp.h"

class CArchive;
class CDocument;

// A view shows a document and is told of every change.
class CView {
public:
    virtual ~CView() = default;
    virtual void OnUpdate(CView* sender, long hint, void* hintObject) = 0;
};

// The document base: contents, path, title, modified flag and the views that show it.
// Plain C++; the Qt shell drives New / Open / Save / Save As on top of it.
class CDocument {
public:
    CDocument() = default;
    CDocument(const CDocument&) = delete;
    CDocument& operator=(const CDocument&) = delete;
    virtual ~CDocument() = default;

    void AddView(CView* view);
    void RemoveView(CView* view);
    // Calls OnUpdate of every view but the sender before it returns.
    void UpdateAllViews(CView* sender, long hint = 0, void* hintObject = nullptr);

    bool IsModified() const { return m_bModified; }
    void SetModifiedFlag(bool modified = true) { m_bModified = modified; }

    // "Untitled" until the document has a path, then the file name.
    const std::string& GetTitle() const { return m_strTitle; }
    void SetTitle(const std::string& title) { m_strTitle = title; }
    // UTF-8 path of the document's file; empty for a new document.
    const std::string& GetPathName() const { return m_strPathName; }
    // Sets the path and the title derived from its file name.
    void SetPathName(const std::string& path);

    // New: contents deleted, path cleared, title "Untitled", not modified.
    virtual bool OnNewDocument();
    // Open: the file is read first; on success DeleteContents, Serialize loading (unless the
    // file is empty), path set, not modified, views refreshed. A file that cannot be opened leaves
    // the document as it was; a load failing midway leaves a new untitled document. On failure
    // `error` says which file and why.
    virtual bool OnOpenDocument(const std::string& path, std::string& error);
    // Save: Serialize storing into a temporary file beside the target, which replaces the
    // target only when everything was written, with the old file's owner, group and
    // permissions where the system allows; then not modified and path set. A symbolic link is
    // saved through (the file it names is replaced or created, the link stays), a loop of
    // links is refused. On failure the old file is untouched, the document stays modified and
    // `error` says which file and why.
    virtual bool OnSaveDocument(const std::string& path, std::string& error);
    // True when the document's file is no longer the one it last read or wrote: another
    // program (or another window) has replaced or changed it since. False for a new document
    // and for a file that is gone.
    bool ChangedOnDisk() const;
    // Empties the contents; called by New and Open.
    virtual void DeleteContents() {}
    virtual void Serialize(CArchive& archive) = 0;

    // Notices the last load left for the user (for example valves that were not loaded);
    // empty when there is nothing to say.
    const std::string& GetLoadNotice() const { return m_strLoadNotice; }

protected:
    std::string m_strLoadNotice;

private:
    std::vector<CView*> m_views;
    std::string m_strTitle = "Untitled";
    std::string m_strPathName;
    FileStamp m_fileStamp;
    bool m_bModified = false;
};
