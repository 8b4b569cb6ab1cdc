#pragma once

#include <string>

// Files that no other user of the machine can read, or create first in our place.

#ifndef _WIN32
// Creates the file `path` for writing; it must not exist yet, not even as a link. Only its
// owner may read or write it, from the moment it exists. The descriptor, or -1 with errno set.
int CreateOwnerOnlyFile(const char* path);
// The permissions a newly created file gets from the process's creation mask (0666 & ~umask).
unsigned NewFilePermissions();
#endif

// A new folder inside the system's temporary folder that only the current user may enter;
// it goes, with everything in it, when this object goes.
class PrivateScratchFolder {
public:
    PrivateScratchFolder();
    ~PrivateScratchFolder();
    PrivateScratchFolder(const PrivateScratchFolder&) = delete;
    PrivateScratchFolder& operator=(const PrivateScratchFolder&) = delete;

    // False when no folder could be made; Error() then says where and why.
    bool Made() const { return !m_path.empty(); }
    // The folder (UTF-8), and the temporary folder it was made in.
    const std::string& Path() const { return m_path; }
    const std::string& Parent() const { return m_parent; }
    const std::string& Error() const { return m_error; }

private:
    std::string m_path;
    std::string m_parent;
    std::string m_error;
};
