// The dimension from the indicated points to the command lines written back into the
// host's exchange file: BuildDimension puts them into the command buffer; the dialog adds
// its messages and writes the file. Which points a kind reads and how it is drawn are its
// row of the table of kinds; each geometry draws in a file of its own.
#include "Dimension.h"

#include "DimensionSteps.h"
#include "PickedPoints.h"
#include "MyFunc.h"

// The vertical angle is left as the sum: it is brought into 0..360 where the text angle is
// worked out, as the axis angle is. Two coinciding points give direction 0, and then a
// length of zero.
double MeasuredDirection(TDimKind kind, const TJGdata& jg) {
    switch (KindRow(kind).Direction) {
        case TDimDirection::Axis: return jg.Jikukaku;
        case TDimDirection::AcrossAxis: return jg.Jikukaku + 90;
        case TDimDirection::Points: {
            const TPt p1 = IndicatedPoint(jg, 1), p2 = IndicatedPoint(jg, 2);
            return LineAngleDeg(p2.x - p1.x, p2.y - p1.y);
        }
    }
    return 0;
}

const char16_t* RefusalMessage(TBuildResult result) {
    switch (result) {
        case TBuildResult::Drawn: return nullptr;
        case TBuildResult::ZeroLength: return kZeroLengthMessage;
        case TBuildResult::TooLarge: return kTooLargeMessage;
        case TBuildResult::MissingPoints: return kMissingPointsMessage;
        case TBuildResult::Ellipse: return kEllipseMessage;
        case TBuildResult::NotAnArc: return kNotAnArcMessage;
        case TBuildResult::ParallelLines: return kParallelLinesMessage;
        case TBuildResult::FewPositions: return kFewPositionsMessage;
    }
    return nullptr;
}

// A kind that needs its first points refuses without them rather than measure from (0, 0).
// Points that came as picks are measured as the points they resolve to, for this build only:
// the host's own stay as it sent them.
TBuildResult BuildDimension(TJGdata& jg, const TDimSnapshot& s, TDimKind kind,
                            const std::function<void()>& beforeCommands) {
    TPickedPoints picked;
    const TBuildResult resolved = ResolvePicks(jg, kind, picked);
    if (resolved != TBuildResult::Drawn) return resolved;
    const TPointsInPlace inPlace(jg, picked);
    for (int32_t k = 1; k <= KindRow(kind).Required; ++k)
        if (!Supplied(jg, static_cast<size_t>(k))) return TBuildResult::MissingPoints;
    switch (GeometryOf(kind)) {
        case TDimGeometry::Linear: return BuildLinear(jg, s, kind, beforeCommands);
        case TDimGeometry::Circular: return BuildCircular(jg, s, kind, beforeCommands);
        case TDimGeometry::Angular: return BuildAngular(jg, s, kind, beforeCommands);
    }
    return TBuildResult::ZeroLength;
}

void DimensionContext(const TJGdata& jg, TDimKind kind, TDrawList& context) {
    switch (GeometryOf(kind)) {
        case TDimGeometry::Linear: return;
        case TDimGeometry::Circular: return CircularContext(jg, context);
        case TDimGeometry::Angular: return AngularContext(jg, kind, context);
    }
}
