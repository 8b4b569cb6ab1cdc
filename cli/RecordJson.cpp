#include "cli/RecordJson.h"

#include "cli/TextOutput.h"
#include "document/TextEncoding.h"

void AppendRecordJsonObject(std::string& out, const CValveRecord& record) {
    out += '{';
    for (std::size_t c = 0; c < kRecordColumnCount; ++c) {
        if (c > 0) out += ", ";
        AppendJsonString(out, kRecordColumns[c].key);
        out += ": ";
        AppendJsonString(out, DisplayText(record.*kRecordColumns[c].field));
    }
    out += '}';
}
