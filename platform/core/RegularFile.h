#pragma once

#include <cstdio>
#include <string>

// Opens a file for reading in binary mode only when it is a regular file. A folder, a FIFO,
// a device or a socket in its place gives nullptr at once, never waiting for a writer; so
// does a file that cannot be read. Close the result with std::fclose.
std::FILE* OpenRegularFileForReading(const char* path);

// The whole of a regular file (opened as above, so no child process inherits it); false when
// it cannot be opened or read.
bool ReadRegularFile(const char* path, std::string& bytes);
