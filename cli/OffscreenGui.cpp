#include "cli/OffscreenGui.h"

#include <cstdio>

namespace {

const char* g_command = "quelm-cli";

void KeepQtQuiet(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::fprintf(stderr, "%s: %s\n", g_command, message.toLocal8Bit().constData());
}

}  // namespace

OffscreenGui::OffscreenGui(const char* command) {
    g_command = command;
    m_previousHandler = qInstallMessageHandler(KeepQtQuiet);
    if (QCoreApplication::instance()) return;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "quelm-cli";
    static char* argv[] = {name, nullptr};
    m_application = std::make_unique<QGuiApplication>(argc, argv);
}

OffscreenGui::~OffscreenGui() {
    m_application.reset();
    qInstallMessageHandler(m_previousHandler);
}
