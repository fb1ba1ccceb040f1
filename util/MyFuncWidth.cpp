// Half-width to full-width characters, for the dimension value when the user asks
// for it: voiced kana pairs first, then ASCII, then half-width katakana.
#include "MyFunc.h"

namespace {

// Half-width kana with their voiced or semi-voiced mark, combined into one character.
constexpr char16_t kVoicedHalf[] = u"ｳﾞｶﾞｷﾞｸﾞｹﾞｺﾞｻﾞｼﾞｽﾞｾﾞｿﾞﾀﾞﾁﾞﾂﾞﾃﾞﾄﾞﾊﾞﾋﾞﾌﾞﾍﾞﾎﾞﾊﾟﾋﾟﾌﾟﾍﾟﾎﾟ";
constexpr char16_t kVoicedFull[] = u"ヴガギグゲゴザジズゼゾダヂヅデドバビブベボパピプペポ";

// U+FF61..U+FF9F in order. The two marks become U+309B and the degree sign, as the
// host has always shown them.
constexpr char16_t kKanaFull[] =
    u"。「」、・ヲァィゥェォャュョッーアイウエオカキクケコサシスセソタチツテトナニヌネノハヒフヘホマミムメモヤユヨラリ"
    u"ルレロワン゛°";

static_assert(sizeof kVoicedHalf / sizeof(char16_t) == 2 * 26 + 1);
static_assert(sizeof kVoicedFull / sizeof(char16_t) == 26 + 1);
static_assert(sizeof kKanaFull / sizeof(char16_t) == 63 + 1);

char16_t FullWidthAscii(char16_t c) {
    switch (c) {
        case u' ': return u'\u3000';
        case u'"': return u'\u201D';
        case u'\'': return u'\u2019';
        case u'\\': return u'\uFFE5';
        default: return static_cast<char16_t>(c + 0xFEE0);
    }
}

}  // namespace

std::u16string ToFullWidth(const std::u16string& text) {
    std::u16string out;
    out.reserve(text.size());
    const size_t n = text.size();
    for (size_t i = 0; i < n; ++i) {
        const char16_t c = text[i];
        if (i + 1 < n && (text[i + 1] == u'\uFF9E' || text[i + 1] == u'\uFF9F')) {
            size_t k = 0;
            while (k < 26 && !(kVoicedHalf[2 * k] == c && kVoicedHalf[2 * k + 1] == text[i + 1])) ++k;
            if (k < 26) {
                out += kVoicedFull[k];
                ++i;
                continue;
            }
        }
        if (c >= 0x20 && c <= 0x7E)
            out += FullWidthAscii(c);
        else if (c >= 0xFF61 && c <= 0xFF9F)
            out += kKanaFull[c - 0xFF61];
        else
            out += c;
    }
    return out;
}
