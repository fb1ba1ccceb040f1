// Attribute commands: which lines each sequence writes, from a fresh output state.
#include <gtest/gtest.h>

#include <climits>
#include <functional>

#include "MyFunc.h"
#include "WriterFixture.h"

namespace {

struct TSequence {
    const char* name;
    std::function<void(TJGdata&)> run;
    TLines want;
};

// Each row gets its own TJGdata, initialised by S_Init, so caches set by one row never reach the
// next. A failing row is reported with its label.
void RunSequences(const std::vector<TSequence>& rows) {
    for (const TSequence& r : rows) {
        TJGdata jg;
        jg.S_Init();
        r.run(jg);
        EXPECT_EQ(BufferLines(jg), r.want) << r.name;
    }
}

}  // namespace

TEST(AttrCommands, LayerGroupAndLayerCache) {
    RunSequences({
        {"first group written although cached value is 0",
         [](TJGdata& j) {
             // Only one "lg0" is expected: the first call is written even though 0 equals the
             // value after reset, and only the repeat is suppressed.
             j.S_LGrp(0);
             j.S_LGrp(0);
         },
         {u"lg0"}},
        {"same group and layer again",
         [](TJGdata& j) {
             j.S_LGrp(3);
             j.S_Lay(2);
             j.S_LGrp(3);
             j.S_Lay(2);
         },
         {u"lg3", u"ly2"}},
        {"new group restates the layer",
         [](TJGdata& j) {
             j.S_LGrp(3);
             j.S_Lay(2);
             // After the group changes to 4, the next S_Lay(2) writes "ly2" again although the
             // layer is unchanged, so a new group clears the cached layer.
             j.S_LGrp(4);
             j.S_Lay(2);
         },
         {u"lg3", u"ly2", u"lg4", u"ly2"}},
        {"hex digits",
         [](TJGdata& j) {
             // Values are written as upper-case hexadecimal with no prefix: 10 gives A, 15 gives
             // F, 16 gives 10.
             j.S_LGrp(10);
             j.S_Lay(15);
             j.S_LGrp(16);
         },
         {u"lgA", u"lyF", u"lg10"}},
        {"negative shows its 32 bits", [](TJGdata& j) { j.S_Lay(-1); }, {u"lyFFFFFFFF"}},
        {"layer alone is cached",
         [](TJGdata& j) {
             j.S_Lay(0);
             j.S_Lay(0);
             j.S_Lay(1);
         },
         {u"ly0", u"ly1"}},
    });
}

TEST(AttrCommands, ColourAndSolidColourShareTheCurrentColour) {
    RunSequences({
        {"solid colour between equal colours",
         [](TJGdata& j) {
             j.S_Col(5, 0);
             // S_Col and S_SCol share one current-colour cache. After "lc10 255" the colour is no
             // longer 5, so the second S_Col(5, 0) is written again.
             j.S_SCol(255);
             j.S_Col(5, 0);
         },
         {u"lc5", u"lc10 255", u"lc5"}},
        {"solid colour twice",
         [](TJGdata& j) {
             j.S_SCol(255);
             j.S_SCol(255);
         },
         {u"lc10 255"}},
        {"solid colour changes value",
         [](TJGdata& j) {
             j.S_SCol(255);
             j.S_SCol(256);
         },
         {u"lc10 255", u"lc10 256"}},
        {"RGB form", [](TJGdata& j) { j.S_SColRGB(255, 0, 0); }, {u"lc10 255"}},
        {"RGB component out of range", [](TJGdata& j) { j.S_SColRGB(0, 0, 300); }, {u"lc10 0"}},
        {"RGB components packed", [](TJGdata& j) { j.S_SColRGB(1, 2, 3); }, {u"lc10 197121"}},
        {"negative RGB component", [](TJGdata& j) { j.S_SColRGB(-1, 255, 0); }, {u"lc10 65280"}},
        {"plain colour restated after a solid colour",
         [](TJGdata& j) {
             j.S_Col(1, 0);
             // S_SColRGB packs red into the low byte, so (255, 0, 0) gives 255, and (1, 2, 3)
             // gives 1 + 2*256 + 3*65536 = 197121. A component outside 0..255 counts as 0, so (-1,
             // 255, 0) gives 65280.
             j.S_SColRGB(255, 0, 0);
             j.S_Col(1, 0);
         },
         {u"lc1", u"lc10 255", u"lc1"}},
        {"packed colour out of range",
         [](TJGdata& j) {
             // 16777216 is one past the largest packed value and is written as 0. -5 also becomes
             // 0, matches the cache and writes nothing.
             j.S_SCol(16777216);
             j.S_SCol(-5);
         },
         {u"lc10 0"}},
        {"largest packed colour", [](TJGdata& j) { j.S_SCol(16777215); }, {u"lc10 16777215"}},
        {"colour 10 has no value; solid 0 then matches the reset cache",
         [](TJGdata& j) {
             // S_Col(10, 0) writes a bare "lc10" and leaves the solid value cached as 0. S_SCol(0)
             // therefore writes nothing, while S_SCol(7) in the next row is written.
             j.S_Col(10, 0);
             j.S_SCol(0);
         },
         {u"lc10"}},
        {"colour 10 then another solid value",
         [](TJGdata& j) {
             j.S_Col(10, 0);
             j.S_SCol(7);
         },
         {u"lc10", u"lc10 7"}},
        {"plain colour cached",
         [](TJGdata& j) {
             j.S_Col(2, 0);
             j.S_Col(2, 0);
             j.S_Col(3, 0);
         },
         {u"lc2", u"lc3"}},
    });
}

TEST(AttrCommands, ListPositionsWithModeOne) {
    RunSequences({
        {"colour positions",
         [](TJGdata& j) {
             // In mode 1 the argument is a list position: 3 stays 3, 12 becomes 103, and 0 falls
             // back to the current colour, which is 1 in a fresh writer.
             j.S_Col(3, 1);
             j.S_Col(12, 1);
             j.S_Col(0, 1);
         },
         {u"lc3", u"lc103", u"lc1"}},
        {"line-type positions",
         [](TJGdata& j) {
             // Line-type positions map differently from colours: 12 becomes 13, 20 becomes 32, and
             // 0 falls back to 1.
             j.S_Ltp(12, 1);
             j.S_Ltp(20, 1);
             j.S_Ltp(0, 1);
         },
         {u"lt13", u"lt32", u"lt1"}},
        {"other modes take host numbers",
         [](TJGdata& j) {
             j.S_Col(12, 2);
             j.S_Ltp(12, 0);
             j.S_PCol(12, 0);
         },
         {u"lc12", u"lt12", u"pn12"}},
        {"point colour position",
         [](TJGdata& j) {
             // Position 10 maps to colour 101, so the later S_PCol(101, 0) matches the cache and
             // writes nothing.
             j.S_PCol(10, 1);
             j.S_PCol(101, 0);
         },
         {u"pn101"}},
    });
}

TEST(AttrCommands, WidthOnlyWhenTheHostSentWidths) {
    RunSequences({
        {"no width lines from the host",
         [](TJGdata& j) {
             // WidF is false after S_Init, so S_Wid writes nothing for any value.
             j.S_Wid(5);
             j.S_Wid(-1);
         },
         {}},
        {"current width, out of range",
         [](TJGdata& j) {
             // With WidF set, -1 stands for CurWid (7) and 40000 is written as 0. -2 also becomes
             // 0, matches the cache and is skipped; 30000 is accepted as it is.
             j.WidF = true;
             j.CurWid = 7;
             j.S_Wid(-1);
             j.S_Wid(40000);
             j.S_Wid(-2);
             j.S_Wid(30000);
         },
         {u"lw7", u"lw0", u"lw30000"}},
    });
}

TEST(AttrCommands, TextTypeAndFreeSize) {
    RunSequences({
        {"numbered type ignores size and colour",
         [](TJGdata& j) {
             // A numbered type is compared by type alone, so the second call with different size
             // arguments writes nothing.
             j.S_Mjs(3, 0, 0, 0, 0, 0);
             j.S_Mjs(3, 5, 5, 1, 4, 0);
         },
         {u"cn3"}},
        {"free size compared exactly",
         [](TJGdata& j) {
             // Type 0 writes width, height, spacing and colour. A change in any one of them, even
             // spacing from 0 to 0.1, writes a new line.
             j.S_Mjs(0, 2.5, 2.5, 0, 2, 0);
             j.S_Mjs(0, 2.5, 2.5, 0, 2, 0);
             j.S_Mjs(0, 2.5, 3, 0, 2, 0);
             j.S_Mjs(0, 2.5, 3, 0, 5, 0);
             j.S_Mjs(0, 2.5, 3, 0.1, 5, 0);
         },
         {u"cn0 2.5 2.5 0 2", u"cn0 2.5 3 0 2", u"cn0 2.5 3 0 5", u"cn0 2.5 3 0.1 5"}},
        {"free size equal to the reset cache still written first",
         [](TJGdata& j) {
             j.S_Mjs(0, 2, 2, 0, 1, 0);
             j.S_Mjs(0, 2, 2, 0, 1, 0);
         },
         {u"cn0 2 2 0 1"}},
        {"numbered type keeps the cached free size",
         [](TJGdata& j) {
             j.S_Mjs(0, 4, 4, 0, 3, 0);
             // The return to type 0 is written because the type changed, and it restates the same
             // four size values.
             j.S_Mjs(2, 9, 9, 9, 9, 0);
             j.S_Mjs(0, 4, 4, 0, 3, 0);
         },
         {u"cn0 4 4 0 3", u"cn2", u"cn0 4 4 0 3"}},
        {"free colour from a list position", [](TJGdata& j) { j.S_Mjs(0, 3, 3, 0, 12, 1); }, {u"cn0 3 3 0 103"}},
        {"out of range takes the host's numbered type",
         [](TJGdata& j) {
             // Types outside 0..10 (here 11 and -1) take CurMjs. The second fallback gives the
             // same 4 again and is suppressed.
             j.CurMjs = 4;
             j.S_Mjs(11, 1, 1, 1, 1, 0);
             j.S_Mjs(-1, 1, 1, 1, 1, 0);
         },
         {u"cn4"}},
        {"out of range takes the host's free size",
         [](TJGdata& j) {
             // When the fallback type is 0, the size comes from CurMjsW, CurMjsH, CurMjsD and
             // CurMjsC, not from the call's own arguments.
             j.CurMjs = 0;
             j.CurMjsW = 1.5;
             j.CurMjsH = 2.25;
             j.CurMjsD = 0.5;
             j.CurMjsC = 6;
             j.S_Mjs(11, 9, 9, 9, 9, 0);
         },
         {u"cn0 1.5 2.25 0.5 6"}},
        {"host type above 10 is written as it is",
         [](TJGdata& j) {
             // The host's type is not range-checked: 12 is written unchanged.
             j.CurMjs = 12;
             j.S_Mjs(99, 0, 0, 0, 0, 0);
         },
         {u"cn12"}},
    });
}

TEST(AttrCommands, BasePointAndFont) {
    RunSequences({
        {"base point out of range",
         [](TJGdata& j) {
             // Base points outside 0..8 become 0. So 9 writes cc0, 0 matches it, 8 writes cc8, and
             // -1 returns to cc0.
             j.S_Mbs(9);
             j.S_Mbs(0);
             j.S_Mbs(8);
             j.S_Mbs(-1);
         },
         {u"cc0", u"cc8", u"cc0"}},
        {"current font for <>",
         [](TJGdata& j) {
             // Both "<>" and an empty name stand for CurFont, and the line is cn"$ followed by
             // that name.
             j.CurFont = kDefaultFont;
             j.S_Font(u"<>");
         },
         {u"cn\"$<ＭＳ ゴシック>"}},
        {"current font for an empty name",
         [](TJGdata& j) {
             j.CurFont = u"ＭＳ 明朝";
             j.S_Font(u"");
             // The explicit name equals CurFont, which was just written, so it is suppressed.
             j.S_Font(u"ＭＳ 明朝");
         },
         {u"cn\"$ＭＳ 明朝"}},
        {"empty current font",
         [](TJGdata& j) {
             j.CurFont.clear();
             j.S_Font(u"<>");
         },
         {u"cn\"$"}},
        {"exact comparison",
         [](TJGdata& j) {
             // Names compare case-sensitively, so "arial" is written again.
             j.S_Font(u"Arial");
             j.S_Font(u"Arial");
             j.S_Font(u"arial");
         },
         {u"cn\"$Arial", u"cn\"$arial"}},
    });
}

TEST(AttrCommands, AttributeBitsHaveNoCache) {
    // Bits 1, 2, 4, 8 and 16 write z1 to z5. When bit 16 is set, bit 8 is dropped. Nothing is
    // cached, so repeats write again.
    RunSequences({
        {"1 and 4", [](TJGdata& j) { j.S_Attr(5); }, {u"z1", u"z3"}},
        {"fifth drops fourth", [](TJGdata& j) { j.S_Attr(24); }, {u"z5"}},
        {"fourth alone", [](TJGdata& j) { j.S_Attr(8); }, {u"z4"}},
        {"none", [](TJGdata& j) { j.S_Attr(0); }, {}},
        {"all bits, twice",
         [](TJGdata& j) {
             j.S_Attr(31);
             j.S_Attr(4);
             j.S_Attr(4);
         },
         {u"z1", u"z2", u"z3", u"z5", u"z3", u"z3"}},
        {"bits above 16 ignored", [](TJGdata& j) { j.S_Attr(32 | 2); }, {u"z2"}},
        {"Boolean form",
         [](TJGdata& j) {
             // The five flags map to z1 to z5 in order. The first call sets flags four and five,
             // so only z5 appears.
             j.S_Attr(false, false, false, true, true);
             j.S_Attr(true, true, false, true, false);
         },
         {u"z5", u"z1", u"z2", u"z4"}},
        {"integer form counts any non-zero",
         [](TJGdata& j) {
             // Any non-zero argument counts as set: -1 in second place gives z2 and 7 in third
             // gives z3.
             j.S_Attr(0, -1, 7, 0, 0);
             j.S_Attr(0, 0, 0, 0, 0);
         },
         {u"z2", u"z3"}},
    });
}

TEST(AttrCommands, ResetRewritesEveryKind) {
    TJGdata jg;
    jg.S_Init();
    jg.WidF = true;
    auto all = [&] {
        jg.S_LGrp(0);
        jg.S_Lay(0);
        jg.S_Col(1, 0);
        jg.S_Ltp(1, 0);
        jg.S_Wid(0);
        jg.S_Mjs(1, 0, 0, 0, 0, 0);
        jg.S_Mbs(0);
        jg.S_Font(kDefaultFont);
        jg.S_PCol(1, 0);
    };
    // The second run writes nothing because every value is cached. Width is included only because
    // WidF was set above.
    all();
    all();
    const TLines once = {u"lg0", u"ly0", u"lc1", u"lt1", u"lw0", u"cn1", u"cc0", u"cn\"$<ＭＳ ゴシック>", u"pn1"};
    EXPECT_EQ(BufferLines(jg), once);
    // S_Init clears the caches but not the output buffer, so the next run appends all nine lines
    // again.
    jg.S_Init();
    all();
    TLines twice = once;
    twice.insert(twice.end(), once.begin(), once.end());
    EXPECT_EQ(BufferLines(jg), twice);
}

TEST(ColourMapping, ListPositionsToHostNumbers) {
    TJGdata jg;
    // Positions of 0 or below return CurCol and CurLtp.
    jg.CurCol = 7;
    jg.CurLtp = 4;
    struct {
        int32_t pos, col, ltp;
    } rows[] = {
        {-3, 7, 4},    {0, 7, 4},     {1, 1, 1},
        {9, 9, 9},     {10, 101, 11}, {18, 109, 19},
        {19, 110, 31}, {25, 116, 37}, {INT_MAX, INT_MIN + 90, INT_MIN + 11},
    };
    // Positions 1..9 map to themselves. From 10 on, colours add 91 (10 to 101, 25 to 116). Line
    // types add 1 for 10..18 and 12 from 19 on (19 to 31). The expected results for INT_MAX wrap
    // around 32 bits.
    for (const auto& r : rows) {
        EXPECT_EQ(jg.GetColorItems(r.pos), r.col) << "position " << r.pos;
        EXPECT_EQ(jg.GetLtypeItems(r.pos), r.ltp) << "position " << r.pos;
    }
}

TEST(ColourMapping, DisplayColours) {
    TJGdata jg;
    struct {
        int32_t col;
        int32_t want;
    } rows[] = {
        {1, PackRGB(0, 192, 192)},
        {2, 0},
        {8, PackRGB(255, 0, 128)},
        {9, PackRGB(255, 128, 255)},
        {101, 0},
        {102, 255},
        {110, PackRGB(192, 128, 64)},
        {116, PackRGB(128, 128, 128)},
        {0, 0},
        {10, 0},
        {100, 0},
        {117, 0},
        {-1, 0},
    };
    // Only colours 1..9 and 101..116 have display values; 0, 10, 100, 117 and -1 give 0.
    for (const auto& r : rows) EXPECT_EQ(jg.GetColorDisp(r.col), r.want) << "colour " << r.col;
}
