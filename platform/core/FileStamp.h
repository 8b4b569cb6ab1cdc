#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// What a file on disk was when a document last read or wrote it, to tell whether another
// program has changed it since.
struct FileStamp {
    bool known = false;  // false: no file was read or written (a new document)
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::uint64_t size = 0;
    std::int64_t modifiedNs = 0;  // modification time, nanoseconds since the epoch
    // A hash of the contents, kept only where the file system's clock is too coarse to tell
    // two writes in one second apart.
    bool hashed = false;
    std::uint64_t hash = 0;
};

// The stamp of the file at the UTF-8 path (through its links) holding `bytes`, just read or
// written; not known when the file cannot be looked at.
FileStamp StampOfFile(const std::string& path, std::string_view bytes);

// True when the file at the path is no longer the one stamped: another file took its name, or
// its size, time or (where hashed) contents changed. A file that is gone, or a stamp that is
// not known, counts as unchanged: saving then loses nothing.
bool FileChangedSince(const std::string& path, const FileStamp& stamp);
