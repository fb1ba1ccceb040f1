// Plane geometry of the dimension: angles, rotation, distance and the length a
// text runs on paper. The circle constant is the host's 15-digit one.
#include <cmath>

#include "MyFunc.h"
#include "MyFuncExact.h"

namespace {

constexpr double kPi = 3.14159265358979;
constexpr double kFullTurn = 6.28318530717958;

}  // namespace

// Counter-clockwise by angle degrees about (cx, cy), y axis up. The portable sine
// and cosine keep the written coordinates the same on Windows and Linux.
void RotatePoint(double px, double py, double cx, double cy, double angle, double& rx, double& ry) {
    RotatePoint(px, py, cx, cy, RotationOf(angle), rx, ry);
}

TRotation RotationOf(double angle) {
    const double a = angle * kPi / 180;
    return TRotation{PortableCos(a), PortableSin(a)};
}

void RotatePoint(double px, double py, double cx, double cy, const TRotation& turn, double& rx, double& ry) {
    const double c = turn.c, s = turn.s;
    rx = cx + c * (px - cx) - s * (py - cy);
    ry = cy + s * (px - cx) + c * (py - cy);
}

// 0 up to a full turn; a vector too short to point anywhere gives 0, and a direction
// a hair below the x axis snaps to 0 rather than to almost a full turn.
double LineAngleRad(double dx, double dy) {
    if (std::fabs(dx) < 1e-14 && std::fabs(dy) < 1e-14) return 0;
    double a = PortableAtan2(dy, dx);
    if (SameValueEps(a, 0)) return 0;
    if (a < 0) a = a + kFullTurn;
    return a;
}

double LineAngleDeg(double dx, double dy) { return LineAngleRad(dx, dy) / (kPi / 180); }

// The exact remainder comes first: stepping by 360 alone would never finish for an
// angle like 1e300 read from the host's file.
double NormalizeDeg(double angle) {
    angle = std::fmod(angle, 360.0);
    while (angle < 0) angle = angle + 360;
    while (angle >= 360) angle = angle - 360;
    if (std::fabs(angle) <= 1e-10 || std::fabs(angle - 360) <= 1e-10) return 0;
    return angle;
}

double PointDistance(double x1, double y1, double x2, double y2) {
    return std::sqrt((x1 - x2) * (x1 - x2) + (y1 - y2) * (y1 - y2));
}

// A half-width unit takes half the width and half the spacing; anything else the
// whole of both, a surrogate pair counting once. The last character keeps its spacing.
double TextRunLength(const std::u16string& text, double width, double spacing) {
    double length = 0;
    const size_t n = text.size();
    for (size_t i = 0; i < n; ++i) {
        const char16_t c = text[i];
        if (IsHalfWidthUnit(c)) {
            length = length + width / 2;
            length = length + spacing / 2;
            continue;
        }
        length = length + width;
        length = length + spacing;
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < n && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) ++i;
    }
    return length;
}

bool SameValueEps(double a, double b) { return std::fabs(a - b) <= 1e-10; }

bool SamePoint(double x1, double y1, double x2, double y2) {
    return std::fabs(x1 - x2) < kEps && std::fabs(y1 - y2) < kEps;
}

// Whether len < t × 1e-10, decided with about twice the precision of a double:
// 1e-10 is kEps plus the part of it that a double cannot hold.
static bool BelowSteps(double len, double t) {
    constexpr double kEpsLow = -3.6432197315497742e-27;  // 1e-10 - kEps
    double p, e;
    ExactProduct(t, kEps, p, e);
    return ((len - p) - e) - t * kEpsLow < 0;
}

// The dimension value when the caller gives none: the line's length rounded to
// the nearest multiple of 1e-10 (half up), which hides the last-bit noise of the
// distance; 100 gives "100" and 1/3 gives "0.3333333333". Plain double arithmetic
// misrounds lengths within a rounding error of a half step, so the count of steps
// is settled exactly, and the result is the double nearest to count × 1e-10.
double DimLength(double lx1, double ly1, double lx2, double ly2) {
    const double len = PointDistance(lx1, ly1, lx2, ly2);
    const double q = len / kEps;
    if (q < 0x1p51) {
        double n = std::trunc(q + 0.5);
        if (BelowSteps(len, n - 0.5))
            n -= 1;
        else if (!BelowSteps(len, n + 0.5))
            n += 1;
        return n / 1e10;
    }
    // Lengths from about 225 m: a double resolves the step no better than this.
    return std::trunc(q + 0.5) / 1e10;
}
