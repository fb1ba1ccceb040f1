// One line of the exchange file cut into tokens.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "JwwGaibuInternal.h"

namespace {

std::vector<std::u16string> Tokens(const std::u16string& line) {
    TTokenLine tl;
    TokenizeLine(line.data(), line.size(), tl);
    std::vector<std::u16string> out;
    for (int32_t k = 0; k < tl.n; ++k) out.push_back(tl.s(k));
    return out;
}

}  // namespace

TEST(Tokenizer, CutsLinesIntoTokens) {
    using V = std::vector<std::u16string>;
    struct {
        std::u16string line;
        V want;
    } rows[] = {
        {u"hk 30", {u"hk", u"30"}},
        {u"  hk   30", {u"hk", u"30"}},    // leading blanks and runs of blanks
        {u"hk 30 ", {u"hk", u"30", u""}},  // a trailing blank leaves an empty token
        {u"   ", {u""}},
        {u"", {u""}},
        {u"file=C:\\draw\\a b.jww", {u"file=C:\\draw\\a b.jww"}},  // the blank after "=" stays
        {u"x =a b", {u"x", u"=a b"}},
        {u"cs 40 5 10 0 \"100", {u"cs", u"40", u"5", u"10", u"0", u"100"}},
        {u"ch 0 0 1 0 \"a \"b\" = c", {u"ch", u"0", u"0", u"1", u"0", u"a \"b\" = c"}},
        {u"ab\"cd ef", {u"abcd ef"}},  // the quotation mark joins its token
        {u"cn\"$ＭＳ 明朝", {u"cn$ＭＳ 明朝"}},
        {u"hk\t30", {u"hk", u"30"}},  // a tab separates like a blank
        {u"\t 1 \t\t2\t", {u"1", u"2", u""}},
        {u"ch 0 0 1 0 \"a\tb", {u"ch", u"0", u"0", u"1", u"0", u"a\tb"}},  // and is kept in the literal
        {u"ａ　ｂ", {u"ａ　ｂ"}},                                          // the full-width space is no separator
    };
    for (const auto& r : rows) EXPECT_EQ(Tokens(r.line), r.want) << Utf16ToUtf8(r.line);
}

// A line is read with its first 400 tokens; n never exceeds 400.
TEST(Tokenizer, KeepsTheFirst400Tokens) {
    std::u16string line = u"hrgb";
    for (int32_t k = 1; k < 10000; ++k) line += u" " + IntToText(k);
    TTokenLine tl;
    TokenizeLine(line.data(), line.size(), tl);
    EXPECT_EQ(tl.n, 400);
    EXPECT_EQ(tl.t(399), u"399");
    EXPECT_EQ(tl.t(400), u"");

    std::u16string exact = u"t0";
    for (int32_t k = 1; k < 400; ++k) exact += u" x";
    exact += u" ";
    TokenizeLine(exact.data(), exact.size(), tl);
    EXPECT_EQ(tl.n, 400);
    EXPECT_EQ(tl.t(399), u"x");
}

// Tokens are read where they lie in the line; only a token that a quotation mark
// interrupts is put together apart, and that store serves line after line.
TEST(Tokenizer, TokensLieInTheLine) {
    TTokenLine tl;
    const std::u16string line = u"  ci 10\t20 =a b";
    TokenizeLine(line.data(), line.size(), tl);
    ASSERT_EQ(tl.n, 4);
    EXPECT_EQ(tl.t(0).data(), line.data() + 2);
    EXPECT_EQ(tl.t(2).data(), line.data() + 8);
    EXPECT_EQ(tl.t(3).data(), line.data() + 11);
    EXPECT_EQ(tl.t(3), u"=a b");
    EXPECT_EQ(tl.lit, 3);

    const std::u16string joined = u"ch 1 2 ab\"cd ef", shorter = u"x\"y";
    TokenizeLine(joined.data(), joined.size(), tl);
    EXPECT_EQ(tl.t(3), u"abcd ef");
    TokenizeLine(shorter.data(), shorter.size(), tl);
    EXPECT_EQ(tl.n, 1);
    EXPECT_EQ(tl.t(0), u"xy");
    EXPECT_EQ(tl.lit, 0);
}
