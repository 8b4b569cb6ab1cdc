#include "platform/qt/DesktopRegistration.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSettings>
#include <QStandardPaths>
#include <QStringList>

#if !defined(Q_OS_WIN) && !defined(Q_OS_MACOS)
#include <QProcess>
#endif

QString DesktopExecValue(const QString& executablePath) {
    // Quoting rule of the Exec key first, then the escapes of any string value on top of it.
    QString quoted = QStringLiteral("\"");
    for (const QChar c : executablePath) {
        if (c == u'"' || c == u'`' || c == u'$' || c == u'\\') quoted += u'\\';
        if (c == u'%') quoted += u'%';
        quoted += c;
    }
    quoted += u'"';
    QString value;
    for (const QChar c : quoted) {
        if (c == u'\\')
            value += QStringLiteral("\\\\");
        else if (c == u'\n')
            value += QStringLiteral("\\n");
        else if (c == u'\t')
            value += QStringLiteral("\\t");
        else if (c == u'\r')
            value += QStringLiteral("\\r");
        else
            value += c;
    }
    return value + QStringLiteral(" %f");
}

#if defined(Q_OS_WIN)

namespace {
const QString kClasses = QStringLiteral("HKEY_CURRENT_USER\\Software\\Classes");
const QString kFileType = QStringLiteral("Quelm.Document");
}  // namespace

// TODO: not yet tried on a Windows machine.
void RegisterShellFileTypes(const QString& executablePath) {
    QSettings classes(kClasses, QSettings::NativeFormat);
    classes.setValue(kFileType + QStringLiteral("/."), QStringLiteral("Quelm Document"));
    classes.setValue(kFileType + QStringLiteral("/shell/open/command/."),
                     QStringLiteral("\"%1\" \"%2\"")
                         .arg(QDir::toNativeSeparators(executablePath), QStringLiteral("%1")));
    const QString extension = classes.value(QStringLiteral(".qlm/.")).toString();
    if (extension.isEmpty() || extension == kFileType)
        classes.setValue(QStringLiteral(".qlm/."), kFileType);
}

void UnregisterShellFileTypes() {
    QSettings classes(kClasses, QSettings::NativeFormat);
    if (classes.value(QStringLiteral(".qlm/.")).toString() == kFileType)
        classes.remove(QStringLiteral(".qlm"));
    classes.remove(kFileType);
}

#elif defined(Q_OS_MACOS)

// The bundle's Info.plist declares the document type; nothing to write at run time.
void RegisterShellFileTypes(const QString&) {}
void UnregisterShellFileTypes() {}

#else

namespace {

const QString kDefaultSection = QStringLiteral("[Default Applications]");

QString DataHome() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
}
QString MimePackagePath() {
    return DataHome() + QStringLiteral("/mime/packages/quelm.xml");
}
QString DesktopEntryPath() {
    return DataHome() + QStringLiteral("/applications/") + QLatin1String(kQuelmDesktopFile);
}
QString MimeAppsPath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/mimeapps.list");
}

QByteArray MimePackage() {
    return QByteArrayLiteral(
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
        "    <mime-type type=\"application/x-quelm-document\">\n"
        "        <comment>Quelm Document</comment>\n"
        "        <sub-class-of type=\"text/plain\"/>\n"
        "        <generic-icon name=\"quelm\"/>\n"
        "        <glob pattern=\"*.qlm\"/>\n"
        "    </mime-type>\n"
        "</mime-info>\n");
}

QByteArray DesktopEntry(const QString& executablePath) {
    const QString entry = QStringLiteral(
                              "[Desktop Entry]\n"
                              "Type=Application\n"
                              "Name=Quelm Valves\n"
                              "Comment=Valve sizing & selection program 2.1\n"
                              "Exec=%1\n"
                              "Icon=quelm\n"
                              "Terminal=false\n"
                              "MimeType=application/x-quelm-document;\n"
                              "Categories=Science;Engineering;\n")
                              .arg(DesktopExecValue(executablePath));
    return entry.toUtf8();
}

// Writes the file unless it already holds exactly these bytes; true when it was written.
bool WriteIfChanged(const QString& path, const QByteArray& bytes) {
    QFile existing(path);
    if (existing.open(QIODevice::ReadOnly) && existing.readAll() == bytes) return false;
    existing.close();
    if (!QDir().mkpath(QFileInfo(path).absolutePath())) return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    file.write(bytes);
    return file.commit();
}

bool WriteLines(const QString& path, const QStringList& lines) {
    if (!QDir().mkpath(QFileInfo(path).absolutePath())) return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    file.write(lines.join(u'\n').toUtf8());
    return file.commit();
}

// mimeapps.list as lines, edited in place so that everything else in it stays as it was.
struct MimeApps {
    QStringList lines;
    int section = -1;  // line of the [Default Applications] header
    int entry = -1;    // line of our MIME type's entry in that section

    explicit MimeApps(const QString& path) {
        QFile file(path);
        if (file.open(QIODevice::ReadOnly)) lines = QString::fromUtf8(file.readAll()).split(u'\n');
        if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
        for (int i = 0; i < lines.size(); ++i) {
            const QString line = lines[i].trimmed();
            if (line.startsWith(u'[')) {
                if (section >= 0) break;
                if (line == kDefaultSection) section = i;
            } else if (section >= 0 &&
                       line.section(u'=', 0, 0).trimmed() == QLatin1String(kQuelmMimeType)) {
                entry = i;
            }
        }
    }
    // Desktop ids named by the entry, in order; empty when there is no entry.
    QStringList Defaults() const {
        if (entry < 0) return {};
        return lines[entry].section(u'=', 1).split(u';', Qt::SkipEmptyParts);
    }
    QStringList Written() const { return lines + QStringList{QString()}; }
};

// Every mimeapps.list the desktop reads a default from, the user's and the system's, with the
// desktop-specific ones.
QStringList AllMimeAppsPaths() {
    QStringList names;
    const QStringList desktops =
        qEnvironmentVariable("XDG_CURRENT_DESKTOP").split(u':', Qt::SkipEmptyParts);
    for (const QString& desktop : desktops)
        names << desktop.toLower() + QStringLiteral("-mimeapps.list");
    names << QStringLiteral("mimeapps.list");
    QStringList paths;
    for (const QString& folder :
         QStandardPaths::standardLocations(QStandardPaths::GenericConfigLocation)) {
        for (const QString& name : names)
            paths << folder + u'/' + name;
    }
    for (const QString& folder :
         QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation)) {
        for (const QString& name : names)
            paths << folder + QStringLiteral("/applications/") + name;
    }
    return paths;
}

QString OurEntryLine() {
    return QLatin1String(kQuelmMimeType) + u'=' + QLatin1String(kQuelmDesktopFile);
}

bool MakeDefaultIfNone() {
    // A default set anywhere, even in a system file that ours would outrank, stays the default.
    for (const QString& path : AllMimeAppsPaths()) {
        if (!MimeApps(path).Defaults().isEmpty()) return false;
    }
    MimeApps apps(MimeAppsPath());
    if (apps.entry >= 0) {
        apps.lines[apps.entry] = OurEntryLine();
    } else if (apps.section >= 0) {
        int last = apps.section;
        for (int i = apps.section + 1; i < apps.lines.size(); ++i) {
            const QString line = apps.lines[i].trimmed();
            if (line.startsWith(u'[')) break;
            if (!line.isEmpty()) last = i;
        }
        apps.lines.insert(last + 1, OurEntryLine());
    } else {
        if (!apps.lines.isEmpty() && !apps.lines.last().trimmed().isEmpty())
            apps.lines << QString();
        apps.lines << kDefaultSection << OurEntryLine();
    }
    return WriteLines(MimeAppsPath(), apps.Written());
}

void RemoveOurDefault() {
    MimeApps apps(MimeAppsPath());
    if (apps.Defaults() != QStringList{QLatin1String(kQuelmDesktopFile)}) return;
    apps.lines.removeAt(apps.entry);
    // A section header left with nothing under it, and a file left blank, were ours too.
    bool sectionEmpty = true;
    for (int i = apps.section + 1; i < apps.lines.size(); ++i) {
        const QString line = apps.lines[i].trimmed();
        if (line.startsWith(u'[')) break;
        if (!line.isEmpty() && !line.startsWith(u'#')) sectionEmpty = false;
    }
    if (sectionEmpty) apps.lines.removeAt(apps.section);
    bool blank = true;
    for (const QString& line : apps.lines)
        blank = blank && line.trimmed().isEmpty();
    if (blank)
        QFile::remove(MimeAppsPath());
    else
        WriteLines(MimeAppsPath(), apps.Written());
}

bool IsNewerThan(const QString& path, const QString& cache) {
    const QFileInfo cacheInfo(cache);
    return !cacheInfo.exists() || QFileInfo(path).lastModified() > cacheInfo.lastModified();
}

// Starts a tool without waiting for it and without letting it talk on our terminal.
void StartQuietly(const QString& name, const QString& folder) {
    const QString tool = QStandardPaths::findExecutable(name);
    if (tool.isEmpty()) return;
    QProcess process;
    process.setProgram(tool);
    process.setArguments({folder});
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    process.startDetached();
}

// The desktop reads the caches these tools build; they are optional, and started detached so
// that start-up never waits for them.
void RefreshDesktopDatabases(bool mimeChanged, bool entryChanged) {
    if (mimeChanged)
        StartQuietly(QStringLiteral("update-mime-database"), DataHome() + QStringLiteral("/mime"));
    if (entryChanged) {
        StartQuietly(QStringLiteral("update-desktop-database"),
                     DataHome() + QStringLiteral("/applications"));
    }
}

}  // namespace

void RegisterShellFileTypes(const QString& executablePath) {
    const QString mimeCache = DataHome() + QStringLiteral("/mime/mime.cache");
    const QString desktopCache = DataHome() + QStringLiteral("/applications/mimeinfo.cache");
    bool mimeChanged = WriteIfChanged(MimePackagePath(), MimePackage());
    bool entryChanged = WriteIfChanged(DesktopEntryPath(), DesktopEntry(executablePath));
    MakeDefaultIfNone();
    mimeChanged = mimeChanged || IsNewerThan(MimePackagePath(), mimeCache);
    entryChanged = entryChanged || IsNewerThan(DesktopEntryPath(), desktopCache);
    RefreshDesktopDatabases(mimeChanged, entryChanged);
}

void UnregisterShellFileTypes() {
    const bool mimeRemoved = QFile::remove(MimePackagePath());
    const bool entryRemoved = QFile::remove(DesktopEntryPath());
    RemoveOurDefault();
    RefreshDesktopDatabases(mimeRemoved, entryRemoved);
}

#endif
