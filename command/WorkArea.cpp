// The dialog's place moved onto a monitor's work area.
#include "WorkArea.h"

#include <algorithm>

namespace {

// In 64 bits: a stored position may lie far beyond any desktop.
int64_t Overlap(int64_t a0, int64_t a1, int64_t b0, int64_t b1) {
    return std::max<int64_t>(0, std::min(a1, b1) - std::max(a0, b0));
}
int64_t Gap(int64_t a0, int64_t a1, int64_t b0, int64_t b1) { return std::max<int64_t>({0, b0 - a1, a0 - b1}); }

// Moves [lo, hi) inside [start, end); one longer than that starts at start.
int64_t Shifted(int64_t lo, int64_t hi, int64_t start, int64_t end) {
    if (hi - lo >= end - start) return start;
    return std::clamp(lo, start, end - (hi - lo));
}

}  // namespace

TScreenRect KeepInside(const TScreenRect& window, std::span<const TScreenRect> areas) {
    if (areas.empty()) return window;
    const TScreenRect* best = &areas[0];
    int64_t bestOverlap = -1;
    double bestGap = 0;
    for (const TScreenRect& a : areas) {
        const int64_t overlap =
            Overlap(window.Left, window.Right, a.Left, a.Right) * Overlap(window.Top, window.Bottom, a.Top, a.Bottom);
        const double gx = static_cast<double>(Gap(window.Left, window.Right, a.Left, a.Right));
        const double gy = static_cast<double>(Gap(window.Top, window.Bottom, a.Top, a.Bottom));
        const double gap = gx * gx + gy * gy;
        if (overlap > bestOverlap || (overlap == 0 && bestOverlap == 0 && gap < bestGap)) {
            best = &a;
            bestOverlap = overlap;
            bestGap = gap;
        }
    }
    const int64_t left = Shifted(window.Left, window.Right, best->Left, best->Right);
    const int64_t top = Shifted(window.Top, window.Bottom, best->Top, best->Bottom);
    const int64_t w = static_cast<int64_t>(window.Right) - window.Left;
    const int64_t h = static_cast<int64_t>(window.Bottom) - window.Top;
    return {static_cast<int32_t>(left), static_cast<int32_t>(top), static_cast<int32_t>(left + w),
            static_cast<int32_t>(top + h)};
}
