#pragma once

#include <QString>
#include <string>
#include <vector>

class CQuelm2Doc;

// The list's Excel workbook, made by quelm-cli beside this program: the workbook library and
// its crypto library are loaded by that process, when a workbook is exported, and never by
// the desktop program's start. The same bytes as ValveListXlsx; false with the reason.
bool ValveListXlsxByCli(const CQuelm2Doc& document, std::string& bytes, std::string& why,
                        std::vector<std::string>* warnings);

// The quelm-cli that makes workbooks: the one beside this program unless set (tests whose
// program lies elsewhere give the built one).
QString WorkbookProgram();
void SetWorkbookProgram(const QString& path);
