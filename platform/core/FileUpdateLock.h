#pragma once

#include <chrono>
#include <string>

// Makes a read-change-write of one file exclusive among the programs that take this lock
// (quelm-cli and the desktop alike): an advisory lock on a lock file beside the file,
// ".<name>.lock", which goes again when the lock is let go. The file itself is replaced by
// its saves, so it cannot carry the lock.
class FileUpdateLock {
public:
    FileUpdateLock() = default;
    ~FileUpdateLock() { Release(); }
    FileUpdateLock(const FileUpdateLock&) = delete;
    FileUpdateLock& operator=(const FileUpdateLock&) = delete;

    bool Held() const { return m_held; }
    // Lets the lock go (and removes the lock file); nothing when it is not held.
    void Release();

private:
    friend bool LockFileForUpdate(const std::string&, std::chrono::milliseconds, FileUpdateLock&,
                                  std::string&);
    bool m_held = false;
    std::string m_lockPath;  // in the system's bytes
#ifdef _WIN32
    void* m_handle = nullptr;
#else
    int m_fd = -1;
#endif
};

// The lock for changing the file at the UTF-8 `path` (the file a link leads to, also one not
// made yet), waiting up to `wait` while another program holds it. False with `why` for a
// message: "another program is changing it" after the wait, or why the lock file could not be
// made.
bool LockFileForUpdate(const std::string& path, std::chrono::milliseconds wait,
                       FileUpdateLock& lock, std::string& why);
