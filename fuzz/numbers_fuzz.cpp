// Fuzzes the number texts of the exchange and settings files. TextToInt and
// TextToFloat are held against a plain reading of their grammar (strtod gives the
// nearest double); FloatToText must print the general number format and read
// back to the same 15 digits.
#include <cerrno>
#include <cfloat>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

#include "MyFunc.h"

namespace {

[[noreturn]] void Fail(const char* what, const std::u16string& text) {
    std::fprintf(stderr, "number text broke an invariant: %s [%s]\n", what, Utf16ToUtf8(text).c_str());
    std::abort();
}

void Check(bool ok, const char* what, const std::u16string& text) {
    if (!ok) Fail(what, text);
}

// Bytes to UTF-16: ASCII as itself, the rest to units a reader meets by mistake.
std::u16string ToUnits(const uint8_t* data, size_t size) {
    static const char16_t kOdd[16] = {0xFF10, 0xFF11, 0x3000, 0x00A0, 0xFF0E, 0xFF0D, 0x0660, 0x2212,
                                      0xD800, 0xDC00, 0xFFFD, 0x0000, 0x00B2, 0xFF45, 0x221E, 0x0009};
    std::u16string s;
    for (size_t i = 0; i < size; ++i) s += data[i] < 0x80 ? char16_t(data[i]) : kOdd[data[i] & 15];
    return s;
}

bool IsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }
int HexValue(char16_t c) {
    if (IsDigit(c)) return c - u'0';
    if (c >= u'a' && c <= u'f') return c - u'a' + 10;
    if (c >= u'A' && c <= u'F') return c - u'A' + 10;
    return -1;
}

// The integer grammar: blanks, a sign, decimal digits or "$"/"x"/"0x" and up to
// eight significant hex digits. nullopt when the text is not a valid integer.
std::optional<int32_t> ReferenceInt(const std::u16string& s) {
    size_t i = 0;
    while (i < s.size() && s[i] == u' ') ++i;
    bool neg = false;
    if (i < s.size() && (s[i] == u'+' || s[i] == u'-')) neg = s[i++] == u'-';
    const std::u16string rest = s.substr(i);
    size_t hexStart = std::u16string::npos;
    if (!rest.empty() && (rest[0] == u'$' || rest[0] == u'x' || rest[0] == u'X'))
        hexStart = 1;
    else if (rest.size() >= 2 && rest[0] == u'0' && (rest[1] == u'x' || rest[1] == u'X'))
        hexStart = 2;
    if (hexStart != std::u16string::npos) {
        if (rest.size() == hexStart) return std::nullopt;
        uint64_t v = 0;
        int significant = 0;
        for (size_t k = hexStart; k < rest.size(); ++k) {
            const int h = HexValue(rest[k]);
            if (h < 0) return std::nullopt;
            if (significant > 0 || h != 0) ++significant;
            if (significant > 8) return std::nullopt;
            v = v * 16 + static_cast<uint64_t>(h);
        }
        const uint32_t bits = static_cast<uint32_t>(v);
        return static_cast<int32_t>(neg ? 0u - bits : bits);
    }
    if (rest.empty()) return std::nullopt;
    int64_t v = 0;
    for (char16_t c : rest) {
        if (!IsDigit(c)) return std::nullopt;
        v = v * 10 + (c - u'0');
        if (v > 2147483648LL) return std::nullopt;
    }
    if (neg) v = -v;
    if (v > INT32_MAX || v < INT32_MIN) return std::nullopt;
    return static_cast<int32_t>(v);
}

enum class TFloatRef { Invalid, Value, OutOfRange };

// The real grammar: blanks, a sign, digits with at most one full stop, an optional
// exponent with at least one digit. The value is strtod's, the nearest double.
TFloatRef ReferenceFloat(const std::u16string& s, double& value) {
    size_t i = 0;
    while (i < s.size() && s[i] == u' ') ++i;
    std::string ascii;
    if (i < s.size() && (s[i] == u'+' || s[i] == u'-')) ascii += static_cast<char>(s[i++]);
    if (i == s.size()) return TFloatRef::Invalid;
    bool dot = false;
    size_t digits = 0;
    for (; i < s.size() && (IsDigit(s[i]) || s[i] == u'.'); ++i) {
        if (s[i] == u'.') {
            if (dot) return TFloatRef::Invalid;
            dot = true;
        } else {
            ++digits;
        }
        ascii += static_cast<char>(s[i]);
    }
    if (i < s.size()) {
        if (s[i] != u'e' && s[i] != u'E') return TFloatRef::Invalid;
        ascii += 'e';
        ++i;
        if (i < s.size() && (s[i] == u'+' || s[i] == u'-')) ascii += static_cast<char>(s[i++]);
        size_t expDigits = 0;
        for (; i < s.size() && IsDigit(s[i]); ++i, ++expDigits) ascii += static_cast<char>(s[i]);
        if (expDigits == 0 || i < s.size()) return TFloatRef::Invalid;
    }
    if (digits == 0) {
        value = 0;  // "." or "-." with or without an exponent reads as 0
        return TFloatRef::Value;
    }
    errno = 0;
    value = std::strtod(ascii.c_str(), nullptr);
    if (errno == ERANGE) return TFloatRef::OutOfRange;
    return TFloatRef::Value;
}

// The general number format: "-"? digits ("." digits)? ("E" "-"? digits)?, at
// most 15 significant digits, no trailing fraction zeros, no plus sign.
void CheckGeneralFormat(double v, const std::u16string& s) {
    if (std::isnan(v)) return Check(s == u"NAN", "NaN not printed as NAN", s);
    if (std::isinf(v)) return Check(s == (v < 0 ? u"-INF" : u"INF"), "infinity misprinted", s);
    Check(!s.empty(), "empty number text", s);
    size_t i = 0;
    if (s[0] == u'-') ++i;
    Check((i == 1) == (v < 0 && s != u"0"), "sign does not match the value", s);
    const size_t e = s.find(u'E');
    const std::u16string mant = s.substr(i, e == std::u16string::npos ? std::u16string::npos : e - i);
    Check(!mant.empty() && IsDigit(mant[0]) && IsDigit(mant.back()), "mantissa malformed", s);
    const size_t dot = mant.find(u'.');
    int significant = 0;
    bool started = false;
    for (size_t k = 0; k < mant.size(); ++k) {
        if (k == dot) continue;
        Check(IsDigit(mant[k]), "stray character in the mantissa", s);
        if (mant[k] != u'0') started = true;
        if (started) ++significant;
    }
    if (dot != std::u16string::npos) {
        Check(mant.find(u'.', dot + 1) == std::u16string::npos, "two separators", s);
        Check(mant.back() != u'0', "trailing zero after the separator", s);
    }
    if (e == std::u16string::npos) {
        Check(significant <= 15, "more than 15 digits", s);
        if (v != 0) {
            const double a = std::fabs(v);
            Check(a >= 0.99995e-4 && a < 1e15, "fixed form outside 1E-4..1E15", s);
            Check(mant.size() == 1 || mant[0] != u'0' || mant[1] == u'.', "leading zero", s);
        }
    } else {
        Check(significant <= 15, "more than 15 significant digits", s);
        Check(mant[0] != u'0' && (dot == std::u16string::npos || dot == 1), "scientific mantissa not d.ddd", s);
        size_t k = e + 1;
        bool negExp = false;
        if (k < s.size() && s[k] == u'-') negExp = true, ++k;
        Check(k < s.size() && s[k] != u'0', "exponent empty or with a leading zero", s);
        int exp = 0;
        for (; k < s.size(); ++k) {
            Check(IsDigit(s[k]), "stray character in the exponent", s);
            exp = exp * 10 + (s[k] - u'0');
        }
        if (negExp) exp = -exp;
        Check(exp >= 15 || exp <= -5, "scientific form for a fixed-form magnitude", s);
    }
}

void CheckPrinted(double v) {
    const std::u16string s = FloatToText(v);
    CheckGeneralFormat(v, s);
    std::u16string appended = u"x";
    AppendFloatText(appended, v);
    Check(appended == u"x" + s, "AppendFloatText differs from FloatToText", s);
    // Fifteen digits always survive a trip through a double.
    const double a = std::fabs(v);
    if (std::isfinite(v) && (v == 0 || (a >= DBL_MIN && a <= 1e308))) {
        const double back = TextToFloat(s);
        Check(std::fabs(back - v) <= a * 1e-14, "printed value reads back elsewhere", s);
        Check(FloatToText(back) == s, "printed value does not print the same again", s);
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    SetRegionalSeparatorsForTest(u'.', u',');
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::u16string text = ToUnits(data, size);

    const std::optional<int32_t> wantInt = ReferenceInt(text);
    const int32_t gotInt = TextToInt(text);
    Check(gotInt == wantInt.value_or(0), "TextToInt disagrees with the integer grammar", text);
    Check(TextToInt(IntToText(gotInt)) == gotInt, "IntToText does not read back", text);

    double want = 0;
    const TFloatRef kind = ReferenceFloat(text, want);
    const double got = TextToFloat(text);
    if (kind == TFloatRef::Invalid) Check(got == 0, "invalid real text not read as 0", text);
    if (kind == TFloatRef::Value) Check(got == want, "TextToFloat is not the nearest double", text);
    if (kind != TFloatRef::OutOfRange) CheckPrinted(got);

    // The raw bits as a double too: NaNs, infinities, subnormals, huge values.
    if (size >= 8) {
        double raw;
        std::memcpy(&raw, data, sizeof raw);
        CheckPrinted(raw);
        if (std::isfinite(raw)) CheckPrinted(std::nearbyint(raw));
    }
    return 0;
}
