#include "platform/core/FileUpdateLock.h"

#include <filesystem>
#include <random>
#include <system_error>
#include <thread>

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#else
#include <errno.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace fs = std::filesystem;

namespace {

const char kBusy[] = "another program is changing it";

// The lock file of a file: beside the file its links lead to, so that every name of one file
// takes one lock.
fs::path LockPathOf(const std::string& path) {
    std::error_code error;
    fs::path target = fs::weakly_canonical(fs::u8path(path), error);
    if (error) target = fs::absolute(fs::u8path(path), error);
    fs::path name = target.filename();
    name = fs::path(".") += name;
    name += ".lock";
    return target.parent_path() / name;
}

// A short pause between two tries, a little different for each waiting program so that they
// do not keep meeting.
void Pause() {
    static thread_local std::minstd_rand random{std::random_device{}()};
    std::this_thread::sleep_for(std::chrono::milliseconds(2 + random() % 8));
}

}  // namespace

#ifdef _WIN32

void FileUpdateLock::Release() {
    if (!m_held) return;
    // Opened to be deleted on closing: the lock file goes with the lock.
    CloseHandle(static_cast<HANDLE>(m_handle));
    m_handle = nullptr;
    m_held = false;
}

bool LockFileForUpdate(const std::string& path, std::chrono::milliseconds wait,
                       FileUpdateLock& lock, std::string& why) {
    lock.Release();
    const fs::path lockPath = LockPathOf(path);
    const auto deadline = std::chrono::steady_clock::now() + wait;
    for (;;) {
        // Shared with nobody: a second opener fails until the first has closed it.
        const HANDLE handle =
            CreateFileW(lockPath.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_ALWAYS,
                        FILE_ATTRIBUTE_HIDDEN | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
        if (handle != INVALID_HANDLE_VALUE) {
            lock.m_handle = handle;
            lock.m_lockPath = lockPath.string();
            lock.m_held = true;
            return true;
        }
        const DWORD error = GetLastError();
        if (error != ERROR_SHARING_VIOLATION && error != ERROR_ACCESS_DENIED) {
            why = std::system_category().message(static_cast<int>(error));
            return false;
        }
        if (std::chrono::steady_clock::now() >= deadline) {
            why = kBusy;
            return false;
        }
        Pause();
    }
}

#else

void FileUpdateLock::Release() {
    if (!m_held) return;
    // Removed while still locked: whoever opened it meanwhile finds, once it has the lock, that
    // the name no longer leads to its file, and tries again.
    ::unlink(m_lockPath.c_str());
    ::close(m_fd);
    m_fd = -1;
    m_held = false;
}

bool LockFileForUpdate(const std::string& path, std::chrono::milliseconds wait,
                       FileUpdateLock& lock, std::string& why) {
    lock.Release();
    const std::string lockPath = LockPathOf(path).string();
    const auto deadline = std::chrono::steady_clock::now() + wait;
    for (;;) {
        // Read-only is enough for the lock, and lets everyone who may write the folder's
        // projects take it. A link in its place is never followed.
        const int fd =
            ::open(lockPath.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NOCTTY, 0666);
        if (fd < 0) {
            why = std::generic_category().message(errno);
            return false;
        }
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
            struct stat held {};
            struct stat named {};
            // The holder before may have removed the file while this one opened it.
            if (::fstat(fd, &held) == 0 && ::lstat(lockPath.c_str(), &named) == 0 &&
                held.st_dev == named.st_dev && held.st_ino == named.st_ino) {
                lock.m_fd = fd;
                lock.m_lockPath = lockPath;
                lock.m_held = true;
                return true;
            }
            ::close(fd);
            continue;
        }
        const int error = errno;
        ::close(fd);
        if (error != EWOULDBLOCK && error != EINTR) {
            why = std::generic_category().message(error);
            return false;
        }
        if (std::chrono::steady_clock::now() >= deadline) {
            why = kBusy;
            return false;
        }
        Pause();
    }
}

#endif
