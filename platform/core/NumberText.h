#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Numbers as text in the "C" locale, whatever the user's locale.

// printf "%.<precision>g" of value.
std::string FormatG(double value, int precision);
// printf "%.<precision>f" of value.
std::string FormatF(double value, int precision);
// printf "%.<precision>f" of value, with the fewest extra decimals that keep a non-zero value
// from reading as zero or more than 5 % off; a value that formats within 5 % keeps the plain
// text.
std::string FormatFClose(double value, int precision);

// The longest number a field, an option or a batch cell may hold, in characters.
constexpr std::size_t kMaxNumberChars = 31;

// The dialog fields' number rule: the first 31 characters, blanks and tabs around one decimal
// number (optional sign and exponent); a zero only when the first non-blank character is the
// digit 0. False when the text is not such a number.
bool ParseDialogNumber(std::string_view text, double& value);
