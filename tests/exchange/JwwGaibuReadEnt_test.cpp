// The entity lines of the exchange file: which record each line fills, with which
// attributes, and how polyline groups, dimensions and solids are put together.
#include <gtest/gtest.h>

#include <iterator>
#include <random>

#include "ReaderFixture.h"

TEST(EntityLines, EachKeyFillsItsKind) {
    RunRows({
        {{u"ci 10 20 5"},
         [](const TJGdata& g) {
             // Three numbers after ci make a circle.
             ASSERT_EQ(g.EntCircN, 1);
             EXPECT_EQ(g.EntNo[0].yn, kEntCircle);
             EXPECT_EQ(g.EntCirc[0].cx, 10);
             EXPECT_EQ(g.EntCirc[0].cy, 20);
             EXPECT_EQ(g.EntCirc[0].cr, 5);
         }},
        {{u"ci 10 20 5 0 90 1 0"},
         [](const TJGdata& g) {
             // Seven numbers after ci make an arc. An eighth number, 99 in the next row, is
             // ignored.
             ASSERT_EQ(g.EntArcN, 1);
             const TJwwEntArc& a = g.EntArc[0];
             EXPECT_EQ(g.EntNo[0].yn, kEntArc);
             EXPECT_EQ(a.cx, 10);
             EXPECT_EQ(a.cr, 5);
             EXPECT_EQ(a.sa, 0);
             EXPECT_EQ(a.ea, 90);
             EXPECT_EQ(a.he, 1);
             EXPECT_EQ(a.ka, 0);
         }},
        {{u"ci 10 20 5 0 90 0.5 30 99"},
         [](const TJGdata& g) {
             ASSERT_EQ(g.EntArcN, 1);
             EXPECT_EQ(g.EntArc[0].he, 0.5);
             EXPECT_EQ(g.EntArc[0].ka, 30);
         }},
        {{u"pn3", u"lc5", u"pt 1 2"},
         [](const TJGdata& g) {
             ASSERT_EQ(g.EntPntN, 1);
             EXPECT_EQ(g.EntPnt[0].att.Col, 3);  // the point colour, not the line colour
             EXPECT_EQ(g.EntPnt[0].px, 1);
             EXPECT_EQ(g.EntPnt[0].py, 2);
         }},
        {{u"pn4", u"pt 1 2 1.5 45 7"},
         [](const TJGdata& g) {
             // Five numbers after pt make a marker with size 1.5, angle 45 and code 7.
             ASSERT_EQ(g.EntMarkN, 1);
             const TJwwEntMark& m = g.EntMark[0];
             EXPECT_EQ(m.att.Col, 4);
             EXPECT_EQ(m.px, 1);
             EXPECT_EQ(m.py, 2);
             EXPECT_EQ(m.bai, 1.5);
             EXPECT_EQ(m.ang, 45);
             EXPECT_EQ(m.cod, 7);
         }},
        {{u"lc6", u"BL 3 4 Door A"},
         [](const TJGdata& g) {
             ASSERT_EQ(g.EntBlkN, 1);
             EXPECT_EQ(g.EntBlk[0].px, 3);
             EXPECT_EQ(g.EntBlk[0].py, 4);
             // The name ends at the first blank, so Door A is stored as Door.
             EXPECT_EQ(g.EntBlk[0].nam, u"Door");
             EXPECT_EQ(g.EntBlk[0].att.Col, 6);
         }},
        {{u"lc10 65280", u"sl 0 0 5 5"},
         [](const TJGdata& g) {
             ASSERT_EQ(g.EntSld2N, 1);
             // After lc10, the second number, 65280, becomes the solid's Color rather than the
             // colour number 10.
             EXPECT_EQ(g.EntSld2[0].Color, 65280);
             EXPECT_EQ(g.EntSld2[0].x2, 5);
             EXPECT_EQ(g.EntSld2[0].y2, 5);
         }},
        {{u"lc10 255", u"sc 1 2 3 0.5 10 20 30 4"},
         [](const TJGdata& g) {
             ASSERT_EQ(g.EntSldCN, 1);
             const TJwwEntSldC& s = g.EntSldC[0];
             EXPECT_EQ(g.EntNo[0].yn, kEntSldC);
             EXPECT_EQ(s.Color, 255);
             EXPECT_EQ(s.cx, 1);
             EXPECT_EQ(s.cy, 2);
             EXPECT_EQ(s.cr, 3);
             EXPECT_EQ(s.he, 0.5);
             EXPECT_EQ(s.ka, 10);
             EXPECT_EQ(s.sa, 20);
             EXPECT_EQ(s.da, 30);
             EXPECT_EQ(s.fl, 4);
         }},
        {{u"se 1 2 3 0.5 10 20 30 4"},
         [](const TJGdata& g) {
             ASSERT_EQ(g.EntSldEN, 1);
             EXPECT_EQ(g.EntNo[0].yn, kEntSldE);
             EXPECT_EQ(g.EntSldE[0].fl, 4);
             EXPECT_EQ(g.EntSldE[0].da, 30);
         }},
        {{u"so 1 2 3 0.5 10 20 30 1.5"},
         [](const TJGdata& g) {
             ASSERT_EQ(g.EntSldON, 1);
             EXPECT_EQ(g.EntNo[0].yn, kEntSldO);
             EXPECT_EQ(g.EntSldO[0].ri, 1.5);
             EXPECT_EQ(g.EntSldO[0].cr, 3);
         }},
        {{u"sg 1 2 3 0.5 10 20 30 1.5"},
         [](const TJGdata& g) {
             ASSERT_EQ(g.EntSldGN, 1);
             EXPECT_EQ(g.EntNo[0].yn, kEntSldG);
             EXPECT_EQ(g.EntSldG[0].ri, 1.5);
             EXPECT_EQ(g.EntSldG[0].sa, 20);
         }},
        {{u"lg2", u"ly3", u"lc4", u"lt5", u"lw6", u"0 0 10 0"},
         [](const TJGdata& g) {
             ASSERT_EQ(g.EntLineN, 1);
             const TJwwEntLine& l = g.EntLine[0];
             // Every running attribute line before a plain four-number line is copied into that
             // line. CrvNo 0 means the line is outside any polyline group.
             EXPECT_EQ(l.att.LGrp, 2);
             EXPECT_EQ(l.att.Lay, 3);
             EXPECT_EQ(l.att.Col, 4);
             EXPECT_EQ(l.att.Ltp, 5);
             EXPECT_EQ(l.att.Wid, 6);
             EXPECT_EQ(l.CrvNo, 0);
             EXPECT_EQ(l.x2, 10);
         }},
    });
}

// Lines with the wrong number of tokens for their key: nothing, or a line when they
// have exactly four.
TEST(EntityLines, WrongTokenCountsFallThrough) {
    // A trailing blank adds an empty token. So ci 0 0 5 with one has five tokens and fits neither
    // a circle nor a line, while 1 2 3 with one has four and becomes a line with y2 0. Any
    // four-token line is read as a line whatever its first token, and non-numeric tokens become 0,
    // as pt 1 2 3 and cx 1 2 3x show.
    struct {
        std::u16string line;
        int32_t lines;  // lines made, 0 or 1
        double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    } rows[] = {
        {u"ci 0 0 5 ", 0},
        {u"ci 10 20 5 0 90", 0},
        {u"ci 10 20 5 0 90 1", 0},
        {u"pt 1", 0},
        {u"pt 1 2 3 4", 0},
        {u"sl 0 0 1 1 2 2 3", 0},
        {u"sc 1 2 3 4 5 6 7", 0},
        {u"BL 1 2", 0},
        {u"ch 0 0 1 0", 0},
        {u"hk", 0},
        {u"unknown", 0},
        {u"1 2 3", 0},
        {u"1 2 3 4 5", 0},
        {u"pt 1 2 3", 1, 0, 1, 2, 3},
        {u"hs 1 2 3", 1, 0, 1, 2, 3},
        {u"cx 1 2 3x", 1, 0, 1, 2, 0},
        {u"cs 1 2 3", 1, 0, 1, 2, 3},
        {u"sl 1 2 3", 1, 0, 1, 2, 3},
        {u"1.5 -2 3e1 .5", 1, 1.5, -2, 30, 0.5},
        {u"1 2 3 ", 1, 1, 2, 3, 0},
    };
    for (const auto& r : rows) {
        // SCOPED_TRACE attaches the source line, converted to UTF-8, to every failure in the row.
        SCOPED_TRACE(Utf16ToUtf8(r.line));
        TJGdata g;
        g.ReadTempText(r.line);
        EXPECT_EQ(g.EntN, r.lines);
        EXPECT_EQ(g.EntLineN, r.lines);
        if (!r.lines) continue;
        EXPECT_EQ(g.EntLine[0].x1, r.x1);
        EXPECT_EQ(g.EntLine[0].y1, r.y1);
        EXPECT_EQ(g.EntLine[0].x2, r.x2);
        EXPECT_EQ(g.EntLine[0].y2, r.y2);
    }
}

// ---- Texts ----

TEST(TextLines, KeyGivesTheTextKind) {
    const char16_t* keys[] = {u"ch", u"cv", u"cs", u"cr", u"co", u"cp", u"ct", u"ck", u"cz", u"c2"};
    // The k-th key gives text kind k, which is stored in EntText[0].no.
    for (int32_t k = 0; k < 10; ++k) {
        TJGdata g;
        g.ReadTempText(std::u16string(keys[k]) + u" 1 2 3 4 \"abc");
        ASSERT_EQ(g.EntTextN, 1) << k;
        EXPECT_EQ(g.EntText[0].no, k);
        EXPECT_EQ(g.EntNo[0].yn, kEntText);
    }
    TJGdata g;
    // cx is not a text key, and its six tokens are too many for a line, so nothing is stored.
    g.ReadTempText(u"cx 1 2 3 4 \"abc");
    EXPECT_EQ(g.EntN, 0);
}

TEST(TextLines, SizeColourAndStringComeFromTheRunningAttributes) {
    RunRows({
        {{u"hcw 1 2 3 4 5 6 7 8 9 10", u"hcc 11 12 13 14 15 16 17 18 19 20", u"cn3", u"cc4", u"lc7",
          u"ch 10 20 1 0 \"寸法  \"値\""},
         [](const TJGdata& g) {
             // cn3 picks text type 3: its width is the third hcw value, 3, and its colour the
             // third hcc value, 13. lc7 has no effect on the text. The string is everything after
             // the first quotation mark, including later quotation marks and double blanks, and
             // the font is the one stored when no cn$ line is read.
             ASSERT_EQ(g.EntTextN, 1);
             const TJwwEntText& t = g.EntText[0];
             EXPECT_EQ(t.cn, 3);
             EXPECT_EQ(t.cc, 4);
             EXPECT_EQ(t.mw, 3);
             EXPECT_EQ(t.mh, 3);
             EXPECT_EQ(t.att.Col, 13);  // the text type's colour
             EXPECT_EQ(t.x1, 10);
             EXPECT_EQ(t.y1, 20);
             EXPECT_EQ(t.x2, 1);
             EXPECT_EQ(t.y2, 0);
             EXPECT_EQ(t.fo, u"<ＭＳ ゴシック>");
             EXPECT_EQ(t.st, u"寸法  \"値\"");
         }},
        {{u"cn0 2.5 3.5 0.5 6", u"cn$Arial", u"ch 0 0 1 0 \"a"},
         [](const TJGdata& g) {
             // cn0 with four numbers sets a free size and colour, and a cn$ line followed by a
             // name sets the font.
             ASSERT_EQ(g.EntTextN, 1);
             const TJwwEntText& t = g.EntText[0];
             EXPECT_EQ(t.cn, 0);
             EXPECT_EQ(t.mw, 2.5);
             EXPECT_EQ(t.mh, 3.5);
             EXPECT_EQ(t.md, 0.5);
             EXPECT_EQ(t.att.Col, 6);  // the free colour
             EXPECT_EQ(t.fo, u"Arial");
         }},
        {{u"cn11", u"ch 0 0 1 0 \"a"},
         [](const TJGdata& g) {
             // Type 11 does not exist, so the text falls back to the free size and colour, which
             // are 2.0 and 1 when no cn0 line has been read.
             ASSERT_EQ(g.EntTextN, 1);
             EXPECT_EQ(g.EntText[0].mw, 2.0);  // no such text type: the free size
             EXPECT_EQ(g.EntText[0].att.Col, 1);
         }},
        // Without a quotation mark the string is the sixth token alone.
        {{u"ch 0 0 1 0 one two"}, [](const TJGdata& g) { EXPECT_EQ(g.EntText[0].st, u"one"); }},
        {{u"ch 0 0 1 0 \""}, [](const TJGdata& g) { EXPECT_EQ(g.EntText[0].st, u""); }},
    });
}

// ---- Dimensions ----

TEST_F(ReaderTest, DimensionFromItsThreeLines) {
    Read({u"lc3", u"msg", u"0 0 100 0", u"lc4", u"cs 40 5 10 0 \"100"});
    // A single index entry and no line or text: the three lines become one dimension. lc4, read
    // before cs, becomes the dimension's colour while lc3 stays with its line. The mode flag is
    // cleared after cs, and EntSunLine keeps the line for a later msg that gives none.
    ASSERT_EQ(jg.EntN, 1);
    EXPECT_EQ(jg.EntLineN, 0);
    EXPECT_EQ(jg.EntTextN, 0);
    ASSERT_EQ(jg.EntDimN, 1);
    EXPECT_EQ(jg.EntNo[0].yn, kEntDim);
    const TJwwEntDim& d = jg.EntDim[0];
    EXPECT_EQ(d.att.Col, 4);
    EXPECT_EQ(d.lin.att.Col, 3);  // the line keeps the attributes it was read with
    EXPECT_EQ(d.lin.CrvNo, 0);
    EXPECT_EQ(d.lin.x2, 100);
    EXPECT_EQ(d.txt.no, 2);
    EXPECT_EQ(d.txt.st, u"100");
    EXPECT_EQ(d.txt.x1, 40);
    EXPECT_FALSE(jg.w_DimFl);
    EXPECT_EQ(jg.EntSunLine.x2, 100);
}

TEST(DimensionLines, ModeDecidesTextOrDimension) {
    RunRows({
        {{u"cs 40 5 10 0 \"100"},
         [](const TJGdata& g) {
             // cs without a preceding msg is an ordinary text of kind 2.
             EXPECT_EQ(g.EntTextN, 1);
             EXPECT_EQ(g.EntText[0].no, 2);
             EXPECT_EQ(g.EntDimN, 0);
         }},
        // "msg" straight before "cs": the previous dimension line, initially (0,0)-(1,0).
        {{u"msg", u"cs 40 5 10 0 \"1"},
         [](const TJGdata& g) {
             ASSERT_EQ(g.EntDimN, 1);
             EXPECT_EQ(g.EntDim[0].lin.x2, 1);
             EXPECT_EQ(g.EntDim[0].lin.att.Col, 1);
         }},
        {{u"msg", u"0 0 50 0", u"cs 0 0 1 0 \"a", u"msg", u"cs 0 0 1 0 \"b"},
         [](const TJGdata& g) {
             // The second msg, given no line, reuses the previous dimension's line, which ends at
             // x 50.
             ASSERT_EQ(g.EntDimN, 2);
             EXPECT_EQ(g.EntDim[1].lin.x2, 50);
         }},
        {{u"msg", u"0 0 50 0", u"ch 0 0 1 0 \"a", u"cs 0 0 1 0 \"b"},
         [](const TJGdata& g) {
             EXPECT_EQ(g.EntDimN, 0);  // another text ends the mode
             EXPECT_EQ(g.EntTextN, 2);
         }},
        {{u"msg", u"#", u"cs 0 0 1 0 \"b"}, [](const TJGdata& g) { EXPECT_EQ(g.EntDimN, 0); }},
        {{u"msg", u"pl", u"cs 0 0 1 0 \"b"}, [](const TJGdata& g) { EXPECT_EQ(g.EntDimN, 0); }},
        {{u"msg", u"ci 0 0 1", u"cs 0 0 1 0 \"b"}, [](const TJGdata& g) { EXPECT_EQ(g.EntDimN, 0); }},
        {{u"msg", u"0 0 50 0", u"0 0 60 0", u"cs 0 0 1 0 \"b"},
         [](const TJGdata& g) {
             ASSERT_EQ(g.EntDimN, 1);  // lines keep the mode; the last one counts
             EXPECT_EQ(g.EntDim[0].lin.x2, 60);
             EXPECT_EQ(g.EntLineN, 0);
         }},
    });
}

// ---- Polyline groups ----

TEST_F(ReaderTest, PolylineGroupsNumberTheirLines) {
    // pl numbers the groups 1, 2 and 3 as they open. # closes group 1. The circle closes group 2,
    // so 5 5 6 6 is outside any group. The attribute line lc3 closes group 3, leaving 7 7 8 8
    // outside too.
    Read({u"pl", u"0 0 10 0", u"10 0 10 10", u"#", u"pl", u"0 0 1 1", u"ci 0 0 1", u"5 5 6 6", u"pl", u"1 1 2 2",
          u"lc3", u"7 7 8 8"});
    ASSERT_EQ(jg.EntLineN, 6);
    const int32_t want[] = {1, 1, 2, 0, 3, 0};
    for (int32_t i = 0; i < 6; ++i) EXPECT_EQ(jg.EntLine[static_cast<size_t>(i)].CrvNo, want[i]) << i;
}

// ---- Per-entity attributes ----

TEST_F(ReaderTest, PointNumberAndBitsServeOneEntity) {
    // hhp and z values serve only the next entity. The first circle takes 2 and 2 and the second
    // gets neither. hhp3 and z1 go to the line, so the third circle gets none. hhp4 before msg
    // goes to the dimension's line, not to the dimension.
    Read({u"hhp2", u"z2", u"ci 0 0 1", u"ci 0 0 2", u"hhp3", u"z1", u"0 0 1 1", u"ci 0 0 3", u"hhp4", u"msg",
          u"0 0 1 0", u"cs 0 0 1 0 \"x"});
    ASSERT_EQ(jg.EntCircN, 3);
    EXPECT_EQ(jg.EntCirc[0].att.IPNo, 2);
    EXPECT_EQ(jg.EntCirc[0].att.Attr, 2);
    EXPECT_EQ(jg.EntCirc[1].att.IPNo, 0);
    EXPECT_EQ(jg.EntCirc[1].att.Attr, 0);
    ASSERT_EQ(jg.EntLineN, 1);
    EXPECT_EQ(jg.EntLine[0].att.IPNo, 3);
    EXPECT_EQ(jg.EntLine[0].att.Attr, 1);
    EXPECT_EQ(jg.EntCirc[2].att.IPNo, 0);  // a line uses them up too
    ASSERT_EQ(jg.EntDimN, 1);
    EXPECT_EQ(jg.EntDim[0].lin.att.IPNo, 4);  // the dimension line took the number
    EXPECT_EQ(jg.EntDim[0].att.IPNo, 0);
}

// ---- Solids ----

TEST(SolidLines, CoincidentCornersReduceTheSolid) {
    struct {
        std::u16string line;
        int32_t yn;
        // yn is the kind expected after reduction, and x holds its stored corners, with unused
        // entries left at 0.
        double x[8] = {};  // the corners stored, in order
    } rows[] = {
        {u"sl 0 0 0 0 5 5", kEntSld2, {0, 0, 5, 5}},
        {u"sl 0 0 5 5 5 5", kEntSld2, {0, 0, 5, 5}},
        {u"sl 0 0 5 0 0 0", kEntSld3, {0, 0, 5, 0, 0, 0}},  // P1 = P3 is not tested
        {u"sl 0 0 5 0 5 5", kEntSld3, {0, 0, 5, 0, 5, 5}},
        {u"sl 0 0 0 0 0 0 5 5", kEntSld2, {0, 0, 5, 5}},
        {u"sl 0 0 5 0 5 0 5 0", kEntSld2, {0, 0, 5, 0}},
        {u"sl 0 0 0 0 5 5 5 5", kEntSld2, {0, 0, 5, 5}},
        {u"sl 0 0 5 0 5 5 0 0", kEntSld3, {0, 0, 5, 0, 5, 5}},
        {u"sl 0 0 5 0 5 5 5 5", kEntSld3, {0, 0, 5, 0, 5, 5}},
        {u"sl 0 0 5 0 5 5 5 0", kEntSld3, {0, 0, 5, 0, 5, 5}},
        {u"sl 0 0 5 0 0 0 0 5", kEntSld3, {0, 0, 5, 0, 0, 5}},
        {u"sl 0 0 5 0 5 0 0 5", kEntSld3, {0, 0, 5, 0, 0, 5}},
        {u"sl 0 0 0 0 5 0 5 5", kEntSld3, {0, 0, 5, 0, 5, 5}},
        {u"sl 0 0 5 0 5 5 0 5", kEntSld4, {0, 0, 5, 0, 5, 5, 0, 5}},
        {u"sl 0 0 5 0 5 5 0 5 9", kEntSld4, {0, 0, 5, 0, 5, 5, 0, 5}},
        // Within 1e-12 is the same point; beyond it is not.
        {u"sl 0 0 1e-12 -1e-12 5 5", kEntSld2, {0, 0, 5, 5}},
        {u"sl 0 0 2e-12 0 5 5", kEntSld3, {0, 0, 2e-12, 0, 5, 5}},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(Utf16ToUtf8(r.line));
        TJGdata g;
        // lc10 99 makes 99 the Color of every solid, and the \r\n break separates it from the
        // row's line.
        g.ReadTempText(u"lc10 99\r\n" + r.line);
        ASSERT_EQ(g.EntN, 1);
        EXPECT_EQ(g.EntNo[0].yn, r.yn);
        if (r.yn == kEntSld2) {
            const TJwwEntSld2& s = g.EntSld2[0];
            EXPECT_EQ(s.Color, 99);
            const double got[] = {s.x1, s.y1, s.x2, s.y2};
            for (int32_t k = 0; k < 4; ++k) EXPECT_EQ(got[k], r.x[k]) << k;
        } else if (r.yn == kEntSld3) {
            const TJwwEntSld3& s = g.EntSld3[0];
            EXPECT_EQ(s.Color, 99);
            const double got[] = {s.x1, s.y1, s.x2, s.y2, s.x3, s.y3};
            for (int32_t k = 0; k < 6; ++k) EXPECT_EQ(got[k], r.x[k]) << k;
        } else {
            const TJwwEntSld4& s = g.EntSld4[0];
            EXPECT_EQ(s.Color, 99);
            const double got[] = {s.x1, s.y1, s.x2, s.y2, s.x3, s.y3, s.x4, s.y4};
            for (int32_t k = 0; k < 8; ++k) EXPECT_EQ(got[k], r.x[k]) << k;
        }
    }
}

// Every entity but a line ends an open polyline group and the dimension mode.
TEST(EntityLines, EntitiesEndTheModes) {
    for (const char16_t* e : {u"ci 0 0 1", u"ci 0 0 1 0 90 1 0", u"ch 0 0 1 0 \"a", u"pt 1 1", u"pt 1 1 1 0 1",
                              u"BL 0 0 b", u"sl 0 0 1 1", u"sc 1 2 3 4 5 6 7 8", u"sg 1 2 3 4 5 6 7 8"}) {
        SCOPED_TRACE(Utf16ToUtf8(e));
        TJGdata g;
        // Each entity placed between pl and a line closes the group, so the line gets CrvNo 0 and
        // w_CrvFl is false afterwards. The same entity after msg clears w_DimFl.
        g.ReadTempText(TempText({u"pl", e, u"0 0 1 1"}));
        EXPECT_FALSE(g.w_CrvFl);
        ASSERT_EQ(g.EntLineN, 1);
        EXPECT_EQ(g.EntLine[0].CrvNo, 0);
        TJGdata d;
        d.ReadTempText(TempText({u"msg", e}));
        EXPECT_FALSE(d.w_DimFl);
    }
}

// Lines made of keys, numbers, quotation marks, tabs and stray characters in random
// order: whatever they are read as, the store stays consistent.
TEST(EntityLines, RandomLinesKeepTheStoreConsistent) {
    // The fragments include every entity key, partial keys glued to numbers, an overflowing
    // exponent, stray quotation marks, tabs and non-ASCII characters.
    const std::u16string parts[] = {
        u"ci", u"ch", u"cs",  u"pt",     u"sl",    u"sc",     u"se",     u"so",    u"sg",          u"BL",  u"msg",
        u"pl", u"#",  u"hp1", u"hhp2ci", u"lg",    u"lgn",    u"lyF",    u"lc10",  u"cn$",         u"cn0", u"cc",
        u"z3", u"pn", u"hs",  u"hrgb",   u"file=", u"0",      u"-1.5",   u"1e400", u"99999999999", u".",   u"\"",
        u"=",  u" ",  u"  ",  u"\t",     u"あ",    u"\xD800", u"\xFFFD", u"x",
    };
    std::mt19937 rng(7);
    std::uniform_int_distribution<size_t> part(0, std::size(parts) - 1);
    std::uniform_int_distribution<int> len(0, 14);
    std::u16string text;
    for (int32_t i = 0; i < 20000; ++i) {
        const int n = len(rng);
        for (int k = 0; k < n; ++k) {
            text += parts[part(rng)];
            // A blank follows only even-numbered fragments, so odd ones glue onto the next and
            // form tokens such as lc100.
            if (k % 2 == 0) text += u' ';
        }
        // Line breaks rotate through \r\n, \n and \r, so all three separators are read.
        text += (i % 3 == 0) ? u"\r\n" : (i % 3 == 1) ? u"\n" : u"\r";
    }
    TJGdata g;
    g.ReadTempText(text);
    const int32_t counts[] = {g.EntLineN, g.EntCircN, g.EntArcN,  g.EntTextN, g.EntPntN,
                              g.EntMarkN, g.EntDimN,  g.EntBlkN,  g.EntSld2N, g.EntSld3N,
                              g.EntSld4N, g.EntSldCN, g.EntSldEN, g.EntSldON, g.EntSldGN};
    const size_t lengths[] = {g.EntLine.size(), g.EntCirc.size(), g.EntArc.size(),  g.EntText.size(), g.EntPnt.size(),
                              g.EntMark.size(), g.EntDim.size(),  g.EntBlk.size(),  g.EntSld2.size(), g.EntSld3.size(),
                              g.EntSld4.size(), g.EntSldC.size(), g.EntSldE.size(), g.EntSldO.size(), g.EntSldG.size()};
    int32_t sum = 0;
    int32_t seen[15] = {};
    for (int32_t k = 0; k < 15; ++k) {
        sum += counts[k];
        // Every array's length is a multiple of 1000 and at least its count.
        EXPECT_EQ(lengths[k] % 1000, 0u) << k;
        EXPECT_GE(lengths[k], static_cast<size_t>(counts[k])) << k;
    }
    // The index holds exactly one entry per stored entity, and more than 1000 of the 20000 lines
    // must have produced one.
    EXPECT_EQ(g.EntN, sum);
    EXPECT_GT(g.EntN, 1000);
    for (int32_t i = 0; i < g.EntN; ++i) {
        const TJwwEntNo& e = g.EntNo[static_cast<size_t>(i)];
        ASSERT_GE(e.yn, 1);
        ASSERT_LE(e.yn, 15);
        // Each kind's entries appear in the index in the order they were stored, numbered 0, 1, 2
        // and so on within the kind.
        EXPECT_EQ(e.no, seen[e.yn - 1]++);  // positions within a kind count up from 0
    }
    // Whatever group and layer lines were read, the running values stay within 0 to 15.
    EXPECT_GE(g.w_LGrp, 0);
    EXPECT_LE(g.w_LGrp, 15);
    EXPECT_GE(g.w_Lay, 0);
    EXPECT_LE(g.w_Lay, 15);
}
