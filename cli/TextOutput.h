#pragma once

#include <string>
#include <string_view>

// Building blocks of the CLI's output.

// Number of characters (UTF-8 code points) in a text, for aligning table columns.
std::size_t DisplayWidth(std::string_view utf8);
// Exit code of every command whose standard output could not be written (a full disk, a
// closed pipe, /dev/full): distinct from its other failures.
constexpr int kExitOutputFailed = 3;

// Writes the whole buffer to stdout; false on a write error.
bool WriteStdout(const std::string& text);
// Says on stderr that the output could not be written, with the system's reason, and gives
// kExitOutputFailed. Call it right after WriteStdout failed.
int OutputFailed(const char* command);
