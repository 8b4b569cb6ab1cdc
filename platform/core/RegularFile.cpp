#include "platform/core/RegularFile.h"

#ifdef _WIN32
#include <sys/stat.h>
#include <sys/types.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#ifdef _WIN32

std::FILE* OpenRegularFileForReading(const char* path) {
    struct _stat64 info {};
    if (_stat64(path, &info) != 0 || (info.st_mode & _S_IFMT) != _S_IFREG) return nullptr;
    std::FILE* file = std::fopen(path, "rb");
    if (file == nullptr) return nullptr;
    // Something else may have taken the name between the two looks.
    if (_fstat64(_fileno(file), &info) != 0 || (info.st_mode & _S_IFMT) != _S_IFREG) {
        std::fclose(file);
        return nullptr;
    }
    return file;
}

#else

std::FILE* OpenRegularFileForReading(const char* path) {
    // Opened without blocking, so that a FIFO in the file's place never waits for a writer;
    // what was opened is then checked for being a regular file.
    const int fd = ::open(path, O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0) return nullptr;
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return nullptr;
    }
    // The flag stays: it changes nothing for reading a regular file.
    std::FILE* file = ::fdopen(fd, "rb");
    if (file == nullptr) ::close(fd);
    return file;
}

#endif

bool ReadRegularFile(const char* path, std::string& bytes) {
    std::FILE* file = OpenRegularFileForReading(path);
    if (file == nullptr) return false;
    bytes.clear();
    char block[1 << 16];
    std::size_t got;
    while ((got = std::fread(block, 1, sizeof block, file)) > 0)
        bytes.append(block, got);
    const bool read = std::ferror(file) == 0;
    std::fclose(file);
    return read;
}
