// Geometry commands: the lines each call writes, and the degenerate entities it drops.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "WriterFixture.h"

namespace {

// name labels a failing row, and run issues calls on a fresh store. want lists the expected buffer
// lines and is empty when every call is dropped.
struct TCall {
    const char* name;
    std::function<void(TJGdata&)> run;
    TLines want;
};

// Each row gets a new TJGdata and its own S_Init, so no attribute cache or pending polyline
// carries over from one row to the next.
void RunCalls(const std::vector<TCall>& rows) {
    for (const TCall& r : rows) {
        TJGdata jg;
        jg.S_Init();
        r.run(jg);
        EXPECT_EQ(BufferLines(jg), r.want) << r.name;
    }
}

}  // namespace

// The tolerance is 1e-10: ends 5e-11 apart on each axis are dropped, while ends exactly 1e-10
// apart make a line. Numbers keep at most 15 significant digits, so 0.1 + 0.2 prints as 0.3 and
// 0.00001 as 1E-5. 1e15 switches to E notation while 999999999999999 does not, and negative zero
// prints as 0.
TEST(GeomCommands, LinesPointsMarkers) {
    RunCalls({
        {"line", [](TJGdata& j) { j.S_Line(0, 0, 100, 0); }, {u"0 0 100 0"}},
        {"coincident ends", [](TJGdata& j) { j.S_Line(1, 1, 1, 1); }, {}},
        {"ends closer than the tolerance", [](TJGdata& j) { j.S_Line(0, 0, 5e-11, -5e-11); }, {}},
        {"one tolerance apart is a line", [](TJGdata& j) { j.S_Line(0, 0, 1e-10, 0); }, {u"0 0 1E-10 0"}},
        {"number format", [](TJGdata& j) { j.S_Line(-0.5, 0, 0.00001, 2); }, {u"-0.5 0 1E-5 2"}},
        {"negative zero and large values",
         [](TJGdata& j) { j.S_Line(-0.0, 1e15, 999999999999999, 0.1 + 0.2); },
         {u"0 1E15 999999999999999 0.3"}},
        {"point", [](TJGdata& j) { j.S_Ten(1.5, 2); }, {u"pt 1.5 2"}},
        {"point at the origin", [](TJGdata& j) { j.S_Ten(0, 0); }, {u"pt 0 0"}},
        {"marker code out of range, zero size", [](TJGdata& j) { j.S_Mark(0, 0, 0, 45, 20); }, {u"pt 0 0 1 45 -3"}},
        {"marker codes at the limits",
         [](TJGdata& j) {
             // Codes -7 to 11 pass, while -8, 12 and 20 are replaced by -3. A size of 0 or 1e-11
             // becomes 1, but -0.5 is kept.
             j.S_Mark(0, 0, 2, 0, -7);
             j.S_Mark(0, 0, 2, 0, 11);
             j.S_Mark(0, 0, 2, 0, -8);
             j.S_Mark(0, 0, 2, 0, 12);
         },
         {u"pt 0 0 2 0 -7", u"pt 0 0 2 0 11", u"pt 0 0 2 0 -3", u"pt 0 0 2 0 -3"}},
        {"negative and tiny size factors",
         [](TJGdata& j) {
             j.S_Mark(1, 2, -0.5, -30, 0);
             j.S_Mark(1, 2, 1e-11, 0, 1);
         },
         {u"pt 1 2 -0.5 -30 0", u"pt 1 2 1 0 1"}},
    });
}

TEST(GeomCommands, CirclesAndArcs) {
    RunCalls({
        {"zero radius",
         [](TJGdata& j) {
             // Radius 0, a radius of exactly the tolerance 1e-10, and -5 are all dropped.
             j.S_Circle(0, 0, 0);
             j.S_Circle(0, 0, 1e-10);
             j.S_Circle(0, 0, -5);
         },
         {}},
        {"circle", [](TJGdata& j) { j.S_Circle(0, 0, 5); }, {u"ci 0 0 5"}},
        {"arc", [](TJGdata& j) { j.S_Arc(0, 0, 5, 0, 90, 1, 0); }, {u"ci 0 0 5 0 90 1 0"}},
        {"flat arc",
         [](TJGdata& j) {
             // A ratio of 0, or within 1e-10 of it, flattens the arc and drops it; a ratio of -1
             // is written as given.
             j.S_Arc(0, 0, 5, 0, 90, 0, 0);
             j.S_Arc(0, 0, 5, 0, 90, -1e-10, 0);
         },
         {}},
        {"negative ratio", [](TJGdata& j) { j.S_Arc(0, 0, 5, 0, 90, -1, 0); }, {u"ci 0 0 5 0 90 -1 0"}},
        {"arc without radius", [](TJGdata& j) { j.S_Arc(0, 0, 0, 0, 90, 1, 0); }, {}},
        {"elliptic arc", [](TJGdata& j) { j.S_Arc(-1.25, 3, 10, 270, 45, 0.5, 30); }, {u"ci -1.25 3 10 270 45 0.5 30"}},
    });
}

TEST(GeomCommands, Texts) {
    RunCalls({
        {"dimension-style text", [](TJGdata& j) { j.S_Text(2, 10, 20, 1, 0, u"123"); }, {u"cs 10 20 1 0 \"123"}},
        {"kinds that have no key use ch",
         [](TJGdata& j) {
             // Kind 0 is ch. Kinds 10 and -1 have no key of their own and fall back to ch.
             j.S_Text(0, 0, 0, 1, 0, u"a");
             j.S_Text(10, 0, 0, 1, 0, u"a");
             j.S_Text(-1, 0, 0, 1, 0, u"a");
         },
         {u"ch 0 0 1 0 \"a", u"ch 0 0 1 0 \"a", u"ch 0 0 1 0 \"a"}},
        {"blank texts",
         [](TJGdata& j) {
             // Texts made only of blanks, ideographic spaces or tabs, and the empty text, are
             // dropped. A non-blank text keeps its leading blanks and any inner quotation marks.
             j.S_Text(1, 0, 0, 1, 0, u"   ");
             j.S_Text(1, 0, 0, 1, 0, u"\u3000\u3000");
             j.S_Text(1, 0, 0, 1, 0, u" \t\u3000");
             j.S_Text(1, 0, 0, 1, 0, u"");
         },
         {}},
        {"leading blanks and quotation marks kept",
         [](TJGdata& j) { j.S_Text(1, 0, 0, 0, 1, u"  \"a\" b "); },
         {u"cv 0 0 0 1 \"  \"a\" b "}},
        {"no direction",
         [](TJGdata& j) {
             // Directions (0, 0) and (1e-10, -1e-10) are dropped, while (0, 2e-10) is written.
             j.S_Text(1, 0, 0, 0, 0, u"a");
             j.S_Text(1, 0, 0, 1e-10, -1e-10, u"a");
         },
         {}},
        {"small direction is enough",
         [](TJGdata& j) { j.S_Text(3, 0, 0, 0, 2e-10, u"寸法"); },
         {u"cr 0 0 0 2E-10 \"寸法"}},
        // A break would end the command line and hand the rest to the host as a command.
        {"line breaks become blanks",
         [](TJGdata& j) { j.S_Text(0, 0, 0, 1, 0, u"a\r\nlc5\nb\rc"); },
         {u"ch 0 0 1 0 \"a  lc5 b c"}},
    });
}

TEST(GeomCommands, TextKindKeys) {
    const char16_t* keys[] = {u"ch", u"cv", u"cs", u"cr", u"co", u"cp", u"ct", u"ck", u"cz", u"c2"};
    TJGdata jg;
    jg.S_Init();
    TLines want;
    for (int32_t no = 0; no <= 9; ++no) {
        // Kind no selects keys[no], so the ten calls write one line of each key, in order.
        jg.S_Text(no, 1, 2, 3, 4, u"x");
        want.push_back(std::u16string(keys[no]) + u" 1 2 3 4 \"x");
    }
    EXPECT_EQ(BufferLines(jg), want);
}

TEST(GeomCommands, Dimensions) {
    // An empty or blank text is replaced by the line's length: 100, or 5 for (0,0)-(3,4).
    // Coordinates keep 15 significant digits (0.333333333333333), but the length text keeps ten
    // decimals (0.3333333333). Coincident ends or a zero text direction drop all three lines.
    RunCalls({
        {"length as the text",
         [](TJGdata& j) { j.S_Dim(0, 0, 100, 0, 50, 2, 1, 0, u""); },
         {u"msg", u"0 0 100 0", u"cs 50 2 1 0 \"100"}},
        {"given text",
         [](TJGdata& j) { j.S_Dim(0, 0, 100, 0, 50, 2, 1, 0, u" 1,000mm"); },
         {u"msg", u"0 0 100 0", u"cs 50 2 1 0 \" 1,000mm"}},
        {"blank text counts as none",
         [](TJGdata& j) { j.S_Dim(0, 0, 3, 4, 0, 0, 0, 1, u" \u3000"); },
         {u"msg", u"0 0 3 4", u"cs 0 0 0 1 \"5"}},
        {"a third",
         [](TJGdata& j) { j.S_Dim(0, 0, 1.0 / 3, 0, 0, 0, 1, 0, u""); },
         {u"msg", u"0 0 0.333333333333333 0", u"cs 0 0 1 0 \"0.3333333333"}},
        {"line breaks in the text become blanks",
         [](TJGdata& j) { j.S_Dim(0, 0, 1, 0, 0, 0, 1, 0, u"1\nhq"); },
         {u"msg", u"0 0 1 0", u"cs 0 0 1 0 \"1 hq"}},
        {"coincident ends", [](TJGdata& j) { j.S_Dim(5, 5, 5, 5, 0, 0, 1, 0, u"x"); }, {}},
        {"no text direction", [](TJGdata& j) { j.S_Dim(0, 0, 1, 0, 0, 0, 0, 0, u"x"); }, {}},
    });
}

TEST(GeomCommands, CornerSolids) {
    // Any repeat among three corners drops the solid. With four corners, a repeat removes a corner
    // and the rest is written as three: P2 on P1 keeps P1 P3 P4, P3 on P2 keeps P1 P2 P4, and P4
    // on P1 or on P3 keeps P1 P2 P3. P3 on P1, P4 on P2, or both P2 on P1 and P4 on P3 drop the
    // solid.
    RunCalls({
        {"two points", [](TJGdata& j) { j.S_Solid2(0, 0, 5, 5); }, {u"sl 0 0 5 5"}},
        {"two coincident points", [](TJGdata& j) { j.S_Solid2(1, 2, 1, 2); }, {}},
        {"three points", [](TJGdata& j) { j.S_Solid3(0, 0, 5, 0, 5, 5); }, {u"sl 0 0 5 0 5 5"}},
        {"three with a repeat",
         [](TJGdata& j) {
             j.S_Solid3(0, 0, 0, 0, 5, 5);
             j.S_Solid3(0, 0, 5, 5, 5, 5);
             j.S_Solid3(0, 0, 5, 5, 0, 0);
         },
         {}},
        {"four distinct", [](TJGdata& j) { j.S_Solid4(0, 0, 5, 0, 5, 5, 0, 5); }, {u"sl 0 0 5 0 5 5 0 5"}},
        {"P2 on P1", [](TJGdata& j) { j.S_Solid4(0, 0, 0, 0, 5, 5, 0, 5); }, {u"sl 0 0 5 5 0 5"}},
        {"P3 on P1", [](TJGdata& j) { j.S_Solid4(0, 0, 5, 0, 0, 0, 0, 5); }, {}},
        {"P4 on P1", [](TJGdata& j) { j.S_Solid4(0, 0, 5, 0, 5, 5, 0, 0); }, {u"sl 0 0 5 0 5 5"}},
        {"P3 on P2", [](TJGdata& j) { j.S_Solid4(0, 0, 5, 0, 5, 0, 0, 5); }, {u"sl 0 0 5 0 0 5"}},
        {"P4 on P2", [](TJGdata& j) { j.S_Solid4(0, 0, 5, 0, 5, 5, 5, 0); }, {}},
        {"P4 on P3", [](TJGdata& j) { j.S_Solid4(0, 0, 5, 0, 5, 5, 5, 5); }, {u"sl 0 0 5 0 5 5"}},
        {"P2 on P1 and P4 on P3 collapses further", [](TJGdata& j) { j.S_Solid4(0, 0, 0, 0, 5, 5, 5, 5); }, {}},
    });
}

TEST(GeomCommands, RoundSolids) {
    RunCalls({
        {"fill codes of sc",
         [](TJGdata& j) {
             // Of the codes tried, sc writes -1, 0, 5 and 100 and drops 1, -2 and 99.
             for (int32_t cod : {-1, 0, 5, 100, 1, -2, 99}) j.S_SolidC(0, 0, 5, 1, 0, 0, 360, cod);
         },
         {u"sc 0 0 5 1 0 0 360 -1", u"sc 0 0 5 1 0 0 360 0", u"sc 0 0 5 1 0 0 360 5", u"sc 0 0 5 1 0 0 360 100"}},
        {"fill codes of se",
         [](TJGdata& j) {
             // se writes codes 0 and 100 and drops 5 and -1.
             for (int32_t cod : {0, 100, 5, -1}) j.S_SolidD(1, 2, 3, 0.5, 10, 20, 30, cod);
         },
         {u"se 1 2 3 0.5 10 20 30 0", u"se 1 2 3 0.5 10 20 30 100"}},
        {"flat or empty",
         [](TJGdata& j) {
             // A radius or ratio of 0, or one within 1e-10 of it, writes nothing.
             j.S_SolidC(0, 0, 0, 1, 0, 0, 360, 0);
             j.S_SolidC(0, 0, 5, 0, 0, 0, 360, 0);
             j.S_SolidD(0, 0, 1e-10, 1, 0, 0, 360, 0);
             j.S_SolidD(0, 0, 5, 1e-10, 0, 0, 360, 0);
         },
         {}},
        {"rings",
         [](TJGdata& j) {
             j.S_SolidO(0, 0, 5, 1, 0, 0, 360, 2);
             j.S_SolidG(0, 0, 5, -1, 0, 0, 360, 4.5);
         },
         {u"so 0 0 5 1 0 0 360 2", u"sg 0 0 5 -1 0 0 360 4.5"}},
        {"bad rings",
         [](TJGdata& j) {
             using TRing = void (TJGdata::*)(double, double, double, double, double, double, double, double);
             // For both ring kinds the inner radius must be positive and below the outer radius by
             // more than the tolerance. A flat ratio or a zero outer radius also drops the ring,
             // while a ratio of -1 is written, as the sg row above shows.
             for (TRing f : {&TJGdata::S_SolidO, &TJGdata::S_SolidG}) {
                 (j.*f)(0, 0, 5, 1, 0, 0, 360, 5);          // inner radius equals the outer one
                 (j.*f)(0, 0, 5, 1, 0, 0, 360, 0);          // no inner radius
                 (j.*f)(0, 0, 5, 1, 0, 0, 360, 5 - 1e-11);  // within the tolerance of the outer one
                 (j.*f)(0, 0, 5, 1, 0, 0, 360, 6);          // larger than the outer one
                 (j.*f)(0, 0, 5, 0, 0, 0, 360, 2);          // flat
                 (j.*f)(0, 0, 0, 1, 0, 0, 360, -1);         // no radius
             }
         },
         {}},
    });
}

TEST(GeomCommands, Polylines) {
    RunCalls({
        {"nothing pending", [](TJGdata& j) { j.S_PLine(); }, {}},
        {"one segment is a plain line",
         [](TJGdata& j) {
             // A single pending segment is written bare, without a pl frame.
             j.S_PLineSet(0, 0, 10, 0);
             j.S_PLine();
         },
         {u"0 0 10 0"}},
        {"coincident segments leave the frame",
         [](TJGdata& j) {
             // Each coincident segment is dropped, but the pl and # frame is still written.
             j.S_PLineSet(1, 1, 1, 1);
             j.S_PLineSet(2, 2, 2, 2);
             j.S_PLine();
         },
         {u"pl", u"#"}},
        {"written twice until reset",
         [](TJGdata& j) {
             j.S_PLineSet(0, 0, 10, 0);
             j.S_PLineSet(10, 0, 10, 10);
             // S_PLine leaves the pending segments in place, so a second call writes them again
             // until S_PLineReset empties them. After that, a single new segment is written as a
             // plain line.
             j.S_PLine();
             j.S_PLine();
             j.S_PLineReset();
             j.S_PLine();
             j.S_PLineSet(5, 5, 6, 6);
             j.S_PLine();
         },
         {u"pl", u"0 0 10 0", u"10 0 10 10", u"#", u"pl", u"0 0 10 0", u"10 0 10 10", u"#", u"5 5 6 6"}},
        {"framing by hand",
         [](TJGdata& j) {
             // S_PLineStart and S_PLineEnd write the frame around lines issued by hand in between.
             j.S_PLineStart();
             j.S_Line(0, 0, 1, 1);
             j.S_PLineEnd();
         },
         {u"pl", u"0 0 1 1", u"#"}},
    });
}

TEST(GeomCommands, PendingPolylineGrowsOneEntryPerSegment) {
    TJGdata jg;
    jg.S_PLineSet(0, 0, 1, 0);
    jg.S_PLineSet(1, 0, 1, 1);
    // t_PLine holds one entry per segment with its end coordinates, and t_PLineN counts the
    // entries; reset clears both.
    EXPECT_EQ(jg.t_PLineN, 2);
    EXPECT_EQ(jg.t_PLine.size(), 2u);
    EXPECT_EQ(jg.t_PLine[1].y2, 1);
    jg.S_PLineReset();
    EXPECT_EQ(jg.t_PLineN, 0);
    EXPECT_TRUE(jg.t_PLine.empty());
}

// Values that are not finite numbers place nothing the host can draw: no line (every
// command and position: NonFinite_test.cpp).
TEST(GeomCommands, NonFiniteValuesWriteNothing) {
    const double inf = std::numeric_limits<double>::infinity();
    // A single infinite coordinate, or a NaN centre, is enough to drop the entity.
    RunCalls({
        {"infinite end", [&](TJGdata& j) { j.S_Line(0, 0, inf, -inf); }, {}},
        {"not a number", [](TJGdata& j) { j.S_Circle(std::nan(""), 0, 1); }, {}},
    });
}
