// The angle and arc-length dimensions: point 1 the vertex (the arc's centre), points 2 and 3
// on the two legs (the arc's ends), point 4 the dimension arc's position. The arc runs
// counter-clockwise from s to e round the vertex with the radius |P1 P4|, through whichever
// of the two sectors between the legs holds point 4, so the user picks the angle (or its
// reflex twin) by where the dimension goes.
// The answer is a single dimension's with the line bent into that arc: extension lines along
// the legs, the arc, the value text at the arc's middle read along its tangent, the ends
// along the tangent at A1 and A2. A value longer than the arc has room for goes beyond the
// arc's counter-clockwise end instead, over a leader along the tangent there. The value is
// the sweep (an angle text, "cp") or the arc's length at point 2's distance (a dimension
// value, "cs"); never a dimension entity.
#include <algorithm>
#include <cmath>
#include <utility>

#include "DimAngleText.h"
#include "DimensionSteps.h"
#include "MyFunc.h"

namespace {

// The dimension arc P4 chooses: from S to E counter-clockwise, Sweep degrees.
struct TSector {
    TPt V;
    double Rho1 = 0, Rho2 = 0, R = 0;  // |V P2|, |V P3|, |V P4|
    double Legs = 0;                   // degrees counter-clockwise from P2's leg to P3's
    double S = 0, E = 0, Sweep = 0;
    double RhoS = 0, RhoE = 0;  // the legs' distances at S and at E
};

TSector SectorOf(const TJGdata& jg) {
    TSector g;
    g.V = IndicatedPoint(jg, 1);
    const TPt p2 = IndicatedPoint(jg, 2), p3 = IndicatedPoint(jg, 3), p4 = IndicatedPoint(jg, 4);
    g.Rho1 = PointDistance(g.V.x, g.V.y, p2.x, p2.y);
    g.Rho2 = PointDistance(g.V.x, g.V.y, p3.x, p3.y);
    g.R = PointDistance(g.V.x, g.V.y, p4.x, p4.y);
    const double a1 = LineAngleDeg(p2.x - g.V.x, p2.y - g.V.y);
    const double a2 = LineAngleDeg(p3.x - g.V.x, p3.y - g.V.y);
    const double d = LineAngleDeg(p4.x - g.V.x, p4.y - g.V.y);
    g.Legs = NormalizeDeg(a2 - a1);
    // A position snapped onto a leg (or its point) lies in both sectors: the smaller is meant,
    // whichever way round the legs were given.
    const bool onLeg = d == a1 || d == a2;
    if (onLeg ? g.Legs <= 180 : NormalizeDeg(d - a1) <= g.Legs) {
        g.S = a1, g.E = a2, g.Sweep = g.Legs, g.RhoS = g.Rho1, g.RhoE = g.Rho2;
    } else {
        g.S = a2, g.E = a1, g.Sweep = 360 - g.Legs, g.RhoS = g.Rho2, g.RhoE = g.Rho1;
    }
    return g;
}

// Brought into 0..360 once: the end directions are never more than a turn out.
double OneTurn(double deg) {
    if (deg < 0) return deg + 360;
    if (deg >= 360) return deg - 360;
    return deg;
}

// The leg's extension line, along the leg from beside its point to past the arc. The angle
// needs none where the leg itself reaches the arc; the arc's ends always get theirs.
void WriteExtension(TDimWriter& w, const TSector& g, double angle, double rho, bool angleKind, const TDimSnapshot& s) {
    if (angleKind && !(g.R > rho)) return;
    const double sign = g.R >= rho ? 1 : -1;
    w.DimAttr();
    w.Line(Polar(g.V, rho + sign * s.ExtGap, angle), Polar(g.V, g.R + sign * s.ExtOver, angle));
}

// A single dimension's text with both ends at the arc's middle M; where its top would face
// the centre (the arc's lower half, read left to right) it hangs below M instead, its top
// at the text gap from the arc, so that it always stands on the arc's outer side.
TValuePlace PlaceOnArc(const TJGdata& jg, const TSector& g, const std::u16string& value, const TDimSnapshot& s,
                       double scale) {
    const double m = g.S + g.Sweep / 2;
    const TPt mid = Polar(g.V, g.R, m);
    TValuePlace v = PlaceValue(jg, mid, mid, m + 90, value, s, scale);
    if (PortableCos(Rad(v.Alpha + 90 - m)) < 0) {
        double ox = 0, oy = 0;
        RotatePoint(-v.Run / 2, -(s.TextGap + v.Type.H * scale), 0, 0, v.Alpha, ox, oy);
        v.At = TPt{v.Mid.x + ox, v.Mid.y + oy};
    }
    return v;
}

// The sweep (an angle) or the arc's length at point 2's distance.
std::u16string AngularValue(const TSector& g, bool angleKind, const TDimSnapshot& s) {
    if (angleKind) return AngleValueText(g.Sweep, s);
    return LengthValueText(g.Rho1 * Rad(g.Sweep), s);
}

// The value at the arc's middle; where its run is longer than the arc less the ends' marks,
// beyond the counter-clockwise end along the tangent there, read along it, with a leader
// line from that end under it (outside: true, and leaderEnd where the leader ends).
TValuePlace AngularPlace(const TJGdata& jg, const TSector& g, const std::u16string& value, const TDimSnapshot& s,
                         double scale, bool& outside, TPt& leaderEnd) {
    const TValuePlace v = PlaceOnArc(jg, g, value, s, scale);
    const double room = g.R * Rad(g.Sweep) - (EndExtent(s.StartMark, s, scale) + EndExtent(s.EndMark, s, scale));
    outside = v.Run > room;
    if (!outside) return v;
    return PlaceBeyond(jg, Polar(g.V, g.R, g.E), g.E + 90, value, s, scale, leaderEnd);
}

void WriteAngular(TDimWriter& w, const TSector& g, bool angleKind, int32_t textKind, const TDimSnapshot& s,
                  double scale) {
    w.HostAttributes();
    WriteExtension(w, g, g.S, g.RhoS, angleKind, s);
    WriteExtension(w, g, g.E, g.RhoE, angleKind, s);
    w.DimAttr();
    w.Arc(g.V, g.R, g.S, g.E);

    const double arcLength = g.R * Rad(g.Sweep);
    if (!angleKind) w.Length(g.Rho1 * Rad(g.Sweep));
    bool outside = false;
    TPt leaderEnd;
    const TValuePlace v = AngularPlace(w.Host(), g, AngularValue(g, angleKind, s), s, scale, outside, leaderEnd);
    if (outside) {
        w.DimAttr();
        w.Line(Polar(g.V, g.R, g.E), leaderEnd);
    }
    w.TextType(v.Type);
    w.TextBase();
    w.DimAttr();
    w.Text(textKind, v.At, v.Dir, v.Text);

    // The ends point along the tangent, away from the arc; inwards when their marks do not
    // fit on it.
    const bool reversed = EndExtent(s.StartMark, s, scale) + EndExtent(s.EndMark, s, scale) > arcLength;
    const double flip = reversed ? 180 : 0;
    DrawEnd(w, Polar(g.V, g.R, g.S), OneTurn(g.S - 90 + flip), s.StartMark, reversed, s, scale);
    w.DimAttr();
    DrawEnd(w, Polar(g.V, g.R, g.E), OneTurn(g.E + 90 + flip), s.EndMark, reversed, s, scale);
    w.HostTextType();
}

}  // namespace

// Nothing to measure when a point lies on the vertex (or P4 so near it that no arc shows),
// or when both legs run one way.
TBuildResult BuildAngular(TJGdata& jg, const TDimSnapshot& s, TDimKind kind,
                          const std::function<void()>& beforeCommands) {
    const TSector g = SectorOf(jg);
    if (g.Rho1 < kEps || g.Rho2 < kEps || g.R < kEps) return TBuildResult::ZeroLength;
    if (g.Legs < kEps || g.Legs > 360 - kEps) return TBuildResult::ZeroLength;
    const bool angleKind = KindRow(kind).Measure == TDimMeasure::Angle;
    const int32_t textKind = KindRow(kind).TextKind;
    const double scale = CurrentScale(jg);
    return Emit(jg, beforeCommands, [&](TDimWriter& w) { WriteAngular(w, g, angleKind, textKind, s, scale); });
}

// The legs from the vertex through points 2 and 3, each as far as the farther of its point
// and the dimension arc, so that the pane shows what the value text must keep clear of; for
// an arc length also the arc measured (point 2's distance, over the sector chosen).
void AngularContext(const TJGdata& jg, TDimKind kind, TDrawList& context) {
    const TSector g = SectorOf(jg);
    if (g.Rho1 < kEps || g.Rho2 < kEps || g.R < kEps || g.Legs < kEps || g.Legs > 360 - kEps) return;
    for (const auto& [angle, rho] : {std::pair{g.S, g.RhoS}, std::pair{g.E, g.RhoE}}) {
        const TPt end = Polar(g.V, std::max(rho, g.R), angle);
        TDrawItem& leg = context.Items.emplace_back();
        leg.Kind = TDrawKind::Line;
        leg.Class = "context";
        leg.P = {{g.V.x, g.V.y}, {end.x, end.y}};
    }
    if (KindRow(kind).Measure == TDimMeasure::Angle) return;
    TDrawItem& arc = context.Items.emplace_back();
    arc.Kind = TDrawKind::Arc;
    arc.Class = "context";
    arc.C = {g.V.x, g.V.y};
    arc.R = g.Rho1;
    arc.Start = g.S;
    arc.Sweep = g.Sweep;
    constexpr int kSteps = 64;
    for (int i = 0; i <= kSteps; ++i) {
        const TPt p = Polar(g.V, g.Rho1, g.S + g.Sweep * i / kSteps);
        arc.P.push_back({p.x, p.y});
    }
}
