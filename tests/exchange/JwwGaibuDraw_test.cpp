// The drawing list of a few answers: what is drawn, where, in which colour and size.
#include "JwwGaibuDraw.h"

#include <gtest/gtest.h>

#include <cmath>

#include "exchange/DrawItems.h"
#include "exchange/ReaderFixture.h"

namespace {

// The host's side: scale 50 in group 0 and 20 in group 1; text type 3 is 3 x 3 mm
// with 0.5 mm spacing in colour 2; three indicated points.
const std::vector<std::u16string> kHost = {
    u"hs 50 20 50 50 50 50 50 50 50 50 50 50 50 50 50 50",
    u"hcw 2 2.5 3 4 5 6 7 8 9 10",
    u"hch 2 2.5 3 4 5 6 7 8 9 10",
    u"hcd 0 0 0.5 0 0 0 0 0 0 0",
    u"hcc 2 2 2 2 2 2 2 2 2 2",
    u"lg0",
    u"ly0",
    u"lc2",
    u"lt1",
    u"cn3",
    u"hp1 0 0",
    u"hp2 3640 0",
    u"hp3 1820 1500",
    u"5000 5000 6000 6000",
};

class DrawTest : public ReaderTest {
   protected:
    // The answer read after the host's file, as the host reads it; its drawing list.
    TDrawList Answer(const std::vector<std::u16string>& lines, bool marks = false) {
        Read(kHost);
        const int32_t first = jg.EntN;
        Read(lines);
        return MakeDrawList(jg, first, marks);
    }
};

// The answer the command writes for the default settings on the host's points.
const std::vector<std::u16string> kDimAnswer = {
    u"lg0",
    u"ly0",
    u"lc2",
    u"pn2",
    u"lt1",
    u"cn\"$ＭＳ ゴシック",
    u"z3",
    u"0 100 0 1600",
    u"z3",
    u"3640 100 3640 1600",
    u"z3",
    u"0 1500 3640 1500",
    u"cn3",
    u"cc0",
    u"z3",
    u"cs 1732.5 1525 10 0 \"3640",
    u"z3",
    u"0 1500 144.888873943 1538.822856765",
    u"z3",
    u"0 1500 144.888873943 1461.177143235",
    u"z3",
    u"z3",
    u"pt 3640 1500 2 0 7",
    u"cn3",
};

}  // namespace

TEST_F(DrawTest, DimensionAnswerBecomesLinesTextAndMarker) {
    const TDrawList list = Answer(kDimAnswer);
    const auto lines = OfClass(list, "line");
    ASSERT_EQ(lines.size(), 5u);  // two extension lines, the dimension line, two wings
    for (const TDrawItem* l : lines) {
        EXPECT_EQ(l->Kind, TDrawKind::Line);
        EXPECT_EQ(l->Stroke, PackRGB(0, 0, 0));
        EXPECT_EQ(l->Ltp, 1);
    }
    EXPECT_DOUBLE_EQ(lines[2]->P[0].x, 0);
    EXPECT_DOUBLE_EQ(lines[2]->P[1].x, 3640);
    EXPECT_DOUBLE_EQ(lines[2]->P[1].y, 1500);

    const auto texts = OfClass(list, "text");
    ASSERT_EQ(texts.size(), 1u);
    const TDrawItem& t = *texts[0];
    EXPECT_EQ(t.Text, u"3640");
    EXPECT_EQ(t.Font, u"ＭＳ ゴシック");  // without the host's brackets
    // Type 3 at scale 50: 3 mm high, four half-width characters of (3 + 0.5) / 2 mm.
    EXPECT_DOUBLE_EQ(t.Height, 150);
    EXPECT_DOUBLE_EQ(t.Width, 150);
    EXPECT_DOUBLE_EQ(t.Spacing, 25);
    EXPECT_DOUBLE_EQ(t.Length, 350);
    EXPECT_DOUBLE_EQ(t.Angle, 0);
    ASSERT_EQ(t.P.size(), 4u);
    EXPECT_DOUBLE_EQ(t.P[0].x, 1732.5);
    EXPECT_DOUBLE_EQ(t.P[3].x, 1732.5 + 350);
    EXPECT_DOUBLE_EQ(t.P[3].y, 1525 + 150);

    // ● at the end point: one filled circle of 1.25 mm x 2 x 50 in the point colour.
    const auto marks = OfClass(list, "mark");
    ASSERT_EQ(marks.size(), 1u);
    EXPECT_EQ(marks[0]->Kind, TDrawKind::Circle);
    EXPECT_DOUBLE_EQ(marks[0]->R, 125);
    EXPECT_EQ(marks[0]->Fill, marks[0]->Stroke);
    EXPECT_EQ(marks[0]->MarkNo, 1);
    EXPECT_EQ(marks[0]->MarkCode, 7);
    EXPECT_DOUBLE_EQ(marks[0]->MarkAt.x, 3640);
    EXPECT_TRUE(OfClass(list, "ipoint").empty());
}

TEST_F(DrawTest, MarkersTakeTheirShapesAndTurnWithTheirAngle) {
    struct {
        int32_t code;
        TDrawKind kind;
        size_t shapes;
        bool filled;
    } rows[] = {
        {1, TDrawKind::Poly, 1, false},   {2, TDrawKind::Poly, 1, false},  {3, TDrawKind::Ellipse, 1, false},
        {4, TDrawKind::Circle, 1, false}, {5, TDrawKind::Poly, 1, true},   {6, TDrawKind::Poly, 1, true},
        {7, TDrawKind::Circle, 1, true},  {8, TDrawKind::Poly, 1, false},  {9, TDrawKind::Poly, 1, false},
        {10, TDrawKind::Poly, 1, false},  {11, TDrawKind::Poly, 1, false}, {-3, TDrawKind::Poly, 2, false},
    };
    std::vector<std::u16string> answer = {u"lc2", u"pn3"};
    for (const auto& r : rows) answer.push_back(u"pt 0 0 1 90 " + IntToText(r.code));
    const TDrawList list = Answer(answer);
    size_t i = 0;
    for (size_t k = 0; k < std::size(rows); ++k) {
        for (size_t s = 0; s < rows[k].shapes; ++s, ++i) {
            ASSERT_LT(i, list.Items.size());
            const TDrawItem& it = list.Items[i];
            SCOPED_TRACE("code " + std::to_string(rows[k].code));
            EXPECT_EQ(it.Kind, rows[k].kind);
            EXPECT_EQ(it.MarkNo, static_cast<int32_t>(k + 1));
            EXPECT_EQ(it.MarkCode, rows[k].code);
            EXPECT_EQ(it.Stroke, PackRGB(0, 192, 0));  // the point colour
            EXPECT_EQ(it.Fill >= 0, rows[k].filled);
        }
    }
    EXPECT_EQ(i, list.Items.size());
    // ▲ turned by 90 degrees: the tip at the point, the base 7.5 mm x 50 below it.
    const TDrawItem& tri = list.Items[5];
    ASSERT_EQ(tri.P.size(), 3u);
    EXPECT_NEAR(tri.P[0].y, 0, 1e-9);
    EXPECT_NEAR(tri.P[1].y, -375, 1e-9);
    EXPECT_NEAR(tri.P[1].x, -62.5, 1e-9);
}

TEST_F(DrawTest, DimensionEntityArcsAndSolids) {
    const TDrawList list = Answer({
        u"lc3",
        u"lt2",
        u"ci 0 0 100 0 90 1 0",
        u"ci 0 0 100 0 360 0.5 30",
        u"lt1",
        u"lc10 16711680",
        u"sl 0 0 10 0 10 10 0 10",
        u"lc3",
        u"sc 0 0 50 1 0 0 90 5",
        u"so 0 0 50 1 0 0 0 20",
        u"lc2",
        u"cc4",
        u"msg",
        u"0 -50 100 -50",
        u"cs 50 -45 10 0 \"100",
    });
    ASSERT_EQ(list.Items.size(), 7u);
    const TDrawItem& arc = list.Items[0];
    EXPECT_EQ(arc.Kind, TDrawKind::Arc);
    EXPECT_EQ(arc.Ltp, 2);
    EXPECT_DOUBLE_EQ(arc.Sweep, 90);
    EXPECT_NEAR(arc.P.front().x, 100, 1e-9);
    EXPECT_NEAR(arc.P.back().y, 100, 1e-9);
    const TDrawItem& whole = list.Items[1];
    EXPECT_EQ(whole.Kind, TDrawKind::Ellipse);
    EXPECT_DOUBLE_EQ(whole.R2, 50);
    EXPECT_DOUBLE_EQ(whole.Angle, 30);

    EXPECT_EQ(list.Items[2].Kind, TDrawKind::Poly);
    EXPECT_EQ(list.Items[2].Fill, PackRGB(0, 0, 255));  // colour 10 carries its RGB value
    // A quarter sector closes through its centre; a whole ring is two outlines.
    const TDrawItem& sector = list.Items[3];
    EXPECT_EQ(sector.Kind, TDrawKind::Region);
    EXPECT_EQ(sector.Fill, PackRGB(0, 192, 0));
    EXPECT_DOUBLE_EQ(sector.P.back().x, 0);
    EXPECT_DOUBLE_EQ(sector.P.back().y, 0);
    EXPECT_TRUE(sector.Runs.empty());
    const TDrawItem& ring = list.Items[4];
    ASSERT_EQ(ring.Runs.size(), 1u);
    EXPECT_NEAR(ring.P[ring.Runs[0]].x, 20, 1e-9);

    EXPECT_STREQ(list.Items[5].Class, "dim");
    EXPECT_DOUBLE_EQ(list.Items[5].P[1].x, 100);
    const TDrawItem& dimText = list.Items[6];
    EXPECT_STREQ(dimText.Class, "dim-text");
    // The dimension's text takes the base point in force: 4, centre and middle.
    EXPECT_DOUBLE_EQ(dimText.Length, 262.5);
    EXPECT_DOUBLE_EQ(dimText.P[0].x, 50 - 262.5 / 2);
    EXPECT_DOUBLE_EQ(dimText.P[0].y, -45 - 75);
}

TEST_F(DrawTest, IndicatedPointsOnlyWhenAskedAndOnlyThoseSent) {
    const TDrawList list = Answer({u"0 0 10 0"}, true);
    const auto marks = OfClass(list, "ipoint");
    ASSERT_EQ(marks.size(), 3u);
    EXPECT_EQ(marks[1]->No, 2);
    EXPECT_DOUBLE_EQ(marks[1]->C.x, 3640);
    // The host's own selected line is not part of the answer.
    EXPECT_EQ(OfClass(list, "line").size(), 1u);
}

TEST_F(DrawTest, ExtentCountsFixedSizeMarksAtTheirPixelSize) {
    const TDrawList list = Answer({u"0 0 100 0", u"pt 100 50"});
    TDrawBox box = DrawExtent(list, 0);
    EXPECT_DOUBLE_EQ(box.maxY, 50);
    box = DrawExtent(list, 2);  // two drawing units per pixel: the dot reaches 5 further
    EXPECT_DOUBLE_EQ(box.maxY, 50 + 2 * kDrawPointPx);
    EXPECT_DOUBLE_EQ(box.maxX, 100 + 2 * kDrawPointPx);
    EXPECT_TRUE(DrawExtent(TDrawList{}, 1).Empty());
}

TEST_F(DrawTest, FitCentresTheDrawingWithItsMargin) {
    const TDrawList list = Answer({u"0 0 400 0", u"0 0 0 100"});
    const TDrawFit fit = FitDrawList(list, 300, 200, 10);
    // Width limits: 280 pixels for 400 units.
    EXPECT_DOUBLE_EQ(fit.PxPerUnit, 0.7);
    EXPECT_DOUBLE_EQ(fit.X(0), 10);
    EXPECT_DOUBLE_EQ(fit.X(400), 290);
    EXPECT_DOUBLE_EQ(fit.Y(0) + fit.Y(100), 200);  // centred across, y turned down
    EXPECT_GT(fit.Y(0), fit.Y(100));
    // Nothing, or one point: centred at scale 1.
    const TDrawFit none = FitDrawList(TDrawList{}, 300, 200, 10);
    EXPECT_DOUBLE_EQ(none.X(0), 150);
    EXPECT_DOUBLE_EQ(none.Y(0), 100);
}

TEST(DrawDash, LineTypesGivePixelPatterns) {
    struct {
        int32_t ltp;
        size_t n;
    } rows[] = {{1, 0}, {0, 0}, {2, 2}, {3, 2}, {4, 2}, {5, 4}, {6, 4}, {7, 6}, {8, 6}, {9, 2}, {10, 0}};
    for (const auto& r : rows) EXPECT_EQ(DrawDashPattern(r.ltp).size(), r.n) << "line type " << r.ltp;
    EXPECT_EQ(DrawDashPattern(2), (std::vector<double>{8, 4}));
}
