/*
 * Runs the external pdftotext tool on the help.pdf in the test binary directory and searches its
 * output for the manual's title.
 */
#include <gtest/gtest.h>

#include <QFileInfo>
#include <QProcess>

#include "tests/support/TestPaths.h"

TEST(HelpPdf, LiesBesideTheExecutablesAndHoldsTheManual) {
    const QString path = QString::fromStdString(TestBinDir() + "/help.pdf");
    ASSERT_TRUE(QFileInfo(path).isFile()) << path.toStdString();

    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"), {QStringLiteral("-q"), path, QStringLiteral("-")});
    // False also when pdftotext could not be started, or still runs after 60 seconds.
    ASSERT_TRUE(pdftotext.waitForFinished(60000)) << "pdftotext did not run";
    ASSERT_EQ(pdftotext.exitCode(), 0);
    const QString text = QString::fromUtf8(pdftotext.readAllStandardOutput());
    EXPECT_TRUE(text.contains(QStringLiteral("Quelm Valves User Manual")));
}
