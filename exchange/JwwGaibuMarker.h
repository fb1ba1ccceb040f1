// The host's point markers, codes 1 to 11: the sizes the host draws them at, in paper mm at
// magnification 1. The dimension's ends take room by them and the drawing list draws them.
#pragma once

#include <cmath>
#include <cstdint>

constexpr int32_t kMarkerCodeFirst = 1, kMarkerCodeLast = 11;
// Half the side of the small marks: the squares, the circles, the dot, the slanted strokes.
constexpr double kMarkerHalf = 1.25;
// The long marks (the triangles and the open arrow head): tip to base, and half their base.
constexpr double kMarkerLength = 7.5;
constexpr double kMarkerLongHalf = 1.25;

inline bool IsMarkerCode(int32_t code) { return code >= kMarkerCodeFirst && code <= kMarkerCodeLast; }

// Room a marker takes along the line it ends, at magnification 1: the triangles and the open
// arrow head (codes 1, 6, 9, 11) their length, the squares, circles and dot (2 to 5, 7) half a
// side, the two slanted marks (8, 10) half a side along the diagonal. 0 for any other code.
inline double MarkerExtent(int32_t code) {
    switch (code) {
        case 1:
        case 6:
        case 9:
        case 11: return kMarkerLength;
        case 2:
        case 3:
        case 4:
        case 5:
        case 7: return kMarkerHalf;
        case 8:
        case 10: return kMarkerHalf * std::sqrt(2.0);
        default: return 0;
    }
}
