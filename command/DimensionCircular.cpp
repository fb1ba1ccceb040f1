// The circle dimensions: point 1 the circle's centre, point 2 a point on the circle.
// A radius runs from the centre to point 2, with one end mark there; a diameter through the
// centre from the point opposite point 2, with both. A value too long for a small circle
// goes outside it, beyond point 2. No extension lines, never a dimension entity: a line and
// a text of the host's radius or diameter kind.
#include "DimensionSteps.h"
#include "MyFunc.h"

namespace {

// The ends of a radius (centre to point 2) or a diameter (the point opposite point 2
// through the centre, to point 2).
void CircleLine(const TJGdata& jg, TDimKind kind, TPt& a1, TPt& a2) {
    const TPt c = IndicatedPoint(jg, 1);
    a2 = IndicatedPoint(jg, 2);
    a1 = KindRow(kind).Measure == TDimMeasure::Radius ? c : TPt{c.x - (a2.x - c.x), c.y - (a2.y - c.y)};
}

// The value on the line's middle; where its run and the ends' marks together are longer
// than the line, beyond point 2 on the line's continuation, the line drawn on under it as
// its leader (lineEnd: where the line then ends).
TValuePlace CircleValue(const TJGdata& jg, TPt a1, TPt a2, double phi, const TDimSnapshot& s, double scale, bool radius,
                        TPt& lineEnd) {
    const double len = PointDistance(a1.x, a1.y, a2.x, a2.y);
    const std::u16string value = LengthValueText(len, s);
    const double marks =
        radius ? EndExtent(s.EndMark, s, scale) : EndExtent(s.StartMark, s, scale) + EndExtent(s.EndMark, s, scale);
    lineEnd = a2;
    const TValuePlace v = PlaceValue(jg, a1, a2, phi, value, s, scale);
    if (!(v.Run + marks > len)) return v;
    return PlaceBeyond(jg, a2, phi, value, s, scale, lineEnd);
}

void WriteCircular(TDimWriter& w, TPt a1, TPt a2, double phi, const TDimSnapshot& s, double scale, bool radius,
                   int32_t textKind) {
    w.HostAttributes();
    w.Length(PointDistance(a1.x, a1.y, a2.x, a2.y));
    TPt lineEnd;
    const TValuePlace v = CircleValue(w.Host(), a1, a2, phi, s, scale, radius, lineEnd);
    WriteLineAndValue(w, a1, lineEnd, v, textKind, false);
    if (radius) {
        const bool reversed = EndExtent(s.EndMark, s, scale) > PointDistance(a1.x, a1.y, a2.x, a2.y);
        DrawEnd(w, a2, EndAngle(a2.x - a1.x, a2.y - a1.y, reversed), s.EndMark, reversed, s, scale);
    } else {
        WriteEnds(w, a1, a2, s, scale, true);
    }
    w.HostTextType();
}

}  // namespace

TBuildResult BuildCircular(TJGdata& jg, const TDimSnapshot& s, TDimKind kind,
                           const std::function<void()>& beforeCommands) {
    TPt a1, a2;
    CircleLine(jg, kind, a1, a2);
    if (!(PointDistance(a1.x, a1.y, a2.x, a2.y) >= kEps)) {
        // NaN from points beyond the host's range is too large, not zero.
        return Finite({a1.x, a1.y, a2.x, a2.y}) ? TBuildResult::ZeroLength : TBuildResult::TooLarge;
    }
    const double phi = MeasuredDirection(kind, jg), scale = CurrentScale(jg);
    const bool radius = KindRow(kind).Measure == TDimMeasure::Radius;
    const int32_t textKind = KindRow(kind).TextKind;
    return Emit(jg, beforeCommands, [&](TDimWriter& w) { WriteCircular(w, a1, a2, phi, s, scale, radius, textKind); });
}

// The circle itself: centre point 1, through point 2.
void CircularContext(const TJGdata& jg, TDrawList& context) {
    const TPt c = IndicatedPoint(jg, 1), q = IndicatedPoint(jg, 2);
    TDrawItem circle;
    circle.Kind = TDrawKind::Circle;
    circle.Class = "context";
    circle.C = {c.x, c.y};
    circle.R = PointDistance(c.x, c.y, q.x, q.y);
    context.Items.push_back(circle);
}
