/*
 * Asks the operating system for the running program's path and returns its folder as UTF-8, or an
 * empty string when the system call fails.
 */
#include "platform/core/ExecutablePath.h"

#include <filesystem>
#include <system_error>

#ifdef _WIN32
#include <windows.h>
#elif defined(__APPLE__)
#include <mach-o/dyld.h>
#endif

std::string ExecutableDirectory() {
    std::filesystem::path exe;
#ifdef _WIN32
    wchar_t buffer[32768];
    const DWORD n = GetModuleFileNameW(nullptr, buffer, 32768);
    // A path that does not fit is cut and reported as 32768, the full buffer size, so only smaller
    // counts are whole paths.
    if (n == 0 || n >= 32768) return std::string();
    exe = std::filesystem::path(std::wstring(buffer, n));
#elif defined(__EMSCRIPTEN__)
    // The browser edition's program files (data/) are laid into its file system here.
    exe = "/quelm/quelm";
#elif defined(__APPLE__)
    char buffer[4096];
    uint32_t size = sizeof buffer;
    if (_NSGetExecutablePath(buffer, &size) != 0) return std::string();
    exe = buffer;
#else
    std::error_code error;
    exe = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) return std::string();
#endif
    return exe.parent_path().u8string();
}
