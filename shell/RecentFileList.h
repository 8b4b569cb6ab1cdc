#pragma once

#include <QString>
#include <QStringList>

class QSettings;

// The File menu's list of recently opened or saved projects, most recent first.
class CRecentFileList {
public:
    explicit CRecentFileList(int size);

    int GetSize() const { return m_nSize; }
    int Count() const { return static_cast<int>(m_arrNames.size()); }
    const QString& operator[](int index) const { return m_arrNames[index]; }

    // Puts the file at the top; an entry for the same file moves there, the oldest falls off.
    void Add(const QString& path);
    void Remove(int index);

    // Reads "File1".."FileN" of the "Recent File List" section.
    void ReadList(QSettings& settings);
    // Clears the section, then writes the entries, most recent first.
    void WriteList(QSettings& settings) const;
    // True when the section already holds exactly what WriteList would write, so that an
    // exit with nothing new leaves the settings file untouched.
    bool IsWritten(QSettings& settings) const;

    // The menu item text "&1 name": a file in the current folder by its name alone, others by
    // the path shortened to 30 characters.
    QString MenuText(int index, const QString& currentFolder) const;

private:
    int m_nSize;
    QStringList m_arrNames;
};

// Shortens a path to at most maxLength characters the way the File menu always has: the
// root and first folder stay, then "...", then as many of the last folders as fit and the
// file name. A file name longer than maxLength is returned whole.
QString AbbreviatePath(const QString& path, int maxLength);
