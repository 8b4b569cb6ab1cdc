#include "platform/qt/DesktopRegistration.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSettings>
#include <QStandardPaths>
#include <QStringList>

#if !defined(Q_OS_WIN) && !defined(Q_OS_MACOS)
#include <QProcess>
#include <QXmlStreamReader>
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

QString DesktopWindowClass() {
    // Qt gives every X11 window the application name as its class (WM_CLASS).
    return QCoreApplication::applicationName();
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

QStringList UnregisterShellFileTypes() {
    QSettings classes(kClasses, QSettings::NativeFormat);
    QStringList done;
    if (classes.value(QStringLiteral(".qlm/.")).toString() == kFileType) {
        classes.remove(QStringLiteral(".qlm"));
        done << QStringLiteral("Removed ") + kClasses + QStringLiteral("\\.qlm");
    }
    if (classes.childGroups().contains(kFileType)) {
        classes.remove(kFileType);
        done << QStringLiteral("Removed ") + kClasses + u'\\' + kFileType;
    }
    return done;
}

#elif defined(Q_OS_MACOS)

// The bundle's Info.plist declares the document type; nothing to write at run time.
void RegisterShellFileTypes(const QString&) {}
QStringList UnregisterShellFileTypes() {
    return {};
}

#else

namespace {

const QString kDefaultSection = QStringLiteral("[Default Applications]");
const QString kAddedSection = QStringLiteral("[Added Associations]");

QString DataHome() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
}
QString MimePackagePath() {
    return DataHome() + QStringLiteral("/mime/packages/quelm.xml");
}
QString DesktopEntryPath() {
    return DataHome() + QStringLiteral("/applications/") + QLatin1String(kQuelmDesktopFile);
}
QString IconPath(const QString& size, const QString& extension) {
    return DataHome() + QStringLiteral("/icons/hicolor/") + size + QStringLiteral("/apps/") +
           QLatin1String(kQuelmIconName) + extension;
}

// The icon the entry names, in the user's icon theme: the drawing and a large picture of it.
struct IconFile {
    QString path;
    QString resource;
};
QList<IconFile> IconFiles() {
    return {{IconPath(QStringLiteral("scalable"), QStringLiteral(".svg")),
             QStringLiteral(":/images/quelm.svg")},
            {IconPath(QStringLiteral("256x256"), QStringLiteral(".png")),
             QStringLiteral(":/images/quelm-256.png")}};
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
        "    <mime-type type=\"application/x-quelm-valves-project\">\n"
        "        <comment>Quelm Valves project</comment>\n"
        "        <sub-class-of type=\"application/json\"/>\n"
        "        <generic-icon name=\"quelm\"/>\n"
        "        <glob pattern=\"*.qvp\"/>\n"
        "    </mime-type>\n"
        "</mime-info>\n");
}

QByteArray DesktopEntry(const QString& executablePath) {
    const QString entry =
        QStringLiteral(
            "[Desktop Entry]\n"
            "Type=Application\n"
            "Name=Quelm Valves\n"
            "Name[de]=Quelm Ventile\n"
            "Comment=Valve sizing & selection program 2.1\n"
            "Comment[de]=Ventilauslegung und -auswahl 2.1\n"
            "Exec=%1\n"
            "Icon=%2\n"
            "Terminal=false\n"
            "MimeType=application/x-quelm-document;application/x-quelm-valves-project;\n"
            "Categories=Science;Engineering;\n"
            "Keywords=valve;sizing;Kv;balancing;hydronic;cavitation;\n"
            "Keywords[de]=Ventil;Auslegung;Kv;Strangregulierung;Hydraulik;"
            "Kavitation;\n"
            "StartupWMClass=%3\n")
            .arg(DesktopExecValue(executablePath), QLatin1String(kQuelmIconName),
                 DesktopWindowClass());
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

    QStringList added;  // programs the user added for our type ("Open with"), in order

    explicit MimeApps(const QString& path) {
        QFile file(path);
        if (file.open(QIODevice::ReadOnly)) lines = QString::fromUtf8(file.readAll()).split(u'\n');
        if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
        int current = -1;  // line of the header of the section being read
        for (int i = 0; i < lines.size(); ++i) {
            const QString line = lines[i].trimmed();
            if (line.startsWith(u'[')) {
                current = i;
                if (line == kDefaultSection && section < 0) section = i;
            } else if (current >= 0 &&
                       line.section(u'=', 0, 0).trimmed() == QLatin1String(kQuelmMimeType)) {
                if (current == section) {
                    entry = i;
                } else if (lines[current].trimmed() == kAddedSection) {
                    added << Ids(i);
                }
            }
        }
    }
    // Desktop ids named by the entry, in order; empty when there is no entry.
    QStringList Defaults() const { return entry < 0 ? QStringList() : Ids(entry); }
    // True when the user chose a program for our type, as a default or by adding another one.
    bool UserChoseAProgram() const {
        for (const QString& id : added) {
            if (id != QLatin1String(kQuelmDesktopFile)) return true;
        }
        return !Defaults().isEmpty();
    }
    QStringList Ids(int line) const {
        return lines[line].section(u'=', 1).split(u';', Qt::SkipEmptyParts);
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
    // A default set anywhere, even in a system file that ours would outrank, stays the default;
    // so does a program the user picked for the type through "Open with".
    for (const QString& path : AllMimeAppsPaths()) {
        if (MimeApps(path).UserChoseAProgram()) return false;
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

bool RemoveOurDefault() {
    MimeApps apps(MimeAppsPath());
    if (apps.Defaults() != QStringList{QLatin1String(kQuelmDesktopFile)}) return false;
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
    if (blank) return QFile::remove(MimeAppsPath());
    return WriteLines(MimeAppsPath(), apps.Written());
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

// The data folders of the system (XDG_DATA_DIRS), without the user's own.
QStringList SystemDataFolders() {
    QStringList folders = QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation);
    folders.removeAll(DataHome());
    return folders;
}

// The path of a file below one of the system's data folders, or an empty string.
QString SystemFile(const QString& relativePath) {
    for (const QString& folder : SystemDataFolders()) {
        const QString path = folder + u'/' + relativePath;
        if (QFileInfo(path).isFile()) return path;
    }
    return QString();
}

// The installed package's desktop entry and MIME type; the user needs no copies of them.
bool SystemWideRegistration() {
    return !SystemFile(QStringLiteral("applications/") + QLatin1String(kQuelmDesktopFile))
                .isEmpty() &&
           !SystemFile(QStringLiteral("mime/packages/quelm.xml")).isEmpty();
}

// True when a glob names our extension, in any letter case unless it is case-sensitive.
bool IsOurGlob(const QString& pattern, bool caseSensitive) {
    return pattern.compare(QLatin1String("*.qlm"),
                           caseSensitive ? Qt::CaseSensitive : Qt::CaseInsensitive) == 0;
}

// True when the MIME package declares a type other than ours with the glob *.qlm.
bool ClaimsOurGlob(const QByteArray& package) {
    QXmlStreamReader xml(package);
    QString type;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        if (xml.name() == QLatin1String("mime-type")) {
            type = xml.attributes().value(QLatin1String("type")).toString();
        } else if (xml.name() == QLatin1String("glob") && type != QLatin1String(kQuelmMimeType)) {
            const QString pattern = xml.attributes().value(QLatin1String("pattern")).toString();
            // Globs match in any letter case unless they say otherwise.
            const bool caseSensitive =
                xml.attributes().value(QLatin1String("case-sensitive")) == QLatin1String("true");
            if (IsOurGlob(pattern, caseSensitive)) return true;
        }
    }
    return false;
}

// True when a compiled glob list (mime/globs2: "weight:type:glob[:flags]" lines) gives *.qlm
// to a type other than ours.
bool GlobListClaimsOurGlob(QFile& globs) {
    const QByteArray list = globs.readAll();
    // Read at every start: most lists never mention the extension, and only a list that does
    // is taken apart line by line.
    if (!list.toLower().contains(".qlm")) return false;
    for (const QByteArray& untrimmed : list.split('\n')) {
        const QByteArray line = untrimmed.trimmed();
        if (line.isEmpty() || line.startsWith('#')) continue;
        const QList<QByteArray> fields = line.split(':');
        if (fields.size() < 3 || fields[1] == kQuelmMimeType) continue;
        const bool caseSensitive = fields.size() > 3 && fields[3].split(',').contains("cs");
        if (IsOurGlob(QString::fromUtf8(fields[2]), caseSensitive)) return true;
    }
    return false;
}

// True when one of the folder's MIME packages gives *.qlm to a type other than ours.
bool PackagesClaimOurGlob(const QString& folder) {
    const QDir packages(folder + QStringLiteral("/mime/packages"));
    for (const QString& name : packages.entryList({QStringLiteral("*.xml")}, QDir::Files)) {
        QFile file(packages.filePath(name));
        if (!file.open(QIODevice::ReadOnly)) continue;
        const QByteArray package = file.readAll();
        // Most packages never mention the extension; only those are parsed.
        if (package.toLower().contains(".qlm") && ClaimsOurGlob(package)) return true;
    }
    return false;
}

// Another program's MIME type for *.qlm, in the user's or the system's MIME data. The
// system's packages are read through the glob list compiled from them, a small file, rather
// than the packages themselves (the shared database alone is megabytes of XML); the user's
// packages are read as they are, since a new one may not be compiled yet.
bool AnotherTypeClaimsOurGlob() {
    for (const QString& folder :
         QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation)) {
        QFile globs(folder + QStringLiteral("/mime/globs2"));
        if (folder != DataHome() && globs.open(QIODevice::ReadOnly)) {
            if (GlobListClaimsOurGlob(globs)) return true;
        } else if (PackagesClaimOurGlob(folder)) {
            return true;
        }
    }
    return false;
}

bool WriteIcons() {
    bool changed = false;
    for (const IconFile& icon : IconFiles()) {
        QFile resource(icon.resource);
        if (resource.open(QIODevice::ReadOnly))
            changed = WriteIfChanged(icon.path, resource.readAll()) || changed;
    }
    return changed;
}

// Theme caches in the user's folder are rare; one that exists must learn of the new icon.
void RefreshIconCache() {
    const QString theme = DataHome() + QStringLiteral("/icons/hicolor");
    if (QFile::exists(theme + QStringLiteral("/icon-theme.cache")))
        StartQuietly(QStringLiteral("gtk-update-icon-cache"), theme);
}

QString RemovedLine(const QString& path) {
    return QStringLiteral("Removed ") + QDir::toNativeSeparators(path);
}

}  // namespace

void RegisterShellFileTypes(const QString& executablePath) {
    if (SystemWideRegistration()) {
        // The package's entry and type serve every user; copies would list the program twice.
        // Nor is a default written: the system's own associations give the package's program,
        // and a line in the user's list would outlive the package and outrank a later choice.
        return;
    }
    const bool claimed = AnotherTypeClaimsOurGlob();
    const QString mimeCache = DataHome() + QStringLiteral("/mime/mime.cache");
    const QString desktopCache = DataHome() + QStringLiteral("/applications/mimeinfo.cache");
    // Our type would compete with the other program's for the same files: leave them to it,
    // with the user's choice of program.
    bool mimeChanged = claimed ? QFile::remove(MimePackagePath())
                               : WriteIfChanged(MimePackagePath(), MimePackage());
    bool entryChanged = WriteIfChanged(DesktopEntryPath(), DesktopEntry(executablePath));
    if (WriteIcons()) RefreshIconCache();
    if (!claimed) MakeDefaultIfNone();
    mimeChanged = mimeChanged || (!claimed && IsNewerThan(MimePackagePath(), mimeCache));
    entryChanged = entryChanged || IsNewerThan(DesktopEntryPath(), desktopCache);
    RefreshDesktopDatabases(mimeChanged, entryChanged);
}

QStringList UnregisterShellFileTypes() {
    QStringList done;
    const bool mimeRemoved = QFile::remove(MimePackagePath());
    if (mimeRemoved) done << RemovedLine(MimePackagePath());
    const bool entryRemoved = QFile::remove(DesktopEntryPath());
    if (entryRemoved) done << RemovedLine(DesktopEntryPath());
    bool iconRemoved = false;
    for (const IconFile& icon : IconFiles()) {
        if (QFile::remove(icon.path)) {
            done << RemovedLine(icon.path);
            iconRemoved = true;
        }
    }
    if (RemoveOurDefault())
        done << QStringLiteral("Removed the default for %1 from %2")
                    .arg(QLatin1String(kQuelmMimeType), QDir::toNativeSeparators(MimeAppsPath()));
    if (done.isEmpty()) done << QStringLiteral("No registration of this user was found.");
    if (SystemWideRegistration()) {
        done << QStringLiteral("The system-wide registration of the installed package stays: %1")
                    .arg(QDir::toNativeSeparators(SystemFile(QStringLiteral("applications/") +
                                                             QLatin1String(kQuelmDesktopFile))));
    }
    RefreshDesktopDatabases(mimeRemoved, entryRemoved);
    if (iconRemoved) RefreshIconCache();
    return done;
}

#endif
