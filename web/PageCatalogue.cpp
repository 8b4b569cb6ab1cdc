/*
 * Holds the page's one language flag and looks up texts in the compiled-in German catalogue. The
 * lookup map is built at the first German lookup and kept.
 */
#include "web/PageCatalogue.h"

#include <map>
#include <tuple>

namespace {

bool g_german = false;

using Key = std::tuple<std::string, std::string, std::string>;

const std::map<Key, const char*>& GermanTexts() {
    static const std::map<Key, const char*> texts = [] {
        std::map<Key, const char*> table;
        for (std::size_t i = 0; i < kGermanCatalogueSize; ++i) {
            const PageCatalogueEntry& entry = kGermanCatalogue[i];
            // A null disambiguation is keyed as an empty string, just as PageText looks it up. For
            // duplicate keys the last entry wins.
            table[{entry.context, entry.source,
                   entry.disambiguation ? entry.disambiguation : ""}] = entry.translation;
        }
        return table;
    }();
    return texts;
}

}  // namespace

void SetPageLanguage(const std::string& language) {
    g_german = language == "de";
}

bool PageIsGerman() {
    return g_german;
}

FigureLanguage PageFigureLanguage() {
    return g_german ? FigureLanguage::German : FigureLanguage::English;
}

std::string PageText(const char* context, const char* text, const char* disambiguation) {
    if (!g_german) return text;
    const auto& texts = GermanTexts();
    const auto found = texts.find({context, text, disambiguation ? disambiguation : ""});
    // An entry with an empty translation counts as untranslated and shows the English.
    if (found == texts.end() || *found->second == '\0') return text;
    return found->second;
}
