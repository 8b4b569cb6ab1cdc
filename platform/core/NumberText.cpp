#include "platform/core/NumberText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <system_error>
#include <vector>

#ifdef __EMSCRIPTEN__
#include <fast_float/fast_float.h>
#endif

namespace {

// Formats through std::to_chars, which never looks at the locale and writes exactly what
// printf writes in the "C" locale.
std::string Format(double value, std::chars_format format, int precision) {
    if (std::isnan(value)) return std::signbit(value) ? "-nan" : "nan";
    if (std::isinf(value)) return value < 0 ? "-inf" : "inf";
    char buffer[1500];  // room for any double in fixed notation with every decimal
#ifdef __EMSCRIPTEN__
    // Its C++ library has no floating-point to_chars; its C library's printf, which knows no
    // locale but "C", writes every digit exactly as glibc's does.
    const int written =
        std::snprintf(buffer, sizeof buffer, format == std::chars_format::fixed ? "%.*f" : "%.*g",
                      precision, value);
    if (written < 0 || static_cast<std::size_t>(written) >= sizeof buffer) return std::string();
    return std::string(buffer, static_cast<std::size_t>(written));
#else
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, format, precision);
    if (result.ec != std::errc()) return std::string();
    return std::string(buffer, result.ptr);
#endif
}

#ifdef __EMSCRIPTEN__
// fast_float gives an infinity for a number too large and zero for one too small; the C++
// library's from_chars calls both out of range and leaves the value alone.
template <typename T>
std::from_chars_result ReadWithFastFloat(const char* first, const char* last, T& value) {
    T parsed = 0;
    const fast_float::from_chars_result read = fast_float::from_chars(first, last, parsed);
    if (read.ec != std::errc()) return {read.ptr, read.ec};
    bool nonZeroDigit = false;
    bool written = false;  // a number in digits, not "inf" or "nan"
    for (const char* c = first; c != read.ptr && *c != 'e' && *c != 'E'; ++c) {
        if (*c >= '0' && *c <= '9') written = true;
        if (*c >= '1' && *c <= '9') nonZeroDigit = true;
    }
    if (written && (std::isinf(parsed) || (parsed == 0 && nonZeroDigit)))
        return {read.ptr, std::errc::result_out_of_range};
    value = parsed;
    return {read.ptr, std::errc()};
}
#endif

bool IsBlankOrTab(char c) {
    return c == ' ' || c == '\t';
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// The text without the blanks and tabs around it.
std::string_view WithoutBlanks(std::string_view text) {
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && IsBlankOrTab(text[begin]))
        ++begin;
    while (end > begin && IsBlankOrTab(text[end - 1]))
        --end;
    return text.substr(begin, end - begin);
}

// For an unsigned number text that no double can hold: true when it is too small (it then
// reads as zero, as a C conversion gives it), false when it is too large. The decimal exponent
// of its first significant digit tells them apart.
bool Underflows(std::string_view number) {
    std::size_t i = 0;
    long leading = 0;  // exponent of the first significant digit, without the written exponent
    bool significant = false;
    long integerDigits = 0;
    for (; i < number.size() && IsDigit(number[i]); ++i) {
        if (number[i] != '0') significant = true;
        if (significant) ++integerDigits;
    }
    if (significant) {
        leading = integerDigits - 1;
    } else if (i < number.size() && number[i] == '.') {
        for (++i; i < number.size() && IsDigit(number[i]); ++i) {
            --leading;
            if (number[i] != '0') {
                significant = true;
                break;
            }
        }
    }
    if (!significant) return true;
    while (i < number.size() && number[i] != 'e' && number[i] != 'E')
        ++i;
    long exponent = 0;
    if (i < number.size()) {
        ++i;
        const bool negative = i < number.size() && number[i] == '-';
        if (i < number.size() && (number[i] == '+' || number[i] == '-')) ++i;
        // Any exponent beyond this bound says the same; the bound keeps the sum in range.
        for (; i < number.size(); ++i)
            exponent = std::min(exponent * 10 + (number[i] - '0'), 1000000L);
        if (negative) exponent = -exponent;
    }
    return leading + exponent < 0;
}

// 10^0 ... 10^22, every one of them a double exactly.
constexpr double kPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                   1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                   1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
constexpr int kLargestExactPower = 22;
constexpr double kLog10Of2 = 0.30102999566398120;
// Below 2^52 every half-integer is a double, which the rounding below relies on.
constexpr double kHalvesExactBelow = 4503599627370496.0;

// The double nearest a number as printf wrote it: the way back for magnitudes the arithmetic
// below does not cover (scales beyond 10^22, scaled values beyond 2^52).
double ReadBack(const std::string& text) {
    double value = 0.0;
    ReadDecimal(text.data(), text.data() + text.size(), value);
    return value;
}

// The integer nearest to scaled + error, a sum held exactly in two doubles, ties to even.
// `scaled` is the double nearest that sum, so no half-integer lies strictly between them: the
// fraction of `scaled` decides, and only at exactly one half does the error's sign.
double NearestInteger(double scaled, double error) {
    const double below = std::floor(scaled);
    const double fraction = scaled - below;
    bool up = fraction > 0.5;
    if (fraction == 0.5) up = error > 0.0 || (error == 0.0 && std::fmod(below, 2.0) != 0.0);
    return up ? below + 1.0 : below;
}

// A rounded zero keeps the sign of its value, as "-0.0" reads back.
double SignedZero(double rounded, double value) {
    return rounded == 0.0 ? std::copysign(0.0, value) : rounded;
}

// Whether magnitude >= 10^power, exactly; power within +-22.
bool AtLeastPowerOfTen(double magnitude, int power) {
    if (power >= 0) return magnitude >= kPowersOfTen[power];
    const double scale = kPowersOfTen[-power];
    const double scaled = magnitude * scale;
    const double error = std::fma(magnitude, scale, -scaled);
    return scaled > 1.0 || (scaled == 1.0 && error >= 0.0);
}

}  // namespace

double RoundedF(double value, int precision) {
    if (!std::isfinite(value)) return value;
    if (precision < 0) precision = 0;
    if (precision > kLargestExactPower) return ReadBack(FormatF(value, precision));
    const double scale = kPowersOfTen[precision];
    const double scaled = value * scale;
    if (!(std::fabs(scaled) < kHalvesExactBelow)) return ReadBack(FormatF(value, precision));
    // The product's rounding error, exactly: value x scale = scaled + error.
    const double error = std::fma(value, scale, -scaled);
    return SignedZero(NearestInteger(scaled, error) / scale, value);
}

double RoundedG(double value, int precision) {
    if (!std::isfinite(value) || value == 0.0) return value;
    if (precision < 1) precision = 1;
    const double magnitude = std::fabs(value);
    // The decimal exponent of the first digit: from the binary one, which brackets it within
    // one (2^(b-1) <= magnitude < 2^b), then settled exactly.
    int binary = 0;
    std::frexp(magnitude, &binary);
    int exponent = static_cast<int>(std::floor((binary - 1) * kLog10Of2));
    if (exponent < -kLargestExactPower || exponent > kLargestExactPower - 1)
        return ReadBack(FormatG(value, precision));
    if (AtLeastPowerOfTen(magnitude, exponent + 1)) ++exponent;
    const int decimals = precision - 1 - exponent;
    if (decimals >= 0) return RoundedF(value, decimals);
    // Rounded to tens, hundreds ...: the quotient and its remainder, exactly.
    if (-decimals > kLargestExactPower) return ReadBack(FormatG(value, precision));
    const double scale = kPowersOfTen[-decimals];
    const double quotient = value / scale;
    const double remainder = std::fma(-quotient, scale, value);
    return SignedZero(NearestInteger(quotient, remainder) * scale, value);
}

int CloseDecimals(double value, int precision) {
    if (!std::isfinite(value) || value == 0.0) return precision;
    // A double has no digits past the 1074th decimal; the values shown stop long before.
    for (int decimals = precision; decimals <= 1074; ++decimals) {
        const double shown = RoundedF(value, decimals);
        if (shown != 0.0 && std::fabs(shown - value) <= 0.05 * std::fabs(value)) return decimals;
    }
    return precision;
}

double RoundedFClose(double value, int precision) {
    return RoundedF(value, CloseDecimals(value, precision));
}

std::from_chars_result ReadDecimal(const char* first, const char* last, double& value) {
#ifdef __EMSCRIPTEN__
    return ReadWithFastFloat(first, last, value);
#else
    return std::from_chars(first, last, value, std::chars_format::general);
#endif
}

std::from_chars_result ReadDecimal(const char* first, const char* last, float& value) {
#ifdef __EMSCRIPTEN__
    return ReadWithFastFloat(first, last, value);
#else
    return std::from_chars(first, last, value, std::chars_format::general);
#endif
}

std::string FormatG(double value, int precision) {
    return Format(value, std::chars_format::general, precision);
}

std::string FormatF(double value, int precision) {
    return Format(value, std::chars_format::fixed, precision);
}

std::string FormatFClose(double value, int precision) {
    return FormatF(value, CloseDecimals(value, precision));
}

bool ParseDialogNumber(std::string_view text, double& value) {
    // An edit field is read into a buffer of 32 characters.
    if (text.size() > kMaxNumberChars) text = text.substr(0, kMaxNumberChars);
    const std::string_view number = WithoutBlanks(text);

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
    const std::string_view unsignedNumber = number.substr(mantissa);
    const auto result =
        ReadDecimal(unsignedNumber.data(), unsignedNumber.data() + unsignedNumber.size(), parsed);
    if (result.ptr != unsignedNumber.data() + unsignedNumber.size()) return false;
    if (result.ec == std::errc::result_out_of_range) {
        // Too small for a double reads as zero (accepted below only when typed with a leading
        // 0 digit); too large is not a number the fields can hold.
        if (!Underflows(unsignedNumber)) return false;
        parsed = 0.0;
    } else if (result.ec != std::errc()) {
        return false;
    }
    if (number[0] == '-') parsed = -parsed;
    // A zero counts only when it was typed as one: the first non-blank character is the digit 0.
    if (parsed == 0.0 && number[0] != '0') return false;
    value = parsed;
    return true;
}

std::string WithDecimalPoint(std::string_view text) {
    std::string result(text);
    const std::size_t comma = result.find(',');
    if (comma == std::string::npos || result.find(',', comma + 1) != std::string::npos ||
        result.find('.') != std::string::npos)
        return result;
    result[comma] = '.';
    return result;
}

bool ReadsAsThousands(std::string_view text, std::string& whole, std::string& decimal) {
    std::string_view number = WithoutBlanks(text);
    std::string sign;
    if (!number.empty() && (number[0] == '+' || number[0] == '-')) {
        sign = number.substr(0, 1);
        number.remove_prefix(1);
    }
    // A leading 0 ("0.500") or a first group of four digits ("1234.567") is no grouping.
    if (number.empty() || number[0] == '0') return false;
    std::vector<std::string_view> groups;
    std::size_t start = 0;
    for (;;) {
        const std::size_t point = number.find('.', start);
        groups.push_back(
            number.substr(start, point == std::string_view::npos ? point : point - start));
        if (point == std::string_view::npos) break;
        start = point + 1;
    }
    if (groups.size() < 2 || groups[0].size() > 3) return false;
    for (std::size_t g = 0; g < groups.size(); ++g) {
        const std::string_view group = groups[g];
        if (!std::all_of(group.begin(), group.end(), IsDigit)) return false;
        if (group.empty() || (g > 0 && group.size() != 3)) return false;
    }
    whole = sign;
    for (const std::string_view group : groups)
        whole += group;
    decimal.clear();
    if (groups.size() == 2) {
        std::string fraction(groups[1]);
        // The decimal reading keeps one decimal at least: "15,0", "1,5", "1,25".
        while (fraction.size() > 1 && fraction.back() == '0')
            fraction.pop_back();
        decimal = sign + std::string(groups[0]) + ',' + fraction;
    }
    return true;
}
