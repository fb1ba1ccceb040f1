// Text files to UTF-16 and back: byte-order marks, code page 932, broken bytes.
#include <string>

#include <gtest/gtest.h>

#include "MyFunc.h"

namespace {

const std::u16string kJapanese = u"寸法線ｱｲｳ、テキスト 12.5";
// The same text in code page 932.
const std::string kJapaneseCp932 = "\x90\xA1\x96\x40\x90\xFC\xB1\xB2\xB3\x81\x41\x83\x65\x83\x4C\x83\x58\x83\x67 12.5";

// Bytes of a literal, embedded zeros included.
template <size_t N>
std::string Bytes(const char (&literal)[N]) {
    return std::string(literal, N - 1);
}

std::string Hex(const std::string& bytes) {
    static const char digits[] = "0123456789ABCDEF";
    std::string out;
    for (unsigned char b : bytes) {
        out += digits[b >> 4];
        out += digits[b & 15];
        out += ' ';
    }
    return out;
}

std::string Utf16Bytes(const std::u16string& text, bool bigEndian) {
    std::string out;
    for (char16_t c : text) {
        const char hi = static_cast<char>(c >> 8), lo = static_cast<char>(c & 0xFF);
        out += bigEndian ? hi : lo;
        out += bigEndian ? lo : hi;
    }
    return out;
}

}  // namespace

TEST(TextCodec, DecodeTextByMark) {
    const std::u16string text = u"hk 30\r\n寸法 \U0002000B";
    struct {
        std::string bytes;
        TTextEncoding encoding;
    } rows[] = {
        {"\xEF\xBB\xBF" + Utf16ToUtf8(text), TTextEncoding::Utf8Bom},
        {"\xFF\xFE" + Utf16Bytes(text, false), TTextEncoding::Utf16LE},
        {"\xFE\xFF" + Utf16Bytes(text, true), TTextEncoding::Utf16BE},
    };
    for (const auto& r : rows) {
        TTextEncoding found = TTextEncoding::Ansi;
        EXPECT_EQ(DecodeText(r.bytes, &found), text) << Hex(r.bytes);
        EXPECT_EQ(found, r.encoding) << Hex(r.bytes);
    }
}

TEST(TextCodec, DecodeTextWithoutMarkIsAnsi) {
    TTextEncoding found = TTextEncoding::Utf8Bom;
    EXPECT_EQ(DecodeText("hs 1 1\r\n", &found), u"hs 1 1\r\n");
    EXPECT_EQ(found, TTextEncoding::Ansi);
    found = TTextEncoding::Utf8Bom;
    EXPECT_EQ(DecodeText("", &found), u"");
    EXPECT_EQ(found, TTextEncoding::Ansi);
    EXPECT_EQ(DecodeText("\xEF\xBB\xBF"), u"");
    EXPECT_EQ(DecodeText("\xFF\xFE"), u"");
    // Without the out-parameter it still decodes.
    EXPECT_EQ(DecodeText(Bytes("\xFE\xFF\x00\x41"), nullptr), u"A");
}

TEST(TextCodec, BrokenBytesBecomeReplacementCharacters) {
    struct {
        std::string bytes;
        std::u16string want;
    } rows[] = {
        {"\xEF\xBB\xBF"
         "a\xFF"
         "b",
         u"a\uFFFDb"},
        {"\xEF\xBB\xBF"
         "a\xE5\xAF",
         u"a\uFFFD"},  // cut off at the end
        {"\xEF\xBB\xBF"
         "\xE5\xAF"
         "x",
         u"\uFFFDx"},  // cut off before an ASCII byte
        {"\xEF\xBB\xBF"
         "\xC0\x80",
         u"\uFFFD\uFFFD"},  // overlong
        {"\xEF\xBB\xBF"
         "\xED\xA0\x80",
         u"\uFFFD\uFFFD\uFFFD"},  // an encoded surrogate
        {"\xEF\xBB\xBF"
         "\xF4\x90\x80\x80",
         u"\uFFFD\uFFFD\uFFFD\uFFFD"},  // beyond U+10FFFF
        {"\xEF\xBB\xBF"
         "\x80",
         u"\uFFFD"},
        {"\xEF\xBB\xBF"
         "\xF0\x9F\x98\x80",
         u"\U0001F600"},
        {Bytes("\xFF\xFE"
               "A\x00"
               "B"),
         u"A\uFFFD"},  // odd length
        {Bytes("\xFE\xFF"
               "\x00"
               "A\x30"),
         u"A\uFFFD"},
        {"\xFF\xFE"
         "A",
         u"\uFFFD"},
    };
    for (const auto& r : rows) EXPECT_EQ(DecodeText(r.bytes), r.want) << Hex(r.bytes);
}

TEST(TextCodec, Utf8BothWays) {
    const std::u16string text = u"A\u00E9\u3042\U0001F600~";
    const std::string utf8 = "A\xC3\xA9\xE3\x81\x82\xF0\x9F\x98\x80~";
    EXPECT_EQ(Utf16ToUtf8(text), utf8);
    EXPECT_EQ(Utf8ToUtf16(utf8), text);
    EXPECT_EQ(EncodeUtf8Bom(text), "\xEF\xBB\xBF" + utf8);
    EXPECT_EQ(EncodeUtf8Bom(u""), "\xEF\xBB\xBF");
    // A surrogate without its partner cannot be written: U+FFFD.
    EXPECT_EQ(Utf16ToUtf8(std::u16string(1, u'\xD800') + u"a"),
              "\xEF\xBF\xBD"
              "a");
    EXPECT_EQ(Utf16ToUtf8(std::u16string(1, u'\xDC00')), "\xEF\xBF\xBD");
}

// The form for texts held in memory keeps even a lone surrogate, and is UTF-8 otherwise.
TEST(TextCodec, Wtf8KeepsEveryText) {
    const std::u16string pair = u"A\u3042\U0001F600";
    EXPECT_EQ(Utf16ToWtf8(pair), Utf16ToUtf8(pair));
    const std::u16string texts[] = {pair, std::u16string(1, u'\xD800') + u"a", u"a" + std::u16string(1, u'\xDFFF'),
                                    std::u16string{u'\xDC00', u'\xD800'}, u""};
    for (const auto& t : texts) EXPECT_EQ(Wtf8ToUtf16(Utf16ToWtf8(t)), t) << Hex(Utf16ToUtf8(t));
    EXPECT_EQ(Utf16ToWtf8(std::u16string(1, u'\xD800')), "\xED\xA0\x80");
}

// The host's Japanese files: code page 932 both ways.
TEST(TextCodec, AnsiCodePage932BothWays) {
    ASSERT_EQ(Hex(EncodeAnsi(u"寸")), Hex("\x90\xA1"))
        << "the ANSI code page is not 932 (under Wine: LANG=ja_JP.UTF-8)";
    TTextEncoding found = TTextEncoding::Utf8Bom;
    EXPECT_EQ(DecodeText(kJapaneseCp932, &found), kJapanese);
    EXPECT_EQ(found, TTextEncoding::Ansi);
    EXPECT_EQ(Hex(EncodeAnsi(kJapanese)), Hex(kJapaneseCp932));
    EXPECT_EQ(EncodeAnsi(u"hk 30\r\n"), "hk 30\r\n");
    EXPECT_EQ(EncodeAnsi(u""), "");
    // Code page 932 keeps byte 5C as the backslash and 7E as the tilde.
    EXPECT_EQ(DecodeText("C:\\jww~1"), u"C:\\jww~1");
    EXPECT_EQ(Hex(EncodeAnsi(u"①髙＼～－")), Hex("\x87\x40\xFB\xFC\x81\x5F\x81\x60\x81\x7C"));
    EXPECT_EQ(DecodeText("\x87\x40\xFB\xFC\x81\x5F\x81\x60\x81\x7C"), u"①髙＼～－");
}

// Byte 80 is a character of its own in Windows' code page 932.
TEST(TextCodec, AnsiByte80) {
    EXPECT_EQ(DecodeText("a\x80"
                         "b"),
              u"a\u0080b");
    EXPECT_EQ(Hex(EncodeAnsi(u"a\u0080b")), Hex("a\x80"
                                                "b"));
}

// No best-fit look-alikes: what the code page lacks is written as "?".
TEST(TextCodec, AnsiWritesQuestionMarkForMissingCharacters) {
    struct {
        std::u16string text;
        std::string want;
    } rows[] = {
        {u"\u20AC", "?"},          // euro sign
        {u"\u2212", "?"},          // minus sign, not the full-width hyphen-minus
        {u"\u301C", "?"},          // wave dash, not the full-width tilde
        {u"\u00A5", "?"},          // yen sign, not the backslash
        {u"a\U0001F600b", "a?b"},  // one character, one "?"
        {u"\u00E9t\u00E9", "?t?"}, {std::u16string(1, u'\xD800'), "?"}, {u"\u5BF8\u20AC\u6CD5", "\x90\xA1?\x96\x40"},
    };
    for (const auto& r : rows) EXPECT_EQ(Hex(EncodeAnsi(r.text)), Hex(r.want)) << r.text.size();
}

TEST(TextCodec, AnsiBrokenBytesBecomeReplacementCharacters) {
    struct {
        std::string bytes;
        std::u16string want;
    } rows[] = {
        {"a\x81", u"a\uFFFD"},    // a lead byte cut off by the end
        {"\x81 b", u"\uFFFD b"},  // a lead byte without a valid second byte
        {"\x90\xA1\x81\x0D\x0A", u"寸\uFFFD\r\n"},
        {"\x85\x40", u"\uFFFD@"},  // an unassigned double-byte code
    };
    for (const auto& r : rows) EXPECT_EQ(DecodeText(r.bytes), r.want) << Hex(r.bytes);
}
