#pragma once

#include <string>
#include <vector>

class CQuelm2Doc;

// Exporting the valve list for other programs: the list's CSV, or an Excel workbook with the
// sheet "Valves" (a bold, frozen title row; the record texts as they are; valve size, a
// balancing setting, Kv and the cavitation figure as numbers wherever their text is one),
// then "Schedule" and "Bill of materials" (see ProjectSchedule.h) with the project's data.

enum class ExportFormat { Csv, Xlsx };

// The format a file name asks for: a ".xlsx" name a workbook, any other CSV.
ExportFormat ExportFormatOfPath(const std::string& path);

// The workbook as bytes (defined in the document_xlsx library, which brings the workbook
// library and its crypto library with it); false with the reason when it could not be made. A text
// that a cell cannot hold whole (over 32 767 characters, or with a NUL) is written as far as it can
// be, and `warnings` gets one line for it naming the cell, such as "Cell K2 (Notes, list entry 1):
// only the first 32767 of its 40000 characters were written; ...". Show them to the user.
bool ValveListXlsx(const CQuelm2Doc& document, std::string& bytes, std::string& why,
                   std::vector<std::string>* warnings = nullptr);

// A cell whose text the workbook could not hold as it was.
struct CellWarning {
    std::string cell;     // "K2"
    std::string column;   // the column's title, "Notes"
    int entry = 0;        // the list entry, counted from 1
    std::string message;  // the whole line, "Cell K2 (Notes, list entry 1): only the first ..."
};

// The same workbook, with each warning as its parts.
bool ValveListXlsx(const CQuelm2Doc& document, std::string& bytes, std::string& why,
                   std::vector<CellWarning>& warnings);

// What makes a workbook's bytes: ValveListXlsx in this process (it needs the document_xlsx
// library), or another program that does.
using WorkbookMaker = bool (*)(const CQuelm2Doc& document, std::string& bytes, std::string& why,
                               std::vector<std::string>* warnings);

// Writes the list to the UTF-8 `path` through a temporary file that replaces the old file
// only when complete; an existing device, pipe or socket of that name is refused, never
// replaced. On failure the old file is untouched and `error` says why. `warnings` as above.
bool ExportValveList(const CQuelm2Doc& document, const std::string& path, ExportFormat format,
                     std::string& error, std::vector<std::string>* warnings = nullptr,
                     WorkbookMaker makeWorkbook = ValveListXlsx);
