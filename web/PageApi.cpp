/*
 * Turns one request text into one answer text: the JSON is parsed, its op picks a handler, and the
 * handler's object is dumped back. The language and the page's fixed texts are answered here, and
 * other ops go to the sizing, balancing or project code, which word their answers in the language
 * an earlier request set.
 */
#include "web/PageApi.h"

#include <nlohmann/json.hpp>

#include "web/PageBalancing.h"
#include "web/PageCatalogue.h"
#include "web/PageProject.h"
#include "web/PageSizing.h"
#include "web/PageTexts.h"

namespace {

nlohmann::json Answer(const std::string& op, const nlohmann::json& request) {
    if (op == "language") {
        if (request.contains("language")) SetPageLanguage(request.value("language", "en"));
        return {{"language", PageIsGerman() ? "de" : "en"}};
    }
    if (op == "texts") {
        // The page's own fixed texts: [scope, text] or [scope, text, disambiguation] each.
        nlohmann::json texts = nlohmann::json::array();
        for (const nlohmann::json& item : request.value("items", nlohmann::json::array())) {
            const std::string scope = item.size() > 0 ? item[0].get<std::string>() : "";
            const std::string text = item.size() > 1 ? item[1].get<std::string>() : "";
            const std::string disambiguation = item.size() > 2 ? item[2].get<std::string>() : "";
            std::string shown = PageText(scope.c_str(), text.c_str(),
                                         disambiguation.empty() ? nullptr : disambiguation.c_str());
            texts.push_back(request.value("menu", false) ? MenuWords(shown) : shown);
        }
        return {{"texts", texts}};
    }
    if (op == "form") return SizingForm();
    if (op == "fields") return FieldStates(request);
    if (op == "convert") return ConvertedField(request);
    if (op == "units") return UnitsOfSystemAnswer(request);
    if (op == "calculate") return CalculateValves(request);
    if (op == "rowSheet") return RowSheet(request);
    // An op that merely starts with balance also goes here and is refused there, so no project op
    // may begin with that word.
    if (op.rfind("balance", 0) == 0) return BalancingAnswer(op, request);
    return ProjectAnswer(op, request);
}

}  // namespace

std::string AnswerPageRequest(const std::string& request) {
    // With exceptions off, malformed text gives a discarded value, which is not an object and is
    // refused below.
    const nlohmann::json parsed = nlohmann::json::parse(request, nullptr, false);
    if (!parsed.is_object() || !parsed.contains("op") || !parsed["op"].is_string())
        return nlohmann::json({{"error", "not a request"}}).dump();
    try {
        // A wrongly typed field throws in the handler and is caught below; invalid UTF-8 in an
        // answer is replaced instead of throwing.
        return Answer(parsed["op"].get<std::string>(), parsed).dump(
            -1, ' ', false, nlohmann::json::error_handler_t::replace);
    } catch (const nlohmann::json::exception& e) {
        return nlohmann::json({{"error", e.what()}}).dump();
    }
}
