// Where the dialog goes on the screen: wholly inside a monitor's work area (the screen
// less the taskbar), so that its OK button and its pane can be reached.
#pragma once

#include <cstdint>
#include <span>

// Screen pixels; Right and Bottom are one past the last pixel, as Windows has them.
struct TScreenRect {
    int32_t Left = 0, Top = 0, Right = 0, Bottom = 0;
    bool operator==(const TScreenRect&) const = default;
};

// The window moved (never resized) onto the work area it overlaps most, else the nearest
// one (the first of equals): wholly inside it, or, larger than it, with its left and top
// edges on the area's, so that its title bar can still be taken. No areas: as it is.
TScreenRect KeepInside(const TScreenRect& window, std::span<const TScreenRect> areas);
