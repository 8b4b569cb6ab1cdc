#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <functional>

// The main of a GUI suite: a temporary home with its own XDG folders (never the user's
// settings or desktop files), the offscreen platform unless another is asked for, Qt's test
// mode, then every test inside one QApplication. `withoutDesktopTools` empties PATH so that
// no desktop tool or PDF viewer can start from a test. `afterApplication` runs once the
// application exists.
inline int RunGuiTests(int argc, char** argv, bool withoutDesktopTools = false,
                       const std::function<void()>& afterApplication = {}) {
    QTemporaryDir home;
    if (!home.isValid()) return 1;
    const QByteArray path = QFile::encodeName(home.path());
    qputenv("HOME", path);
    qputenv("XDG_CONFIG_HOME", path + "/.config");
    qputenv("XDG_DATA_HOME", path + "/.local/share");
    qputenv("XDG_CACHE_HOME", path + "/.cache");
    QDir(home.path()).mkpath(QStringLiteral("runtime"));
    QFile::setPermissions(home.filePath(QStringLiteral("runtime")),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", path + "/runtime");
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    if (withoutDesktopTools) {
        QDir(home.path()).mkpath(QStringLiteral("bin"));
        qputenv("PATH", path + "/bin");
    }
    QStandardPaths::setTestModeEnabled(true);
    QApplication application(argc, argv);
    if (afterApplication) afterApplication();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
