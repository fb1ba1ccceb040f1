// Text primitives: positions and lengths in UTF-16 code units counted from 0.
#include "MyFunc.h"

std::u16string BoolToFlag(bool flag) { return flag ? u"1" : u"0"; }

int32_t TextLength(const std::u16string& text) { return static_cast<int32_t>(text.size()); }

// Outside the text there is no character: an empty text, never a crash.
std::u16string CharAt(const std::u16string& text, int32_t index) {
    if (index < 0 || index >= TextLength(text)) return std::u16string();
    return std::u16string(1, text[static_cast<size_t>(index)]);
}

int32_t TextPos(const std::u16string& sub, const std::u16string& text) {
    if (sub.empty() || text.empty()) return -1;
    const size_t at = text.find(sub);
    return at == std::u16string::npos ? -1 : static_cast<int32_t>(at);
}

std::u16string TextFrom(const std::u16string& text, int32_t index) {
    if (index < 0) index = 0;
    if (index >= TextLength(text)) return std::u16string();
    return text.substr(static_cast<size_t>(index));
}

// A start below 0 counts as 0 without shortening the count: TextMid(abc, -1, 2) is ab.
std::u16string TextMid(const std::u16string& text, int32_t index, int32_t count) {
    if (index < 0) index = 0;
    if (index >= TextLength(text) || count < 0) return std::u16string();
    return text.substr(static_cast<size_t>(index), static_cast<size_t>(count));
}

// Drops blanks, full-width spaces and control characters; callers mostly ask
// whether anything is left.
std::u16string StripSpaces(const std::u16string& text) {
    std::u16string kept;
    kept.reserve(text.size());
    for (char16_t c : text)
        if (c > u' ' && c != u'\u3000') kept += c;
    return kept;
}

bool IsHalfWidthUnit(char16_t unit) {
    return (unit >= u' ' && unit <= u'~') || (unit >= u'\uFF61' && unit <= u'\uFF9F');
}

// The host's test compares the whole text with one-character bounds, so an empty
// text is not half-width; callers pass one code unit.
bool IsHalfWidth(const std::u16string& text) {
    return (text >= u" " && text <= u"~") || (text >= u"\uFF61" && text <= u"\uFF9F");
}

int32_t SurrogateKind(const std::u16string& text) {
    if (text.empty()) return 0;
    const char16_t c = text[0];
    if (c >= 0xD800 && c <= 0xDBFF) return 1;
    if (c >= 0xDC00 && c <= 0xDFFF) return 2;
    return 0;
}
