// The linear dimensions: extension lines from the measured points to a dimension line
// through point 3, one span, or a chain of spans along the same line.
//   point 1, point 2, points 4 to 99   the measured points, in number order
//   point 3                            a point on the dimension line
// A row from the user's selection (the exe line's /s) measures the points the selection
// gives (SelectionRow.h), its dimension line through point 1.
// The dimension line runs in the kind's measured direction θ; everything after θ is the
// same for every linear kind. Two options of the user's shape the row:
//   raised narrow texts   a value text longer than the room between its span's end marks
//                         goes into a row on the row's outside (NarrowTexts.h)
//   the overall row       a chain of two spans or more gets one more dimension, from its
//                         extreme points along θ, on a line of its own beyond the raised
//                         texts; the extension lines of those two points reach both rows
#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "DimensionSteps.h"
#include "JwwGaibuMarker.h"
#include "MyFunc.h"
#include "NarrowTexts.h"
#include "SelectionRow.h"

namespace {

// One measured point P: its foot A on the dimension line through P3, and its extension
// line Es-Ee.
struct TFoot {
    TPt P, A, Es, Ee;
};

// Turned into the axis frame centred on P and back again, not projected in closed form:
// the two differ in the last bits, and every bit of the answer counts.
TFoot FootOf(TPt p, TPt p3, double theta, double extGap, double extOver) {
    const TPt r = Rotate(p3, p, -theta);
    TFoot e;
    e.P = p;
    e.A = Rotate(TPt{p.x, r.y}, p, theta);
    // The extension line leaves the measured point towards the dimension line.
    const double s = r.y >= p.y ? 1 : -1;
    e.Es = Rotate(TPt{p.x, p.y + s * extGap}, p, theta);
    e.Ee = Rotate(TPt{p.x, r.y + s * extOver}, p, theta);
    return e;
}

// P1, P2, then every point from 4 to 99 the host's file supplied, in number order.
std::vector<TPt> MeasuredPoints(const TJGdata& jg) {
    std::vector<TPt> points = {IndicatedPoint(jg, 1), IndicatedPoint(jg, 2)};
    for (size_t k = 4; k < jg.IPoints.size() && k <= 99; ++k)
        if (Supplied(jg, k)) points.push_back(IndicatedPoint(jg, k));
    return points;
}

// A chain needs the three points that place it; a single dimension takes what it is given.
bool ChainLacksPoints(const TJGdata& jg, size_t measured) {
    return measured > 2 && !(Supplied(jg, 1) && Supplied(jg, 2) && Supplied(jg, 3));
}

// The feet worth a span, in order: a point whose foot is the last kept one's adds nothing
// (the host cannot draw a span of length zero). Empty when there is nothing to measure: no
// two feet apart, or, for a direction from point 1 to point 2, point 2 on point 1's foot.
std::vector<TFoot> KeptFeet(const std::vector<TPt>& points, TPt p3, double theta, const TDimSnapshot& s,
                            TDimKind kind) {
    std::vector<TFoot> kept;
    for (size_t i = 0; i < points.size(); ++i) {
        const TFoot f = FootOf(points[i], p3, theta, s.ExtGap, s.ExtOver);
        if (!kept.empty() && std::fabs(PointDistance(f.A.x, f.A.y, kept.back().A.x, kept.back().A.y)) < kEps) {
            if (i == 1 && KindRow(kind).Direction == TDimDirection::Points) return {};
            continue;
        }
        kept.push_back(f);
    }
    if (kept.size() < 2) kept.clear();
    return kept;
}

// The point the dimension line runs through.
TPt LinePoint(const TJGdata& jg, const TDimSnapshot& s) { return IndicatedPoint(jg, s.Selection ? 1 : 3); }

std::vector<TFoot> FeetOf(const TJGdata& jg, const TDimSnapshot& s, TDimKind kind) {
    const double theta = MeasuredDirection(kind, jg);
    if (s.Selection) return KeptFeet(s.Selection->Points, LinePoint(jg, s), theta, s, kind);
    return KeptFeet(MeasuredPoints(jg), LinePoint(jg, s), theta, s, kind);
}

// The kept points the overall row spans: those whose feet lie furthest back and furthest on
// along u(θ) (the first of equals), in the order the chain meets them. A chain that runs
// one way spans from its first point to its last.
std::pair<size_t, size_t> ExtremePoints(const std::vector<TFoot>& feet, double theta) {
    const double c = PortableCos(Rad(theta)), sn = PortableSin(Rad(theta));
    auto along = [&](size_t i) { return feet[i].A.x * c + feet[i].A.y * sn; };
    size_t back = 0, on = 0;
    for (size_t i = 1; i < feet.size(); ++i) {
        if (along(i) < along(back)) back = i;
        if (along(i) > along(on)) on = i;
    }
    return {std::min(back, on), std::max(back, on)};
}

// The row's outside, the overall row's side: +1 when the extension line of the first point
// it spans runs towards +u(θ + 90) (P3 turned into that point's frame at or above it), else
// -1. Raised texts go there too, with or without the overall row.
double OutsideOf(const std::vector<TFoot>& feet, TPt p3, double theta) {
    const TPt first = feet[ExtremePoints(feet, theta).first].P;
    return Rotate(p3, first, -theta).y >= first.y ? 1 : -1;
}

// What the options make of the row: each span's value text where it goes, the overall
// row's two points on its own line, and every extension line in the order it is written.
struct TLinearRow {
    std::vector<TFoot> Feet;
    std::vector<TValuePlace> Values;  // one a span, raised where narrow
    std::vector<TFoot> Extensions;    // the extension lines, Es-Ee
    bool Overall = false;
    TFoot First, Last;
};

// The extension line of a point the overall row spans runs to the farther of the two rows;
// a point between them gets one line to each, the chain row's first.
void AddSpannedPoint(std::vector<TFoot>& lines, const TFoot& chain, TPt p3, TPt p3o, double theta,
                     const TDimSnapshot& s) {
    const TPt p = chain.P;
    const double toChain = Rotate(p3, p, -theta).y - p.y, toOverall = Rotate(p3o, p, -theta).y - p.y;
    const TFoot overall = FootOf(p, p3o, theta, s.ExtGap, s.ExtOver);
    if ((toChain > 0 && toOverall < 0) || (toChain < 0 && toOverall > 0)) {
        lines.push_back(chain);
        lines.push_back(overall);
    } else {
        lines.push_back(std::fabs(toOverall) >= std::fabs(toChain) ? overall : chain);
    }
}

// The overall row lies beyond the highest raised text by the distance the user asked for,
// on the outside.
void PlaceOverallRow(TLinearRow& row, TPt p3, double theta, const TDimSnapshot& s, double scale, int32_t highest) {
    double d = s.OverallDistance;
    if (highest > 0) d = d + highest * RowPitch(row.Values.front(), s, scale);
    const auto [first, last] = ExtremePoints(row.Feet, theta);
    const TPt p3o = Polar(p3, OutsideOf(row.Feet, p3, theta) * d, theta + 90);
    row.First = FootOf(row.Feet[first].P, p3o, theta, s.ExtGap, s.ExtOver);
    row.Last = FootOf(row.Feet[last].P, p3o, theta, s.ExtGap, s.ExtOver);
    row.Overall = true;
    row.Extensions.clear();
    for (size_t i = 0; i < row.Feet.size(); ++i) {
        if (i == first || i == last)
            AddSpannedPoint(row.Extensions, row.Feet[i], p3, p3o, theta, s);
        else
            row.Extensions.push_back(row.Feet[i]);
    }
}

TLinearRow PlanRow(const TJGdata& jg, const TDimSnapshot& s, TDimKind kind) {
    TLinearRow row;
    row.Feet = FeetOf(jg, s, kind);
    if (row.Feet.empty()) return row;
    row.Extensions = row.Feet;
    const TPt p3 = LinePoint(jg, s);
    const double theta = MeasuredDirection(kind, jg), scale = CurrentScale(jg);
    const double marks = EndExtent(s.StartMark, s, scale) + EndExtent(s.EndMark, s, scale);
    const double outside = OutsideOf(row.Feet, p3, theta);
    TNarrowTextRows raised(ChooseTextType(s.TextType, jg).W * scale);
    for (size_t i = 0; i + 1 < row.Feet.size(); ++i) {
        const TPt a = row.Feet[i].A, b = row.Feet[i + 1].A;
        const double len = PointDistance(a.x, a.y, b.x, b.y);
        TValuePlace v = PlaceValue(jg, a, b, theta, LengthValueText(len, s), s, scale);
        const int32_t k = s.RaiseNarrowTexts ? raised.Place(v, len - marks) : 0;
        if (k > 0) v.At = Polar(v.At, RowShift(v, k, RowPitch(v, s, scale), s.TextGap, theta, outside), v.Alpha + 90);
        row.Values.push_back(v);
    }
    if (s.OverallRow && row.Feet.size() >= 3) PlaceOverallRow(row, p3, theta, s, scale, raised.Highest());
    return row;
}

// Every extension line, then each span as a dimension of its own, then the overall span
// with both its marks. A point marker that two spans of the chain share, of the same style
// at both ends, is drawn once, by the earlier.
void WriteLinear(TDimWriter& w, const TLinearRow& row, double theta, const TDimSnapshot& s, double scale,
                 int32_t textKind) {
    const std::vector<TFoot>& feet = row.Feet;
    w.HostAttributes();
    for (const TFoot& f : row.Extensions) {
        w.DimAttr();
        w.Line(f.Es, f.Ee);
    }
    const bool sharedMarkers = s.StartMark == s.EndMark && IsMarkerCode(s.StartMark);
    for (size_t i = 0; i + 1 < feet.size(); ++i) {
        const TPt a = feet[i].A, b = feet[i + 1].A;
        w.Length(PointDistance(a.x, a.y, b.x, b.y));
        WriteLineAndValue(w, a, b, row.Values[i], textKind, s.AsDimEntity);
        WriteEnds(w, a, b, s, scale, !(i > 0 && sharedMarkers));
    }
    if (row.Overall) {
        WriteLengthSpan(w, row.First.A, row.Last.A, theta, s, scale, textKind, s.AsDimEntity);
        WriteEnds(w, row.First.A, row.Last.A, s, scale, true);
    }
    w.HostTextType();
}

}  // namespace

// A row from the selection needs point 1, which places it, and no other; it has no limit
// of 99 points.
TBuildResult BuildLinear(TJGdata& jg, const TDimSnapshot& s, TDimKind kind,
                         const std::function<void()>& beforeCommands) {
    if (s.Selection ? !Supplied(jg, 1) : ChainLacksPoints(jg, MeasuredPoints(jg).size()))
        return TBuildResult::MissingPoints;
    if (s.Selection && !s.Selection->Finite) return TBuildResult::TooLarge;
    const TLinearRow row = PlanRow(jg, s, kind);
    if (row.Feet.empty()) return s.Selection ? TBuildResult::FewPositions : TBuildResult::ZeroLength;
    const double theta = MeasuredDirection(kind, jg), scale = CurrentScale(jg);
    const int32_t textKind = KindRow(kind).TextKind;
    return Emit(jg, beforeCommands, [&](TDimWriter& w) { WriteLinear(w, row, theta, s, scale, textKind); });
}
