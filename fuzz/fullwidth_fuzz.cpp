// Fuzzes ToFullWidth and the text length of the dimension value. The output of
// ToFullWidth holds no half-width unit, is never longer than its input, leaves
// surrogates and control characters alone, and converting it again changes
// nothing; its run length is whole characters only.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "MyFunc.h"

namespace {

void Check(bool ok, const char* what, const std::u16string& text) {
    if (ok) return;
    std::fprintf(stderr, "width conversion broke an invariant: %s [%s]\n", what, Utf16ToUtf8(text).c_str());
    std::abort();
}

// Bytes to UTF-16, dense in what the conversion tables hold: ASCII, the
// half-width katakana block, and some units on either side of the tables.
std::u16string ToUnits(const uint8_t* data, size_t size) {
    static const char16_t kOther[16] = {0xD83D, 0xDE00, 0xD800, 0xDFFF, 0x3000, 0x30AC, 0xFF9F, 0xFFA0,
                                        0xFF60, 0xFF5E, 0x00A0, 0x6F22, 0xFFE5, 0x309B, 0x0000, 0x007F};
    std::u16string s;
    for (size_t i = 0; i < size; ++i) {
        const uint8_t b = data[i];
        if (b < 0x80)
            s += char16_t(b);
        else if (b < 0xC0)
            s += char16_t(0xFF61 + (b - 0x80));
        else
            s += kOther[b & 15];
    }
    return s;
}

size_t CountIf(const std::u16string& s, bool (*pred)(char16_t)) {
    size_t n = 0;
    for (char16_t c : s) n += pred(c) ? 1 : 0;
    return n;
}

bool IsSurrogate(char16_t c) { return c >= 0xD800 && c <= 0xDFFF; }
bool IsControl(char16_t c) { return c < 0x20 || c == 0x7F; }

// Characters as TextRunLength counts them: a high surrogate followed by a low one is one.
double Characters(const std::u16string& s) {
    double n = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] >= 0xD800 && s[i] <= 0xDBFF && i + 1 < s.size() && s[i + 1] >= 0xDC00 && s[i + 1] <= 0xDFFF) ++i;
        n += 1;
    }
    return n;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    // First byte: width and spacing in whole paper millimetres, so every sum is exact.
    const double width = data[0] & 15, spacing = data[0] >> 4;
    const std::u16string in = ToUnits(data + 1, size - 1);
    const std::u16string out = ToFullWidth(in);

    Check(out.size() <= in.size(), "output longer than input", in);
    Check(2 * out.size() >= in.size(), "more than a voiced pair per output unit", in);
    for (char16_t c : out) Check(!IsHalfWidthUnit(c), "half-width unit left in the output", in);
    Check(CountIf(out, IsSurrogate) == CountIf(in, IsSurrogate), "surrogates changed", in);
    // DEL is not half-width and passes unchanged like the control characters.
    Check(CountIf(out, IsControl) == CountIf(in, IsControl), "control characters changed", in);
    Check(ToFullWidth(out) == out, "converting twice changes the text", in);

    const double full = TextRunLength(out, width, spacing);
    Check(full == Characters(out) * (width + spacing), "full-width text not whole characters", in);
    const double half = TextRunLength(in, width, spacing);
    Check(half <= full && 2 * half >= full, "half-width text not between half and whole", in);
    Check(TextRunLength(std::u16string(), width, spacing) == 0, "empty text has a length", in);
    return 0;
}
