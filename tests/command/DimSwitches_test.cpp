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
