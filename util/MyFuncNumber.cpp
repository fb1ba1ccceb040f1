// Numbers as text: the number format of the exchange file and the settings file.
// Integers are plain decimal; reals are written with 15 significant digits and
// always with a full stop, because the program reads them back with TextToFloat.
#include <bit>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>

#include "MyFunc.h"
#include "MyFuncExact.h"

namespace {

constexpr int kSigDigits = 15;

constexpr char kDigitPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

// Powers of ten that are exact doubles.
constexpr double kPow10[23] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                               1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

inline bool IsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

inline int HexValue(char16_t c) {
    if (c >= u'0' && c <= u'9') return c - u'0';
    if (c >= u'a' && c <= u'f') return c - u'a' + 10;
    if (c >= u'A' && c <= u'F') return c - u'A' + 10;
    return -1;
}

// Parses "d.ddde±XX" as written by std::to_chars in scientific form: the digits
// go to digits (point dropped), the exponent to exp10; returns the digit count.
int SplitScientific(const char* first, const char* last, char* digits, int& exp10) {
    int n = 0;
    const char* p = first;
    for (; p != last && *p != 'e'; ++p)
        if (*p != '.') digits[n++] = *p;
    int e = 0;
    bool negative = false;
    if (p != last) ++p;  // 'e'
    if (p != last && (*p == '+' || *p == '-')) negative = *p++ == '-';
    for (; p != last; ++p) e = e * 10 + (*p - '0');
    exp10 = negative ? -e : e;
    return n;
}

// The common case of coordinates from 1E-8 up to 1E15: scale to a 15-digit integer
// exactly and round it half away from zero. False when the value is outside.
bool RoundFifteenFast(double a, char* digits, int& count, int& exp10) {
    if (!(a >= 1e-8 && a < 1e15)) return false;
    const int e2 = static_cast<int>((std::bit_cast<uint64_t>(a) >> 52) & 0x7FF) - 1023;  // a in [2^e2, 2^(e2+1))
    int e = (e2 * 78913) >> 18;  // floor(log10 2^e2): floor(log10 a) is e or e + 1
    double hi, lo;
    for (int attempt = 0;; ++attempt) {
        const int k = kSigDigits - 1 - e;
        if (k < 0 || k > 22 || attempt > 1) return false;
        ExactProduct(a, kPow10[k], hi, lo);  // 10^k is exact for k up to 22
        // Is the exact product at least 1E15? Then e was one too small.
        if (hi > 1e15 || (hi == 1e15 && lo >= 0)) {
            ++e;
            continue;
        }
        break;
    }
    // hi < 2^50: the integer part and the fraction of hi are exact.
    uint64_t whole = static_cast<uint64_t>(hi);
    const double below = (hi - static_cast<double>(whole)) - 0.5;  // exact: a multiple of hi's unit
    if (below >= -lo) ++whole;                                     // the exact fraction is a half or more
    if (whole >= 1000000000000000u) {
        whole /= 10;
        ++e;
    }
    if (whole < 100000000000000u) return false;  // cannot happen: the product was at least 1E14

    // Drop trailing zeros (at most 14), then write the digits two at a time.
    int n = kSigDigits;
    for (int zeros : {8, 4, 2, 1}) {
        const uint64_t unit = static_cast<uint64_t>(kPow10[zeros]);
        if (whole % unit == 0) {
            whole /= unit;
            n -= zeros;
        }
    }
    char* p = digits + n;
    while (whole >= 100) {
        const auto pair = static_cast<size_t>(whole % 100);
        whole /= 100;
        p -= 2;
        p[0] = kDigitPairs[2 * pair];
        p[1] = kDigitPairs[2 * pair + 1];
    }
    if (whole >= 10) {
        p -= 2;
        p[0] = kDigitPairs[2 * whole];
        p[1] = kDigitPairs[2 * whole + 1];
    } else {
        *--p = static_cast<char>('0' + whole);
    }
    count = n;
    exp10 = e;
    return true;
}

// Rounds a positive finite value to at most 15 significant digits, half away from
// zero on its exact binary value. std::to_chars rounds ties to even, so it only
// supplies the digits; the decision is made here on the truncated digit that follows.
int RoundSignificant(double a, int keep, char* digits, int& exp10) {
    char buf[800];
    // Shortest round-trip digits: when they need no more than 15 digits they are
    // exactly the 15-digit rounding of the value (no other 15-digit decimal lies
    // within half a unit of the binary value). Not so for subnormals, which have
    // fewer bits than that.
    std::to_chars_result r;
    int n;
    if (a >= std::numeric_limits<double>::min()) {
        r = std::to_chars(buf, buf + sizeof buf, a, std::chars_format::scientific);
        n = SplitScientific(buf, r.ptr, digits, exp10);
        if (n <= keep) return n;
    }

    // 17 correctly rounded digits show the digit after the kept ones, except when
    // they end in "50": then the true digits may be 49… carried up, so look at the
    // exact expansion (a double never has more than 767 significant digits).
    r = std::to_chars(buf, buf + sizeof buf, a, std::chars_format::scientific, keep + 1);
    n = SplitScientific(buf, r.ptr, digits, exp10);
    if (digits[keep] == '5' && digits[keep + 1] == '0') {
        r = std::to_chars(buf, buf + sizeof buf, a, std::chars_format::scientific, 766);
        char exact[800];
        SplitScientific(buf, r.ptr, exact, exp10);
        std::memcpy(digits, exact, static_cast<size_t>(keep + 1));
    }
    const bool up = digits[keep] >= '5';
    n = keep;
    if (up) {
        int i = n - 1;
        while (i >= 0 && digits[i] == '9') digits[i--] = '0';
        if (i >= 0) {
            ++digits[i];
        } else {
            digits[0] = '1';  // 999…9 carried into a new leading digit
            ++exp10;
        }
    }
    while (n > 1 && digits[n - 1] == '0') --n;
    return n;
}

// A number that std::from_chars finds out of range is beyond the double range
// either way: too small when its first significant digit, moved by the exponent,
// stands after the point. The mantissa holds wholeDigits digits before the point.
bool TooSmallForDouble(const char16_t* mantissa, const char16_t* end, int wholeDigits, int exponent) {
    int64_t order = wholeDigits;  // the first digit's place: 10^(order - 1)
    for (const char16_t* p = mantissa; p != end; ++p) {
        if (*p == u'.') continue;
        if (*p != u'0') break;  // a mantissa that is all zeros is 0, never out of range
        --order;
    }
    return order + exponent <= 0;
}

}  // namespace

// Optional blanks, optional sign, then decimal digits, or a hexadecimal number
// after "$", "x", "X", "0x" or "0X". Anything else, overflow included, reads as 0.
int32_t ParseInt(const char16_t* p, const char16_t* const end) {
    while (p != end && *p == u' ') ++p;
    bool negative = false;
    if (p != end && (*p == u'+' || *p == u'-')) negative = *p++ == u'-';
    if (p == end) return 0;

    bool hex = false;
    if (*p == u'$' || *p == u'x' || *p == u'X') {
        hex = true;
        ++p;
    } else if (*p == u'0' && end - p > 1 && (p[1] == u'x' || p[1] == u'X')) {
        hex = true;
        p += 2;
    }
    if (p == end) return 0;

    if (hex) {
        uint32_t v = 0;
        int significant = 0;
        for (; p != end; ++p) {
            int d = HexValue(*p);
            if (d < 0) return 0;
            if (significant > 0 || d != 0) {
                if (++significant > 8) return 0;
            }
            v = (v << 4) | static_cast<uint32_t>(d);
        }
        if (negative) v = 0u - v;
        return static_cast<int32_t>(v);
    }

    uint64_t v = 0;
    const uint64_t limit = negative ? 2147483648u : 2147483647u;
    for (; p != end; ++p) {
        if (!IsDigit(*p)) return 0;
        v = v * 10 + static_cast<uint64_t>(*p - u'0');
        if (v > limit) return 0;
    }
    if (negative) return static_cast<int32_t>(0u - static_cast<uint32_t>(v));
    return static_cast<int32_t>(v);
}

int32_t TextToInt(const std::u16string& text) { return ParseInt(text.data(), text.data() + text.size()); }

std::u16string IntToText(int32_t n) {
    char buf[16];
    auto r = std::to_chars(buf, buf + sizeof buf, n);
    return std::u16string(buf, r.ptr);
}

// Optional blanks, optional sign, digits with at most one full stop (either side
// may be empty, so "." is 0), then an optional exponent with at least one digit.
// Nothing may follow. Text outside this grammar and a value beyond the double range
// are refused: 0, and refused() tells the caller that wants to know (it returns 0).
// A value too small for a double is 0. A template so that the hot path's refused()
// costs nothing.
template <class Refused>
static double ReadFloat(const char16_t* p, const char16_t* const end, Refused refused) {
    while (p != end && *p == u' ') ++p;
    bool negative = false;
    if (p != end && (*p == u'+' || *p == u'-')) negative = *p++ == u'-';
    if (p == end) return refused();
    const char16_t* const number = p;

    // The digits, accumulated as an integer; beyond 19 digits w is not used.
    uint64_t w = 0;
    unsigned d;
    while (p != end && (d = static_cast<unsigned>(*p) - u'0') <= 9) {
        w = w * 10 + d;
        ++p;
    }
    int digitCount = static_cast<int>(p - number);
    int fraction = 0;
    if (p != end && *p == u'.') {
        const char16_t* const first = ++p;
        while (p != end && (d = static_cast<unsigned>(*p) - u'0') <= 9) {
            w = w * 10 + d;
            ++p;
        }
        fraction = static_cast<int>(p - first);
        digitCount += fraction;
    }
    int exponent = 0;
    if (p != end) {
        if (*p != u'e' && *p != u'E') return refused();
        ++p;
        bool negativeExponent = false;
        if (p != end && (*p == u'+' || *p == u'-')) negativeExponent = *p++ == u'-';
        if (p == end) return refused();
        while (p != end && (d = static_cast<unsigned>(*p) - u'0') <= 9) {
            if (exponent < 100000) exponent = exponent * 10 + static_cast<int>(d);
            ++p;
        }
        if (p != end) return refused();
        if (negativeExponent) exponent = -exponent;
    }
    if (digitCount == 0) return negative ? -0.0 : 0.0;  // ".", ".e5": zero

    // An integer below 2^53 and a power of ten that a double holds exactly: one
    // correctly rounded multiplication or division gives the nearest double.
    const int scale = exponent - fraction;
    if (digitCount <= 19 && w <= (uint64_t{1} << 53) && scale >= -22 && scale <= 22) {
        const double v = static_cast<double>(w);
        const double r = scale < 0 ? v / kPow10[-scale] : v * kPow10[scale];
        return negative ? -r : r;
    }

    // Everything else: the validated text as bytes for std::from_chars.
    const size_t length = static_cast<size_t>(end - number);
    char local[64];
    std::string heap;
    char* bytes = local;
    if (length > sizeof local) {
        heap.resize(length);
        bytes = heap.data();
    }
    for (size_t k = 0; k < length; ++k) bytes[k] = static_cast<char>(number[k]);
    double v = 0;
    auto r = std::from_chars(bytes, bytes + length, v, std::chars_format::general);
    if (r.ec == std::errc::result_out_of_range)  // too small reads as +0, as it always has
        return TooSmallForDouble(number, end, digitCount - fraction, exponent) ? 0.0 : refused();
    if (r.ec != std::errc() || r.ptr != bytes + length) return refused();
    return negative ? -v : v;
}

double ParseFloat(const char16_t* first, const char16_t* const last) {
    return ReadFloat(first, last, [] { return 0.0; });
}

bool TryParseFloat(const char16_t* first, const char16_t* last, double& value) {
    bool ok = true;
    value = ReadFloat(first, last, [&ok] {
        ok = false;
        return 0.0;
    });
    return ok;
}

double TextToFloat(const std::u16string& text) { return ParseFloat(text.data(), text.data() + text.size()); }

// The characters go out as ASCII bytes: each writer widens them, or not, itself.
size_t FloatChars(double value, char* buf) {
    if (std::isnan(value)) return std::strlen(std::strcpy(buf, "NAN"));
    if (std::isinf(value)) return std::strlen(std::strcpy(buf, value < 0 ? "-INF" : "INF"));
    if (value == 0) {
        buf[0] = '0';  // negative zero too
        return 1;
    }

    char digits[32];
    int s = 0;
    int n = 0;
    const double a = std::fabs(value);
    if (!RoundFifteenFast(a, digits, n, s)) n = RoundSignificant(a, kSigDigits, digits, s);

    int k = 0;
    if (value < 0) buf[k++] = '-';
    if (s >= kSigDigits || s < -4) {
        buf[k++] = digits[0];
        if (n > 1) {
            buf[k++] = '.';
            for (int j = 1; j < n; ++j) buf[k++] = digits[j];
        }
        buf[k++] = 'E';
        if (s < 0) buf[k++] = '-';
        auto r = std::to_chars(buf + k, buf + k + 8, s < 0 ? -s : s);
        k = static_cast<int>(r.ptr - buf);
    } else if (s < 0) {
        buf[k++] = '0';
        buf[k++] = '.';
        for (int j = -1; j > s; --j) buf[k++] = '0';
        for (int j = 0; j < n; ++j) buf[k++] = digits[j];
    } else {
        const int whole = s + 1;
        for (int j = 0; j < whole; ++j) buf[k++] = j < n ? digits[j] : '0';
        if (n > whole) {
            buf[k++] = '.';
            for (int j = whole; j < n; ++j) buf[k++] = digits[j];
        }
    }
    return static_cast<size_t>(k);
}

void AppendFloatText(std::u16string& out, double value) {
    char buf[kFloatTextMax];
    const size_t k = FloatChars(value, buf);
    const size_t at = out.size();
    out.resize(at + k);
    for (size_t j = 0; j < k; ++j) out[at + j] = static_cast<char16_t>(buf[j]);
}

void AppendFloatText(std::string& out, double value) {
    char buf[kFloatTextMax];
    out.append(buf, FloatChars(value, buf));
}

std::u16string FloatToText(double value) {
    std::u16string text;
    AppendFloatText(text, value);
    return text;
}
