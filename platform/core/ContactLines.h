#pragma once

#include <string>

// The maker's six contact lines (company, street, town, telephone, telefax, web), shown in
// the about box and printed in the report's header.
constexpr int kContactLineCount = 6;
extern const char* const kContactLines[kContactLineCount];

// The six lines joined by line feeds, as the report prints them.
std::string ContactBlock();
