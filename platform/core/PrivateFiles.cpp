#include "platform/core/PrivateFiles.h"

#include "platform/core/OpenModes.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <system_error>

#ifndef _WIN32
#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#endif

namespace fs = std::filesystem;

#ifndef _WIN32

int CreateOwnerOnlyFile(const char* path) {
    // O_EXCL also refuses a link in the name's place, so nobody can point the write elsewhere.
    return ::open(path, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, 0600);
}

unsigned NewFilePermissions() {
    // Linux tells the mask without changing it; elsewhere it is set and put back at once.
    if (std::FILE* status = std::fopen("/proc/self/status", kReadText)) {
        char line[256];
        unsigned long mask = 0;
        bool found = false;
        while (!found && std::fgets(line, sizeof line, status) != nullptr)
            found = std::sscanf(line, "Umask: %lo", &mask) == 1;
        std::fclose(status);
        if (found) return 0666u & ~static_cast<unsigned>(mask);
    }
    const mode_t mask = ::umask(022);
    ::umask(mask);
    return 0666u & ~static_cast<unsigned>(mask);
}

#endif

PrivateScratchFolder::PrivateScratchFolder() {
#ifndef _WIN32
    // The system's convention; mkdtemp below names the folder when it cannot be used.
    const char* tmpdir = std::getenv("TMPDIR");
    const fs::path parent = tmpdir != nullptr && *tmpdir != '\0' ? fs::path(tmpdir) : "/tmp";
#else
    std::error_code ec;
    const fs::path parent = fs::temp_directory_path(ec);
#endif
    m_parent = parent.u8string();
#ifndef _WIN32
    // mkdtemp makes the folder with mode 0700 under a name nobody could have taken first.
    std::string name = (parent / "quelm-XXXXXX").string();
    if (::mkdtemp(&name[0]) == nullptr) {
        m_error = "no folder could be made in the temporary folder " + m_parent + ": " +
                  std::strerror(errno);
        return;
    }
    m_path = fs::path(name).u8string();
#else
    // The temporary folder on Windows is the user's own.
    std::random_device random;
    for (int attempt = 0; attempt < 16 && m_path.empty(); ++attempt) {
        const fs::path folder = parent / ("quelm-" + std::to_string(random()));
        if (fs::create_directory(folder, ec)) m_path = folder.u8string();
    }
    if (m_path.empty()) {
        m_error =
            "no folder could be made in the temporary folder " + m_parent + ": " + ec.message();
    }
#endif
}

PrivateScratchFolder::~PrivateScratchFolder() {
    if (m_path.empty()) return;
    std::error_code ec;
    fs::remove_all(fs::u8path(m_path), ec);
}
