#include "web/PageApi.h"

#include <nlohmann/json.hpp>

std::string AnswerPageRequest(const std::string& request) {
    const nlohmann::json parsed = nlohmann::json::parse(request, nullptr, false);
    nlohmann::json answer;
    if (!parsed.is_object() || !parsed.contains("op")) {
        answer["error"] = "not a request";
        return answer.dump();
    }
    answer["error"] = "unknown request";
    return answer.dump();
}
