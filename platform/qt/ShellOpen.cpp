#include "platform/qt/ShellOpen.h"

#include <QFileInfo>

#if defined(Q_OS_WIN)
#include <shellapi.h>
#include <windows.h>
#else
#include <QDesktopServices>
#include <QUrl>
#endif

bool OpenWithAssociatedProgram(const QString& path) {
    const QFileInfo file(path);
    if (!file.isFile() || !file.isReadable()) return false;
#if defined(Q_OS_WIN)
    const std::wstring native = file.absoluteFilePath().replace(u'/', u'\\').toStdWString();
    const auto result = reinterpret_cast<INT_PTR>(
        ShellExecuteW(nullptr, L"open", native.c_str(), nullptr, nullptr, SW_SHOWMAXIMIZED));
    return result > 32;
#else
    // The desktop's opener decides the window's size; it cannot be asked for a maximised one.
    return QDesktopServices::openUrl(QUrl::fromLocalFile(file.absoluteFilePath()));
#endif
}
