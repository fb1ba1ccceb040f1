// Half-width to full-width, as the dimension value shows when the user asks for it.
#include <string>

#include <gtest/gtest.h>

#include "MyFunc.h"

TEST(FullWidth, ToFullWidth) {
    struct {
        std::u16string text, want;
    } rows[] = {
        {u"1,234.5", u"１，２３４．５"},
        {u"-12", u"－１２"},
        {u"1.5E-5", u"１．５Ｅ－５"},
        {u" ", u"\u3000"},
        {u"\\", u"￥"},
        {u"\"", u"\u201D"},
        {u"'", u"\u2019"},
        {u"!", u"！"},
        {u"~", u"～"},
        {u"azAZ", u"ａｚＡＺ"},
        {u"ｶﾞ", u"ガ"},
        {u"ｶ", u"カ"},
        {u"ﾞ", u"゛"},
        {u"ﾟ", u"°"},
        {u"ﾞｶ", u"゛カ"},
        {u"ﾜﾞ", u"ワ゛"},
        {u"ｦﾞ", u"ヲ゛"},
        {u"ｳﾞ", u"ヴ"},
        {u"ﾊﾞﾊﾟﾎﾟﾎﾞ", u"バパポボ"},
        {u"ｶﾞｷ", u"ガキ"},
        {u"ｱｲｳｴｵ", u"アイウエオ"},
        {u"｡｢｣､･ｰﾝ", u"。「」、・ーン"},
        {u"ｶﾟ", u"カ°"},  // not a pair of the table
        {u"寸法１２", u"寸法１２"},
        {u"ガ", u"ガ"},
        {u"\t\x7F", u"\t\x7F"},
        {u"\U0001F600", u"\U0001F600"},
        {u"", u""},
    };
    for (const auto& r : rows) EXPECT_EQ(ToFullWidth(r.text), r.want) << r.text.size();
}

// Every printable ASCII character but the three exceptions moves up by 0xFEE0.
TEST(FullWidth, AsciiMovesToTheFullWidthBlock) {
    for (char16_t c = 0x21; c <= 0x7E; ++c) {
        if (c == u'"' || c == u'\'' || c == u'\\') continue;
        EXPECT_EQ(ToFullWidth(std::u16string(1, c)), std::u16string(1, static_cast<char16_t>(c + 0xFEE0)))
            << static_cast<int>(c);
    }
}

// Each half-width katakana has its own full-width counterpart, none left as it was.
TEST(FullWidth, HalfWidthKatakanaAreAllConverted) {
    std::u16string all;
    for (char16_t c = 0xFF61; c <= 0xFF9F; ++c) all += c;
    const std::u16string full = ToFullWidth(all);
    ASSERT_EQ(full.size(), all.size());  // marks after ﾞ/ﾟ are not voiced pairs here
    for (char16_t c : full) EXPECT_FALSE(c >= 0xFF61 && c <= 0xFF9F) << static_cast<int>(c);
}
