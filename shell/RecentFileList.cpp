/*
 * Keeps the recently used files, newest first and at most m_nSize of them, and turns them into
 * menu texts. Names are held as full paths; the settings store them as File1, File2 and so on, one
 * higher than their index. IsWritten compares the list with the stored entries so that a caller
 * can skip WriteList when nothing changed.
 */
#include "shell/RecentFileList.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

#include "platform/qt/FileNames.h"

namespace {

const QString kSection = QStringLiteral("Recent File List");
constexpr int kMaxDisplayLength = 30;

// On Windows two names differing only in case are one file, so they share one entry.
bool SameName(const QString& a, const QString& b) {
#if defined(Q_OS_WIN)
    return a.compare(b, Qt::CaseInsensitive) == 0;
#else
    return a == b;
#endif
}

bool IsSeparator(QChar c) {
#if defined(Q_OS_WIN)
    return c == u'\\' || c == u'/';
#else
    return c == u'/';
#endif
}

int NextSeparator(const QString& path, int from) {
    for (int i = from; i < path.size(); ++i) {
        if (IsSeparator(path[i])) return i;
    }
    return -1;
}

// Length of the part that always stays: the drive or share, and the first folder when the
// file is not directly in the root.
int KeptPrefixLength(const QString& path, int nameStart) {
    // With nameStart the index where the file name begins, "C:\Work\Plant\a.x" on Windows gives 7,
    // keeping "C:\Work", and "C:\a.x" gives 2. A path without a root gives -1.
    int cut = 0;
    if (path.size() > 1 && path[1] == u':') {
        cut = 2;
    } else if (path.size() > 1 && IsSeparator(path[0]) && IsSeparator(path[1])) {
        cut = NextSeparator(path, 2);
        if (cut < 0) return -1;
    }
    if (cut >= path.size() || !IsSeparator(path[cut])) return -1;
    if (nameStart - cut > 1) {
        cut = NextSeparator(path, cut + 1);
        if (cut < 0) return -1;
    }
    return cut;
}

}  // namespace

// "/home/anna/projects/plant/list.qlm" has 34 characters. For a limit of 30, "/home" is kept and
// whole folders are dropped until "/home/.../plant/list.qlm", 24 characters, fits. A file name is
// never cut, so the result can exceed the limit.
QString AbbreviatePath(const QString& path, int maxLength) {
    if (path.size() <= maxLength) return path;
    int nameStart = path.size();
    while (nameStart > 0 && !IsSeparator(path[nameStart - 1]))
        --nameStart;
    const QString name = path.mid(nameStart);
    if (maxLength < name.size()) return name;

    const int kept = KeptPrefixLength(path, nameStart);
    // The 5 is the separator and three dots plus the separator before the name. This check ensures
    // that the loop below stops at the last separator at the latest, before NextSeparator could
    // return -1.
    if (kept < 0 || maxLength < kept + 5 + name.size()) return name;
    const QChar separator = path[kept];
    int rest = kept;
    while (kept + 4 + (path.size() - rest) > maxLength)
        rest = NextSeparator(path, rest + 1);
    return path.left(kept) + separator + QStringLiteral("...") + path.mid(rest);
}

CRecentFileList::CRecentFileList(int size) : m_nSize(size) {}

void CRecentFileList::Add(const QString& path) {
    // Made absolute so that the entry does not depend on the current folder of a later run.
    const QString full = QFileInfo(path).absoluteFilePath();
    for (int i = 0; i < m_arrNames.size(); ++i) {
        if (SameName(m_arrNames[i], full)) {
            m_arrNames.removeAt(i);
            break;
        }
    }
    m_arrNames.prepend(full);
    while (m_arrNames.size() > m_nSize)
        m_arrNames.removeLast();
}

void CRecentFileList::Remove(int index) {
    if (index >= 0 && index < m_arrNames.size()) m_arrNames.removeAt(index);
}

void CRecentFileList::ReadList(QSettings& settings) {
    m_arrNames.clear();
    settings.beginGroup(kSection);
    // Gaps close up: File1 and File3 alone become indexes 0 and 1. IsWritten then misses File2 and
    // reports false.
    for (int i = 1; i <= m_nSize; ++i) {
        const QVariant value = settings.value(QStringLiteral("File%1").arg(i));
        // A name that is not UTF-8 was kept as its bytes.
        const QString name = value.typeId() == QMetaType::QByteArray
                                 ? FileNameFromBytes(value.toByteArray().toStdString())
                                 : value.toString();
        if (!name.isEmpty()) m_arrNames << name;
    }
    settings.endGroup();
}

namespace {

// An entry as it is stored: text as always; a name whose bytes are not UTF-8 goes as bytes,
// which text would lose.
QVariant StoredName(const QString& name) {
    const std::string bytes = FileNameBytes(name);
    if (QString::fromStdString(bytes) == name) return name;
    return QByteArray::fromStdString(bytes);
}

}  // namespace

void CRecentFileList::WriteList(QSettings& settings) const {
    // Clears the old entries so that a shorter list leaves none behind. It precedes beginGroup
    // because keys inside a group are relative to it.
    settings.remove(kSection);
    settings.beginGroup(kSection);
    for (int i = 0; i < m_arrNames.size(); ++i)
        settings.setValue(QStringLiteral("File%1").arg(i + 1), StoredName(m_arrNames[i]));
    settings.endGroup();
}

bool CRecentFileList::IsWritten(QSettings& settings) const {
    settings.beginGroup(kSection);
    // Comparing the counts catches surplus entries, which the loop would not look at.
    bool same =
        settings.childGroups().isEmpty() && settings.childKeys().size() == m_arrNames.size();
    for (int i = 0; same && i < m_arrNames.size(); ++i)
        same = settings.value(QStringLiteral("File%1").arg(i + 1)) == StoredName(m_arrNames[i]);
    settings.endGroup();
    return same;
}

QString CRecentFileList::MenuText(int index, const QString& currentFolder) const {
    const QFileInfo file(m_arrNames[index]);
    QString name = ShownFileName(
        SameName(QDir::cleanPath(file.absolutePath()), QDir::cleanPath(currentFolder))
            ? file.fileName()
            : AbbreviatePath(QDir::toNativeSeparators(m_arrNames[index]), kMaxDisplayLength));
    // Doubled so that the menu shows the character instead of taking it as a shortcut mark, and
    // after shortening, so that the extra ones do not count towards the limit.
    name.replace(u'&', QStringLiteral("&&"));
    // The name is inserted last, so a "%1" within it stays as it is.
    return QStringLiteral("&%1 %2").arg(index + 1).arg(name);
}
