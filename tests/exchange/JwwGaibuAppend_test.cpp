// Entity append: entities added in memory, the running attributes they take, and
// what is refused.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "JwwGaibu.h"
#include "MyFunc.h"
#include "WriterFixture.h"

namespace {

// Every count of the store, to show that a refused call changes none of them.
std::vector<size_t> StoreShape(const TJGdata& jg) {
    return {static_cast<size_t>(jg.EntN),     jg.EntNo.size(),   static_cast<size_t>(jg.EntLineN), jg.EntLine.size(),
            static_cast<size_t>(jg.EntCircN), jg.EntCirc.size(), static_cast<size_t>(jg.EntArcN),  jg.EntArc.size(),
            static_cast<size_t>(jg.EntTextN), jg.EntText.size(), static_cast<size_t>(jg.EntPntN),  jg.EntPnt.size(),
            static_cast<size_t>(jg.EntMarkN), jg.EntMark.size(), static_cast<size_t>(jg.EntDimN),  jg.EntDim.size(),
            static_cast<size_t>(jg.EntSld2N), jg.EntSld2.size(), static_cast<size_t>(jg.EntSld3N), jg.EntSld3.size(),
            static_cast<size_t>(jg.EntSld4N), jg.EntSld4.size(), static_cast<size_t>(jg.EntSldCN), jg.EntSldC.size(),
            static_cast<size_t>(jg.EntSldEN), jg.EntSldE.size(), static_cast<size_t>(jg.EntSldON), jg.EntSldO.size(),
            static_cast<size_t>(jg.EntSldGN), jg.EntSldG.size()};
}

TJwwEntNo LastIndex(const TJGdata& jg) { return jg.EntNo[static_cast<size_t>(jg.EntN) - 1]; }

// Each row: one call and the kind code it appends, or 0 when it must be refused.
TEST(AppendRejection, AtTheTolerance) {
    struct {
        const char* what;
        std::function<void(TJGdata&)> call;
        int32_t kind;
    } rows[] = {
        {"line of no length", [](TJGdata& d) { d.A_Line(0, 0, 0, 0); }, 0},
        {"line 5e-11 long", [](TJGdata& d) { d.A_Line(0, 0, 5e-11, 0); }, 0},
        {"line 5e-11 high", [](TJGdata& d) { d.A_Line(3, 4, 3, 4 + 5e-11); }, 0},
        {"line 2e-10 long", [](TJGdata& d) { d.A_Line(0, 0, 2e-10, 0); }, kEntLine},
        {"circle 5e-11", [](TJGdata& d) { d.A_Circle(0, 0, 5e-11); }, 0},
        {"circle 1e-10", [](TJGdata& d) { d.A_Circle(0, 0, 1e-10); }, 0},
        {"circle -1", [](TJGdata& d) { d.A_Circle(0, 0, -1); }, 0},
        {"circle 2e-10", [](TJGdata& d) { d.A_Circle(0, 0, 2e-10); }, kEntCircle},
        {"arc radius 0", [](TJGdata& d) { d.A_Arc(0, 0, 0, 0, 90, 1, 0); }, 0},
        {"arc ratio 0", [](TJGdata& d) { d.A_Arc(0, 0, 1, 0, 90, 0, 0); }, kEntArc},
        {"text no direction", [](TJGdata& d) { d.A_Text(0, 0, 0, 1e-10, -1e-10, u"a"); }, 0},
        {"text direction 2e-10", [](TJGdata& d) { d.A_Text(0, 0, 0, 0, 2e-10, u"a"); }, kEntText},
        {"text of blanks", [](TJGdata& d) { d.A_Text(0, 0, 0, 1, 0, u" \u3000 "); }, 0},
        {"text empty", [](TJGdata& d) { d.A_Text(0, 0, 0, 1, 0, u""); }, 0},
        {"dim line of no length", [](TJGdata& d) { d.A_Dim(1, 1, 1 + 5e-11, 1, 0, 0, 1, 0, u"x"); }, 0},
        {"dim text no direction", [](TJGdata& d) { d.A_Dim(0, 0, 1, 0, 0, 0, 0, 0, u"x"); }, 0},
        {"dim", [](TJGdata& d) { d.A_Dim(0, 0, 1, 0, 0, 0, 0, 1, u"x"); }, kEntDim},
        {"point", [](TJGdata& d) { d.A_Ten(0, 0); }, kEntPnt},
        {"marker", [](TJGdata& d) { d.A_Mark(0, 0, 0, 0, 99); }, kEntMark},
        {"solid2 same points", [](TJGdata& d) { d.A_Solid2(1, 1, 1, 1 + 5e-11); }, 0},
        {"solid3 P3 same as P1", [](TJGdata& d) { d.A_Solid3(0, 0, 1, 0, 5e-11, 0); }, 0},
        {"solid3 P3 same as P2", [](TJGdata& d) { d.A_Solid3(0, 0, 1, 0, 1, 0); }, 0},
        {"solid3", [](TJGdata& d) { d.A_Solid3(0, 0, 1, 0, 1, 1); }, kEntSld3},
        {"solidC code 7", [](TJGdata& d) { d.A_SolidC(0, 0, 5, 1, 0, 0, 360, 7); }, 0},
        {"solidC code -1", [](TJGdata& d) { d.A_SolidC(0, 0, 5, 1, 0, 0, 360, -1); }, kEntSldC},
        {"solidC ratio 5e-11", [](TJGdata& d) { d.A_SolidC(0, 0, 5, -5e-11, 0, 0, 360, 0); }, 0},
        {"solidD code 5", [](TJGdata& d) { d.A_SolidD(0, 0, 5, 1, 0, 0, 360, 5); }, 0},
        {"solidD code 100", [](TJGdata& d) { d.A_SolidD(0, 0, 5, 1, 0, 0, 360, 100); }, kEntSldE},
        {"solidO ri = r", [](TJGdata& d) { d.A_SolidO(0, 0, 5, 1, 0, 0, 360, 5); }, 0},
        {"solidO ri within eps of r", [](TJGdata& d) { d.A_SolidO(0, 0, 5, 1, 0, 0, 360, 5 - 5e-11); }, 0},
        {"solidO ri 0", [](TJGdata& d) { d.A_SolidO(0, 0, 5, 1, 0, 0, 360, 0); }, 0},
        {"solidO", [](TJGdata& d) { d.A_SolidO(0, 0, 5, 1, 0, 0, 360, 4.9); }, kEntSldO},
        {"solidG ri above r", [](TJGdata& d) { d.A_SolidG(0, 0, 5, 1, 0, 0, 360, 6); }, 0},
        {"solidG", [](TJGdata& d) { d.A_SolidG(0, 0, 5, 1, 0, 0, 360, 1); }, kEntSldG},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        TJGdata jg;
        jg.A_Circle(0, 0, 1);  // something already stored
        const std::vector<size_t> before = StoreShape(jg);
        r.call(jg);
        if (r.kind == 0) {
            EXPECT_EQ(StoreShape(jg), before);
        } else {
            ASSERT_EQ(jg.EntN, 2);
            EXPECT_EQ(LastIndex(jg).yn, r.kind);
        }
    }
}

TEST(AppendFallbacks, CodesAndSizes) {
    TJGdata jg;
    struct {
        int32_t cod, wantCod;
        double bai, wantBai;
    } marks[] = {{12, -3, 2, 2}, {-7, -7, 0, 1}, {11, 11, 5e-11, 1}, {-8, -3, -1e-10, 1}, {0, 0, -2, -2}};
    for (const auto& m : marks) {
        jg.A_Mark(1, 2, m.bai, 30, m.cod);
        const TJwwEntMark& e = jg.EntMark[static_cast<size_t>(jg.EntMarkN) - 1];
        EXPECT_EQ(e.cod, m.wantCod) << "code " << m.cod;
        EXPECT_EQ(e.bai, m.wantBai) << "code " << m.cod;
    }

    jg.A_Arc(0, 0, 5, 10, 20, 0, 7);
    EXPECT_EQ(jg.EntArc[0].he, 1);
    jg.A_Arc(0, 0, 5, 10, 20, -0.5, 7);
    EXPECT_EQ(jg.EntArc[1].he, -0.5);

    struct {
        int32_t no, want;
    } kinds[] = {{12, 0}, {-1, 0}, {9, 9}, {2, 2}};
    for (const auto& k : kinds) {
        jg.A_Text(k.no, 0, 0, 1, 0, u" A ");
        const TJwwEntText& t = jg.EntText[static_cast<size_t>(jg.EntTextN) - 1];
        EXPECT_EQ(t.no, k.want) << "kind " << k.no;
        EXPECT_EQ(t.st, u" A ");  // stored as given, blanks and all
    }
}

TEST(AppendText, TakesTheRunningTextType) {
    TJGdata jg;
    jg.Mojisyu[3] = {4.5, 5, 0.5, 6};
    jg.A_Mbs(4);
    jg.A_Font(u"MS Mincho");
    jg.A_Col(9, 0);
    jg.A_Mjs(3, 1, 1, 1, 1, 0);
    jg.A_Text(1, 10, 20, 0, 1, u"abc");
    const TJwwEntText& t = jg.EntText[0];
    EXPECT_EQ(t.cn, 3);
    EXPECT_EQ(t.cc, 4);
    EXPECT_EQ(t.mw, 4.5);
    EXPECT_EQ(t.mh, 5);
    EXPECT_EQ(t.md, 0.5);
    EXPECT_EQ(t.att.Col, 6);  // the text type's colour, not the line colour 9
    EXPECT_EQ(t.fo, u"MS Mincho");
    EXPECT_EQ(t.x1, 10);
    EXPECT_EQ(t.y2, 1);

    jg.A_Mjs(0, 2.5, 3, 0.25, 7, 0);
    jg.A_Text(0, 0, 0, 1, 0, u"free");
    const TJwwEntText& f = jg.EntText[1];
    EXPECT_EQ(f.cn, 0);
    EXPECT_EQ(f.mw, 2.5);
    EXPECT_EQ(f.mh, 3);
    EXPECT_EQ(f.md, 0.25);
    EXPECT_EQ(f.att.Col, 7);
}

TEST(AppendDim, ValueTextAndAttributes) {
    struct {
        double lx2, ly2;
        std::u16string m, want;
    } rows[] = {
        {3, 4, u"", u"5"},
        {3, 4, u" \u3000", u"5"},
        {1.0 / 3, 0, u"", u"0.3333333333"},
        {100, 0, u" 12 ", u" 12 "},
    };
    for (const auto& r : rows) {
        TJGdata jg;
        jg.A_LGrp(2);
        jg.A_Col(5, 0);
        jg.A_Attr(4);
        jg.A_Mjs(0, 2, 2, 0, 8, 0);
        jg.A_Dim(0, 0, r.lx2, r.ly2, 1, 1, 1, 0, r.m);
        ASSERT_EQ(jg.EntDimN, 1);
        const TJwwEntDim& d = jg.EntDim[0];
        EXPECT_EQ(d.txt.st, r.want) << "row " << &r - rows;
        EXPECT_EQ(d.txt.no, 2);
        EXPECT_EQ(d.lin.CrvNo, 0);
        EXPECT_EQ(d.lin.x2, r.lx2);
        for (const TJwwEntAttr* a : {&d.att, &d.lin.att}) {
            EXPECT_EQ(a->LGrp, 2);
            EXPECT_EQ(a->Col, 5);
            EXPECT_EQ(a->Attr, 4);
        }
        EXPECT_EQ(d.txt.att.LGrp, 2);
        EXPECT_EQ(d.txt.att.Col, 8);  // the free text colour
    }
}

// An appended dimension without a value text carries the text that S_Dim would
// write for the same line, so echoing it changes nothing.
TEST(AppendDim, ValueTextMatchesTheWriter) {
    const double lengths[] = {1,
                              1.0 / 3,
                              2.0 / 3,
                              0.15,
                              1e-10,
                              1.5e-10,
                              2.5e-10,
                              12345.678901234567,
                              0.30000000005,
                              0.30000000015,
                              225000.123456789,
                              1e6 + 1.0 / 7,
                              3e20,
                              1e300};
    for (double len : lengths) {
        TJGdata jg;
        jg.S_Init();
        jg.A_Dim(0, 0, len, 0, 0, 1, 1, 0, u"");
        jg.S_Dim(0, 0, len, 0, 0, 1, 1, 0, u"");
        ASSERT_EQ(jg.EntDimN, 1) << len;
        ASSERT_EQ(jg.t_MemN, 3) << len;
        EXPECT_EQ(u"cs 0 1 1 0 \"" + jg.EntDim[0].txt.st, jg.MemLine(2)) << len;
    }
}

TEST(AppendSolid4, CoincidentCornersReduce) {
    struct {
        double x1, y1, x2, y2, x3, y3, x4, y4;
        int32_t kind;  // 0: refused
        std::vector<double> want;
    } rows[] = {
        {0, 0, 0, 0, 5, 0, 5, 5, kEntSld3, {0, 0, 5, 0, 5, 5}},  // P2 = P1
        {0, 0, 5, 0, 5e-11, 0, 5, 5, 0, {}},                     // P3 = P1
        {0, 0, 5, 0, 5, 5, 0, 0, kEntSld3, {0, 0, 5, 0, 5, 5}},  // P4 = P1
        {0, 0, 5, 0, 5, 0, 5, 5, kEntSld3, {0, 0, 5, 0, 5, 5}},  // P3 = P2
        {0, 0, 5, 0, 5, 5, 5, 0, 0, {}},                         // P4 = P2
        {0, 0, 5, 0, 5, 5, 5, 5, kEntSld3, {0, 0, 5, 0, 5, 5}},  // P4 = P3
        {0, 0, 0, 0, 0, 0, 5, 5, 0, {}},                         // P2 = P1, then P3 = P1
        {0, 0, 5, 0, 5, 5, 0, 5, kEntSld4, {0, 0, 5, 0, 5, 5, 0, 5}},
    };
    for (const auto& r : rows) {
        TJGdata jg;
        jg.A_SCol(255);
        const std::vector<size_t> before = StoreShape(jg);
        jg.A_Solid4(r.x1, r.y1, r.x2, r.y2, r.x3, r.y3, r.x4, r.y4);
        if (r.kind == 0) {
            EXPECT_EQ(StoreShape(jg), before) << "row " << &r - rows;
            continue;
        }
        ASSERT_EQ(jg.EntN, 1) << "row " << &r - rows;
        EXPECT_EQ(jg.EntNo[0].yn, r.kind) << "row " << &r - rows;
        std::vector<double> got;
        if (r.kind == kEntSld3) {
            const TJwwEntSld3& s = jg.EntSld3[0];
            got = {s.x1, s.y1, s.x2, s.y2, s.x3, s.y3};
            EXPECT_EQ(s.Color, 255);
        } else {
            const TJwwEntSld4& s = jg.EntSld4[0];
            got = {s.x1, s.y1, s.x2, s.y2, s.x3, s.y3, s.x4, s.y4};
            EXPECT_EQ(s.Color, 255);
        }
        EXPECT_EQ(got, r.want) << "row " << &r - rows;
    }
}

TEST(AppendStore, IndexEntriesAndFields) {
    TJGdata jg;
    jg.A_Line(0, 0, 1, 0);
    jg.A_Circle(0, 0, 1);
    jg.A_Line(0, 0, 2, 0);
    jg.A_Circle(1, 2, 3);
    jg.A_Line(0, 0, 3, 0);
    ASSERT_EQ(jg.EntN, 5);
    const std::vector<std::pair<int32_t, int32_t>> want{
        {kEntLine, 0}, {kEntCircle, 0}, {kEntLine, 1}, {kEntCircle, 1}, {kEntLine, 2}};
    for (size_t k = 0; k < want.size(); ++k) {
        EXPECT_EQ(jg.EntNo[k].yn, want[k].first) << k;
        EXPECT_EQ(jg.EntNo[k].no, want[k].second) << k;
    }
    EXPECT_EQ(jg.EntCirc[1].cx, 1);
    EXPECT_EQ(jg.EntCirc[1].cy, 2);
    EXPECT_EQ(jg.EntCirc[1].cr, 3);
    EXPECT_EQ(jg.EntLine[2].x2, 3);
}

// The running attributes go to the entity; the bits and the indicated point too, as
// with an entity read from the host.
TEST(AppendStore, RunningAttributes) {
    TJGdata jg;
    jg.A_LGrp(3);
    jg.A_Lay(4);
    jg.A_Col(5, 0);
    jg.A_Ltp(6, 0);
    jg.A_Wid(7);
    jg.A_Attr(2);
    jg.A_PCol(8, 0);
    jg.A_SCol(1234);
    jg.w_IPNo = 2;
    jg.A_Line(0, 0, 1, 1);
    jg.A_Ten(1, 1);
    jg.A_Solid2(0, 0, 1, 1);
    const TJwwEntAttr& l = jg.EntLine[0].att;
    EXPECT_EQ(l.IPNo, 2);
    EXPECT_EQ(l.LGrp, 3);
    EXPECT_EQ(l.Lay, 4);
    EXPECT_EQ(l.Col, 5);
    EXPECT_EQ(l.Ltp, 6);
    EXPECT_EQ(l.Wid, 7);
    EXPECT_EQ(l.Attr, 2);
    EXPECT_EQ(jg.EntPnt[0].att.Col, 8);  // the point colour
    EXPECT_EQ(jg.EntSld2[0].att.Col, 5);
    EXPECT_EQ(jg.EntSld2[0].Color, 1234);
}

TEST(AppendStore, GrowsByThousand) {
    TJGdata jg;
    for (int k = 0; k < 999; ++k) jg.A_Ten(k, 0);
    EXPECT_EQ(jg.EntPnt.size(), 1000u);
    jg.A_Ten(999, 0);  // the 1000th
    EXPECT_EQ(jg.EntPnt.size(), 1000u);
    EXPECT_EQ(jg.EntNo.size(), 1000u);
    jg.A_Ten(1000, 0);  // the 1001st
    EXPECT_EQ(jg.EntPntN, 1001);
    EXPECT_EQ(jg.EntPnt.size(), 2000u);
    EXPECT_EQ(jg.EntNo.size(), 2000u);
    EXPECT_EQ(jg.EntPnt[1000].px, 1000);
    EXPECT_EQ(jg.EntPnt[999].px, 999);
    EXPECT_EQ(jg.EntNo[1000].no, 1000);
}

// ---- Forms with an explicit attribute record ----

TEST(AppendExplicit, RecordWinsOverRunningAndKindColours) {
    const TJwwEntAttr at{9, 1, 2, 3, 4, 5, 16};
    TJGdata jg;
    jg.Mojisyu[2].col = 7;
    jg.A_PCol(6, 0);
    jg.A_Mjs(2, 0, 0, 0, 0, 0);
    jg.A_Ten(at, 0, 0);
    jg.A_Mark(at, 0, 0, 1, 0, 1);
    jg.A_Text(at, 0, 0, 0, 1, 0, u"t");
    jg.A_Line(at, 0, 0, 1, 0);
    jg.A_Circle(at, 0, 0, 1);
    jg.A_Arc(at, 0, 0, 1, 0, 90, 1, 0);
    jg.A_Solid2(at, 0, 0, 1, 1);
    jg.A_Solid3(at, 0, 0, 1, 0, 1, 1);
    jg.A_Solid4(at, 0, 0, 1, 0, 1, 1, 0, 1);
    jg.A_SolidC(at, 0, 0, 1, 1, 0, 0, 360, 0);
    jg.A_SolidD(at, 0, 0, 1, 1, 0, 0, 360, 0);
    jg.A_SolidO(at, 0, 0, 2, 1, 0, 0, 360, 1);
    jg.A_SolidG(at, 0, 0, 2, 1, 0, 0, 360, 1);
    const TJwwEntAttr* got[] = {&jg.EntPnt[0].att,  &jg.EntMark[0].att, &jg.EntText[0].att, &jg.EntLine[0].att,
                                &jg.EntCirc[0].att, &jg.EntArc[0].att,  &jg.EntSld2[0].att, &jg.EntSld3[0].att,
                                &jg.EntSld4[0].att, &jg.EntSldC[0].att, &jg.EntSldE[0].att, &jg.EntSldO[0].att,
                                &jg.EntSldG[0].att};
    ASSERT_EQ(jg.EntN, 13);
    for (const TJwwEntAttr* a : got) {
        SCOPED_TRACE(a - got[0]);
        EXPECT_EQ(a->IPNo, 9);
        EXPECT_EQ(a->LGrp, 1);
        EXPECT_EQ(a->Lay, 2);
        EXPECT_EQ(a->Col, 3);
        EXPECT_EQ(a->Ltp, 4);
        EXPECT_EQ(a->Wid, 5);
        EXPECT_EQ(a->Attr, 16);
    }
}

// The dimension's text keeps its numbered text type's colour; with a free size it
// takes the record's.
TEST(AppendExplicit, DimensionTextColour) {
    const TJwwEntAttr at{0, 1, 2, 3, 4, 5, 0};
    struct {
        int32_t mjs, wantTextCol;
    } rows[] = {{2, 7}, {0, 3}};
    for (const auto& r : rows) {
        TJGdata jg;
        jg.Mojisyu[2].col = 7;
        jg.A_Mjs(r.mjs, 2, 2, 0, 8, 0);
        jg.A_Dim(at, 0, 0, 10, 0, 0, 1, 1, 0, u"");
        ASSERT_EQ(jg.EntDimN, 1);
        const TJwwEntDim& d = jg.EntDim[0];
        EXPECT_EQ(d.att.Col, 3);
        EXPECT_EQ(d.lin.att.Col, 3);
        EXPECT_EQ(d.lin.att.LGrp, 1);
        EXPECT_EQ(d.txt.att.Lay, 2);
        EXPECT_EQ(d.txt.att.Col, r.wantTextCol) << "text type " << r.mjs;
        EXPECT_EQ(d.txt.st, u"10");
    }
}

TEST(AppendExplicit, RefusedOrReducedKeepsTheRunningAttributes) {
    const TJwwEntAttr at{0, 9, 9, 9, 9, 9, 1};
    TJGdata jg;
    jg.A_Col(4, 0);
    const std::vector<size_t> before = StoreShape(jg);
    jg.A_Line(at, 0, 0, 0, 0);
    jg.A_Solid4(at, 0, 0, 5, 0, 0, 0, 5, 5);  // P3 = P1: nothing
    EXPECT_EQ(StoreShape(jg), before);

    // P2 = P1: a three-point solid, and the record is not applied to it.
    jg.A_Solid4(at, 0, 0, 0, 0, 5, 0, 5, 5);
    ASSERT_EQ(jg.EntSld3N, 1);
    EXPECT_EQ(jg.EntSld4N, 0);
    EXPECT_EQ(jg.EntSld3[0].att.Col, 4);
    EXPECT_EQ(jg.EntSld3[0].att.LGrp, 0);
}

// The record may be an entity of the store, even when the append moves the array.
TEST(AppendExplicit, RecordFromTheStoreItself) {
    TJGdata jg;
    jg.A_Col(6, 0);
    jg.A_Line(0, 0, 1, 0);
    jg.EntLine[0].att.Lay = 11;
    for (int k = 1; k <= 1000; ++k) jg.A_Line(jg.EntLine[0].att, 0, 0, k + 1, 0);
    EXPECT_EQ(jg.EntLine.size(), 2000u);
    EXPECT_EQ(jg.EntLine[1000].att.Lay, 11);
    EXPECT_EQ(jg.EntLine[1000].att.Col, 6);
}

// ---- Attribute setters ----

TEST(AppendSetters, Fallbacks) {
    TJGdata jg;
    jg.CurWid = 5;
    jg.CurFont = u"Host font";
    using F = int32_t TJGdata::*;
    struct {
        const char* what;
        std::function<void(TJGdata&)> call;
        F field;
        int32_t want;
    } rows[] = {
        {"SColRGB out of range", [](TJGdata& d) { d.A_SColRGB(300, 20, 10); }, &TJGdata::w_SlCol, 660480},
        {"SColRGB display", [](TJGdata& d) { d.A_SColRGB(300, 20, 10); }, &TJGdata::aSCol, 660480},
        {"SColRGB negative", [](TJGdata& d) { d.A_SColRGB(1, -1, 256); }, &TJGdata::w_SlCol, 1},
        {"SCol", [](TJGdata& d) { d.A_SCol(255); }, &TJGdata::aSCol, 255},
        {"SCol -1", [](TJGdata& d) { d.A_SCol(-1); }, &TJGdata::w_SlCol, 0},
        {"SCol -1 display", [](TJGdata& d) { d.A_SCol(-1); }, &TJGdata::aSCol, 0},
        {"SCol above FFFFFF", [](TJGdata& d) { d.A_SCol(0x1000000); }, &TJGdata::w_SlCol, 0},
        {"SCol FFFFFF", [](TJGdata& d) { d.A_SCol(0xFFFFFF); }, &TJGdata::w_SlCol, 0xFFFFFF},
        {"Wid -1", [](TJGdata& d) { d.A_Wid(-1); }, &TJGdata::w_Wid, 5},
        {"Wid 30001", [](TJGdata& d) { d.A_Wid(30001); }, &TJGdata::w_Wid, 0},
        {"Wid 30000", [](TJGdata& d) { d.A_Wid(30000); }, &TJGdata::w_Wid, 30000},
        {"Wid -2", [](TJGdata& d) { d.A_Wid(-2); }, &TJGdata::w_Wid, 0},
        {"Attr 24", [](TJGdata& d) { d.A_Attr(24); }, &TJGdata::w_Attr, 16},
        {"Attr 8", [](TJGdata& d) { d.A_Attr(8); }, &TJGdata::w_Attr, 8},
        {"Attr 31", [](TJGdata& d) { d.A_Attr(31); }, &TJGdata::w_Attr, 23},
        {"Attr 37", [](TJGdata& d) { d.A_Attr(37); }, &TJGdata::w_Attr, 5},
        {"Mbs 9", [](TJGdata& d) { d.A_Mbs(9); }, &TJGdata::w_Mbs, 0},
        {"Mbs 8", [](TJGdata& d) { d.A_Mbs(8); }, &TJGdata::w_Mbs, 8},
        {"Col list 12", [](TJGdata& d) { d.A_Col(12, 1); }, &TJGdata::w_Col, 103},
        {"Col display", [](TJGdata& d) { d.A_Col(8, 0); }, &TJGdata::aCol, PackRGB(255, 0, 128)},
        {"PCol list 0", [](TJGdata& d) { d.CurCol = 4, d.A_PCol(0, 1); }, &TJGdata::w_PtCol, 4},
        {"Ltp list 20", [](TJGdata& d) { d.A_Ltp(20, 1); }, &TJGdata::w_Ltp, 32},
        {"Ltp 20", [](TJGdata& d) { d.A_Ltp(20, 0); }, &TJGdata::w_Ltp, 20},
        {"LGrp unchecked", [](TJGdata& d) { d.A_LGrp(99); }, &TJGdata::w_LGrp, 99},
    };
    for (const auto& r : rows) {
        TJGdata d;
        d.CurWid = 5;
        r.call(d);
        EXPECT_EQ(d.*r.field, r.want) << r.what;
    }

    jg.A_Font(u"<>");
    EXPECT_EQ(jg.w_Font, u"Host font");
    jg.A_Font(u"Other");
    EXPECT_EQ(jg.w_Font, u"Other");
    jg.A_Font(u"");
    EXPECT_EQ(jg.w_Font, u"Host font");
}

TEST(AppendSetters, TextTypeOutOfRangeUsesTheHosts) {
    struct {
        int32_t curMjs;
        int32_t wantMjs;
        double wantW;
        int32_t wantCol;
    } rows[] = {{0, 0, 2.5, 6}, {4, 4, 1, 3}};
    for (const auto& r : rows) {
        TJGdata jg;
        jg.CurMjs = r.curMjs;
        jg.CurMjsW = 2.5;
        jg.CurMjsC = 6;
        jg.A_Mjs(11, 1, 1, 0, 3, 0);
        EXPECT_EQ(jg.w_Mjs, r.wantMjs);
        EXPECT_EQ(jg.w_MjsW, r.wantW);
        EXPECT_EQ(jg.w_MjsC, r.wantCol);
        EXPECT_EQ(jg.aCol, jg.GetColorDisp(r.wantCol));
    }
    TJGdata jg;
    jg.A_Mjs(0, 1, 2, 3, 12, 1);  // list position 12: colour 103
    EXPECT_EQ(jg.w_MjsC, 103);
    EXPECT_EQ(jg.w_MjsD, 3);
}

// A setter changes the running value but not the flags: a command with the same
// value afterwards writes nothing once its first line has been written.
TEST(AppendSetters, LeaveTheWriteFlagsAlone) {
    TJGdata jg;
    jg.S_Init();
    jg.S_Col(3, 0);
    jg.A_Col(5, 0);
    jg.S_Col(5, 0);
    jg.A_LGrp(4);
    jg.S_LGrp(4);  // the group flag is still set after S_Init: written
    EXPECT_EQ(BufferLines(jg), (TLines{u"lc3", u"lg4"}));
}

TEST(AppendCopy, CopiesAllSevenFields) {
    TJGdata jg;
    TJwwEntAttr a{};
    jg.CopyEntAttr(a, TJwwEntAttr{1, 2, 3, 4, 5, 6, 7});
    EXPECT_EQ(a.IPNo, 1);
    EXPECT_EQ(a.LGrp, 2);
    EXPECT_EQ(a.Lay, 3);
    EXPECT_EQ(a.Col, 4);
    EXPECT_EQ(a.Ltp, 5);
    EXPECT_EQ(a.Wid, 6);
    EXPECT_EQ(a.Attr, 7);
}

// An appended entity is echoed like one read from the host.
TEST(AppendEcho, AppendedEntitiesEchoLikeReadOnes) {
    TJGdata jg;
    jg.A_LGrp(1);
    jg.A_Lay(2);
    jg.A_Col(3, 0);
    jg.A_Ltp(4, 0);
    jg.A_Attr(4);
    jg.A_Dim(0, 0, 3, 4, 1, 1, 1, 0, u"");
    jg.A_SColRGB(0, 255, 0);
    jg.A_Col(10, 0);
    jg.A_Solid2(0, 0, 1, 1);
    jg.S_Init();
    jg.S_EntAll(-1, -1, -1, -1, -1, -1, -1, -1);
    EXPECT_EQ(BufferLines(jg),
              (TLines{u"lg1", u"ly2", u"lc3", u"lt4", u"cn1", u"cc0", u"cn\"$<ＭＳ ゴシック>", u"z3", u"msg",
                      u"0 0 3 4", u"cs 1 1 1 0 \"5", u"lc10 65280", u"z3", u"sl 0 0 1 1", u"lg0", u"ly0"}));
}

}  // namespace
