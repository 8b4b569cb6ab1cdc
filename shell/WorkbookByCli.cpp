/*
 * Hands the valve list to a separate process as a project file and takes the finished workbook
 * back as bytes in a result struct. MakeWorkbookByCli owns the whole exchange: it writes the
 * input, starts the process, waits in a nested event loop and sorts the ending into cancelled,
 * failed or made. Stderr becomes the detail text through ShownProgramOutput, stdout is split into
 * warnings by ReadWarnings, and a bad ending is put into words by ProgramEndWords. The program
 * path is state shared by the whole process, so SetWorkbookProgram has to be called before the
 * export that should use it.
 */
#include "shell/WorkbookByCli.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcessEnvironment>
#include <QProgressDialog>
#include <QSaveFile>
#include <QTemporaryDir>

#include "document/Quelm2Doc.h"
#include "platform/core/SignalName.h"

namespace {

// Empty means not set; setting an empty path brings back the default.
QString g_program;

// The cell warnings, one JSON object a line on stdout; a line that is none is kept as detail.
void ReadWarnings(const QByteArray& out, WorkbookByCli& run) {
    for (const QByteArray& line : out.split('\n')) {
        if (line.trimmed().isEmpty()) continue;
        const QJsonDocument json = QJsonDocument::fromJson(line);
        // Text that is not JSON parses to a null document, so isObject covers a parse failure as
        // well as an array or a bare value; both go to the detail below.
        const QJsonValue message =
            json.isObject() ? json.object().value(QStringLiteral("message")) : QJsonValue();
        if (message.isString()) {
            run.warnings.push_back(message.toString().toStdString());
        } else {
            // The detail already holds the cleaned stderr by now, so the line is appended under
            // it.
            run.detail += (run.detail.isEmpty() ? QString() : QStringLiteral("\n")) +
                          ShownProgramOutput(line);
        }
    }
}

}  // namespace

QString WorkbookProgram() {
    if (!g_program.isEmpty()) return g_program;
    // Beside this program, never looked up on the PATH: built and installed side by side.
    return QCoreApplication::applicationDirPath() + QStringLiteral("/quelm-cli");
}

void SetWorkbookProgram(const QString& path) {
    g_program = path;
}

std::string ProgramEndWords(const QString& program, QProcess::ExitStatus status, int code) {
    const std::string name = QFileInfo(program).fileName().toStdString();
    if (status == QProcess::NormalExit)
        return name + " stopped with exit code " + std::to_string(code);
    const std::string signal = SignalName(code);
    return name + " was killed by signal " + std::to_string(code) +
           (signal.empty() ? std::string() : " (" + signal + ")");
}

QString ShownProgramOutput(const QByteArray& bytes) {
    const QString text = QString::fromUtf8(bytes);
    QString shown;
    shown.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == QChar(0x1B) && i + 1 < text.size()) {
            // CSI "ESC [ ... final" and OSC "ESC ] ... BEL or ESC \": the whole sequence goes.
            const QChar kind = text.at(i + 1);
            // end comes to rest on the sequence's last character and the loop's own ++i steps past
            // it. In "ESC [ 3 1 m x" with ESC at 0, end stops at 4 on the m, and x at 5 is read
            // next. A sequence without an end swallows the rest of the text.
            qsizetype end = i + 2;
            if (kind == QLatin1Char('[')) {
                while (end < text.size() &&
                       !(text.at(end).unicode() >= 0x40 && text.at(end).unicode() <= 0x7E))
                    ++end;
            } else if (kind == QLatin1Char(']')) {
                while (end < text.size() && text.at(end) != QChar(0x07) &&
                       text.at(end) != QChar(0x1B))
                    ++end;
                // The two-character ending: takes in the backslash after ESC.
                if (end < text.size() && text.at(end) == QChar(0x1B)) ++end;
            } else {
                end = i + 1;
            }
            i = end;
            continue;
        }
        // Carriage returns go too, as does an ESC that is the very last character.
        if (c == QLatin1Char('\n') || c == QLatin1Char('\t') ||
            c.category() != QChar::Other_Control)
            shown += c;
    }
    QStringList lines;
    for (const QString& line : shown.split(QLatin1Char('\n'))) {
        if (!line.trimmed().isEmpty()) lines << line.trimmed();
    }
    return lines.join(QLatin1Char('\n'));
}

WorkbookByCli MakeWorkbookByCli(const CQuelm2Doc& document, QWidget* parent) {
    // The outcome starts as Failed, so an early return only has to give its reason.
    WorkbookByCli run;
    // A new folder that only this user can read: the list goes there and the workbook comes
    // back from there, under names nobody else can have prepared. The program's own temporary
    // files go there too, so nothing of a cancelled run outlives the folder.
    QTemporaryDir folder;
    if (!folder.isValid()) {
        run.why = "no private temporary folder: " + folder.errorString().toStdString();
        return run;
    }
    // A project, so that the workbook's schedule has the valves' duties and the project data.
    const QString project = folder.filePath(QStringLiteral("list.qvp"));
    const QString workbook = folder.filePath(QStringLiteral("list.xlsx"));
    // The project appears under its name only with commit, so the program must not start before
    // that.
    QSaveFile file(project);
    const std::string list = document.ProjectFileBytes();
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(list.data(), static_cast<qint64>(list.size())) !=
            static_cast<qint64>(list.size()) ||
        !file.commit()) {
        run.why = "the list could not be handed on: " + file.errorString().toStdString();
        return run;
    }

    // Declared after the folder and so destroyed before it: the process is gone when its files are
    // removed.
    QProcess cli;
    cli.setProgram(WorkbookProgram());
    cli.setArguments({QStringLiteral("export"), project, QStringLiteral("--format"),
                      QStringLiteral("xlsx"), QStringLiteral("--warnings-json"),
                      QStringLiteral("-o"), workbook});
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("TMPDIR"), folder.path());
    cli.setProcessEnvironment(environment);

    QProgressDialog progress(parent);
    progress.setObjectName(QStringLiteral("workbookProgress"));
    progress.setWindowTitle(QCoreApplication::applicationName());
    progress.setLabelText(
        QCoreApplication::translate("WorkbookByCli", "Exporting the valve list as a workbook..."));
    progress.setRange(0, 0);  // busy: the program tells no progress
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(300);
    QEventLoop loop;
    QObject::connect(&cli, &QProcess::finished, &loop, &QEventLoop::quit);
    // A program that never started sends no finished signal, so this ends the wait instead. A
    // crash still sends finished and needs nothing here.
    QObject::connect(&cli, &QProcess::errorOccurred, &loop, [&loop](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart) loop.quit();
    });
    QObject::connect(&progress, &QProgressDialog::canceled, &loop, &QEventLoop::quit);
    cli.start();
    // The window stays live, its cursor says it is busy.
    QGuiApplication::setOverrideCursor(Qt::BusyCursor);
    loop.exec();
    QGuiApplication::restoreOverrideCursor();

    if (progress.wasCanceled()) {
        cli.kill();
        cli.waitForFinished(10000);
        run.outcome = WorkbookByCli::Outcome::Cancelled;
        return run;
    }
    // Comes after the wasCanceled check because reset clears that flag.
    progress.reset();
    // Asked before the exit status: a process that never ran still reports a normal exit with code
    // 0 and would pass for a success.
    if (cli.error() == QProcess::FailedToStart) {
        run.why = "the workbook writer " + cli.program().toStdString() +
                  " could not be started: " + cli.errorString().toStdString();
        return run;
    }
    run.detail = ShownProgramOutput(cli.readAllStandardError());
    if (cli.exitStatus() != QProcess::NormalExit || cli.exitCode() != 0) {
        run.why = ProgramEndWords(cli.program(), cli.exitStatus(), cli.exitCode());
        return run;
    }
    QFile result(workbook);
    if (!result.open(QIODevice::ReadOnly)) {
        run.why = "the workbook could not be read back";
        return run;
    }
    ReadWarnings(cli.readAllStandardOutput(), run);
    const QByteArray read = result.readAll();
    run.bytes.assign(read.constData(), static_cast<std::size_t>(read.size()));
    run.outcome = WorkbookByCli::Outcome::Made;
    return run;
}
