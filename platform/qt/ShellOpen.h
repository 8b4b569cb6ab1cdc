#pragma once

#include <QString>

// Opens a file with the program the desktop has for its type, in a maximised window where
// the platform lets us ask for one. False when the file is missing or unreadable, or no
// program could be started for it.
bool OpenWithAssociatedProgram(const QString& path);
