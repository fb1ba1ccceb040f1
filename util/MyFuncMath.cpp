// Sine, cosine and atan2 that give the same bits on every platform, so the answer file
// written on Windows matches the one written on Linux digit for digit.
// glibc's functions are the reference. The Windows runtime's come from the x87 and are
// off in the last digits (worst next to multiples of pi/2, where cos(pi/2) is all
// rounding error), so there the value is worked out in double-double arithmetic
// (about 104 bits) and rounded to double once, at the end: that gives the correctly
// rounded result unless the exact value lies within about 2^-100 of a midpoint
// between two doubles.
#include <cfloat>
#include <cmath>
#include <cstdint>

#include "MyFunc.h"
#include "MyFuncExact.h"
#include "MyFuncMathDd.h"

// The error-free sums and products below are exact only when every operation rounds
// once to double (SSE2, not the x87's wider registers) and nothing is fused.
static_assert(FLT_EVAL_METHOD == 0, "double arithmetic must round to double at every step");

namespace {

// hi + lo, |lo| at most half an ulp of hi.
struct TDd {
    double hi = 0, lo = 0;
};

// a + b = s + e exactly, whatever the magnitudes (Knuth).
TDd TwoSum(double a, double b) {
    const double s = a + b;
    const double bb = s - a;
    const double e = (a - (s - bb)) + (b - bb);
    return {s, e};
}

// a + b = s + e exactly when |a| >= |b| or a is 0 (Dekker).
TDd FastTwoSum(double a, double b) {
    const double s = a + b;
    const double e = b - (s - a);
    return {s, e};
}

// a * b = p + e exactly.
TDd TwoProd(double a, double b) {
    TDd p;
    ExactProduct(a, b, p.hi, p.lo);
    return p;
}

TDd Neg(TDd a) { return {-a.hi, -a.lo}; }

TDd Add(TDd a, TDd b) {
    TDd s = TwoSum(a.hi, b.hi);
    const TDd t = TwoSum(a.lo, b.lo);
    s.lo = s.lo + t.hi;
    s = FastTwoSum(s.hi, s.lo);
    s.lo = s.lo + t.lo;
    return FastTwoSum(s.hi, s.lo);
}

TDd Mul(TDd a, TDd b) {
    TDd p = TwoProd(a.hi, b.hi);
    p.lo = p.lo + (a.hi * b.lo + a.lo * b.hi);
    return FastTwoSum(p.hi, p.lo);
}

TDd Div(TDd a, double d) {
    const double q1 = a.hi / d;
    const TDd p = TwoProd(q1, d);
    const double q2 = (((a.hi - p.hi) - p.lo) + a.lo) / d;
    return FastTwoSum(q1, q2);
}

// The one rounding to double of the whole computation.
double Rounded(TDd a) { return a.hi + a.lo; }

// pi/2 as five doubles, each the rounded remainder of those before it: about 270 bits.
constexpr double kPio2Parts[5] = {0x1.921fb54442d18p+0, 0x1.1a62633145c07p-54, -0x1.f1976b7ed8fbcp-110,
                                  0x1.4cf98e804177dp-164, 0x1.31d89cd9128a5p-218};
constexpr TDd kPio4{0x1.921fb54442d18p-1, 0x1.1a62633145c07p-55};
constexpr TDd kPio2{0x1.921fb54442d18p+0, 0x1.1a62633145c07p-54};
constexpr TDd kPi{0x1.921fb54442d18p+1, 0x1.1a62633145c07p-53};
constexpr double kTwoOverPi = 0x1.45f306dc9c883p-1;

// Beyond this the multiple of pi/2 no longer fits the reduction below; no drawing
// has an angle of 10^15 radians, and such arguments go to the runtime as they are.
constexpr double kReduceLimit = 0x1p50;

// Adds b to the exact sum held in e[0..n) (non-overlapping parts, smallest first)
// and returns the new count; nothing is rounded away (Shewchuk's grow-expansion,
// dropping the zero parts). e needs room for n + 1 parts.
int GrowExpansion(double* e, int n, double b) {
    double q = b;
    int m = 0;
    for (int i = 0; i < n; ++i) {
        const TDd s = TwoSum(q, e[i]);
        q = s.hi;
        if (s.lo != 0) e[m++] = s.lo;
    }
    if (q != 0 || m == 0) e[m++] = q;
    return m;
}

// x = k pi/2 + r, |r| below about 1, r to double-double accuracy even when x lies next
// to a multiple of pi/2 and r keeps only the last bits of x: x - k pi/2 is summed
// exactly from x and the exact products k * part, and only that sum is rounded.
// Returns k mod 4. |x| <= kReduceLimit.
int Reduce(double x, TDd& r) {
    const double k = std::nearbyint(x * kTwoOverPi);
    double e[16];
    int n = 0;
    e[n++] = x;
    for (double part : kPio2Parts) {
        const TDd p = TwoProd(k, part);
        n = GrowExpansion(e, n, -p.hi);
        n = GrowExpansion(e, n, -p.lo);
    }
    r = TDd{e[n - 1], 0};
    for (int i = n - 2; i >= 0; --i) r = Add(r, TDd{e[i], 0});
    return static_cast<int>(static_cast<int64_t>(k) & 3);
}

// sin r and cos r by their Taylor series; for |r| < 1 the terms fall below 2^-110 of
// the sum within 16 steps.
void SinCosKernel(TDd r, TDd& s, TDd& c) {
    const TDd r2 = Mul(r, r);
    TDd term = r;
    s = r;
    for (int n = 1; n <= 20; ++n) {
        term = Div(Mul(term, r2), -static_cast<double>((2 * n) * (2 * n + 1)));
        s = Add(s, term);
        if (std::fabs(term.hi) < 0x1p-110 * std::fabs(s.hi)) break;
    }
    term = TDd{1, 0};
    c = TDd{1, 0};
    for (int n = 1; n <= 20; ++n) {
        term = Div(Mul(term, r2), -static_cast<double>((2 * n - 1) * (2 * n)));
        c = Add(c, term);
        if (std::fabs(term.hi) < 0x1p-110) break;
    }
}

// atan t for 0 <= t <= 1. Newton's method on sin a - t cos a = 0 from the runtime's
// atan, good to an ulp or so: each step cubes the relative error, so one step reaches
// double-double accuracy and the second makes up for a start a few ulps off.
TDd AtanKernel(TDd t) {
    // atan t = t (1 - t^2/3 + ...): below 2^-60 the rest is under 2^-120 of t.
    if (t.hi < 0x1p-60) return t;
    TDd a{std::atan(t.hi), 0};
    for (int step = 0; step < 2; ++step) {
        TDd s, c;
        SinCosKernel(a, s, c);
        const TDd f = Add(s, Neg(Mul(t, c)));
        const double slope = c.hi + t.hi * s.hi;
        a = Add(a, TDd{-f.hi / slope, 0});
    }
    return a;
}

}  // namespace

// a = hi + lo, each half with at most 26 significant bits so that their products are
// exact (Veltkamp).
static void Split(double a, double& hi, double& lo) {
    const double t = 134217729.0 * a;  // 2^27 + 1
    hi = t - (t - a);
    lo = a - hi;
}

void ExactProduct(double a, double b, double& hi, double& lo) {
    hi = a * b;
    double ah = 0, al = 0, bh = 0, bl = 0;
    Split(a, ah, al);
    Split(b, bh, bl);
    lo = ((ah * bh - hi) + ah * bl + al * bh) + al * bl;
}

double DdSin(double x) {
    if (!std::isfinite(x)) return x - x;  // NaN
    // sin x = x (1 - x^2/6 ...), and x^2/6 is under a quarter ulp here.
    if (std::fabs(x) < 0x1p-27) return x;
    if (std::fabs(x) > kReduceLimit) return std::sin(x);
    TDd r, s, c;
    const int quadrant = Reduce(x, r);
    SinCosKernel(r, s, c);
    switch (quadrant) {
        case 0: return Rounded(s);
        case 1: return Rounded(c);
        case 2: return Rounded(Neg(s));
        default: return Rounded(Neg(c));
    }
}

double DdCos(double x) {
    if (!std::isfinite(x)) return x - x;  // NaN
    // cos x = 1 - x^2/2 ..., and x^2/2 is under a quarter ulp of 1 here.
    if (std::fabs(x) < 0x1p-27) return 1;
    if (std::fabs(x) > kReduceLimit) return std::cos(x);
    TDd r, s, c;
    const int quadrant = Reduce(x, r);
    SinCosKernel(r, s, c);
    switch (quadrant) {
        case 0: return Rounded(c);
        case 1: return Rounded(Neg(s));
        case 2: return Rounded(Neg(c));
        default: return Rounded(s);
    }
}

// The angle of (x, y) in (-pi, pi], with C's conventions for zeros and infinities:
// atan2(+-0, -0) = +-pi, atan2(+-0, +0) = +-0, atan2(+-inf, -inf) = +-3pi/4.
// Worked out in the first octant as atan(small/large) and then reflected.
double DdAtan2(double y, double x) {
    if (std::isnan(x) || std::isnan(y)) return x + y;
    const double ay = std::fabs(y), ax = std::fabs(x);
    const bool steep = ay > ax;  // angle measured from the y axis: pi/2 - atan(ax/ay)
    TDd a;
    if (std::isinf(ax) && std::isinf(ay)) {
        a = kPio4;
    } else if (std::isinf(ax) || std::isinf(ay) || ax == 0 || ay == 0) {
        a = TDd{0, 0};
    } else {
        const double num = steep ? ax : ay, den = steep ? ay : ax;
        // Scaled by a power of two so that den lies in [1, 2): the exact products of
        // the double-double quotient neither overflow nor underflow.
        const int shift = -std::ilogb(den);
        const double sn = std::ldexp(num, shift), sd = std::ldexp(den, shift);
        TDd t;
        if (sn < 0x1p-900) {
            // atan t = t to far below an ulp; the plain quotient is correctly rounded.
            t = TDd{num / den, 0};
        } else {
            const double q1 = sn / sd;
            const TDd p = TwoProd(q1, sd);
            t = FastTwoSum(q1, ((sn - p.hi) - p.lo) / sd);
        }
        a = AtanKernel(t);
    }
    if (steep) a = Add(kPio2, Neg(a));
    if (std::signbit(x)) a = Add(kPi, Neg(a));
    const double angle = Rounded(a);
    return std::signbit(y) ? -angle : angle;
}

// glibc's results are the ones the reference answers were computed with. glibc itself
// is not always correctly rounded: for about one argument in 700 it returns the other
// neighbour of the true value, and there the two platforms still differ in the last bit.
#if defined(__GLIBC__)
double PortableSin(double x) { return std::sin(x); }
double PortableCos(double x) { return std::cos(x); }
double PortableAtan2(double y, double x) { return std::atan2(y, x); }
#else
double PortableSin(double x) { return DdSin(x); }
double PortableCos(double x) { return DdCos(x); }
double PortableAtan2(double y, double x) { return DdAtan2(y, x); }
#endif
