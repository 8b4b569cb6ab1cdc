#include "document/XlsxExport.h"

#include <xlsxwriter.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string_view>

#include "document/Quelm2Doc.h"
#include "document/RecordColumns.h"
#include "document/TextEncoding.h"
#include "platform/core/NumberText.h"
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

std::string ErrorText(lxw_error error) {
    return lxw_strerror(error);
}

bool ReadFileBytes(const fs::path& path, std::string& bytes) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

// Writes the workbook into `file`; false with the reason.
bool WriteWorkbook(const CQuelm2Doc& document, const std::string& file, std::string& why) {
    lxw_workbook* workbook = workbook_new(file.c_str());
    if (!workbook) {
        why = "the workbook could not be created";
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
            const std::string text = DisplayText((*document.m_pValves[i]).*kRecordColumns[c].field);
            if (text.empty()) continue;
            widths[c] = std::max(widths[c], CharacterCount(text));
            double value = 0;
            int decimals = 0;
            if (IsNumberColumn(kRecordColumns[c].field) && IsPlainNumber(text, value, decimals) &&
                decimals <= 6) {
                worksheet_write_number(sheet, row, column, value, numberFormat(decimals));
            } else {
                worksheet_write_string(sheet, row, column, text.c_str(), nullptr);
            }
        }
    }
    for (std::size_t c = 0; c < kRecordColumnCount; ++c) {
        const double width = static_cast<double>(std::min<std::size_t>(widths[c], 80)) + 2;
        worksheet_set_column(sheet, static_cast<lxw_col_t>(c), static_cast<lxw_col_t>(c), width,
                             nullptr);
    }
    worksheet_freeze_panes(sheet, 1, 0);

    const lxw_error error = workbook_close(workbook);
    if (error != LXW_NO_ERROR) {
        why = ErrorText(error);
        return false;
    }
    return true;
}

}  // namespace

bool ValveListXlsx(const CQuelm2Doc& document, std::string& bytes, std::string& why) {
    // The library writes to a file of its own; it is read back and goes through the same
    // replacing write as every other file.
    const std::string scratch = ScratchFilePath(".xlsx");
    const bool written = WriteWorkbook(document, scratch, why);
    const bool read = written && ReadFileBytes(fs::u8path(scratch), bytes);
    if (written && !read) why = "the workbook could not be read back";
    std::error_code ec;
    fs::remove(fs::u8path(scratch), ec);
    return read;
}
