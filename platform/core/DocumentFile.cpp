#include <algorithm>
#include <atomic>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

#include "platform/core/Archive.h"
#include "platform/core/Document.h"
#include "platform/core/FileStamp.h"
#include "platform/core/LinkChecks.h"
#include "platform/core/PrivateFiles.h"
#include "platform/core/SafeFile.h"
#include "platform/core/StaleTemporaries.h"

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#else
#include <errno.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

namespace fs = std::filesystem;

enum class WriteIntoResult { Written, Failed, BecameRegular };

std::string PathText(const std::string& path) {
    return "\"" + path + "\"";
}

#ifdef _WIN32

std::string LastErrorText() {
    return std::system_category().message(static_cast<int>(GetLastError()));
}

bool ReadWholeFile(const fs::path& path, std::string& bytes, std::string& why) {
    const HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        const DWORD attributes = GetFileAttributesW(path.c_str());
        why = attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY)
                  ? "it is a folder"
                  : LastErrorText();
        return false;
    }
    LARGE_INTEGER size{};
    if (GetFileSizeEx(file, &size)) bytes.reserve(static_cast<std::size_t>(size.QuadPart));
    char chunk[1 << 16];
    for (;;) {
        DWORD got = 0;
        if (!ReadFile(file, chunk, sizeof chunk, &got, nullptr)) {
            why = LastErrorText();
            CloseHandle(file);
            return false;
        }
        if (got == 0) break;
        bytes.append(chunk, got);
    }
    CloseHandle(file);
    return true;
}

// Writes every byte to `file`; false on a failure (GetLastError says which).
bool WriteAll(HANDLE file, std::string_view bytes) {
    while (!bytes.empty()) {
        const DWORD part = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), 1u << 30));
        DWORD written = 0;
        if (!WriteFile(file, bytes.data(), part, &written, nullptr) || written == 0) return false;
        bytes.remove_prefix(written);
    }
    return true;
}

bool WriteTemporary(const fs::path& temp, std::string_view bytes, const fs::path&,
                    std::string& why) {
    const HANDLE file = CreateFileW(temp.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        why = LastErrorText();
        return false;
    }
    bool ok = WriteAll(file, bytes);
    ok = ok && FlushFileBuffers(file);
    if (!ok) why = LastErrorText();
    if (!CloseHandle(file) && ok) {
        why = LastErrorText();
        ok = false;
    }
    if (!ok) DeleteFileW(temp.c_str());
    return ok;
}

bool ReplaceTarget(const fs::path& temp, const fs::path& target, bool targetExists,
                   std::string& why) {
    // ReplaceFileW keeps the replaced file's attributes and security settings.
    const BOOL ok = targetExists ? ReplaceFileW(target.c_str(), temp.c_str(), nullptr,
                                                REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr, nullptr)
                                 : MoveFileExW(temp.c_str(), target.c_str(),
                                               MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
    if (!ok) why = LastErrorText();
    return ok != FALSE;
}

// A file the user made read-only is not replaced, as writing into it would fail.
bool MayReplace(const fs::path& target, std::string& why) {
    const DWORD attributes = GetFileAttributesW(target.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES || !(attributes & FILE_ATTRIBUTE_READONLY)) {
        return true;
    }
    why = std::system_category().message(ERROR_ACCESS_DENIED);
    return false;
}

// Writes into an existing file that is no regular one; "changed" when it has become one.
WriteIntoResult WriteInto(const fs::path& path, std::string_view bytes, std::string& why) {
    const HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                    nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        why = LastErrorText();
        return WriteIntoResult::Failed;
    }
    if (GetFileType(file) == FILE_TYPE_DISK) {
        CloseHandle(file);
        return WriteIntoResult::BecameRegular;
    }
    bool ok = WriteAll(file, bytes);
    if (!ok) why = LastErrorText();
    CloseHandle(file);
    return ok ? WriteIntoResult::Written : WriteIntoResult::Failed;
}

// Windows has no names of descriptors in its file system: never called there.
[[maybe_unused]] bool WriteThroughDescriptor(int, std::string_view, std::string& why) {
    why = "it names an open descriptor";
    return false;
}

[[maybe_unused]] bool AppendInto(const fs::path&, std::string_view, std::string& why) {
    why = "it names an open descriptor";
    return false;
}

#else

std::string ErrnoText(int error) {
    return std::generic_category().message(error);
}

bool ReadWholeFile(const fs::path& path, std::string& bytes, std::string& why) {
    // Not blocking, so that a pipe or a device given by mistake is refused instead of waited on.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        why = ErrnoText(errno);
        return false;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        why = S_ISDIR(info.st_mode) ? "it is a folder" : "it is not a regular file";
        ::close(fd);
        return false;
    }
    bytes.reserve(static_cast<std::size_t>(info.st_size));
    char chunk[1 << 16];
    for (;;) {
        const ssize_t got = ::read(fd, chunk, sizeof chunk);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            why = ErrnoText(errno);
            ::close(fd);
            return false;
        }
        if (got == 0) break;
        bytes.append(chunk, static_cast<std::size_t>(got));
    }
    ::close(fd);
    return true;
}

// Writes every byte to `fd`: 0 or an errno.
int WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return written < 0 ? errno : EIO;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return 0;
}

// Gives the new file the old one's owner and group, so that saving another user's project
// (as root, or as a member of its group) does not lock its owner out. Where the system does
// not allow it, the group alone is tried and then the file stays ours: 0 or an errno.
int KeepOwner(int fd, const struct stat& old) {
    if (old.st_uid == ::geteuid() && old.st_gid == ::getegid()) return 0;
    if (::fchown(fd, old.st_uid, old.st_gid) == 0) return 0;
    if (errno != EPERM && errno != EINVAL) return errno;
    if (::fchown(fd, static_cast<uid_t>(-1), old.st_gid) == 0) return 0;
    return errno == EPERM || errno == EINVAL ? 0 : errno;
}

// Writes and flushes the new temporary file, removed again on failure. It is made readable by
// its owner alone, as the target may be private; then it takes the target's owner, group and
// permissions when there is one, else those of any new file.
bool WriteTemporary(const fs::path& temp, std::string_view bytes, const fs::path& target,
                    std::string& why) {
    const int fd = CreateOwnerOnlyFile(temp.c_str());
    if (fd < 0) {
        why = ErrnoText(errno);
        return false;
    }
    int error = 0;
    struct stat info {};
    if (::stat(target.c_str(), &info) == 0) {
        error = KeepOwner(fd, info);
        // After the owner: a change of owner may clear the set-id bits.
        if (error == 0) ::fchmod(fd, info.st_mode & 07777);
    } else {
        ::fchmod(fd, static_cast<mode_t>(NewFilePermissions()));
    }
    if (error == 0) error = WriteAll(fd, bytes);
    if (error == 0 && ::fsync(fd) != 0) error = errno;
    if (::close(fd) != 0 && error == 0) error = errno;
    if (error != 0) {
        why = ErrnoText(error);
        ::unlink(temp.c_str());
    }
    return error == 0;
}

bool ReplaceTarget(const fs::path& temp, const fs::path& target, bool, std::string& why) {
    if (::rename(temp.c_str(), target.c_str()) != 0) {
        why = ErrnoText(errno);
        return false;
    }
    // Make the new directory entry itself durable; a failure here changes nothing on disk.
    fs::path folder = target.parent_path();
    if (folder.empty()) folder = ".";
    const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

// A file the user made read-only is not replaced, as writing into it would fail; renaming
// over it would not.
bool MayReplace(const fs::path& target, std::string& why) {
    if (::access(target.c_str(), W_OK) == 0) return true;
    why = ErrnoText(errno);
    return false;
}

// Writes into an existing file that is no regular one (a pipe waits for its reader, as with a
// shell's redirection); never creates one. "BecameRegular" when a regular file has taken the
// name since it was looked at.
WriteIntoResult WriteInto(const fs::path& path, std::string_view bytes, std::string& why) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        why = ErrnoText(errno);
        return WriteIntoResult::Failed;
    }
    struct stat info {};
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) {
        ::close(fd);
        return WriteIntoResult::BecameRegular;
    }
    int error = WriteAll(fd, bytes);
    if (::close(fd) != 0 && error == 0 && errno != EINTR) error = errno;
    if (error != 0) why = ErrnoText(error);
    return error == 0 ? WriteIntoResult::Written : WriteIntoResult::Failed;
}

// Writes into a descriptor this process holds open, as a shell's redirection made it: at its
// own position, appending where it was opened to append, without opening anything anew (which
// would start at the beginning of the file, or name a deleted file).
bool WriteThroughDescriptor(int fd, std::string_view bytes, std::string& why) {
    // What the C library still holds for the same descriptor goes first.
    if (fd == STDOUT_FILENO) std::fflush(stdout);
    if (fd == STDERR_FILENO) std::fflush(stderr);
    const int error = WriteAll(fd, bytes);
    if (error != 0) why = ErrnoText(error);
    return error == 0;
}

// Writes at the end of a file that another process holds open, never truncating or creating it.
bool AppendInto(const fs::path& path, std::string_view bytes, std::string& why) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        why = ErrnoText(errno);
        return false;
    }
    int error = WriteAll(fd, bytes);
    if (::close(fd) != 0 && error == 0 && errno != EINTR) error = errno;
    if (error != 0) why = ErrnoText(error);
    return error == 0;
}

#endif

// The file a save really replaces: the end of the chain of symbolic links the path ends in,
// so that every link stays a link. A link to nothing names the file the save creates; a chain
// that never ends (a loop) is refused rather than replaced by a plain file, and so is a link
// that the system itself would not follow (another user's, in a folder shared by all). When
// the chain passes a name of an open descriptor, `descriptor` says so and the chain stops.
bool FollowLinks(const fs::path& path, fs::path& target, DescriptorName& descriptor,
                 std::string& why) {
    constexpr int kMaxLinks = 40;  // what the system itself follows in one lookup
    fs::path current = path;
    for (int followed = 0; followed <= kMaxLinks; ++followed) {
        descriptor = DescriptorNamedBy(current);
        if (descriptor.named) {
            target = current;
            return true;
        }
        std::error_code ec;
        if (!fs::is_symlink(fs::symlink_status(current, ec))) {
            target = current;
            return true;
        }
        if (!LinkMayBeFollowed(current, why)) return false;
        const fs::path next = fs::read_symlink(current, ec);
        if (ec) {
            why = ec.message();
            return false;
        }
        current = next.is_absolute() ? next : current.parent_path() / next;
    }
    why = "its symbolic links form a loop";
    return false;
}

fs::path NextTemporaryBeside(const fs::path& target) {
    static std::atomic<unsigned> counter{0};
    return TemporaryBeside(target, ++counter);
}

// What an existing file that is neither regular nor a folder is, for a message; empty for any
// other (or none).
std::string SpecialFileKind(const fs::file_status& status) {
    switch (status.type()) {
        case fs::file_type::character:
        case fs::file_type::block:
            return "a device";
        case fs::file_type::fifo:
            return "a named pipe";
        case fs::file_type::socket:
            return "a socket";
        default:
            return std::string();
    }
}

bool WriteFileSafely(const fs::path& path, std::string_view bytes, std::string& why,
                     SpecialFileUse special) {
    fs::path target;
    DescriptorName descriptor;
    if (!FollowLinks(path, target, descriptor, why)) return false;
    if (descriptor.named) {
        // /dev/stdout and its kind are what a shell's redirection opened: written into, never
        // renamed over, so that ">>" keeps the old content and "{ ...; } >" the neighbours'.
        if (special == SpecialFileUse::Refuse) {
            why = "it names an open file descriptor, not a file; choose another name";
            return false;
        }
        if (descriptor.own) return WriteThroughDescriptor(descriptor.fd, bytes, why);
        return AppendInto(target, bytes, why);
    }
    // Looked at through every link as the system resolves them.
    std::error_code statusError;
    const std::string kind = SpecialFileKind(fs::status(path, statusError));
    if (!kind.empty()) {
        // A socket cannot be opened as a file at all.
        if (special == SpecialFileUse::Refuse || kind == "a socket") {
            why = "it is " + kind + ", not a file; choose another name";
            return false;
        }
        const WriteIntoResult result = WriteInto(path, bytes, why);
        if (result != WriteIntoResult::BecameRegular) return result == WriteIntoResult::Written;
    }
    std::error_code ec;
    const fs::file_status status = fs::status(target, ec);
    if (fs::is_directory(status)) {
        why = "it is a folder";
        return false;
    }
    const bool exists = fs::exists(status);
    if (exists && !MayReplace(target, why)) return false;
    // What a killed save left here goes before the next one adds its own.
    RemoveStaleTemporaries(target.parent_path());
    fs::path temp = NextTemporaryBeside(target);
    // A leftover of a crashed run may hold the name; take the next one.
    for (int attempt = 0; attempt < 8 && fs::exists(fs::symlink_status(temp, ec)); ++attempt) {
        temp = NextTemporaryBeside(target);
    }
    if (!WriteTemporary(temp, bytes, target, why)) return false;
    if (!ReplaceTarget(temp, target, exists, why)) {
        fs::remove(temp, ec);
        return false;
    }
    return true;
}

}  // namespace

bool WriteFileAtomically(const std::string& path, std::string_view bytes, std::string& why,
                         SpecialFileUse special) {
    return WriteFileSafely(fs::u8path(path), bytes, why, special);
}

bool CDocument::OnOpenDocument(const std::string& path, std::string& error) {
    std::string bytes;
    std::string why;
    if (!ReadWholeFile(fs::u8path(path), bytes, why)) {
        error = "Could not open " + PathText(path) + ": " + why + ".";
        return false;
    }
    DeleteContents();
    m_strLoadNotice.clear();
    if (!bytes.empty()) {
        try {
            CArchive archive = CArchive::ForLoading(bytes);
            Serialize(archive);
        } catch (const std::exception& failure) {
            OnNewDocument();
            error = "Could not read " + PathText(path) + ": " + failure.what() + ".";
            return false;
        }
    }
    SetPathName(path);
    m_fileStamp = StampOfFile(path, bytes);
    SetModifiedFlag(false);
    UpdateAllViews(nullptr);
    return true;
}

bool CDocument::OnSaveDocument(const std::string& path, std::string& error) {
    std::string bytes;
    try {
        CArchive archive = CArchive::ForStoring(bytes);
        Serialize(archive);
    } catch (const std::exception& failure) {
        error = "Could not save " + PathText(path) + ": " + failure.what() + ".";
        return false;
    }
    std::string why;
    if (!WriteFileSafely(fs::u8path(path), bytes, why, SpecialFileUse::Refuse)) {
        error = "Could not save " + PathText(path) + ": " + why + ".";
        return false;
    }
    SetPathName(path);
    m_fileStamp = StampOfFile(path, bytes);
    SetModifiedFlag(false);
    return true;
}

bool CDocument::ChangedOnDisk() const {
    return !m_strPathName.empty() && FileChangedSince(m_strPathName, m_fileStamp);
}
