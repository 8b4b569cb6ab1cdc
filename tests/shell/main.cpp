#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "platform/qt/ApplicationSettings.h"

// The shell suite runs offscreen in a home of its own, whatever the user's settings.
int main(int argc, char** argv) {
    QTemporaryDir home;
    const QByteArray path = QFile::encodeName(home.path());
    qputenv("HOME", path);
    qputenv("XDG_CONFIG_HOME", path + "/.config");
    qputenv("XDG_DATA_HOME", path + "/.local/share");
    qputenv("XDG_CACHE_HOME", path + "/.cache");
    QDir(home.path()).mkpath(QStringLiteral("runtime"));
    QFile::setPermissions(home.filePath(QStringLiteral("runtime")),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", path + "/runtime");
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // No desktop tools: nothing outlives a test in its home, and no PDF viewer ever starts.
    QDir(home.path()).mkpath(QStringLiteral("bin"));
    qputenv("PATH", path + "/bin");
    QStandardPaths::setTestModeEnabled(true);
    QApplication application(argc, argv);
    SetSettingsLocation();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
