/*
 * Turns the program's texts into the page's wording. Lookups go through PageText with a scope, and
 * any %1, %2 places are filled afterwards, so inserted values such as a valve's name are not
 * themselves looked up. The sheet answer combines both steps.
 */
#include "web/PageTexts.h"

#include "document/ListedValveSheet.h"
#include "document/SheetModel.h"
#include "platform/core/InstalledFiles.h"
#include "platform/core/NumberText.h"
#include "web/PageCatalogue.h"

const ShownTranslator& PageTranslator() {
    // Built on the first call and kept until the program ends, so callers may hold the reference.
    // PageText runs at each use, not when this is built.
    static const ShownTranslator translator = [](const char* scope, const char* text,
                                                 const char* disambiguation) {
        return PageText(scope, text, disambiguation);
    };
    return translator;
}

const EntryTranslator& PageEntryTranslator() {
    static const EntryTranslator translator = [](const char* text) {
        return PageText(kNumberEntryScope, text);
    };
    return translator;
}

std::string MenuWords(const std::string& text) {
    std::string words;
    // Stops at the first tab, which drops the shortcut. A single '&' adds nothing, even at the end
    // of the text.
    for (std::size_t i = 0; i < text.size() && text[i] != '\t'; ++i) {
        if (text[i] != '&') {
            words += text[i];
        } else if (i + 1 < text.size() && text[i + 1] == '&') {
            words += '&';  // "&&" is an ampersand
            // Skips the second '&', so "A&&&B" gives "A&B": the third one is then read as a
            // mnemonic mark.
            ++i;
        }
    }
    return words;
}

std::string FilledPattern(const std::string& pattern, std::vector<std::string> args) {
    return FilledText(ComposedText{pattern.c_str(), std::move(args)});
}

std::string RangeMessage(double low, double high) {
    return FilledPattern(PageText(kNumberEntryScope, "Please enter a number between %1 and %2."),
                         {FormatG(low, 15), FormatG(high, 15)});
}

nlohmann::json ValveSheetAnswer(const CValveRecord& record, const std::string& valve) {
    const SheetTranslator translate = [](const char* text) {
        return PageText("CalculationSheet", text);
    };
    CalculationSheet sheet;
    std::string reason;
    ComposedText reasonForm;
    const std::string dataDir = NoiseDataDirectory();
    // On failure the sheet is not used; only the reason and its form reach the answer.
    if (!ListedValveSheet(record, dataDir.c_str(), sheet, reason, &reasonForm))
        return {{"error", TranslatedSheetText(translate, reason, reasonForm)}};
    return {{"title", FilledPattern(PageText("CalculationSheet", "Valve: %1"), {valve})},
            {"text", CalculationSheetText(sheet, translate)}};
}
