/*
 * Turns the valve list into CSV or workbook bytes in memory first, then hands them to one
 * replacing write.
 */
#include <algorithm>
#include <cctype>
#include <filesystem>

#include "document/Quelm2Doc.h"
#include "document/RecordColumns.h"
#include "document/XlsxExport.h"
#include "platform/core/SafeFile.h"

namespace fs = std::filesystem;

ExportFormat ExportFormatOfPath(const std::string& path) {
    std::string extension = fs::u8path(path).extension().u8string();
    // Lower-casing makes "LIST.XLSX" a workbook too; a name without an extension ends up as CSV.
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return extension == ".xlsx" ? ExportFormat::Xlsx : ExportFormat::Csv;
}

bool ExportValveList(const CQuelm2Doc& document, const std::string& path, ExportFormat format,
                     std::string& error, std::vector<std::string>* warnings,
                     WorkbookMaker makeWorkbook) {
    std::string bytes;
    std::string why;
    bool ok = true;
    if (format == ExportFormat::Xlsx)
        ok = makeWorkbook(document, bytes, why, warnings);
    else
        bytes = ValveListCsv(document);
    // When the workbook maker failed, the write is skipped, so `why` still holds the maker's
    // reason.
    ok = ok && WriteFileAtomically(path, bytes, why);
    if (!ok) error = "Could not export to \"" + path + "\": " + why + ".";
    return ok;
}
