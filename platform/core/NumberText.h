#pragma once

#include <charconv>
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

// The number a text of those formats stands for, worked out on the number itself: the double
// nearest the decimal that printf writes (the exact binary value rounded to the nearest,
// ties to even, as printf rounds), so that anything judged "as shown" is judged on exactly
// the figure the text shows. 6.25 "%.1f" is 6.2, 6.35 (a little below it in binary) 6.3.
double RoundedF(double value, int precision);
// The number "%.<precision>g" of value writes (precision 1 or more).
double RoundedG(double value, int precision);
// The decimals FormatFClose writes value with, `precision` or more.
int CloseDecimals(double value, int precision);
// The number FormatFClose of value writes.
double RoundedFClose(double value, int precision);
// A decimal number at `first` as std::from_chars reads it in its general format: the end of
// the number, and result_out_of_range (the value left as it was) for one beyond the type's
// range, too large or too small. The one reader of floating-point text, so that a C++ library
// without a floating-point from_chars (the WebAssembly build's) has one stand-in.
std::from_chars_result ReadDecimal(const char* first, const char* last, double& value);
std::from_chars_result ReadDecimal(const char* first, const char* last, float& value);

// The longest number a field, an option or a batch cell may hold, in characters.
constexpr std::size_t kMaxNumberChars = 31;

// The dialog fields' number rule: the first 31 characters, blanks and tabs around one decimal
// number (optional sign and exponent); a zero only when the first non-blank character is the
// digit 0. False when the text is not such a number.
bool ParseDialogNumber(std::string_view text, double& value);

// A number typed with a decimal comma ("1,5") as the same number with a point ("1.5"): the
// one comma of a text that has no point becomes a point; any other text is returned as it is.
std::string WithDecimalPoint(std::string_view text);

// How a German reader takes a number whose digits are grouped by points ("15.000",
// "1.000.000"): as thousands. True for such a text (blanks and tabs around, an optional sign,
// a first group of one to three digits not starting with 0, then groups of exactly three
// digits after each point, nothing else); `whole` is then the number without its points
// ("15000") and `decimal`, for a single point only, the same digits read as a decimal with a
// comma ("15,0", "1,25"), else empty.
bool ReadsAsThousands(std::string_view text, std::string& whole, std::string& decimal);
