// Resolving a pick: every product and sum in the order the rule states it, so that the
// points are the same doubles wherever they are worked out.
#include "PickedPoints.h"

#include <string>
#include <utility>

#include "DimensionSteps.h"
#include "MyFunc.h"

namespace {

// TJwwIndPoint::sta: the suffix the host put after the point's number.
constexpr int32_t kFormLine = 2, kFormCircle = 3;

// An arc narrower than this has no sector to measure.
constexpr double kLeastSweep = 1e-10;

int32_t FormOf(const TJGdata& jg, size_t k) { return Supplied(jg, k) ? jg.IPoints[k].sta : 0; }

// The first circle or arc (circles) or line picked at point no, in the order the host sent them.
bool FindPicked(const TJGdata& jg, int32_t no, bool circles, TJwwEntNo& found) {
    for (int32_t i = 0; i < jg.EntN; ++i) {
        const TJwwEntNo& e = jg.EntNo[static_cast<size_t>(i)];
        const size_t at = static_cast<size_t>(e.no);
        int32_t pickedAt = 0;
        if (circles && e.yn == kEntCircle) pickedAt = jg.EntCirc[at].att.IPNo;
        if (circles && e.yn == kEntArc) pickedAt = jg.EntArc[at].att.IPNo;
        if (!circles && e.yn == kEntLine) pickedAt = jg.EntLine[at].att.IPNo;
        if (pickedAt == no) {
            found = e;
            return true;
        }
    }
    return false;
}

void Put(TPickedPoints& picked, size_t k, TPt p) {
    TJwwIndPoint& ip = picked.Points[k];
    ip.flg = true;
    ip.x = p.x;
    ip.y = p.y;
    ip.sta = 0;
}

void Begin(const TJGdata& jg, TPickedPoints& picked) {
    picked.Any = true;
    picked.Points = jg.IPoints;
}

// Radius and diameter: the circle's centre, and the point of the circle towards the click.
TBuildResult PickedCircle(const TJGdata& jg, TPickedPoints& picked) {
    TJwwEntNo e;
    if (!FindPicked(jg, 1, true, e)) return TBuildResult::MissingPoints;
    TPt c;
    double r = 0;
    if (e.yn == kEntArc) {
        const TJwwEntArc& a = jg.EntArc[static_cast<size_t>(e.no)];
        if (a.he != 1) return TBuildResult::Ellipse;
        c = TPt{a.cx, a.cy};
        r = a.cr;
    } else {
        const TJwwEntCircle& ci = jg.EntCirc[static_cast<size_t>(e.no)];
        c = TPt{ci.cx, ci.cy};
        r = ci.cr;
    }
    const TPt k = IndicatedPoint(jg, 1);
    if (k.x == c.x && k.y == c.y) return TBuildResult::ZeroLength;
    Begin(jg, picked);
    picked.Picked = {e};
    Put(picked, 1, c);
    Put(picked, 2, Polar(c, r, LineAngleDeg(k.x - c.x, k.y - c.y)));
    return TBuildResult::Drawn;
}

// Arc length and angle: the arc's own sector, at the distance of the position (point 2).
TBuildResult PickedArc(const TJGdata& jg, TPickedPoints& picked) {
    TJwwEntNo e;
    if (!FindPicked(jg, 1, true, e)) return TBuildResult::MissingPoints;
    if (e.yn != kEntArc) return TBuildResult::NotAnArc;
    const TJwwEntArc& a = jg.EntArc[static_cast<size_t>(e.no)];
    if (a.he != 1) return TBuildResult::Ellipse;
    if (!Supplied(jg, 2)) return TBuildResult::MissingPoints;
    const double sweep = NormalizeDeg(a.ea - a.sa);
    if (sweep < kLeastSweep) return TBuildResult::ZeroLength;
    const TPt c{a.cx, a.cy}, k = IndicatedPoint(jg, 2);
    const double rho = PointDistance(c.x, c.y, k.x, k.y);
    Begin(jg, picked);
    picked.Picked = {e};
    Put(picked, 1, c);
    Put(picked, 2, Polar(c, a.cr, a.sa + a.ka));
    Put(picked, 3, Polar(c, a.cr, a.ea + a.ka));
    Put(picked, 4, Polar(c, rho, a.sa + a.ka + sweep / 2));
    return TBuildResult::Drawn;
}

// The click k dropped onto the line through a along d.
TPt Foot(TPt a, TPt d, TPt k) {
    const double f = ((k.x - a.x) * d.x + (k.y - a.y) * d.y) / (d.x * d.x + d.y * d.y);
    return TPt{a.x + f * d.x, a.y + f * d.y};
}

// The angle between two picked lines: their crossing, a point on each where it was clicked
// (which side of the crossing chooses the leg), and the position (point 3).
TBuildResult PickedLines(const TJGdata& jg, TPickedPoints& picked) {
    TJwwEntNo e1, e2;
    if (FormOf(jg, 2) != kFormLine || !FindPicked(jg, 1, false, e1) || !FindPicked(jg, 2, false, e2))
        return TBuildResult::MissingPoints;
    const TJwwEntLine& l1 = jg.EntLine[static_cast<size_t>(e1.no)];
    const TJwwEntLine& l2 = jg.EntLine[static_cast<size_t>(e2.no)];
    const TPt a1{l1.x1, l1.y1}, a2{l2.x1, l2.y1};
    const TPt d{l1.x2 - l1.x1, l1.y2 - l1.y1}, e{l2.x2 - l2.x1, l2.y2 - l2.y1};
    const double den = d.x * e.y - d.y * e.x;
    if (den == 0) return TBuildResult::ParallelLines;
    const TPt q{a2.x - a1.x, a2.y - a1.y};
    const double t = (q.x * e.y - q.y * e.x) / den;
    if (!Supplied(jg, 3)) return TBuildResult::MissingPoints;
    Begin(jg, picked);
    picked.Picked = {e1, e2};
    Put(picked, 1, TPt{a1.x + t * d.x, a1.y + t * d.y});
    Put(picked, 2, Foot(a1, d, IndicatedPoint(jg, 1)));
    Put(picked, 3, Foot(a2, e, IndicatedPoint(jg, 2)));
    Put(picked, 4, IndicatedPoint(jg, 3));
    return TBuildResult::Drawn;
}

}  // namespace

// Point 1's form says what was picked; a form the kind does not resolve is a plain point.
TBuildResult ResolvePicks(const TJGdata& jg, TDimKind kind, TPickedPoints& picked) {
    picked = TPickedPoints{};
    const int32_t form = FormOf(jg, 1);
    switch (GeometryOf(kind)) {
        case TDimGeometry::Linear: return TBuildResult::Drawn;
        case TDimGeometry::Circular: return form == kFormCircle ? PickedCircle(jg, picked) : TBuildResult::Drawn;
        case TDimGeometry::Angular:
            if (form == kFormCircle) return PickedArc(jg, picked);
            if (form == kFormLine) return PickedLines(jg, picked);
            return TBuildResult::Drawn;
    }
    return TBuildResult::Drawn;
}

TPointsInPlace::TPointsInPlace(TJGdata& jg, TPickedPoints& picked) : Jg(jg), Picked(picked) {
    if (Picked.Any) Jg.IPoints.swap(Picked.Points);
}

TPointsInPlace::~TPointsInPlace() {
    if (Picked.Any) Jg.IPoints.swap(Picked.Points);
}

// Drawn by the exchange library's own drawing list, as the host drew them.
void PickedContext(const TJGdata& jg, const TPickedPoints& picked, TDrawList& context) {
    TJGdata drawn;
    for (const TJwwEntNo& e : picked.Picked) {
        const size_t at = static_cast<size_t>(e.no);
        if (e.yn == kEntCircle) drawn.A_Circle(jg.EntCirc[at].cx, jg.EntCirc[at].cy, jg.EntCirc[at].cr);
        if (e.yn == kEntArc) {
            const TJwwEntArc& a = jg.EntArc[at];
            drawn.A_Arc(a.cx, a.cy, a.cr, a.sa, a.ea, a.he, a.ka);
        }
        if (e.yn == kEntLine) {
            const TJwwEntLine& l = jg.EntLine[at];
            drawn.A_Line(l.x1, l.y1, l.x2, l.y2);
        }
    }
    TDrawList list = MakeDrawList(drawn, 0, false);
    for (TDrawItem& it : list.Items) {
        it.Class = "context";
        context.Items.push_back(std::move(it));
    }
}

int32_t PointsOfPrompts(TDimGeometry geometry, std::span<const char16_t* const> picks, size_t prompts) {
    int32_t points = 0, lines = 0;
    for (size_t i = 0; i < prompts; ++i) {
        const std::u16string pick = i < picks.size() ? picks[i] : u"";
        if (pick == u"ci") {
            points += geometry == TDimGeometry::Circular ? 2 : 3;
        } else if (pick == u"ln") {
            ++lines;
            ++points;
        } else {
            ++points;
        }
    }
    return points + (lines >= 2 ? 1 : 0);
}
