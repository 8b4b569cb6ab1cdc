#include "cli/RecordJson.h"

#include "document/TextEncoding.h"

nlohmann::ordered_json RecordJson(const CValveRecord& record) {
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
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
    // dump() with the text going straight onto `out`: large batches write a great deal of it.
    nlohmann::detail::serializer<nlohmann::ordered_json> serializer(
        nlohmann::detail::output_adapter<char, std::string>(out), ' ',
        nlohmann::ordered_json::error_handler_t::replace);
    serializer.dump(json, false, false, 0);
}
