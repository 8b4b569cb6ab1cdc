#pragma once

#include <gtest/gtest.h>

#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

// Reads PDF files back with poppler-utils, as a person opening the file would see them.

inline QString RunPoppler(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0) {
        ADD_FAILURE() << program.toStdString() << " failed on " << arguments.join(' ').toStdString()
                      << ": " << process.readAllStandardError().toStdString();
        return {};
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

// A field of pdfinfo's report, such as "Pages" or "Page size".
inline QString PdfInfoField(const QString& path, const QString& field) {
    const QString info = RunPoppler("pdfinfo", {path});
    const QRegularExpression line("^" + QRegularExpression::escape(field) + ":\\s*(.*)$",
                                  QRegularExpression::MultilineOption);
    return line.match(info).captured(1).trimmed();
}

inline int PdfPageCount(const QString& path) {
    return PdfInfoField(path, "Pages").toInt();
}

// The text of one page (from 1), laid out as on paper.
inline QString PdfPageText(const QString& path, int page) {
    return RunPoppler("pdftotext", {"-f", QString::number(page), "-l", QString::number(page),
                                    "-layout", path, "-"});
}

// Whether "Valve <n>" stands on the page as a whole name (so Valve 2 is not found in Valve 21).
inline bool ShowsValve(const QString& pageText, int n) {
    return pageText.contains(QRegularExpression(QString("\\bValve %1\\b").arg(n)));
}
