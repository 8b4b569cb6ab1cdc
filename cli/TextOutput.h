#pragma once

#include <string>
#include <string_view>

// Building blocks of the CLI's csv, json and table output.

// A JSON string literal of UTF-8 text, with the escapes JSON requires.
void AppendJsonString(std::string& out, std::string_view text);
// A JSON number with 17 significant digits ("%.17g"), or null when not finite.
void AppendJsonNumber(std::string& out, double value);
// Number of characters (UTF-8 code points) in a text, for aligning table columns.
std::size_t DisplayWidth(std::string_view utf8);
// Writes the whole buffer to stdout; false on a write error.
bool WriteStdout(const std::string& text);
