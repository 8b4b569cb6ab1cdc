#pragma once

#include <string>
#include <string_view>

#include "cli/ExitCodes.h"

// Building blocks of the CLI's output.

// Number of characters (UTF-8 code points) in a text, for aligning table columns.
std::size_t DisplayWidth(std::string_view utf8);

// A text as a terminal can show it harmlessly: every control character (C0, DEL and C1, which
// could move the cursor, recolour or retitle the terminal) and every byte that is not UTF-8
// becomes "?". For the table formats and the messages on stderr; csv and json keep the bytes.
std::string TerminalText(std::string_view text);

// Prints "quelm-cli COMMAND: MESSAGE" (or "quelm-cli: MESSAGE" for no command) on stderr, the
// message shown terminal-safe.
void PrintError(std::string_view command, std::string_view message);

// Writes the whole buffer to stdout; false on a write error.
bool WriteStdout(std::string_view text);
// Says on stderr that the output could not be written, with the system's reason, and gives
// kExitOutputFailed. Call it right after WriteStdout failed.
int OutputFailed(const char* command);

// Writes a command's whole output: to stdout when `path` is empty, else to the file `path`
// through a temporary file that replaces it only when complete, or straight into it when it
// is a device or a named pipe (-o /dev/stdout, /dev/null, a FIFO), never replacing such a file.
// Reports a failure on stderr and gives the exit code.
int WriteOutput(const char* command, const std::string& path, std::string_view bytes);
