// Texts the user types or pastes into the dialog's one-line fields: the number in
// a field, the control characters a paste brings, and the text as the host's file
// will hold it.
#include <string>

#include "MyFunc.h"

namespace {

// Blanks a user leaves around a number: half-width, full-width (input method on), tab.
bool IsFieldBlank(char16_t c) { return c == u' ' || c == u'\u3000' || c == u'\t'; }

// A number typed with the input method on, in half-width; other characters as they are.
char16_t HalfWidthNumberChar(char16_t c) {
    if (c >= u'\uFF10' && c <= u'\uFF19') return static_cast<char16_t>(u'0' + (c - u'\uFF10'));
    switch (c) {
        case u'\uFF0B': return u'+';
        case u'\uFF0D':               // full-width hyphen-minus
        case u'\u2212': return u'-';  // minus sign
        case u'\uFF0E': return u'.';
        case u'\uFF25': return u'E';
        case u'\uFF45': return u'e';
        default: return c;
    }
}

// C0, DEL and C1.
bool IsControl(char16_t c) { return c < 0x20 || (c >= 0x7F && c <= 0x9F); }

}  // namespace

// The files read "." and "-" as 0; in a field they are a slip, not a zero, so the
// number needs a digit before its exponent.
bool FieldToFloat(const std::u16string& text, double& value) {
    value = 0;
    size_t first = 0, last = text.size();
    while (first < last && IsFieldBlank(text[first])) ++first;
    while (last > first && IsFieldBlank(text[last - 1])) --last;
    if (first == last) return true;  // an empty field stays 0

    std::u16string number;
    number.reserve(last - first);
    bool digit = false, exponent = false;
    for (size_t k = first; k < last; ++k) {
        const char16_t c = HalfWidthNumberChar(text[k]);
        if (c == u'e' || c == u'E') exponent = true;
        if (c >= u'0' && c <= u'9' && !exponent) digit = true;
        number += c;
    }
    if (!digit) return false;
    return TryParseFloat(number.data(), number.data() + number.size(), value);
}

// The settings file holds one value a line and the answer one statement a line: a
// line break or tab pasted into a field must not split its value.
std::u16string BlankControls(const std::u16string& text) {
    std::u16string out;
    out.reserve(text.size());
    for (size_t k = 0; k < text.size(); ++k) {
        const char16_t c = text[k];
        if (c == u'\r' && k + 1 < text.size() && text[k + 1] == u'\n') ++k;
        out += IsControl(c) ? u' ' : c;
    }
    return out;
}

// Through the writer's own encoders and the reader's decoder, so the dialog shows the
// "?" the host will find, as many as the answer holds.
std::u16string AsWrittenText(const std::u16string& text, bool utf8) {
    if (utf8) return Utf8ToUtf16(Utf16ToUtf8(text));
    const std::string bytes = EncodeAnsi(text);
    std::u16string back;
    DecodeTextInto(bytes.data(), bytes.size(), TTextEncoding::Ansi, back);
    return back;
}
