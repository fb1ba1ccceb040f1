// Cutting pixel shapes to a box: Liang-Barsky for segments and polylines,
// Sutherland-Hodgman for filled rings, the crossings of a circle with the box's edges for
// circles. Coordinates may be anything a double holds: differences are taken in halves,
// so that they do not overflow, and the cut points are put back into the box, where
// rounding would leave them a hair outside.
#include "PreviewClip.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kPi = 3.14159265358979323846;
// Ends this far from the box's centre place a cut to a millionth of a pixel.
constexpr double kNearPx = 1073741824.0;
// Halvings allowed to one segment: from the largest double down to kNearPx takes about
// a thousand.
constexpr int kHalvingBudget = 8192;
// The largest distance, in pixels, between a circle and its polyline.
constexpr double kArcTolerancePx = 0.25;

bool Finite(const TDrawPt& p) { return std::isfinite(p.x) && std::isfinite(p.y); }

TDrawPt Mid(const TDrawPt& a, const TDrawPt& b) { return {a.x / 2 + b.x / 2, a.y / 2 + b.y / 2}; }

TDrawPt Into(const TClipBox& box, TDrawPt p) {
    return {std::clamp(p.x, box.Left, box.Right), std::clamp(p.y, box.Top, box.Bottom)};
}

bool Near(const TClipBox& box, const TDrawPt& p) {
    return std::fabs(p.x - (box.Left / 2 + box.Right / 2)) <= kNearPx &&
           std::fabs(p.y - (box.Top / 2 + box.Bottom / 2)) <= kNearPx;
}

// Whether the bounding box of a-b meets box.
bool Touches(const TClipBox& box, const TDrawPt& a, const TDrawPt& b) {
    return std::min(a.x, b.x) <= box.Right && std::max(a.x, b.x) >= box.Left && std::min(a.y, b.y) <= box.Bottom &&
           std::max(a.y, b.y) >= box.Top;
}

// Liang-Barsky, for ends near the box. A coordinate cut at an edge is set to that edge.
bool LiangBarsky(const TClipBox& box, TDrawPt& a, TDrawPt& b) {
    const double dx = b.x - a.x, dy = b.y - a.y;
    double u0 = 0, u1 = 1;
    int e0 = -1, e1 = -1;  // the edge that set u0, u1: left, right, top, bottom
    auto edge = [&](double p, double q, int e) {
        if (p == 0) return q >= 0;  // parallel to the edge: inside it or not at all
        const double u = q / p;
        if (p < 0) {
            if (u > u1) return false;
            if (u > u0) {
                u0 = u;
                e0 = e;
            }
        } else {
            if (u < u0) return false;
            if (u < u1) {
                u1 = u;
                e1 = e;
            }
        }
        return true;
    };
    if (!edge(-dx, a.x - box.Left, 0) || !edge(dx, box.Right - a.x, 1) || !edge(-dy, a.y - box.Top, 2) ||
        !edge(dy, box.Bottom - a.y, 3))
        return false;
    const double edges[4] = {box.Left, box.Right, box.Top, box.Bottom};
    auto cut = [&](double u, int e) {
        TDrawPt p{a.x + u * dx, a.y + u * dy};
        if (e == 0 || e == 1) p.x = edges[e];
        if (e == 2 || e == 3) p.y = edges[e];
        return Into(box, p);
    };
    const TDrawPt na = cut(u0, e0), nb = cut(u1, e1);
    a = na;
    b = nb;
    return true;
}

// Halves a-b towards the box until both ends are near it; a half whose bounding box
// misses the box is dropped. A midpoint is rounded in its own last bit, so the ends come
// near the box true to a hair, where a point interpolated between ends at 1e308 may be
// 1e292 pixels off.
bool ClipHalving(const TClipBox& box, TDrawPt& a, TDrawPt& b, int& budget) {
    while (!(Near(box, a) && Near(box, b)) && --budget > 0) {
        const TDrawPt m = Mid(a, b);
        const bool left = Touches(box, a, m), right = Touches(box, m, b);
        if (!left && !right) return false;
        if (left && right) {
            // The visible part, if any, may reach across m.
            TDrawPt a1 = a, m1 = m, m2 = m, b2 = b;
            const bool l = ClipHalving(box, a1, m1, budget), r = ClipHalving(box, m2, b2, budget);
            if (!l && !r) return false;
            a = l ? a1 : m2;
            b = r ? b2 : m1;
            return true;
        }
        if (left)
            b = m;
        else
            a = m;
    }
    if (budget <= 0) {
        // Never for ends a double can hold; should it happen, the cut is rough but bounded.
        a = Into(box, a);
        b = Into(box, b);
    }
    return LiangBarsky(box, a, b);
}

// The point of in-out at coordinate v along x (alongX) or y, taken from in in halves.
TDrawPt CrossAt(const TDrawPt& in, const TDrawPt& out, double v, bool alongX) {
    const double hx = out.x / 2 - in.x / 2, hy = out.y / 2 - in.y / 2;
    double t = alongX ? (v / 2 - in.x / 2) / hx : (v / 2 - in.y / 2) / hy;
    if (!std::isfinite(t)) t = 0;  // ends a few subnormals apart
    TDrawPt p{in.x + t * hx + t * hx, in.y + t * hy + t * hy};
    if (alongX)
        p.x = v;
    else
        p.y = v;
    return p;
}

// Sutherland-Hodgman against edge e of the box (left, right, top, bottom), into out.
void KeepSide(const TClipBox& box, int e, const std::vector<TDrawPt>& ring, std::vector<TDrawPt>& out) {
    const bool alongX = e < 2;
    const double v = e == 0 ? box.Left : e == 1 ? box.Right : e == 2 ? box.Top : box.Bottom;
    auto inside = [&](const TDrawPt& p) {
        const double c = alongX ? p.x : p.y;
        return e % 2 == 0 ? c >= v : c <= v;
    };
    out.clear();
    if (ring.empty()) return;
    TDrawPt prev = ring.back();
    bool prevIn = inside(prev);
    for (const TDrawPt& p : ring) {
        const bool in = inside(p);
        if (in != prevIn) out.push_back(in ? CrossAt(p, prev, v, alongX) : CrossAt(prev, p, v, alongX));
        if (in) out.push_back(p);
        prev = p;
        prevIn = in;
    }
}

// The angles (radians, 0..2pi, y down as the pixels are) where the circle crosses the
// lines of the box's edges.
std::vector<double> EdgeCrossings(const TClipBox& box, TDrawPt c, double r) {
    std::vector<double> out;
    auto add = [&](double a) {
        a = std::fmod(a, 2 * kPi);
        out.push_back(a < 0 ? a + 2 * kPi : a);
    };
    for (double x : {box.Left, box.Right}) {
        const double d = (x - c.x) / r;
        if (std::fabs(d) < 1) add(std::acos(d)), add(-std::acos(d));
    }
    for (double y : {box.Top, box.Bottom}) {
        const double d = (y - c.y) / r;
        if (std::fabs(d) < 1) add(std::asin(d)), add(kPi - std::asin(d));
    }
    std::sort(out.begin(), out.end());
    return out;
}

TDrawPt OnCircle(TDrawPt c, double r, double a) { return {c.x + r * std::cos(a), c.y + r * std::sin(a)}; }

// The arc from a0 to a1 as a polyline whose chords stay within kArcTolerancePx of it.
std::vector<TDrawPt> ArcPoints(const TClipBox& box, TDrawPt c, double r, double a0, double a1) {
    // The angle whose chord strays kArcTolerancePx from the arc; acos(1 - x) is sqrt(2x)
    // for the small x of large circles, where 1 - x rounds to 1.
    const double x = kArcTolerancePx / r;
    const double step = x >= 0.25 ? kPi / 4 : x < 1e-8 ? 2 * std::sqrt(2 * x) : 2 * std::acos(1 - x);
    const double want = std::ceil((a1 - a0) / step);
    const int n = static_cast<int>(std::clamp(std::isfinite(want) ? want : 1.0, 1.0, kMaxArcPoints - 1.0));
    std::vector<TDrawPt> pts;
    pts.reserve(static_cast<size_t>(n) + 1);
    for (int i = 0; i <= n; ++i) pts.push_back(Into(box, OnCircle(c, r, a0 + (a1 - a0) * i / n)));
    return pts;
}

// The part of the disc in box: its visible arcs and the corners of the box inside it,
// in order round their centroid (the part is convex).
std::vector<TDrawPt> DiscPart(const TClipBox& box, TDrawPt c, double r, const std::vector<std::vector<TDrawPt>>& arcs) {
    std::vector<TDrawPt> pts;
    for (const auto& arc : arcs) pts.insert(pts.end(), arc.begin(), arc.end());
    for (TDrawPt k : {TDrawPt{box.Left, box.Top}, TDrawPt{box.Right, box.Top}, TDrawPt{box.Right, box.Bottom},
                      TDrawPt{box.Left, box.Bottom}})
        if (std::hypot(k.x - c.x, k.y - c.y) <= r) pts.push_back(k);
    if (pts.size() < 3) return {};
    TDrawPt mid{0, 0};
    const double share = 1.0 / static_cast<double>(pts.size());
    for (const TDrawPt& p : pts) {
        mid.x += p.x * share;
        mid.y += p.y * share;
    }
    std::sort(pts.begin(), pts.end(), [&](const TDrawPt& p, const TDrawPt& q) {
        return std::atan2(p.y - mid.y, p.x - mid.x) < std::atan2(q.y - mid.y, q.x - mid.x);
    });
    pts.erase(std::unique(pts.begin(), pts.end(),
                          [](const TDrawPt& p, const TDrawPt& q) { return p.x == q.x && p.y == q.y; }),
              pts.end());
    return pts.size() < 3 ? std::vector<TDrawPt>{} : pts;
}

}  // namespace

bool ClipSegment(const TClipBox& box, TDrawPt& a, TDrawPt& b) {
    if (!Finite(a) || !Finite(b) || !Touches(box, a, b)) return false;
    int budget = kHalvingBudget;
    return ClipHalving(box, a, b, budget);
}

std::vector<std::vector<TDrawPt>> ClipPolyline(const TClipBox& box, const std::vector<TDrawPt>& pts, bool closed) {
    std::vector<std::vector<TDrawPt>> runs;
    const size_t n = pts.size();
    if (n < 2) return runs;
    bool open = false;  // the last run ends where the next segment starts
    for (size_t i = 0; i + 1 < n || (closed && i < n); ++i) {
        TDrawPt a = pts[i], b = pts[(i + 1) % n];
        const bool bInside = Finite(b) && box.Holds(b);
        if (!ClipSegment(box, a, b)) {
            open = false;
            continue;
        }
        if (!open || runs.back().back().x != a.x || runs.back().back().y != a.y) runs.push_back({a});
        runs.back().push_back(b);
        open = bInside;
    }
    // A closed outline that starts inside the box: its last run goes on into its first.
    if (closed && runs.size() > 1 && open && runs.front().front().x == pts[0].x && runs.front().front().y == pts[0].y) {
        runs.back().insert(runs.back().end(), runs.front().begin() + 1, runs.front().end());
        runs.erase(runs.begin());
    }
    return runs;
}

std::vector<TDrawPt> ClipRing(const TClipBox& box, const std::vector<TDrawPt>& ring) {
    if (ring.size() < 3 || !std::all_of(ring.begin(), ring.end(), Finite)) return {};
    std::vector<TDrawPt> out = ring, next;
    for (int e = 0; e < 4 && !out.empty(); ++e) {
        KeepSide(box, e, out, next);
        out.swap(next);
    }
    for (TDrawPt& p : out) p = Into(box, p);
    if (out.size() < 3) out.clear();
    return out;
}

TCircleCut ClipCircle(const TClipBox& box, TDrawPt c, double r, bool filled) {
    TCircleCut cut;
    if (!Finite(c) || !std::isfinite(r) || r < 0) return cut;
    // The nearest and the farthest point of the box from the centre.
    const double nx = std::max({box.Left - c.x, 0.0, c.x - box.Right}),
                 ny = std::max({box.Top - c.y, 0.0, c.y - box.Bottom});
    const double fx = std::max(std::fabs(c.x - box.Left), std::fabs(c.x - box.Right));
    const double fy = std::max(std::fabs(c.y - box.Top), std::fabs(c.y - box.Bottom));
    if (std::hypot(nx, ny) > r) return cut;  // the disc misses the box
    if (std::hypot(fx, fy) <= r) {
        // The box lies in the disc: no outline shows, a fill covers all of it.
        if (filled) {
            cut.What = TCircleCut::Cut;
            cut.Fill = {{box.Left, box.Top}, {box.Right, box.Top}, {box.Right, box.Bottom}, {box.Left, box.Bottom}};
        }
        return cut;
    }
    if (c.x - r >= box.Left && c.x + r <= box.Right && c.y - r >= box.Top && c.y + r <= box.Bottom) {
        cut.What = TCircleCut::Whole;
        return cut;
    }
    const std::vector<double> at = EdgeCrossings(box, c, r);
    for (size_t i = 0; i < at.size(); ++i) {
        const double a0 = at[i], a1 = i + 1 < at.size() ? at[i + 1] : at[0] + 2 * kPi;
        if (a1 - a0 <= 0) continue;
        // Between two crossings the arc is either all inside or all outside.
        const TDrawPt m = OnCircle(c, r, (a0 + a1) / 2);
        const double slack = 1e-9 + r * 4e-16;  // the rounding of m
        if (m.x < box.Left - slack || m.x > box.Right + slack || m.y < box.Top - slack || m.y > box.Bottom + slack)
            continue;
        std::vector<TDrawPt> arc = ArcPoints(box, c, r, a0, a1);
        // An arc that starts where the last one ended (a crossing at a corner) goes on.
        if (!cut.Arcs.empty() && cut.Arcs.back().back().x == arc.front().x && cut.Arcs.back().back().y == arc.front().y)
            cut.Arcs.back().insert(cut.Arcs.back().end(), arc.begin() + 1, arc.end());
        else
            cut.Arcs.push_back(std::move(arc));
    }
    if (filled) cut.Fill = DiscPart(box, c, r, cut.Arcs);
    cut.What = cut.Arcs.empty() && cut.Fill.empty() ? TCircleCut::Hidden : TCircleCut::Cut;
    return cut;
}
