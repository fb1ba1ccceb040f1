// Sine, cosine and atan2, bit for bit against glibc's results and against the doubles
// nearest the true values (table from tests/gen/gen_math_table.py). The double-double
// versions run on every platform, so Linux checks the code Windows uses.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "MyFunc.h"
#include "MyFuncMathDd.h"

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

struct TSinCosRow {
    double x, libcSin, libcCos, nearestSin, nearestCos;
};
struct TAtan2Row {
    double y, x, libc, nearest;
};

#include "MyFuncMath_table.inc"

// Under glibc the portable functions are glibc's; elsewhere they round the true value.
#if defined(__GLIBC__)
constexpr bool kLibcReference = true;
#else
constexpr bool kLibcReference = false;
#endif

std::string Text(double v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.17g (%a)", v, v);
    return buf;
}

// Bit for bit, so -0 and +0 differ; a NaN matches any NaN.
::testing::AssertionResult SameBits(double got, double want) {
    if (std::isnan(got) && std::isnan(want)) return ::testing::AssertionSuccess();
    uint64_t g = 0, w = 0;
    std::memcpy(&g, &got, sizeof g);
    std::memcpy(&w, &want, sizeof w);
    if (g == w) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "got " << Text(got) << ", want " << Text(want);
}

}  // namespace

TEST(PortableMath, DdSinCosAreCorrectlyRounded) {
    for (const auto& r : kSinCosRows) {
        EXPECT_TRUE(SameBits(DdSin(r.x), r.nearestSin)) << "sin " << Text(r.x);
        EXPECT_TRUE(SameBits(DdCos(r.x), r.nearestCos)) << "cos " << Text(r.x);
    }
}

TEST(PortableMath, DdAtan2IsCorrectlyRounded) {
    for (const auto& r : kAtan2Rows)
        EXPECT_TRUE(SameBits(DdAtan2(r.y, r.x), r.nearest)) << "atan2 " << Text(r.y) << " " << Text(r.x);
}

TEST(PortableMath, PortableFunctionsMatchThePlatformReference) {
    for (const auto& r : kSinCosRows) {
        EXPECT_TRUE(SameBits(PortableSin(r.x), kLibcReference ? r.libcSin : r.nearestSin)) << "sin " << Text(r.x);
        EXPECT_TRUE(SameBits(PortableCos(r.x), kLibcReference ? r.libcCos : r.nearestCos)) << "cos " << Text(r.x);
    }
    for (const auto& r : kAtan2Rows)
        EXPECT_TRUE(SameBits(PortableAtan2(r.y, r.x), kLibcReference ? r.libc : r.nearest))
            << "atan2 " << Text(r.y) << " " << Text(r.x);
}

// The angles the command turns by, in both of its forms (d / 180 * pi and
// d * 3.14159265358979 / 180): glibc and the rounded true value agree on these, so
// there the answer file is the same on every platform.
TEST(PortableMath, MultiplesOfFifteenDegreesAgreeWithGlibc) {
    int checked = 0;
    for (const auto& r : kSinCosRows) {
        bool listed = false;
        for (int d = -720; d <= 720; d += 15)
            listed = listed || r.x == d / 180.0 * 3.141592653589793 || r.x == d * 3.14159265358979 / 180;
        if (!listed) continue;
        ++checked;
        EXPECT_TRUE(SameBits(DdSin(r.x), r.libcSin)) << "sin " << Text(r.x);
        EXPECT_TRUE(SameBits(DdCos(r.x), r.libcCos)) << "cos " << Text(r.x);
    }
    EXPECT_GE(checked, 97 + 32);
}

// Past 2^50 radians the reduction hands over to the runtime; the result stays a sine.
TEST(PortableMath, HugeArgumentsStayInRange) {
    for (double x : {0x1p50 * 1.5, 1e16, -1e300, std::numeric_limits<double>::max()}) {
        EXPECT_LE(std::fabs(DdSin(x)), 1) << Text(x);
        EXPECT_LE(std::fabs(DdCos(x)), 1) << Text(x);
    }
}
