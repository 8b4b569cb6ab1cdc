#pragma once

#include <string>

// True when the file at the path (bytes as the system takes them; UTF-8 on Windows) does not
// exist or this user may write it; false for an existing file that is read-only to the user.
bool MayReplaceFile(const std::string& path);
