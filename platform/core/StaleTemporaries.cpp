/*
 * Names a save's temporary files and deletes those left by processes that have ended. The process
 * number inside the name links the two halves: TemporaryBeside writes it and TemporaryProcess
 * reads it back, so the two must change together. The sweep tests the name first, then the file's
 * kind, then the process, and a file that fails any test stays.
 */
#include "platform/core/StaleTemporaries.h"

#include <cctype>
#include <string_view>
#include <system_error>

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#else
#include <errno.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

namespace fs = std::filesystem;

constexpr std::string_view kMark = ".tmp-";

unsigned long ProcessNumber() {
#ifdef _WIN32
    return GetCurrentProcessId();
#else
    return static_cast<unsigned long>(::getpid());
#endif
}

// The run of digits that ends `text` (at most nine), removed from it; false for none.
bool TakeTrailingNumber(std::string_view& text, unsigned long& number) {
    std::size_t start = text.size();
    while (start > 0 && std::isdigit(static_cast<unsigned char>(text[start - 1])))
        --start;
    const std::size_t length = text.size() - start;
    // Nine digits fit a 32-bit unsigned long, so std::stoul cannot throw; a longer run makes the
    // name a foreign one.
    if (length == 0 || length > 9) return false;
    number = std::stoul(std::string(text.substr(start)));
    text.remove_suffix(length);
    return true;
}

// The process number of a name ".<name>.tmp-<pid>-<n>"; false for any other name.
bool TemporaryProcess(std::string_view name, unsigned long& pid) {
    // Read from the right, because the target's own name may hold digits, dashes or even the mark:
    // ".a-7.tmp-412-3" gives n 3, then pid 412, and leaves ".a-7.tmp-".
    unsigned long n = 0;
    if (name.size() < 2 || name[0] != '.' || !TakeTrailingNumber(name, n)) return false;
    if (name.empty() || name.back() != '-') return false;
    name.remove_suffix(1);
    if (!TakeTrailingNumber(name, pid) || pid == 0) return false;
    // The 2 stands for the leading dot and at least one character of the target's name.
    if (name.size() < kMark.size() + 2 || name.substr(name.size() - kMark.size()) != kMark) {
        return false;
    }
    return true;
}

#ifndef _WIN32
bool ProcessGone(unsigned long pid) {
    // Signal 0 only tests for existence; a process we may not signal fails with EPERM and so
    // counts as running.
    return ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH;
}

bool OursAndRegular(const fs::path& file) {
    struct stat info {};
    return ::lstat(file.c_str(), &info) == 0 && S_ISREG(info.st_mode) && info.st_uid == ::geteuid();
}
#else
bool ProcessGone(unsigned long pid) {
    const HANDLE process =
        OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, static_cast<DWORD>(pid));
    // This error means that no process has the number; any other, such as access denied, keeps the
    // file.
    if (process == nullptr) return GetLastError() == ERROR_INVALID_PARAMETER;
    DWORD code = 0;
    const bool gone = GetExitCodeProcess(process, &code) && code != STILL_ACTIVE;
    CloseHandle(process);
    return gone;
}

bool OursAndRegular(const fs::path& file) {
    std::error_code ec;
    return fs::is_regular_file(fs::symlink_status(file, ec));
}
#endif

}  // namespace

fs::path TemporaryBeside(const fs::path& target, unsigned n) {
    fs::path name = ".";
    name += target.filename();
    name += std::string(kMark) + std::to_string(ProcessNumber()) + "-" + std::to_string(n);
    return target.parent_path() / name;
}

void RemoveStaleTemporaries(const fs::path& folder) {
    std::error_code ec;
    fs::directory_iterator it(folder.empty() ? fs::path(".") : folder, ec);
    for (; !ec && it != fs::directory_iterator(); it.increment(ec)) {
        unsigned long pid = 0;
        const fs::path file = it->path();
        // Our own number is skipped because those files may belong to a save in progress.
        if (!TemporaryProcess(file.filename().string(), pid) || pid == ProcessNumber()) continue;
        if (!OursAndRegular(file) || !ProcessGone(pid)) continue;
        std::error_code ignored;
        fs::remove(file, ignored);
    }
}
