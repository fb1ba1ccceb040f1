// Dimension values as the user reads them: fixed decimals, grouping, trimming,
// rounding modes, and the packed colour.
#include <cmath>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "MyFunc.h"

namespace {

std::string Narrow(const std::u16string& text) {
    std::string out;
    for (char16_t c : text) out += c < 0x80 ? static_cast<char>(c) : '#';
    return out;
}

// Separators set for one test, the system's restored afterwards.
class RegionalSeparators : public ::testing::Test {
   protected:
    void TearDown() override { SetRegionalSeparatorsForTest(0, 0); }
};

}  // namespace

TEST(ValueFormat, FormatFixed) {
    SetRegionalSeparatorsForTest(u'.', u',');
    struct {
        double value;
        int32_t decimals;
        std::u16string want;
    } rows[] = {
        {2.5, 0, u"3"},
        {-2.5, 0, u"-3"},
        {0.5, 3, u"0.500"},
        {-0.0004, 3, u"0.000"},  // rounds to zero: no sign
        {-0.0005, 3, u"-0.001"},
        {0, 0, u"0"},
        {0, 2, u"0.00"},
        {-0.0, 2, u"0.00"},
        {0.4, 0, u"0"},
        {0.5, 0, u"1"},
        {0.125, 2, u"0.13"},  // exact tie: away from zero
        {-0.125, 2, u"-0.13"},
        {1.005, 2, u"1.00"},  // the double lies below 1.005
        {2.675, 2, u"2.67"},
        {1.45, 1, u"1.4"},
        {999.9996, 3, u"1000.000"},
        {1234567.5, 2, u"1234567.50"},
        {123.456, 8, u"123.45600000"},
        {0.00049, 3, u"0.000"},
        {6e-7, 6, u"0.000001"},
        {5e-7, 6, u"0.000000"},  // the double lies below the half
        {1e-30, 2, u"0.00"},
        {123456789012345678.0, 2, u"123456789012345680.00"},
        // Only the first 18 significant digits count (0.1 is 0.1000000000000000055…).
        {0.1, 18, u"0.100000000000000005"},
        // Out-of-range decimals are brought into 0..18.
        {2.5, -1, u"3"},
        {0.1, 25, u"0.100000000000000005"},
        // 1E18 and more: the general number format.
        {1e18, 2, u"1E18"},
        {-1e18, 2, u"-1E18"},
        {std::numeric_limits<double>::infinity(), 2, u"INF"},
        {std::numeric_limits<double>::quiet_NaN(), 2, u"NAN"},
    };
    for (const auto& r : rows) EXPECT_EQ(FormatFixed(r.value, r.decimals), r.want) << r.value << " " << r.decimals;
    SetRegionalSeparatorsForTest(0, 0);
}

TEST(ValueFormat, FormatGrouped) {
    SetRegionalSeparatorsForTest(u'.', u',');
    struct {
        double value;
        int32_t decimals;
        std::u16string want;
    } rows[] = {
        {1234567.5, 2, u"1,234,567.50"},
        {123, 0, u"123"},
        {1234, 0, u"1,234"},
        {-1234567, 0, u"-1,234,567"},
        {999.5, 0, u"1,000"},
        {100000, 1, u"100,000.0"},
        {0.5, 3, u"0.500"},
        {-0.0004, 3, u"0.000"},
        {123456789012345678.0, 0, u"123,456,789,012,345,680"},
        {1e18, 0, u"1E18"},
    };
    for (const auto& r : rows) EXPECT_EQ(FormatGrouped(r.value, r.decimals), r.want) << r.value << " " << r.decimals;
    SetRegionalSeparatorsForTest(0, 0);
}

TEST_F(RegionalSeparators, FormatUsesTheUsersSeparators) {
    SetRegionalSeparatorsForTest(u',', u'.');
    EXPECT_EQ(FormatFixed(1234.5, 2), u"1234,50");
    EXPECT_EQ(FormatGrouped(1234567.5, 2), u"1.234.567,50");
    EXPECT_EQ(FormatFixed(3, 0), u"3");
    SetRegionalSeparatorsForTest(u'.', u'\u00A0');
    EXPECT_EQ(FormatGrouped(-1234567.25, 1), u"-1\u00A0234\u00A0567.3");
}

TEST_F(RegionalSeparators, OverrideAndRestore) {
    const char16_t decimal = RegionalDecimalSeparator();
    const char16_t thousand = RegionalThousandSeparator();
    SetRegionalSeparatorsForTest(u',', u' ');
    EXPECT_EQ(RegionalDecimalSeparator(), u',');
    EXPECT_EQ(RegionalThousandSeparator(), u' ');
    SetRegionalSeparatorsForTest(0, 0);
    EXPECT_EQ(RegionalDecimalSeparator(), decimal);
    EXPECT_EQ(RegionalThousandSeparator(), thousand);
#ifndef _WIN32
    EXPECT_EQ(decimal, u'.');
    EXPECT_EQ(thousand, u',');
#endif
}

TEST_F(RegionalSeparators, TrimFractionZeros) {
    SetRegionalSeparatorsForTest(u'.', u',');
    struct {
        std::u16string text, want;
    } rows[] = {
        {u"12.500", u"12.5"},    {u"12.000", u"12"},   {u"0.000", u"0"},   {u"1,234.50", u"1,234.5"},
        {u"1.50E-5", u"1.5E-5"}, {u"100", u"100"},     {u"1200", u"1200"}, {u"-0.10", u"-0.1"},
        {u"1.0E18", u"1E18"},    {u"", u""},           {u".", u""},        {u"10.", u"10"},
        {u"1E10", u"1E10"},      {u"1.5e00", u"1.5e"},  // only an upper-case E sets the exponent apart
    };
    for (const auto& r : rows) EXPECT_EQ(TrimFractionZeros(r.text), r.want) << Narrow(r.text);
}

// Under a regional decimal comma the point is a thousands separator: 1.000 is a
// thousand and must not shrink to 1.
TEST_F(RegionalSeparators, TrimFractionZerosFollowsTheDecimalSeparator) {
    SetRegionalSeparatorsForTest(u',', u'.');
    struct {
        std::u16string text, want;
    } rows[] = {
        {u"1.000", u"1.000"},
        {u"1.000,50", u"1.000,5"},
        {u"12,000", u"12"},
        {u"0,000", u"0"},
    };
    for (const auto& r : rows) EXPECT_EQ(TrimFractionZeros(r.text), r.want) << Narrow(r.text);
    EXPECT_EQ(TrimFractionZeros(FormatGrouped(1000, 0)), u"1.000");
    EXPECT_EQ(TrimFractionZeros(FormatGrouped(1000.5, 3)), u"1.000,5");
}

TEST(ValueFormat, RoundDigits) {
    struct {
        double value;
        int32_t decimals, mode;
        double want;
    } rows[] = {
        {1.25, 1, 2, 1.3},
        {-1.25, 1, 2, -1.3},
        {1.29, 1, 0, 1.2},
        {-1.29, 1, 0, -1.2},
        {1.004, 1, 1, 1.0},
        {1.05, 1, 1, 1.1},
        {-1.05, 1, 1, -1.1},
        {1.24, 1, 2, 1.2},
        {2.5, 0, 2, 3},
        {2.4, 0, 1, 3},
        {2.05, 0, 1, 2},
        {2.9, 0, 0, 2},
        {1234.5678, 2, 2, 1234.57},
        {1234.5678, 2, 0, 1234.56},
        {1234.5678, 2, 7, 1234.57},
        {2.5, 15, 2, 3},
        {2.5, -1, 2, 3},
        {2.4, 15, 0, 2},
        {0, 3, 1, 0},
        {123.456, 14, 0, 123.456},
    };
    for (const auto& r : rows)
        EXPECT_DOUBLE_EQ(RoundDigits(r.value, r.decimals, r.mode), r.want)
            << r.value << " " << r.decimals << " " << r.mode;
}

TEST(ValueFormat, PackRGB) {
    EXPECT_EQ(PackRGB(0, 0, 0), 0);
    EXPECT_EQ(PackRGB(255, 0, 128), 255 + 128 * 65536);
    EXPECT_EQ(PackRGB(1, 2, 3), 1 + 2 * 256 + 3 * 65536);
    EXPECT_EQ(PackRGB(255, 255, 255), 0xFFFFFF);
    EXPECT_EQ(PackRGB(256, 0, 0), 256);  // not masked
    EXPECT_EQ(PackRGB(-1, 0, 0), -1);
    EXPECT_EQ(PackRGB(0, 0, 256), 0x1000000);
}
