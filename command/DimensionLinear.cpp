// The linear dimensions: extension lines from the measured points to a dimension line
// through point 3, one span, or a chain of spans along the same line.
//   point 1, point 2, points 4 to 99   the measured points, in number order
//   point 3                            a point on the dimension line
// The dimension line runs in the kind's measured direction θ; everything after θ is the
// same for every linear kind.
#include <cmath>
#include <vector>

#include "DimensionSteps.h"
#include "JwwGaibuMarker.h"
#include "MyFunc.h"

namespace {

// One measured point: its foot A on the dimension line through P3, and its extension
// line Es-Ee.
struct TFoot {
    TPt A, Es, Ee;
};

// Turned into the axis frame centred on P and back again, not projected in closed form:
// the two differ in the last bits, and every bit of the answer counts.
TFoot FootOf(TPt p, TPt p3, double theta, double extGap, double extOver) {
    const TPt r = Rotate(p3, p, -theta);
    TFoot e;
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

std::vector<TFoot> FeetOf(const TJGdata& jg, const TDimSnapshot& s, TDimKind kind) {
    return KeptFeet(MeasuredPoints(jg), IndicatedPoint(jg, 3), MeasuredDirection(kind, jg), s, kind);
}

// Every extension line, then each span as a dimension of its own. A point marker that two
// spans share, of the same style at both ends, is drawn once, by the earlier span.
void WriteLinear(TDimWriter& w, const std::vector<TFoot>& feet, double theta, const TDimSnapshot& s, double scale,
                 int32_t textKind) {
    w.HostAttributes();
    for (const TFoot& f : feet) {
        w.DimAttr();
        w.Line(f.Es, f.Ee);
    }
    const bool sharedMarkers = s.StartMark == s.EndMark && IsMarkerCode(s.StartMark);
    for (size_t i = 0; i + 1 < feet.size(); ++i) {
        WriteLengthSpan(w, feet[i].A, feet[i + 1].A, theta, s, scale, textKind, s.AsDimEntity);
        WriteEnds(w, feet[i].A, feet[i + 1].A, s, scale, !(i > 0 && sharedMarkers));
    }
    w.HostTextType();
}

}  // namespace

TBuildResult BuildLinear(TJGdata& jg, const TDimSnapshot& s, TDimKind kind,
                         const std::function<void()>& beforeCommands) {
    if (ChainLacksPoints(jg, MeasuredPoints(jg).size())) return TBuildResult::MissingPoints;
    const std::vector<TFoot> feet = FeetOf(jg, s, kind);
    if (feet.empty()) return TBuildResult::ZeroLength;
    const double theta = MeasuredDirection(kind, jg), scale = CurrentScale(jg);
    const int32_t textKind = KindRow(kind).TextKind;
    return Emit(jg, beforeCommands, [&](TDimWriter& w) { WriteLinear(w, feet, theta, s, scale, textKind); });
}

// A chain's shortest span (the first of equals), else the one dimension line; inner is the
// end that is an inner point of the chain (the second end when there is none).
bool LinearFocusSpan(const TJGdata& jg, const TDimSnapshot& s, TDimKind kind, double span[4], bool& innerIsFirst) {
    const std::vector<TFoot> feet = FeetOf(jg, s, kind);
    if (feet.empty()) return false;
    size_t shortest = 0;
    double least = PointDistance(feet[0].A.x, feet[0].A.y, feet[1].A.x, feet[1].A.y);
    for (size_t i = 1; i + 1 < feet.size(); ++i) {
        const double len = PointDistance(feet[i].A.x, feet[i].A.y, feet[i + 1].A.x, feet[i + 1].A.y);
        if (len < least) least = len, shortest = i;
    }
    const TPt a = feet[shortest].A, b = feet[shortest + 1].A;
    span[0] = a.x;
    span[1] = a.y;
    span[2] = b.x;
    span[3] = b.y;
    innerIsFirst = shortest > 0;
    return true;
}
