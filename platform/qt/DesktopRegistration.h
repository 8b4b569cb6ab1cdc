#pragma once

#include <QString>
#include <QStringList>

// Tells the desktop about the project file type (*.qlm) and this program as a way to open it.
// Failures are silent: registration never stops the program.
//
// Linux: the user's MIME type package, .desktop entry and icon under the XDG data folder, and
// the default application for the type in the XDG config folder's mimeapps.list, written only
// when no default is set yet. No per-user copies when the installed package's system-wide
// entry and MIME type are there, and no type or default at all when another program's MIME
// type already claims *.qlm. Windows: the per-user file class under HKCU\Software\Classes.

constexpr char kQuelmMimeType[] = "application/x-quelm-document";
constexpr char kQuelmDesktopFile[] = "quelm-valves.desktop";

constexpr char kQuelmIconName[] = "quelm";

void RegisterShellFileTypes(const QString& executablePath);
// Removes what RegisterShellFileTypes wrote; a default that another program set stays, and so
// does the installed package's system-wide registration. Returns what it did, one line each.
QStringList UnregisterShellFileTypes();

// The window class that the desktop matches our windows by (StartupWMClass).
QString DesktopWindowClass();

// The Exec value of the .desktop entry for the given program: the path quoted and escaped as
// the Desktop Entry format asks, then the field code for one file.
QString DesktopExecValue(const QString& executablePath);
