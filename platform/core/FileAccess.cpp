#include "platform/core/FileAccess.h"

#include <filesystem>
#include <system_error>

#ifndef _WIN32
#include <unistd.h>
#endif

bool MayReplaceFile(const std::string& path) {
    namespace fs = std::filesystem;
    std::error_code error;
    const fs::file_status status = fs::status(fs::u8path(path), error);
    if (error || !fs::exists(status)) return true;
#ifdef _WIN32
    // The read-only attribute is what Windows shows as the missing write permission.
    return (status.permissions() & fs::perms::owner_write) != fs::perms::none;
#else
    // The system's own answer, which knows the user's groups and the mount.
    return ::access(path.c_str(), W_OK) == 0;
#endif
}
