/*
 * Builds the places where a shipped file may lie from the executable's folder and returns the
 * first that exists, or the one beside the executable when none does. An empty executable folder
 * makes the candidates relative to the current directory.
 */
#include "platform/core/InstalledFiles.h"

#include <filesystem>
#include <system_error>

#include "platform/core/ExecutablePath.h"

std::string FindShippedPath(const std::string& executableFolder, const std::string& beside,
                            const std::string& installed) {
    namespace fs = std::filesystem;
    const fs::path folder = fs::u8path(executableFolder);
    const fs::path first = folder / fs::u8path(beside);
    std::error_code error;
    if (fs::exists(first, error)) return first.u8string();
    // Folds the ".." away as text only: /opt/q/bin with ../share/x becomes /opt/q/share/x.
    const fs::path second = (folder / fs::u8path(installed)).lexically_normal();
    if (fs::exists(second, error)) return second.u8string();
    return first.u8string();
}

std::string NoiseDataDirectory() {
    return FindShippedPath(ExecutableDirectory(), "data", "../share/quelm-valves/data");
}

std::string HelpFilePath(const std::string& language) {
    if (language == "de") {
        const std::string german = FindShippedPath(ExecutableDirectory(), "help.de.pdf",
                                                   "../share/doc/quelm-valves/help.de.pdf");
        std::error_code error;
        // The search returns a path even when nothing was found, so existence is tested again
        // before English is given up.
        if (std::filesystem::exists(std::filesystem::u8path(german), error)) return german;
    }
    return FindShippedPath(ExecutableDirectory(), "help.pdf", "../share/doc/quelm-valves/help.pdf");
}

std::string TranslationsDirectory() {
    return FindShippedPath(ExecutableDirectory(), "translations",
                           "../share/quelm-valves/translations");
}
