#include "platform/core/FileStamp.h"

#include <chrono>
#include <filesystem>
#include <system_error>

#include "platform/core/RegularFile.h"

#ifndef _WIN32
#include <sys/stat.h>
#endif

namespace {

namespace fs = std::filesystem;

// 64-bit FNV-1a: enough to tell an edited file from the one we wrote, not a defence.
std::uint64_t HashOf(std::string_view bytes) {
    std::uint64_t hash = 14695981039346656037ull;
    for (const char c : bytes) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ull;
    }
    return hash;
}

bool LookAt(const std::string& path, FileStamp& stamp) {
#ifndef _WIN32
    struct stat info {};
    if (::stat(fs::u8path(path).c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return false;
    stamp.device = static_cast<std::uint64_t>(info.st_dev);
    stamp.inode = static_cast<std::uint64_t>(info.st_ino);
    stamp.size = static_cast<std::uint64_t>(info.st_size);
    stamp.modifiedNs = static_cast<std::int64_t>(info.st_mtim.tv_sec) * 1000000000 +
                       static_cast<std::int64_t>(info.st_mtim.tv_nsec);
#else
    std::error_code ec;
    const fs::path file = fs::u8path(path);
    if (!fs::is_regular_file(file, ec)) return false;
    stamp.size = static_cast<std::uint64_t>(fs::file_size(file, ec));
    if (ec) return false;
    const auto time = fs::last_write_time(file, ec);
    if (ec) return false;
    stamp.modifiedNs = static_cast<std::int64_t>(
        std::chrono::duration_cast<std::chrono::nanoseconds>(time.time_since_epoch()).count());
#endif
    stamp.known = true;
    return true;
}

// A time with no fraction of a second is taken as a coarse clock (FAT, some network shares).
bool CoarseTime(std::int64_t ns) {
    return ns % 1000000000 == 0;
}

}  // namespace

FileStamp StampOfFile(const std::string& path, std::string_view bytes) {
    FileStamp stamp;
    if (!LookAt(path, stamp)) return FileStamp();
    if (CoarseTime(stamp.modifiedNs)) {
        stamp.hashed = true;
        stamp.hash = HashOf(bytes);
    }
    return stamp;
}

bool FileChangedSince(const std::string& path, const FileStamp& stamp) {
    if (!stamp.known) return false;
    FileStamp now;
    if (!LookAt(path, now)) {
        std::error_code ec;
        // Gone: nothing to lose. Something else in its place (a folder, a device): changed.
        return fs::exists(fs::u8path(path), ec);
    }
    if (now.device != stamp.device || now.inode != stamp.inode || now.size != stamp.size ||
        now.modifiedNs != stamp.modifiedNs) {
        return true;
    }
    if (!stamp.hashed) return false;
    std::string bytes;
    if (!ReadRegularFile(path.c_str(), bytes)) return true;
    return HashOf(bytes) != stamp.hash;
}
