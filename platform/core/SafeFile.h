#pragma once

#include <string>
#include <string_view>

// Writes `bytes` to the file at the UTF-8 `path` as a project save does: into a temporary
// file beside it, which replaces it only once everything is written. On failure the old file
// is untouched and `why` says what went wrong.
bool WriteFileAtomically(const std::string& path, std::string_view bytes, std::string& why);

// A name for a scratch file in the system's temporary folder that no other file has yet,
// ending in `suffix`.
std::string ScratchFilePath(const std::string& suffix);
