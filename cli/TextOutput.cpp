/*
 * Sends finished text to stdout or a file and turns a failed write into one stderr line plus
 * kExitOutputFailed. For stdout, errno carries the reason from WriteStdout to OutputFailed, so no
 * other call may come between them.
 */
#include "cli/TextOutput.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/core/SafeFile.h"
#include "platform/core/Utf8.h"

std::size_t DisplayWidth(std::string_view utf8) {
    std::size_t width = 0;
    for (char c : utf8) {
        // Continuation bytes (10xxxxxx) are skipped: "é", C3 A9, counts as 1.
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++width;
    }
    return width;
}

std::string TerminalText(std::string_view text) {
    std::string shown;
    shown.reserve(text.size());
    while (!text.empty()) {
        const std::size_t length = Utf8SequenceLength(text);
        const auto lead = static_cast<unsigned char>(text[0]);
        // C1 controls, U+0080 to U+009F, are C2 80 to C2 9F.
        const bool control = length == 0 || lead < 0x20 || lead == 0x7F ||
                             (lead == 0xC2 && static_cast<unsigned char>(text[1]) < 0xA0);
        if (control) {
            shown += '?';
        } else {
            shown.append(text.substr(0, length));
        }
        // Length 0 marks an invalid byte; stepping over just that one keeps the loop moving.
        text.remove_prefix(length == 0 ? 1 : length);
    }
    return shown;
}

void PrintError(std::string_view command, std::string_view message) {
    std::string line = "quelm-cli";
    if (!command.empty()) line += " " + std::string(command);
    // A line feed inside the message becomes "?", so only the final one ends the line.
    line += ": " + TerminalText(message) + "\n";
    std::fputs(line.c_str(), stderr);
}

bool WriteStdout(std::string_view text) {
    // Clears any older error, which OutputFailed would otherwise report as the reason.
    errno = 0;
    if (!text.empty() && std::fwrite(text.data(), 1, text.size(), stdout) != text.size()) {
        return false;
    }
    // Buffered bytes may fail only here, for example on a full disk.
    return std::fflush(stdout) == 0;
}

int OutputFailed(const char* command) {
    // Saved first because the calls below may change errno.
    const int error = errno;
    PrintError(command, std::string("could not write the output") +
                            (error != 0 ? ": " + std::string(std::strerror(error)) : ""));
    return kExitOutputFailed;
}

int WriteOutput(const char* command, const std::string& path, std::string_view bytes) {
    if (path.empty()) return WriteStdout(bytes) ? kExitOk : OutputFailed(command);
    std::string why;
    if (!WriteFileAtomically(path, bytes, why, SpecialFileUse::WriteInto)) {
        PrintError(command, "cannot write " + path + ": " + why);
        return kExitOutputFailed;
    }
    return kExitOk;
}
