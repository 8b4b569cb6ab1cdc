#include "cli/RecordJson.h"

#include "document/TextEncoding.h"

nlohmann::ordered_json RecordJson(const CValveRecord& record) {
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    for (const RecordColumn& column : kRecordColumns)
        json[column.key] = DisplayText(record.*column.field);
    return json;
}

std::string JsonText(const nlohmann::ordered_json& json) {
    return json.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}
