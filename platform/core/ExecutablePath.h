#pragma once

#include <string>

// Folder of the running executable (UTF-8, no trailing separator); empty when unknown.
std::string ExecutableDirectory();
