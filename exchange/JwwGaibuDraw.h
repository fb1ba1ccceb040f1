// JwwGaibuDraw: the entities of a TJGdata turned into things to draw, as the host
// draws them: shapes in drawing units (y up) with the host's display colours, line
// types, text sizes and marker shapes. Every picture of an answer (the SVG of
// jwhost render, the dialog's preview pane) is painted from the same list.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "JwwGaibu.h"

enum class TDrawKind : int32_t {
    Line,     // P[0]-P[1]
    Poly,     // the run P, closed or open
    Circle,   // centre C, radius R plus RadiusPx pixels of the picture
    Ellipse,  // the whole ellipse: centre C, radii R and R2, turned by Angle; P samples it
    Arc,      // part of an ellipse: centre C, radius R, flatness He, tilt Angle, Sweep
              // degrees counter-clockwise from Start; P samples it from end to end
    Region,   // a filled outline: the runs of P starting at 0 and at each of Runs, even-odd
    Text,     // Text in the box P: start (lower left), along the reading direction, up, opposite
    Square,   // a mark of fixed pixel size centred on C (a block's insertion point)
    IPoint,   // indicated point No at C: a mark of fixed pixel size
};

struct TDrawPt {
    double x = 0, y = 0;
};

struct TDrawItem {
    TDrawKind Kind = TDrawKind::Line;
    const char* Class =
        "";  // what it stands for: line, circle, arc, text, mark, point, solid, dim, dim-text, block, ipoint
    int32_t Stroke = 0;  // packed RGB
    int32_t Fill = -1;   // packed RGB, -1: not filled
    int32_t Ltp = 1;     // the host's line type, for dashes
    double WidthPx = 0;  // line width in pixels of the picture, 0: the picture's own
    std::vector<TDrawPt> P;
    std::vector<size_t> Runs;  // Region: where the second and later runs start
    bool Closed = false;       // Poly
    TDrawPt C;
    double R = 0, R2 = 0, RadiusPx = 0, He = 1, Angle = 0, Start = 0, Sweep = 0;
    // Text: the string, the host's font name, and its sizes in drawing units.
    std::u16string Text, Font;
    double Height = 0, Width = 0, Spacing = 0, Length = 0;
    // A marker's shapes: consecutive items with the same MarkNo (from 1) draw one marker.
    int32_t MarkNo = 0, MarkCode = 0;
    TDrawPt MarkAt;
    int32_t No = 0;  // IPoint
};

struct TDrawList {
    std::vector<TDrawItem> Items;
};

// The box the drawing covers, in drawing units; empty (min above max) for nothing.
struct TDrawBox {
    double minX, minY, maxX, maxY;
    bool Empty() const { return !(minX <= maxX && minY <= maxY); }
};

// A drawing fitted into a picture: pixel X = OffX + x * PxPerUnit, Y = OffY - y * PxPerUnit.
struct TDrawFit {
    double PxPerUnit = 1, OffX = 0, OffY = 0;
    double X(double x) const { return OffX + x * PxPerUnit; }
    double Y(double y) const { return OffY - y * PxPerUnit; }
};

// Pixel sizes of the marks that do not scale with the drawing.
constexpr double kDrawPointPx = 2.5;     // radius of a point entity
constexpr double kDrawBlockPx = 5;       // half side of a block's mark
constexpr double kDrawIPointRingPx = 6;  // radius of an indicated point's ring
constexpr double kDrawIPointCrossPx = 10;
constexpr double kDrawIPointLabelPx = 14;  // height of its "P1" label

// The entities of jg from index firstEnt of its entity index on, in their order, then
// (with marks) the indicated points the host supplied. Sizes of texts and markers
// follow the scale of each entity's layer group.
TDrawList MakeDrawList(TJGdata& jg, int32_t firstEnt, bool marks);

// What the list covers when one pixel of the picture is unitsPerPx drawing units
// (the fixed-size marks depend on it). Values that are not finite are left out.
TDrawBox DrawExtent(const TDrawList& list, double unitsPerPx);

// The largest scale that shows the whole list centred in a picture of w x h pixels
// with margin pixels free on every side.
TDrawFit FitDrawList(const TDrawList& list, double w, double h, double margin);

// The dash pattern of a line type, lengths in pixels of the picture; empty when solid.
std::vector<double> DrawDashPattern(int32_t ltp);
