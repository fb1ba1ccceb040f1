// Plane geometry with the host's 15-digit circle constant.
#include <cmath>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "MyFunc.h"

TEST(PlaneGeometry, LineAngle) {
    struct {
        double dx, dy, degrees;
    } rows[] = {
        {0, 0, 0},    {1, 0, 0},      {0, 1, 90},    {-1, 0, 180},      {0, -1, 270},    {1, 1, 45},    {-1, -1, 225},
        {1, -1, 315}, {1, -1e-12, 0}, {1, 1e-12, 0}, {1e-15, 1e-15, 0}, {-1, -0.0, 180}, {1e-14, 0, 0},
    };
    const double radiansPerDegree = 3.14159265358979 / 180;
    for (const auto& r : rows) {
        EXPECT_NEAR(LineAngleDeg(r.dx, r.dy), r.degrees, 1e-12) << r.dx << " " << r.dy;
        EXPECT_NEAR(LineAngleRad(r.dx, r.dy), r.degrees * radiansPerDegree, 1e-12) << r.dx << " " << r.dy;
    }
    // The 15-digit constant makes a right angle a hair above 90.
    EXPECT_EQ(LineAngleDeg(0, 1), std::atan2(1.0, 0.0) / (3.14159265358979 / 180));
    // Just below the x axis, beyond the snap: almost a full turn, never 360 or more.
    EXPECT_GT(LineAngleDeg(1, -1e-9), 359.9999);
    EXPECT_LT(LineAngleDeg(1, -1e-9), 360);
}

TEST(PlaneGeometry, NormalizeDeg) {
    struct {
        double angle, want;
    } rows[] = {
        {-90, 270},  {720, 0},    {359.99999999999, 0}, {0, 0},     {360, 0},    {-360, 0},
        {45, 45},    {405, 45},   {-315, 45},           {1e-11, 0}, {-1e-11, 0}, {1e12 + 90, 10},
        {-1e12, 80}, {-1e-20, 0}, {359.5, 359.5},
    };
    for (const auto& r : rows) EXPECT_NEAR(NormalizeDeg(r.angle), r.want, 1e-9) << r.angle;
}

// An angle of 1e300 in the host's file must not hang the command.
TEST(PlaneGeometry, NormalizeDegOfHugeAnglesEnds) {
    for (double angle : {1e300, -1e300, 1e20, -1e17, std::numeric_limits<double>::max()}) {
        const double a = NormalizeDeg(angle);
        EXPECT_GE(a, 0) << angle;
        EXPECT_LT(a, 360) << angle;
        EXPECT_EQ(a, NormalizeDeg(std::fmod(angle, 360.0))) << angle;
    }
    EXPECT_TRUE(std::isnan(NormalizeDeg(std::numeric_limits<double>::infinity())));
    EXPECT_TRUE(std::isnan(NormalizeDeg(std::numeric_limits<double>::quiet_NaN())));
}

TEST(PlaneGeometry, RotatePoint) {
    struct {
        double px, py, cx, cy, angle, rx, ry;
    } rows[] = {
        {1, 0, 0, 0, 90, 0, 1},      {1, 0, 0, 0, -90, 0, -1}, {2, 1, 1, 1, 180, 0, 1},
        {5, 5, 5, 5, 33, 5, 5},      {3, 4, 0, 0, 0, 3, 4},    {1, 0, 0, 0, 45, std::sqrt(0.5), std::sqrt(0.5)},
        {10, 20, 10, 10, 90, 0, 10}, {1, 0, 0, 0, 360, 1, 0},
    };
    for (const auto& r : rows) {
        double rx = 0, ry = 0;
        RotatePoint(r.px, r.py, r.cx, r.cy, r.angle, rx, ry);
        EXPECT_NEAR(rx, r.rx, 1e-12) << r.px << " " << r.py << " by " << r.angle;
        EXPECT_NEAR(ry, r.ry, 1e-12) << r.px << " " << r.py << " by " << r.angle;
    }
}

TEST(PlaneGeometry, PointDistance) {
    EXPECT_EQ(PointDistance(0, 0, 3, 4), 5);
    EXPECT_EQ(PointDistance(3, 4, 0, 0), 5);
    EXPECT_EQ(PointDistance(-1, -1, -1, -1), 0);
    EXPECT_EQ(PointDistance(1, 2, 1, 12), 10);
}

TEST(PlaneGeometry, TextRunLength) {
    const std::u16string lowSurrogate(1, u'\xDC00');
    struct {
        std::u16string text;
        double width, spacing, want;
    } rows[] = {
        {u"ab", 2, 1, 3},        {u"寸法", 2, 1, 6},  {u"\U0001F600", 2, 1, 3},  // a surrogate pair is one character
        {u"", 2, 1, 0},          {u"a寸", 2, 1, 4.5}, {u"\uFF71", 2, 1, 1.5},    // half-width katakana
        {u"\t", 2, 1, 3},         // a control character is not half-width
        {lowSurrogate, 2, 1, 3},  // a lone low surrogate counts as a character
        {u"123.45", 3, 0, 9},    {u"ab", 2, -1, 1},
    };
    for (const auto& r : rows) EXPECT_DOUBLE_EQ(TextRunLength(r.text, r.width, r.spacing), r.want) << r.text.size();
}

TEST(PlaneGeometry, SameValueEps) {
    struct {
        double a, b;
        bool want;
    } rows[] = {
        {0, 1e-10, true}, {0, -1e-10, true}, {0, 1.1e-10, false}, {5, 5, true}, {1, 2, false}, {-3, -3 + 5e-11, true},
    };
    for (const auto& r : rows) EXPECT_EQ(SameValueEps(r.a, r.b), r.want) << r.a << " " << r.b;
}

// The length is rounded to the nearest multiple of 1e-10. Plain double arithmetic
// turns these lengths, a hair below a half step, into the next step up.
TEST(DimLength, NearestTenBillionthHalfUp) {
    struct {
        double len;
        const char16_t* text;
    } rows[] = {
        {57.979777835249998, u"57.9797778352"},
        {646.31759088454999, u"646.3175908845"},
        {4.3195e-07, u"4.319E-7"},
        {1.5e-10, u"1E-10"},
        {2.5e-10, u"3E-10"},
        {0.12345678905, u"0.1234567891"},
        {1234.5, u"1234.5"},
        {1e150, u"1E150"},
        {987654321.123456, u"987654321.123456"},
        {1.0 / 3, u"0.3333333333"},
        {0, u"0"},
    };
    for (const auto& r : rows) {
        EXPECT_EQ(FloatToText(DimLength(0, 0, r.len, 0)), r.text) << r.len;
        EXPECT_EQ(FloatToText(DimLength(5, r.len, 5, 0)), r.text) << r.len;  // either direction
    }
    EXPECT_EQ(DimLength(0, 0, 3, 4), 5);
}

// Closer than kEps in both coordinates is the same point; kEps itself is apart.
TEST(SamePoint, BothCoordinatesWithinTheTolerance) {
    EXPECT_EQ(kEps, 1e-10);
    EXPECT_TRUE(SamePoint(1, 2, 1, 2));
    EXPECT_TRUE(SamePoint(1, 2, 1 + 0.5e-10, 2 - 0.5e-10));
    EXPECT_FALSE(SamePoint(0, 0, kEps, 0));
    EXPECT_FALSE(SamePoint(0, 0, 0, -kEps));
    EXPECT_FALSE(SamePoint(0, 0, 0.5e-10, 1));
}
