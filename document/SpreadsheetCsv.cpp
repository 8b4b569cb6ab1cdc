/*
 * Writes the valve list as CSV with a byte-order mark, a header and one line per valve, its fields
 * in the order of kRecordColumns. Fields go through AppendSpreadsheetField, which decides on the
 * apostrophe before AppendCsvField writes them.
 */
#include "document/SpreadsheetCsv.h"

#include <string_view>

#include "document/Quelm2Doc.h"
#include "document/RecordColumns.h"
#include "document/TextEncoding.h"
#include "platform/core/NumberText.h"

namespace {

bool LooksLikeFormula(std::string_view text) {
    if (text.empty() || std::string_view("=+-@\t\r").find(text[0]) == std::string_view::npos)
        return false;
    // "-5" is a number to the spreadsheet, and stays one.
    double value = 0;
    // A blank or tab anywhere rules out the number exception: "-5" stays as it is, while "- 5"
    // gets the apostrophe.
    return !(text.find_first_of(" \t") == std::string_view::npos && ParseDialogNumber(text, value));
}

}  // namespace

void AppendSpreadsheetField(std::string& out, const std::string& bytes) {
    const std::string text = DisplayText(bytes);
    if (LooksLikeFormula(text))
        AppendCsvField(out, "'" + text);
    else
        AppendCsvField(out, text);
}

std::string ValveListCsvForSpreadsheets(const CQuelm2Doc& document) {
    std::string out = "\xEF\xBB\xBF";
    AppendRecordCsvHeader(out);
    out += "\r\n";
    for (int i = 0; i < document.m_nValves; ++i) {
        for (std::size_t c = 0; c < kRecordColumnCount; ++c) {
            if (c > 0) out += ',';
            AppendSpreadsheetField(out, (*document.m_pValves[i]).*kRecordColumns[c].field);
        }
        out += "\r\n";
    }
    return out;
}
