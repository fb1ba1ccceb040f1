#include "DimSwitches.h"

#include <gtest/gtest.h>

#include <vector>

TEST(DimSwitches, ReadsEachSwitchInEitherFormAndCase) {
    struct Row {
        std::vector<std::u16string> args;
        bool selection, quick;
        std::u16string unknown;
    };
    const Row rows[] = {
        {{}, false, false, u""},
        {{u"/s"}, true, false, u""},
        {{u"/Q"}, false, true, u""},
        {{u"-q", u"/S"}, true, true, u""},
        {{u"/q", u"/q"}, false, true, u""},
        {{u"/x"}, false, false, u"/x"},
        {{u"/s", u"sel", u"/qq"}, true, false, u"sel"},
        {{u"/"}, false, false, u"/"},
        {{u""}, false, false, u"\"\""},
        {{u"／ｓ"}, false, false, u"／ｓ"},  // full width is not a switch
    };
    for (const Row& r : rows) {
        const TDimSwitches got = ParseSwitches(r.args);
        EXPECT_EQ(got.Selection, r.selection) << "row " << &r - rows;
        EXPECT_EQ(got.Quick, r.quick) << "row " << &r - rows;
        EXPECT_EQ(got.Unknown, r.unknown) << "row " << &r - rows;
    }
}

TEST(DimSwitches, UnknownSwitchMessageNamesIt) {
    EXPECT_NE(UnknownSwitchMessage(u"/x").find(u"「/x」"), std::u16string::npos);
}

// The command decides before its dialog opens: a switch it does not know, or /s for a kind
// that has no selection form, is named in a message box and nothing is written.
TEST(DimSwitches, RefusalByKind) {
    for (const TDimKindRow& row : DimKindRows()) {
        SCOPED_TRACE(static_cast<int>(row.Kind));
        const std::u16string sel = u"/s", quick = u"/q", odd = u"/x";
        EXPECT_EQ(SwitchesRefusal(ParseSwitches(std::span(&quick, 1)), row.Kind), u"");
        EXPECT_EQ(SwitchesRefusal(ParseSwitches({}), row.Kind), u"");
        EXPECT_EQ(SwitchesRefusal(ParseSwitches(std::span(&odd, 1)), row.Kind), UnknownSwitchMessage(u"/x"));
        EXPECT_EQ(SwitchesRefusal(ParseSwitches(std::span(&sel, 1)), row.Kind),
                  row.Selection ? u"" : std::u16string(kNoSelectionFormMessage));
    }
    EXPECT_TRUE(KindRow(TDimKind::Horizontal).Selection && KindRow(TDimKind::Vertical).Selection);
    EXPECT_FALSE(KindRow(TDimKind::Radius).Selection || KindRow(TDimKind::Aligned).Selection);
}
