#pragma once

#include <QString>

// Tells the desktop about the project file type (*.qlm) and this program as a way to open it.
// Failures are silent: registration never stops the program.
//
// Linux: the user's MIME type package and .desktop entry under the XDG data folder, and the
// default application for the type in the XDG config folder's mimeapps.list, written only when
// no default is set yet. Windows: the per-user file class under HKCU\Software\Classes.

constexpr char kQuelmMimeType[] = "application/x-quelm-document";
constexpr char kQuelmDesktopFile[] = "quelm-valves.desktop";

void RegisterShellFileTypes(const QString& executablePath);
// Removes what RegisterShellFileTypes wrote; a default that another program set stays.
void UnregisterShellFileTypes();

// The Exec value of the .desktop entry for the given program: the path quoted and escaped as
// the Desktop Entry format asks, then the field code for one file.
QString DesktopExecValue(const QString& executablePath);
