// A circle, an arc or two lines the user picked in the host, resolved to the indicated
// points the construction measures. The host sends a pick as the point's form ("hp1ci X Y",
// "hp1ln X Y": where the user clicked) and the picked entity after its "hhp1ci" ("hhp1ln")
// line; the exchange library keeps both (TJwwIndPoint::sta, TJwwEntAttr::IPNo).
//   radius, diameter   point 1 a picked circle or arc: its centre, and the point of it in
//                      the direction of the click
//   arc length, angle  point 1 a picked arc: its centre, its two ends, and point 2 (the
//                      position) turned onto the middle of the arc's own sector
//   angle              points 1 and 2 two picked lines: where they cross, each click dropped
//                      onto its line, and point 3 (the position)
// Points sent plainly are the construction's as they are.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "DimKind.h"
#include "Dimension.h"
#include "JwwGaibu.h"
#include "JwwGaibuDraw.h"

// The points a pick resolves to, for the construction to measure instead of the host's.
struct TPickedPoints {
    bool Any = false;                  // point 1 came as a pick this kind resolves
    std::vector<TJwwIndPoint> Points;  // the host's points with those the picks stand for, when Any
    std::vector<TJwwEntNo> Picked;     // the picked entities, in the order of their points
};

// Drawn when the host's points stand as they are or resolve (then picked.Any); else the
// refusal: the picked entity did not come, is an ellipse's, is no arc where one is needed,
// the two lines are parallel, or a point the kind needs is missing.
TBuildResult ResolvePicks(const TJGdata& jg, TDimKind kind, TPickedPoints& picked);

// jg's indicated points replaced by the resolved ones while it lives, the host's put back
// after; nothing changes when nothing was picked.
class TPointsInPlace {
   public:
    TPointsInPlace(TJGdata& jg, TPickedPoints& picked);
    ~TPointsInPlace();
    TPointsInPlace(const TPointsInPlace&) = delete;
    TPointsInPlace& operator=(const TPointsInPlace&) = delete;

   private:
    TJGdata& Jg;
    TPickedPoints& Picked;
};

// The picked entities as the host draws them, for the pane to show faintly behind the
// dimension.
void PickedContext(const TJGdata& jg, const TPickedPoints& picked, TDrawList& context);

// A batch file's prompt: a plain point, a picked circle or arc ("ci"), a picked line ("ln").
// How many of the kind's indicated points prompts with these picks give: a plain prompt one;
// a picked circle the radius's two, a picked arc its centre and ends; two picked lines their
// crossing and a point on each.
int32_t PointsOfPrompts(TDimGeometry geometry, std::span<const char16_t* const> picks, size_t prompts);
