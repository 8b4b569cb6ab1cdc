#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>
#include <QWidget>

#include "platform/core/InstalledFiles.h"
#include "tests/support/DialogDriver.h"
#include "ui/help/OpenManual.h"

namespace {

// Takes the file links the program hands to the desktop, as a viewer registered for them would.
class FileLinkTaker : public QObject {
    Q_OBJECT
public:
    QList<QUrl> m_urls;
public slots:
    void Open(const QUrl& url) { m_urls << url; }
};

// The manual goes to the desktop's viewer as a link to the file beside the program; when no
// viewer can be started (the offscreen desktop has none) the Help dialog tells the user. Either
// way the program's folder is current afterwards, wherever the program was started.
TEST(Help, OpensTheManualOrSaysThatNoReaderCouldOpenIt) {
    const QString manual = QString::fromStdString(HelpFilePath());
    ASSERT_TRUE(QFile::exists(manual));
    QWidget owner;
    const QString started = QDir::currentPath();
    for (const bool viewer : {true, false}) {
        SCOPED_TRACE(viewer ? "a viewer" : "no viewer");
        FileLinkTaker taker;
        if (viewer) QDesktopServices::setUrlHandler(QStringLiteral("file"), &taker, "Open");
        DialogDriver dialogs;
        if (!viewer) dialogs.Expect([](QDialog& dialog) { dialog.reject(); });
        QDir::setCurrent(QDir::tempPath());

        OpenManual(&owner);
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
        EXPECT_EQ(QDir::currentPath(), QCoreApplication::applicationDirPath());
        EXPECT_EQ(dialogs.classes(),
                  viewer ? QStringList() : QStringList{QStringLiteral("CHelpMissingDlg")});
        EXPECT_EQ(taker.m_urls,
                  viewer ? QList<QUrl>{QUrl::fromLocalFile(QFileInfo(manual).absoluteFilePath())}
                         : QList<QUrl>());
    }
    QDir::setCurrent(started);
}

}  // namespace

#include "HelpTests.moc"
