// Shapes cut to the preview pane's box: segments, polylines, filled rings and circles,
// with ends at +-1e308, NaN and infinities. The expected cuts come from
// tests/gen/preview_clip_expected.py (exact rational arithmetic and mpmath).
#include "PreviewClip.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

struct TSegmentRow {
    const char* why;
    TDrawPt a, b;
    bool visible;
    TDrawPt wantA, wantB;
};
struct TRingRow {
    const char* why;
    std::vector<TDrawPt> ring, kept;
    double area;
};
struct TCircleRow {
    const char* why;
    TDrawPt c;
    double r;
    TCircleCut::TWhat outline, disc;
    std::vector<TDrawPt> crossings;
    double area;
};

#include "command/PreviewClip_table.inc"

const TClipBox kBox{0, 0, 300, 370};

double Area(const std::vector<TDrawPt>& ring) {
    double twice = 0;
    for (size_t i = 0; i < ring.size(); ++i) {
        const TDrawPt& p = ring[(i + ring.size() - 1) % ring.size()];
        const TDrawPt& q = ring[i];
        twice += p.x * q.y - q.x * p.y;
    }
    return std::fabs(twice) / 2;
}

bool Near(const TDrawPt& p, const TDrawPt& q, double tol) {
    return std::fabs(p.x - q.x) <= tol && std::fabs(p.y - q.y) <= tol;
}

bool AnyNear(const std::vector<TDrawPt>& pts, const TDrawPt& p, double tol) {
    for (const TDrawPt& q : pts)
        if (Near(p, q, tol)) return true;
    return false;
}

std::string Show(const TDrawPt& p) { return "(" + std::to_string(p.x) + ", " + std::to_string(p.y) + ")"; }

}  // namespace

TEST(ClipSegment, KeepsTheVisiblePartOfEverySegment) {
    for (const TSegmentRow& r : kSegmentRows) {
        SCOPED_TRACE(r.why);
        // Either way round, the same part.
        for (bool reversed : {false, true}) {
            TDrawPt a = reversed ? r.b : r.a, b = reversed ? r.a : r.b;
            const TDrawPt wantA = reversed ? r.wantB : r.wantA, wantB = reversed ? r.wantA : r.wantB;
            ASSERT_EQ(ClipSegment(kBox, a, b), r.visible) << (reversed ? "reversed" : "");
            if (!r.visible) continue;
            EXPECT_TRUE(Near(a, wantA, 1e-9)) << Show(a) << " want " << Show(wantA);
            EXPECT_TRUE(Near(b, wantB, 1e-9)) << Show(b) << " want " << Show(wantB);
        }
    }
}

TEST(ClipPolyline, RunsEndWhereTheLineLeavesTheBox) {
    struct {
        const char* why;
        std::vector<TDrawPt> pts;
        bool closed;
        std::vector<std::vector<TDrawPt>> want;
    } rows[] = {
        {"out, in, out along the top, in, out",
         {{-50, 100}, {100, 100}, {100, -50}, {200, -50}, {200, 100}, {400, 100}},
         false,
         {{{0, 100}, {100, 100}, {100, 0}}, {{200, 0}, {200, 100}, {300, 100}}}},
        {"a NaN point breaks the run",
         {{10, 10}, {50, 50}, {kNaN, 0}, {100, 100}, {150, 150}},
         false,
         {{{10, 10}, {50, 50}}, {{100, 100}, {150, 150}}}},
        {"an infinite point breaks the run", {{10, 10}, {50, 50}, {kInf, 50}, {60, 60}}, false, {{{10, 10}, {50, 50}}}},
        // Starts inside, leaves on the right and comes back: the last run goes on into the first.
        {"closed, starting inside",
         {{100, 100}, {400, 100}, {400, 200}, {100, 200}},
         true,
         {{{300, 200}, {100, 200}, {100, 100}, {300, 100}}}},
        {"closed, wholly outside", {{400, 10}, {500, 10}, {450, 90}}, true, {}},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.why);
        const auto runs = ClipPolyline(kBox, r.pts, r.closed);
        ASSERT_EQ(runs.size(), r.want.size());
        for (size_t i = 0; i < runs.size(); ++i) {
            ASSERT_EQ(runs[i].size(), r.want[i].size()) << "run " << i;
            for (size_t k = 0; k < runs[i].size(); ++k)
                EXPECT_TRUE(Near(runs[i][k], r.want[i][k], 1e-9))
                    << "run " << i << " point " << k << ": " << Show(runs[i][k]) << " want " << Show(r.want[i][k]);
        }
    }
}

TEST(ClipRing, KeepsWhatOfTheInsideLiesInTheBox) {
    for (const TRingRow& r : kRingRows) {
        SCOPED_TRACE(r.why);
        const std::vector<TDrawPt> kept = ClipRing(kBox, r.ring);
        if (r.kept.empty()) {
            EXPECT_TRUE(kept.empty());
            continue;
        }
        EXPECT_NEAR(Area(kept), r.area, 1e-9 * r.area);
        // The same corners, in whatever rotation and with whatever repeats.
        for (const TDrawPt& p : r.kept) EXPECT_TRUE(AnyNear(kept, p, 1e-9)) << "missing " << Show(p);
        for (const TDrawPt& p : kept) {
            EXPECT_TRUE(AnyNear(r.kept, p, 1e-9)) << "extra " << Show(p);
            EXPECT_TRUE(kBox.Holds(p)) << Show(p);
        }
    }
}

TEST(ClipCircle, OutlineShowsItsVisibleArcsAndTheDiscItsPart) {
    for (const TCircleRow& r : kCircleRows) {
        SCOPED_TRACE(r.why);
        const TCircleCut outline = ClipCircle(kBox, r.c, r.r, false);
        ASSERT_EQ(outline.What, r.outline);
        EXPECT_TRUE(outline.Fill.empty());
        double arcLength = 0;
        for (const auto& arc : outline.Arcs) {
            ASSERT_GE(arc.size(), 2u);
            EXPECT_LE(arc.size(), static_cast<size_t>(kMaxArcPoints));
            // Every arc runs from one crossing of the box's edges to another.
            EXPECT_TRUE(AnyNear(r.crossings, arc.front(), 1e-6)) << Show(arc.front());
            EXPECT_TRUE(AnyNear(r.crossings, arc.back(), 1e-6)) << Show(arc.back());
            for (size_t i = 0; i < arc.size(); ++i) {
                EXPECT_TRUE(kBox.Holds(arc[i])) << Show(arc[i]);
                EXPECT_NEAR(std::hypot(arc[i].x - r.c.x, arc[i].y - r.c.y), r.r, 1e-9 * r.r) << Show(arc[i]);
                if (i == 0) continue;
                // Each chord stays within a quarter pixel of the circle.
                const TDrawPt mid{(arc[i - 1].x + arc[i].x) / 2, (arc[i - 1].y + arc[i].y) / 2};
                EXPECT_LE(r.r - std::hypot(mid.x - r.c.x, mid.y - r.c.y), 0.25 + 1e-9);
                arcLength += std::hypot(arc[i].x - arc[i - 1].x, arc[i].y - arc[i - 1].y);
            }
        }
        for (const TDrawPt& p : r.crossings) {
            bool isEnd = false;
            for (const auto& arc : outline.Arcs)
                isEnd = isEnd || Near(arc.front(), p, 1e-6) || Near(arc.back(), p, 1e-6);
            EXPECT_TRUE(isEnd) << "no arc ends at " << Show(p);
        }

        const TCircleCut disc = ClipCircle(kBox, r.c, r.r, true);
        ASSERT_EQ(disc.What, r.disc);
        if (r.disc != TCircleCut::Cut) continue;
        ASSERT_GE(disc.Fill.size(), 3u);
        for (const TDrawPt& p : disc.Fill) EXPECT_TRUE(kBox.Holds(p)) << Show(p);
        // Chords lie inside the disc: the polygon falls short of the true area by at most
        // its arcs' length times the quarter pixel they may stray.
        EXPECT_LE(Area(disc.Fill), r.area * (1 + 1e-12));
        EXPECT_GE(Area(disc.Fill), r.area - 0.25 * arcLength - 1e-9);
    }
}
