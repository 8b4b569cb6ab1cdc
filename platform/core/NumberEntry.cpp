/*
 * Turns the text of a field into a number or a reason for refusing it, and the reason into a
 * message. Reading trims the text, checks its length, then with a decimal comma looks for a
 * thousands grouping before parsing. The typed text and the alternative readings travel in the
 * entry, so the message can be built later without reading again. Messages are translated as
 * patterns first and filled afterwards, which leaves a translation free to reorder the
 * placeholders.
 */
#include "platform/core/NumberEntry.h"

#include <vector>

#include "platform/core/NumberText.h"
#include "platform/core/TranslatableText.h"

const char kNumberEntryScope[] = "DataExchange";

namespace {

const char kTooLong[] =
    QT_TRANSLATE_NOOP("DataExchange", "Please enter no more than %1 characters.");
const char kNotANumber[] = QT_TRANSLATE_NOOP("DataExchange", "Please enter a number.");
const char kReadsAsThousands[] = QT_TRANSLATE_NOOP(
    "DataExchange", "\"%1\" reads as thousands. Please type it without points: \"%2\".");
const char kTwoReadings[] =
    QT_TRANSLATE_NOOP("DataExchange",
                      "\"%1\" can be read two ways. Please type \"%2\" (without a thousands "
                      "point) or \"%3\" (with a decimal comma).");

std::string Translated(const EntryTranslator& translate, const char* text) {
    return translate ? translate(text) : std::string(text);
}

// The pattern with %1, %2 ... replaced by the arguments, all at once.
std::string FilledEntry(const std::string& pattern, const std::vector<std::string>& args) {
    std::string out;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        // Without a placeholder here, n is args.size(), which means "copy the character". With two
        // arguments "%2" gives n = 1 and inserts the second, while "%3" gives n = 2 and stays as
        // written. Inserted text is not scanned again, so a typed "%1" survives.
        const std::size_t n = pattern[i] == '%' && i + 1 < pattern.size() &&
                                      pattern[i + 1] >= '1' && pattern[i + 1] <= '9'
                                  ? static_cast<std::size_t>(pattern[i + 1] - '1')
                                  : args.size();
        if (n < args.size()) {
            out += args[n];
            ++i;
        } else {
            out += pattern[i];
        }
    }
    return out;
}

bool IsFieldBlank(char c) {
    return c == ' ' || c == '\t';
}

std::size_t EntryCodePoints(std::string_view text) {
    std::size_t count = 0;
    for (const char c : text) {
        // UTF-8 continuation bytes have the form 10xxxxxx and are skipped, so a two-byte "ä"
        // counts once.
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++count;
    }
    return count;
}

}  // namespace

NumberEntry ReadNumberEntry(std::string_view text, bool decimalComma) {
    NumberEntry entry;
    while (!text.empty() && IsFieldBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsFieldBlank(text.back()))
        text.remove_suffix(1);
    entry.typed = std::string(text);
    // A number longer than a field takes is refused, never cut to its first characters: cut,
    // 1.00000000000000000000000000000e2 would be read as 1.
    if (EntryCodePoints(text) > kMaxNumberChars) {
        entry.result = NumberEntryResult::TooLong;
        return entry;
    }
    std::string number = entry.typed;
    // The thousands test must see the text before its comma becomes a point: "1,234" would turn
    // into "1.234" and be refused as a grouping.
    if (decimalComma) {
        // A German reader takes "15.000" for fifteen thousand: neither reading is guessed.
        if (ReadsAsThousands(number, entry.whole, entry.decimal)) {
            entry.result = NumberEntryResult::Thousands;
            return entry;
        }
        // German writes 1,5; the value is the same, and only the value is kept.
        number = WithDecimalPoint(number);
    }
    // On failure the entry keeps its initial NotANumber and the value 0.0.
    if (ParseDialogNumber(number, entry.value)) entry.result = NumberEntryResult::Number;
    return entry;
}

std::string ThousandsMessageText(const std::string& typed, const std::string& whole,
                                 const std::string& decimal, const EntryTranslator& translate) {
    std::string shown(typed);
    while (!shown.empty() && IsFieldBlank(shown.front()))
        shown.erase(0, 1);
    while (!shown.empty() && IsFieldBlank(shown.back()))
        shown.pop_back();
    // Only a single point leaves a decimal reading: "15.000" offers "15000" or "15,0", but
    // "1.234.567" offers just "1234567".
    if (decimal.empty()) return FilledEntry(Translated(translate, kReadsAsThousands), {shown, whole});
    return FilledEntry(Translated(translate, kTwoReadings), {shown, whole, decimal});
}

std::string NumberEntryMessage(const NumberEntry& entry, const EntryTranslator& translate) {
    switch (entry.result) {
        case NumberEntryResult::Number:
            break;
        case NumberEntryResult::TooLong:
            return FilledEntry(Translated(translate, kTooLong), {std::to_string(kMaxNumberChars)});
        case NumberEntryResult::Thousands:
            return ThousandsMessageText(entry.typed, entry.whole, entry.decimal, translate);
        case NumberEntryResult::NotANumber:
            return Translated(translate, kNotANumber);
    }
    return std::string();
}
