/*
 * Writes valves as tab-separated text, an HTML table or project-file lines, and reads the first
 * and last of these back. The tab and HTML forms take their columns from kRecordColumns and pass
 * texts through DisplayText, while the file form hands the raw records to the project file's own
 * writer and reader. Reading tab text checks the title line first, then takes one row at a time
 * off the front of the text while counting lines, so that a problem can be reported with its
 * place. Both readers refuse the whole text when one size is wrong.
 */
#include "document/ValveClipboard.h"

#include "document/RecordColumns.h"
#include "document/TextEncoding.h"
#include "document/ValveFile.h"
#include "platform/core/Archive.h"

const char kValveClipboardType[] = "application/x-quelm-valves";

namespace {

// Quoting looks at the UTF-8 text, after conversion; a tab, quote, CR or LF is what calls for it.
void AppendTabCell(std::string& out, const std::string& bytes) {
    AppendQuotedField(out, DisplayText(bytes), "\t\"\r\n");
}

// Going byte by byte is sound for UTF-8, as these four ASCII characters do not occur inside a
// multi-byte sequence.
void AppendHtmlText(std::string& out, const std::string& text) {
    for (char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            default:
                out += c;
        }
    }
}

// Serves as the heading when writing and as the exact text to match when reading, so a changed
// column title makes tab text copied earlier unreadable.
std::string TitleLine() {
    std::string line;
    for (std::size_t c = 0; c < kRecordColumnCount; ++c) {
        if (c > 0) line += '\t';
        line += kRecordColumns[c].title;
    }
    return line;
}

// The first line of `text` without its LF or CR LF, taken off `text`; false at the end.
bool NextLine(std::string_view& text, std::string_view& line) {
    if (text.empty()) return false;
    const std::size_t lf = text.find('\n');
    line = text.substr(0, lf);
    text = lf == std::string_view::npos ? std::string_view() : text.substr(lf + 1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    return true;
}

// One row's cells as a spreadsheet writes them, taken off `text`; counts the lines it spans.
// Once a quote found no closing one, no later quote opens a cell either (`unclosed`), so a
// text full of stray quotes is still read in one pass.
std::vector<std::string> NextRow(std::string_view& text, int& lines, bool& unclosed,
                                 int& cellCount) {
    // Cells past one too many are only counted: such a row is refused anyway.
    std::vector<std::string> cells(1);
    cellCount = 1;
    std::string spare;
    // Gives the string that takes the next characters. For a row of 20 cells and 11 columns
    // `cells` stops at 12 entries, further text goes to `spare`, and `cellCount` still reaches 20.
    auto cell = [&]() -> std::string& {
        return cells.size() > kRecordColumnCount ? spare : cells.back();
    };
    ++lines;
    std::size_t i = 0;
    bool cellStart = true;
    while (i < text.size()) {
        const char c = text[i];
        // Only a quote at the very start of a cell opens quoting; in 1/2" riser the quote is an
        // ordinary character.
        if (cellStart && c == '"' && !unclosed) {
            // A quoted cell: its closing quote is one not doubled. Without one the quote was
            // just the cell's first character.
            std::string quoted;
            std::size_t j = i + 1;
            bool closed = false;
            int breaks = 0;
            while (j < text.size()) {
                if (text[j] == '"') {
                    if (j + 1 < text.size() && text[j + 1] == '"') {
                        quoted += '"';
                        j += 2;
                        continue;
                    }
                    closed = true;
                    ++j;
                    break;
                }
                if (text[j] == '\n') ++breaks;
                quoted += text[j++];
            }
            cellStart = false;
            // When no closing quote turned up, `i` has not moved and `quoted` is dropped, so the
            // opening quote falls through to the plain handling below and the cell is read again
            // character by character.
            unclosed = !closed;
            if (closed) {
                // Scanning goes on in the same cell, so text after the closing quote is joined to
                // it: "a"b gives ab.
                cell() += quoted;
                lines += breaks;
                i = j;
                continue;
            }
        }
        cellStart = false;
        if (c == '\t') {
            ++cellCount;
            if (cells.size() <= kRecordColumnCount) cells.emplace_back();
            spare.clear();
            cellStart = true;
        } else if (c == '\n') {
            // The LF is taken off with its row, so the next call starts at the following row. A CR
            // is dropped only directly before an LF.
            ++i;
            break;
        } else if (!(c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')) {
            cell() += c;
        }
        ++i;
    }
    text.remove_prefix(i);
    // A record holds each text on one line.
    for (std::string& field : cells) {
        if (HasLineBreak(field)) field = OneLineText(field);
    }
    return cells;
}

// Matches a blank line, which the reader skips. A row of tabs alone has several cells and goes on
// to the size check.
bool IsEmptyRow(const std::vector<std::string>& cells) {
    return cells.size() == 1 && cells[0].empty();
}

}  // namespace

std::string ValvesAsTabText(const std::vector<CValveRecord>& valves) {
    std::string out = TitleLine();
    out += '\n';
    out.reserve(out.size() + valves.size() * 96);
    for (const CValveRecord& valve : valves) {
        for (std::size_t c = 0; c < kRecordColumnCount; ++c) {
            if (c > 0) out += '\t';
            AppendTabCell(out, valve.*kRecordColumns[c].field);
        }
        out += '\n';
    }
    return out;
}

std::string ValvesAsHtml(const std::vector<CValveRecord>& valves) {
    std::string out = "<html><head><meta charset=\"utf-8\"></head><body><table>\n<tr>";
    out.reserve(out.size() + valves.size() * 200);
    for (const RecordColumn& column : kRecordColumns) {
        out += "<th>";
        AppendHtmlText(out, column.title);
        out += "</th>";
    }
    out += "</tr>\n";
    for (const CValveRecord& valve : valves) {
        out += "<tr>";
        for (const RecordColumn& column : kRecordColumns) {
            out += "<td>";
            AppendHtmlText(out, DisplayText(valve.*column.field));
            out += "</td>";
        }
        out += "</tr>\n";
    }
    out += "</table></body></html>\n";
    return out;
}

std::string ValvesAsFileForm(const std::vector<CValveRecord>& valves) {
    std::string bytes;
    CArchive archive = CArchive::ForStoring(bytes);
    for (const CValveRecord& valve : valves)
        WriteValveRecord(archive, valve);
    return bytes;
}

std::vector<CValveRecord> ValvesFromFileForm(std::string_view bytes) {
    std::vector<CValveRecord> valves;
    CArchive archive = CArchive::ForLoading(bytes);
    // A null record ends the loop, both at the end of the bytes and at an incomplete last group,
    // which is how that group gets dropped.
    while (std::unique_ptr<CValveRecord> valve = ReadValveRecord(archive)) {
        // Lines out of step give no valves at all, rather than valves of shifted texts.
        if (!IsSizeText(valve->m_strSize)) return {};
        valves.push_back(std::move(*valve));
    }
    return valves;
}

bool ValvesFromTabText(std::string_view text, std::vector<CValveRecord>& valves,
                       TabTextProblem* problem) {
    // Cleared before any check, so that every false return leaves no valves behind.
    valves.clear();
    TabTextProblem found;
    std::string_view line;
    if (!NextLine(text, line) || line != TitleLine()) {
        found.kind = TabTextProblem::NotOurTitles;
        found.line = 1;
        if (problem) *problem = found;
        return false;
    }
    std::vector<CValveRecord> read;
    int lines = 1;
    bool unclosed = false;
    while (!text.empty()) {
        // `lines` holds the last line already read, so the row starts one further on. It is noted
        // before NextRow moves the count past breaks inside cells.
        const int rowLine = lines + 1;
        int cellCount = 0;
        const std::vector<std::string> cells = NextRow(text, lines, unclosed, cellCount);
        if (IsEmptyRow(cells)) continue;
        if (cells.size() > kRecordColumnCount) {
            found = {TabTextProblem::TooManyCells, rowLine, cellCount};
            if (problem) *problem = found;
            return false;
        }
        // Cells left out at the row's end leave their fields as a new record has them.
        CValveRecord valve;
        for (std::size_t c = 0; c < cells.size(); ++c)
            valve.*kRecordColumns[c].field = cells[c];
        if (!IsSizeText(valve.m_strSize)) {
            found = {TabTextProblem::NotASize, rowLine, cellCount};
            if (problem) *problem = found;
            return false;
        }
        read.push_back(std::move(valve));
    }
    // Handed over only when every row has passed. A title line with no rows under it is a success
    // with an empty list.
    valves = std::move(read);
    if (problem) *problem = found;
    return true;
}
