#pragma once

#include <string>
#include <string_view>

// What a write does when its path names an existing file that is not a regular file or a
// folder (a device, a named pipe or a socket), or names an open descriptor (/dev/stdout,
// /dev/fd/N, /proc/self/fd/N). Such a file is never replaced by a regular one.
enum class SpecialFileUse {
    Refuse,     // fail, saying what the file is (a save or an export from the desktop)
    WriteInto,  // write the bytes into it, as a shell's redirection does (-o /dev/stdout): an
                // own descriptor at its own position, another process's at its end
};

// Writes `bytes` to the file at the UTF-8 `path` as a project save does: into a temporary
// file beside it, readable by its owner alone until it takes the old file's owner and mode,
// which replaces it only once everything is written. On failure the old file is untouched and
// `why` says what went wrong.
bool WriteFileAtomically(const std::string& path, std::string_view bytes, std::string& why,
                         SpecialFileUse special = SpecialFileUse::Refuse);
