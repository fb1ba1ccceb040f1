// The closer look's place, found in drawings made by hand: value texts 100 high and lines,
// so that which text it shows and what with can be read off the picture.
#include "PreviewDetail.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

// A value text reading left to right from (x, y), len long and 100 high, as the drawing
// list holds it: its box from the lower left, along, up, opposite.
TDrawItem Text(double x, double y, double len, std::u16string text = u"455") {
    TDrawItem it;
    it.Kind = TDrawKind::Text;
    it.P = {{x, y}, {x + len, y}, {x, y + 100}, {x + len, y + 100}};
    it.Height = 100;
    it.Length = len;
    it.Text = std::move(text);
    return it;
}

// The same text turned a quarter turn counter-clockwise (read upwards), from (x, y).
TDrawItem UpText(double x, double y, double len) {
    TDrawItem it = Text(x, y, len);
    it.P = {{x, y}, {x, y + len}, {x - 100, y}, {x - 100, y + len}};
    it.Angle = 90;
    return it;
}

TDrawItem Line(double x1, double y1, double x2, double y2) {
    TDrawItem it;
    it.Kind = TDrawKind::Line;
    it.P = {{x1, y1}, {x2, y2}};
    return it;
}

TDrawList List(std::vector<TDrawItem> items) {
    TDrawList l;
    l.Items = std::move(items);
    return l;
}

// Whether the detail's square holds the point.
bool Holds(const TPreviewDetail& d, double x, double y) {
    return std::fabs(x - d.X) <= d.Half + 1e-9 && std::fabs(y - d.Y) <= d.Half + 1e-9;
}
bool HoldsWhole(const TPreviewDetail& d, const TDrawItem& text) {
    for (const TDrawPt& p : text.P)
        if (!Holds(d, p.x, p.y)) return false;
    return true;
}

}  // namespace

// Which text the closer look shows: the one that meets a line running through its row or
// comes closest to another value; the first of equals. Each case says what it must also hold.
TEST(PreviewDetail, GoesWhereAValueMeetsALineOrAnother) {
    const struct {
        const char* name;
        TDrawList answer, context;
        size_t want;        // the text item shown
        double x, y;        // a point of what it comes closest to, in the square too
        double half = 400;  // NAN: more than 4 heights
    } rows[] = {
        {"a text crossed by an extension line, not the one with room",
         List({Line(0, -200, 0, 300), Line(1000, -200, 1000, 300), Line(1300, -200, 1300, 300), Text(300, 20, 300),
               Text(1000 - 60, 20, 300, u"310.25")}),
         {},
         4,
         1000,
         70},
        // Its own dimension line just under the first text (a gap of 0), an extension line
        // 50 beside the second's end: the second has less room.
        {"a line under the text is no neighbour",
         List({Line(0, 0, 2000, 0), Text(500, 0, 300), Line(3000, -200, 3000, 300), Text(2650, 20, 300)}),
         {},
         3,
         3000,
         70},
        {"two raised neighbours 8 apart, far from the rest",
         List({Text(0, 0, 300), Text(308, 0, 300), Text(5000, 0, 300)}),
         {},
         0,
         308,
         50},
        {"a turned text met by a line through its row",
         List({Text(0, 0, 300), UpText(5000, 0, 300), Line(4900, 150, 5100, 150)}),
         {},
         1,
         4950,
         150},
        {"the context behind: a leg across the second text", List({Text(0, 0, 300), Text(2000, 0, 300)}),
         List({Line(2100, -500, 2100, 500)}), 1, 2100, 50},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        const TPreviewDetail d = FindDetail(r.answer, r.context);
        EXPECT_EQ(d.TextItem, r.want);
        EXPECT_EQ(d.TextHeight, 100);
        EXPECT_GE(d.Half, r.half);
        EXPECT_TRUE(HoldsWhole(d, r.answer.Items[r.want])) << d.X << ", " << d.Y << " half " << d.Half;
        EXPECT_TRUE(Holds(d, r.x, r.y)) << d.X << ", " << d.Y << " half " << d.Half;
    }
}

// A value with nothing near is shown alone, centred; a long one whole. No text, or one that
// cannot be placed, gives no detail.
TEST(PreviewDetail, ValueAloneOrNone) {
    const TPreviewDetail alone = FindDetail(List({Line(-5000, 0, 5000, 0), Text(-150, 20, 300)}), {});
    EXPECT_DOUBLE_EQ(alone.X, 0);
    EXPECT_DOUBLE_EQ(alone.Y, 70);
    EXPECT_DOUBLE_EQ(alone.Half, 400);
    const TPreviewDetail longText = FindDetail(List({Text(0, 0, 2000, u"W=12,345.678 mm")}), {});
    EXPECT_DOUBLE_EQ(longText.X, 1000);
    EXPECT_GT(longText.Half, 1000) << "the whole run";
    EXPECT_EQ(FindDetail(List({Line(0, 0, 100, 0)}), {}).Half, 0);
    TDrawItem lost = Text(0, 0, 300);
    lost.P[2].x = std::numeric_limits<double>::infinity();
    EXPECT_EQ(FindDetail(List({lost}), {}).Half, 0);
    // Texts near the largest double each way: no grid spans them, every line still counts.
    const TDrawList far = List({Text(-1e308, 0, 300), Text(1e308, 0, 300), Line(1e308, -50, 1e308, 150)});
    EXPECT_EQ(FindDetail(far, {}).TextItem, 1u);
    TDrawItem flat = Text(0, 0, 300);
    flat.Height = 0;
    EXPECT_EQ(FindDetail(List({flat, Text(0, 500, 300)}), {}).TextItem, 1u);
}

// A row of a thousand spans, each text 50 from its extension lines but one, 5 from them:
// the search through the grid finds that one; a line reaching over every cell (an overall
// row's, above the texts) is met by every text and counts like any other.
TEST(PreviewDetail, LongRowThroughTheGrid) {
    std::vector<TDrawItem> items;
    items.push_back(Line(0, 400, 1000 * 400.0, 400));  // the overall row's line, above the texts' rows
    for (int k = 0; k < 1000; ++k) {
        const double x = k * 400.0;
        items.push_back(Line(x, -200, x, 600));
        // 300-long texts in 400-wide spans: 50 to spare each side; the 700th is 390 long.
        items.push_back(Text(x + (k == 700 ? 5 : 50), 20, k == 700 ? 390 : 300));
    }
    const TDrawList row = List(items);
    const TPreviewDetail d = FindDetail(row, {});
    EXPECT_EQ(d.TextItem, 2u + 2 * 700);
    EXPECT_TRUE(HoldsWhole(d, row.Items[d.TextItem]));
    EXPECT_TRUE(Holds(d, 700 * 400.0, 70));
}
