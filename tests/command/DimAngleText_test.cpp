// The value text of an angle: degrees with decimals, or degrees, minutes and seconds.
// Every text is worked out separately by tests/gen/angular_expected.py.
#include "DimAngleText.h"

#include <gtest/gtest.h>

#include <iterator>

#include "MyFunc.h"

namespace {

// One row of the table: the sweep in degrees, the text settings that SnapshotOf copies into a
// snapshot, and the text expected back.
struct TAngleText {
    double sweep;
    // The rows bear out unit 0 as decimal degrees and unit 1 as degrees, minutes and seconds;
    // rounding 2 rounds to nearest and 0 cuts off, so 359.99999 at three decimals gives 360° under
    // 2 but 359.999° under 0.
    int32_t unit, precision, rounding, zeroShow;
    bool addUnit, fullWidth;
    const char16_t* prefix;
    const char16_t* suffix;
    const char16_t* want;
};

// zeroShow 1 keeps trailing zeros (45 at three decimals gives 45.000°), yet in the
// minute-and-second rows a zero seconds field is dropped whole, so 90 gives 90° and 20.68333 gives
// 20°41′ even with zeroShow 1.
const TAngleText kAngleTexts[] = {
    {45, 0, 3, 2, 0, true, false, u"", u"", u"45°"},
    {45, 0, 3, 2, 0, false, false, u"", u"", u"45"},
    {45, 0, 3, 2, 1, true, false, u"", u"", u"45.000°"},
    {53.13010235415598, 0, 2, 2, 0, true, false, u"", u"", u"53.13°"},
    {53.13010235415598, 0, 0, 2, 0, true, false, u"", u"", u"53°"},
    {53.13010235415598, 0, 1, 1, 0, true, false, u"", u"", u"53.2°"},
    {53.13010235415598, 0, 4, 0, 0, true, false, u"", u"", u"53.1301°"},
    {359.99999, 0, 3, 2, 0, true, false, u"", u"", u"360°"},
    {359.99999, 0, 3, 0, 0, true, false, u"", u"", u"359.999°"},
    {45.5, 0, 1, 2, 0, true, true, u"∠", u"（参考）", u"∠４５．５°（参考）"},
    {0.0001, 0, 2, 2, 1, true, false, u"", u"", u"0.00°"},
    {20.691666666666666, 1, 0, 2, 0, true, false, u"", u"", u"20°41′30″"},
    {20.691666666666666, 1, 2, 2, 1, true, false, u"", u"", u"20°41′30.00″"},
    {20.691666666666666, 1, 0, 2, 0, true, true, u"∠", u" 参考", u"∠２０°４１′３０″ 参考"},
    {20.691666666666666, 1, 0, 2, 0, false, false, u"", u"", u"20°41′30″"},
    {50.992525, 1, 2, 2, 0, true, false, u"", u"", u"50°59′33.09″"},
    {50.992525, 1, 1, 2, 0, true, false, u"", u"", u"50°59′33.1″"},
    {50.992525, 1, 1, 0, 0, true, false, u"", u"", u"50°59′33″"},
    {50.992525, 1, 1, 0, 1, true, false, u"", u"", u"50°59′33.0″"},
    {50.992525, 1, 3, 2, 1, true, true, u"", u"", u"５０°５９′３３．０９０″"},
    {90, 1, 2, 2, 1, true, false, u"", u"", u"90°"},
    {20.683333333333334, 1, 3, 2, 1, true, false, u"", u"", u"20°41′"},
    {20.008333333333333, 1, 0, 2, 0, true, false, u"", u"", u"20°0′30″"},
    {0.008333333333333333, 1, 0, 2, 0, true, false, u"", u"", u"0°0′30″"},
    {0.0001, 1, 0, 2, 0, true, false, u"", u"", u"0°"},
    {10.99986111111111, 1, 0, 2, 0, true, false, u"", u"", u"11°"},
    {10.99986111111111, 1, 0, 0, 0, true, false, u"", u"", u"10°59′59″"},
    {10.999988888888888, 1, 1, 2, 0, true, false, u"", u"", u"11°"},
    {20.69152777777778, 1, 0, 2, 0, true, false, u"", u"", u"20°41′30″"},
    {20.691444444444446, 1, 0, 1, 0, true, false, u"", u"", u"20°41′30″"},
    {20.69140277777778, 1, 0, 1, 0, true, false, u"", u"", u"20°41′29″"},
    {359.99999, 1, 0, 2, 0, true, false, u"", u"", u"360°"},
    {359.99999, 1, 2, 2, 0, true, false, u"", u"", u"359°59′59.96″"},
    {20.691666666666666, 1, 8, 2, 0, true, false, u"", u"", u"20°41′30″"},
    {123.456789, 1, 8, 2, 1, true, false, u"", u"", u"123°27′24.44040000″"},
};

// Only the text settings are set; every other snapshot field keeps its default.
TDimSnapshot SnapshotOf(const TAngleText& r) {
    TDimSnapshot s;
    s.Unit = r.unit;
    s.Precision = r.precision;
    s.Rounding = r.rounding;
    s.ZeroShow = r.zeroShow;
    s.AddUnit = r.addUnit;
    s.FullWidth = r.fullWidth;
    s.Prefix = r.prefix;
    s.Suffix = r.suffix;
    return s;
}

// After each test the separators are set back to (0, 0), so the regional setting one test makes is
// not left for the next.
class AngleText : public ::testing::Test {
   protected:
    void TearDown() override { SetRegionalSeparatorsForTest(0, 0); }
};

TEST_F(AngleText, Table) {
    // The table's texts are written with a point for decimals; the row's index in the table names
    // any failing row.
    SetRegionalSeparatorsForTest(u'.', u',');
    for (const TAngleText& r : kAngleTexts)
        EXPECT_EQ(AngleValueText(r.sweep, SnapshotOf(r)), r.want) << "row " << &r - kAngleTexts;
}

// Under a regional decimal comma the degrees' and the seconds' decimals follow the region.
TEST_F(AngleText, RegionalDecimalComma) {
    // The expected texts come from the same table, with each point, half- or full-width, swapped
    // for the matching comma: 53.13° becomes 53,13° and ∠４５．５°（参考） becomes ∠４５，５°（参考）.
    SetRegionalSeparatorsForTest(u',', u'.');
    for (const TAngleText& r : kAngleTexts) {
        std::u16string want = r.want;
        for (char16_t& c : want) {
            if (c == u'.') c = u',';
            if (c == u'．') c = u'，';
        }
        EXPECT_EQ(AngleValueText(r.sweep, SnapshotOf(r)), want) << "row " << &r - kAngleTexts;
    }
}

}  // namespace
