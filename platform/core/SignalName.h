#pragma once

#include <string>

// The system's name of a signal, "Segmentation fault" for 11 on Linux; "" where the system has
// none for it (and on Windows, which has no signals that end a process).
std::string SignalName(int signal);
