#include <QFile>
#include <QTemporaryDir>

#include "platform/qt/ApplicationSettings.h"
#include "tests/support/GuiTestMain.h"

// No desktop tools: nothing outlives a test in its home, and no PDF viewer ever starts. The
// system's data and config folders are empty ones of the suite's, so a package installed on
// the machine changes nothing; a test that needs system files points them elsewhere.
int main(int argc, char** argv) {
    QTemporaryDir system;
    if (!system.isValid()) return 1;
    qputenv("XDG_DATA_DIRS", QFile::encodeName(system.filePath(QStringLiteral("share"))));
    qputenv("XDG_CONFIG_DIRS", QFile::encodeName(system.filePath(QStringLiteral("etc"))));
    return RunGuiTests(argc, argv, true, [] { SetSettingsLocation(); });
}
