// Fitting a drawing list into a picture when its extent is beyond what a double holds:
// marks magnified 1e306 times, ends at +-1e308 and at the largest doubles, radii and ends
// that are not finite. The expected scales and offsets come from
// tests/gen/preview_clip_expected.py (exact rational arithmetic).
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "JwwGaibuDraw.h"

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

struct TFitShape {
    bool line;
    double a, b, c, d;  // a line from a,b to c,d; a circle at a,b of radius c
};
struct TFitRow {
    const char* why;
    double w, h, margin;
    int n;
    TFitShape shapes[3];
    double scale, offX, offY;
};

#include "exchange/DrawFit_table.inc"

TDrawList ListOf(const TFitRow& r) {
    TDrawList list;
    for (int i = 0; i < r.n; ++i) {
        const TFitShape& s = r.shapes[i];
        TDrawItem& it = list.Items.emplace_back();
        if (s.line) {
            it.Kind = TDrawKind::Line;
            it.P = {{s.a, s.b}, {s.c, s.d}};
        } else {
            it.Kind = TDrawKind::Circle;
            it.C = {s.a, s.b};
            it.R = s.c;
        }
    }
    return list;
}

}  // namespace

TEST(DrawFit, ExtentsBeyondADoubleStillFit) {
    for (const TFitRow& r : kFitRows) {
        SCOPED_TRACE(r.why);
        const TDrawFit fit = FitDrawList(ListOf(r), r.w, r.h, r.margin);
        EXPECT_NEAR(fit.PxPerUnit, r.scale, 1e-12 * r.scale);
        EXPECT_NEAR(fit.OffX, r.offX, 1e-9);
        EXPECT_NEAR(fit.OffY, r.offY, 1e-9);
    }
}

// The marks of fixed pixel size are counted at the scale of the first pass; where that
// pixel is wider than a double can say, they count as points and nothing else is lost.
TEST(DrawFit, MarksOfFixedSizeNeverHideTheRest) {
    TDrawList list;
    TDrawItem& line = list.Items.emplace_back();
    line.Kind = TDrawKind::Line;
    line.P = {{-std::numeric_limits<double>::max(), 0}, {std::numeric_limits<double>::max(), 0}};
    TDrawItem& dot = list.Items.emplace_back();
    dot.Kind = TDrawKind::Circle;
    dot.C = {0, 1e308};
    dot.RadiusPx = kDrawPointPx;
    const TDrawBox box = DrawExtent(list, kInf);
    EXPECT_EQ(box.maxY, 1e308);
    EXPECT_EQ(box.minY, 0);
    EXPECT_TRUE(DrawExtent(list, kNaN).maxY == 1e308);
}
