// The table of kinds: every row complete and consistent, so that a new kind that compiles
// also starts, asks for the right points and speaks the host's code page.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "DimControls.h"
#include "DimKind.h"
#include "MyFunc.h"
#include "PickedPoints.h"

namespace {

// What the host reads (captions, batch files and their prompts) is code page 932.
bool InHostCodePage(const std::u16string& text) { return DecodeText(EncodeAnsi(text)) == text; }

bool PlainStem(const std::u16string& stem) {
    if (stem.empty()) return false;
    for (char16_t c : stem)
        if (c < u'a' || c > u'z') return false;
    return true;
}

// The measure a geometry can give, and the host's kind of text that carries it.
bool MeasureFits(const TDimKindRow& row) {
    switch (row.Measure) {
        case TDimMeasure::Distance: return row.Geometry == TDimGeometry::Linear && row.TextKind == 2;
        case TDimMeasure::Radius: return row.Geometry == TDimGeometry::Circular && row.TextKind == 3;
        case TDimMeasure::Diameter: return row.Geometry == TDimGeometry::Circular && row.TextKind == 4;
        case TDimMeasure::Angle: return row.Geometry == TDimGeometry::Angular && row.TextKind == 5;
        case TDimMeasure::ArcLength: return row.Geometry == TDimGeometry::Angular && row.TextKind == 2;
    }
    return false;
}

TEST(KindTable, EveryRowCompleteAndConsistent) {
    std::set<std::u16string> stems, captions, batchFiles;
    ASSERT_FALSE(DimKindRows().empty());
    for (const TDimKindRow& row : DimKindRows()) {
        const std::u16string stem = row.Exe;
        SCOPED_TRACE(Utf16ToUtf8(stem));
        EXPECT_EQ(&KindRow(row.Kind), &row) << "rows out of the enum's order";
        EXPECT_TRUE(PlainStem(stem));
        EXPECT_TRUE(stems.insert(stem).second) << "stem used twice";
        EXPECT_TRUE(captions.insert(row.Caption).second) << "caption used twice";
        EXPECT_TRUE(row.Caption[0] != 0 && InHostCodePage(row.Caption));
        EXPECT_TRUE(MeasureFits(row));
        EXPECT_GE(row.Points, 2);
        EXPECT_LE(row.Required, row.Points);

        for (TControlId id : row.Disabled) EXPECT_EQ(ControlDef(id).Id, id) << "disabled control not in the table";
        for (const TKindControlText& c : row.Captions) {
            EXPECT_EQ(ControlDef(c.Control).Id, c.Control) << "captioned control not in the table";
            EXPECT_TRUE(InHostCodePage(c.Text));
        }
        for (const TKindControlText& c : row.FirstRun) {
            EXPECT_FALSE(std::holds_alternative<std::monostate>(ControlDef(c.Control).Field))
                << "a first-run value for a control that holds no setting";
            EXPECT_TRUE(ControlInUse(c.Control, row.Kind)) << "a first-run value for a disabled control";
        }

        ASSERT_FALSE(row.Batches.empty()) << "no batch file starts it";
        for (const TKindBatch& b : row.Batches) {
            const std::u16string file = b.File;
            SCOPED_TRACE(Utf16ToUtf8(file));
            EXPECT_TRUE(file.size() > 4 && file.ends_with(u".bat"));
            EXPECT_TRUE(batchFiles.insert(file).second) << "batch file name used twice";
            EXPECT_TRUE(InHostCodePage(file) && InHostCodePage(b.Description));
            // One prompt for each point the command reads (a picked circle, arc or pair of lines
            // standing for the points it resolves to); a continued row adds the prompt the host
            // repeats for every further point. A row from a selection reads point 1 alone, where
            // the row goes, and needs /s on the exe line to measure the selection.
            if (b.Select) {
                EXPECT_TRUE(row.Selection) << "a selection for a kind without a selection form";
                EXPECT_TRUE(b.Select[0] != 0 && InHostCodePage(b.Select));
                EXPECT_EQ(std::u16string(b.Switches ? b.Switches : u""), u"/s");
                EXPECT_EQ(b.Prompts.size(), 1u);
                EXPECT_FALSE(b.Continued);
            } else {
                EXPECT_EQ(PointsOfPrompts(row.Geometry, b.Picks, b.Prompts.size()), row.Points + (b.Continued ? 1 : 0));
            }
            EXPECT_LE(b.Picks.size(), b.Prompts.size()) << "a pick beside no prompt";
            EXPECT_TRUE(b.Picks.empty() || !b.Continued) << "a picked entity repeated for further points";
            EXPECT_TRUE(!b.Continued || row.Chain) << "further points for a kind that reads none";
            for (const char16_t* prompt : b.Prompts) EXPECT_TRUE(prompt[0] != 0 && InHostCodePage(prompt));
        }
    }
}

}  // namespace
