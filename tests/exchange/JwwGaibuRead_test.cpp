// The exchange-file reader: files and encodings, lines, tokens, and the header, layer,
// attribute and indicated-point lines.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <random>

#include "JwwGaibuInternal.h"
#include "ReaderFixture.h"
#include "TempFolder.h"

namespace {

// The bytes of a literal, NULs included.
template <size_t N>
std::string Bytes(const char (&s)[N]) {
    return std::string(s, N - 1);
}

std::u16string Path(const char* name) { return Utf8ToUtf16(std::string(TEST_DATA_DIR) + name); }

// A file of the given bytes, alone in a fresh folder. The name gets a prefix: Windows
// would take "nul.txt" for its null device.
class TTempFile {
   public:
    TTempFile(const std::string& name, const std::string& bytes) : path_(folder_.File("read_" + name)) {
        WriteBytes(path_, bytes);
    }
    std::u16string Path() const { return path_.u16string(); }

   private:
    TTempFolder folder_;
    fs::path path_;
};

}  // namespace

// ---- Lines ----

TEST_F(ReaderTest, LineBreaksOfEveryKind) {
    // CR LF, lone CR and lone LF each end a line; the final break adds nothing.
    ReadRaw(u"hp1 1 1\r\nhp2 2 2\rhp3 3 3\nhp4 4 4\n\rhp5 5 5\r\n");
    EXPECT_EQ(jg.IPointN, 5);
    for (int32_t k = 1; k <= 5; ++k) EXPECT_EQ(jg.IPoints[static_cast<size_t>(k)].x, k);
}

TEST_F(ReaderTest, LastLineWithoutBreakIsRead) {
    ReadRaw(u"hk 1\r\nhk 30");
    EXPECT_EQ(jg.Jikukaku, 30);
}

TEST_F(ReaderTest, NulEndsTheText) {
    ReadRaw(std::u16string(u"hk 30\r\nhk 4") + u'\0' + u"5\r\nhs 1 2 3\r\n");
    EXPECT_EQ(jg.Jikukaku, 4);
    EXPECT_EQ(jg.EntN, 0);
}

TEST_F(ReaderTest, BlankLinesAreIgnored) {
    Read({u"", u"   ", u"\t", u"  hk   30"});
    EXPECT_EQ(jg.Jikukaku, 30);
    EXPECT_EQ(jg.EntN, 0);
}

// ---- Header lines ----

TEST(HeaderLines, SetTheirFields) {
    RunRows({
        {{u"hk 30"}, [](const TJGdata& g) { EXPECT_EQ(g.Jikukaku, 30); }},
        {{u"hk 30 "}, [](const TJGdata& g) { EXPECT_EQ(g.Jikukaku, 30); }},
        {{u"hk -12.5 7"}, [](const TJGdata& g) { EXPECT_EQ(g.Jikukaku, -12.5); }},
        {{u"hk"}, [](const TJGdata& g) { EXPECT_EQ(g.Jikukaku, 0); }},
        {{u"hk abc"}, [](const TJGdata& g) { EXPECT_EQ(g.Jikukaku, 0); }},
        {{u"hk 30", u"HK 40"}, [](const TJGdata& g) { EXPECT_EQ(g.Jikukaku, 30); }},  // keys are case-sensitive
        {{u"file=C:\\draw\\a b.jww"}, [](const TJGdata& g) { EXPECT_EQ(g.ZumenFile, u"C:\\draw\\a b.jww"); }},
        {{u"xfile=abc"}, [](const TJGdata& g) { EXPECT_EQ(g.ZumenFile, u"=abc"); }},
        {{u"\"file=abc"}, [](const TJGdata& g) { EXPECT_EQ(g.ZumenFile, u"abc"); }},
        {{u"ab\"c file=x"}, [](const TJGdata& g) { EXPECT_EQ(g.ZumenFile, u"ile=x"); }},
        {{u"x file=abc"}, [](const TJGdata& g) { EXPECT_TRUE(g.ZumenFile.empty()); }},
        {{u"hs 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16"},
         [](const TJGdata& g) {
             for (int32_t k = 0; k < 16; ++k) EXPECT_EQ(g.LGrpScale[k], k + 1);
         }},
        {{u"hs 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15"},
         [](const TJGdata& g) {
             for (double s : g.LGrpScale) EXPECT_EQ(s, 1.0);
         }},
        {{u"hzs 420 297"},
         [](const TJGdata& g) {
             EXPECT_EQ(g.ZumenXsize, 420);
             EXPECT_EQ(g.ZumenYsize, 297);
         }},
        {{u"hzs 420"}, [](const TJGdata& g) { EXPECT_EQ(g.ZumenXsize, 1189); }},
        {{u"hcw 1 2 3 4 5 6 7 8 9 10", u"hch 11 12 13 14 15 16 17 18 19 20", u"hcd .1 .2 .3 .4 .5 .6 .7 .8 .9 1",
          u"hcc 1 2 3 4 5 6 7 8 9 10 99"},
         [](const TJGdata& g) {
             for (int32_t k = 1; k <= 10; ++k) {
                 EXPECT_EQ(g.Mojisyu[k].w, k);
                 EXPECT_EQ(g.Mojisyu[k].h, k + 10);
                 EXPECT_EQ(g.Mojisyu[k].d, k / 10.0);
                 EXPECT_EQ(g.Mojisyu[k].col, k);
             }
         }},
        {{u"hcw 1 2 3 4 5 6 7 8 9"}, [](const TJGdata& g) { EXPECT_EQ(g.Mojisyu[1].w, 3.0); }},
        {{u"bz"}, [](const TJGdata& g) { EXPECT_TRUE(g.Zusun); }},
        {{u"bz 1"}, [](const TJGdata& g) { EXPECT_TRUE(g.Zusun); }},
        {{u"bzz"}, [](const TJGdata& g) { EXPECT_FALSE(g.Zusun); }},
        {{u"hn 1 2 3 4"},
         [](const TJGdata& g) {
             EXPECT_EQ(g.AreaX1, 1);
             EXPECT_EQ(g.AreaY1, 2);
             EXPECT_EQ(g.AreaX2, 3);
             EXPECT_EQ(g.AreaY2, 4);
         }},
        {{u"hrgb 1 2 3 4 5 6 7 8"},
         [](const TJGdata& g) {
             for (int32_t k = 0; k < 8; ++k) EXPECT_EQ(g.RGB[k], k + 1);
             EXPECT_EQ(g.RGB[8], 0);
         }},
        {{u"hrgb 1 2 3 4 5 6 7"}, [](const TJGdata& g) { EXPECT_EQ(g.RGB[0], 0); }},
    });
}

// Values beyond the 356th of an "hrgb" line are dropped.
TEST_F(ReaderTest, LongRgbLineFillsTheTable) {
    std::u16string line = u"hrgb";
    for (int32_t k = 1; k <= 399; ++k) line += u" " + IntToText(k);
    Read({line});
    EXPECT_EQ(jg.RGB[0], 1);
    EXPECT_EQ(jg.RGB[355], 356);
}

// ---- Layer and attribute lines ----

TEST(LayerLines, SetGroupsLayersAndNames) {
    RunRows({
        {{u"lgA"}, [](const TJGdata& g) { EXPECT_EQ(g.w_LGrp, 10); }},
        {{u"lgf"}, [](const TJGdata& g) { EXPECT_EQ(g.w_LGrp, 15); }},
        {{u"lg3", u"lgZ"}, [](const TJGdata& g) { EXPECT_EQ(g.w_LGrp, 0); }},
        {{u"lg3", u"lg"}, [](const TJGdata& g) { EXPECT_EQ(g.w_LGrp, 0); }},
        {{u"lg3 2"},
         [](const TJGdata& g) {
             EXPECT_EQ(g.w_LGrp, 3);
             EXPECT_EQ(g.LGrpStat[3], 2);
             EXPECT_EQ(g.CurLGrp, 3);
             EXPECT_FALSE(g.w_FlgLGrp);
         }},
        {{u"lg3", u"lg5 1"},
         [](const TJGdata& g) {
             EXPECT_EQ(g.CurLGrp, 3);  // the first value is the host's current group
             EXPECT_EQ(g.w_LGrp, 5);
             EXPECT_EQ(g.LGrpStat[5], 1);
         }},
        {{u"lg", u"lg7"}, [](const TJGdata& g) { EXPECT_EQ(g.CurLGrp, 0); }},  // "lg" cut short is group 0
        {{u"lg3", u"ly5 2"},
         [](const TJGdata& g) {
             EXPECT_EQ(g.w_Lay, 5);
             EXPECT_EQ(g.CurLay, 5);
             EXPECT_EQ(g.LayStat[3 * 16 + 5], 2);
         }},
        {{u"lyF", u"ly1"},
         [](const TJGdata& g) {
             EXPECT_EQ(g.CurLay, 15);
             EXPECT_EQ(g.w_Lay, 1);
         }},
        {{u"lg2", u"lgn Walls"}, [](const TJGdata& g) { EXPECT_EQ(g.LGrpName[2], u" Walls"); }},
        {{u"lgnWalls"}, [](const TJGdata& g) { EXPECT_EQ(g.LGrpName[0], u"Walls"); }},
        {{u"lgnA B"}, [](const TJGdata& g) { EXPECT_EQ(g.LGrpName[0], u"A B"); }},
        {{u"lgnA  B "}, [](const TJGdata& g) { EXPECT_EQ(g.LGrpName[0], u"A B "); }},
        {{u"lg4", u"ly2", u"lynDoors"}, [](const TJGdata& g) { EXPECT_EQ(g.LayName[4 * 16 + 2], u"Doors"); }},
        {{u"lyn壁 柱"}, [](const TJGdata& g) { EXPECT_EQ(g.LayName[0], u"壁 柱"); }},
    });
}

TEST(AttributeLines, FirstValueIsCurrentEveryValueIsRunning) {
    RunRows({
        {{u"lc5"},
         [](const TJGdata& g) {
             EXPECT_EQ(g.CurCol, 5);
             EXPECT_EQ(g.w_Col, 5);
         }},
        {{u"lc5", u"lc3"},
         [](const TJGdata& g) {
             EXPECT_EQ(g.CurCol, 5);
             EXPECT_EQ(g.w_Col, 3);
         }},
        {{u"lc10 255"},
         [](const TJGdata& g) {
             EXPECT_EQ(g.w_Col, 10);
             EXPECT_EQ(g.w_SlCol, 255);
         }},
        {{u"lc9 255"}, [](const TJGdata& g) { EXPECT_EQ(g.w_SlCol, 0); }},
        {{u"lc99999999999"},
         [](const TJGdata& g) {
             EXPECT_EQ(g.w_Col, 0);  // out of the integer range reads as 0
             EXPECT_EQ(g.CurCol, 0);
         }},
        {{u"lt2", u"lt5"},
         [](const TJGdata& g) {
             EXPECT_EQ(g.CurLtp, 2);
             EXPECT_EQ(g.w_Ltp, 5);
         }},
        {{u"lw3", u"lw1"},
         [](const TJGdata& g) {
             EXPECT_EQ(g.CurWid, 3);
             EXPECT_EQ(g.w_Wid, 1);
             EXPECT_TRUE(g.WidF);
         }},
        {{u"lc1"}, [](const TJGdata& g) { EXPECT_FALSE(g.WidF); }},
        {{u"cn$Arial", u"cn$Times"},
         [](const TJGdata& g) {
             EXPECT_EQ(g.CurFont, u"Arial");
             EXPECT_EQ(g.w_Font, u"Times");
         }},
        {{u"cn\"$ＭＳ 明朝"}, [](const TJGdata& g) { EXPECT_EQ(g.w_Font, u"ＭＳ 明朝"); }},
        {{u"cn$", u"cn$Arial"},
         [](const TJGdata& g) {
             EXPECT_EQ(g.CurFont, u"Arial");  // the first non-empty font
             EXPECT_EQ(g.w_Font, u"Arial");
         }},
        {{u"cn$"},
         [](const TJGdata& g) {
             EXPECT_TRUE(g.CurFont.empty());
             EXPECT_TRUE(g.w_Font.empty());
         }},
        {{u"cn3", u"cn5"},
         [](const TJGdata& g) {
             EXPECT_EQ(g.CurMjs, 3);
             EXPECT_EQ(g.w_Mjs, 5);
             EXPECT_FALSE(g.w_FlgMjs);
         }},
        {{u"cn0 2.5 3.5 0.5 4"},
         [](const TJGdata& g) {
             EXPECT_EQ(g.CurMjs, 0);
             EXPECT_EQ(g.CurMjsW, 2.5);
             EXPECT_EQ(g.CurMjsH, 3.5);
             EXPECT_EQ(g.CurMjsD, 0.5);
             EXPECT_EQ(g.CurMjsC, 4);
             EXPECT_EQ(g.w_MjsW, 2.5);
             EXPECT_EQ(g.w_MjsC, 4);
         }},
        {{u"cn2", u"cn0 2.5 3.5 0.5 4"},
         [](const TJGdata& g) {
             EXPECT_EQ(g.CurMjs, 2);
             EXPECT_EQ(g.CurMjsW, 2.0);  // only the first text-type line sets the current size
             EXPECT_EQ(g.w_Mjs, 0);
             EXPECT_EQ(g.w_MjsH, 3.5);
         }},
        {{u"cn0 2.5 3.5 0.5"},
         [](const TJGdata& g) {
             EXPECT_EQ(g.w_Mjs, 0);
             EXPECT_EQ(g.w_MjsW, 2.0);  // a free size needs all four values
         }},
        {{u"cc4"}, [](const TJGdata& g) { EXPECT_EQ(g.w_Mbs, 4); }},
        {{u"cc4", u"cc9"}, [](const TJGdata& g) { EXPECT_EQ(g.w_Mbs, 0); }},
        {{u"cc4", u"ccA"}, [](const TJGdata& g) { EXPECT_EQ(g.w_Mbs, 0); }},
        {{u"cc4", u"cc"}, [](const TJGdata& g) { EXPECT_EQ(g.w_Mbs, 0); }},
        {{u"cc8x"}, [](const TJGdata& g) { EXPECT_EQ(g.w_Mbs, 8); }},
        {{u"z1", u"z1"}, [](const TJGdata& g) { EXPECT_EQ(g.w_Attr, 1); }},
        {{u"z1", u"z3"}, [](const TJGdata& g) { EXPECT_EQ(g.w_Attr, 5); }},
        {{u"z2", u"z4", u"z5"}, [](const TJGdata& g) { EXPECT_EQ(g.w_Attr, 26); }},
        {{u"z6", u"z0", u"z12", u"Z1"}, [](const TJGdata& g) { EXPECT_EQ(g.w_Attr, 0); }},
        {{u"pn7"}, [](const TJGdata& g) { EXPECT_EQ(g.w_PtCol, 7); }},
        {{u"hhp12ci"}, [](const TJGdata& g) { EXPECT_EQ(g.w_IPNo, 12); }},
        {{u"hhp7"}, [](const TJGdata& g) { EXPECT_EQ(g.w_IPNo, 7); }},
        {{u"hhp3ln"}, [](const TJGdata& g) { EXPECT_EQ(g.w_IPNo, 3); }},
        {{u"hhp45ch 1 2"}, [](const TJGdata& g) { EXPECT_EQ(g.w_IPNo, 45); }},
        {{u"hhp5", u"hhp"}, [](const TJGdata& g) { EXPECT_EQ(g.w_IPNo, 0); }},
    });
}

// Polyline group and dimension mode: opened by "pl" and "msg", closed by "#" and by
// every layer or attribute line.
TEST(ModeLines, OpenAndCloseGroups) {
    RunRows({
        {{u"pl"},
         [](const TJGdata& g) {
             EXPECT_TRUE(g.w_CrvFl);
             EXPECT_EQ(g.w_CrvNo, 1);
         }},
        {{u"pl", u"#", u"pl"},
         [](const TJGdata& g) {
             EXPECT_TRUE(g.w_CrvFl);
             EXPECT_EQ(g.w_CrvNo, 2);
         }},
        {{u"msg"}, [](const TJGdata& g) { EXPECT_TRUE(g.w_DimFl); }},
        {{u"pl", u"msg"},
         [](const TJGdata& g) {
             EXPECT_FALSE(g.w_CrvFl);
             EXPECT_TRUE(g.w_DimFl);
         }},
        {{u"msg", u"pl"},
         [](const TJGdata& g) {
             EXPECT_TRUE(g.w_CrvFl);
             EXPECT_FALSE(g.w_DimFl);
         }},
        {{u"msg", u"#"}, [](const TJGdata& g) { EXPECT_FALSE(g.w_DimFl); }},
    });
    for (const char16_t* closer : {u"lg1", u"ly1", u"lc1", u"lt1", u"lw1", u"cn$A", u"cn1", u"cc1", u"pn1"}) {
        TJGdata g;
        g.ReadTempText(TempText({u"pl", closer}));
        EXPECT_FALSE(g.w_CrvFl) << Utf16ToUtf8(closer);
    }
    for (const char16_t* keeper : {u"z1", u"hhp1", u"hp1 1 1", u"hk 1", u"lgnA", u"lynA", u"bz"}) {
        TJGdata g;
        g.ReadTempText(TempText({u"pl", keeper}));
        EXPECT_TRUE(g.w_CrvFl) << Utf16ToUtf8(keeper);
    }
}

// ---- Indicated points ----

TEST(IndicatedPoints, NumberSuffixAndRange) {
    struct {
        std::u16string line;
        int32_t k;  // the point filled, 0 for none
        double x = 0, y = 0;
        int32_t sta = 0;
    } rows[] = {
        {u"hp1 10 20", 1, 10, 20, 0},  {u"hp2- 5 6", 2, 5, 6, 1},    {u"hp3ln 7 8", 3, 7, 8, 2},
        {u"hp4ci 1 2", 4, 1, 2, 3},    {u"hp3ch 0 0", 3, 0, 0, 4},   {u"hp99 1 2", 99, 1, 2, 0},
        {u"hp12ch- 1 2", 12, 1, 2, 4}, {u"hp5 1 2 3 4", 5, 1, 2, 0}, {u"hp6 1 ", 6, 1, 0, 0},
        {u"hp100 1 2", 0, 0, 0, 0},    {u"hp0 1 2", 0, 0, 0, 0},     {u"hp-1 1 2", 0, 0, 0, 0},
        {u"hpx 1 2", 0, 0, 0, 0},      {u"hp 1 2", 0, 0, 0, 0},      {u"hp1 10", 0, 0, 0, 0},
        {u"hp", 0, 0, 0, 0},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(Utf16ToUtf8(r.line));
        TJGdata g;
        g.ReadTempText(r.line);
        int32_t filled = 0;
        for (int32_t k = 0; k < 100; ++k)
            if (g.IPoints[static_cast<size_t>(k)].flg) filled = k;
        EXPECT_EQ(filled, r.k);
        EXPECT_EQ(g.IPointN, r.k ? 1 : 0);
        EXPECT_EQ(g.EntN, 0);
        if (!r.k) continue;
        const TJwwIndPoint& p = g.IPoints[static_cast<size_t>(r.k)];
        EXPECT_EQ(p.x, r.x);
        EXPECT_EQ(p.y, r.y);
        EXPECT_EQ(p.sta, r.sta);
    }
}

TEST_F(ReaderTest, PointGivenTwiceCountsTwice) {
    Read({u"hp1 1 2", u"hp1 3 4"});
    EXPECT_EQ(jg.IPointN, 2);
    EXPECT_EQ(jg.IPoints[1].x, 3);
}

// ---- Bad input ----

TEST_F(ReaderTest, OutOfRangeNumbersReadAsTheNumberReadersSay) {
    Read({u"hk 1e400", u"hzs 99999999999 -1e400", u"hp1 1e-400 .", u"cn99999999999"});
    EXPECT_EQ(jg.Jikukaku, TextToFloat(u"1e400"));
    EXPECT_EQ(jg.ZumenXsize, 99999999999.0);
    EXPECT_EQ(jg.ZumenYsize, TextToFloat(u"-1e400"));
    EXPECT_EQ(jg.IPoints[1].x, TextToFloat(u"1e-400"));
    EXPECT_EQ(jg.IPoints[1].y, 0);
    EXPECT_EQ(jg.w_Mjs, 0);
}

TEST_F(ReaderTest, LongLinesAndManyTokens) {
    std::u16string longLine = u"lgn" + std::u16string(100000, u'x');
    std::u16string many = u"hs";
    for (int32_t k = 1; k < 10000; ++k) many += u" 2";
    std::u16string longText = u"ch 0 0 1 0 \"" + std::u16string(100000, u'y');
    Read({longLine, many, longText, u"hk 7"});
    EXPECT_EQ(jg.LGrpName[0].size(), 100000u);
    for (double s : jg.LGrpScale) EXPECT_EQ(s, 2);
    ASSERT_EQ(jg.EntTextN, 1);
    EXPECT_EQ(jg.EntText[0].st.size(), 100000u);
    EXPECT_EQ(jg.Jikukaku, 7);
}

// A name line with 10,000 tokens keeps the key and the first 399 further tokens.
TEST_F(ReaderTest, NameOfTenThousandTokens) {
    std::u16string line = u"lgnA";
    for (int32_t k = 1; k < 10000; ++k) line += u" b";
    Read({line});
    std::u16string want = u"A";
    for (int32_t k = 1; k < 400; ++k) want += u" b";
    EXPECT_EQ(jg.LGrpName[0], want);
}

// ---- Files ----

TEST(TempFile, EveryEncodingGivesTheSameData) {
    struct {
        const char* name;
        bool utf8;
    } rows[] = {
        {"temp_cp932.txt", false},
        {"temp_utf8_bom.txt", true},
        {"temp_utf16le_bom.txt", false},
        {"temp_utf16be_bom.txt", false},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        TJGdata g;
        EXPECT_TRUE(g.OpenTempFile(Path(r.name)));
        EXPECT_EQ(g.MojiCode, r.utf8);
        EXPECT_EQ(g.Jikukaku, 30);
        EXPECT_EQ(g.LGrpScale[0], 100);
        EXPECT_EQ(g.LGrpScale[1], 50);
        EXPECT_EQ(g.LGrpScale[15], 200);
        EXPECT_EQ(g.ZumenXsize, 420);
        EXPECT_EQ(g.CurLGrp, 2);
        EXPECT_EQ(g.LGrpStat[2], 1);
        EXPECT_EQ(g.LGrpName[2], u"図面枠");
        EXPECT_EQ(g.LayStat[2 * 16 + 5], 2);
        EXPECT_EQ(g.LayName[2 * 16 + 5], u"壁・柱");
        EXPECT_EQ(g.CurCol, 3);
        EXPECT_EQ(g.CurFont, u"ＭＳ 明朝");
        EXPECT_EQ(g.CurMjs, 0);
        EXPECT_EQ(g.CurMjsW, 2.5);
        EXPECT_EQ(g.IPointN, 2);
        EXPECT_EQ(g.IPoints[2].sta, 1);
        ASSERT_EQ(g.EntLineN, 2);
        EXPECT_EQ(g.EntLine[1].CrvNo, 1);
        EXPECT_EQ(g.EntLine[1].y2, 10);
        ASSERT_EQ(g.EntTextN, 1);
        EXPECT_EQ(g.EntText[0].st, u"寸法 テキスト");
        EXPECT_EQ(g.EntText[0].fo, u"ＭＳ 明朝");
        EXPECT_EQ(g.EntText[0].att.Col, 4);
    }
}

TEST(TempFile, MissingFileLeavesTheDefaults) {
    TJGdata g;
    g.MojiCode = true;
    EXPECT_FALSE(g.OpenTempFile(Path("no_such_file.txt")));
    EXPECT_FALSE(g.MojiCode);
    EXPECT_EQ(g.Jikukaku, 0);
    EXPECT_FALSE(g.OpenTempFile(Utf8ToUtf16(TEST_DATA_DIR)));  // a folder is no file
    EXPECT_FALSE(g.OpenTempFile(u""));
}

// A second file adds to what the first one left; only MojiCode starts afresh.
TEST(TempFile, SecondFileAddsToTheFirst) {
    TJGdata g;
    ASSERT_TRUE(g.OpenTempFile(Path("temp_utf8_bom.txt")));
    ASSERT_TRUE(g.OpenTempFile(Path("temp_cp932.txt")));
    EXPECT_FALSE(g.MojiCode);
    EXPECT_EQ(g.EntLineN, 4);
    EXPECT_EQ(g.IPointN, 4);
    EXPECT_EQ(g.w_CrvNo, 2);
}

// The same text without the mark is read in the ANSI code page and answered in it.
TEST(TempFile, Utf8WithoutMarkIsNotUtf8) {
    TTempFile f("nomark.txt", "hk 30\r\nlc4\r\n");
    TJGdata g;
    EXPECT_TRUE(g.OpenTempFile(f.Path()));
    EXPECT_FALSE(g.MojiCode);
    EXPECT_EQ(g.Jikukaku, 30);
    EXPECT_EQ(g.CurCol, 4);
}

TEST(TempFile, BadBytesAreAbsorbed) {
    struct {
        const char* name;
        std::string bytes;
    } rows[] = {
        {"bad_utf8.txt", Bytes("\xEF\xBB\xBFlgn\xFF\xC0\x80"
                               "a\r\nhk 30\r\nlyn\xE3\x81\r\n")},
        {"bad_cp932.txt", Bytes("lgn\x81\r\nhk 30\r\nlyn\x82\xFF\x80\xA0\r\n\xFC")},
        {"odd_utf16le.txt", Bytes("\xFF\xFEh\0k\0 \0"
                                  "3\0"
                                  "0\0\r\0\n\0l")},
        {"odd_utf16be.txt", Bytes("\xFE\xFF\0h\0k\0 \0"
                                  "3\0"
                                  "0\0\r\0\nx")},
        {"lone_surrogate.txt", Bytes("\xFF\xFEh\0k\0 \0"
                                     "3\0"
                                     "0\0\r\0\n\0l\0g\0n\0\x00\xD8\r\0\n\0")},
        {"nul.txt", Bytes("hk 30\r\n\0hk 40\r\n")},
        {"mark_only.txt", Bytes("\xEF\xBB\xBF")},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        TTempFile f(r.name, r.bytes);
        TJGdata g;
        EXPECT_TRUE(g.OpenTempFile(f.Path()));
        if (std::string(r.name) != "mark_only.txt") {
            EXPECT_EQ(g.Jikukaku, 30);
        }
        EXPECT_EQ(g.EntN, 0);
    }
}

// A whole file of 10,000 tokens on one line, and one of a 100,000-character line.
TEST(TempFile, HugeLinesInAFile) {
    std::string many = "hp1 1 2";
    for (int32_t k = 0; k < 10000; ++k) many += " 3";
    many += "\r\nhk 30\r\n";
    std::string wide = "lgn" + std::string(100000, 'w') + "\r\nhk 30";
    for (const std::string& bytes : {many, wide}) {
        TTempFile f("huge.txt", bytes);
        TJGdata g;
        EXPECT_TRUE(g.OpenTempFile(f.Path()));
        EXPECT_EQ(g.Jikukaku, 30);
    }
}

// ---- Large files ----

namespace {

// Everything a large file fills, compared field by field.
void ExpectSameData(const TJGdata& a, const TJGdata& b) {
    EXPECT_EQ(a.MojiCode, b.MojiCode);
    EXPECT_EQ(a.Jikukaku, b.Jikukaku);
    EXPECT_EQ(a.IPointN, b.IPointN);
    EXPECT_EQ(a.LGrpName, b.LGrpName);
    EXPECT_EQ(a.LayName, b.LayName);
    ASSERT_EQ(a.EntN, b.EntN);
    ASSERT_EQ(a.EntLineN, b.EntLineN);
    ASSERT_EQ(a.EntTextN, b.EntTextN);
    // The first entity that differs, or -1.
    int32_t index = -1, line = -1, text = -1;
    for (size_t k = 0; k < static_cast<size_t>(a.EntN) && index < 0; ++k)
        if (a.EntNo[k].yn != b.EntNo[k].yn || a.EntNo[k].no != b.EntNo[k].no) index = static_cast<int32_t>(k);
    for (size_t k = 0; k < static_cast<size_t>(a.EntLineN) && line < 0; ++k) {
        const TJwwEntLine &l = a.EntLine[k], &m = b.EntLine[k];
        if (l.x1 != m.x1 || l.y1 != m.y1 || l.x2 != m.x2 || l.y2 != m.y2 || l.CrvNo != m.CrvNo)
            line = static_cast<int32_t>(k);
    }
    for (size_t k = 0; k < static_cast<size_t>(a.EntTextN) && text < 0; ++k)
        if (a.EntText[k].st != b.EntText[k].st || a.EntText[k].x1 != b.EntText[k].x1) text = static_cast<int32_t>(k);
    EXPECT_EQ(index, -1);
    EXPECT_EQ(line, -1);
    EXPECT_EQ(text, -1);
}

// Lines that begin like a byte-order mark in a file without one (the first line does
// not), and a lead byte of code page 932 cut off by a lone CR.
std::string OddLines(int32_t count) {
    std::string odd = "hk 15\r\n";
    for (int32_t i = 0; i < count; ++i) {
        odd += (i % 3 == 0)   ? "\xFF\xFE"
                                "1 2 3 4\r\n"
               : (i % 3 == 1) ? "\xEF\xBB\xBF"
                                "5 6 7 8\n"
                              : "lyn\x81\r";
    }
    return odd;
}

// Text decoded whole, as the reader must see it however the file is cut into pieces.
void ReadWhole(TJGdata& jg, const std::string& bytes) {
    TTextEncoding enc = TTextEncoding::Ansi;
    jg.ReadTempText(DecodeText(bytes, &enc));
    jg.MojiCode = enc == TTextEncoding::Utf8Bom;
}

// Reads the bytes both as a file and as text decoded whole.
void ExpectFileReadsAsWholeText(const std::string& name, const std::string& bytes) {
    SCOPED_TRACE(name);
    TTempFile f(name, bytes);
    TJGdata fromFile;
    ASSERT_TRUE(fromFile.OpenTempFile(f.Path()));
    TJGdata fromText;
    ReadWhole(fromText, bytes);
    ExpectSameData(fromFile, fromText);
}

}  // namespace

// Files of several megabytes: lines of every break kind, Japanese texts and broken
// characters throughout, read exactly as if the whole text had been decoded at once.
TEST(TempFile, LargeFilesReadAsOneText) {
    std::u16string text = u"hk 15\r\nlgn図面\r\n";
    const char16_t* breaks[] = {u"\r\n", u"\r", u"\n", u"\r\n"};
    for (int32_t i = 0; i < 70000; ++i) {
        const std::u16string no = IntToText(i);
        if (i % 5 == 0)
            text += u"ch " + no + u" 1 1 0 \"寸法テキスト " + no;
        else if (i % 7 == 0)
            text += u"pl";
        else if (i % 11 == 0)
            text += u"#";
        else
            text += no + u".25 -" + no + u" 1e2 " + no + u".5";
        text += breaks[i % 4];
    }
    const std::string utf8 = Utf16ToUtf8(text);
    ExpectFileReadsAsWholeText("large_utf8.txt", "\xEF\xBB\xBF" + utf8);
    ExpectFileReadsAsWholeText("large_cp932.txt", EncodeAnsi(text));
    std::string le = "\xFF\xFE", be = "\xFE\xFF";
    for (char16_t c : text) {
        le += static_cast<char>(c & 0xFF);
        le += static_cast<char>(c >> 8);
        be += static_cast<char>(c >> 8);
        be += static_cast<char>(c & 0xFF);
    }
    ExpectFileReadsAsWholeText("large_utf16le.txt", le);
    ExpectFileReadsAsWholeText("large_utf16be.txt", be);
    ExpectFileReadsAsWholeText("large_utf16le_odd.txt", le + "x");

    // Unmarked lines that begin like a mark, and bytes that decode to nothing valid, over
    // more than two pieces.
    const std::string odd = OddLines(250000);
    ASSERT_GT(odd.size(), 2 * kReadPieceBytes);
    ExpectFileReadsAsWholeText("large_marks.txt", odd);
    ExpectFileReadsAsWholeText("large_bad_utf8.txt", "\xEF\xBB\xBF" + odd);

    // A NUL far into the file ends it there.
    std::string nul = "\xEF\xBB\xBF" + utf8.substr(0, 1200000) + std::string(1, '\0') + "hk 99\r\n";
    ExpectFileReadsAsWholeText("large_nul.txt", nul);
    TTempFile f("large_nul2.txt", nul);
    TJGdata g;
    g.OpenTempFile(f.Path());
    EXPECT_EQ(g.Jikukaku, 15);
}

// Pieces small enough that a boundary falls after every line: a line that begins like
// a mark must not start a piece of an unmarked file (it would be decoded as UTF-16 or
// UTF-8), no CR LF pair and no character of two bytes or units may be cut.
TEST(TempFile, PieceBoundariesOnEveryLine) {
    std::u16string text;
    for (int32_t i = 0; i < 60; ++i) text += u"ch " + IntToText(i) + u" 1 1 0 \"寸法" + (i % 2 ? u"\r\n" : u"\r");
    std::string le = "\xFF\xFE";
    for (char16_t c : text) le += {static_cast<char>(c & 0xFF), static_cast<char>(c >> 8)};
    const struct {
        const char* name;
        std::string bytes;
    } files[] = {
        {"unmarked lines that begin like a mark", OddLines(90)},
        {"code page 932", EncodeAnsi(text)},
        {"UTF-8", "\xEF\xBB\xBF" + Utf16ToUtf8(text)},
        {"UTF-16", le},
    };
    for (const auto& f : files) {
        TJGdata whole;
        ReadWhole(whole, f.bytes);
        ASSERT_GT(whole.EntN, 20) << f.name;
        for (size_t piece : {1, 2, 3, 5, 16, 100}) {
            SCOPED_TRACE(std::string(f.name) + ", pieces of " + std::to_string(piece));
            TJGdata pieces;
            ReadTempBytes(pieces, f.bytes, piece);
            ExpectSameData(pieces, whole);
        }
    }
}

// ---- Over-long lines ----

namespace {

// Text in each encoding the host writes, with its mark.
struct TEncoded {
    const char* name;
    std::string (*encode)(const std::u16string&);
};

std::string Utf16Bytes(const std::u16string& text, bool bigEndian) {
    std::string out = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
    for (char16_t c : text) {
        const char hi = static_cast<char>(c >> 8), lo = static_cast<char>(c & 0xFF);
        out += bigEndian ? std::string{hi, lo} : std::string{lo, hi};
    }
    return out;
}

const TEncoded kEncodings[] = {
    {"code page 932", [](const std::u16string& t) { return EncodeAnsi(t); }},
    {"UTF-8", [](const std::u16string& t) { return "\xEF\xBB\xBF" + Utf16ToUtf8(t); }},
    {"UTF-16LE", [](const std::u16string& t) { return Utf16Bytes(t, false); }},
    {"UTF-16BE", [](const std::u16string& t) { return Utf16Bytes(t, true); }},
};

// A text line of the given number of ASCII characters.
std::u16string TextLineOf(size_t chars) { return u"ch 0 0 1 0 \"" + std::u16string(chars - 12, u'y'); }

}  // namespace

// A line longer than the bound is skipped as a line the reader does not accept is: the
// file reads as it would without that line, in every encoding, with every kind of break
// after it, however it is cut into pieces, whether its bytes are held to its end or
// dropped on the way; a line of the bound's length is read.
TEST(TempFile, OverlongLinesAreSkipped) {
    constexpr size_t kBound = 48;
    const std::u16string before = u"hk 30\r\nch 5 5 1 0 \"前\r\n", after = u"hk 45\r\n0 0 10 10\r\n";
    std::u16string japanese = u"ch 0 0 1 0 \"";
    while (japanese.size() < 200) japanese += u"寸法";
    for (const TEncoded& e : kEncodings) {
        const struct {
            const char* what;
            std::u16string line;
            bool kept;
        } lines[] = {
            {"the bound's length", TextLineOf(kBound), true},
            {"a character more", TextLineOf(kBound + 1), false},
            {"fewer bytes than three a character", TextLineOf(kBound + 20), false},
            {"far longer", TextLineOf(5000), false},
            {"Japanese", japanese, false},
        };
        for (const auto& l : lines) {
            for (const char16_t* brk : {u"\r\n", u"\r", u"\n", u""}) {
                const std::u16string tail = *brk ? after : u"";  // without a break the line ends the file
                const std::string bytes = e.encode(before + l.line + brk + tail);
                TJGdata want;
                ReadWhole(want, l.kept ? bytes : e.encode(before + tail));
                for (size_t piece : {1, 3, 7, 64, 100000}) {
                    SCOPED_TRACE(std::string(e.name) + ", " + l.what + ", break " + std::to_string(brk[0]) +
                                 ", pieces of " + std::to_string(piece));
                    TJGdata got;
                    ReadTempBytes(got, bytes, piece, kBound);
                    ExpectSameData(got, want);
                }
            }
        }
    }
}

// A NUL ends the line and the text in an over-long line as in any other: within the
// bound, the line is read up to it; beyond it, the line is skipped; nothing after is read.
TEST(TempFile, NulInAnOverlongLineEndsTheText) {
    constexpr size_t kBound = 48;
    const std::u16string before = u"hk 30\r\nch 5 5 1 0 \"前\r\n", after = u"\r\nhk 60\r\n0 0 10 10\r\n";
    const std::u16string fill(300, u'x');
    for (const TEncoded& e : kEncodings) {
        const struct {
            const char* what;
            std::u16string line;
            std::u16string readAs;  // what the whole text reads as
        } lines[] = {
            {"NUL within the bound", u"hk 45" + std::u16string(1, u'\0') + fill, before + u"hk 45"},
            {"NUL beyond the bound", u"hk 45 " + fill + std::u16string(1, u'\0') + u"x", before},
        };
        for (const auto& l : lines) {
            const std::string bytes = e.encode(before + l.line + after);
            TJGdata want;
            ReadWhole(want, e.encode(l.readAs));
            for (size_t piece : {1, 5, 64, 100000}) {
                SCOPED_TRACE(std::string(e.name) + ", " + l.what + ", pieces of " + std::to_string(piece));
                TJGdata got;
                ReadTempBytes(got, bytes, piece, kBound);
                ExpectSameData(got, want);
                EXPECT_EQ(got.Jikukaku, l.readAs == before ? 30 : 45);
            }
        }
    }
}

// The reader's own bound, through a file: a text line a character over it is skipped,
// one of its length is read; lines of 4 million NULs after the host's lines, and of as
// many blanks, read as nothing.
TEST(TempFile, LinesBeyondTheBoundInAFile) {
    const std::string head = "\xEF\xBB\xBFhk 30\r\nch 5 5 1 0 \"前\r\n", tail = "\r\nhk 45\r\n0 0 10 10\r\n";
    const std::string text(kLongestLine - 12, 'y');
    struct {
        const char* name;
        std::string bytes, readAs;
    } rows[] = {
        {"line_at_bound.txt", head + "ch 0 0 1 0 \"" + text + tail, head + "ch 0 0 1 0 \"" + text + tail},
        {"line_over_bound.txt", head + "ch 0 0 1 0 \"" + text + "y" + tail, head + tail},
        {"nuls.txt", head + std::string(4 * kLongestLine, '\0'), head},
        {"blanks.txt", head + std::string(4 * kLongestLine, ' ') + tail, head + tail},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        TTempFile f(r.name, r.bytes);
        TJGdata got, want;
        EXPECT_TRUE(got.OpenTempFile(f.Path()));
        ReadWhole(want, r.readAs);
        ExpectSameData(got, want);
    }
}
