#pragma once

#include <QString>
#include <QStringList>

// What the command line asks for: a new project, a project file to open, or the removal of
// the program's registration and settings; and whether the splash may show.
struct CCommandLineInfo {
    enum ShellCommand { FileNew, FileOpen, AppUnregister };

    ShellCommand m_nShellCommand = FileNew;
    QString m_strFileName;
    bool m_bShowSplash = true;
    bool m_bRunEmbedded = false;
    bool m_bRunAutomated = false;
    // Ends the program as soon as its main window and the title picture are painted on the
    // screen; for measuring start-up time.
    bool m_bQuitAfterShow = false;
    // "--version": print the version and end before any window, setting or registration.
    bool m_bShowVersion = false;
    // "--help" or "-h": print the usage and end, as "--version" does.
    bool m_bShowHelp = false;
};

// The arguments after the program's name. File names are bytes to the system: each is kept
// whole, also when it is not UTF-8 (see platform/qt/FileNames.h). On Windows the arguments
// are the application's own (the system gives them as UTF-16).
QStringList CommandLineArguments(int argc, char** argv);
// The text "--help" prints: the file and switch forms of the command line.
QString CommandLineUsage();

// Reads the arguments (without the program's name). A switch starts with "-" or "/" and is
// matched in any letter case; unknown switches are ignored. The first argument that is not a
// switch names the file to open; later ones are ignored.
CCommandLineInfo ParseCommandLine(const QStringList& arguments);

// The switch's name when the argument is one, else a null string. "/" followed by letters
// only is a switch unless a file or folder of that name exists; any other argument starting
// with "/" is an absolute path.
QString SwitchName(const QString& argument);
