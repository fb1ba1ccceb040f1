// The dialog's place on the screen: moved wholly onto a monitor's work area.
#include "WorkArea.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// A 1920 x 1080 screen with its taskbar at the bottom, and a second 1280 x 1024 one to
// its right whose work area starts 1920 further on.
const TScreenRect kMain{0, 0, 1920, 1040};
// The right monitor starts at x 1920 and is 1280 wide, ending at 3200. Its work area is 984 high,
// shorter than the main one's 1040.
const TScreenRect kRight{1920, 0, 3200, 984};

// A window goes to the area it overlaps most, or to the nearest when it overlaps none. It is moved
// by the least amount that brings it inside. For example, 1700..2200 passes 1920 by 280 and
// becomes 1420..1920. When the window is larger than the area, its left or top edge is put on the
// area's edge. With no areas, the window is returned as it is.
TEST(WorkArea, MovedWhollyInsideTheAreaItBelongsTo) {
    struct {
        const char* what;
        TScreenRect window;
        std::vector<TScreenRect> areas;
        TScreenRect want;
    } rows[] = {
        {"already inside: stays", {100, 200, 600, 700}, {kMain}, {100, 200, 600, 700}},
        {"touching every edge: stays", {0, 0, 1920, 1040}, {kMain}, {0, 0, 1920, 1040}},
        {"partly off the left edge", {-300, 100, 200, 600}, {kMain}, {0, 100, 500, 600}},
        {"partly off the top edge", {100, -40, 600, 460}, {kMain}, {100, 0, 600, 500}},
        {"partly off the right edge", {1700, 100, 2200, 600}, {kMain}, {1420, 100, 1920, 600}},
        {"partly off the bottom edge (under the taskbar)", {100, 900, 600, 1400}, {kMain}, {100, 540, 600, 1040}},
        {"off a corner", {1800, 1000, 2300, 1500}, {kMain}, {1420, 540, 1920, 1040}},
        {"wholly off, far away", {-100000, -100000, -99500, -99500}, {kMain}, {0, 0, 500, 500}},
        {"wider than the area: its left edge on the area's", {300, 100, 2300, 600}, {kMain}, {0, 100, 2000, 600}},
        {"taller than the area: its top edge on the area's", {100, 300, 600, 1400}, {kMain}, {100, 0, 600, 1100}},
        {"on the other monitor, partly off its right edge",
         {3000, 100, 3500, 600},
         {kMain, kRight},
         {2700, 100, 3200, 600}},
        {"across both monitors, mostly on the other: goes there",
         {1800, 100, 2300, 600},
         {kMain, kRight},
         {1920, 100, 2420, 600}},
        {"across both monitors, mostly on the first: stays there",
         {1500, 100, 2000, 600},
         {kMain, kRight},
         {1420, 100, 1920, 600}},
        {"wholly off, nearest to the other monitor", {4000, 200, 4500, 700}, {kMain, kRight}, {2700, 200, 3200, 700}},
        {"below the other monitor's shorter area", {2000, 1000, 2500, 1500}, {kMain, kRight}, {2000, 484, 2500, 984}},
        {"a monitor left of the main one (negative coordinates)",
         {-2000, 50, -1500, 550},
         {kMain, TScreenRect{-1280, 0, 0, 1024}},
         {-1280, 50, -780, 550}},
        {"no monitor known: as it is", {-300, 100, 200, 600}, {}, {-300, 100, 200, 600}},
    };
    for (const auto& r : rows) {
        // Each result is compared with the expected rectangle, and its width and height with the
        // input's.
        const TScreenRect got = KeepInside(r.window, r.areas);
        EXPECT_EQ(got, r.want) << r.what << ": got " << got.Left << "," << got.Top << "," << got.Right << ","
                               << got.Bottom;
        // Never resized.
        EXPECT_EQ(got.Right - got.Left, r.window.Right - r.window.Left) << r.what;
        EXPECT_EQ(got.Bottom - got.Top, r.window.Bottom - r.window.Top) << r.what;
    }
}

// Moving a window that is inside again changes nothing.
TEST(WorkArea, PlacedOnceIsPlaced) {
    // Covers a window left of every area, one over a corner of the right area and one across both
    // areas. Applying KeepInside again to its own result must return it unchanged.
    const std::vector<TScreenRect> areas = {kMain, kRight};
    for (const TScreenRect w :
         {TScreenRect{-700, -700, 0, 0}, TScreenRect{3100, 900, 3700, 1500}, TScreenRect{1900, 500, 2000, 600}}) {
        const TScreenRect once = KeepInside(w, areas);
        EXPECT_EQ(KeepInside(once, areas), once);
    }
}

}  // namespace
