// The preview pane's paint commands: what reaches GDI for the drawings that once froze
// the pane (marks magnified 1e306 times, ends at +-1e308, texts of absurd size), and that
// every command of the timing drawings stays within the pane.
#include "PreviewPaint.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "bench/PaneCases.h"

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// A pane of 300 x 370 pixels with the drawing at one pixel per unit, its origin at the
// top left corner: pixel (x, -y). Shapes are cut 16 pixels beyond it.
const TDrawFit kFit{1, 0, 0};
const TPaintArea kArea{0, 0, 300, 370, 16, 96};

TDrawItem Item(TDrawKind kind, std::vector<TDrawPt> p = {}) {
    TDrawItem it;
    it.Kind = kind;
    it.P = std::move(p);
    return it;
}

TDrawItem Circle(TDrawPt c, double r, bool filled) {
    TDrawItem it = Item(TDrawKind::Circle);
    it.C = c;
    it.R = r;
    it.Fill = filled ? 0 : -1;
    return it;
}

std::vector<TPaintCmd> Paint(const TDrawItem& it, const TPaintArea& area = kArea) {
    TDrawList list;
    list.Items.push_back(it);
    return MakePaintCommands(list, kFit, area);
}

// The points of a command as a sorted list, for rings that may start anywhere.
std::vector<std::pair<int32_t, int32_t>> Sorted(const std::vector<TPixel>& px) {
    std::vector<std::pair<int32_t, int32_t>> v;
    for (const TPixel& p : px) v.emplace_back(p.x, p.y);
    std::sort(v.begin(), v.end());
    v.erase(std::unique(v.begin(), v.end()), v.end());
    return v;
}

}  // namespace

// The end marks of code 7 and 4 magnified 1e306 times, centred in the pane: the filled
// one covers all of it, of the ring nothing shows.
TEST(PreviewPaint, MarkMagnified1e306TimesCostsFourCornersOrNothing) {
    const auto dot = Paint(Circle({150, -185}, 1.25e306, true));
    ASSERT_EQ(dot.size(), 1u);
    EXPECT_EQ(dot[0].Op, TPaintOp::Fill);
    const std::vector<std::pair<int32_t, int32_t>> corners = {{-16, -16}, {-16, 386}, {316, -16}, {316, 386}};
    EXPECT_EQ(Sorted(dot[0].P), corners);
    EXPECT_TRUE(Paint(Circle({150, -185}, 1.25e306, false)).empty());
}

// The filled arrowhead of code 6 magnified 1e306 times, its tip in the middle pointing
// right: its sides run back at 1.25 in 7.5 and leave the cut 166 pixels left of the tip,
// 166 / 6 = 27.67 pixels above and below it.
TEST(PreviewPaint, ArrowheadMagnified1e306TimesIsItsVisibleTriangle) {
    TDrawItem head =
        Item(TDrawKind::Poly, {{150, -185}, {150 - 7.5e306, -185 + 1.25e306}, {150 - 7.5e306, -185 - 1.25e306}});
    head.Closed = true;
    head.Fill = 0;
    const auto cmds = Paint(head);
    ASSERT_EQ(cmds.size(), 1u);
    EXPECT_EQ(cmds[0].Op, TPaintOp::Fill);
    const std::vector<std::pair<int32_t, int32_t>> want = {{-16, 157}, {-16, 213}, {150, 185}};
    EXPECT_EQ(Sorted(cmds[0].P), want);
}

TEST(PreviewPaint, LinesReachGdiCutToThePane) {
    struct {
        const char* why;
        TDrawPt a, b;
        std::vector<std::pair<int32_t, int32_t>> want;  // empty: no command
    } rows[] = {
        {"dashed, from -1e308 to 1e308", {-1e308, -100}, {1e308, -100}, {{-16, 100}, {316, 100}}},
        {"from the largest negative double up to inside",
         {150, -std::numeric_limits<double>::max()},
         {150, -100},
         {{150, 100}, {150, 386}}},
        {"NaN end", {kNaN, -100}, {100, -100}, {}},
        {"infinite end", {-kInf, -100}, {100, -100}, {}},
        {"wholly below", {0, -1000}, {300, -1000}, {}},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.why);
        TDrawItem line = Item(TDrawKind::Line, {r.a, r.b});
        line.Ltp = 2;
        const auto cmds = Paint(line);
        if (r.want.empty()) {
            EXPECT_TRUE(cmds.empty());
            continue;
        }
        ASSERT_EQ(cmds.size(), 1u);
        EXPECT_EQ(cmds[0].Op, TPaintOp::Lines);
        EXPECT_EQ(cmds[0].Counts, std::vector<int32_t>{2});
        EXPECT_EQ(Sorted(cmds[0].P), r.want);
    }
}

// Text sizes in drawing units, at one pixel per unit.
TEST(PreviewPaint, TextsOfAbsurdSizeOrPlaceAreSkipped) {
    auto text = [](double height, double width, double spacing, TDrawPt at) {
        TDrawItem it =
            Item(TDrawKind::Text, {at, {at.x + 20, at.y}, {at.x, at.y + height}, {at.x + 20, at.y + height}});
        it.Text = u"12";
        it.Height = height;
        it.Width = width;
        it.Spacing = spacing;
        return it;
    };
    EXPECT_EQ(Paint(text(804, 10, 0, {100, -200})).size(), 1u);  // at the limit
    const auto ok = Paint(text(10, 10, 0, {100, -200}));
    ASSERT_EQ(ok.size(), 1u);
    EXPECT_EQ(ok[0].Op, TPaintOp::Text);
    EXPECT_EQ(ok[0].At.x, 100);
    EXPECT_EQ(ok[0].At.y, 200);
    EXPECT_EQ(ok[0].Height, 10);
    EXPECT_EQ(ok[0].Width, 5);
    EXPECT_EQ(ok[0].Dx, (std::vector<int32_t>{5, 5}));  // half-width digits advance half the width

    struct {
        const char* why;
        TDrawItem it;
    } skipped[] = {
        {"1e300 high", text(1e300, 10, 0, {100, -200})},
        // Twice the larger side of the cut, 370 + 2 x 16 pixels.
        {"just over the limit", text(805, 10, 0, {100, -200})},
        {"infinitely high", text(kInf, 10, 0, {100, -200})},
        {"NaN high", text(kNaN, 10, 0, {100, -200})},
        {"1e300 wide", text(10, 1e300, 0, {100, -200})},
        {"1e300 spacing", text(10, 10, 1e300, {100, -200})},
        {"below a tenth of a pixel", text(0.1, 10, 0, {100, -200})},
        {"at NaN", text(10, 10, 0, {kNaN, -200})},
        {"at 1e308", text(10, 10, 0, {1e308, -200})},
        {"beyond the right edge", text(10, 10, 0, {400, -200})},
    };
    for (const auto& s : skipped) EXPECT_TRUE(Paint(s.it).empty()) << s.why;
}

TEST(PreviewPaint, MarksOfFixedSizeOnlyWhereTheyShow) {
    TDrawItem ipoint = Item(TDrawKind::IPoint);
    ipoint.C = {10, -10};
    const auto shown = Paint(ipoint);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].Op, TPaintOp::IPoint);
    EXPECT_EQ(shown[0].At.x, 10);
    EXPECT_EQ(shown[0].At.y, 10);
    for (TDrawPt c : {TDrawPt{kNaN, 0}, TDrawPt{1e308, -10}, TDrawPt{-1000, -10}}) {
        ipoint.C = c;
        EXPECT_TRUE(Paint(ipoint).empty()) << c.x;
    }
    // A point entity: 2 pixels at 96 dpi, 4 at 192.
    TDrawItem dot = Circle({50, -60}, 0, true);
    dot.RadiusPx = kDrawPointPx;
    const auto at96 = Paint(dot);
    ASSERT_EQ(at96.size(), 1u);
    EXPECT_EQ(at96[0].Op, TPaintOp::Ellipse);
    EXPECT_EQ(at96[0].R, 2);
    TPaintArea at192 = kArea;
    at192.Dpi = 192;
    EXPECT_EQ(Paint(dot, at192)[0].R, 4);
    EXPECT_TRUE(Paint(Circle({150, -185}, kInf, true)).empty());
    EXPECT_TRUE(Paint(Circle({150, -185}, kNaN, false)).empty());
}

// The drawings of the timing program, fitted into a pane as the dialog fits them: every
// point within the cut, and the end marks magnified 1e306 times drawn, as large as the
// pane (284 pixels of width less margins, halved).
TEST(PreviewPaint, TimingDrawingsStayWithinThePane) {
    const TPaintArea area{0, 0, 308, 351, 16, 96};
    for (const TPaneCase& c : PaneCases()) {
        SCOPED_TRACE(c.Name);
        const TDrawFit fit = FitDrawList(c.List, 308, 351, 12);
        const auto cmds = MakePaintCommands(c.List, fit, area);
        EXPECT_FALSE(cmds.empty());
        int ellipses = 0, bigOnes = 0;
        for (const TPaintCmd& cmd : cmds) {
            for (const TPixel& p : cmd.P) {
                EXPECT_TRUE(p.x >= -16 && p.x <= 324 && p.y >= -16 && p.y <= 367) << p.x << "," << p.y;
            }
            int32_t sum = 0;
            for (int32_t n : cmd.Counts) sum += n;
            EXPECT_EQ(static_cast<size_t>(sum), cmd.P.size());
            if (cmd.Op == TPaintOp::Ellipse) {
                ++ellipses;
                EXPECT_LE(cmd.R, 308);
                if (cmd.R == 142) ++bigOnes;
            }
        }
        const std::string name = c.Name;
        if (name == "dots-1e306" || name == "rings-1e306") {
            EXPECT_EQ(bigOnes, 2);
        }
    }
}

namespace {

// The closer look shows its window in the square only when the digits, as painted at the
// drawing's own fit, are under 8 pixels high: the text's height rounded to whole pixels, as
// GDI gets it, times the share of it the font's digits fill. A plan row at 1:100 whose
// 250-unit texts paint 8 pixels high has digits under 6 pixels: it gets the closer look.
TEST(PreviewPaint, CloserLookOnlyWhereDigitsAreTooSmall) {
    TPreviewDetail d;
    d.X = 1000;
    d.Y = 400;
    d.Half = 600;
    d.TextHeight = 150;
    const struct {
        double drawingPx;  // pixels per drawing unit of the drawing's own fit
        double share;      // of the text's height, the digits'
        bool shown;
    } rows[] = {
        {0.01, 0.72, true},    // 1.5 -> 2 px, digits 1.44
        {0.074, 0.72, true},   // 11.1 -> 11 px, digits 7.92
        {0.077, 0.72, false},  // 11.55 -> 12 px, digits 8.64
        {0.049, 1, true},      // 7.35 -> 7 px
        {0.05, 1, false},      // 7.5 -> 8 px
        {1, 0.5, false},
    };
    for (const auto& r : rows) {
        TDrawFit drawing;
        drawing.PxPerUnit = r.drawingPx;
        TDrawFit closer;
        ASSERT_EQ(FitDetail(d, drawing, 120, r.share, closer), r.shown) << r.drawingPx;
        if (!r.shown) continue;
        EXPECT_DOUBLE_EQ(closer.PxPerUnit, 0.1);  // 120 px for 1200 units
        EXPECT_DOUBLE_EQ(closer.X(1000), 60);
        EXPECT_DOUBLE_EQ(closer.Y(400), 60);
        EXPECT_DOUBLE_EQ(closer.X(1600), 120);
    }
    d.TextHeight = 250;  // the plan row: 8 px as painted at 0.032 px a unit
    TDrawFit drawing;
    drawing.PxPerUnit = 0.032;
    TDrawFit closer;
    EXPECT_TRUE(FitDetail(d, drawing, 120, kDigitShare, closer)) << "digits under 6 px";
    drawing.PxPerUnit = 0.001;
    EXPECT_FALSE(FitDetail(TPreviewDetail{}, drawing, 120, kDigitShare, closer)) << "no detail";
    d.Half = 1e-320;
    EXPECT_FALSE(FitDetail(d, drawing, 120, kDigitShare, closer)) << "a window no double can scale up";
}

// The closer look's square goes to a corner or a side's middle of the drawing's area that
// leaves the place it magnifies in sight: the largest that covers nothing drawn, else the
// largest that keeps clear, covering the fewest; the lower right while it can.
TEST(PreviewPaint, CloserLookNeverCoversWhatItShows) {
    const TPxBox area{0, 0, 300, 370};
    const struct {
        const char* name;
        TPxBox keep;
        std::vector<TPxBox> drawn;
        TPxBox want;
    } rows[] = {
        {"lower right", {10, 10, 30, 30}, {}, {161, 231, 296, 366}},
        {"the place in the lower right: lower left", {250, 300, 270, 320}, {}, {4, 231, 139, 366}},
        {"an end of an arc at the lower left too: upper right", {20, 250, 270, 320}, {}, {161, 4, 296, 139}},
        {"drawn things in the lower left corner: the one of fewest",
         {250, 300, 270, 320},
         {{10, 300, 20, 310}},
         {161, 4, 296, 139}},
        // A place across the middle of the pane: only squares above or below it keep clear.
        {"the middle band kept: the bottom", {0, 140, 300, 225}, {}, {161, 231, 296, 366}},
        {"most of the pane kept: smaller, at the top", {0, 120, 300, 370}, {}, {300 - 4 - 114.75, 4, 296, 4 + 114.75}},
        // A row across the middle: no full square misses it, one a step smaller does.
        {"a row across the middle: smaller, below it",
         {250, 160, 270, 210},
         {{0, 120, 300, 250}},
         {300 - 4 - 114.75, 370 - 4 - 114.75, 296, 366}},
        {"drawn everywhere: the full side covering fewest",
         {250, 300, 270, 320},
         {{0, 0, 300, 370}, {10, 240, 20, 250}},
         {161, 4, 296, 139}},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        TPxBox got;
        ASSERT_TRUE(PlaceDetail(area, 135, 60, 4, r.keep, r.drawn, got));
        EXPECT_FALSE(got.Meets(r.keep));
        EXPECT_NEAR(got.Left, r.want.Left, 1e-9);
        EXPECT_NEAR(got.Top, r.want.Top, 1e-9);
        EXPECT_NEAR(got.Right, r.want.Right, 1e-9);
        EXPECT_NEAR(got.Bottom, r.want.Bottom, 1e-9);
    }
    TPxBox got;
    EXPECT_FALSE(PlaceDetail(area, 135, 60, 4, {0, 0, 300, 370}, {}, got)) << "nowhere clear";
    EXPECT_FALSE(PlaceDetail({0, 0, 50, 50}, 135, 60, 4, {0, 0, 1, 1}, {}, got)) << "no room for the least";
}

// A chain's values broken into lines at the separator, never inside a value: every value
// shows, in its order; more lines than the pane holds end in an ellipsis.
TEST(PreviewPaint, ValueLinesNeverCutAValue) {
    const auto width = [](const std::u16string& t) { return 7.0 * static_cast<double>(t.size()); };
    const struct {
        std::u16string text;
        double lineWidth;
        size_t most;
        std::vector<std::u16string> want;
    } rows[] = {
        {u"", 100, 3, {}},
        {u"3640", 100, 3, {u"3640"}},
        {u"455　455　910", 70, 3, {u"455　455", u"910"}},     // 7 units: 49 fits 70, 11 do not
        {u"455　455　910", 20, 5, {u"455", u"455", u"910"}},  // each alone, wider than the line
        {u"1　2　3　4", 7, 2, {u"1", u"2…"}},
    };
    for (const auto& r : rows) EXPECT_EQ(ValueLines(r.text, width, r.lineWidth, r.most), r.want) << r.lineWidth;
}

// The closer look paints only what reaches into its square: a line through it from outside,
// a circle whose rim reaches in, an indicated point beside it; nothing beyond.
TEST(PreviewPaint, CloserLookPaintsWhatReachesIn) {
    TDrawList list;
    list.Items.push_back(Item(TDrawKind::Line, {{-1000, 50}, {1000, 50}}));  // across
    list.Items.push_back(Item(TDrawKind::Line, {{200, 0}, {300, 0}}));       // beyond
    list.Items.push_back(Circle({250, 0}, 160, false));                      // its rim reaches in
    list.Items.push_back(Circle({250, 0}, 140, false));
    TDrawItem point = Item(TDrawKind::IPoint);
    point.C = {150, 0};  // its mark of fixed size may reach in
    list.Items.push_back(point);
    const TDrawList near = ItemsNear(list, 0, 0, 100);
    ASSERT_EQ(near.Items.size(), 3u);
    EXPECT_EQ(near.Items[0].P[0].x, -1000);
    EXPECT_EQ(near.Items[1].R, 160);
    EXPECT_EQ(near.Items[2].Kind, TDrawKind::IPoint);
}

// The pane as wide as the drawing needs at its height: a row 10 times as wide as tall in an
// area 200 high (margins 10) wants 1820 + 20, more than the most; a square drawing the
// least; nothing drawn the least.
TEST(PreviewPaint, PaneWidensForARow) {
    TDrawList row;
    row.Items.push_back(Item(TDrawKind::Line, {{0, 0}, {10000, 1000}}));
    EXPECT_DOUBLE_EQ(PaneWidthFor(row, 200, 10, 300, 700), 700);
    EXPECT_DOUBLE_EQ(PaneWidthFor(row, 200, 10, 300, 5000), 1820);
    TDrawList flat;
    flat.Items.push_back(Item(TDrawKind::Line, {{0, 0}, {10000, 0}}));
    EXPECT_DOUBLE_EQ(PaneWidthFor(flat, 200, 10, 300, 700), 700);
    TDrawList square;
    square.Items.push_back(Item(TDrawKind::Line, {{0, 0}, {1000, 1000}}));
    EXPECT_DOUBLE_EQ(PaneWidthFor(square, 200, 10, 300, 700), 300);
    EXPECT_DOUBLE_EQ(PaneWidthFor(TDrawList{}, 200, 10, 300, 700), 300);
}

}  // namespace
