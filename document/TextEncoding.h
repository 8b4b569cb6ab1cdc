#pragma once

#include <string>
#include <string_view>

// Record texts are bytes. For display and export a text that is valid UTF-8 is taken as
// UTF-8, anything else as Windows-1252.

bool IsValidUtf8(std::string_view bytes);
// Each Windows-1252 byte as its UTF-8 character (the five unassigned bytes as U+FFFD).
std::string Windows1252ToUtf8(std::string_view bytes);
// The text as UTF-8 for showing or exporting it.
std::string DisplayText(std::string_view bytes);
