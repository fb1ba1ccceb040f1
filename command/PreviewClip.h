// PreviewClip: shapes in pixels of the preview pane cut to a box before GDI sees them.
// GDI's time grows with what it is asked to draw, also where nothing shows: an ellipse
// ten million pixels across, or a dashed line as long, kept the dialog busy for minutes.
// Cut to the box, every shape costs at most its visible part.
#pragma once

#include <vector>

#include "JwwGaibuDraw.h"

// A box in pixels, y down.
struct TClipBox {
    double Left = 0, Top = 0, Right = 0, Bottom = 0;
    bool Holds(const TDrawPt& p) const { return p.x >= Left && p.x <= Right && p.y >= Top && p.y <= Bottom; }
};

// The part of the segment a-b inside box, into a and b; false when there is none, or
// when a coordinate is not finite.
bool ClipSegment(const TClipBox& box, TDrawPt& a, TDrawPt& b);

// The runs of a polyline (closed: back to its first point) that lie inside box. A point
// that is not finite ends a run.
std::vector<std::vector<TDrawPt>> ClipPolyline(const TClipBox& box, const std::vector<TDrawPt>& pts, bool closed);

// What of the inside of ring lies in box, as a ring; empty when nothing does, or when a
// point of ring is not finite.
std::vector<TDrawPt> ClipRing(const TClipBox& box, const std::vector<TDrawPt>& ring);

// A circle (centre c, radius r) against box.
struct TCircleCut {
    enum TWhat { Hidden, Whole, Cut };
    TWhat What = Hidden;
    std::vector<std::vector<TDrawPt>> Arcs;  // Cut: the visible arcs
    std::vector<TDrawPt> Fill;               // Cut: the outline of the disc's part in box
};

// Hidden when no part of the outline lies in box, and no part of the disc if filled
// (a disc over all of the box is Cut, with the box as its Fill); Whole when all of the
// circle is in box; otherwise the visible arcs, at most kMaxArcPoints points each.
TCircleCut ClipCircle(const TClipBox& box, TDrawPt c, double r, bool filled);

constexpr int kMaxArcPoints = 257;
