#include "shell/WorkbookByCli.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QSaveFile>
#include <QTemporaryDir>

#include "document/Quelm2Doc.h"

namespace {

QString g_program;

}  // namespace

QString WorkbookProgram() {
    if (!g_program.isEmpty()) return g_program;
    // Beside this program, never looked up on the PATH: built and installed side by side.
    return QCoreApplication::applicationDirPath() + QStringLiteral("/quelm-cli");
}

void SetWorkbookProgram(const QString& path) {
    g_program = path;
}

bool ValveListXlsxByCli(const CQuelm2Doc& document, std::string& bytes, std::string& why,
                        std::vector<std::string>* warnings) {
    // A new folder that only this user can read: the list goes there and the workbook comes
    // back from there, under names nobody else can have prepared.
    QTemporaryDir folder;
    if (!folder.isValid()) {
        why = "no private temporary folder: " + folder.errorString().toStdString();
        return false;
    }
    // A project, so that the workbook's schedule has the valves' duties and the project data.
    const QString project = folder.filePath(QStringLiteral("list.qvp"));
    const QString workbook = folder.filePath(QStringLiteral("list.xlsx"));
    QSaveFile file(project);
    const std::string list = document.ProjectFileBytes();
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(list.data(), static_cast<qint64>(list.size())) !=
            static_cast<qint64>(list.size()) ||
        !file.commit()) {
        why = "the list could not be handed on: " + file.errorString().toStdString();
        return false;
    }

    QProcess cli;
    cli.setProgram(WorkbookProgram());
    cli.setArguments({QStringLiteral("export"), project, QStringLiteral("--format"),
                      QStringLiteral("xlsx"), QStringLiteral("-o"), workbook});
    cli.setStandardOutputFile(QProcess::nullDevice());
    cli.start();
    if (!cli.waitForFinished(120000) || cli.exitStatus() != QProcess::NormalExit ||
        cli.exitCode() != 0) {
        QString said = QString::fromLocal8Bit(cli.readAllStandardError()).trimmed();
        said.remove(QStringLiteral("quelm-cli export: "));
        why = said.isEmpty() ? "the workbook writer " + cli.program().toStdString() +
                                   " did not run: " + cli.errorString().toStdString()
                             : said.toStdString();
        return false;
    }
    QFile result(workbook);
    if (!result.open(QIODevice::ReadOnly)) {
        why = "the workbook could not be read back";
        return false;
    }
    // A workbook that was made but could not hold a text whole says so on stderr, a line a cell.
    if (warnings) {
        const QString said = QString::fromUtf8(cli.readAllStandardError());
        for (QString line : said.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
            line.remove(QStringLiteral("quelm-cli export: "));
            warnings->push_back(line.trimmed().toStdString());
        }
    }
    const QByteArray read = result.readAll();
    bytes.assign(read.constData(), static_cast<std::size_t>(read.size()));
    return true;
}
