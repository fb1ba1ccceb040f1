// The linear dimensions: extension lines from the measured points to a dimension line
// through point 3, one span, or a chain of spans along the same line.
//   point 1, point 2, points 4 to 99   the measured points, in number order
//   point 3                            a point on the dimension line
// A row from the user's selection (the exe line's /s) measures the points the selection
// gives (SelectionRow.h), its dimension line through point 1.
// The dimension line runs in the kind's measured direction θ; everything after θ is the
// same for every linear kind. Two options of the user's shape the row:
//   raised narrow texts   a value text longer than the room between its span's end marks
//                         goes up into a row above the line (NarrowTexts.h)
//   the overall row       a chain of two spans or more gets one more dimension, from its
//                         first point to its last, on a line of its own beyond the raised
//                         texts; the first and last extension lines reach it
#include <cmath>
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

// What the options make of the row: each span's value text where it goes, and the overall
// row's first and last points on its own line.
struct TLinearRow {
    std::vector<TFoot> Feet;
    std::vector<TValuePlace> Values;  // one a span, raised where narrow
    std::vector<double> Rooms;        // one a span: the room between its end marks
    std::vector<int32_t> Rows;        // one a span: the row its text went up to, 0 none
    bool Overall = false;
    TFoot First, Last;
};

// The overall row lies beyond the highest raised text by the distance the user asked for,
// on the side the first point's extension line runs to (P3 turned into that point's frame
// at or above it: +y).
void PlaceOverallRow(TLinearRow& row, TPt p3, double theta, const TDimSnapshot& s, double scale, int32_t highest) {
    double d = s.OverallDistance;
    if (highest > 0) d = d + highest * RowPitch(row.Values.front(), s, scale);
    const TPt first = row.Feet.front().P;
    const double side = Rotate(p3, first, -theta).y >= first.y ? 1 : -1;
    const TPt p3o = Polar(p3, side * d, theta + 90);
    row.First = FootOf(first, p3o, theta, s.ExtGap, s.ExtOver);
    row.Last = FootOf(row.Feet.back().P, p3o, theta, s.ExtGap, s.ExtOver);
    row.Overall = true;
}

TLinearRow PlanRow(const TJGdata& jg, const TDimSnapshot& s, TDimKind kind) {
    TLinearRow row;
    row.Feet = FeetOf(jg, s, kind);
    if (row.Feet.empty()) return row;
    const double theta = MeasuredDirection(kind, jg), scale = CurrentScale(jg);
    const double marks = EndExtent(s.StartMark, s, scale) + EndExtent(s.EndMark, s, scale);
    TNarrowTextRows raised;
    for (size_t i = 0; i + 1 < row.Feet.size(); ++i) {
        const TPt a = row.Feet[i].A, b = row.Feet[i + 1].A;
        const double len = PointDistance(a.x, a.y, b.x, b.y);
        TValuePlace v = PlaceValue(jg, a, b, theta, LengthValueText(len, s), s, scale);
        const int32_t k = s.RaiseNarrowTexts ? raised.Place(v, len - marks) : 0;
        if (k > 0) v.At = RaisedBase(v, k, RowPitch(v, s, scale));
        row.Values.push_back(v);
        row.Rooms.push_back(len - marks);
        row.Rows.push_back(k);
    }
    if (s.OverallRow && row.Feet.size() >= 3) PlaceOverallRow(row, LinePoint(jg, s), theta, s, scale, raised.Highest());
    return row;
}

// Every extension line (the first and last reaching the overall row), then each span as a
// dimension of its own, then the overall span with both its marks. A point marker that two
// spans of the chain share, of the same style at both ends, is drawn once, by the earlier.
void WriteLinear(TDimWriter& w, const TLinearRow& row, double theta, const TDimSnapshot& s, double scale,
                 int32_t textKind) {
    const std::vector<TFoot>& feet = row.Feet;
    w.HostAttributes();
    for (size_t i = 0; i < feet.size(); ++i) {
        const TFoot& f = !row.Overall ? feet[i] : i == 0 ? row.First : i + 1 == feet.size() ? row.Last : feet[i];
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

// The span whose value text has the least room to spare (the one that collides, or would
// first; the first of equals); the end to show with it is an inner point of a chain, or,
// for a single dimension, the end nearest the text's base point.
bool LinearFocus(const TJGdata& jg, const TDimSnapshot& s, TDimKind kind, TDimFocus& focus) {
    const TLinearRow row = PlanRow(jg, s, kind);
    if (row.Feet.empty()) return false;
    size_t tightest = 0;
    for (size_t i = 1; i < row.Values.size(); ++i)
        if (row.Rooms[i] - row.Values[i].Run < row.Rooms[tightest] - row.Values[tightest].Run) tightest = i;
    const TValuePlace& v = row.Values[tightest];
    const TPt a = row.Feet[tightest].A, b = row.Feet[tightest + 1].A;
    FocusOn(focus, a, b, v, row.Rows[tightest] * RowPitch(v, s, CurrentScale(jg)));
    focus.InnerPoint = row.Feet.size() > 2;
    if (focus.InnerPoint) focus.FirstEnd = tightest > 0;
    return true;
}
