// The kinds of dimension this code draws, one exe each, and what tells them apart in
// the dialog: the caption and what the value text's distance is measured from.
#pragma once

enum class TDimKind {
    Horizontal,  // hdim: along the host's axis angle
    Vertical,    // vdim: across it
    Aligned,     // adim: along the line from indicated point 1 to point 2
    Radius,      // rdim: from a circle's centre (point 1) to a point on it (point 2)
    Diameter     // ddim: through the centre, from the point opposite point 2 to point 2
};

// The radius and diameter measure a circle: no extension lines, no chains.
inline bool IsCircular(TDimKind kind) { return kind == TDimKind::Radius || kind == TDimKind::Diameter; }
// The horizontal, vertical and aligned commands measure along a line: extension lines,
// chains, and the options of a row of dimensions (the overall row, raised narrow texts).
inline bool IsLinear(TDimKind kind) {
    return kind == TDimKind::Horizontal || kind == TDimKind::Vertical || kind == TDimKind::Aligned;
}

// The application title, also the window caption and every message box's caption.
const char16_t* AppTitle(TDimKind kind);
// The caption of the value text's distance (TextGap): what it is measured from.
const char16_t* TextGapCaption(TDimKind kind);
