#pragma once

#include <QString>
#include <string>
#include <string_view>

// File names are bytes to the system and need not be UTF-8. Inside the desktop program a name
// travels as a QString that keeps every byte: a byte that is no part of valid UTF-8 is held
// as the lone surrogate U+DC80 + (byte - 0x80), which no real character uses, so the name
// goes back to the system exactly as it came.

// The name held losslessly, from the bytes the system gave (on Windows: UTF-8).
QString FileNameFromBytes(std::string_view bytes);
// The bytes of a name held so (on Windows: UTF-8), to open or save the file.
std::string FileNameBytes(const QString& name);
// The name as a user sees it: each byte that is not UTF-8 shown as U+FFFD.
QString ShownFileName(const QString& name);
