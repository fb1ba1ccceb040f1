// The exchange data object: defaults, growth of the counted arrays, the entity index.
#include <gtest/gtest.h>

#include <set>

#include "JwwGaibu.h"
#include "ReaderFixture.h"

TEST(DataModel, CreateGivesDefaults) {
    // A freshly built TJGdata is checked field by field. The array lengths (100 points, 256
    // layers, 16 layer groups) are set up front while every count starts at 0, so a length never
    // says how many entries are in use.
    TJGdata jg;
    EXPECT_EQ(jg.IPoints.size(), 100u);
    EXPECT_EQ(jg.LayName.size(), 256u);
    EXPECT_EQ(jg.LayStat.size(), 256u);
    EXPECT_EQ(jg.LGrpName.size(), 16u);
    EXPECT_EQ(jg.LGrpStat.size(), 16u);
    EXPECT_EQ(jg.w_Font, u"<ＭＳ ゴシック>");
    // The default font is 9 UTF-16 units long: the two angle brackets, two full-width letters, the
    // blank and four katakana.
    EXPECT_EQ(jg.w_Font.size(), 9u);
    for (int32_t c : {jg.EntN, jg.EntLineN, jg.EntCircN, jg.EntArcN, jg.EntTextN, jg.EntPntN, jg.EntMarkN, jg.EntDimN,
                      jg.EntBlkN, jg.EntSld2N, jg.EntSld3N, jg.EntSld4N, jg.EntSldCN, jg.EntSldEN, jg.EntSldON,
                      jg.EntSldGN, jg.t_MemN, jg.t_PLineN, jg.IPointN})
        EXPECT_EQ(c, 0);
    for (double s : jg.LGrpScale) EXPECT_EQ(s, 1.0);
    EXPECT_EQ(jg.ZumenXsize, 1189);
    EXPECT_EQ(jg.ZumenYsize, 841);
    // Only indices 1 through 10 of Mojisyu are checked; each has width and height 3, d 0 and
    // colour 2.
    for (int32_t k = 1; k <= 10; ++k) {
        EXPECT_EQ(jg.Mojisyu[k].w, 3.0);
        EXPECT_EQ(jg.Mojisyu[k].h, 3.0);
        EXPECT_EQ(jg.Mojisyu[k].d, 0.0);
        EXPECT_EQ(jg.Mojisyu[k].col, 2);
    }
    for (int32_t v : jg.RGB) EXPECT_EQ(v, 0);
    EXPECT_EQ(jg.CurLGrp, 0);
    EXPECT_EQ(jg.CurCol, 1);
    EXPECT_EQ(jg.CurLtp, 1);
    EXPECT_EQ(jg.CurMjs, 1);
    EXPECT_EQ(jg.CurMjsC, 1);
    EXPECT_EQ(jg.CurMjsW, 2.0);
    EXPECT_EQ(jg.CurMjsH, 2.0);
    EXPECT_TRUE(jg.CurFont.empty());
    // All ten w_Flg flags start set, so the first attribute of each kind is written out rather
    // than skipped as a repeat.
    EXPECT_TRUE(jg.w_FlgLGrp && jg.w_FlgLay && jg.w_FlgCol && jg.w_FlgLtp && jg.w_FlgWid && jg.w_FlgMjs &&
                jg.w_FlgMbs && jg.w_FlgFont && jg.w_FlgPCol && jg.w_FlgSCol);
    EXPECT_EQ(jg.w_Col, 1);
    EXPECT_EQ(jg.w_Ltp, 1);
    EXPECT_EQ(jg.w_Mjs, 1);
    EXPECT_EQ(jg.w_MjsC, 1);
    EXPECT_EQ(jg.w_PtCol, 1);
    EXPECT_EQ(jg.w_Wid, 0);
    EXPECT_EQ(jg.w_SlCol, 0);
    EXPECT_FALSE(jg.w_CrvFl || jg.w_DimFl || jg.MojiCode || jg.Zusun || jg.WidF);
    // The pending dimension line: colour 1, line type 1, from (0, 0) to (1, 0).
    EXPECT_EQ(jg.EntSunLine.att.Col, 1);
    EXPECT_EQ(jg.EntSunLine.att.Ltp, 1);
    EXPECT_EQ(jg.EntSunLine.att.Wid, 0);
    EXPECT_EQ(jg.EntSunLine.x1, 0);
    EXPECT_EQ(jg.EntSunLine.x2, 1);
    EXPECT_EQ(jg.EntSunLine.y2, 0);
}

// DataInit brings back every default but leaves the host's colour table alone.
TEST_F(ReaderTest, DataInitResetsAllButRGB) {
    // Values of several kinds are read first so the reset has something to undo; hrgb fills RGB
    // with 1 through 8.
    Read({u"hk 30", u"hrgb 1 2 3 4 5 6 7 8", u"lc5", u"hp1 1 2", u"lgnX", u"ci 0 0 1", u"0 0 1 1", u"lw2"});
    jg.DataInit();
    EXPECT_EQ(jg.Jikukaku, 0);
    EXPECT_EQ(jg.CurCol, 1);
    EXPECT_TRUE(jg.w_FlgCol);
    EXPECT_FALSE(jg.IPoints[1].flg);
    EXPECT_EQ(jg.IPointN, 0);
    EXPECT_TRUE(jg.LGrpName[0].empty());
    EXPECT_EQ(jg.EntN, 0);
    EXPECT_EQ(jg.EntCircN, 0);
    EXPECT_EQ(jg.EntLineN, 0);
    EXPECT_TRUE(jg.EntNo.empty());
    EXPECT_FALSE(jg.WidF);
    // The colour table survives DataInit: element 0 keeps 1 and element 7 keeps 8 from the hrgb
    // line.
    EXPECT_EQ(jg.RGB[0], 1);
    EXPECT_EQ(jg.RGB[7], 8);
}

// The length follows the count in steps of 1000: 1000 after the 1000th entry, 2000
// after the 1001st.
TEST(DataModel, ArraysGrowInStepsOf1000) {
    TJGdata jg;
    // Entries 0 to 998 are already enough to make the length 1000, so the array grows a whole step
    // ahead of the count.
    for (int32_t i = 0; i < 999; ++i) jg.SetEntNo(kEntLine, i);
    EXPECT_EQ(jg.EntNo.size(), 1000u);
    jg.SetEntNo(kEntLine, 999);
    EXPECT_EQ(jg.EntN, 1000);
    EXPECT_EQ(jg.EntNo.size(), 1000u);
    // Index 1000 is the 1001st entry; it passes 1000, the length jumps to 2000, and the earlier
    // entries keep their values.
    jg.SetEntNo(kEntLine, 1000);
    EXPECT_EQ(jg.EntN, 1001);
    EXPECT_EQ(jg.EntNo.size(), 2000u);
    EXPECT_EQ(jg.EntNo[999].no, 999);
    EXPECT_EQ(jg.EntNo[1000].no, 1000);

    // The same rule holds through the reader. 1000 CRLF-separated circle lines give 1000 circles
    // in a 1000-long array. A second read appends rather than replaces, so the count reaches 1001
    // and both EntCirc and EntNo grow to 2000.
    std::u16string text;
    for (int32_t i = 0; i < 1000; ++i) text += u"ci 0 0 1\r\n";
    TJGdata rd;
    rd.ReadTempText(text);
    EXPECT_EQ(rd.EntCircN, 1000);
    EXPECT_EQ(rd.EntCirc.size(), 1000u);
    rd.ReadTempText(u"ci 0 0 2");
    EXPECT_EQ(rd.EntCircN, 1001);
    EXPECT_EQ(rd.EntCirc.size(), 2000u);
    EXPECT_EQ(rd.EntCirc[1000].cr, 2);
    EXPECT_EQ(rd.EntNo.size(), 2000u);
}

// Growing by steps of 1000 must not copy the whole array at every step: the storage
// behind it moves only a logarithmic number of times.
TEST(DataModel, GrowthReallocatesRarely) {
    TJGdata jg;
    std::set<const TJwwEntNo*> places;
    // 200000 entries at 1000 per step would mean 200 growth steps. Each distinct data() address
    // marks a move of the storage, and no more than 20 moves are allowed.
    for (int32_t i = 0; i < 200000; ++i) {
        jg.SetEntNo(kEntLine, i);
        places.insert(jg.EntNo.data());
    }
    EXPECT_EQ(jg.EntNo.size(), 200000u);
    EXPECT_LE(places.size(), 20u);
}

// The index names kind and position in reading order, across kinds.
TEST_F(ReaderTest, EntityIndexFollowsReadingOrder) {
    Read({u"ci 0 0 5", u"0 0 10 0", u"ci 1 1 5", u"pt 1 2", u"0 0 0 1"});
    ASSERT_EQ(jg.EntN, 5);
    const std::pair<int32_t, int32_t> want[] = {{2, 0}, {1, 0}, {2, 1}, {5, 0}, {1, 1}};
    for (int32_t i = 0; i < 5; ++i) {
        EXPECT_EQ(jg.EntNo[static_cast<size_t>(i)].yn, want[i].first) << i;
        EXPECT_EQ(jg.EntNo[static_cast<size_t>(i)].no, want[i].second) << i;
    }
}

TEST(DataModel, SetEntAttrCopiesEveryRunningAttribute) {
    TJGdata jg;
    jg.w_IPNo = 2;
    jg.w_LGrp = 3;
    jg.w_Lay = 4;
    jg.w_Col = 5;
    jg.w_Ltp = 6;
    jg.w_Wid = 7;
    // Each running attribute gets its own value, so a field copied into the wrong member would
    // show in the checks below.
    jg.w_Attr = 1;
    TJwwEntAttr at;
    jg.SetEntAttr(at);
    EXPECT_EQ(at.IPNo, 2);
    EXPECT_EQ(at.LGrp, 3);
    EXPECT_EQ(at.Lay, 4);
    EXPECT_EQ(at.Col, 5);
    EXPECT_EQ(at.Ltp, 6);
    EXPECT_EQ(at.Wid, 7);
    EXPECT_EQ(at.Attr, 1);
}

// An entity right after "hhp2" and "z1" carries both.
TEST_F(ReaderTest, EntityTakesPointNumberAndBits) {
    Read({u"hhp2", u"z1", u"ci 0 0 5"});
    ASSERT_EQ(jg.EntCircN, 1);
    // IPNo takes the number after "hhp" and Attr the number after "z".
    EXPECT_EQ(jg.EntCirc[0].att.IPNo, 2);
    EXPECT_EQ(jg.EntCirc[0].att.Attr, 1);
}
