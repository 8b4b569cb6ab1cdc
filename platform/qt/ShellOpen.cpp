#include "platform/qt/ShellOpen.h"

#include <QFileInfo>
#include <QObject>

#if defined(Q_OS_WIN)
#include <shellapi.h>
#include <windows.h>
#else
#include <QProcess>
#include <QStandardPaths>
#endif

namespace {

QString g_opener;

}  // namespace

void SetDesktopOpener(const QString& program) {
    g_opener = program;
}

void OpenWithAssociatedProgram(const QString& path, QObject* context,
                               std::function<void()> failed) {
    const QFileInfo file(path);
    if (!file.isFile() || !file.isReadable()) {
        failed();
        return;
    }
#if defined(Q_OS_WIN)
    Q_UNUSED(context);
    const QString program = g_opener;
    const std::wstring native = file.absoluteFilePath().replace(u'/', u'\\').toStdWString();
    const auto result = reinterpret_cast<INT_PTR>(
        program.isEmpty()
            ? ShellExecuteW(nullptr, L"open", native.c_str(), nullptr, nullptr, SW_SHOWMAXIMIZED)
            : ShellExecuteW(nullptr, L"open", program.toStdWString().c_str(), native.c_str(),
                            nullptr, SW_SHOWMAXIMIZED));
    if (result <= 32) failed();
#else
    // xdg-open answers only when it is done, which may be when the viewer closes: it runs on
    // its own while the program goes on, and its exit status tells whether the file opened.
    // The desktop's opener decides the window's size; it cannot be asked for a maximised one.
    const QString program =
        QStandardPaths::findExecutable(g_opener.isEmpty() ? QStringLiteral("xdg-open") : g_opener);
    if (program.isEmpty()) {
        failed();
        return;
    }
    auto* opener = new QProcess(context);
    opener->setProgram(program);
    opener->setArguments({file.absoluteFilePath()});
    opener->setProcessChannelMode(QProcess::ForwardedChannels);
    opener->setStandardInputFile(QProcess::nullDevice());
    QObject::connect(opener, &QProcess::finished, opener,
                     [opener, failed](int exitCode, QProcess::ExitStatus status) {
                         opener->deleteLater();
                         if (status != QProcess::NormalExit || exitCode != 0) failed();
                     });
    QObject::connect(opener, &QProcess::errorOccurred, opener,
                     [opener, failed](QProcess::ProcessError error) {
                         // Any other error is followed by finished().
                         if (error != QProcess::FailedToStart) return;
                         opener->deleteLater();
                         failed();
                     });
    opener->start();
#endif
}
