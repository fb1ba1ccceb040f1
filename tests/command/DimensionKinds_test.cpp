// The vertical and aligned commands: the direction each measures along, and their whole
// answers; everything after that direction is the horizontal command's (Dimension_test.cpp).
#include <algorithm>
#include <cmath>
#include <functional>
#include <iterator>
#include <sstream>

#include "Dimension.h"
#include "FormTestKit.h"

namespace {

using K = TDimKind;

// The host's axis angle and indicated points 1 and 2.
void SetHost(TJGdata& jg, double axis, double x1, double y1, double x2, double y2) {
    jg.Jikukaku = axis;
    jg.IPoints.resize(4);
    jg.IPoints[1].x = x1;
    jg.IPoints[1].y = y1;
    jg.IPoints[2].x = x2;
    jg.IPoints[2].y = y2;
}

// The horizontal command keeps the axis angle as it is, the vertical one adds exactly 90
// (past 360 too: it is normalised later, where the text angle is), whatever the points.
TEST(MeasuredDirection, AlongAndAcrossTheAxis) {
    const double axes[] = {0, 30, 90, 180, 300};
    const double points[][2] = {{40, 30}, {-40, 30}, {-40, -30}, {40, -30}};
    for (double axis : axes)
        for (const auto& p : points) {
            TJGdata jg;
            SetHost(jg, axis, 5, 5, p[0], p[1]);
            EXPECT_EQ(MeasuredDirection(K::Horizontal, jg), axis) << axis << " " << p[0] << "," << p[1];
            EXPECT_EQ(MeasuredDirection(K::Vertical, jg), axis + 90) << axis << " " << p[0] << "," << p[1];
        }
}

// The aligned command runs from point 1 to point 2 in every quadrant and on the axes,
// whatever the axis angle; picking the points the other way round turns it by 180.
TEST(MeasuredDirection, AlignedFromPointOneToPointTwo) {
    struct {
        double x1, y1, x2, y2, want;
    } rows[] = {
        {0, 0, 40, 30, 36.86989764584402},
        {0, 0, -40, 30, 143.13010235415598},
        {0, 0, -40, -30, 216.86989764584402},
        {0, 0, 40, -30, 323.13010235415598},
        {10, -20, 7, -16, 126.86989764584402},
        {0, 0, 5, 0, 0},
        {0, 0, 0, 5, 90},
        {0, 0, -5, 0, 180},
        {0, 0, 0, -5, 270},
        {40, 30, 0, 0, 216.86989764584402},
        {-40, 30, 0, 0, 323.13010235415598},
        {7, -16, 10, -20, 306.86989764584402},
        {3, 3, 3, 3, 0},  // no direction: the length is then zero and refused
    };
    for (const auto& r : rows)
        for (double axis : {0.0, 30.0, 300.0}) {
            TJGdata jg;
            SetHost(jg, axis, r.x1, r.y1, r.x2, r.y2);
            EXPECT_NEAR(MeasuredDirection(K::Aligned, jg), r.want, 1e-9) << "row " << &r - rows << " axis " << axis;
        }
}

TEST_F(DimensionTest, ZeroLengthRefusedPerCommand) {
    struct {
        TDimKind kind;
        const char* host;
    } rows[] = {
        {K::Aligned, "cn1\nhk 0\nhp1 10 20\nhp2 10 20\nhp3 50 50\n"},   // the two points coincide
        {K::Aligned, "cn1\nhk 30\nhp1 -5 7\nhp2 -5 7\nhp3 0 0\n"},      // whatever the axis angle
        {K::Vertical, "cn1\nhk 0\nhp1 0 10\nhp2 100 10\nhp3 50 50\n"},  // level points measured across the axis
        {K::Vertical, "cn1\nhk 90\nhp1 10 0\nhp2 10 100\nhp3 50 50\n"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.host);
        TDimRun run(r.host, r.kind);
        const std::string before = ReadBytes(run.Dir.File("JWC_TEMP.TXT"));
        run.Window.Log.clear();
        run.Confirm();
        const std::vector<std::u16string> want = {u"close", u"question 寸法が「0」になりますので作図出来ません"};
        EXPECT_EQ(run.Window.Log, want);
        EXPECT_EQ(ReadBytes(run.Dir.File("JWC_TEMP.TXT")), before);
    }
}

// Expected answers worked out separately, step by step in double arithmetic, by
// tests/gen/dimension_expected.py.
const TKindCase kKindCases[] = {
    {"VerticalAxis0",
     TDimKind::Vertical,
     "cn1\nhk 0\nhp1 0 0\nhp2 20 100\nhp3 -30 50\n",
     [](TDimState&) {},
     {
         "lg2",
         "ly5",
         "lc3",
         "pn3",
         "lt2",
         "cn\"$ＭＳ ゴシック",
         "z3",
         "-2 3.23108914886517E-15 -32.0000000000001 5.16974263818429E-14",
         "z3",
         "18 100 -31.9999999999999 100",
         "z3",
         "-30.0000000000001 4.84663372329777E-14 -29.9999999999999 100",
         "cn1",
         "cc0",
         "z3",
         "cs -30.5 47.7500000000001 6.12323399573677E-16 10 \"100",
         "z3",
         "-30.0000000000001 4.84663372329777E-14 -30.7764571353076 2.89777747886726",
         "z3",
         "-30.0000000000001 4.84663372329777E-14 -29.2235428646925 2.89777747886725",
         "z3",
         "z3",
         "-29.9999999999999 100 -29.2235428646924 97.1022225211329",
         "z3",
         "-29.9999999999999 100 -30.7764571353075 97.1022225211329",
     }},
    {"VerticalAxis30",
     TDimKind::Vertical,
     "cn1\nhk 30\nhp1 0 0\nhp2 40 80\nhp3 -30 20\n",
     [](TDimState&) {},
     {
         "lg2",
         "ly5",
         "lc3",
         "pn3",
         "lt2",
         "cn\"$ＭＳ ゴシック",
         "z3",
         "-1.73205080756888 -0.999999999999997 -15.5717967697246 -8.99038105676658",
         "z3",
         "38.2679491924311 79 -40.2128129211021 33.6891108675448",
         "z3",
         "-13.8397459621557 -7.99038105676658 -38.4807621135332 34.6891108675448",
         "cn1",
         "cc0",
         "z3",
         "cs -27.9772413359522 17.4964792224191 5 -8.66025403784439 \"49.282",
         "z3",
         "-13.8397459621557 -7.99038105676658 -15.9610663057153 -5.86906071320693",
         "z3",
         "-13.8397459621557 -7.99038105676658 -14.6162030974632 -5.09260357789938",
         "z3",
         "z3",
         "-38.4807621135332 34.6891108675448 -36.3594417699736 32.5677905239852",
         "z3",
         "-38.4807621135332 34.6891108675448 -37.7043049782256 31.7913333886776",
     }},
    {"VerticalAxis90",
     TDimKind::Vertical,
     "cn1\nhk 90\nhp1 0 0\nhp2 100 20\nhp3 50 50\n",
     [](TDimState&) {},
     {
         "lg2",
         "ly5",
         "lc3",
         "pn3",
         "lt2",
         "cn\"$ＭＳ ゴシック",
         "z3",
         "6.46217829773035E-15 2 1.6801663574099E-13 52.0000000000002",
         "z3",
         "100 22 100 51.9999999999998",
         "z3",
         "1.61554457443259E-13 50.0000000000002 100 49.9999999999998",
         "cn1",
         "cc0",
         "z3",
         "cs 47.7500000000001 50.5 10 0 \"100",
         "z3",
         "1.61554457443259E-13 50.0000000000002 2.89777747886737 50.7764571353077",
         "z3",
         "1.61554457443259E-13 50.0000000000002 2.89777747886737 49.2235428646926",
         "z3",
         "z3",
         "100 49.9999999999998 97.1022225211329 49.2235428646923",
         "z3",
         "100 49.9999999999998 97.1022225211329 50.7764571353074",
     }},
    {"VerticalAxis180MarkersAsDimension",
     TDimKind::Vertical,
     "cn1\nhk 180\nhp1 10 -5\nhp2 -20 -70\nhp3 30 0\n",
     [](TDimState& f) {
         f.AsDimEntity.Checked = true;
         f.StartMark.ItemIndex = 7;
         f.EndMark.ItemIndex = 1;
     },
     {
         "lg2",
         "ly5",
         "lc3",
         "pn3",
         "lt2",
         "cn\"$ＭＳ ゴシック",
         "z3",
         "12 -5.00000000000001 32 -5.0000000000001",
         "z3",
         "-18 -70 31.9999999999997 -70.0000000000002",
         "cn1",
         "msg",
         "30 -5.00000000000009 29.9999999999997 -70.0000000000002",
         "cs 29.4999999999998 -39.0000000000002 6.12323399573677E-16 10 \"65",
         "z3",
         "pt 30 -5.00000000000009 1 89.9999999999998 7",
         "z3",
         "z3",
         "pt 29.9999999999997 -70.0000000000002 1 270 1",
     }},
    {"VerticalAxis300Scaled",
     TDimKind::Vertical,
     "hs 1 1 20 1 1 1 1 1 1 1 1 1 1 1 1 1\ncn1\nhk 300\nhp1 0 0\nhp2 500 -800\nhp3 600 100\n",
     [](TDimState&) {},
     {
         "lg2",
         "ly5",
         "lc3",
         "pn3",
         "lt2",
         "cn\"$ＭＳ ゴシック",
         "z3",
         "19.9999999999998 -34.6410161513777 126.698729810775 -219.448637286707",
         "z3",
         "480 -765.358983848622 115.288568297005 -133.660254037838",
         "z3",
         "106.698729810775 -184.807621135329 135.288568297005 -168.301270189216",
         "cn1",
         "cc0",
         "z3",
         "cs 38.0513627132904 -212.894191624428 8.66025403784439 5 \"33.013",
         "z3",
         "106.698729810775 -184.807621135329 72.057713659397 -204.807621135329",
         "z3",
         "106.698729810775 -184.807621135329 64.2723229395815 -227.234028006521",
         "z3",
         "106.698729810775 -184.807621135329 48.7431802334305 -200.33676384148",
         "z3",
         "z3",
         "135.288568297005 -168.301270189216 169.929584448383 -148.301270189216",
         "z3",
         "135.288568297005 -168.301270189216 177.714975168198 -125.874863318023",
         "z3",
         "135.288568297005 -168.301270189216 193.244117874349 -152.772127483065",
     }},
    {"AlignedFirstQuadrant",
     TDimKind::Aligned,
     "cn1\nhk 0\nhp1 0 0\nhp2 80 60\nhp3 10 50\n",
     [](TDimState&) {},
     {
         "lg2",
         "ly5",
         "lc3",
         "pn3",
         "lt2",
         "cn\"$ＭＳ ゴシック",
         "z3",
         "-1.2 1.6 -21.6 28.8",
         "z3",
         "78.8 61.6 58.4 88.8",
         "z3",
         "-20.4 27.2 59.6 87.2",
         "cn1",
         "cc0",
         "z3",
         "cs 17.5 56.25 8 6 \"100",
         "z3",
         "-20.4 27.2 -18.5476522980908 29.5598321955664",
         "z3",
         "-20.4 27.2 -17.6159037357217 28.3175007790743",
         "z3",
         "z3",
         "59.6 87.2 57.7476522980908 84.8401678044336",
         "z3",
         "59.6 87.2 56.8159037357217 86.0824992209257",
     }},
    {"AlignedReversedPick",
     TDimKind::Aligned,
     "cn1\nhk 0\nhp1 80 60\nhp2 0 0\nhp3 10 50\n",
     [](TDimState&) {},
     {
         "lg2",
         "ly5",
         "lc3",
         "pn3",
         "lt2",
         "cn\"$ＭＳ ゴシック",
         "z3",
         "78.8 61.6 58.4000000000004 88.7999999999998",
         "z3",
         "-1.19999999999999 1.60000000000001 -21.6 28.8000000000003",
         "z3",
         "59.6000000000004 87.1999999999998 -20.4 27.2000000000003",
         "cn1",
         "cc0",
         "z3",
         "cs 17.5000000000002 56.2500000000001 8.00000000000001 5.99999999999998 \"100",
         "z3",
         "59.6000000000004 87.1999999999998 57.7476522980911 84.8401678044335",
         "z3",
         "59.6000000000004 87.1999999999998 56.8159037357221 86.0824992209256",
         "z3",
         "z3",
         "-20.4 27.2000000000003 -18.5476522980907 29.5598321955667",
         "z3",
         "-20.4 27.2000000000003 -17.6159037357217 28.3175007790746",
     }},
    {"AlignedSecondQuadrantAxisIgnored",
     TDimKind::Aligned,
     "cn1\nhk 30\nhp1 10 10\nhp2 -50 40\nhp3 0 -20\n",
     [](TDimState&) {},
     {
         "lg2",
         "ly5",
         "lc3",
         "pn3",
         "lt2",
         "cn\"$ＭＳ ゴシック",
         "z3",
         "9.10557280900008 8.21114561800017 -4.89442719099992 -19.7888543819998",
         "z3",
         "-50.8944271909999 38.2111456180002 -64.8944271909999 10.2111456180002",
         "z3",
         "-4.00000000000001 -18 -64 12",
         "cn1",
         "cc0",
         "z3",
         "cs -37.8013155617496 -0.540325224750208 8.94427190999916 -4.47213595499957 \"67.082",
         "z3",
         "-4.00000000000001 -18 -6.93909315779851 -17.398558889182",
         "z3",
         "-4.00000000000001 -18 -6.24460878333353 -16.009590140252",
         "z3",
         "z3",
         "-64 12 -61.0609068422015 11.398558889182",
         "z3",
         "-64 12 -61.7553912166665 10.009590140252",
     }},
    {"AlignedThirdQuadrantReversedArrows",
     TDimKind::Aligned,
     "cn1\nhk 0\nhp1 0 0\nhp2 -3 -4\nhp3 5 -5\n",
     [](TDimState&) {},
     {
         "lg2",
         "ly5",
         "lc3",
         "pn3",
         "lt2",
         "cn\"$ＭＳ ゴシック",
         "z3",
         "1.59999999999999 -1.20000000000001 7.19999999999997 -5.40000000000005",
         "z3",
         "-1.40000000000001 -5.20000000000001 4.19999999999995 -9.40000000000003",
         "z3",
         "5.59999999999998 -4.20000000000004 2.59999999999995 -8.20000000000002",
         "cn1",
         "cc0",
         "z3",
         "cs 3.24999999999997 -6.50000000000003 6.00000000000002 7.99999999999999 \"5",
         "z3",
         "5.59999999999998 -4.20000000000004 6.79999999999999 -2.60000000000004",
         "z3",
         "5.59999999999998 -4.20000000000004 6.71750077907427 -1.41590373572174",
         "z3",
         "5.59999999999998 -4.20000000000004 7.95983219556636 -2.34765229809083",
         "z3",
         "z3",
         "2.59999999999995 -8.20000000000002 1.39999999999994 -9.80000000000001",
         "z3",
         "2.59999999999995 -8.20000000000002 1.48249922092566 -10.9840962642783",
         "z3",
         "2.59999999999995 -8.20000000000002 0.240167804433566 -10.0523477019092",
     }},
    {"AlignedFourthQuadrantMetres",
     TDimKind::Aligned,
     "hs 1 1 50 1 1 1 1 1 1 1 1 1 1 1 1 1\ncn1\nhk 0\nhp1 0 0\nhp2 3000 -4000\nhp3 2000 1000\n",
     [](TDimState& f) {
         f.Unit.ItemIndex = 1;
         f.AddUnit.Checked = true;
         f.FullWidth.Checked = true;
         f.Precision.ItemIndex = 2;
     },
     {
         "lg2",
         "ly5",
         "lc3",
         "pn3",
         "lt2",
         "cn\"$ＭＳ ゴシック",
         "z3",
         "80.0000000000005 59.9999999999994 1840.00000000001 1379.99999999999",
         "z3",
         "3080 -3940 4839.99999999998 -2620.00000000003",
         "z3",
         "1760.00000000001 1319.99999999999 4759.99999999998 -2680.00000000003",
         "cn1",
         "cc0",
         "z3",
         "cs 3190 -545.000000000022 5.99999999999999 -8.00000000000001 \"５ｍ",
         "z3",
         "1760.00000000001 1319.99999999999 1877.99160977833 1227.38261490453",
         "z3",
         "1760.00000000001 1319.99999999999 1815.87503895372 1180.79518678607",
         "z3",
         "z3",
         "4759.99999999998 -2680.00000000003 4642.00839022166 -2587.38261490457",
         "z3",
         "4759.99999999998 -2680.00000000003 4704.12496104627 -2540.79518678612",
     }},
};

TEST_F(DimensionTest, VerticalAndAlignedAnswerLines) { RunKindCases(kKindCases, std::size(kKindCases)); }

std::vector<double> Numbers(const std::string& line) {
    std::istringstream in(line);
    std::vector<double> v;
    for (double x; in >> x;) v.push_back(x);
    return v;
}

void ExpectNear(const std::vector<double>& got, const std::vector<double>& want) {
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], want[i], 1e-9) << "value " << i;
}

// Picked the other way round, the aligned command draws the same dimension: its start
// is the other end, and the value reads the same way at the same place.
TEST_F(DimensionTest, AlignedReversedPickDrawsTheSameDimension) {
    // One after the other: a run's exchange file lies in the folder of the last one shown.
    auto answer = [](const char* host) {
        TDimRun run(host, K::Aligned);
        run.Confirm();
        return run.Answer();
    };
    const std::vector<std::string> f = answer("cn1\nhk 0\nhp1 0 0\nhp2 80 60\nhp3 10 50\n");
    const std::vector<std::string> r = answer("cn1\nhk 0\nhp1 80 60\nhp2 0 0\nhp3 10 50\n");
    ASSERT_EQ(f.size(), 25u);
    ASSERT_EQ(r.size(), f.size());
    ExpectNear(Numbers(r[7]), Numbers(f[9]));  // the extension lines trade places
    ExpectNear(Numbers(r[9]), Numbers(f[7]));
    const std::vector<double> line = Numbers(f[11]);
    ExpectNear(Numbers(r[11]), {line[2], line[3], line[0], line[1]});
    EXPECT_EQ(r[15].substr(r[15].find('"')), f[15].substr(f[15].find('"')));  // the value text
    ExpectNear(Numbers(r[15].substr(3, r[15].find('"') - 3)), Numbers(f[15].substr(3, f[15].find('"') - 3)));
    for (size_t k : {17u, 19u}) ExpectNear(Numbers(r[k]), Numbers(f[k + 5]));  // the end marks trade places
    for (size_t k : {22u, 24u}) ExpectNear(Numbers(r[k]), Numbers(f[k - 5]));
}

}  // namespace
