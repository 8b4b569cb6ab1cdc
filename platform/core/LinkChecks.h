#pragma once

#include <filesystem>
#include <string>

// Where a path that a write would follow leads to something that is no plain file name.

// A name of an open file descriptor: /dev/stdout, /dev/stderr, /dev/fd/N, /proc/self/fd/N or
// /proc/<pid>/fd/N (the name itself, not what it leads to).
struct DescriptorName {
    bool named = false;  // the path is such a name
    bool own = false;    // a descriptor of this process; `fd` is then its number
    int fd = -1;
};
DescriptorName DescriptorNamedBy(const std::filesystem::path& path);

// Whether the system would follow the symbolic link `link` when protected links are on: in a
// folder that is sticky and writable by all (the temporary folder), only a link owned by this
// user or by the folder's owner. False, with `why` for a message, for any other.
bool LinkMayBeFollowed(const std::filesystem::path& link, std::string& why);
