#pragma once

#include <QString>
#include <string>

#include "document/TextEncoding.h"

// A record's text as the screen shows it: UTF-8 as it is, any other bytes as Windows-1252.
inline QString ShownText(const std::string& bytes) {
    return QString::fromStdString(DisplayText(bytes));
}
