/*
 * Answers a version or help request on stdout, or else runs the desktop program, whose event loop
 * starts only when InitInstance succeeds.
 */
#include <QApplication>
#include <cstdio>

#include "shell/CommandLineInfo.h"
#include "shell/Quelm2App.h"

int main(int argc, char** argv) {
    // Answered before the application exists, so it needs no display and touches nothing.
    const CCommandLineInfo info = ParseCommandLine(CommandLineArguments(argc, argv));
    if (info.m_bShowVersion || info.m_bShowHelp) {
        if (info.m_bShowHelp)
            std::fputs(CommandLineUsage().toLocal8Bit().constData(), stdout);
        else
            std::printf("quelm %s\n", qPrintable(ApplicationVersion()));
        // Flushing here lets a failed write, such as one to a full disk, reach the exit code.
        return std::fflush(stdout) == 0 && !std::ferror(stdout) ? 0 : 1;
    }

    QApplication application(argc, argv);
    CQuelm2App app;
    if (!app.InitInstance(CommandLineArguments(argc, argv))) return app.ExitCode();
    QApplication::exec();
    return app.ExitInstance();
}
