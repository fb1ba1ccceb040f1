// The value text of an angle, as the dialog's unit, decimals, rounding and zeros say:
//   unit item 0   53.13°       degrees with decimals, never grouped; "°" with the unit box
//   unit item 1   50°59′33.09″ degrees, minutes and seconds with decimals of a second; the
//                 seconds left out when zero, the minutes too when both are; no unit box
// Full width turns the numbers, not the marks; the prefix and suffix stay as typed.
#include "DimAngleText.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "MyFunc.h"

namespace {

constexpr char16_t kDegree = u'\u00B0', kMinute = u'\u2032', kSecond = u'\u2033';

// The dialog's precision list offers 0 to 8 decimals; the count of tenths of a second at 8
// (under 1.3e14 for a full turn) stays exact in a double.
constexpr int32_t kMaxDecimals = 8;

std::u16string Shown(const std::u16string& number, const TDimSnapshot& s) {
    return s.FullWidth ? ToFullWidth(number) : number;
}

std::u16string Fraction(double value, int32_t decimals, const TDimSnapshot& s) {
    const std::u16string text = FormatFixed(value, decimals);
    return s.ZeroShow == 0 ? TrimFractionZeros(text) : text;
}

std::u16string Degrees(double sweep, int32_t decimals, const TDimSnapshot& s) {
    std::u16string text = Shown(Fraction(RoundDigits(sweep, decimals, s.Rounding), decimals, s), s);
    if (s.AddUnit) text += kDegree;
    return text;
}

// The seconds are rounded as a length is, then counted in units of the last decimal before
// they are split: 59.96″ shown with one decimal carries into the next minute, and 359.99999°
// into a whole turn, rather than showing 60″ or 60′.
std::u16string DegreesMinutesSeconds(double sweep, int32_t decimals, const TDimSnapshot& s) {
    int64_t q = 1;
    for (int32_t i = 0; i < decimals; ++i) q *= 10;
    const double units = RoundDigits(sweep * 3600, decimals, s.Rounding) * static_cast<double>(q);
    // Never the case for an angle between two legs; kept from std::llround's undefined range.
    if (!(units >= 0 && units < 0x1p53)) return Degrees(sweep, decimals, s);
    const int64_t n = std::llround(units);
    const int64_t degrees = n / (3600 * q);
    const int64_t minutes = (n - 3600 * q * degrees) / (60 * q);
    const int64_t seconds = n - 3600 * q * degrees - 60 * q * minutes;

    std::u16string text = Shown(IntToText(static_cast<int32_t>(degrees)), s) + kDegree;
    if (minutes != 0 || seconds != 0) text += Shown(IntToText(static_cast<int32_t>(minutes)), s) + kMinute;
    if (seconds != 0)
        text += Shown(Fraction(static_cast<double>(seconds) / static_cast<double>(q), decimals, s), s) + kSecond;
    return text;
}

}  // namespace

std::u16string AngleValueText(double sweepDeg, const TDimSnapshot& s) {
    const int32_t decimals = std::clamp(s.Precision, 0, kMaxDecimals);
    const std::u16string number =
        s.Unit == 1 ? DegreesMinutesSeconds(sweepDeg, decimals, s) : Degrees(sweepDeg, decimals, s);
    return s.Prefix + number + s.Suffix;
}
