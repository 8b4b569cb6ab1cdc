#pragma once

#include <string>

class CQuelm2Doc;

// Exporting the valve list for other programs: the list's CSV, or an Excel workbook with one
// sheet "Valves" (a bold, frozen title row; the record texts as they are; valve size, a
// balancing setting, Kv and the cavitation figure as numbers wherever their text is one).

enum class ExportFormat { Csv, Xlsx };

// The format a file name asks for: a ".xlsx" name a workbook, any other CSV.
ExportFormat ExportFormatOfPath(const std::string& path);

// The workbook as bytes; false with the reason when it could not be made. Defined in the
// document_xlsx library, which loads the workbook library and its crypto library with it.
bool ValveListXlsx(const CQuelm2Doc& document, std::string& bytes, std::string& why);

// What makes a workbook's bytes: ValveListXlsx in this process (it needs the document_xlsx
// library), or another program that does.
using WorkbookMaker = bool (*)(const CQuelm2Doc& document, std::string& bytes, std::string& why);

// Writes the list to the UTF-8 `path` through a temporary file that replaces the old file
// only when complete. On failure the old file is untouched and `error` says why.
bool ExportValveList(const CQuelm2Doc& document, const std::string& path, ExportFormat format,
                     std::string& error, WorkbookMaker makeWorkbook = ValveListXlsx);
