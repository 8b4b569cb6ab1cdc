#include "cli/SizeOutput.h"

#include <algorithm>
#include <vector>

#include "cli/RecordJson.h"
#include "cli/TextOutput.h"
#include "platform/core/NumberText.h"

namespace {

const char kDataFileMissing[] = "Data file not found!";

void AppendCsvRow(std::string& out, bool named, const std::string& name, const CValveRecord& r) {
    if (named) {
        AppendCsvField(out, name);
        out += ',';
    }
    AppendRecordCsvFields(out, r);
    out += "\r\n";
}

void AppendJsonDuty(std::string& out, bool named, const SizedDuty& duty) {
    out += '{';
    if (named) {
        out += "\"name\": ";
        AppendJsonString(out, duty.name);
        out += ", ";
    }
    out += "\"kv\": ";
    AppendJsonNumber(out, duty.kv);
    out += ", \"warnings\": [";
    if (duty.noiseDataMissing) AppendJsonString(out, kDataFileMissing);
    out += "], \"rows\": [";
    for (std::size_t i = 0; i < duty.rowCount; ++i) {
        const SizingResult& result = duty.results[i];
        const ResultRowTexts& row = duty.rows[i];
        if (i > 0) out += ", ";
        out += '{';
        if (named) {
            out += "\"name\": ";
            AppendJsonString(out, duty.name);
            out += ", ";
        }
        out += "\"size\": " + std::to_string(result.size) + ", \"opening\": ";
        AppendJsonNumber(out, result.opening);
        out += ", \"cavitation\": ";
        AppendJsonNumber(out, result.cavitation);
        out += ", \"noise\": ";
        AppendJsonNumber(out, result.noise);
        out += ", \"cells\": [";
        for (int c = 0; c < row.cellCount; ++c) {
            if (c > 0) out += ", ";
            AppendJsonString(out, row.cells[c]);
        }
        out += "], \"record\": ";
        AppendRecordJsonObject(out, row.record);
        out += '}';
    }
    out += "]}";
}

void AppendPadded(std::string& out, const std::string& text, std::size_t width) {
    out += text;
    for (std::size_t w = DisplayWidth(text); w < width; ++w)
        out += ' ';
}

// A block like the dialog's result list: headings, then one line per row.
void AppendTable(std::string& out, bool named, const SizedDuty& duty) {
    static const char* const kHeadings[4] = {"Valve size", "Opening", "Noise", "Cavitation"};
    if (named) out += duty.name + "\n";
    out += "Kv - value: " + FormatF(duty.kv, 1) + "\n";
    const int columns = duty.rowCount == 0 ? 2 : duty.rows.front().cellCount;
    std::size_t widths[4];
    for (int c = 0; c < columns; ++c) {
        widths[c] = DisplayWidth(kHeadings[c]);
        for (std::size_t i = 0; i < duty.rowCount; ++i) {
            widths[c] = std::max(widths[c], DisplayWidth(duty.rows[i].cells[c]));
        }
    }
    for (int c = 0; c < columns; ++c) {
        AppendPadded(out, kHeadings[c], c + 1 < columns ? widths[c] + 2 : 0);
    }
    out += '\n';
    for (std::size_t i = 0; i < duty.rowCount; ++i) {
        for (int c = 0; c < columns; ++c) {
            AppendPadded(out, duty.rows[i].cells[c], c + 1 < columns ? widths[c] + 2 : 0);
        }
        out += '\n';
    }
    if (duty.rowCount == 0) out += "(no valve size can pass this duty)\n";
}

}  // namespace

void BeginSizeOutput(std::string& out, OutputFormat format, bool named) {
    if (format == OutputFormat::Csv) {
        if (named) out += "Name,";
        AppendRecordCsvHeader(out);
        out += "\r\n";
    } else if (format == OutputFormat::Json && named) {
        out += '[';
    }
}

void AppendSizedDuty(std::string& out, OutputFormat format, bool named, bool first,
                     const SizedDuty& duty) {
    switch (format) {
        case OutputFormat::Csv:
            for (std::size_t i = 0; i < duty.rowCount; ++i) {
                AppendCsvRow(out, named, duty.name, duty.rows[i].record);
            }
            break;
        case OutputFormat::Json:
            if (named && !first) out += ",\n ";
            AppendJsonDuty(out, named, duty);
            if (!named) out += '\n';
            break;
        case OutputFormat::Table:
            if (!first) out += '\n';
            AppendTable(out, named, duty);
            break;
    }
}

void EndSizeOutput(std::string& out, OutputFormat format, bool named) {
    if (format == OutputFormat::Json && named) out += "]\n";
}
