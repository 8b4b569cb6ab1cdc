#include "document/XlsxExport.h"

#include <xlsxwriter.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <string_view>

#include "document/ProjectSchedule.h"
#include "document/Quelm2Doc.h"
#include "document/RecordColumns.h"
#include "document/TextEncoding.h"
#include "platform/core/NumberText.h"
#include "platform/core/OpenModes.h"
#include "platform/core/PrivateFiles.h"
#include "platform/core/RegularFile.h"
#include "platform/core/SafeFile.h"

namespace {

namespace fs = std::filesystem;

// Columns whose texts are plain numbers where the spreadsheet should be able to sort and sum
// them; a text that is not one (a percentage opening) stays text.
bool IsNumberColumn(std::string CValveRecord::*field) {
    return field == &CValveRecord::m_strSize || field == &CValveRecord::m_strOpening ||
           field == &CValveRecord::m_strKv || field == &CValveRecord::m_strCavitation;
}

// A plain decimal number ("65", "3.5", "0.46"): digits with at most one point.
bool IsPlainNumber(std::string_view text, double& value, int& decimals) {
    if (text.empty() || text.size() > 24) return false;
    std::size_t start = text[0] == '-' ? 1 : 0;
    const std::size_t point = text.find('.');
    bool digits = false;
    for (std::size_t i = start; i < text.size(); ++i) {
        if (i == point) continue;
        if (!std::isdigit(static_cast<unsigned char>(text[i]))) return false;
        digits = true;
    }
    if (!digits || !ParseDialogNumber(text, value)) return false;
    decimals = point == std::string_view::npos ? 0 : static_cast<int>(text.size() - point - 1);
    return true;
}

// Characters of a UTF-8 text, as a measure of the column width it needs.
std::size_t CharacterCount(std::string_view text) {
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

// The most characters one cell of a workbook holds, counted as the writer counts them.
constexpr std::size_t kMaxCellCharacters = 32767;

// "Cell K2 (Notes, list entry 1)" and its parts.
struct CellPlace {
    std::string cell;
    const char* column;
    int entry;

    CellPlace(std::size_t columnIndex, int listEntry)
        : cell(std::string(1, static_cast<char>('A' + columnIndex)) +
               std::to_string(listEntry + 1)),
          column(kRecordColumns[columnIndex].title),
          entry(listEntry) {}
    CellWarning Warning(const std::string& said) const {
        return {cell, column, entry,
                "Cell " + cell + " (" + column + ", list entry " + std::to_string(entry) +
                    "): " + said};
    }
};

// A text as a workbook cell can hold it: a NUL (which the sheet's XML cannot carry) written as
// U+FFFD, and no more than a cell's characters. `warnings` gets one for each change.
std::string CellText(std::string text, const CellPlace& where, std::vector<CellWarning>& warnings) {
    if (text.find('\0') != std::string::npos) {
        std::string kept;
        for (char c : text)
            kept += c == '\0' ? std::string("\xEF\xBF\xBD") : std::string(1, c);
        text = std::move(kept);
        warnings.push_back(
            where.Warning("a NUL character, which a workbook cannot hold, was written as U+FFFD."));
    }
    const std::size_t characters = CharacterCount(text);
    if (characters > kMaxCellCharacters) {
        std::size_t counted = 0, end = 0;
        for (; end < text.size(); ++end) {
            if ((static_cast<unsigned char>(text[end]) & 0xC0) != 0x80 &&
                ++counted > kMaxCellCharacters)
                break;
        }
        text.resize(end);
        warnings.push_back(where.Warning("only the first " + std::to_string(kMaxCellCharacters) +
                                         " of its " + std::to_string(characters) +
                                         " characters were written; a workbook cell holds no "
                                         "more."));
    }
    return text;
}

// What failed when the writer library gave up, in our words. A file of its own that it could
// not write is the usual reason (a full or read-only temporary folder): a test write in the
// same folder names the system's reason.
std::string WorkbookFailure(lxw_error error, const PrivateScratchFolder& scratch) {
    if (error == LXW_ERROR_MEMORY_MALLOC_FAILED) return "out of memory while making the workbook";
    const std::string probe = (fs::u8path(scratch.Path()) / "probe").string();
    errno = 0;
    std::FILE* file = std::fopen(probe.c_str(), kWriteBytes);
    bool written = file != nullptr;
    if (written) {
        const std::string block(1 << 16, ' ');
        written = std::fwrite(block.data(), 1, block.size(), file) == block.size();
        written = std::fflush(file) == 0 && written;
        written = std::fclose(file) == 0 && written;
    }
    const int cause = errno;
    std::error_code ec;
    fs::remove(probe, ec);
    if (!written && cause != 0) {
        return "the workbook could not be made in the temporary folder " + scratch.Parent() + ": " +
               std::strerror(cause);
    }
    return "the workbook could not be made (its writer reported: " +
           std::string(lxw_strerror(error)) + ")";
}

// A schedule's sheet: the project's data at the top, then a bold heading row and the rows,
// numbers as numbers showing their decimals.
void WriteTableSheet(lxw_workbook* workbook, const char* name, const ScheduleTable& table,
                     lxw_format* bold, const std::function<lxw_format*(int)>& numberFormat) {
    lxw_worksheet* sheet = workbook_add_worksheet(workbook, name);
    lxw_row_t row = 0;
    for (const auto& [label, value] : table.project) {
        worksheet_write_string(sheet, row, 0, label.c_str(), bold);
        worksheet_write_string(sheet, row, 1, value.c_str(), nullptr);
        ++row;
    }
    if (!table.project.empty()) ++row;
    std::vector<std::size_t> widths(table.headings.size());
    for (std::size_t c = 0; c < table.headings.size(); ++c) {
        worksheet_write_string(sheet, row, static_cast<lxw_col_t>(c), table.headings[c].c_str(),
                               bold);
        widths[c] = CharacterCount(table.headings[c]);
    }
    worksheet_freeze_panes(sheet, row + 1, 0);
    for (const std::vector<ScheduleCell>& cells : table.rows) {
        ++row;
        for (std::size_t c = 0; c < cells.size(); ++c) {
            const ScheduleCell& cell = cells[c];
            const auto column = static_cast<lxw_col_t>(c);
            if (cell.isNumber) {
                worksheet_write_number(sheet, row, column, cell.number,
                                       numberFormat(std::min(cell.decimals, 6)));
            } else if (!cell.text.empty()) {
                // A text that does not fit is said once, on the list's own sheet; the place
                // given here only names the warning that is not kept.
                std::vector<CellWarning> saidThere;
                const std::string text = CellText(cell.text, CellPlace(0, 0), saidThere);
                worksheet_write_string(sheet, row, column, text.c_str(), nullptr);
                widths[c] = std::max(widths[c], CharacterCount(text));
            }
        }
    }
    for (std::size_t c = 0; c < widths.size(); ++c) {
        const double width = static_cast<double>(std::min<std::size_t>(widths[c], 60)) + 2;
        worksheet_set_column(sheet, static_cast<lxw_col_t>(c), static_cast<lxw_col_t>(c), width,
                             nullptr);
    }
}

// Writes the workbook into a file of the private scratch folder, which also takes the
// writer's own temporary files; false with the reason.
bool WriteWorkbook(const CQuelm2Doc& document, const PrivateScratchFolder& scratch,
                   const std::string& file, std::string& why, std::vector<CellWarning>& warnings) {
    // The writer prints its own diagnostics on standard error, and only when something failed,
    // which is said again below in our words; they stay, as they name the library's view.
    std::string tmpdir = fs::u8path(scratch.Path()).string();
    lxw_workbook_options options{};
    options.tmpdir = &tmpdir[0];
    lxw_workbook* workbook = workbook_new_opt(file.c_str(), &options);
    if (!workbook) {
        why = "out of memory while making the workbook";
        return false;
    }
    lxw_worksheet* sheet = workbook_add_worksheet(workbook, "Valves");
    lxw_format* bold = workbook_add_format(workbook);
    format_set_bold(bold);
    // A number shows with the decimals its text had, so "11.0" does not turn into "11".
    std::map<int, lxw_format*> numberFormats;
    auto numberFormat = [&](int decimals) {
        lxw_format*& format = numberFormats[decimals];
        if (!format) {
            format = workbook_add_format(workbook);
            const std::string pattern = decimals == 0 ? "0" : "0." + std::string(decimals, '0');
            format_set_num_format(format, pattern.c_str());
        }
        return format;
    };

    std::size_t widths[kRecordColumnCount] = {};
    for (std::size_t c = 0; c < kRecordColumnCount; ++c) {
        const char* title = kRecordColumns[c].title;
        worksheet_write_string(sheet, 0, static_cast<lxw_col_t>(c), title, bold);
        widths[c] = CharacterCount(title);
    }
    for (int i = 0; i < document.m_nValves; ++i) {
        const auto row = static_cast<lxw_row_t>(i + 1);
        for (std::size_t c = 0; c < kRecordColumnCount; ++c) {
            const auto column = static_cast<lxw_col_t>(c);
            const std::string text =
                CellText(DisplayText((*document.m_pValves[i]).*kRecordColumns[c].field),
                         CellPlace(c, i + 1), warnings);
            if (text.empty()) continue;
            widths[c] = std::max(widths[c], CharacterCount(text));
            double value = 0;
            int decimals = 0;
            if (IsNumberColumn(kRecordColumns[c].field) && IsPlainNumber(text, value, decimals) &&
                decimals <= 6) {
                worksheet_write_number(sheet, row, column, value, numberFormat(decimals));
            } else if (worksheet_write_string(sheet, row, column, text.c_str(), nullptr) !=
                       LXW_NO_ERROR) {
                warnings.push_back(CellPlace(c, i + 1).Warning("the text could not be written."));
            }
        }
    }
    for (std::size_t c = 0; c < kRecordColumnCount; ++c) {
        const double width = static_cast<double>(std::min<std::size_t>(widths[c], 80)) + 2;
        worksheet_set_column(sheet, static_cast<lxw_col_t>(c), static_cast<lxw_col_t>(c), width,
                             nullptr);
    }
    worksheet_freeze_panes(sheet, 1, 0);
    // The schedule from the duties and the bill of materials after the list's own sheet.
    WriteTableSheet(workbook, "Schedule", ValveSchedule(document), bold, numberFormat);
    WriteTableSheet(workbook, "Bill of materials", BillOfMaterials(document), bold, numberFormat);

    const lxw_error error = workbook_close(workbook);
    if (error != LXW_NO_ERROR) {
        why = WorkbookFailure(error, scratch);
        return false;
    }
    return true;
}

}  // namespace

bool ValveListXlsx(const CQuelm2Doc& document, std::string& bytes, std::string& why,
                   std::vector<CellWarning>& warnings) {
    // The library writes to a file of its own, in a folder no other user can look into or
    // put a file in; it is read back and goes through the same replacing write as every other
    // file.
    const PrivateScratchFolder scratch;
    if (!scratch.Made()) {
        why = scratch.Error();
        return false;
    }
    const std::string file = (fs::u8path(scratch.Path()) / "valves.xlsx").u8string();
    std::vector<CellWarning> cellWarnings;
    const bool written = WriteWorkbook(document, scratch, file, why, cellWarnings);
    const bool read = written && ReadRegularFile(file.c_str(), bytes);
    if (written && !read) why = "the workbook could not be read back from the temporary folder";
    if (read) warnings.insert(warnings.end(), cellWarnings.begin(), cellWarnings.end());
    return read;
}

bool ValveListXlsx(const CQuelm2Doc& document, std::string& bytes, std::string& why,
                   std::vector<std::string>* warnings) {
    std::vector<CellWarning> cellWarnings;
    const bool made = ValveListXlsx(document, bytes, why, cellWarnings);
    if (warnings) {
        for (const CellWarning& warning : cellWarnings)
            warnings->push_back(warning.message);
    }
    return made;
}
