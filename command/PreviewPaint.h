// PreviewPaint: the preview pane's drawing as the GDI calls to make, in whole pixels, each
// shape cut to what the pane shows (PreviewClip), so that a redraw costs what is seen and
// never what lies beyond. Portable: the Win32 side turns each command into one GDI call.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "JwwGaibuDraw.h"
#include "Preview.h"

struct TPixel {
    int32_t x = 0, y = 0;
};

enum class TPaintOp : int32_t {
    Lines,    // polylines: the runs of P, Counts points each
    Fill,     // filled rings, even-odd: the rings of P, Counts points each, outlined with the pen
    Ellipse,  // a circle of centre At and radius R
    Text,     // the item's text from At (lower left), Height x Width pixels, turned Tenths of a degree
    Square,   // a block's mark centred on At
    IPoint,   // an indicated point's mark centred on At
};

struct TPaintCmd {
    TPaintOp Op = TPaintOp::Lines;
    size_t Item = 0;  // the drawing item painted: colours, line type, text and font
    std::vector<TPixel> P;
    std::vector<int32_t> Counts;
    TPixel At;
    int32_t R = 0;
    int32_t Height = 0, Width = 0, Tenths = 0;
    std::vector<int32_t> Dx;  // Text: the advance after each UTF-16 unit
};

// Where the drawing goes: a point of it at pixel (Left + fit.X(x), Top + fit.Y(y)). Shapes
// are cut Guard pixels beyond the area, where GDI's own clipping hides the pen's width.
struct TPaintArea {
    double Left = 0, Top = 0, Right = 0, Bottom = 0, Guard = 0;
    int32_t Dpi = 96;  // for the marks of fixed size
};

// Texts taller or wider than this many times the larger side of the area (guard included)
// are not drawn: they show a part of one character, and GDI renders their glyphs whole
// (a text 4000 pixels high takes 150 ms, 16000 pixels three seconds). A text the fit
// placed in the pane is never above one side.
constexpr double kMaxTextPanes = 2;

// The commands that paint list, in its order. Shapes with coordinates that are not
// finite, and whatever lies wholly outside the area, give none.
std::vector<TPaintCmd> MakePaintCommands(const TDrawList& list, const TDrawFit& fit, const TPaintArea& area);

// Digits drawn shorter than this many pixels cannot be read: the pane then adds a closer
// look at the dimension (TPreviewDetail) in a square of its own.
constexpr double kReadableDigitPx = 8;
// The share of a text's height its digits take in a common font, for when the font cannot be
// measured (the pane measures the one it paints with).
constexpr double kDigitShare = 0.72;

// The fit that shows the detail's window in a square of side pixels; false when the
// drawing's own fit shows the detail's digits readably already (the text's height in whole
// pixels as painted, times digitShare, the part of it the digits fill), or there is no detail.
bool FitDetail(const TPreviewDetail& detail, const TDrawFit& drawing, double side, double digitShare, TDrawFit& out);

// A box in pixels, y down.
struct TPxBox {
    double Left = 0, Top = 0, Right = 0, Bottom = 0;
    bool Meets(const TPxBox& o) const { return Left < o.Right && o.Left < Right && Top < o.Bottom && o.Top < Bottom; }
};

// The boxes in pixels the paint commands cover, fixed-size marks as their centres.
std::vector<TPxBox> PaintedBoxes(const std::vector<TPaintCmd>& cmds);

// Where the closer look goes in area (gap pixels in from its edges): a square at a corner or
// the middle of a side that leaves keep (the place it magnifies, with its text and ends) in
// sight: the largest, from most down to least, that covers none of drawn; else the largest
// that keeps clear, covering the fewest; the lower right first of equals. False when not
// even least keeps clear.
bool PlaceDetail(const TPxBox& area, double most, double least, double gap, const TPxBox& keep,
                 const std::vector<TPxBox>& drawn, TPxBox& out);

// A chain's value texts (one after another, U+3000 between them) broken into lines no wider
// than lineWidth (each value and the separator as width measures them), a value never split; at most maxLines, the last
// ending in "…" when more would be needed. A single value wider than a line has one alone.
std::vector<std::u16string> ValueLines(const std::u16string& valueText,
                                       const std::function<double(const std::u16string&)>& width, double lineWidth,
                                       size_t maxLines);

// The items of list that reach into the square of half drawing units each way round x, y
// (those of a fixed pixel size, within twice that): what the closer look can show, so that
// it paints a long row's few items near it and not all of them.
TDrawList ItemsNear(const TDrawList& list, double x, double y, double half);

// The pane's width for a drawing area h pixels high (margin pixels round the drawing): as
// wide as the drawing's extent needs at that height, from least to most pixels.
double PaneWidthFor(const TDrawList& list, double h, double margin, double least, double most);
