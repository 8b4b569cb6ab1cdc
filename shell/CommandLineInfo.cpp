/*
 * Turns the raw arguments into a CCommandLineInfo. CommandLineArguments drops the program's name
 * and decodes the rest, and ParseCommandLine asks SwitchName about each one: a null name means a
 * path, anything else is matched against the known switches. What depends on several arguments,
 * the open command and the splash, is worked out after the loop, so the order of switches and file
 * does not matter.
 */
#include "shell/CommandLineInfo.h"

#include <QCoreApplication>
#include <QFileInfo>

#include "platform/qt/FileNames.h"

namespace {

bool IsWord(const QString& text) {
    // Without this an argument of just "/" would count as a word, and so possibly as a switch,
    // instead of the root folder.
    if (text.isEmpty()) return false;
    for (const QChar c : text) {
        if (!c.isLetter()) return false;
    }
    return true;
}

bool Is(const QString& name, const char* word) {
    return name.compare(QLatin1String(word), Qt::CaseInsensitive) == 0;
}

}  // namespace

QStringList CommandLineArguments(int argc, char** argv) {
    QStringList arguments;
#if defined(Q_OS_WIN)
    Q_UNUSED(argc);
    Q_UNUSED(argv);
    // Needs the application object to exist already; before that the code falls through to argv.
    if (QCoreApplication::instance()) return QCoreApplication::arguments().mid(1);
#endif
    for (int i = 1; i < argc; ++i)
        arguments << FileNameFromBytes(argv[i]);
    return arguments;
}

QString SwitchName(const QString& argument) {
    // Only one dash is removed, so "--version" becomes "-version"; that is why ParseCommandLine
    // compares with names that still carry a dash.
    if (argument.startsWith(u'-')) return argument.mid(1);
    // On Linux and macOS a path starts with "/" too; a switch is a single word, and a word
    // that names something on disk ("/valves" as a project file) is that path.
    if (argument.startsWith(u'/') && IsWord(argument.mid(1)) && !QFileInfo::exists(argument))
        return argument.mid(1);
    // Null, not merely empty, is what tells ParseCommandLine that the argument is a path.
    // "/home/valves.qlm" ends here, because its slash and dot are not letters.
    return QString();
}

CCommandLineInfo ParseCommandLine(const QStringList& arguments) {
    CCommandLineInfo info;
    for (const QString& argument : arguments) {
        const QString name = SwitchName(argument);
        if (name.isNull()) {
            if (info.m_strFileName.isEmpty()) info.m_strFileName = argument;
        } else if (Is(name, "Embedding")) {
            info.m_bRunEmbedded = true;
        } else if (Is(name, "Automation")) {
            info.m_bRunAutomated = true;
        } else if (Is(name, "Unregister") || Is(name, "Unregserver")) {
            info.m_nShellCommand = CCommandLineInfo::AppUnregister;
        } else if (Is(name, "QuitAfterShow")) {
            info.m_bQuitAfterShow = true;
        } else if (Is(name, "-version") || Is(name, "version")) {
            info.m_bShowVersion = true;
        } else if (Is(name, "-help") || Is(name, "help") || Is(name, "h") ||
                   name == QLatin1String("?")) {
            info.m_bShowHelp = true;
        }
    }
    // Only the default command is raised to FileOpen, so a file name given along with
    // "/Unregister" does not cancel the removal.
    if (info.m_nShellCommand == CCommandLineInfo::FileNew && !info.m_strFileName.isEmpty())
        info.m_nShellCommand = CCommandLineInfo::FileOpen;
    info.m_bShowSplash = !info.m_bRunEmbedded && !info.m_bRunAutomated;
    return info;
}

QString CommandLineUsage() {
    return QCoreApplication::translate(
        "CommandLine",
        "Usage: quelm [PROJECT.qlm] [/Embedding]\n"
        "       quelm /Unregister\n"
        "       quelm --version | --help\n"
        "\n"
        "Quelm Valves, sizing and selection of water valves.\n"
        "\n"
        "  PROJECT.qlm               the file to open, a valve list (.qlm) or a project\n"
        "                            (.qvp); further names are ignored\n"
        "  /Embedding, /Automation   start without the title picture\n"
        "  /Unregister, /Unregserver remove this user's file-type registration and the\n"
        "                            program's settings, then end\n"
        "  --version                 print the program's version and end\n"
        "  -h, --help                print this text and end\n"
        "\n"
        "Switches start with \"/\" or \"-\" and may be written in any letter case; others\n"
        "are ignored. A path that names an existing file or folder is always a path.\n");
}
