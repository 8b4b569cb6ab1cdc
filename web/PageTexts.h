#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "document/ShownTexts.h"
#include "platform/core/NumberEntry.h"

class CValveRecord;

// The page's ways of looking up the program's texts in its language (see PageCatalogue).
const ShownTranslator& PageTranslator();
const EntryTranslator& PageEntryTranslator();

// A menu item's words without its mnemonic marks and shortcut ("&Undo\tCtrl+Z" is "Undo"),
// for a button.
std::string MenuWords(const std::string& text);
// A pattern with %1, %2 ... filled in.
std::string FilledPattern(const std::string& pattern, std::vector<std::string> args);
// "Please enter a number between %1 and %2." with the limits as a field writes them.
std::string RangeMessage(double low, double high);
// The calculation sheet of a valve as {"title", "text"} (the sheet as text, in the page's
// language), or {"error"} with why it cannot be worked out.
nlohmann::json ValveSheetAnswer(const CValveRecord& record, const std::string& valve);
