/*
 * Checks how note and figure bytes become displayable UTF-8: valid UTF-8 passes through unchanged,
 * and one invalid sequence makes the whole text count as Windows-1252.
 */
#include <gtest/gtest.h>

#include <string>

#include "document/TextEncoding.h"

namespace {

struct EncodingCase {
    std::string bytes;
    bool utf8;
    std::string display;
};

TEST(TextEncoding, ValidUtf8StaysAndAnythingElseIsWindows1252) {
    // The cases sit on the edges of valid UTF-8: F4 8F BF BF is the last code point and F4 90 80
    // 80 lies beyond it; C0 AF is overlong, ED A0 80 a surrogate, and a final C3 is cut short.
    // Bytes without a Windows-1252 character, such as 81, show as U+FFFD. Literals are split
    // before C and e, which would otherwise extend the hex escape.
    const EncodingCase cases[] = {
        {"", true, ""},
        {"50.0 C", true, "50.0 C"},
        {"\xC3\xA9t\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80", true,
         "\xC3\xA9t\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80"},
        {"\xEF\xBF\xBF", true, "\xEF\xBF\xBF"},
        {"\xF4\x8F\xBF\xBF", true, "\xF4\x8F\xBF\xBF"},
        {"60.0 \xB0"
         "C",
         false,
         "60.0 \xC2\xB0"
         "C"},
        {"Stra\xDF"
         "e \xFF",
         false,
         "Stra\xC3\x9F"
         "e \xC3\xBF"},
        {"\x80 \x96 \x9F", false, "\xE2\x82\xAC \xE2\x80\x93 \xC5\xB8"},
        {"\x81\x8D\x8F\x90\x9D", false,
         "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
        {"\xC0\xAF", false, "\xC3\x80\xC2\xAF"},
        {"\xE0\x80\xAF", false, "\xC3\xA0\xE2\x82\xAC\xC2\xAF"},
        {"\xED\xA0\x80", false, "\xC3\xAD\xC2\xA0\xE2\x82\xAC"},
        {"\xF4\x90\x80\x80", false, "\xC3\xB4\xEF\xBF\xBD\xE2\x82\xAC\xE2\x82\xAC"},
        {"a\xE2\x82", false, "a\xC3\xA2\xE2\x80\x9A"},
        {"a\xC3", false, "a\xC3\x83"},
    };
    for (const EncodingCase& c : cases) {
        SCOPED_TRACE(c.bytes);
        EXPECT_EQ(IsValidUtf8(c.bytes), c.utf8);
        EXPECT_EQ(DisplayText(c.bytes), c.display);
    }
}

TEST(TextEncoding, Windows1252MapsEveryByte) {
    std::string all;
    for (int b = 0; b < 256; ++b)
        all += static_cast<char>(b);
    const std::string utf8 = Windows1252ToUtf8(all);
    EXPECT_TRUE(IsValidUtf8(utf8));
    EXPECT_EQ(utf8.substr(0, 128), all.substr(0, 128));
    EXPECT_EQ(Windows1252ToUtf8("\xA0\xE9"), "\xC2\xA0\xC3\xA9");
    // The explicit length keeps the NUL byte; a plain literal would arrive as an empty string.
    EXPECT_EQ(Windows1252ToUtf8(std::string("\0", 1)), std::string("\0", 1));
}

}  // namespace
