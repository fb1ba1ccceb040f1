// A value that is not a finite number, in any number position of a geometry command
// or an append: the command writes nothing and the append stores nothing, as for a
// degenerate entity, while the same call with finite values does write and store.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "JwwGaibu.h"
#include "WriterFixture.h"

namespace {

using TValues = std::vector<double>;
using TCallWith = std::function<void(TJGdata&, const TValues&)>;

// Each row: a command and its append with the same values, every one of them a number
// position; the finite values draw an entity.
struct TPair {
    const char* name;
    TValues finite;
    // write is judged by the lines it leaves in the buffer, while append and appendWithRecord are
    // judged by the entity count, so one row checks all three forms of a kind with the same
    // values.
    TCallWith write, append, appendWithRecord;
};

// Every record form gets this same first argument, so it and the plain append differ only in that
// argument and should agree on what they store.
const TJwwEntAttr kRecord{0, 1, 2, 3, 4, 5, 0};

// The rows are built on the first call, which happens inside a test, and are returned by
// reference; every later call gets the same vector.
const std::vector<TPair>& Pairs() {
    // Only the values in finite are varied; the fixed integer arguments (the marker's 1, the
    // text's 1, the solids' 0 and 100) and the strings stay as written in each lambda, so they are
    // not number positions here.
    static const std::vector<TPair> rows = {
        {"line",
         {0, 0, 100, 0},
         [](TJGdata& j, const TValues& v) { j.S_Line(v[0], v[1], v[2], v[3]); },
         [](TJGdata& j, const TValues& v) { j.A_Line(v[0], v[1], v[2], v[3]); },
         [](TJGdata& j, const TValues& v) { j.A_Line(kRecord, v[0], v[1], v[2], v[3]); }},
        {"point",
         {1.5, 2},
         [](TJGdata& j, const TValues& v) { j.S_Ten(v[0], v[1]); },
         [](TJGdata& j, const TValues& v) { j.A_Ten(v[0], v[1]); },
         [](TJGdata& j, const TValues& v) { j.A_Ten(kRecord, v[0], v[1]); }},
        {"marker",
         {1, 2, 3, 45},
         [](TJGdata& j, const TValues& v) { j.S_Mark(v[0], v[1], v[2], v[3], 1); },
         [](TJGdata& j, const TValues& v) { j.A_Mark(v[0], v[1], v[2], v[3], 1); },
         [](TJGdata& j, const TValues& v) { j.A_Mark(kRecord, v[0], v[1], v[2], v[3], 1); }},
        {"circle",
         {0, 0, 5},
         [](TJGdata& j, const TValues& v) { j.S_Circle(v[0], v[1], v[2]); },
         [](TJGdata& j, const TValues& v) { j.A_Circle(v[0], v[1], v[2]); },
         [](TJGdata& j, const TValues& v) { j.A_Circle(kRecord, v[0], v[1], v[2]); }},
        {"arc",
         {0, 0, 5, 0, 90, 1, 30},
         [](TJGdata& j, const TValues& v) { j.S_Arc(v[0], v[1], v[2], v[3], v[4], v[5], v[6]); },
         [](TJGdata& j, const TValues& v) { j.A_Arc(v[0], v[1], v[2], v[3], v[4], v[5], v[6]); },
         [](TJGdata& j, const TValues& v) { j.A_Arc(kRecord, v[0], v[1], v[2], v[3], v[4], v[5], v[6]); }},
        {"text",
         {10, 20, 1, 0},
         [](TJGdata& j, const TValues& v) { j.S_Text(1, v[0], v[1], v[2], v[3], u"abc"); },
         [](TJGdata& j, const TValues& v) { j.A_Text(1, v[0], v[1], v[2], v[3], u"abc"); },
         [](TJGdata& j, const TValues& v) { j.A_Text(kRecord, 1, v[0], v[1], v[2], v[3], u"abc"); }},
        {"dimension",
         {0, 0, 100, 0, 50, 2, 1, 0},
         [](TJGdata& j, const TValues& v) { j.S_Dim(v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], u""); },
         [](TJGdata& j, const TValues& v) { j.A_Dim(v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], u""); },
         [](TJGdata& j, const TValues& v) { j.A_Dim(kRecord, v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], u""); }},
        {"solid of two corners",
         {0, 0, 10, 5},
         [](TJGdata& j, const TValues& v) { j.S_Solid2(v[0], v[1], v[2], v[3]); },
         [](TJGdata& j, const TValues& v) { j.A_Solid2(v[0], v[1], v[2], v[3]); },
         [](TJGdata& j, const TValues& v) { j.A_Solid2(kRecord, v[0], v[1], v[2], v[3]); }},
        {"solid of three corners",
         {0, 0, 10, 0, 10, 10},
         [](TJGdata& j, const TValues& v) { j.S_Solid3(v[0], v[1], v[2], v[3], v[4], v[5]); },
         [](TJGdata& j, const TValues& v) { j.A_Solid3(v[0], v[1], v[2], v[3], v[4], v[5]); },
         [](TJGdata& j, const TValues& v) { j.A_Solid3(kRecord, v[0], v[1], v[2], v[3], v[4], v[5]); }},
        {"solid of four corners",
         {0, 0, 10, 0, 10, 10, 0, 10},
         [](TJGdata& j, const TValues& v) { j.S_Solid4(v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7]); },
         [](TJGdata& j, const TValues& v) { j.A_Solid4(v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7]); },
         [](TJGdata& j, const TValues& v) { j.A_Solid4(kRecord, v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7]); }},
        {"circular solid",
         {0, 0, 10, 1, 0, 0, 360},
         [](TJGdata& j, const TValues& v) { j.S_SolidC(v[0], v[1], v[2], v[3], v[4], v[5], v[6], 0); },
         [](TJGdata& j, const TValues& v) { j.A_SolidC(v[0], v[1], v[2], v[3], v[4], v[5], v[6], 0); },
         [](TJGdata& j, const TValues& v) { j.A_SolidC(kRecord, v[0], v[1], v[2], v[3], v[4], v[5], v[6], 0); }},
        {"arc solid",
         {0, 0, 10, 1, 0, 0, 90},
         [](TJGdata& j, const TValues& v) { j.S_SolidD(v[0], v[1], v[2], v[3], v[4], v[5], v[6], 100); },
         [](TJGdata& j, const TValues& v) { j.A_SolidD(v[0], v[1], v[2], v[3], v[4], v[5], v[6], 100); },
         [](TJGdata& j, const TValues& v) { j.A_SolidD(kRecord, v[0], v[1], v[2], v[3], v[4], v[5], v[6], 100); }},
        {"ring solid",
         {0, 0, 10, 1, 0, 0, 0, 5},
         [](TJGdata& j, const TValues& v) { j.S_SolidO(v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7]); },
         [](TJGdata& j, const TValues& v) { j.A_SolidO(v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7]); },
         [](TJGdata& j, const TValues& v) { j.A_SolidO(kRecord, v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7]); }},
        {"ring arc solid",
         {0, 0, 10, 1, 0, 0, 90, 5},
         [](TJGdata& j, const TValues& v) { j.S_SolidG(v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7]); },
         [](TJGdata& j, const TValues& v) { j.A_SolidG(v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7]); },
         [](TJGdata& j, const TValues& v) { j.A_SolidG(kRecord, v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7]); }},
    };
    return rows;
}

// Each of the three values replaces each position in turn: a line's four values give 12 variants,
// an arc's seven give 21.
const double kNotFinite[] = {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                             -std::numeric_limits<double>::infinity()};

// What one call leaves: the lines written, and the entities stored.
struct TEffect {
    size_t lines = 0;
    int32_t stored = 0;
};

// Each call gets a fresh TJGdata after S_Init, so no earlier call's lines or entities are counted;
// both counts are returned though each check reads one of them.
TEffect Effect(const TCallWith& call, const TValues& v) {
    TJGdata jg;
    jg.S_Init();
    call(jg, v);
    return {BufferLines(jg).size(), jg.EntN};
}

}  // namespace

// Without this check, a row whose call never drew anything would pass the non-finite test below
// for the wrong reason.
TEST(NonFiniteValues, FiniteValuesDrawEveryRow) {
    for (const TPair& p : Pairs()) {
        SCOPED_TRACE(p.name);
        // Only "more than none" is checked here, not the text of the lines.
        EXPECT_GT(Effect(p.write, p.finite).lines, 0u);
        // Exactly one entity, so a finite call that stored twice would show too.
        EXPECT_EQ(Effect(p.append, p.finite).stored, 1);
        EXPECT_EQ(Effect(p.appendWithRecord, p.finite).stored, 1);
    }
}

// Rows times positions times three values; every variant runs all three forms against a fresh
// object.
TEST(NonFiniteValues, WriteAndStoreNothingInAnyPosition) {
    for (const TPair& p : Pairs()) {
        for (size_t at = 0; at < p.finite.size(); ++at) {
            for (double bad : kNotFinite) {
                // A fresh copy per variant keeps exactly one position bad; the label below counts
                // positions from 1.
                TValues v = p.finite;
                v[at] = bad;
                SCOPED_TRACE(std::string(p.name) + ", value " + std::to_string(at + 1) + " = " + std::to_string(bad));
                const TEffect written = Effect(p.write, v);
                // Zero means not a single line, so a line written before the entity's own line
                // would also fail here.
                EXPECT_EQ(written.lines, 0u);
                EXPECT_EQ(Effect(p.append, v).stored, 0);
                EXPECT_EQ(Effect(p.appendWithRecord, v).stored, 0);
            }
        }
    }
}

// The pair that disagreed: the command wrote "so 0 0 10 1 0 0 0 NAN", the append
// stored nothing.
TEST(NonFiniteValues, RingSolidWithNoInnerRadius) {
    TJGdata jg;
    jg.S_Init();
    // The bad value is in the last position, the only one that differs from the finite ring solid
    // row.
    jg.S_SolidO(0, 0, 10, 1, 0, 0, 0, std::nan(""));
    jg.A_SolidO(0, 0, 10, 1, 0, 0, 0, std::nan(""));
    // Both calls ran on the same object: the buffer must be empty after the command, and the ring
    // solid count must stay 0 after the append.
    EXPECT_EQ(BufferLines(jg), TLines{});
    EXPECT_EQ(jg.EntSldON, 0);
}

// The free text size: a size that is not a finite number writes no "cn0" line and
// leaves the running size as it was.
TEST(NonFiniteValues, FreeTextSize) {
    // These three sizes appear in this order in the "cn0" line that the finite call writes.
    const TValues finite = {2.5, 3, 0.5};
    {
        TJGdata jg;
        jg.S_Init();
        jg.S_Mjs(0, finite[0], finite[1], finite[2], 1, 0);
        EXPECT_EQ(BufferLines(jg), (TLines{u"cn0 2.5 3 0.5 1"}));
        // A finite A_Mjs changes the running height to 1, so the unchanged 7 checked below does
        // show a refusal.
        jg.A_Mjs(0, 1, 1, 1, 1, 0);
        EXPECT_EQ(jg.w_MjsH, 1);
    }
    for (size_t at = 0; at < finite.size(); ++at) {
        for (double bad : kNotFinite) {
            TValues v = finite;
            v[at] = bad;
            SCOPED_TRACE("size " + std::to_string(at + 1) + " = " + std::to_string(bad));
            TJGdata jg;
            jg.S_Init();
            // 7 is none of the values tried, so a field that was touched can be told from one left
            // alone.
            jg.w_MjsW = jg.w_MjsH = jg.w_MjsD = 7;
            jg.S_Mjs(0, v[0], v[1], v[2], 1, 0);
            EXPECT_EQ(BufferLines(jg), TLines{});
            jg.A_Mjs(0, v[0], v[1], v[2], 1, 0);
            // All three running sizes are checked whichever single position held the bad value.
            EXPECT_EQ(jg.w_MjsW, 7);
            EXPECT_EQ(jg.w_MjsH, 7);
            EXPECT_EQ(jg.w_MjsD, 7);
        }
    }
}
