// The writer and the reader speak one grammar: every command's lines, saved as an
// answer and read back as the host's file, give the entity and the running
// attributes that were written.
#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <memory>
#include <thread>

#include "JwwGaibu.h"
#include "MyFunc.h"
#include "TempFolder.h"

namespace {

// Awkward values: negative zero, the smallest fixed-form step, the first
// scientific magnitude, fifteen significant digits.
constexpr double kNegZero = -0.0, kTiny = 1e-5, kHuge = 1e15, kLong = 123456.789012345, kLongNeg = -98765.4321098765,
                 kSmallSci = 1.23456789012345e-7;

// Each case its own folder: ctest runs the cases as processes side by side, and one
// that read another's answer would check the wrong entities.
class RoundTripTest : public ::testing::Test {
   protected:
    // A case whose folder has no path stops before any file is written.
    void SetUp() override { ASSERT_FALSE(folder.Path.empty()); }
    // Writes with the given commands, saves in the given encoding and reads the file back.
    std::unique_ptr<TJGdata> Trip(const std::function<void(TJGdata&)>& write, bool utf8) {
        // The writer and the reader are separate objects, so what the checks see can only come
        // from the file.
        TJGdata w;
        w.S_Init();
        // The encoding is set before writing; the reader is not told it, and the check after
        // opening shows it found the same one.
        w.MojiCode = utf8;
        write(w);
        // Every trip uses the same name in this case's folder, so each save overwrites the answer
        // read by the trip before.
        const std::u16string fn = folder.File("JWC_TEMP.TXT").u16string();
        // EXPECT rather than ASSERT, as ASSERT cannot return a value; the reader is returned even
        // after a failure, so the row's own checks still report.
        EXPECT_TRUE(w.SaveTempFile(fn));
        auto r = std::make_unique<TJGdata>();
        EXPECT_TRUE(r->OpenTempFile(fn));
        EXPECT_EQ(r->MojiCode, utf8);
        return r;
    }
    TTempFolder folder;
};

// Checks that the answer read back holds this one entity; a check of its fields must
// stop when it does not (ASSERT_NO_FATAL_FAILURE), as the entity's array is then empty.
void ExpectOnly(const TJGdata& r, int32_t kind) {
    // With a count other than one, the field checks after this must not run, since they would
    // index an empty array.
    ASSERT_EQ(r.EntN, 1);
    // EntNo[0] ties the first entity read to its kind (yn) and to its index in that kind's array
    // (no).
    EXPECT_EQ(r.EntNo[0].yn, kind);
    EXPECT_EQ(r.EntNo[0].no, 0);
}

struct TEntityRow {
    const char* name;
    std::function<void(TJGdata&)> write;
    std::function<void(const TJGdata&)> check;
};

}  // namespace

TEST_F(RoundTripTest, EveryGeometryCommand) {
    const std::vector<TEntityRow> rows = {
        {"line", [](TJGdata& w) { w.S_Line(kNegZero, kTiny, kHuge, kLong); },
         [](const TJGdata& r) {
             // ASSERT_NO_FATAL_FAILURE ends the check lambda when ExpectOnly failed.
             ASSERT_NO_FATAL_FAILURE(ExpectOnly(r, kEntLine));
             const TJwwEntLine& e = r.EntLine[0];
             EXPECT_EQ(e.CrvNo, 0);
             // kNegZero was written; -0.0 == 0 in a double comparison, so this check does not look
             // at the sign.
             EXPECT_EQ(e.x1, 0);
             // Exact equality: the text form must carry enough digits to give back the same
             // double, e.g. kLong's fifteen significant digits.
             EXPECT_EQ(e.y1, kTiny);
             EXPECT_EQ(e.x2, kHuge);
             EXPECT_EQ(e.y2, kLong);
         }},
        {"point", [](TJGdata& w) { w.S_Ten(kLongNeg, kSmallSci); },
         [](const TJGdata& r) {
             ASSERT_NO_FATAL_FAILURE(ExpectOnly(r, kEntPnt));
             EXPECT_EQ(r.EntPnt[0].px, kLongNeg);
             EXPECT_EQ(r.EntPnt[0].py, kSmallSci);
         }},
        {"marker", [](TJGdata& w) { w.S_Mark(1e-4, -2.5, 0.75, -33.3333333333333, -7); },
         [](const TJGdata& r) {
             ASSERT_NO_FATAL_FAILURE(ExpectOnly(r, kEntMark));
             const TJwwEntMark& e = r.EntMark[0];
             EXPECT_EQ(e.px, 1e-4);
             EXPECT_EQ(e.py, -2.5);
             EXPECT_EQ(e.bai, 0.75);
             EXPECT_EQ(e.ang, -33.3333333333333);
             EXPECT_EQ(e.cod, -7);
         }},
        {"circle", [](TJGdata& w) { w.S_Circle(kHuge, kNegZero, kTiny); },
         [](const TJGdata& r) {
             ASSERT_NO_FATAL_FAILURE(ExpectOnly(r, kEntCircle));
             EXPECT_EQ(r.EntCirc[0].cx, kHuge);
             EXPECT_EQ(r.EntCirc[0].cy, 0);
             EXPECT_EQ(r.EntCirc[0].cr, kTiny);
         }},
        {"arc", [](TJGdata& w) { w.S_Arc(kLong, kLongNeg, 12.5, 359.999999999999, 1e-5, -0.5, kNegZero); },
         [](const TJGdata& r) {
             ASSERT_NO_FATAL_FAILURE(ExpectOnly(r, kEntArc));
             const TJwwEntArc& e = r.EntArc[0];
             EXPECT_EQ(e.cx, kLong);
             EXPECT_EQ(e.cy, kLongNeg);
             EXPECT_EQ(e.cr, 12.5);
             // Fifteen significant digits, just below a full turn, come back unchanged.
             EXPECT_EQ(e.sa, 359.999999999999);
             EXPECT_EQ(e.ea, 1e-5);
             EXPECT_EQ(e.he, -0.5);
             EXPECT_EQ(e.ka, 0);
         }},
        {"text with quotation marks and blanks",
         [](TJGdata& w) { w.S_Text(7, kLong, kTiny, kNegZero, -1, u"  \"引用\" a=b \""); },
         [](const TJGdata& r) {
             ASSERT_NO_FATAL_FAILURE(ExpectOnly(r, kEntText));
             const TJwwEntText& e = r.EntText[0];
             EXPECT_EQ(e.no, 7);
             EXPECT_EQ(e.x1, kLong);
             EXPECT_EQ(e.y1, kTiny);
             EXPECT_EQ(e.x2, 0);
             EXPECT_EQ(e.y2, -1);
             EXPECT_EQ(e.st, u"  \"引用\" a=b \"");
         }},
        {"Japanese text led by a full-width blank",
         [](TJGdata& w) { w.S_Text(0, 1, 2, 0.5, 0.866025403784439, u"\u3000寸法線ｱｲｳ"); },
         [](const TJGdata& r) {
             ASSERT_NO_FATAL_FAILURE(ExpectOnly(r, kEntText));
             EXPECT_EQ(r.EntText[0].no, 0);
             EXPECT_EQ(r.EntText[0].y2, 0.866025403784439);
             EXPECT_EQ(r.EntText[0].st, u"\u3000寸法線ｱｲｳ");
         }},
        {"dimension with its length", [](TJGdata& w) { w.S_Dim(kLongNeg, 0, 1.0 / 3, 0, 10, 2, 1, kNegZero, u""); },
         [](const TJGdata& r) {
             ASSERT_NO_FATAL_FAILURE(ExpectOnly(r, kEntDim));
             const TJwwEntDim& e = r.EntDim[0];
             EXPECT_EQ(e.lin.x1, kLongNeg);
             // 1.0 / 3 comes back as the fifteen-digit 0.333333333333333, not as 1.0 / 3.
             EXPECT_EQ(e.lin.x2, 0.333333333333333);
             EXPECT_EQ(e.txt.no, 2);
             EXPECT_EQ(e.txt.x1, 10);
             EXPECT_EQ(e.txt.y1, 2);
             EXPECT_EQ(e.txt.x2, 1);
             EXPECT_EQ(e.txt.st, u"98765.7654432098");
         }},
        {"dimension with its text", [](TJGdata& w) { w.S_Dim(0, 0, 0, 100, -3, 50, 0, 1, u" 1,000\""); },
         [](const TJGdata& r) {
             ASSERT_NO_FATAL_FAILURE(ExpectOnly(r, kEntDim));
             EXPECT_EQ(r.EntDim[0].lin.y2, 100);
             EXPECT_EQ(r.EntDim[0].txt.y2, 1);
             // Given text is kept as written, leading blank, comma and trailing quotation mark
             // included.
             EXPECT_EQ(r.EntDim[0].txt.st, u" 1,000\"");
         }},
        {"two-point solid", [](TJGdata& w) { w.S_Solid2(kTiny, kHuge, kLong, kNegZero); },
         [](const TJGdata& r) {
             ASSERT_NO_FATAL_FAILURE(ExpectOnly(r, kEntSld2));
             const TJwwEntSld2& e = r.EntSld2[0];
             EXPECT_EQ(e.x1, kTiny);
             EXPECT_EQ(e.y1, kHuge);
             EXPECT_EQ(e.x2, kLong);
             EXPECT_EQ(e.y2, 0);
         }},
        {"three-point solid", [](TJGdata& w) { w.S_Solid3(0, 0, kLong, 0, 0, kLongNeg); },
         [](const TJGdata& r) {
             ASSERT_NO_FATAL_FAILURE(ExpectOnly(r, kEntSld3));
             const TJwwEntSld3& e = r.EntSld3[0];
             EXPECT_EQ(e.x2, kLong);
             EXPECT_EQ(e.y3, kLongNeg);
         }},
        {"four-point solid", [](TJGdata& w) { w.S_Solid4(0, 0, 5, 0, 5, kSmallSci, kTiny, 5); },
         [](const TJGdata& r) {
             ASSERT_NO_FATAL_FAILURE(ExpectOnly(r, kEntSld4));
             const TJwwEntSld4& e = r.EntSld4[0];
             EXPECT_EQ(e.x2, 5);
             EXPECT_EQ(e.y3, kSmallSci);
             EXPECT_EQ(e.x4, kTiny);
             EXPECT_EQ(e.y4, 5);
         }},
        {"four corners reduced to three", [](TJGdata& w) { w.S_Solid4(0, 0, 5, 0, 5, 5, 5, 5); },
         [](const TJGdata& r) {
             ASSERT_NO_FATAL_FAILURE(ExpectOnly(r, kEntSld3));
             EXPECT_EQ(r.EntSld3[0].y3, 5);
         }},
        {"circular solid", [](TJGdata& w) { w.S_SolidC(kLong, 1, 2, 0.5, 30, kNegZero, 360, -1); },
         [](const TJGdata& r) {
             ASSERT_NO_FATAL_FAILURE(ExpectOnly(r, kEntSldC));
             const TJwwEntSldC& e = r.EntSldC[0];
             EXPECT_EQ(e.cx, kLong);
             EXPECT_EQ(e.cr, 2);
             EXPECT_EQ(e.he, 0.5);
             EXPECT_EQ(e.ka, 30);
             // Written as kNegZero, compared to 0.
             EXPECT_EQ(e.sa, 0);
             EXPECT_EQ(e.da, 360);
             EXPECT_EQ(e.fl, -1);
         }},
        {"circular solid, second form", [](TJGdata& w) { w.S_SolidD(0, 0, kHuge, 1, 0, 45, 90, 100); },
         [](const TJGdata& r) {
             ASSERT_NO_FATAL_FAILURE(ExpectOnly(r, kEntSldE));
             EXPECT_EQ(r.EntSldE[0].cr, kHuge);
             EXPECT_EQ(r.EntSldE[0].sa, 45);
             EXPECT_EQ(r.EntSldE[0].fl, 100);
         }},
        {"ring solid", [](TJGdata& w) { w.S_SolidO(1, 2, 10, 1, 0, 0, 360, kTiny); },
         [](const TJGdata& r) {
             ASSERT_NO_FATAL_FAILURE(ExpectOnly(r, kEntSldO));
             EXPECT_EQ(r.EntSldO[0].cr, 10);
             EXPECT_EQ(r.EntSldO[0].ri, kTiny);
         }},
        {"ring solid, second form", [](TJGdata& w) { w.S_SolidG(1, 2, kLong, -1, 15, 0, 180, 99.5); },
         [](const TJGdata& r) {
             ASSERT_NO_FATAL_FAILURE(ExpectOnly(r, kEntSldG));
             EXPECT_EQ(r.EntSldG[0].cr, kLong);
             EXPECT_EQ(r.EntSldG[0].he, -1);
             EXPECT_EQ(r.EntSldG[0].ri, 99.5);
         }},
    };
    // 17 rows in each of two encodings make 34 trips.
    for (bool utf8 : {false, true}) {
        for (const TEntityRow& row : rows) {
            SCOPED_TRACE(std::string(row.name) + (utf8 ? " (UTF-8)" : " (ANSI)"));
            auto r = Trip(row.write, utf8);
            row.check(*r);
        }
    }
}

TEST_F(RoundTripTest, PolylineGroup) {
    auto r = Trip(
        [](TJGdata& w) {
            // The two S_PLineSet segments joined by S_PLine come back as lines with CrvNo 1; the
            // S_Line after them gets 0, so the group does not spill onto the next line.
            w.S_PLineSet(0, 0, 10, 0);
            w.S_PLineSet(10, 0, 10, kLong);
            w.S_PLine();
            w.S_Line(1, 1, 2, 2);
        },
        false);
    ASSERT_EQ(r->EntLineN, 3);
    EXPECT_EQ(r->EntLine[0].CrvNo, 1);
    EXPECT_EQ(r->EntLine[1].CrvNo, 1);
    EXPECT_EQ(r->EntLine[1].y2, kLong);
    EXPECT_EQ(r->EntLine[2].CrvNo, 0);
}

TEST_F(RoundTripTest, LineAttributes) {
    auto r = Trip(
        [](TJGdata& w) {
            // WidF is set before S_Wid, and the reader must come back with WidF true as well.
            w.WidF = true;
            w.S_LGrp(3);
            w.S_Lay(10);
            w.S_Col(12, 1);
            w.S_Ltp(20, 1);
            w.S_Wid(250);
            w.S_Attr(5);
            w.S_Line(0, 0, 1, 0);
            w.S_Attr(31);
            w.S_Line(0, 0, 2, 0);
            w.S_Line(0, 0, 3, 0);
        },
        false);
    ASSERT_EQ(r->EntLineN, 3);
    const TJwwEntAttr& a = r->EntLine[0].att;
    EXPECT_EQ(a.LGrp, 3);
    EXPECT_EQ(a.Lay, 10);
    // S_Col(12, 1) reads back as 103 and S_Ltp(20, 1) as 32; these are the reader's values, not
    // the arguments as passed.
    EXPECT_EQ(a.Col, 103);
    EXPECT_EQ(a.Ltp, 32);
    EXPECT_EQ(a.Wid, 250);
    EXPECT_EQ(a.Attr, 5);
    // S_Attr(31) comes back as 1|2|4|16, which is 23: the 8 in 31 is not carried.
    EXPECT_EQ(r->EntLine[1].att.Attr, 1 | 2 | 4 | 16);
    // The third line reads back with Attr 0 though S_Attr(31) preceded the second, so that
    // attribute holds for the next line only.
    EXPECT_EQ(r->EntLine[2].att.Attr, 0);
    // The reader's running values keep the last group and colour that were read.
    EXPECT_EQ(r->w_LGrp, 3);
    EXPECT_EQ(r->w_Col, 103);
    EXPECT_TRUE(r->WidF);
}

TEST_F(RoundTripTest, TextAttributes) {
    for (bool utf8 : {false, true}) {
        auto r = Trip(
            [](TJGdata& w) {
                w.S_Mjs(0, 2.5, 3, 0.125, 4, 0);
                w.S_Mbs(5);
                w.S_Font(u"ＭＳ 明朝");
                w.S_Text(1, 0, 0, 1, 0, u"a");
                w.S_Mjs(3, 0, 0, 0, 0, 0);
                w.S_Mbs(9);
                w.S_Text(1, 0, 0, 1, 0, u"b");
            },
            utf8);
        // Both lines of the writer above are read back in each encoding.
        ASSERT_EQ(r->EntTextN, 2);
        const TJwwEntText& t = r->EntText[0];
        EXPECT_EQ(t.cn, 0);
        EXPECT_EQ(t.mw, 2.5);
        EXPECT_EQ(t.mh, 3);
        EXPECT_EQ(t.md, 0.125);
        EXPECT_EQ(t.att.Col, 4);
        EXPECT_EQ(t.cc, 5);
        EXPECT_EQ(t.fo, u"ＭＳ 明朝");
        const TJwwEntText& u = r->EntText[1];
        // The second text has cn 3 and cc 0 although S_Mbs(9) came before it.
        EXPECT_EQ(u.cn, 3);
        EXPECT_EQ(u.cc, 0);
        // The font was set once yet holds for the second text and remains the reader's current
        // font.
        EXPECT_EQ(u.fo, u"ＭＳ 明朝");
        EXPECT_EQ(r->CurFont, u"ＭＳ 明朝");
    }
}

TEST_F(RoundTripTest, PointAndSolidColours) {
    auto r = Trip(
        [](TJGdata& w) {
            w.S_Col(5, 0);
            w.S_PCol(6, 0);
            w.S_Ten(1, 1);
            w.S_Mark(1, 1, 1, 0, 2);
            w.S_SColRGB(1, 2, 3);
            w.S_Solid2(0, 0, 1, 1);
            w.S_Col(5, 0);
            w.S_Line(0, 0, 1, 0);
        },
        false);
    ASSERT_EQ(r->EntPntN, 1);
    // S_PCol(6) overrides S_Col(5) for the point and the marker.
    EXPECT_EQ(r->EntPnt[0].att.Col, 6);
    ASSERT_EQ(r->EntMarkN, 1);
    EXPECT_EQ(r->EntMark[0].att.Col, 6);
    ASSERT_EQ(r->EntSld2N, 1);
    // The RGB bytes are packed red + green * 256 + blue * 65536: 1 + 512 + 196608 = 197121.
    EXPECT_EQ(r->EntSld2[0].Color, 1 + 2 * 256 + 3 * 65536);
    EXPECT_EQ(r->EntSld2[0].att.Col, 10);
    ASSERT_EQ(r->EntLineN, 1);
    // After S_Col(5, 0) the line reads back with colour 5 again, after the point colour and solid
    // colour in between.
    EXPECT_EQ(r->EntLine[0].att.Col, 5);
}

// The host's file replaced or removed by another program while it is read: each read
// finds one whole answer or none, never a mixture, and never fails otherwise.
TEST_F(RoundTripTest, ReadWhileAnotherProgramReplacesTheFile) {
    const std::u16string fn = folder.File("JWC_TEMP.TXT").u16string();
    std::string one, three;
    for (double x : {1.0, 2.0, 3.0}) {
        TJGdata w;
        w.S_Init();
        // Line k of an answer with x lines ends at (x, k), so every line shows which answer it
        // came from.
        for (double k = 1; k <= x; ++k) w.S_Line(0, 0, x, k);
        ASSERT_TRUE(w.SaveTempFile(fn));
        (x == 1 ? one : three) = ReadBytes(folder.File("JWC_TEMP.TXT"));
    }
    std::atomic<bool> done{false};
    // In turn, the other thread writes the one-line answer, writes the three-line answer, and
    // removes the file, until done is set.
    std::thread other([&] {
        for (int i = 0; !done; ++i) {
            if (i % 3 == 2)
                RemoveFile(fn);
            else
                ReplaceFileAtomically(fn, i % 3 == 0 ? one : three);
        }
    });
    int32_t found = 0;
    for (int i = 0; i < 2000; ++i) {
        TJGdata r;
        // A read that fails must leave no entities behind.
        if (!r.OpenTempFile(fn)) {
            EXPECT_EQ(r.EntN, 0);
            continue;
        }
        ++found;
        // Any count but 1 or 3 can only come from parts of two answers.
        if (r.EntLineN != 1 && r.EntLineN != 3) {
            ADD_FAILURE() << "a mixture of answers: " << r.EntLineN << " lines";
            continue;
        }
        EXPECT_EQ(r.EntN, r.EntLineN);
        for (int32_t k = 0; k < r.EntLineN; ++k) {
            EXPECT_EQ(r.EntLine[static_cast<size_t>(k)].x2, r.EntLineN);
            EXPECT_EQ(r.EntLine[static_cast<size_t>(k)].y2, k + 1);
        }
    }
    // The thread is stopped and joined before the folder goes out of scope.
    done = true;
    other.join();
    // At least one read must have found a file, or none of the checks above ran.
    EXPECT_GT(found, 0);
}
