/*
 * Builds CSV text from valve records, with record texts brought to UTF-8 on the way. The title
 * line and the record lines both walk kRecordColumns, so a title and its values stay in the same
 * column. The row functions place the commas, ValveListCsv adds the line ends, and each field is
 * quoted where needed as it is appended to the caller's string.
 */
#include "document/RecordColumns.h"

#include "document/Quelm2Doc.h"
#include "document/TextEncoding.h"

const RecordColumn kRecordColumns[kRecordColumnCount] = {
    {"Item", "item", &CValveRecord::m_strItem},
    {"Valve size", "size", &CValveRecord::m_strSize},
    {"Opening", "opening", &CValveRecord::m_strOpening},
    {"Kv - value", "kv", &CValveRecord::m_strKv},
    {"Flow", "flow", &CValveRecord::m_strFlow},
    {"Pressure drop", "pressureDrop", &CValveRecord::m_strPressureDrop},
    {"Abs. input pressure", "inletPressure", &CValveRecord::m_strInletPressure},
    {"Temperature", "temperature", &CValveRecord::m_strTemperature},
    {"Noise", "noise", &CValveRecord::m_strNoise},
    {"Cavitation", "cavitation", &CValveRecord::m_strCavitation},
    {"Notes", "notes", &CValveRecord::m_strNotes},
};

namespace {

// The text as UTF-8: itself when it already is, else transcoded into `scratch` (no copy for
// the common case, which keeps large batches fast).
std::string_view Utf8Of(const std::string& text, std::string& scratch) {
    // The view returned points into text or scratch, so it must be used before either changes.
    if (IsValidUtf8(text)) return text;
    scratch = Windows1252ToUtf8(text);
    return scratch;
}

}  // namespace

void AppendCsvField(std::string& out, std::string_view field) {
    AppendQuotedField(out, field, ",\"\r\n");
}

void AppendQuotedField(std::string& out, std::string_view field, std::string_view special) {
    // Quotes are doubled just on the quoted path, so special has to include the quote itself, as
    // AppendCsvField's set does: 2" valve becomes "2"" valve".
    if (field.find_first_of(special) == std::string_view::npos) {
        out.append(field);
        return;
    }
    out += '"';
    for (char c : field) {
        if (c == '"') out += '"';
        out += c;
    }
    out += '"';
}

void AppendRecordCsvHeader(std::string& out) {
    for (std::size_t c = 0; c < kRecordColumnCount; ++c) {
        if (c > 0) out += ',';
        AppendCsvField(out, kRecordColumns[c].title);
    }
}

void AppendRecordCsvFields(std::string& out, const CValveRecord& record) {
    // One buffer serves the whole row, since each field is appended before the next conversion
    // overwrites it.
    std::string scratch;
    for (std::size_t c = 0; c < kRecordColumnCount; ++c) {
        if (c > 0) out += ',';
        AppendCsvField(out, Utf8Of(record.*kRecordColumns[c].field, scratch));
    }
}

std::string ValveListCsv(const CQuelm2Doc& document) {
    std::string out;
    AppendRecordCsvHeader(out);
    out += "\r\n";
    // An empty list yields the title line alone.
    for (int i = 0; i < document.m_nValves; ++i) {
        AppendRecordCsvFields(out, *document.m_pValves[i]);
        out += "\r\n";
    }
    return out;
}
