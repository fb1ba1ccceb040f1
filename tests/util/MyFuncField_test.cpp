// Texts typed or pasted into the dialog's one-line fields: numbers typed with the
// input method on, control characters from a paste, characters the code page lacks.
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "MyFunc.h"

namespace {

std::string Shown(const std::u16string& text) { return Utf16ToUtf8(text); }

uint64_t Bits(double x) {
    uint64_t b;
    std::memcpy(&b, &x, sizeof b);
    return b;
}

// What the input method gives for a half-width number: every printable ASCII
// character has its full-width form 0xFEE0 above it.
std::u16string FullWidth(const std::u16string& text) {
    std::u16string out;
    for (char16_t c : text) out += static_cast<char16_t>(c + 0xFEE0);
    return out;
}

}  // namespace

TEST(FieldNumber, TypedTexts) {
    struct {
        std::u16string text;
        bool ok;
        double want;
    } rows[] = {
        {u"２", true, 2},
        {u"０．５", true, 0.5},
        {u"2 ", true, 2},
        {u"　２　", true, 2},
        {u"\t2\t", true, 2},
        {u" 　2.5 \t", true, 2.5},
        {u"－３", true, -3},
        {u"\u22123", true, -3},  // the minus sign
        {u"＋２", true, 2},
        {u"１ｅ３", true, 1000},
        {u"１Ｅ－３", true, 0.001},
        {u"２.５", true, 2.5},  // half and full width mixed
        {u"１２３４５６．７８９", true, 123456.789},
        {u"1e3", true, 1000},
        {u".5", true, 0.5},
        {u"-.5", true, -0.5},
        {u"1.", true, 1},
        {u"1e-999", true, 0},  // too small for a double: 0, as the files read it
        // An empty field stays 0.
        {u"", true, 0},
        {u"  ", true, 0},
        {u"　", true, 0},
        {u"\t", true, 0},
        // Not a number.
        {u"2mm", false, 0},
        {u"２ｍｍ", false, 0},
        {u"2 mm", false, 0},
        {u"1,5", false, 0},
        {u"１，５", false, 0},
        {u"abc", false, 0},
        {u"1 2", false, 0},
        {u"１　２", false, 0},
        {u"- 3", false, 0},
        {u"--3", false, 0},
        {u"ー３", false, 0},  // the long vowel mark is no minus
        {u"0x10", false, 0},
        {u"1e", false, 0},
        {u"1e999", false, 0},
        {u"-1e999", false, 0},
        {u"nan", false, 0},
        {u"inf", false, 0},
        {u"NAN", false, 0},
        {u"-INF", false, 0},
        {u"2\n", false, 0},  // a line break is no blank here: BlankControls comes first
        // No digit: a slip, though the files read these as 0.
        {u".", false, 0},
        {u"．", false, 0},
        {u"-", false, 0},
        {u"－", false, 0},
        {u"e5", false, 0},
        {u"-.e5", false, 0},
    };
    for (const auto& r : rows) {
        double value = -1;
        EXPECT_EQ(FieldToFloat(r.text, value), r.ok) << Shown(r.text);
        EXPECT_EQ(value, r.want) << Shown(r.text);
    }
}

// A half-width number reads to the bit as TextToFloat reads it, and its full-width
// form the same.
TEST(FieldNumber, SameBitsAsTextToFloat) {
    const std::u16string texts[] = {
        u"0",
        u"-0",
        u"+7",
        u"1",
        u"2.5",
        u"-3.25",
        u".5",
        u"-.5",
        u"1.",
        u"1e3",
        u"1E-3",
        u"0.1",
        u"0.3",
        u"1e22",
        u"1e23",
        u"-0.0",
        u"1e-400",
        u"4.9e-324",
        u"2.2250738585072014e-308",
        u"1.7976931348623157e308",
        u"123456.789012345",
        u"9007199254740993",
    };
    for (const auto& text : texts) {
        const double want = TextToFloat(text);
        double half = -1, full = -1;
        EXPECT_TRUE(FieldToFloat(text, half)) << Shown(text);
        EXPECT_TRUE(FieldToFloat(FullWidth(text), full)) << Shown(text);
        EXPECT_EQ(Bits(half), Bits(want)) << Shown(text);
        EXPECT_EQ(Bits(full), Bits(want)) << Shown(text);
    }
}

TEST(FieldText, BlankControls) {
    struct {
        std::u16string text;
        std::u16string want;
    } rows[] = {
        {u"\r", u" "},
        {u"\n", u" "},
        {u"\r\n", u" "},
        {u"\n\r", u"  "},
        {u"\r\r\n", u"  "},
        {u"a\r\nb", u"a b"},
        {u"a\r\n\r\nb", u"a  b"},
        {u"a\tb", u"a b"},
        {u"\x01", u" "},
        {u"\x1b", u" "},
        {u"\x1f", u" "},
        {u"\x7f", u" "},
        {std::u16string(1, u'\0'), u" "},
        {u"\u0080", u" "},
        {u"\u0085", u" "},  // next line
        {u"\u009f", u" "},
        {u"2\x1b[0m", u"2 [0m"},
        // Kept.
        {u"", u""},
        {u" ~", u" ~"},
        {u"\u00a0", u"\u00a0"},  // no-break space
        {u"\u3000", u"\u3000"},
        {u"𠮷", u"𠮷"},
        {u"\xD842", u"\xD842"},  // a lone surrogate
        {u"寸法 ⌀12", u"寸法 ⌀12"},
    };
    for (const auto& r : rows) EXPECT_EQ(BlankControls(r.text), r.want) << Shown(r.text);
}

// Expected as Python's cp932 codec writes them (errors="replace") and reads them back.
TEST(FieldText, AsWrittenInCodePage932) {
    ASSERT_EQ(EncodeAnsi(u"寸"), "\x90\xA1") << "the ANSI code page is not 932 (under Wine: LANG=ja_JP.UTF-8)";
    struct {
        std::u16string text;
        std::u16string want;
    } rows[] = {
        {u"⌀", u"?"},
        {u"Ø", u"?"},
        {u"€", u"?"},
        {u"𠮷", u"?"},  // one character, one "?"
        {u"¥", u"?"},
        {u"\u2212", u"?"},  // the minus sign has only a look-alike: no best fit
        {u"\xD842", u"?"},  // a lone surrogate
        {u"a⌀b", u"a?b"},
        {u"2𠮷3", u"2?3"},
        {u"⌀Ø€𠮷", u"????"},
        {u"寸法", u"寸法"},
        {u"ｱ", u"ｱ"},
        {u"ｱｲｳ寸", u"ｱｲｳ寸"},
        {u"①髙＼～－", u"①髙＼～－"},
        {u"C:\\jww~1", u"C:\\jww~1"},
        {u"a\r\nb", u"a\r\nb"},
        {u"", u""},
    };
    for (const auto& r : rows) EXPECT_EQ(AsWrittenText(r.text, false), r.want) << Shown(r.text);
}

// UTF-8 holds every character; only a lone surrogate, which no file holds, is written
// as the replacement character.
TEST(FieldText, AsWrittenInUtf8) {
    struct {
        std::u16string text;
        std::u16string want;
    } rows[] = {
        {u"⌀Ø€", u"⌀Ø€"},           {u"𠮷", u"𠮷"}, {u"寸法ｱ", u"寸法ｱ"}, {u"\u2212", u"\u2212"},
        {u"a\xD842z", u"a\uFFFDz"}, {u"", u""},
    };
    for (const auto& r : rows) EXPECT_EQ(AsWrittenText(r.text, true), r.want) << Shown(r.text);
}
