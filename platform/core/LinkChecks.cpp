/*
 * Answers two questions from what the file system reports: whether a path names an open
 * descriptor, and whether a symbolic link may be followed. The first resolves only the folder and
 * keeps the last name as given, so the descriptor is not followed to its target. The second
 * compares owners and the folder's mode bits. On Windows no path counts as a descriptor and every
 * link passes.
 */
#include "platform/core/LinkChecks.h"

#include <cctype>
#include <string_view>
#include <system_error>

#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace fs = std::filesystem;

#ifndef _WIN32

namespace {

bool AllDigits(std::string_view text) {
    // Nine digits at most keep the std::stoi and std::stol calls below from overflowing and
    // throwing.
    if (text.empty() || text.size() > 9) return false;
    for (const char c : text) {
        if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    }
    return true;
}

}  // namespace

DescriptorName DescriptorNamedBy(const fs::path& path) {
    DescriptorName result;
    const std::string name = path.filename().string();
    if (!AllDigits(name)) return result;
    // The folder as the system resolves it: /dev/fd and /proc/self/fd both end in
    // /proc/<pid>/fd, a thread's own in /proc/<pid>/task/<tid>/fd.
    std::error_code ec;
    const fs::path folder =
        fs::canonical(path.parent_path().empty() ? "." : path.parent_path(), ec);
    if (ec || folder.filename() != "fd") return result;
    fs::path process = folder.parent_path();
    // For /proc/812/task/815/fd this starts at /proc/812/task/815 and climbs two levels to
    // /proc/812.
    if (process.parent_path().filename() == "task") process = process.parent_path().parent_path();
    if (process.parent_path() != "/proc" || !AllDigits(process.filename().string())) return result;
    result.named = true;
    result.own = std::stol(process.filename().string()) == static_cast<long>(::getpid());
    if (result.own) result.fd = std::stoi(name);
    return result;
}

bool LinkMayBeFollowed(const fs::path& link, std::string& why) {
    struct stat linkInfo {};
    struct stat folderInfo {};
    const fs::path folder = link.parent_path().empty() ? fs::path(".") : link.parent_path();
    if (::lstat(link.c_str(), &linkInfo) != 0 || ::stat(folder.c_str(), &folderInfo) != 0) {
        return true;  // the write itself then says what is wrong
    }
    // Both bits are needed: mode 1777 counts as shared, 0777 and 0755 do not.
    const bool shared = (folderInfo.st_mode & S_ISVTX) && (folderInfo.st_mode & S_IWOTH);
    if (!shared || linkInfo.st_uid == ::geteuid() || linkInfo.st_uid == folderInfo.st_uid) {
        return true;
    }
    why =
        "it is a link of another user in a folder shared by all users, which is not followed "
        "(another user could point it at any file); choose another name";
    return false;
}

#else

DescriptorName DescriptorNamedBy(const fs::path&) {
    return DescriptorName();
}

bool LinkMayBeFollowed(const fs::path&, std::string&) {
    return true;
}

#endif
