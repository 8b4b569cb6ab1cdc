#include "cli/TextOutput.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

std::size_t DisplayWidth(std::string_view utf8) {
    std::size_t width = 0;
    for (char c : utf8) {
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++width;
    }
    return width;
}

bool WriteStdout(const std::string& text) {
    errno = 0;
    if (!text.empty() && std::fwrite(text.data(), 1, text.size(), stdout) != text.size()) {
        return false;
    }
    return std::fflush(stdout) == 0;
}

int OutputFailed(const char* command) {
    const int error = errno;
    std::fprintf(stderr, "quelm-cli %s: could not write the output%s%s\n", command,
                 error != 0 ? ": " : "", error != 0 ? std::strerror(error) : "");
    return kExitOutputFailed;
}
