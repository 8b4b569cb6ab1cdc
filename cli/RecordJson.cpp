/*
 * Builds a record's json object from the shared column table and turns json values into one-line
 * text.
 */
#include "cli/RecordJson.h"

#include "document/TextEncoding.h"

nlohmann::ordered_json RecordJson(const CValveRecord& record) {
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    // An ordered_json object is a vector of pairs underneath, so one reservation spares the
    // regrowth while the keys are added.
    json.get_ref<nlohmann::ordered_json::object_t&>().reserve(kRecordColumnCount);
    for (const RecordColumn& column : kRecordColumns)
        json[column.key] = DisplayText(record.*column.field);
    return json;
}

std::string JsonText(const nlohmann::ordered_json& json) {
    std::string text;
    AppendJsonText(text, json);
    return text;
}

void AppendJsonText(std::string& out, const nlohmann::ordered_json& json) {
    out += json.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}
