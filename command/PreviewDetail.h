// PreviewDetail: where the pane's closer look goes, found in the drawn answer itself (its
// value texts and its lines, and the context drawn behind them), so that it follows
// wherever the construction put a value.
#pragma once

#include <cstddef>

#include "JwwGaibuDraw.h"

// A part of the drawing to show magnified beside it: the square of Half drawing units each
// way around X, Y. It holds the value text with the least clearance, whole, and what that
// text comes closest to: another value, or a line that runs into its row.
struct TPreviewDetail {
    double X = 0, Y = 0, Half = 0;
    double TextHeight = 0;  // that value text's height in drawing units, as drawn
    size_t TextItem = 0;    // that text's item in the answer's drawing list
};

// The detail for the answer's drawing list with the context drawn behind it; Half 0 when
// the answer has no text to look at.
TPreviewDetail FindDetail(const TDrawList& answer, const TDrawList& context);
