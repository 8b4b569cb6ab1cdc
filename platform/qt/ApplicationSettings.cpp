/*
 * Fixes where QSettings keeps the program's values and erases them again. Removal passes the names
 * itself, so it works without SetSettingsLocation, and clears the application's level before it
 * looks at the organisation's.
 */
#include "platform/qt/ApplicationSettings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

namespace {
const QString kOrganisation = QStringLiteral("Quelm Applications");
const QString kApplication = QStringLiteral("Quelm Valves");
}  // namespace

void SetSettingsLocation() {
    QCoreApplication::setOrganizationName(kOrganisation);
    QCoreApplication::setApplicationName(kApplication);
}

void RemoveApplicationSettings() {
#if defined(Q_OS_WIN)
    QSettings organisation(QStringLiteral("HKEY_CURRENT_USER\\Software\\") + kOrganisation,
                           QSettings::NativeFormat);
    organisation.remove(kApplication);
    organisation.sync();
    if (organisation.childGroups().isEmpty() && organisation.childKeys().isEmpty()) {
        QSettings software(QStringLiteral("HKEY_CURRENT_USER\\Software"), QSettings::NativeFormat);
        software.remove(kOrganisation);
    }
#else
    QString fileName;
    {
        // The inner scope destroys this object before the file is deleted, so it cannot write the
        // file again afterwards.
        QSettings settings(kOrganisation, kApplication);
        settings.clear();
        settings.sync();
        fileName = settings.fileName();
    }
    if (QFileInfo(fileName).isFile()) QFile::remove(fileName);
    // The organisation's folder goes only when no other program of it keeps settings there.
    const QDir folder = QFileInfo(fileName).absoluteDir();
    // rmdir refuses a folder that is not empty; the name test spares a folder that is not the
    // organisation's.
    if (folder.dirName() == kOrganisation) QDir().rmdir(folder.absolutePath());
#endif
}
