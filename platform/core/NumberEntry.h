#pragma once

#include <functional>
#include <string>
#include <string_view>

// A number typed into a field, as every face reads it (the dialogs' fields, the page's form):
// the rule and its messages in one place.

// What became of the text.
enum class NumberEntryResult {
    Number,   // `value` holds it
    TooLong,  // more than kMaxNumberChars characters without the blanks around: refused, never cut
    Thousands,   // German reads it as thousands ("15.000"): refused rather than guessed
    NotANumber,  // not one decimal number
};

struct NumberEntry {
    NumberEntryResult result = NumberEntryResult::NotANumber;
    double value = 0.0;
    std::string typed;    // the text without the blanks and tabs around it
    std::string whole;    // Thousands: the number without its points ("15000")
    std::string decimal;  // Thousands with one point: the digits read with a decimal comma
};

// Reads a field's text: blanks and tabs around it are ignored; with `decimalComma` (German) a
// decimal comma stands for the point and a text a German reader takes for thousands is
// refused; then one number as ParseDialogNumber reads it.
NumberEntry ReadNumberEntry(std::string_view text, bool decimalComma);

// Gives a fixed text's words in the shown language; unknown texts come back as they are.
using EntryTranslator = std::function<std::string(const char* text)>;
// The scope the messages below are translated in.
extern const char kNumberEntryScope[];  // "DataExchange"

// What the user is told about a refused entry ("Please enter a number.", "Please enter no
// more than 31 characters.", how to type a number read as thousands), in the translator's
// language; empty for a number.
std::string NumberEntryMessage(const NumberEntry& entry,
                               const EntryTranslator& translate = EntryTranslator());
// The message for a number read as thousands, from ReadsAsThousands's `whole` and `decimal`.
std::string ThousandsMessageText(const std::string& typed, const std::string& whole,
                                 const std::string& decimal,
                                 const EntryTranslator& translate = EntryTranslator());
