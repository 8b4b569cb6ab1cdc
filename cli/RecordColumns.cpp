/*
 * Writes a valve record as one csv line or one json object by walking a single table that pairs a
 * csv title, a json key and a member pointer. Since the header and the field writer loop over that
 * same table, the nth title heads the nth field. The appenders only add to the caller's string, so
 * several records can be built up in one buffer.
 */
#include "cli/RecordColumns.h"

#include "cli/TextOutput.h"
#include "document/TextEncoding.h"

// Row order is output order. A row dropped without lowering kRecordColumnCount leaves a last entry
// of null pointers that the loops still read; a row too many does not compile.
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

// The text as UTF-8: itself when it already is, else transcoded into `scratch`.
std::string_view Utf8Of(const std::string& text, std::string& scratch) {
    // The view points into `text` or `scratch`, so it holds only until `scratch` is next written;
    // callers append it before moving to the next column.
    if (IsValidUtf8(text)) return text;
    scratch = Windows1252ToUtf8(text);
    return scratch;
}

}  // namespace

void AppendRecordCsvHeader(std::string& out) {
    for (std::size_t c = 0; c < kRecordColumnCount; ++c) {
        if (c > 0) out += ',';
        AppendCsvField(out, kRecordColumns[c].title);
    }
}

void AppendRecordCsvFields(std::string& out, const CValveRecord& record) {
    std::string scratch;
    for (std::size_t c = 0; c < kRecordColumnCount; ++c) {
        if (c > 0) out += ',';
        AppendCsvField(out, Utf8Of(record.*kRecordColumns[c].field, scratch));
    }
}

void AppendRecordJsonObject(std::string& out, const CValveRecord& record) {
    std::string scratch;
    out += '{';
    for (std::size_t c = 0; c < kRecordColumnCount; ++c) {
        if (c > 0) out += ", ";
        AppendJsonString(out, kRecordColumns[c].key);
        out += ": ";
        AppendJsonString(out, Utf8Of(record.*kRecordColumns[c].field, scratch));
    }
    out += '}';
}
