#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>

#include "platform/core/NumberEntry.h"
#include "platform/core/NumberText.h"

namespace {

TEST(NumberText, FormatsLikePrintfInTheCLocale) {
    const struct {
        double value;
        char conversion;
        int precision;
    } cases[] = {
        {99.52, 'g', 2},
        {8.96, 'g', 2},
        {3.46, 'g', 2},
        {0.0123, 'g', 2},
        {1.0, 'g', 2},
        {12345.678, 'g', 4},
        {10.0, 'g', 15},
        {0.1, 'g', 15},
        {1840.0, 'g', 15},
        {0.999972, 'f', 1},
        {27.5, 'f', 0},
        {28.5, 'f', 0},
        {0.005, 'f', 2},
        {-0.04, 'f', 1},
        {1e21, 'f', 0},
        {1e-7, 'g', 15},
        {11.384199576606166, 'g', 17},
    };
    for (const auto& c : cases) {
        char expected[512];
        const std::string format = std::string("%.*") + c.conversion;
        std::snprintf(expected, sizeof expected, format.c_str(), c.precision, c.value);
        const std::string actual =
            c.conversion == 'g' ? FormatG(c.value, c.precision) : FormatF(c.value, c.precision);
        EXPECT_EQ(actual, expected) << c.value << " " << c.conversion << c.precision;
    }
}

TEST(NumberText, CloseFormatNeverLosesAValue) {
    // What the plain format shows within 5 % stays exactly as it was; anything else gets the
    // fewest extra decimals that bring it within 5 %.
    const struct {
        double value;
        int precision;
        const char* text;
    } cases[] = {
        {11.384199, 1, "11.4"},   {0.999972, 1, "1.0"},  {0.0, 1, "0.0"},      {1.05, 1, "1.1"},
        {0.96, 1, "1.0"},         {0.144, 1, "0.14"},    {0.04, 1, "0.04"},    {0.03, 1, "0.03"},
        {0.0314, 1, "0.03"},      {-0.04, 1, "-0.04"},   {0.0123, 2, "0.012"}, {0.46, 2, "0.46"},
        {0.000123, 1, "0.00012"}, {1e-6, 1, "0.000001"}, {0.5, 1, "0.5"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FormatFClose(c.value, c.precision), c.text) << c.value;
    }
}

// The number a printf text stands for, read back from the text: what the rounding on numbers
// must give without ever writing one.
double PrintedNumber(double value, char conversion, int precision) {
    char text[2048];
    std::snprintf(text, sizeof text, conversion == 'g' ? "%.*g" : "%.*f", precision, value);
    return std::strtod(text, nullptr);
}

bool SameNumber(double a, double b) {
    return a == b && std::signbit(a) == std::signbit(b);
}

TEST(NumberText, RoundsAsPrintfWritesTiesAndNearTies) {
    // Ties are the doubles exactly halfway (6.25 = 25/4): printf rounds them to even. A
    // decimal tie that no double holds (6.35, 0.15) falls the way its binary value lies.
    const struct {
        double value;
        char conversion;
        int precision;
        double shown;
    } cases[] = {
        {6.25, 'f', 1, 6.2},
        {6.75, 'f', 1, 6.8},
        {1.25, 'g', 2, 1.2},
        {8.75, 'g', 2, 8.8},
        {6.35, 'f', 1, 6.3},  // 6.3499999999999996447
        {6.45, 'f', 1, 6.5},  // 6.4500000000000001776
        {std::nextafter(6.25, 7.0), 'f', 1, 6.3},
        {std::nextafter(6.25, 6.0), 'f', 1, 6.2},
        {27.5, 'f', 0, 28.0},
        {28.5, 'f', 0, 28.0},
        {0.125, 'f', 2, 0.12},
        {0.375, 'f', 2, 0.38},
        {-0.04, 'f', 1, -0.0},
        {-6.25, 'f', 1, -6.2},
        {99.52, 'g', 2, 100.0},
        {95.0, 'g', 1, 100.0},
        {85.0, 'g', 1, 80.0},
        {0.0995, 'g', 2, 0.1},
        {9.96, 'g', 2, 10.0},
        {12345.678, 'g', 4, 12350.0},
        {1e-7, 'g', 2, 1e-7},
    };
    for (const auto& c : cases) {
        const double rounded =
            c.conversion == 'g' ? RoundedG(c.value, c.precision) : RoundedF(c.value, c.precision);
        EXPECT_TRUE(SameNumber(rounded, c.shown))
            << c.value << " " << c.conversion << c.precision << ": " << rounded;
        EXPECT_TRUE(SameNumber(rounded, PrintedNumber(c.value, c.conversion, c.precision)))
            << c.value << " " << c.conversion << c.precision;
    }
}

TEST(NumberText, RoundsAsPrintfWritesOverEveryMagnitude) {
    // Random doubles from 1e-30 to 1e30, and the ties m/2^k near them, against printf.
    std::mt19937_64 random(20240611);
    std::uniform_real_distribution<double> mantissa(1.0, 10.0);
    std::uniform_int_distribution<int> exponent(-30, 30);
    for (int i = 0; i < 20000; ++i) {
        double value = mantissa(random) * std::pow(10.0, exponent(random));
        if (i % 3 == 1) value = std::ldexp(std::round(std::ldexp(value, 4)), -4);  // a tie
        if (i % 2 == 1) value = -value;
        for (int precision = 0; precision <= 6; ++precision) {
            ASSERT_TRUE(
                SameNumber(RoundedF(value, precision), PrintedNumber(value, 'f', precision)))
                << FormatG(value, 17) << " %." << precision << "f";
            ASSERT_TRUE(SameNumber(RoundedG(value, precision + 1),
                                   PrintedNumber(value, 'g', precision + 1)))
                << FormatG(value, 17) << " %." << precision + 1 << "g";
        }
        const double close = RoundedFClose(value, 1);
        ASSERT_TRUE(SameNumber(close, std::strtod(FormatFClose(value, 1).c_str(), nullptr)))
            << FormatG(value, 17);
    }
}

TEST(NumberText, IgnoresTheProcessLocale) {
    // A desktop with a decimal comma must still see and type points.
    // Where the machine has no German locale the checks run in the C locale.
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "de_DE"}) {
        if (std::setlocale(LC_ALL, name) != nullptr) break;
    }
    EXPECT_EQ(FormatF(1.5, 1), "1.5");
    EXPECT_EQ(FormatG(0.25, 15), "0.25");
    double value = 0;
    EXPECT_TRUE(ParseDialogNumber("1.5", value));
    EXPECT_EQ(value, 1.5);
    EXPECT_FALSE(ParseDialogNumber("1,5", value));
    std::setlocale(LC_ALL, "C");
}

TEST(NumberText, DialogNumberRule) {
    const struct {
        const char* text;
        bool accepted;
        double value;
    } cases[] = {
        {"10", true, 10},
        {" \t2.5\t ", true, 2.5},
        {"-3e2", true, -300},
        {"+4", true, 4},
        {".5", true, 0.5},
        {"5.", true, 5},
        {"1E-3", true, 0.001},
        {"0", true, 0},
        {"0.0", true, 0},
        {"  0e5", true, 0},
        {"", false, 0},
        {"   ", false, 0},
        {"1,5", false, 0},
        {"1.5 kPa", false, 0},
        {"abc", false, 0},
        {"-0", false, 0},
        {".0", false, 0},
        {"1e", false, 0},
        {"1e+", false, 0},
        {"0x10", false, 0},
        {"inf", false, 0},
        {"nan", false, 0},
        {"1 2", false, 0},
        {"--1", false, 0},
        {"1e400", false, 0},
        {"1e-400", false, 0},
        // Too small for a double reads as 0, which a leading 0 digit allows.
        {"0.1e-400", true, 0},
        {" 0.000001e-320\t", true, 0},
        {"00001e-999999999999999999999", true, 0},
        {"0e-400", true, 0},
        {".1e-400", false, 0},
        {"-0.1e-400", false, 0},
        {"2e-324", false, 0},
        {"0.5e-323", true, 0.5e-323},
        // Too large stays refused, however it is written.
        {"0.1e400", false, 0},
        {"010e308", false, 0},
        {"0.0001e313", false, 0},
        {"2\n", false, 0},
        // Only the first 31 characters are read: what follows is never seen.
        {"1234567890123456789012345678901xyz", true, 1234567890123456789012345678901.0},
        {"                               7", false, 0},
    };
    for (const auto& c : cases) {
        double value = -99;
        EXPECT_EQ(ParseDialogNumber(c.text, value), c.accepted) << '"' << c.text << '"';
        if (c.accepted) {
            EXPECT_DOUBLE_EQ(value, c.value) << c.text;
        } else {
            EXPECT_EQ(value, -99) << "a rejected text leaves the value: " << c.text;
        }
    }
}

// German fields: one comma stands for the point; anything else is left for the number rule
// to judge as it is.
TEST(NumberText, ADecimalCommaBecomesThePoint) {
    const struct {
        const char* typed;
        const char* read;
    } cases[] = {
        {"1,5", "1.5"},         {" 12,25\t", " 12.25\t"}, {",5", ".5"},
        {"1,5e3", "1.5e3"},     {"1.5", "1.5"},           {"1,000.5", "1,000.5"},
        {"1.000,5", "1.000,5"}, {"1,5,0", "1,5,0"},       {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WithDecimalPoint(c.typed), c.read) << '"' << c.typed << '"';
}

// What a German reader takes for thousands, and what else stays a plain number.
TEST(NumberText, PointsGroupingThreeDigitsReadAsThousands) {
    const struct {
        const char* typed;
        bool thousands;
        const char* whole;
        const char* decimal;
    } cases[] = {
        {"15.000", true, "15000", "15,0"},
        {"1.500", true, "1500", "1,5"},
        {" -1.250\t", true, "-1250", "-1,25"},
        {"999.999", true, "999999", "999,999"},
        {"1.000.000", true, "1000000", ""},
        {"1.5", false, "", ""},
        {"1.50", false, "", ""},
        {"1.5000", false, "", ""},
        {"0.500", false, "", ""},  // a leading zero groups nothing
        {".500", false, "", ""},
        {"1234.567", false, "", ""},  // four digits before the point: no grouping
        {"1.500e3", false, "", ""},
        {"1.500,5", false, "", ""},  // not a number at all; the number rule refuses it
        {"15000", false, "", ""},
        {"1,5", false, "", ""},
        {"1.000.00", false, "", ""},
        {"", false, "", ""},
    };
    for (const auto& c : cases) {
        std::string whole = "?";
        std::string decimal = "?";
        EXPECT_EQ(ReadsAsThousands(c.typed, whole, decimal), c.thousands) << '"' << c.typed << '"';
        if (!c.thousands) continue;
        EXPECT_EQ(whole, c.whole) << c.typed;
        EXPECT_EQ(decimal, c.decimal) << c.typed;
    }
}

}  // namespace

// The fields' rule as every face reads a typed number, with the message the user gets.
TEST(NumberText, EnteredNumberAndWhatTheUserIsTold) {
    const struct {
        const char* typed;
        bool german;
        NumberEntryResult result;
        double value;
        const char* message;
    } cases[] = {
        {" \t12.5 ", false, NumberEntryResult::Number, 12.5, ""},
        {"1,5", true, NumberEntryResult::Number, 1.5, ""},
        {"1,5", false, NumberEntryResult::NotANumber, 0, "Please enter a number."},
        {"15.000", false, NumberEntryResult::Number, 15.0, ""},
        {" 15.000 ", true, NumberEntryResult::Thousands, 0,
         "\"15.000\" can be read two ways. Please type \"15000\" (without a thousands point) or "
         "\"15,0\" (with a decimal comma)."},
        {"1.000.000", true, NumberEntryResult::Thousands, 0,
         "\"1.000.000\" reads as thousands. Please type it without points: \"1000000\"."},
        {"0.500", true, NumberEntryResult::Number, 0.5, ""},
        // 31 characters are a number; 32 are refused whole, never read as their first 31.
        {"1.00000000000000000000000000000", false, NumberEntryResult::Number, 1.0, ""},
        {"1.00000000000000000000000000000e2", false, NumberEntryResult::TooLong, 0,
         "Please enter no more than 31 characters."},
        {"  1.0000000000000000000000000000  ", false, NumberEntryResult::Number, 1.0, ""},
        {"", false, NumberEntryResult::NotANumber, 0, "Please enter a number."},
        {"12 kPa", false, NumberEntryResult::NotANumber, 0, "Please enter a number."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        const NumberEntry entry = ReadNumberEntry(c.typed, c.german);
        EXPECT_EQ(entry.result, c.result);
        if (c.result == NumberEntryResult::Number) {
            EXPECT_EQ(entry.value, c.value);
        }
        EXPECT_EQ(NumberEntryMessage(entry), c.message);
    }
    // The message's pattern goes through the translator, its figures stay as typed.
    const NumberEntry thousands = ReadNumberEntry("15.000", true);
    const std::string german = NumberEntryMessage(thousands, [](const char* text) {
        return std::string(text).find("two ways") != std::string::npos
                   ? std::string("»%1« ist mehrdeutig: »%2« oder »%3«.")
                   : std::string(text);
    });
    EXPECT_EQ(german, "»15.000« ist mehrdeutig: »15000« oder »15,0«.");
}
