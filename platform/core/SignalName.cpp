#include "platform/core/SignalName.h"

#include <cstring>

std::string SignalName(int signal) {
#ifdef _WIN32
    (void)signal;
    return {};
#else
    // strsignal's text for a number it does not know is "Unknown signal N": no name then.
    const char* name = strsignal(signal);
    if (name == nullptr || std::strncmp(name, "Unknown signal", 14) == 0) return {};
    return name;
#endif
}
