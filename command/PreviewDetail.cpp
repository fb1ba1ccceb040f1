// The closer look's place, from what is drawn: every value text's clearance is the least
// of its distance to another value text and its distance, along its reading direction, to
// a line that runs through its row (a leg, an extension line, the circle, a neighbour's
// mark). A line under or over the text (its own dimension line, an arrowhead's wing beside
// its foot) is no neighbour. Where they overlap, the clearance is less than 0: how deep the
// line or the other text reaches into it. The text with the least clearance is shown with
// what it comes closest to; the first of equals.
// Texts and lines are found through a grid, so that a row of a thousand spans costs a
// thousand small searches.
#include "PreviewDetail.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace {

// How far around a text, in its heights, a neighbour counts: farther, the two read apart.
constexpr double kReachHeights = 2;
// The closer look's square reaches at least this many heights each way from its centre.
constexpr double kHalfHeights = 4;
// A line meets a text where it runs through the middle half of its height, where the
// digits' strokes are: one that only grazes its foot or its top (its own dimension line at
// a gap of 0, the wing of an arrowhead) leaves them legible.
constexpr double kRowMargin = 0.25;
constexpr int kCirclePoints = 64;
constexpr int64_t kMostCellsOfOne = 64;  // a longer thing is checked against every text

struct TPt2 {
    double x = 0, y = 0;
};
TPt2 operator-(TPt2 a, TPt2 b) { return {a.x - b.x, a.y - b.y}; }
TPt2 operator+(TPt2 a, TPt2 b) { return {a.x + b.x, a.y + b.y}; }
TPt2 operator*(TPt2 a, double k) { return {a.x * k, a.y * k}; }
double Dot(TPt2 a, TPt2 b) { return a.x * b.x + a.y * b.y; }
double Cross(TPt2 a, TPt2 b) { return a.x * b.y - a.y * b.x; }
double Dist(TPt2 a, TPt2 b) { return std::hypot(a.x - b.x, a.y - b.y); }
bool Finite(TPt2 p) { return std::isfinite(p.x) && std::isfinite(p.y); }

struct TBox {
    double minX = 0, minY = 0, maxX = 0, maxY = 0;
};

struct TSeg {
    TPt2 a, b;
};

// A value text as drawn: origin O (its lower left), reading direction U, up V, L long, H high.
struct TTextBox {
    size_t Item = 0;
    TPt2 O, U, V;
    double L = 0, H = 0;
    TPt2 Corner[4];  // in order round the box
    TPt2 Centre() const { return O + U * (L / 2) + V * (H / 2); }
    TPt2 At(double u, double v) const { return O + U * u + V * v; }
};

bool TextBoxOf(const TDrawItem& it, size_t item, TTextBox& t) {
    if (it.P.size() < 4 || !(it.Height > 0) || !std::isfinite(it.Height) || !(it.Length >= 0)) return false;
    const TPt2 o{it.P[0].x, it.P[0].y}, r{it.P[1].x, it.P[1].y}, up{it.P[2].x, it.P[2].y};
    if (!Finite(o) || !Finite(r) || !Finite(up)) return false;
    t.Item = item;
    t.O = o;
    t.H = it.Height;
    t.V = (up - o) * (1 / it.Height);
    t.U = {t.V.y, -t.V.x};  // the reading direction, a right angle clockwise from up
    t.L = std::max(0.0, Dot(r - o, t.U));
    t.Corner[0] = o;
    t.Corner[1] = t.At(t.L, 0);
    t.Corner[2] = t.At(t.L, t.H);
    t.Corner[3] = t.At(0, t.H);
    return Finite(t.Corner[2]);
}

// A circle no larger than a text (an end's dot) as an octagon, a larger one (the context's
// circle) finer: the dots of a long row would otherwise be most of the segments.
void AddSegments(const TDrawItem& it, double tallest, std::vector<TSeg>& out) {
    auto run = [&](size_t from, size_t to, bool closed) {
        for (size_t k = from; k + 1 < to; ++k) out.push_back({{it.P[k].x, it.P[k].y}, {it.P[k + 1].x, it.P[k + 1].y}});
        if (closed && to > from + 2) out.push_back({{it.P[to - 1].x, it.P[to - 1].y}, {it.P[from].x, it.P[from].y}});
    };
    switch (it.Kind) {
        case TDrawKind::Line: run(0, std::min<size_t>(it.P.size(), 2), false); break;
        case TDrawKind::Poly: run(0, it.P.size(), it.Closed); break;
        case TDrawKind::Arc: run(0, it.P.size(), false); break;
        case TDrawKind::Ellipse: run(0, it.P.size(), true); break;
        case TDrawKind::Region: {
            size_t from = 0;
            for (size_t k = 0; k <= it.Runs.size(); ++k) {
                const size_t to = std::min(k < it.Runs.size() ? it.Runs[k] : it.P.size(), it.P.size());
                if (to > from) run(from, to, true);
                from = std::max(from, to);
            }
            break;
        }
        case TDrawKind::Circle: {
            if (!(it.R > 0)) break;
            const int n = it.R <= tallest ? 8 : kCirclePoints;
            TPt2 prev{it.C.x + it.R, it.C.y};
            for (int k = 1; k <= n; ++k) {
                const double a = 2 * 3.14159265358979323846 * k / n;
                const TPt2 p{it.C.x + it.R * std::cos(a), it.C.y + it.R * std::sin(a)};
                out.push_back({prev, p});
                prev = p;
            }
            break;
        }
        case TDrawKind::Text:
        case TDrawKind::Square:
        case TDrawKind::IPoint: break;
    }
}

// What a text comes closest to: how far, and the nearest point of it.
struct TNear {
    double D = HUGE_VAL;
    TPt2 At;
    void Take(double d, TPt2 at) {
        if (d < D) D = d, At = at;
    }
};

// A line against a text's row: the part of it between the row's foot and top (margins
// off), and how far that part lies from the text along the reading direction.
void LineAgainstText(const TTextBox& t, const TSeg& s, TNear& near) {
    const double lo = kRowMargin * t.H, hi = (1 - kRowMargin) * t.H;
    const double au = Dot(s.a - t.O, t.U), av = Dot(s.a - t.O, t.V);
    const double bu = Dot(s.b - t.O, t.U), bv = Dot(s.b - t.O, t.V);
    if (!std::isfinite(au + av + bu + bv)) return;  // too far from the text to tell: no neighbour
    double t0 = 0, t1 = 1;
    if (av == bv) {
        if (av < lo || av > hi) return;
    } else {
        double e0 = (lo - av) / (bv - av), e1 = (hi - av) / (bv - av);
        if (e0 > e1) std::swap(e0, e1);
        t0 = std::max(t0, e0), t1 = std::min(t1, e1);
        if (!(t0 <= t1)) return;
    }
    const double u0 = au + (bu - au) * t0, u1 = au + (bu - au) * t1;
    const double umin = std::min(u0, u1), umax = std::max(u0, u1);
    const double mid = (lo + hi) / 2;
    if (umax < 0)
        near.Take(-umax, t.At(umax, mid));
    else if (umin > t.L)
        near.Take(umin - t.L, t.At(umin, mid));
    else
        near.Take(-std::min(t.L / 2, std::min(umax, t.L - umin)), t.At(std::clamp(t.L / 2, umin, umax), mid));
}

TPt2 NearestOnSegment(TPt2 p, TPt2 a, TPt2 b) {
    const TPt2 d = b - a;
    const double l2 = Dot(d, d);
    const double k = l2 > 0 ? std::clamp(Dot(p - a, d) / l2, 0.0, 1.0) : 0;
    return a + d * k;
}

bool Inside(const TTextBox& t, TPt2 p) {
    const double u = Dot(p - t.O, t.U), v = Dot(p - t.O, t.V);
    return u >= 0 && u <= t.L && v >= 0 && v <= t.H;
}

bool Cross(TPt2 a, TPt2 b, TPt2 c, TPt2 d) {
    const double d1 = Cross(b - a, c - a), d2 = Cross(b - a, d - a);
    const double d3 = Cross(d - c, a - c), d4 = Cross(d - c, b - c);
    return ((d1 > 0) != (d2 > 0)) && ((d3 > 0) != (d4 > 0));
}

// How far o reaches into t: the lesser of their overlaps along t's reading direction and
// up it.
double Overlap(const TTextBox& t, const TTextBox& o) {
    double u0 = HUGE_VAL, u1 = -HUGE_VAL, v0 = HUGE_VAL, v1 = -HUGE_VAL;
    for (const TPt2& p : o.Corner) {
        const double u = Dot(p - t.O, t.U), v = Dot(p - t.O, t.V);
        u0 = std::min(u0, u), u1 = std::max(u1, u), v0 = std::min(v0, v), v1 = std::max(v1, v);
    }
    return std::max(0.0, std::min(std::min(u1, t.L) - std::max(u0, 0.0), std::min(v1, t.H) - std::max(v0, 0.0)));
}

// Two value texts: where they overlap, less than 0 by how deep (the other's centre is what
// to show); else the distance between their outlines.
void TextAgainstText(const TTextBox& t, const TTextBox& o, TNear& near) {
    if (!Finite(o.O - t.O) || !Finite(o.Corner[2] - t.O)) return;
    // Texts of one row or of parallel rows, as a dimension's are: o is a box in t's frame.
    if (std::fabs(Cross(t.U, o.U)) < 1e-12) {
        double u0 = HUGE_VAL, u1 = -HUGE_VAL, v0 = HUGE_VAL, v1 = -HUGE_VAL;
        for (const TPt2& p : o.Corner) {
            const double u = Dot(p - t.O, t.U), v = Dot(p - t.O, t.V);
            u0 = std::min(u0, u), u1 = std::max(u1, u), v0 = std::min(v0, v), v1 = std::max(v1, v);
        }
        if (!std::isfinite(u0 + u1 + v0 + v1)) return;
        const double du = std::max({0.0, u0 - t.L, -u1}), dv = std::max({0.0, v0 - t.H, -v1});
        if (du == 0 && dv == 0) return near.Take(-Overlap(t, o), o.Centre());
        // The point of o nearest t: its near side, or the middle of where they face each other.
        const double u = u0 > t.L ? u0 : u1 < 0 ? u1 : (std::max(u0, 0.0) + std::min(u1, t.L)) / 2;
        const double v = v0 > t.H ? v0 : v1 < 0 ? v1 : (std::max(v0, 0.0) + std::min(v1, t.H)) / 2;
        return near.Take(std::hypot(du, dv), t.At(u, v));
    }
    for (int i = 0; i < 4; ++i) {
        if (Inside(t, o.Corner[i]) || Inside(o, t.Corner[i])) return near.Take(-Overlap(t, o), o.Centre());
        for (int j = 0; j < 4; ++j)
            if (Cross(t.Corner[i], t.Corner[(i + 1) % 4], o.Corner[j], o.Corner[(j + 1) % 4]))
                return near.Take(-Overlap(t, o), o.Centre());
    }
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) {
            const TPt2 a = t.Corner[i], b = t.Corner[(i + 1) % 4], c = o.Corner[j], d = o.Corner[(j + 1) % 4];
            const TPt2 onO = NearestOnSegment(a, c, d), onO2 = NearestOnSegment(b, c, d);
            near.Take(Dist(a, onO), onO);
            near.Take(Dist(b, onO2), onO2);
            const TPt2 onT = NearestOnSegment(c, a, b), onT2 = NearestOnSegment(d, a, b);
            near.Take(Dist(c, onT), c);
            near.Take(Dist(d, onT2), d);
        }
}

TBox BoxOf(const TSeg& s) {
    return {std::min(s.a.x, s.b.x), std::min(s.a.y, s.b.y), std::max(s.a.x, s.b.x), std::max(s.a.y, s.b.y)};
}
TBox BoxOf(const TTextBox& t) {
    TBox b{t.Corner[0].x, t.Corner[0].y, t.Corner[0].x, t.Corner[0].y};
    for (const TPt2& p : t.Corner)
        b = {std::min(b.minX, p.x), std::min(b.minY, p.y), std::max(b.maxX, p.x), std::max(b.maxY, p.y)};
    return b;
}

// A grid of square cells over the region the texts reach, held flat: each thing listed in
// the cells its box meets (counted, then filled, so that a redraw costs a few allocations,
// not one per cell); things that meet too many cells in a list of their own, met by every text.
class TGrid {
   public:
    TGrid(const TBox& region, double cell) : Region(region), Cell(cell) {
        const double w = region.maxX - region.minX, h = region.maxY - region.minY;
        // Coordinates near the largest double: no grid, every thing met by every text.
        AllWide = !(std::isfinite(w) && std::isfinite(h) && Cell > 0 && std::isfinite(Cell));
        if (AllWide) {
            Start.assign(2, 0);
            return;
        }
        if (!(w / Cell * (h / Cell) <= kMostCells)) Cell = std::sqrt(w * h / kMostCells);
        if (!(w / Cell <= kMostCells)) Cell = w / kMostCells;
        if (!(h / Cell <= kMostCells)) Cell = h / kMostCells;
        NX = static_cast<int64_t>(w / Cell) + 1;
        NY = static_cast<int64_t>(h / Cell) + 1;
        Start.assign(static_cast<size_t>(NX * NY + 1), 0);
    }
    // Every thing once to count, then once to file, in the same order.
    void Count(const TBox& b) {
        Cells c;
        if (Place(b, c) && !c.wide)
            for (int64_t x = c.x0; x <= c.x1; ++x)
                for (int64_t y = c.y0; y <= c.y1; ++y) ++Start[static_cast<size_t>(x * NY + y + 1)];
    }
    void EndCounting() {
        for (size_t k = 1; k < Start.size(); ++k) Start[k] += Start[k - 1];
        Ids.resize(Start.back());
        Fill = Start;
    }
    void File(const TBox& b, int32_t id) {
        Cells c;
        if (!Place(b, c)) return;
        if (c.wide) return Wide.push_back(id);
        for (int64_t x = c.x0; x <= c.x1; ++x)
            for (int64_t y = c.y0; y <= c.y1; ++y) Ids[Fill[static_cast<size_t>(x * NY + y)]++] = id;
    }
    template <typename F>
    void Visit(const TBox& b, F&& f) const {
        for (int32_t id : Wide) f(id);
        Cells c;
        if (!Place(b, c)) return;
        for (int64_t x = c.x0; x <= c.x1; ++x)
            for (int64_t y = c.y0; y <= c.y1; ++y)
                for (size_t k = Start[static_cast<size_t>(x * NY + y)]; k < Start[static_cast<size_t>(x * NY + y + 1)];
                     ++k)
                    f(Ids[k]);
    }

   private:
    static constexpr double kMostCells = 65536;
    struct Cells {
        int64_t x0 = 0, x1 = 0, y0 = 0, y1 = 0;
        bool wide = false;
    };
    bool Place(const TBox& b, Cells& c) const {
        if (!(b.maxX >= Region.minX && b.minX <= Region.maxX && b.maxY >= Region.minY && b.minY <= Region.maxY))
            return false;
        if (AllWide) return c.wide = true;
        c.x0 = Index(b.minX, Region.minX, NX), c.x1 = Index(b.maxX, Region.minX, NX);
        c.y0 = Index(b.minY, Region.minY, NY), c.y1 = Index(b.maxY, Region.minY, NY);
        c.wide = AllWide || (c.x1 - c.x0 + 1) * (c.y1 - c.y0 + 1) > kMostCellsOfOne;
        return true;
    }
    int64_t Index(double v, double from, int64_t n) const {
        return static_cast<int64_t>(std::clamp(std::floor((v - from) / Cell), 0.0, static_cast<double>(n - 1)));
    }
    TBox Region;
    double Cell;
    bool AllWide = false;
    int64_t NX = 1, NY = 1;
    std::vector<size_t> Start, Fill;  // where each cell's ids begin in Ids
    std::vector<int32_t> Ids;
    std::vector<int32_t> Wide;
};

}  // namespace

TPreviewDetail FindDetail(const TDrawList& answer, const TDrawList& context) {
    std::vector<TTextBox> texts;
    for (size_t i = 0; i < answer.Items.size(); ++i) {
        TTextBox t;
        if (answer.Items[i].Kind == TDrawKind::Text && TextBoxOf(answer.Items[i], i, t)) texts.push_back(t);
    }
    if (texts.empty()) return {};
    double tallest = 0;
    TBox region = BoxOf(texts[0]);
    for (const TTextBox& t : texts) {
        tallest = std::max(tallest, t.H);
        const TBox b = BoxOf(t);
        region = {std::min(region.minX, b.minX), std::min(region.minY, b.minY), std::max(region.maxX, b.maxX),
                  std::max(region.maxY, b.maxY)};
    }
    std::vector<TSeg> segs;
    for (const TDrawList* list : {&answer, &context})
        for (const TDrawItem& it : list->Items) AddSegments(it, tallest, segs);
    segs.erase(std::remove_if(segs.begin(), segs.end(), [](const TSeg& s) { return !Finite(s.a) || !Finite(s.b); }),
               segs.end());
    const double reach = kReachHeights * tallest;
    region = {region.minX - reach, region.minY - reach, region.maxX + reach, region.maxY + reach};
    TGrid grid(region, reach);
    const auto nSegs = static_cast<int32_t>(segs.size());
    for (const TSeg& seg : segs) grid.Count(BoxOf(seg));
    for (const TTextBox& t : texts) grid.Count(BoxOf(t));
    grid.EndCounting();
    for (int32_t k = 0; k < nSegs; ++k) grid.File(BoxOf(segs[static_cast<size_t>(k)]), k);
    for (size_t k = 0; k < texts.size(); ++k) grid.File(BoxOf(texts[k]), nSegs + static_cast<int32_t>(k));

    // Each thing is met once per text, however many cells it lies in.
    std::vector<size_t> seen(segs.size() + texts.size(), 0);
    size_t best = 0;
    TNear bestNear;
    for (size_t k = 0; k < texts.size(); ++k) {
        const TTextBox& t = texts[k];
        const double r = kReachHeights * t.H;
        TBox b = BoxOf(t);
        b = {b.minX - r, b.minY - r, b.maxX + r, b.maxY + r};
        TNear near;
        grid.Visit(b, [&](int32_t id) {
            const auto i = static_cast<size_t>(id);
            if (seen[i] == k + 1) return;
            seen[i] = k + 1;
            if (id < nSegs)
                LineAgainstText(t, segs[i], near);
            else if (i - segs.size() != k)
                TextAgainstText(t, texts[i - segs.size()], near);
        });
        if (near.D > r) near = TNear{};
        if (k == 0 || near.D < bestNear.D) best = k, bestNear = near;
    }

    const TTextBox& t = texts[best];
    TPreviewDetail d;
    d.TextItem = t.Item;
    d.TextHeight = t.H;
    // Centred between the text and what it comes closest to, wide enough for both whole.
    const TPt2 centre = std::isfinite(bestNear.D) ? (t.Centre() + bestNear.At) * 0.5 : t.Centre();
    double far = std::isfinite(bestNear.D) ? Dist(centre, bestNear.At) : 0;
    for (const TPt2& p : t.Corner) far = std::max(far, Dist(centre, p));
    d.X = centre.x;
    d.Y = centre.y;
    d.Half = std::max(kHalfHeights * t.H, far + t.H / 2);
    return d;
}
