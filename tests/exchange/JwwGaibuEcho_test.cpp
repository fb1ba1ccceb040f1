// Entity echo: stored entities written back as attribute and geometry lines.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "JwwGaibu.h"
#include "MyFunc.h"
#include "ReaderFixture.h"
#include "WriterFixture.h"

namespace {

// Entities read from the host's lines, then the output state as the command prepares it.
class EchoTest : public ::testing::Test {
   protected:
    // Reading comes first, filling the entity arrays and the host's current layer values. S_Init
    // then prepares the output, so the echo calls below write into an empty buffer.
    void Host(const TLines& lines) {
        jg.ReadTempText(TempText(lines));
        jg.S_Init();
    }
    // A fresh output: the buffer emptied and the write cache reset.
    void Restart() {
        jg.StopJwwGaibu();
        jg.S_Init();
    }
    TLines Out() const { return BufferLines(jg); }
    // Passes an empty poll so that a poll installed by one test does not carry into the next.
    void TearDown() override { SetEscapePollForTest({}); }
    TJGdata jg;
};

// When passed for any attribute argument, -1 keeps the entity's stored value, as the first row of
// each table shows.
const int32_t kOwn = -1;

// All three lines share lg0, ly1 and lt2, and the first two share lc3. So only lc4 is written
// again, before the third line; an unchanged attribute is not repeated.
TEST_F(EchoTest, AttributesWrittenOnlyWhenTheyChange) {
    Host({u"lg0", u"ly1", u"lc3", u"lt2", u"0 0 100 0", u"0 10 100 10", u"lc4", u"0 20 100 20"});
    for (int32_t i = 0; i < 3; ++i) jg.S_EntLine(i, kOwn, kOwn, kOwn, kOwn, kOwn);
    EXPECT_EQ(Out(), (TLines{u"lg0", u"ly1", u"lc3", u"lt2", u"0 0 100 0", u"0 10 100 10", u"lc4", u"0 20 100 20"}));
}

// The host's width line comes first in the input but is written after lt. The output order is lg,
// ly, lc, lt, lw, then the z bits, then the geometry.
TEST_F(EchoTest, LineOverrides) {
    // The host sent a width line, so widths are written.
    Host({u"lw5", u"lg2", u"ly1", u"lc3", u"lt2", u"z1", u"0 0 100 0"});
    // a1 to a5 override layer group, layer, colour, line type and width. Out-of-range group and
    // layer values (16, -2, -5) keep the stored ones. Colour, line type and width 0 are written as
    // given, layer 15 is written as F, and width 40000 becomes lw0 while 30000 passes.
    struct {
        int32_t a1, a2, a3, a4, a5;
        TLines want;
    } rows[] = {
        {kOwn, kOwn, kOwn, kOwn, kOwn, {u"lg2", u"ly1", u"lc3", u"lt2", u"lw5", u"z1", u"0 0 100 0"}},
        {16, 16, kOwn, kOwn, kOwn, {u"lg2", u"ly1", u"lc3", u"lt2", u"lw5", u"z1", u"0 0 100 0"}},
        {-2, -5, 0, 0, 0, {u"lg2", u"ly1", u"lc0", u"lt0", u"lw0", u"z1", u"0 0 100 0"}},
        {3, 15, 5, 7, 40000, {u"lg3", u"lyF", u"lc5", u"lt7", u"lw0", u"z1", u"0 0 100 0"}},
        {0, 0, 103, 31, 30000, {u"lg0", u"ly0", u"lc103", u"lt31", u"lw30000", u"z1", u"0 0 100 0"}},
    };
    // Restart also empties the write cache, so every row writes its full attribute block rather
    // than only what differs from the previous row.
    for (const auto& r : rows) {
        Restart();
        jg.S_EntLine(0, r.a1, r.a2, r.a3, r.a4, r.a5);
        EXPECT_EQ(Out(), r.want) << "row " << &r - rows;
    }
}

// The arc's colour override 6 is written as lc6 just before its bits line z2. Group, layer and
// line type stay cached from the circle.
TEST_F(EchoTest, CircleAndArcTakeLineAttributes) {
    Host({u"lg1", u"ly1", u"lc2", u"lt3", u"ci 1 2 3", u"z2", u"ci 1 2 3 10 80 0.5 15"});
    jg.S_EntCircle(0, kOwn, kOwn, kOwn, kOwn, kOwn);
    jg.S_EntArc(0, kOwn, kOwn, 6, kOwn, kOwn);
    EXPECT_EQ(Out(), (TLines{u"lg1", u"ly1", u"lc2", u"lt3", u"ci 1 2 3", u"lc6", u"z2", u"ci 1 2 3 10 80 0.5 15"}));
}

// hcw, hch, hcd and hcc each hold values for the text types. The third value of each (3.5, 4, 0.5,
// 6) belongs to type 3, which cn3 selects.
TEST_F(EchoTest, TextTypeAndColourOverride) {
    Host({u"hcw 1 2 3.5 4 5 6 7 8 9 10", u"hch 1 2 4 4 5 6 7 8 9 10", u"hcd 0 0 0.5 0 0 0 0 0 0 0",
          u"hcc 1 2 6 4 5 6 7 8 9 10", u"lg0", u"ly0", u"cn3", u"cc2", u"cn\"$MS Mincho", u"ch 10 20 1 0 \"abc"});
    const TLines head{u"lg0", u"ly0"};
    const std::u16string font = u"cn\"$MS Mincho", text = u"ch 10 20 1 0 \"abc";
    // A colour override forces the free-size form cn0, carrying type 3's stored values 3.5 4 0.5
    // followed by the given colour. A base of 5 is written as cc5, but 9 comes out as cc0.
    struct {
        int32_t colour, base;
        TLines want;
    } rows[] = {
        // Its own numbered text type: only the number travels.
        {kOwn, kOwn, {u"cn3", u"cc2", font, text}},
        // A colour needs a free size: the stored size of type 3 goes with it.
        {2, kOwn, {u"cn0 3.5 4 0.5 2", u"cc2", font, text}},
        {kOwn, 5, {u"cn3", u"cc5", font, text}},
        {kOwn, 9, {u"cn3", u"cc0", font, text}},
    };
    for (const auto& r : rows) {
        Restart();
        jg.S_EntText(0, kOwn, kOwn, r.colour, r.base);
        // After Restart every row starts with the same lg0 ly0, so the expected output is that
        // head followed by the row's own tail.
        TLines want = head;
        want.insert(want.end(), r.want.begin(), r.want.end());
        EXPECT_EQ(Out(), want) << "row " << &r - rows;
    }
}

// The free size and colour of cn0 are echoed unchanged. cc0 and a font line are written even
// though the host sent neither; the font is the one stored when no cn$ line is read.
TEST_F(EchoTest, FreeSizeTextKeepsItsSizeAndColour) {
    Host({u"lg0", u"ly0", u"cn0 2.5 3 0.25 7", u"cv 0 0 0 1 \" v "});
    jg.S_EntText(0, kOwn, kOwn, kOwn, kOwn);
    EXPECT_EQ(Out(),
              (TLines{u"lg0", u"ly0", u"cn0 2.5 3 0.25 7", u"cc0", u"cn\"$<ＭＳ ゴシック>", u"cv 0 0 0 1 \" v "}));
}

TEST_F(EchoTest, SolidColour) {
    Host({u"lg0", u"ly0", u"lc10 255", u"sl 0 0 10 0 10 10", u"lc4", u"sl 0 0 5 0 5 5"});
    // Both six-number sl lines become three-corner solids, so the rows index EntSld3 with 0 and 1.
    ASSERT_EQ(jg.EntSld3N, 2);
    struct {
        int32_t i, colour, rgb;
        std::u16string want;
    } rows[] = {
        {0, kOwn, 0, u"lc10 255"},                             // colour 10: its stored RGB value
        {0, 10, 65280, u"lc10 65280"}, {0, 4, 65280, u"lc4"},  // the RGB argument counts only with colour 10
        {1, kOwn, 0, u"lc4"},          {1, 10, 255, u"lc10 255"},
        {1, 10, -1, u"lc10 0"},  // limited by the solid-colour command
    };
    for (const auto& r : rows) {
        Restart();
        jg.S_EntSolid3(r.i, kOwn, kOwn, r.colour, r.rgb);
        // Entity 0 is the host's first solid, stored with colour 10 and RGB 255; entity 1 is the
        // second, stored with colour 4.
        const std::u16string geom = r.i == 0 ? u"sl 0 0 10 0 10 10" : u"sl 0 0 5 0 5 5";
        EXPECT_EQ(Out(), (TLines{u"lg0", u"ly0", r.want, geom})) << "row " << &r - rows;
    }
}

// Only the two-point solid and the second circular form carry a width.
TEST_F(EchoTest, SolidWidths) {
    Host({u"lw3", u"lg0", u"ly0", u"lc1", u"sl 0 0 1 1", u"sl 0 0 1 0 1 1", u"sl 0 0 1 0 1 1 0 1",
          u"sc 0 0 5 1 0 0 360 0", u"se 0 0 5 1 0 0 360 100", u"so 0 0 5 1 0 0 360 2", u"sg 0 0 5 1 0 0 360 2"});
    // The last argument, 7, is the width of the two-point solid and comes out as lw7 ahead of its
    // geometry.
    jg.S_EntSolid2(0, kOwn, kOwn, kOwn, 0, 7);
    jg.S_EntSolid3(0, kOwn, kOwn, kOwn, 0);
    jg.S_EntSolid4(0, kOwn, kOwn, kOwn, 0);
    jg.S_EntSolidC(0, kOwn, kOwn, kOwn, 0);
    // The width argument kOwn keeps the stored 3. It is written as lw3 before se because the cache
    // last held 7.
    jg.S_EntSolidD(0, kOwn, kOwn, kOwn, 0, kOwn);
    jg.S_EntSolidO(0, kOwn, kOwn, kOwn, 0);
    jg.S_EntSolidG(0, kOwn, kOwn, kOwn, 0);
    EXPECT_EQ(Out(), (TLines{u"lg0", u"ly0", u"lc1", u"lw7", u"sl 0 0 1 1", u"sl 0 0 1 0 1 1", u"sl 0 0 1 0 1 1 0 1",
                             u"sc 0 0 5 1 0 0 360 0", u"lw3", u"se 0 0 5 1 0 0 360 100", u"so 0 0 5 1 0 0 360 2",
                             u"sg 0 0 5 1 0 0 360 2"}));
}

TEST_F(EchoTest, PointsAndMarkersUseThePointColour) {
    Host({u"lg0", u"ly0", u"lc3", u"pn5", u"pt 1 2", u"pt 0 0 2 45 4"});
    jg.S_EntTen(0, kOwn, kOwn, kOwn, kOwn);
    // Marker colour 7 goes out as pn7. The line colour lc3 is not written for either the point or
    // the marker.
    jg.S_EntMark(0, kOwn, kOwn, 7, kOwn);
    EXPECT_EQ(Out(), (TLines{u"lg0", u"ly0", u"pn5", u"pt 1 2", u"pn7", u"pt 0 0 2 45 4"}));
}

// The bits written before "msg" reach only the dimension's line when the host's file
// is read; they must travel back with the dimension.
TEST_F(EchoTest, DimensionKeepsItsAttributeBits) {
    // The cn, cc and z3 lines sit before msg, so reading attaches them to the dimension. Echoing
    // writes them back in the same order and adds the stored font line after cc.
    Host({u"lg1", u"ly2", u"lc3", u"lt4", u"cn0 2 2 0 5", u"cc1", u"z3", u"msg", u"0 0 100 0", u"cs 40 5 1 0 \"100"});
    // msg, the line and cs together make one dimension, not a separate line and text.
    ASSERT_EQ(jg.EntDimN, 1);
    jg.S_EntDim(0, kOwn, kOwn, kOwn, kOwn, kOwn, kOwn, kOwn);
    EXPECT_EQ(Out(), (TLines{u"lg1", u"ly2", u"lc3", u"lt4", u"cn0 2 2 0 5", u"cc1", u"cn\"$<ＭＳ ゴシック>", u"z3",
                             u"msg", u"0 0 100 0", u"cs 40 5 1 0 \"100"}));
}

// Colour, line type and width of a dimension are its line's; the text's size and
// colour are the text's.
TEST_F(EchoTest, DimensionAttributesFromItsParts) {
    Host({u"lg0", u"ly0", u"lc1", u"lt1", u"msg", u"0 0 10 0", u"cs 5 1 1 0 \"10"});
    jg.EntDim[0].att.Col = 9;  // never written: the line's colour is
    jg.EntDim[0].lin.att.Col = 6;
    jg.EntDim[0].lin.att.Ltp = 2;
    // The seventh argument, 4, is a text colour and forces the free-size form cn0 3 3 0 4; the
    // eighth, 8, comes out as cc8. lc6 and lt2 come from the dimension's line.
    jg.S_EntDim(0, kOwn, kOwn, kOwn, kOwn, kOwn, 4, 8);
    EXPECT_EQ(Out(), (TLines{u"lg0", u"ly0", u"lc6", u"lt2", u"cn0 3 3 0 4", u"cc8", u"cn\"$<ＭＳ ゴシック>", u"msg",
                             u"0 0 10 0", u"cs 5 1 1 0 \"10"}));
}

TEST_F(EchoTest, ZusunWritesBzFirst) {
    for (bool bz : {false, true}) {
        for (bool polylines : {false, true}) {
            // Each of the four cases reads its own host text, with bz placed in front in two of
            // them.
            TJGdata d;
            TLines host{u"lg0", u"ly0", u"0 0 1 0"};
            if (bz) host.insert(host.begin(), u"bz");
            d.ReadTempText(TempText(host));
            d.S_Init();
            if (polylines)
                d.S_EntAllp(-1, -1, -1, -1, -1, -1, -1, -1);
            else
                d.S_EntAll(-1, -1, -1, -1, -1, -1, -1, -1);
            TLines out = BufferLines(d);
            ASSERT_FALSE(out.empty());
            // For both whole-model commands, bz is the first output line exactly when the host
            // sent it, and it appears at most once.
            EXPECT_EQ(out[0] == u"bz", bz) << "polylines " << polylines;
            EXPECT_EQ(std::count(out.begin(), out.end(), u"bz"), bz ? 1 : 0);
        }
    }
}

TEST_F(EchoTest, PolylinesSingleInEntAllTogetherInEntAllp) {
    const TLines host{u"lg0",      u"ly0",        u"lc1", u"lt1",      u"pl",
                      u"0 0 10 0", u"10 0 10 10", u"#",   u"ci 0 0 5", u"20 0 30 0"};
    Host(host);
    // S_EntAll writes the polyline's lines as plain lines in index order and drops the pl and #
    // frame.
    jg.S_EntAll(-1, -1, -1, -1, -1, -1, -1, -1);
    EXPECT_EQ(Out(), (TLines{u"lg0", u"ly0", u"lc1", u"lt1", u"0 0 10 0", u"10 0 10 10", u"ci 0 0 5", u"20 0 30 0"}));
    Restart();
    // S_EntAllp first writes the ungrouped entities (here the circle and the last line), then each
    // group framed by pl and #.
    jg.S_EntAllp(-1, -1, -1, -1, -1, -1, -1, -1);
    EXPECT_EQ(Out(), (TLines{u"lg0", u"ly0", u"lc1", u"lt1", u"ci 0 0 5", u"20 0 30 0", u"pl", u"0 0 10 0",
                             u"10 0 10 10", u"#"}));
}

// "pl" follows the first line's attribute lines and precedes its bits.
TEST_F(EchoTest, PolylineOpensAfterAttributesBeforeBits) {
    // lc2 is the first polyline line's colour, so it precedes pl. z1 stays between pl and the line
    // it belongs to, and z2 does the same inside the group.
    Host({u"lg0", u"ly0", u"lc1", u"lt1", u"ci 0 0 5", u"lc2", u"pl", u"z1", u"0 0 10 0", u"z2", u"10 0 10 10", u"#"});
    jg.S_EntAllp(-1, -1, -1, -1, -1, -1, -1, -1);
    EXPECT_EQ(Out(), (TLines{u"lg0", u"ly0", u"lc1", u"lt1", u"ci 0 0 5", u"lc2", u"pl", u"z1", u"0 0 10 0", u"z2",
                             u"10 0 10 10", u"#"}));
}

TEST_F(EchoTest, GroupsInAscendingNumberSkippingEmptyOnes) {
    Host({u"lg0", u"ly0", u"lc1", u"lt1", u"pl", u"0 0 1 0", u"#", u"pl", u"#", u"pl", u"0 0 3 0", u"3 0 3 3", u"#",
          u"ci 0 0 1"});
    // The empty second group (pl directly followed by #) writes nothing. Groups 1 and 3 come out
    // in order after the ungrouped circle.
    jg.S_EntAllp(-1, -1, -1, -1, -1, -1, -1, -1);
    EXPECT_EQ(Out(), (TLines{u"lg0", u"ly0", u"lc1", u"lt1", u"ci 0 0 1", u"pl", u"0 0 1 0", u"#", u"pl", u"0 0 3 0",
                             u"3 0 3 3", u"#"}));
}

// Group numbers a caller stored, far beyond anything a file numbers: still in
// ascending order, without a table sized by the number.
TEST_F(EchoTest, HugeGroupNumbers) {
    Host({u"lg0", u"ly0", u"lc1", u"lt1", u"0 0 1 0", u"0 0 2 0", u"0 0 3 0", u"0 0 4 0"});
    jg.EntLine[0].CrvNo = 2000000000;
    jg.EntLine[1].CrvNo = 7;
    jg.EntLine[2].CrvNo = 2000000000;
    jg.EntLine[3].CrvNo = 7;
    jg.S_EntAllp(-1, -1, -1, -1, -1, -1, -1, -1);
    EXPECT_EQ(Out(), (TLines{u"lg0", u"ly0", u"lc1", u"lt1", u"pl", u"0 0 2 0", u"0 0 4 0", u"#", u"pl", u"0 0 1 0",
                             u"0 0 3 0", u"#"}));
}

TEST_F(EchoTest, PolylineFormClosesWhenTheNextEntryIsNotItsGroup) {
    Host({u"lg0", u"ly0", u"lc1", u"lt1", u"pl", u"0 0 1 0", u"1 0 1 1", u"#", u"ci 0 0 1"});
    // i is the line's position in EntLine. j is an index position: entry j + 1 decides whether the
    // frame stays open. cn, passed by reference, is 1 while a pl frame is open. In the first row,
    // j 0 looks at entry 1, the group's second line, so no # is written and cn becomes 1.
    struct {
        int32_t i, j, cnIn;
        TLines want;
        int32_t cnOut;
    } rows[] = {
        {0, 0, 0, {u"pl", u"0 0 1 0"}, 1},        // entry 1 is the group's next line
        {0, 1, 0, {u"pl", u"0 0 1 0", u"#"}, 0},  // entry 2 is a circle
        {1, 1, 1, {u"1 0 1 1", u"#"}, 0},         // the group already open
        {0, 5, 0, {u"pl", u"0 0 1 0", u"#"}, 0},  // beyond the index
        {1, -1, 1, {u"1 0 1 1"}, 1},              // entry 0 is of the group
    };
    for (const auto& r : rows) {
        Restart();
        // The attributes are written by hand so they are already cached before the call; the lines
        // S_EntLine adds are then only the frame and the geometry.
        jg.S_LGrp(0), jg.S_Lay(0), jg.S_Col(1, 0), jg.S_Ltp(1, 0);
        const TLines before = Out();
        int32_t cn = r.cnIn;
        jg.S_EntLine(r.i, r.j, cn, kOwn, kOwn, kOwn, kOwn, kOwn);
        const TLines after = Out();
        // Compares only the lines written after the snapshot.
        EXPECT_EQ(TLines(after.begin() + static_cast<long>(before.size()), after.end()), r.want) << "row " << &r - rows;
        EXPECT_EQ(cn, r.cnOut) << "row " << &r - rows;
    }
}

TEST_F(EchoTest, BlockReferencesAreSkipped) {
    Host({u"lg0", u"ly0", u"lc1", u"lt1", u"0 0 1 0", u"BL 5 5 door", u"ci 0 0 1"});
    // The BL line is stored in EntBlk, but both whole-model commands skip it and write only the
    // line and the circle.
    ASSERT_EQ(jg.EntBlkN, 1);
    jg.S_EntAll(-1, -1, -1, -1, -1, -1, -1, -1);
    EXPECT_EQ(Out(), (TLines{u"lg0", u"ly0", u"lc1", u"lt1", u"0 0 1 0", u"ci 0 0 1"}));
    Restart();
    jg.S_EntAllp(-1, -1, -1, -1, -1, -1, -1, -1);
    EXPECT_EQ(Out(), (TLines{u"lg0", u"ly0", u"lc1", u"lt1", u"0 0 1 0", u"ci 0 0 1"}));
}

TEST_F(EchoTest, WholeModelPassesEachRoleItsArgument) {
    Host({u"lw1", u"lg0", u"ly0", u"lc1", u"lt1", u"0 0 1 0", u"pt 1 1", u"ch 0 0 1 0 \"t", u"sl 0 0 1 1"});
    // The eight arguments are group, layer, colour, line type, width, text colour, text base and
    // solid RGB. Colour 4 becomes lc4 for the line and pn4 for the point; 7 is the text's free
    // colour and 8 its cc8. RGB 9 writes nothing because the colour is not 10. lg0 ly0 restore the
    // host's layer at the end.
    jg.S_EntAll(2, 3, 4, 5, 6, 7, 8, 9);
    EXPECT_EQ(Out(), (TLines{u"lg2", u"ly3", u"lc4", u"lt5", u"lw6", u"0 0 1 0", u"pn4", u"pt 1 1", u"cn0 3 3 0 7",
                             u"cc8", u"cn\"$<ＭＳ ゴシック>", u"ch 0 0 1 0 \"t", u"sl 0 0 1 1", u"lg0", u"ly0"}));
    Restart();
    // Colour 10 takes the solid RGB argument, for the solid only.
    jg.S_EntAll(-1, -1, 10, -1, -1, -1, -1, 255);
    const TLines out = Out();
    const auto solid = std::find(out.begin(), out.end(), u"sl 0 0 1 1");
    ASSERT_NE(solid, out.end());
    EXPECT_EQ(*(solid - 1), u"lc10 255");
    // Only the solid takes the RGB value: the line gets a plain lc10 once and the point gets pn10.
    EXPECT_EQ(std::count(out.begin(), out.end(), u"lc10"), 1);
    EXPECT_EQ(std::count(out.begin(), out.end(), u"pn10"), 1);
}

TEST_F(EchoTest, RestoresTheHostsLayerAtTheEnd) {
    // The first lg/ly pair is kept as the host's current layer and the second pair is the line's.
    // That is why lg2 ly3 are written back after the entities.
    Host({u"lg2", u"ly3", u"lg5", u"ly6", u"lc1", u"lt1", u"0 0 1 0"});
    jg.S_EntAll(-1, -1, -1, -1, -1, -1, -1, -1);
    EXPECT_EQ(Out(), (TLines{u"lg5", u"ly6", u"lc1", u"lt1", u"0 0 1 0", u"lg2", u"ly3"}));
}

TEST_F(EchoTest, PositionOutsideTheStoreWritesNothing) {
    Host({u"lg0", u"ly0", u"0 0 1 0"});
    // Index 1 is past the single line, and -1 is below the index. Neither these nor the kinds with
    // no stored entity write anything, not even attribute lines.
    jg.S_EntLine(1, kOwn, kOwn, kOwn, kOwn, kOwn);
    jg.S_EntLine(-1, kOwn, kOwn, kOwn, kOwn, kOwn);
    jg.S_EntCircle(0, kOwn, kOwn, kOwn, kOwn, kOwn);
    jg.S_EntDim(0, kOwn, kOwn, kOwn, kOwn, kOwn, kOwn, kOwn);
    int32_t cn = 0;
    // Position 3 with a group argument is out of range as well. cn is a variable because S_EntLine
    // takes it by reference.
    jg.S_EntLine(3, 0, cn, kOwn, kOwn, kOwn, kOwn, kOwn);
    EXPECT_TRUE(Out().empty());
}

// ---- Escape ----

TEST_F(EchoTest, EscapeAtTheStartDiscardsEverything) {
    Host({u"lg2", u"ly3", u"lc1", u"0 0 1 0", u"pl", u"0 0 2 0", u"#"});
    // The poll answers true on its first call, so both passes stop before echoing any entity.
    SetEscapePollForTest([] { return true; });
    for (bool polylines : {false, true}) {
        // Whatever the buffer held goes, and the host's layer lines, discarded with
        // it, are written again.
        Restart();
        jg.S_LGrp(2), jg.S_Lay(3);
        // An arbitrary line already in the buffer before the pass must disappear as well.
        jg.SendMem(u"h#before");
        polylines ? jg.S_EntAllp(-1, -1, -1, -1, -1, -1, -1, -1) : jg.S_EntAll(-1, -1, -1, -1, -1, -1, -1, -1);
        EXPECT_EQ(Out(), (TLines{u"lg2", u"ly3"})) << "polylines " << polylines;
    }
}

// The key is polled at positions 0, 100, 200, ... and once per polyline group.
TEST_F(EchoTest, EscapePolledAtEveryHundredthEntityAndPerGroup) {
    TLines host{u"lg1", u"ly1", u"lg0", u"ly0", u"lc1", u"lt1"};
    for (int k = 0; k < 246; ++k) host.push_back(IntToText(k) + u" 0 " + IntToText(k) + u" 1");
    host.insert(host.end(), {u"pl", u"0 5 1 5", u"#", u"pl", u"0 6 1 6", u"0 7 1 7", u"#"});
    Host(host);
    // Two host layer pairs are followed by 246 plain lines and two polyline groups holding three
    // lines. That gives 246 + 3 = 249 index entries.
    ASSERT_EQ(jg.EntN, 249);

    int polls = 0;
    SetEscapePollForTest([&] {
        ++polls;
        return false;
    });
    jg.S_EntAll(-1, -1, -1, -1, -1, -1, -1, -1);
    // With 249 entries, only positions 0, 100 and 200 are reached, which makes three polls.
    EXPECT_EQ(polls, 3);
    polls = 0;
    Restart();
    jg.S_EntAllp(-1, -1, -1, -1, -1, -1, -1, -1);
    EXPECT_EQ(polls, 3 + 2);

    // Pressed at the second poll of each pass: everything echoed so far is dropped.
    struct {
        bool polylines;
        int pressAt;
    } rows[] = {{false, 2}, {true, 2}, {true, 4}, {true, 5}};
    for (const auto& r : rows) {
        Restart();
        polls = 0;
        // The poll reports a press only on its pressAt-th call. A final count equal to pressAt
        // shows that no poll happens after the press.
        SetEscapePollForTest([&] { return ++polls == r.pressAt; });
        r.polylines ? jg.S_EntAllp(-1, -1, -1, -1, -1, -1, -1, -1) : jg.S_EntAll(-1, -1, -1, -1, -1, -1, -1, -1);
        EXPECT_EQ(polls, r.pressAt) << "row " << &r - rows;
        EXPECT_EQ(Out(), (TLines{u"lg1", u"ly1"})) << "row " << &r - rows;
    }
}

// ---- S_EntAllp against a direct transcription of its rule ----

// The second pass as the host's library states it: one scan of the whole index per
// group number, looking ahead from each line to the next line of its group.
void GroupScanEntAllp(TJGdata& jg) {
    // -1 is passed for every override, so all stored attributes are echoed.
    const int32_t a = -1;
    if (jg.Zusun) jg.SendMem(u"bz");
    int32_t cn = 0, g = 0;
    // First pass: ungrouped lines, circles and points in index order (the only kinds
    // FillInterleaved builds). Meanwhile g collects the largest group number.
    for (int32_t p = 0; p < jg.EntN; ++p) {
        const TJwwEntNo& e = jg.EntNo[static_cast<size_t>(p)];
        if (e.yn == kEntLine) {
            const int32_t crv = jg.EntLine[static_cast<size_t>(e.no)].CrvNo;
            if (crv > 0)
                g = std::max(g, crv);
            else
                jg.S_EntLine(e.no, p, cn, a, a, a, a, a);
        } else if (e.yn == kEntCircle) {
            jg.S_EntCircle(e.no, a, a, a, a, a);
        } else if (e.yn == kEntPnt) {
            jg.S_EntTen(e.no, a, a, a, a);
        }
    }
    // Non-line entries count as group 0, which no group loop matches.
    auto groupAt = [&](int32_t p) {
        const TJwwEntNo& e = jg.EntNo[static_cast<size_t>(p)];
        return e.yn == kEntLine ? jg.EntLine[static_cast<size_t>(e.no)].CrvNo : 0;
    };
    // One full scan of the index runs for every number from 1 to g, including numbers no line
    // uses. cn is reset so each group opens its own pl frame.
    for (int32_t c = 1; c <= g; ++c) {
        cn = 0;
        for (int32_t p = 0; p < jg.EntN; ++p) {
            if (groupAt(p) != c) continue;
            int32_t q = p + 1;
            while (q < jg.EntN && groupAt(q) != c) ++q;
            // q - 1 makes entry j + 1 the group's next line, keeping the frame open. With no next
            // line, j = EntN + 1 lies past the index and closes the frame.
            const int32_t j = q < jg.EntN ? q - 1 : jg.EntN + 1;
            jg.S_EntLine(jg.EntNo[static_cast<size_t>(p)].no, j, cn, a, a, a, a, a);
        }
    }
    // Like the command itself, the reference ends by writing the host's current layer group and
    // layer.
    jg.S_LGrp(jg.CurLGrp);
    jg.S_Lay(jg.CurLay);
}

// Groups interleaved in the index, numbers with gaps, attributes changing inside
// groups: stores no host file produces, but a caller can build.
void FillInterleaved(TJGdata& jg, unsigned seed) {
    // Colours 1 to 3, bits on about a quarter of entities, and kinds split into circles, points
    // with point colour 1 or 2, and lines. About a third of the lines are ungrouped; the rest get
    // groups 1 to 40 in any order.
    std::mt19937 rng(seed);
    auto pick = [&](uint32_t n) { return static_cast<int32_t>(rng() % n); };
    // Even seeds set Zusun, so output both with and without the bz line is compared.
    jg.Zusun = seed % 2 == 0;
    for (int k = 0; k < 600; ++k) {
        jg.A_Col(1 + pick(3), 0);
        jg.A_Attr(pick(4) == 0 ? 1 : 0);
        const double x = k;
        switch (pick(4)) {
            case 0: jg.A_Circle(x, 0, 1 + pick(5)); break;
            case 1: jg.A_PCol(1 + pick(2), 0), jg.A_Ten(x, 1); break;
            default:
                jg.A_Line(x, 0, x, 1 + pick(9));
                // A_Line has just appended the line, so it sits at EntLineN - 1, and its group is
                // set afterwards.
                jg.EntLine[static_cast<size_t>(jg.EntLineN) - 1].CrvNo = pick(3) == 0 ? 0 : 1 + pick(40);
        }
    }
}

TEST(EchoGrouping, EntAllpMatchesTheGroupScan) {
    for (unsigned seed = 1; seed <= 20; ++seed) {
        // Both stores are built from the same seed, so any difference in output lies between
        // S_EntAllp and the reference scan.
        TJGdata mine, ref;
        FillInterleaved(mine, seed);
        FillInterleaved(ref, seed);
        mine.S_Init();
        ref.S_Init();
        mine.S_EntAllp(-1, -1, -1, -1, -1, -1, -1, -1);
        GroupScanEntAllp(ref);
        ASSERT_EQ(BufferLines(mine), BufferLines(ref)) << "seed " << seed;
    }
}

}  // namespace
