// Text primitives: UTF-16 code units, positions from 0, -1 for "not found".
#include <string>

#include <gtest/gtest.h>

#include "MyFunc.h"

namespace {

// Turns UTF-16 text into plain ASCII for the failure messages below. Each code unit at or above
// 0x80 becomes '#', so a failing row with "寸法" prints as "##" and the message stays readable in
// any console.
std::string Narrow(const std::u16string& text) {
    std::string out;
    for (char16_t c : text) out += c < 0x80 ? static_cast<char>(c) : '#';
    return out;
}

// Builds a one-unit string from a numeric code unit. The rows need it for lone surrogates such as
// 0xD800, which a u"" literal cannot hold.
std::u16string Unit(char16_t unit) { return std::u16string(1, unit); }

}  // namespace

TEST(TextPrimitives, TextLengthCountsCodeUnits) {
    EXPECT_EQ(TextLength(u""), 0);
    EXPECT_EQ(TextLength(u"abc"), 3);
    EXPECT_EQ(TextLength(u"寸法"), 2);
    EXPECT_EQ(TextLength(u"\U0002000B"), 2);  // outside the BMP: a surrogate pair
}

TEST(TextPrimitives, CharAt) {
    EXPECT_EQ(CharAt(u"abc", 0), u"a");
    EXPECT_EQ(CharAt(u"abc", 2), u"c");
    // Index 1 of the two-unit character U+2000B yields the lone low surrogate 0xDC0B, so CharAt
    // works on code units and never joins a pair.
    EXPECT_EQ(CharAt(u"\U0002000B", 1), std::u16string(1, u'\xDC0B'));
    // Outside the text: empty, never a crash.
    EXPECT_EQ(CharAt(u"abc", 3), u"");
    EXPECT_EQ(CharAt(u"abc", -1), u"");
    EXPECT_EQ(CharAt(u"", 0), u"");
}

TEST(TextPrimitives, TextPos) {
    struct {
        std::u16string sub, text;
        int32_t want;
    } rows[] = {
        {u"ln", u"hp12ln", 4}, {u"x", u"abc", -1}, {u"", u"abc", -1},     {u"a", u"", -1},       {u"", u"", -1},
        {u"ab", u"abab", 0},   {u"B", u"abc", -1}, {u"abcd", u"abc", -1}, {u"法", u"寸法値", 1},
    };
    // Searches are case sensitive ("B" is not found in "abc") and the first match wins ("ab" in
    // "abab" gives 0). An empty needle gives -1 even in empty text.
    for (const auto& r : rows) EXPECT_EQ(TextPos(r.sub, r.text), r.want) << Narrow(r.sub) << " in " << Narrow(r.text);
}

TEST(TextPrimitives, TextFromAndTextMid) {
    struct {
        std::u16string text;
        int32_t index;
        std::u16string from;
    } fromRows[] = {
        {u"abc", 1, u"bc"},  {u"abc", 3, u""},         {u"abc", 4, u""}, {u"abc", -5, u"abc"},
        {u"abc", 0, u"abc"}, {u"file=abc", 5, u"abc"}, {u"", 0, u""},
    };
    // An index past the end gives an empty result, and a negative index counts as 0, so -5 yields
    // all of "abc".
    for (const auto& r : fromRows) EXPECT_EQ(TextFrom(r.text, r.index), r.from) << Narrow(r.text) << " " << r.index;

    struct {
        std::u16string text;
        int32_t index, count;
        std::u16string mid;
    } midRows[] = {
        {u"abcdef", 2, 3, u"cde"},     {u"abc", 1, 10, u"bc"}, {u"abc", -1, 2, u"ab"},
        {u"abc", 3, 1, u""},           {u"abc", 0, 0, u""},    {u"abc", 0, -1, u""},
        {u"abc", 1, INT32_MAX, u"bc"}, {u"", 0, 1, u""},       {u"abc", INT32_MIN, 1, u"a"},
    };
    // TextMid clamps the index to 0 and keeps the count, so (-1, 2) gives "ab", not "a". The count
    // is cut to what remains, so INT32_MAX gives "bc" without overflow. A zero or negative count
    // gives an empty result.
    for (const auto& r : midRows)
        EXPECT_EQ(TextMid(r.text, r.index, r.count), r.mid) << Narrow(r.text) << " " << r.index << " " << r.count;
}

TEST(TextPrimitives, StripSpaces) {
    struct {
        std::u16string text, want;
    } rows[] = {
        {u"  \u3000\t\u3000 ", u""}, {u"a b\u3000c", u"abc"}, {u"\r\nx\x01y\x1F", u"xy"}, {u"", u""},
        {u"\u00A0", u"\u00A0"},  // a no-break space is kept
        {u"寸 法", u"寸法"},         {u"\x7F", u"\x7F"},
    };
    // Removes ASCII spaces, tabs, U+3000 and control units below 0x20. The no-break space U+00A0
    // and DEL 0x7F are kept.
    for (const auto& r : rows) EXPECT_EQ(StripSpaces(r.text), r.want) << Narrow(r.text);
}

TEST(TextPrimitives, IsHalfWidth) {
    struct {
        std::u16string text;
        bool want;
    } rows[] = {
        {u"A", true},       {u"~", true},      {u" ", true},     {u"\uFF71", true},   // ｱ
        {u"\uFF61", true},  {u"\uFF9F", true}, {u"あ", false},   {u"\uFF21", false},  // Ａ
        {u"\u00A0", false}, {u"\t", false},    {u"\x7F", false}, {u"\uFF60", false},
        {u"\uFFA0", false}, {u"", false},      {u"\x1F", false},
    };
    // True only for printable ASCII 0x20..0x7E and half-width katakana 0xFF61..0xFF9F. The
    // neighbours 0xFF60 and 0xFFA0 are false, and so is the empty string.
    for (const auto& r : rows) {
        EXPECT_EQ(IsHalfWidth(r.text), r.want) << Narrow(r.text);
        // IsHalfWidthUnit takes one char16_t, so it is checked against the same expectation only
        // on one-unit rows.
        if (r.text.size() == 1) {
            EXPECT_EQ(IsHalfWidthUnit(r.text[0]), r.want) << Narrow(r.text);
        }
    }
}

TEST(TextPrimitives, SurrogateKind) {
    const std::u16string pair = u"\U0001F600";
    struct {
        std::u16string text;
        int32_t want;
    } rows[] = {
        {pair.substr(0, 1), 1}, {pair.substr(1, 1), 2}, {pair, 1},         {u"A", 0},         {u"", 0},
        {u"\uD7FF", 0},         {Unit(0xD800), 1},      {Unit(0xDBFF), 1}, {Unit(0xDC00), 2}, {Unit(0xDFFF), 2},
        {u"\uE000", 0},
    };
    // Expected values are 1 for D800..DBFF, 2 for DC00..DFFF and 0 otherwise, with D7FF and E000
    // as the bounds. Only the first unit counts, so a whole pair gives 1. The message prints that
    // unit as a number, since Narrow would show only '#'.
    for (const auto& r : rows)
        EXPECT_EQ(SurrogateKind(r.text), r.want) << static_cast<int>(r.text.empty() ? 0 : r.text[0]);
}
