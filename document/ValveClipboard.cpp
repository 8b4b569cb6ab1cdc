#include "document/ValveClipboard.h"

#include "document/RecordColumns.h"
#include "document/TextEncoding.h"
#include "document/ValveFile.h"
#include "platform/core/Archive.h"

const char kValveClipboardType[] = "application/x-quelm-valves";

namespace {

void AppendTabCell(std::string& out, const std::string& bytes) {
    const std::string text = DisplayText(bytes);
    for (char c : text)
        out += (c == '\t' || c == '\r' || c == '\n') ? ' ' : c;
}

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

std::string TitleLine() {
    std::string line;
    for (std::size_t c = 0; c < kRecordColumnCount; ++c) {
        if (c > 0) line += '\t';
        line += kRecordColumns[c].title;
    }
    return line;
}

// The next line of `text` without its LF or CR LF; false at the end.
bool NextLine(std::string_view& text, std::string_view& line) {
    if (text.empty()) return false;
    const std::size_t lf = text.find('\n');
    line = text.substr(0, lf);
    text = lf == std::string_view::npos ? std::string_view() : text.substr(lf + 1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    return true;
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
    while (std::unique_ptr<CValveRecord> valve = ReadValveRecord(archive))
        valves.push_back(std::move(*valve));
    return valves;
}

bool ValvesFromTabText(std::string_view text, std::vector<CValveRecord>& valves) {
    valves.clear();
    std::string_view line;
    if (!NextLine(text, line) || line != TitleLine()) return false;
    std::vector<CValveRecord> read;
    while (NextLine(text, line)) {
        if (line.empty()) continue;
        CValveRecord valve;
        std::size_t column = 0;
        for (;;) {
            if (column == kRecordColumnCount) return false;
            const std::size_t tab = line.find('\t');
            valve.*kRecordColumns[column++].field = std::string(line.substr(0, tab));
            if (tab == std::string_view::npos) break;
            line.remove_prefix(tab + 1);
        }
        read.push_back(std::move(valve));
    }
    valves = std::move(read);
    return true;
}
