// Numbers as text: the format of every number in the exchange and settings files.
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "MyFunc.h"

namespace {

std::string Narrow(const std::u16string& text) { return std::string(text.begin(), text.end()); }

// The exact decimal digits of x (a double has at most 767).
std::string ExactDigits(double x) {
    char buf[800];
    auto r = std::to_chars(buf, buf + sizeof buf, std::fabs(x), std::chars_format::scientific, 766);
    std::string digits;
    for (const char* p = buf; p != r.ptr && *p != 'e'; ++p)
        if (*p != '.') digits += *p;
    return digits;
}

// The independent reference for the round trip: std::to_chars rounds the exact
// value to 15 significant digits, ties to even. An exact tie goes away from zero,
// as the next double away from zero does.
double Rounded15(double x) {
    char buf[64];
    auto near = std::to_chars(buf, buf + sizeof buf, std::fabs(x), std::chars_format::scientific, 16);
    if (near.ptr - buf > 17 && buf[16] == '5' && buf[17] == '0') {  // possibly a tie: look closer
        const std::string exact = ExactDigits(x);
        if (exact[15] == '5' && exact.find_first_not_of('0', 16) == std::string::npos) x = std::nextafter(x, x * 2);
    }
    auto r = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::scientific, 14);
    double y = 0;
    std::from_chars(buf, r.ptr, y);
    return y;
}

int SignificantDigits(const std::string& text) {
    std::string mantissa = text.substr(0, text.find('E'));
    std::string digits;
    for (char c : mantissa)
        if (c >= '0' && c <= '9') digits += c;
    const size_t first = digits.find_first_not_of('0');
    return first == std::string::npos ? 0 : static_cast<int>(digits.size() - first);
}

// One number text, read alone and as a range with more digits behind it: both give
// want to the bit (a negative zero stays negative).
void Verify(std::u16string_view text, double want) {
    const std::u16string alone(text);
    const std::u16string line = alone + u"5e9";
    const double whole = TextToFloat(alone);
    const double range = ParseFloat(line.data(), line.data() + text.size());
    EXPECT_EQ(whole, want) << Narrow(alone);
    EXPECT_EQ(range, want) << Narrow(alone);
    EXPECT_EQ(std::signbit(whole), std::signbit(want)) << Narrow(alone);
    EXPECT_EQ(std::signbit(range), std::signbit(want)) << Narrow(alone);
}

void VerifyInt(std::u16string_view text, int32_t want) {
    const std::u16string alone(text);
    const std::u16string line = alone + u"59";
    EXPECT_EQ(TextToInt(alone), want) << Narrow(alone);
    EXPECT_EQ(ParseInt(line.data(), line.data() + text.size()), want) << Narrow(alone);
}

}  // namespace

TEST(NumberText, BoolToFlag) {
    EXPECT_EQ(BoolToFlag(true), u"1");
    EXPECT_EQ(BoolToFlag(false), u"0");
}

TEST(NumberText, TextToInt) {
    struct {
        std::u16string text;
        int32_t want;
    } rows[] = {
        {u"12", 12},
        {u" 12", 12},
        {u"   -12", -12},
        {u"12 ", 0},
        {u"+7", 7},
        {u"-0", 0},
        {u"0012", 12},
        {u"$1F", 31},
        {u"0x1F", 31},
        {u"0X1f", 31},
        {u"x1F", 31},
        {u"X1F", 31},
        {u"-$1F", -31},
        {u"$FFFFFFFF", -1},
        {u"$7FFFFFFF", 2147483647},
        {u"$80000000", INT32_MIN},
        {u"$00000000FF", 255},  // leading zeros are not significant
        {u"$100000000", 0},     // nine significant hexadecimal digits
        {u"$", 0},
        {u"0x", 0},
        {u"$G", 0},
        {u"0x-1", 0},
        {u"2147483647", 2147483647},
        {u"2147483648", 0},
        {u"-2147483648", INT32_MIN},
        {u"-2147483649", 0},
        {u"99999999999999999999", 0},
        {u"1.0", 0},
        {u"1,000", 0},
        {u"\uFF11\uFF12", 0},  // full-width digits
        {u"", 0},
        {u"   ", 0},
        {u"-", 0},
        {u"+", 0},
        {u"- 1", 0},
        {u"+-1", 0},
        {u"\t1", 0},
        {u"12a", 0},
        {u"1e3", 0},
    };
    for (const auto& r : rows) EXPECT_EQ(TextToInt(r.text), r.want) << Narrow(r.text);
}

// The range readers behind TextToFloat and TextToInt, one text a line.
TEST(NumberRanges, Float) {
    Verify(u"1e3", 1000);
    Verify(u"-1e3", -1000);
    Verify(u"12.5", 12.5);
    Verify(u"-0", -0.0);
    Verify(u"-0.0", -0.0);
    Verify(u"+0", 0);
    Verify(u".5", 0.5);
    Verify(u"5.", 5);
    Verify(u".", 0);
    Verify(u"-.", -0.0);
    Verify(u"", 0);
    Verify(u" 1.5", 1.5);
    Verify(u"1.5 ", 0);
    Verify(u"1e", 0);
    Verify(u"e5", 0);
    Verify(u"1.2.3", 0);
    Verify(u"0.1", 0.1);
    Verify(u"123456.789012345", 123456.789012345);
    Verify(u"-98765.4321098765", -98765.4321098765);
    Verify(u"1.23456789012345E-7", 1.23456789012345e-7);
    Verify(u"9007199254740993", 9007199254740992.0);  // beyond 2^53: the nearest double
    Verify(u"1e22", 1e22);
    Verify(u"1e23", 1e23);
    Verify(u"1e-400", 0);
    Verify(u"1e400", 0);
    Verify(u"4.9e-324", 4.9e-324);
    Verify(u"\uFF11", 0);  // a full-width digit is no digit
}

// The verdict behind TextToFloat's 0: read, or refused. A refused text reads as 0.
TEST(NumberRanges, TryParseFloat) {
    struct {
        std::u16string text;
        bool ok;
        double want;
    } rows[] = {
        {u"1e3", true, 1000},
        {u" -2.5", true, -2.5},
        {u".5", true, 0.5},
        {u"1.", true, 1},
        {u".", true, 0},
        {u"-.", true, -0.0},
        {u"e5", true, 0},
        {u"0.0000000001e309", true, 1e299},
        {u"0.00000000000000000001e-300", true, 1e-320},
        {u"4.9e-324", true, 4.9e-324},
        // Too small for a double: 0, never negative, as TextToFloat has always read it.
        {u"1e-400", true, 0},
        {u"-1e-400", true, 0},
        {u"123456789012345678901234567890e-400", true, 0},
        {u"", false, 0},
        {u"  ", false, 0},
        {u"-", false, 0},
        {u"+", false, 0},
        {u"1e", false, 0},
        {u"1e+", false, 0},
        {u"1.2.3", false, 0},
        {u"1.5 ", false, 0},
        {u"1,5", false, 0},
        {u"inf", false, 0},
        {u"nan", false, 0},
        {u"1e400", false, 0},
        {u"-1e400", false, 0},
        {u"2e308", false, 0},
        {u"100000000000000000000e300", false, 0},
        {u"0.000000000000000000001e330", false, 0},
    };
    for (const auto& r : rows) {
        const char16_t* first = r.text.data();
        double value = -1;
        EXPECT_EQ(TryParseFloat(first, first + r.text.size(), value), r.ok) << Narrow(r.text);
        EXPECT_EQ(value, r.want) << Narrow(r.text);
        EXPECT_EQ(std::signbit(value), std::signbit(r.want)) << Narrow(r.text);
        Verify(r.text, r.want);  // TextToFloat reads the same, a refused text as 0
    }
}

TEST(NumberRanges, Int) {
    VerifyInt(u"12", 12);
    VerifyInt(u"-12", -12);
    VerifyInt(u" 7", 7);
    VerifyInt(u"7 ", 0);
    VerifyInt(u"", 0);
    VerifyInt(u"-", 0);
    VerifyInt(u"0", 0);
    VerifyInt(u"$1F", 31);
    VerifyInt(u"0x1f", 31);
    VerifyInt(u"-$1F", -31);
    VerifyInt(u"$FFFFFFFF", -1);
    VerifyInt(u"$100000000", 0);
    VerifyInt(u"2147483647", 2147483647);
    VerifyInt(u"2147483648", 0);
    VerifyInt(u"-2147483648", INT32_MIN);
    VerifyInt(u"1.0", 0);
    VerifyInt(u"1e3", 0);
}

TEST(NumberText, IntToText) {
    struct {
        int32_t n;
        std::u16string want;
    } rows[] = {{0, u"0"},
                {7, u"7"},
                {-12, u"-12"},
                {1000000, u"1000000"},
                {INT32_MAX, u"2147483647"},
                {INT32_MIN, u"-2147483648"}};
    for (const auto& r : rows) EXPECT_EQ(IntToText(r.n), r.want) << r.n;
}

TEST(NumberText, TextToFloat) {
    struct {
        std::u16string text;
        double want;
    } rows[] = {
        {u".", 0},
        {u"-.5", -0.5},
        {u".5", 0.5},
        {u"5.", 5},
        {u"+1.5", 1.5},
        {u"1e3", 1000},
        {u"1E3", 1000},
        {u"1e+3", 1000},
        {u"1e-3", 0.001},
        {u"-2.5E-2", -0.025},
        {u"1E", 0},
        {u"1e+", 0},
        {u"1e3.5", 0},
        {u"1,5", 0},
        {u"1.5 ", 0},
        {u" 1.5", 1.5},
        {u"   -1234.5678901", -1234.5678901},
        {u"1234.5678901", 1234.5678901},
        {u"-0.000123", -0.000123},
        {u"0.1", 0.1},
        {u"", 0},
        {u"  ", 0},
        {u"-", 0},
        {u"+", 0},
        {u"--1", 0},
        {u"1.2.3", 0},
        {u"..", 0},
        {u"INF", 0},
        {u"-INF", 0},
        {u"NAN", 0},
        {u"0x10", 0},
        {u"\t1", 0},
        {u"\uFF11", 0},
        {u"1\u3000", 0},
        // Beyond the double range is not a number; below it is as near zero as it gets.
        {u"1e400", 0},
        {u"-1e400", 0},
        {u"1.7976931348623159e308", 0},
        {u"1.7976931348623157e308", 1.7976931348623157e308},
        {u"1e-400", 0},
        {u"4.9e-324", 4.9e-324},
        {u"2.2250738585072014e-308", 2.2250738585072014e-308},
        // Nearest double, however many digits are given.
        {u"0.1000000000000000055511151231257827021181583404541015625", 0.1},
        {u"9007199254740993", 9007199254740992.0},
        {u"9007199254740993.0000000000000000000000000000000000000001", 9007199254740994.0},
        {u"000000000000000000000000000000000000000000000000000000000000000000000001.5", 1.5},
    };
    for (const auto& r : rows) EXPECT_EQ(TextToFloat(r.text), r.want) << Narrow(r.text);
}

TEST(NumberText, FloatToText) {
    struct {
        double value;
        std::u16string want;
    } rows[] = {
        {0, u"0"},
        {-0.0, u"0"},
        {100, u"100"},
        {-2.5, u"-2.5"},
        {1234.56789, u"1234.56789"},
        {0.1 + 0.2, u"0.3"},
        {0.0001, u"0.0001"},
        {-0.000123, u"-0.000123"},
        {0.00001, u"1E-5"},
        {0.000015, u"1.5E-5"},
        {999999999999999, u"999999999999999"},
        {1E15, u"1E15"},
        {-1E15, u"-1E15"},
        {123456789012345678.0, u"1.23456789012346E17"},
        {1.0 / 3, u"0.333333333333333"},
        {2.0 / 3, u"0.666666666666667"},
        {1234.5678901, u"1234.5678901"},
        {1e100, u"1E100"},
        {-1.5e-100, u"-1.5E-100"},
        {5e-324, u"4.94065645841247E-324"},
        {1.7976931348623157e308, u"1.79769313486232E308"},
        {0.5, u"0.5"},
        {10, u"10"},
        {120000, u"120000"},
        {0.00012, u"0.00012"},
        // Exact ties go away from zero (the standard library would round to even).
        {123456789012344.5, u"123456789012345"},
        {-123456789012344.5, u"-123456789012345"},
        {100000000000000.5, u"100000000000001"},
        {0x1p-22, u"2.38418579101563E-7"},  // 2.384185791015625E-7
        // Rounding up carries into a new digit and into scientific form.
        {999999999999999.5, u"1E15"},
        {-999999999999999.5, u"-1E15"},
        {1000000000000000.5, u"1E15"},
        {9.9999999999999995e-5, u"0.0001"},
        // Seventeen digits end in 50, but the exact value lies below the half...
        {0x1.76f5609692a2dp+37, u"201304314578.329"},  // 201304314578.32949...
        {0x1.360fb024b3fbfp+22, u"5080044.03584283"},
        // ...or above it.
        {0x1.4b63bcf808557p+4, u"20.7118501366398"},
        {0x1.02475e879c4aep+33, u"8666397967.22104"},
        {0x1.4cb485e9ff16fp+52, u"5.8530112198373E15"},
        {std::numeric_limits<double>::infinity(), u"INF"},
        {-std::numeric_limits<double>::infinity(), u"-INF"},
        {std::numeric_limits<double>::quiet_NaN(), u"NAN"},
    };
    for (const auto& r : rows) EXPECT_EQ(FloatToText(r.value), r.want) << Narrow(r.want);
}

// The writers append in place; the text must be the same as FloatToText's.
TEST(NumberText, AppendFloatTextAppends) {
    std::u16string line = u"hp1";
    AppendFloatText(line, 0.1 + 0.2);
    line += u' ';
    AppendFloatText(line, -1E15);
    EXPECT_EQ(line, u"hp10.3 -1E15");
}

// Whatever the program writes it reads back as the value rounded to 15 digits,
// and in the form the readers accept: a full stop, no plus sign, at most 15 digits.
TEST(NumberText, RoundTripKeepsFifteenDigits) {
    std::mt19937_64 random(20240611);
    std::uniform_real_distribution<double> mantissa(1.0, 10.0);
    std::uniform_int_distribution<int> exponent(-12, 18);
    std::uniform_int_distribution<uint64_t> bits;
    for (int i = 0; i < 60000; ++i) {
        double x;
        if (i % 4 == 0) {
            uint64_t b = bits(random);
            std::memcpy(&x, &b, sizeof x);  // any bit pattern, all magnitudes
            if (!std::isfinite(x)) continue;
        } else {
            x = mantissa(random) * std::pow(10.0, exponent(random));
            if (i % 2) x = -x;
        }
        const std::u16string text = FloatToText(x);
        const std::string narrow = Narrow(text);
        ASSERT_EQ(TextToFloat(text), Rounded15(x)) << narrow << " from " << x;
        ASSERT_LE(SignificantDigits(narrow), 15) << narrow;
        ASSERT_EQ(narrow.find_first_not_of("-0123456789.E"), std::string::npos) << narrow;
    }
}

// Random number texts of every shape: valid ones read as the nearest double (as
// std::from_chars reads them), the rest as 0.
TEST(NumberText, TextToFloatMatchesTheNearestDouble) {
    std::mt19937_64 random(7);
    auto pick = [&random](int n) { return static_cast<int>(random() % static_cast<uint64_t>(n)); };
    for (int i = 0; i < 50000; ++i) {
        std::string text;
        const int sign = pick(3);
        if (sign == 1) text += '-';
        if (sign == 2) text += '+';
        const int whole = pick(12), fraction = pick(12);
        for (int k = 0; k < whole; ++k) text += static_cast<char>('0' + pick(10));
        const bool point = pick(4) != 0;
        if (point) text += '.';
        for (int k = 0; point && k < fraction; ++k) text += static_cast<char>('0' + pick(10));
        if (pick(3) == 0) {
            text += pick(2) ? 'e' : 'E';
            const int exponentSign = pick(3);
            if (exponentSign == 1) text += '-';
            if (exponentSign == 2) text += '+';
            text += std::to_string(pick(40));
        }
        const bool anyDigit = text.find_first_of("0123456789") < text.find_first_of("eE");
        const bool empty = text.empty() || text == "-" || text == "+";

        double want = 0;
        if (anyDigit && !empty) {
            const size_t start = text[0] == '-' || text[0] == '+' ? 1 : 0;
            auto r = std::from_chars(text.data() + start, text.data() + text.size(), want);
            ASSERT_EQ(r.ec, std::errc()) << text;
            ASSERT_EQ(r.ptr, text.data() + text.size()) << text;
            if (text[0] == '-') want = -want;
        }
        EXPECT_EQ(TextToFloat(std::u16string(text.begin(), text.end())), want) << text;
    }
}

// With a regional decimal comma the files still get a full stop.
TEST(NumberText, FloatToTextIgnoresRegionalSeparators) {
    SetRegionalSeparatorsForTest(u',', u'.');
    const std::u16string text = FloatToText(1234.5);
    SetRegionalSeparatorsForTest(0, 0);
    EXPECT_EQ(text, u"1234.5");
}

// Every text read as a range inside a longer line gives what TextToFloat and TextToInt
// give for the text alone, to the bit: the reader stops at the range's end.
TEST(NumberRanges, AgreeWithTheTextReaders) {
    std::vector<std::u16string> texts = {
        u"0",
        u"-0",
        u"+0",
        u"0.0",
        u"-0.0",
        u".",
        u"-.",
        u"+.",
        u"",
        u"-",
        u"+",
        u".5",
        u"-.5",
        u"5.",
        u"1e3",
        u"1E3",
        u"1e+3",
        u"1e-3",
        u"1E",
        u"1e+",
        u"e5",
        u".e5",
        u"1,5",
        u"1.5 ",
        u" 1.5",
        u"1..5",
        u"1.2.3",
        u"123456789012",
        u"99999999999",
        u"1e400",
        u"-1e400",
        u"1e-400",
        u"4.9e-324",
        u"2.2250738585072014e-308",
        u"1.7976931348623157e308",
        u"1.7976931348623159e308",
        u"0e999999999",
        u"00001.2500",
        u"0.1",
        u"0.3",
        u"1234.56789",
        u"-1234.567891234",
        u"9007199254740993",
        u"1.00000000000000011102230246251565",
        u"123456789012345678901234567890123456789",
        u"12345678901234567890123456789012345678901234",
        u"INF",
        u"NAN",
        u"inf",
        u"nan",
        u"0x1F",
        u"$1F",
        u"x1F",
        u"2147483647",
        u"2147483648",
        u"-2147483648",
        u"-2147483649",
        u"+7",
        u"007",
        u"1.0",
        u"１２",
        u"12a",
        u"--1",
        u"+-1",
        u"999999999",
        u"-999999999",
        u"1000000000",
        u"0000000000012",
        u"9007199254740992",
        u"9007199254740993",
        u"1e22",
        u"1e23",
        u"1e-22",
        u"1e-23",
        u"123456789012345678",
        u"1234567890123456789",
        u"12345678901234567890",
        u"0.1e-21",
        u"1234567890123456789e-22",
        u"1e9999",
        u"1e-9999",
        u"1e00022",
        u"5e-324",
        u"1E+308",
        u"-2.5E-3",
    };
    std::mt19937 rng(42);
    std::uniform_real_distribution<double> coord(-100000.0, 100000.0);
    std::uniform_int_distribution<int> digits(1, 19), exponent(-40, 40);
    for (int32_t i = 0; i < 20000; ++i) {
        texts.push_back(FloatToText(coord(rng)));
        texts.push_back(FloatToText(coord(rng) * 1e-7));
        char b[64];
        std::snprintf(b, sizeof b, "%.*g", digits(rng), coord(rng) * std::pow(10.0, exponent(rng)));
        texts.push_back(Utf8ToUtf16(b));
    }
    for (const std::u16string& t : texts) {
        const std::u16string line = u"7" + t + u"5e9";
        const char16_t* first = line.data() + 1;
        const char16_t* last = first + t.size();
        const double want = TextToFloat(t);
        const double got = ParseFloat(first, last);
        EXPECT_TRUE(got == want || (std::isnan(got) && std::isnan(want))) << Utf16ToUtf8(t);
        EXPECT_EQ(std::signbit(got), std::signbit(want)) << Utf16ToUtf8(t);
        EXPECT_EQ(ParseInt(first, last), TextToInt(t)) << Utf16ToUtf8(t);
    }
}
