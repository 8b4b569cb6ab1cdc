#pragma once

#include <QString>
#include <functional>

class QObject;

// Opens a file with the program the desktop has for its type, in a maximised window where the
// platform lets us ask for one, without waiting for that program. `failed` runs on this thread
// when the file is missing or unreadable, no program could be started for it, or the
// desktop's opener ends with an error: at once when that is known before anything starts,
// otherwise from the event loop once the opener has ended (and only while `context` lives).
void OpenWithAssociatedProgram(const QString& path, QObject* context, std::function<void()> failed);

// The desktop's opener, given the file as its one argument (outside Windows: xdg-open, found
// on PATH). A test sets a program of its own; an empty name restores the desktop's.
void SetDesktopOpener(const QString& program);
