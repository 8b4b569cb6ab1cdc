#include "cli/OffscreenGui.h"

#include <cstdio>

#include "cli/TextOutput.h"

namespace {

const char* g_command = "quelm-cli";

void KeepQtQuiet(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::fprintf(stderr, "%s: %s\n", g_command,
                     TerminalText(message.toUtf8().toStdString()).c_str());
}

}  // namespace

OffscreenGui::OffscreenGui(const char* command) {
    g_command = command;
    m_previousHandler = qInstallMessageHandler(KeepQtQuiet);
    if (QCoreApplication::instance()) return;
    // Always offscreen: a platform chosen for the desktop (xcb, wayland) aborts where there is
    // no display (ssh, cron), and these commands never open a window.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "quelm-cli";
    static char* argv[] = {name, nullptr};
    m_application = std::make_unique<QGuiApplication>(argc, argv);
}

OffscreenGui::~OffscreenGui() {
    m_application.reset();
    qInstallMessageHandler(m_previousHandler);
}
