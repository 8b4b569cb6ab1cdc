#include <gtest/gtest.h>

#include <QFile>
#include <QMimeDatabase>

#include "platform/qt/DesktopRegistration.h"
#include "tests/shell/ShellFixture.h"

namespace {

QByteArray ReadFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void WriteFile(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

class Registration : public ShellTest {
protected:
    QString MimePackage() const { return DataHome() + "/mime/packages/quelm.xml"; }
    QString DesktopEntry() const { return DataHome() + "/applications/quelm-valves.desktop"; }
    QString MimeApps() const { return ConfigHome() + "/mimeapps.list"; }
    const QString m_program = QStringLiteral("/opt/Quelm Valves/bin/quelm");
};

// Sets an environment variable for its lifetime.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const QByteArray& value)
        : m_name(name), m_before(qgetenv(name)) {
        qputenv(name, value);
    }
    ~ScopedVariable() {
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
    RegisterShellFileTypes(m_program);
    EXPECT_EQ(ReadFile(MimeApps()), theirs);
    EXPECT_TRUE(QFile::exists(DesktopEntry()));
    EXPECT_TRUE(QFile::exists(MimePackage()));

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
    const Place places[] = {
        {"XDG_CONFIG_DIRS", "mimeapps.list"},
        {"XDG_CONFIG_DIRS", "gnome-mimeapps.list"},
        {"XDG_DATA_DIRS", "applications/mimeapps.list"},
    };
    for (const Place& place : places) {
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

TEST_F(Registration, UnregisterRemovesExactlyWhatWasWritten) {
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
    EXPECT_EQ(ReadFile(MimeApps()), before);
    EXPECT_FALSE(QFile::exists(DesktopEntry()));
    EXPECT_FALSE(QFile::exists(MimePackage()));
    EXPECT_TRUE(QFile::exists(DataHome() + "/applications/gedit.desktop"));
    EXPECT_TRUE(QFile::exists(DataHome() + "/mime/packages/other.xml"));
}

TEST_F(Registration, UnregisterRemovesAMimeAppsFileItCreated) {
    RegisterShellFileTypes(m_program);
    ASSERT_TRUE(QFile::exists(MimeApps()));
    UnregisterShellFileTypes();
    EXPECT_FALSE(QFile::exists(MimeApps()));
}

struct ExecCase {
    const char* program;
    const char* exec;  // as it stands in the file
};

class ExecQuoting : public ::testing::TestWithParam<ExecCase> {};

TEST_P(ExecQuoting, QuotesAndEscapesThePath) {
    EXPECT_EQ(DesktopExecValue(QString::fromUtf8(GetParam().program)),
              QString::fromUtf8(GetParam().exec));
}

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
