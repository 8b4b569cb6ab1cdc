#pragma once

#include <QProcess>
#include <QString>
#include <string>
#include <vector>

class CQuelm2Doc;
class QWidget;

// What became of one workbook made by quelm-cli.
struct WorkbookByCli {
    enum class Outcome { Made, Failed, Cancelled };
    Outcome outcome = Outcome::Failed;
    std::string bytes;                  // Made: the workbook
    std::string why;                    // Failed: what went wrong, in plain words
    std::vector<std::string> warnings;  // Made: each cell that could not hold its text whole
    QString detail;                     // anything else the program said on stderr, cleaned
};

// The list's Excel workbook, made by quelm-cli beside this program: the workbook library and
// its crypto library are loaded by that process, when a workbook is exported, and never by
// the desktop program's start. The same bytes as ValveListXlsx. The window stays live while
// it runs, under a busy progress dialog whose Cancel ends the program; everything it wrote
// (also a half-made file) is in a private folder that goes away with the call.
WorkbookByCli MakeWorkbookByCli(const CQuelm2Doc& document, QWidget* parent);

// The quelm-cli that makes workbooks: the one beside this program unless set (tests whose
// program lies elsewhere give the built one).
QString WorkbookProgram();
void SetWorkbookProgram(const QString& path);

// How a program that failed ended, in plain words: "quelm-cli stopped with exit code 7",
// "quelm-cli was killed by signal 11 (Segmentation fault)".
std::string ProgramEndWords(const QString& program, QProcess::ExitStatus status, int code);

// A program's stderr as text to show: UTF-8, terminal escape sequences and other control
// characters (but line breaks and tabs) taken out, blank lines and blanks around trimmed.
QString ShownProgramOutput(const QByteArray& bytes);
