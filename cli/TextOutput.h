#pragma once

#include <string>
#include <string_view>

// Building blocks of the CLI's table output.

// Number of characters (UTF-8 code points) in a text, for aligning table columns.
std::size_t DisplayWidth(std::string_view utf8);
// Writes the whole buffer to stdout; false on a write error.
bool WriteStdout(const std::string& text);
