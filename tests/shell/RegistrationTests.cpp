/*
 * Checks that registering the program for its file type writes the right files into the user's
 * data and configuration folders, respects choices already made there or system-wide, and can be
 * undone. The tests lay out files, call RegisterShellFileTypes or UnregisterShellFileTypes, and
 * compare what is on disk. System folders are simulated by pointing XDG variables at a test folder
 * through ScopedVariable, which has to be alive during the call. Tests that loop over cases clear
 * folders between rounds, so that one case does not decide the next. A last suite checks the
 * quoting of the Exec line by itself.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QMimeDatabase>

#include "platform/qt/DesktopRegistration.h"
#include "tests/shell/ShellFixture.h"
#include "tests/support/TestPaths.h"

namespace {

// A missing or unreadable file reads as empty, which lets a test compare a list that was not
// written with an empty array. It also means that two absent files compare equal.
QByteArray ReadFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Creates missing parent folders and replaces old content. A failed open leaves only this helper,
// because ASSERT_TRUE returns from the function it stands in; the test is marked as failed but
// runs on.
void WriteFile(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Names the places under the user's data and configuration folders where the tests look for
// results. The program path has a space in it, so the Exec line cannot do without its quotes.
class Registration : public ShellTest {
protected:
    QString MimePackage() const { return DataHome() + "/mime/packages/quelm.xml"; }
    QString DesktopEntry() const { return DataHome() + "/applications/quelm-valves.desktop"; }
    QString MimeApps() const { return ConfigHome() + "/mimeapps.list"; }
    QString Icon(const char* file) const { return DataHome() + "/icons/hicolor/" + file; }
    const QString m_program = QStringLiteral("/opt/Quelm Valves/bin/quelm");
};

// The value of a key of a desktop entry, or a null string.
QString EntryValue(const QByteArray& entry, const QByteArray& key) {
    for (const QByteArray& line : entry.split('\n')) {
        // The '=' in the prefix keeps a key from matching a longer one that starts the same. For
        // the key "Icon" and the line "Icon=quelm", mid(5) gives "quelm". Group headers are not
        // looked at, so the first match in the file wins.
        if (line.startsWith(key + '=')) return QString::fromUtf8(line.mid(key.size() + 1));
    }
    return QString();
}

// Sets an environment variable for its lifetime.
class ScopedVariable {
public:
    // The old value is read in the initialiser list, before the body overwrites it. Only the
    // pointer to the name is kept, so the name must outlive the object, as a string literal does.
    ScopedVariable(const char* name, const QByteArray& value)
        : m_name(name), m_before(qgetenv(name)) {
        qputenv(name, value);
    }
    ~ScopedVariable() {
        // A null value means that the variable was not set before. Writing it back as empty would
        // leave it set, so it is removed instead.
        if (m_before.isNull())
            qunsetenv(m_name);
        else
            qputenv(m_name, m_before);
    }

private:
    const char* m_name;
    QByteArray m_before;
};

TEST_F(Registration, WritesTheTypeTheEntryAndTheDefault) {
    RegisterShellFileTypes(m_program);

    const QByteArray package = ReadFile(MimePackage());
    EXPECT_TRUE(package.contains("<mime-type type=\"application/x-quelm-document\">"));
    EXPECT_TRUE(package.contains("<glob pattern=\"*.qlm\"/>"));
    EXPECT_TRUE(package.contains("<comment>Quelm Document</comment>"));

    // Split into lines so that contains() asks for a whole line here, while on the package above
    // it looks for a substring.
    const QList<QByteArray> entry = ReadFile(DesktopEntry()).split('\n');
    EXPECT_EQ(entry.value(0), "[Desktop Entry]");
    EXPECT_TRUE(entry.contains("Type=Application"));
    EXPECT_TRUE(entry.contains("Exec=\"/opt/Quelm Valves/bin/quelm\" %f"));
    EXPECT_TRUE(entry.contains("MimeType=application/x-quelm-document;"));

    EXPECT_EQ(ReadFile(MimeApps()),
              "[Default Applications]\napplication/x-quelm-document=quelm-valves.desktop\n");

    // A second start changes nothing.
    const QDateTime written = QFileInfo(DesktopEntry()).lastModified();
    RegisterShellFileTypes(m_program);
    // An unchanged time shows that the entry was not written again. The list is compared by
    // content, where a second default line would show.
    EXPECT_EQ(QFileInfo(DesktopEntry()).lastModified(), written);
    EXPECT_EQ(ReadFile(MimeApps()),
              "[Default Applications]\napplication/x-quelm-document=quelm-valves.desktop\n");
}

TEST_F(Registration, LeavesAnotherProgramsDefaultAlone) {
    const QByteArray theirs =
        "[Added Associations]\ntext/plain=gedit.desktop;\n\n"
        "[Default Applications]\napplication/x-quelm-document=other-valves.desktop;\n"
        "text/plain=gedit.desktop\n";
    WriteFile(MimeApps(), theirs);
    // The other program holds only the default: the list must stay the same byte for byte, yet the
    // menu entry and the type are still written.
    RegisterShellFileTypes(m_program);
    EXPECT_EQ(ReadFile(MimeApps()), theirs);
    EXPECT_TRUE(QFile::exists(DesktopEntry()));
    EXPECT_TRUE(QFile::exists(MimePackage()));

    // Undoing may take out a default only if it names our entry, and this one names
    // other-valves.desktop.
    UnregisterShellFileTypes();
    EXPECT_EQ(ReadFile(MimeApps()), theirs);
}

// Our entry in the user's mimeapps.list would outrank these, so none of them may be there.
TEST_F(Registration, LeavesADefaultSetInAnyOtherListAlone) {
    const QString system = FilePath("system");
    struct Place {
        const char* variable;  // pointed at `system`, with XDG_CURRENT_DESKTOP=GNOME
        const char* file;      // the list holding the other default, below `system`
    };
    // A desktop's own list carries the desktop's name in lower case as a prefix, so
    // gnome-mimeapps.list counts because XDG_CURRENT_DESKTOP is GNOME.
    const Place places[] = {
        {"XDG_CONFIG_DIRS", "mimeapps.list"},
        {"XDG_CONFIG_DIRS", "gnome-mimeapps.list"},
        {"XDG_DATA_DIRS", "applications/mimeapps.list"},
    };
    for (const Place& place : places) {
        // Without this, the list from the round before could still be found and hide that the new
        // place is not read.
        QDir(system).removeRecursively();
        WriteFile(system + u'/' + QLatin1String(place.file),
                  "[Default Applications]\napplication/x-quelm-document=other-valves.desktop\n");
        {
            const ScopedVariable folders(place.variable, QFile::encodeName(system));
            const ScopedVariable desktop("XDG_CURRENT_DESKTOP", "GNOME");
            RegisterShellFileTypes(m_program);
        }

        EXPECT_FALSE(QFile::exists(MimeApps())) << place.file;
        EXPECT_TRUE(QFile::exists(DesktopEntry())) << place.file;
    }
}

// A program the user added for the type through "Open with" is a choice too; our own
// addition is not.
TEST_F(Registration, AProgramTheUserAddedForTheTypeIsTheirChoice) {
    // The first two lists name another program for the type, in the second one behind our own
    // entry, so no default follows. The others name only us, another type, or a program removed
    // from the type, and none of these holds our default back.
    const struct {
        const char* list;
        bool ours;  // whether our default is then written
    } cases[] = {
        {"[Added Associations]\napplication/x-quelm-document=other-valves.desktop;\n", false},
        {"[Added Associations]\napplication/x-quelm-document=quelm-valves.desktop;"
         "other-valves.desktop;\n",
         false},
        {"[Added Associations]\napplication/x-quelm-document=quelm-valves.desktop;\n", true},
        {"[Added Associations]\ntext/plain=other-valves.desktop;\n", true},
        {"[Removed Associations]\napplication/x-quelm-document=other-valves.desktop;\n", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.list);
        QDir(ConfigHome()).removeRecursively();
        WriteFile(MimeApps(), c.list);
        RegisterShellFileTypes(m_program);
        // No input has a [Default Applications] group, so finding one means that registering added
        // it. The user's own text must stay in front of it unchanged.
        EXPECT_EQ(ReadFile(MimeApps()).contains("[Default Applications]"), c.ours);
        EXPECT_TRUE(ReadFile(MimeApps()).startsWith(c.list));
    }
}

TEST_F(Registration, UnregisterRemovesExactlyWhatWasWritten) {
    // The default group is followed by a blank line and another group. The new line therefore has
    // to go in right after text/plain; at the end of the file it would land under [Added
    // Associations].
    const QByteArray before =
        "# my defaults\n[Default Applications]\ntext/plain=gedit.desktop\n\n"
        "[Added Associations]\nimage/png=gimp.desktop;\n";
    WriteFile(MimeApps(), before);
    WriteFile(DataHome() + "/applications/gedit.desktop", "[Desktop Entry]\n");
    WriteFile(DataHome() + "/mime/packages/other.xml", "<mime-info/>\n");

    RegisterShellFileTypes(m_program);
    EXPECT_EQ(ReadFile(MimeApps()),
              "# my defaults\n[Default Applications]\ntext/plain=gedit.desktop\n"
              "application/x-quelm-document=quelm-valves.desktop\n\n"
              "[Added Associations]\nimage/png=gimp.desktop;\n");

    UnregisterShellFileTypes();
    // Byte equality covers the comment, the blank line and the order of the groups as well as the
    // entries.
    EXPECT_EQ(ReadFile(MimeApps()), before);
    EXPECT_FALSE(QFile::exists(DesktopEntry()));
    EXPECT_FALSE(QFile::exists(MimePackage()));
    EXPECT_TRUE(QFile::exists(DataHome() + "/applications/gedit.desktop"));
    EXPECT_TRUE(QFile::exists(DataHome() + "/mime/packages/other.xml"));
}

// Docks find the entry by the window's class and show the icon it names from the user's theme.
TEST_F(Registration, TheEntryNamesTheWindowClassAndAnInstalledIcon) {
    RegisterShellFileTypes(m_program);
    const QByteArray entry = ReadFile(DesktopEntry());
    EXPECT_EQ(EntryValue(entry, "StartupWMClass"), DesktopWindowClass());
    EXPECT_EQ(DesktopWindowClass(), QStringLiteral("Quelm Valves"));

    const QString icon = EntryValue(entry, "Icon");
    // Without a name the paths below would point at files called just .svg and .png, so the test
    // stops here.
    ASSERT_FALSE(icon.isEmpty());
    const QString svg = Icon("scalable/apps/") + icon + ".svg";
    EXPECT_EQ(ReadFile(svg), ReadFile(":/images/quelm.svg"));
    // Rules out that both reads above came back empty, which would also have made them equal.
    EXPECT_TRUE(ReadFile(svg).contains("<svg"));
    // QImage has no size when loading fails, so this also proves that the PNG is there and can be
    // decoded.
    EXPECT_EQ(QImage(Icon("256x256/apps/") + icon + ".png").size(), QSize(256, 256));

    // The package's entry says the same.
    const QByteArray installed = ReadFile(QString::fromStdString(TestSourceDir() + "/shell/quelm-valves.desktop.in"));
    EXPECT_EQ(EntryValue(installed, "StartupWMClass"), DesktopWindowClass());
    EXPECT_EQ(EntryValue(installed, "Icon"), icon);
}

// Another program's type for *.qlm keeps the files and the user's choice of program for
// them: no type of ours competes with it, no default is written, and one left by an earlier
// start goes. The program's own entry stays in the menu.
TEST_F(Registration, AnotherProgramsTypeForQlmKeepsTheFiles) {
    const QString system = FilePath("system");
    const QByteArray users =
        "[Default Applications]\napplication/x-other-valves=other-valves.desktop\n";
    // A claim needs a type other than ours whose glob really covers .qlm files. Globs ignore case
    // by default, so *.QLM claims them, but not when marked case-sensitive. *.qlm2 is a different
    // extension, and a package that does not parse counts for nothing.
    const struct {
        const char* name;
        bool inSystem;  // else in the user's data folder
        const char* package;
        bool claims;
    } cases[] = {
        {"user's package", false,
         R"(<mime-info><mime-type type="application/x-other-valves"><glob pattern="*.qlm"/>)"
         R"(</mime-type></mime-info>)",
         true},
        {"system package, other case", true,
         R"(<?xml version="1.0"?><mime-info xmlns="http://www.freedesktop.org/standards/)"
         R"(shared-mime-info"><mime-type type="application/x-other-valves"><comment>x</comment>)"
         R"(<glob pattern="*.QLM"/></mime-type></mime-info>)",
         true},
        {"case-sensitive glob of another case", true,
         R"(<mime-info><mime-type type="application/x-other-valves">)"
         R"(<glob pattern="*.QLM" case-sensitive="true"/></mime-type></mime-info>)",
         false},
        {"another extension", false,
         R"(<mime-info><mime-type type="application/x-other-valves"><glob pattern="*.qlm2"/>)"
         R"(</mime-type></mime-info>)",
         false},
        {"our own type installed", true,
         R"(<mime-info><mime-type type="application/x-quelm-document"><glob pattern="*.qlm"/>)"
         R"(</mime-type></mime-info>)",
         false},
        {"not XML", false, "<mime-info><glob pattern=\"*.qlm\"", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The foreign package may lie in the user's or the system's folder, so both are cleared;
        // one left from the round before would still claim the files.
        QDir(DataHome()).removeRecursively();
        QDir(ConfigHome()).removeRecursively();
        QDir(system).removeRecursively();
        WriteFile(MimePackage(), "<mime-info/>\n");  // left by an earlier start
        WriteFile(MimeApps(), users);
        WriteFile((c.inSystem ? system : DataHome()) + "/mime/packages/other.xml", c.package);
        {
            const ScopedVariable folders("XDG_DATA_DIRS", QFile::encodeName(system));
            RegisterShellFileTypes(m_program);
        }
        EXPECT_EQ(QFile::exists(MimePackage()), !c.claims);
        // [Default Applications] is the last group of the user's list, so our line lands at the
        // very end of the file.
        EXPECT_EQ(ReadFile(MimeApps()),
                  c.claims ? users : users + "application/x-quelm-document=quelm-valves.desktop\n");
        EXPECT_TRUE(QFile::exists(DesktopEntry()));
    }
}

// The system's MIME data is read through its compiled glob list where there is one.
TEST_F(Registration, TheSystemsGlobListTellsAnotherProgramsType) {
    const QString system = FilePath("system");
    // Lines read weight:type:glob with optional flags behind. The flag cs makes a glob
    // case-sensitive, so *.QLM:cs leaves .qlm files free. The test folder has no packages beside
    // the list, so a claim can only come from the list.
    const struct {
        const char* globs;
        bool claims;
    } cases[] = {
        {"# generated\n50:application/x-other-valves:*.qlm\n", true},
        {"50:application/x-other-valves:*.QLM\n", true},
        {"50:application/x-other-valves:*.QLM:cs\n", false},
        {"50:application/x-quelm-document:*.qlm\n50:text/plain:*.txt\n", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.globs);
        QDir(DataHome()).removeRecursively();
        QDir(system).removeRecursively();
        WriteFile(system + "/mime/globs2", c.globs);
        {
            const ScopedVariable folders("XDG_DATA_DIRS", QFile::encodeName(system));
            RegisterShellFileTypes(m_program);
        }
        EXPECT_EQ(QFile::exists(MimePackage()), !c.claims);
    }
}

// With the package installed the menu entry, the type and the icon come from the system:
// copies in the user's folders would list the program twice under "Open with".
TEST_F(Registration, TheInstalledPackagesFilesNeedNoUserCopies) {
    const QString system = FilePath("system");
    // Both halves must be installed for the user copies to be left out. With just the entry or
    // just the type the full set is written, including the half that the system already has.
    const struct { bool entry, type; } cases[] = {{true, true}, {true, false}, {false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "entry " << c.entry << ", type " << c.type);
        QDir(DataHome()).removeRecursively();
        QDir(ConfigHome()).removeRecursively();
        QDir(system).removeRecursively();
        if (c.entry) WriteFile(system + "/applications/quelm-valves.desktop", "[Desktop Entry]\n");
        if (c.type) WriteFile(system + "/mime/packages/quelm.xml", "<mime-info/>\n");
        {
            const ScopedVariable folders("XDG_DATA_DIRS", QFile::encodeName(system));
            RegisterShellFileTypes(m_program);
        }
        const bool copies = !(c.entry && c.type);
        EXPECT_EQ(QFile::exists(DesktopEntry()), copies);
        EXPECT_EQ(QFile::exists(MimePackage()), copies);
        EXPECT_EQ(QFile::exists(Icon("scalable/apps/quelm.svg")), copies);
        // The package's program is found through the system's associations; a user default
        // would outlive the package and outrank whatever the user picks later.
        EXPECT_EQ(ReadFile(MimeApps()),
                  copies ? QByteArray("[Default Applications]\napplication/x-quelm-document="
                                      "quelm-valves.desktop\n")
                         : QByteArray());
    }
}

// Copies from before the package was installed still go, and the report says what went and
// what stays.
TEST_F(Registration, UnregisterRemovesUserCopiesAndSaysWhatItDid) {
    // Has to run before the system files exist: with both of them in view, registering would write
    // no copies and leave nothing to remove.
    RegisterShellFileTypes(m_program);
    const QString system = FilePath("system");
    WriteFile(system + "/applications/quelm-valves.desktop", "[Desktop Entry]\n");
    WriteFile(system + "/mime/packages/quelm.xml", "<mime-info/>\n");
    QStringList done;
    {
        const ScopedVariable folders("XDG_DATA_DIRS", QFile::encodeName(system));
        // The system folder must be in view during this call, because the last line of the report
        // names the entry found there.
        done = UnregisterShellFileTypes();
    }
    // The lists are compared in order, so the sequence of the report is checked too. Of the two
    // system files only the menu entry is named.
    const QStringList expected = {
        "Removed " + MimePackage(),
        "Removed " + DesktopEntry(),
        "Removed " + Icon("scalable/apps/quelm.svg"),
        "Removed " + Icon("256x256/apps/quelm.png"),
        "Removed the default for application/x-quelm-document from " + MimeApps(),
        "The system-wide registration of the installed package stays: " + system +
            "/applications/quelm-valves.desktop",
    };
    EXPECT_EQ(done, expected);
    for (const QString& path : {MimePackage(), DesktopEntry(), Icon("scalable/apps/quelm.svg"),
                                Icon("256x256/apps/quelm.png"), MimeApps()})
        EXPECT_FALSE(QFile::exists(path)) << path.toStdString();
    EXPECT_TRUE(QFile::exists(system + "/applications/quelm-valves.desktop"));

    // The variable is back to its old value here, so the system entry is out of view. A run that
    // finds nothing answers with this one line, not with an empty list.
    EXPECT_EQ(UnregisterShellFileTypes(),
              QStringList{QStringLiteral("No registration of this user was found.")});
}

TEST_F(Registration, UnregisterRemovesAMimeAppsFileItCreated) {
    RegisterShellFileTypes(m_program);
    // Stops the test if no list was written, since its absence at the end would then prove
    // nothing.
    ASSERT_TRUE(QFile::exists(MimeApps()));
    // Our default is all that registering put into the new list, so taking it out must remove the
    // file too, whereas a list with the user's own entries is kept.
    UnregisterShellFileTypes();
    EXPECT_FALSE(QFile::exists(MimeApps()));
}

struct ExecCase {
    const char* program;
    const char* exec;  // as it stands in the file
};

class ExecQuoting : public ::testing::TestWithParam<ExecCase> {};

TEST_P(ExecQuoting, QuotesAndEscapesThePath) {
    // Escaping happens twice. Inside the quotes a backslash goes before each quote, backtick,
    // dollar sign and backslash; then every backslash is doubled, as values in a desktop entry
    // require. One backslash in the path thus becomes two and then four, and a dollar sign gets
    // two in front. A percent sign is doubled because it starts field codes such as %f, which
    // itself stays outside the quotes.
    EXPECT_EQ(DesktopExecValue(QString::fromUtf8(GetParam().program)),
              QString::fromUtf8(GetParam().exec));
}

// The first path has nothing to escape and is still quoted. The expected values are raw strings,
// so their backslashes count as written, while those in the program paths are C++ escapes.
INSTANTIATE_TEST_SUITE_P(Paths, ExecQuoting,
                         ::testing::Values(
                             // clang-format off
        ExecCase{"/usr/bin/quelm",         R"("/usr/bin/quelm" %f)"},
        ExecCase{"/opt/My Apps/quelm",     R"("/opt/My Apps/quelm" %f)"},
        ExecCase{"/opt/a$b/quelm",         R"("/opt/a\\$b/quelm" %f)"},
        ExecCase{"/opt/say \"hi\"/quelm",  R"("/opt/say \\"hi\\"/quelm" %f)"},
        ExecCase{"/opt/back\\slash/quelm", R"("/opt/back\\\\slash/quelm" %f)"},
        ExecCase{"/opt/100%/quelm",        R"("/opt/100%%/quelm" %f)"},
        ExecCase{"/opt/`tick`/quelm",      R"("/opt/\\`tick\\`/quelm" %f)"}
                             // clang-format on
                             ));

}  // namespace
