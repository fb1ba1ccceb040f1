// Dimension values as the user reads them: fixed decimals, thousands grouping and
// trailing-zero trimming with the user's regional separators; rounding modes; the
// packed colour value.
#include <charconv>
#include <cmath>

#include "MyFunc.h"

namespace {

constexpr int kJudgedDigits = 18;
constexpr int kMaxDecimals = 18;

// round(|value| × 10^decimals), half away from zero, as a decimal digit string.
// Only the first 18 significant digits of the exact binary value take part.
std::string ScaledDigits(double magnitude, int decimals) {
    if (magnitude == 0) return "0";
    // A double never has more than 767 significant digits: this is its exact value.
    char buf[800];
    auto r = std::to_chars(buf, buf + sizeof buf, magnitude, std::chars_format::scientific, 766);
    std::string digits;
    const char* p = buf;
    for (; p != r.ptr && *p != 'e'; ++p)
        if (*p != '.' && static_cast<int>(digits.size()) < kJudgedDigits) digits += *p;
    int exp10 = 0;
    std::from_chars(p + 1 + (p[1] == '+'), r.ptr, exp10);

    // Digit i stands for 10^(exp10 - i); the last one kept stands for 10^-decimals.
    const int keep = exp10 + decimals + 1;
    if (keep < 0) return "0";
    if (keep == 0) return digits[0] >= '5' ? "1" : "0";
    if (keep >= kJudgedDigits) return digits + std::string(static_cast<size_t>(keep - kJudgedDigits), '0');
    const bool up = digits[static_cast<size_t>(keep)] >= '5';
    digits.resize(static_cast<size_t>(keep));
    if (up) {
        int i = keep - 1;
        while (i >= 0 && digits[static_cast<size_t>(i)] == '9') digits[static_cast<size_t>(i--)] = '0';
        if (i >= 0)
            ++digits[static_cast<size_t>(i)];
        else
            digits.insert(digits.begin(), '1');
    }
    return digits;
}

std::u16string FormatNumber(double value, int32_t decimals, bool grouped) {
    // From 1E18 on (and INF, NAN): the general number format.
    if (!(std::fabs(value) < 1e18)) return FloatToText(value);
    // Callers use 0..8; anything outside 0..18 is brought into it.
    if (decimals < 0) decimals = 0;
    if (decimals > kMaxDecimals) decimals = kMaxDecimals;

    std::string units = ScaledDigits(std::fabs(value), decimals);
    if (units.size() < static_cast<size_t>(decimals) + 1)
        units.insert(0, static_cast<size_t>(decimals) + 1 - units.size(), '0');
    const size_t whole = units.size() - static_cast<size_t>(decimals);

    std::u16string text;
    // A value that rounds to zero has no sign: never "-0.000".
    if (value < 0 && units.find_first_not_of('0') != std::string::npos) text += u'-';
    const char16_t thousand = RegionalThousandSeparator();
    for (size_t i = 0; i < whole; ++i) {
        if (grouped && i > 0 && (whole - i) % 3 == 0) text += thousand;
        text += static_cast<char16_t>(units[i]);
    }
    if (decimals > 0) {
        text += RegionalDecimalSeparator();
        for (size_t i = whole; i < units.size(); ++i) text += static_cast<char16_t>(units[i]);
    }
    return text;
}

}  // namespace

std::u16string FormatFixed(double value, int32_t decimals) { return FormatNumber(value, decimals, false); }

std::u16string FormatGrouped(double value, int32_t decimals) { return FormatNumber(value, decimals, true); }

// The decimal point is the one FormatFixed and FormatGrouped wrote: under a
// regional comma, "1.000" is a thousand and must stay as it is.
std::u16string TrimFractionZeros(const std::u16string& text) {
    const size_t e = text.find(u'E');
    std::u16string number = text.substr(0, e);
    const size_t point = number.find(RegionalDecimalSeparator());
    if (point == std::u16string::npos) return text;
    size_t end = number.size();
    while (end > point + 1 && number[end - 1] == u'0') --end;
    if (end == point + 1) end = point;
    number.resize(end);
    if (e != std::u16string::npos) number += text.substr(e);
    return number;
}

// Modes in the order of the dialog's list: 0 truncate, 1 round up, else half up.
// Round up adds 0.9, not a ceiling: less than a tenth of the last unit is dropped.
double RoundDigits(double value, int32_t decimals, int32_t mode) {
    static constexpr double kScale[15] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6, 1e7,
                                          1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14};
    const double s = decimals >= 0 && decimals <= 14 ? kScale[decimals] : 1.0;
    const double m = std::fabs(value * s);
    double kept;
    if (mode == 0)
        kept = std::trunc(m);
    else if (mode == 1)
        kept = std::trunc(m + 0.9);
    else
        kept = std::trunc(m + 0.5);
    const double result = kept / s;
    return value < 0 ? -result : result;
}

// The components are neither masked nor limited; the sum wraps like the host's integers.
int32_t PackRGB(int32_t r, int32_t g, int32_t b) {
    const uint32_t packed =
        static_cast<uint32_t>(r) + static_cast<uint32_t>(g) * 256u + static_cast<uint32_t>(b) * 65536u;
    return static_cast<int32_t>(packed);
}
