#include "platform/core/NumberText.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <system_error>

namespace {

// Formats through std::to_chars, which never looks at the locale and writes exactly what
// printf writes in the "C" locale.
std::string Format(double value, std::chars_format format, int precision) {
    if (std::isnan(value)) return std::signbit(value) ? "-nan" : "nan";
    if (std::isinf(value)) return value < 0 ? "-inf" : "inf";
    char buffer[400];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, format, precision);
    if (result.ec != std::errc()) return std::string();
    return std::string(buffer, result.ptr);
}

bool IsBlankOrTab(char c) {
    return c == ' ' || c == '\t';
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

}  // namespace

std::string FormatG(double value, int precision) {
    return Format(value, std::chars_format::general, precision);
}

std::string FormatF(double value, int precision) {
    return Format(value, std::chars_format::fixed, precision);
}

bool ParseDialogNumber(std::string_view text, double& value) {
    // An edit field is read into a buffer of 32 characters.
    if (text.size() > 31) text = text.substr(0, 31);
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && IsBlankOrTab(text[begin]))
        ++begin;
    while (end > begin && IsBlankOrTab(text[end - 1]))
        --end;
    const std::string_view number = text.substr(begin, end - begin);

    // One decimal number: sign, digits with an optional point, optional exponent.
    std::size_t i = 0;
    if (i < number.size() && (number[i] == '+' || number[i] == '-')) ++i;
    const std::size_t mantissa = i;
    std::size_t digits = 0;
    while (i < number.size() && IsDigit(number[i]))
        ++i, ++digits;
    if (i < number.size() && number[i] == '.') {
        ++i;
        while (i < number.size() && IsDigit(number[i]))
            ++i, ++digits;
    }
    if (digits == 0) return false;
    if (i < number.size() && (number[i] == 'e' || number[i] == 'E')) {
        ++i;
        if (i < number.size() && (number[i] == '+' || number[i] == '-')) ++i;
        std::size_t exponentDigits = 0;
        while (i < number.size() && IsDigit(number[i]))
            ++i, ++exponentDigits;
        if (exponentDigits == 0) return false;
    }
    if (i != number.size()) return false;

    double parsed = 0.0;
    const auto result = std::from_chars(number.data() + mantissa, number.data() + number.size(),
                                        parsed, std::chars_format::general);
    // A number too large or too small for a double is not one the fields can hold.
    if (result.ec != std::errc() || result.ptr != number.data() + number.size()) return false;
    if (number[0] == '-') parsed = -parsed;
    // A zero counts only when it was typed as one: the first non-blank character is the digit 0.
    if (parsed == 0.0 && number[0] != '0') return false;
    value = parsed;
    return true;
}
