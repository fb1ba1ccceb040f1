// A command's first run beside a sibling's settings: the family's style set once.
#include "DimFirstRun.h"

#include <functional>

#include "FormTestKit.h"

namespace {

// Settings lines 1 to 22 as the dialog writes them, from a list of 22 values.
std::string SettingsText(const std::vector<std::string>& lines) {
    std::string text = "\xEF\xBB\xBF";
    for (const std::string& l : lines) text += l + "\r\n";
    return text;
}

// hdim's style as a user set it: every setting away from its default.
//                              left top  start end type prec round scale prefix suffix gap  extgap extover
const std::vector<std::string> kHdimStyle = {"300", "400", "5",  "3", "2", "1", "0",
                                             "1.5", "W=",  "mm", "1", "4", "6",  // extgap, extover
                                             "2.5", "20",  "3",                  // arrow length, angle, reverse overrun
                                             "1",   "1",                         // zero show, unit
                                             "1",   "1",   "1",  "1"};  // thousands, unit box, full width, entity

// The radius's own kind: a start mark it does not use (-1), its "R", extension lines it has none of.
const std::vector<std::string> kRdimStyle = {"10", "20", "-1", "4",  "3", "2", "1", "2", "R", "",  "0.7",
                                             "9",  "9",  "4",  "25", "1", "0", "0", "0", "0", "0", "0"};

struct TFirstRunCase {
    const char* what;
    TDimKind kind;
    std::vector<std::pair<std::string, std::vector<std::string>>> files;  // beside the exe
    std::function<void(const TDimState&)> expect;
};

TEST(SiblingFirstRun, StartsFromTheFirstSiblingsStyle) {
    const TFirstRunCase cases[] = {
        {"rdim from hdim: the style, its own R, its start mark and extension lines its own",
         TDimKind::Radius,
         {{"hdim.dat", kHdimStyle}},
         [](const TDimState& s) {
             EXPECT_EQ(s.Left, 300);
             EXPECT_EQ(s.Top, 400);
             EXPECT_EQ(s.StartMark.ItemIndex, 0);  // not used by a radius: the design default
             EXPECT_EQ(s.EndMark.ItemIndex, 3);
             EXPECT_EQ(s.TextType.ItemIndex, 2);
             EXPECT_EQ(s.Precision.ItemIndex, 1);
             EXPECT_EQ(s.Rounding.ItemIndex, 0);
             EXPECT_EQ(s.MarkScale.Text, u"1.5");
             EXPECT_EQ(s.Prefix.Text, u"R");
             EXPECT_EQ(s.Suffix.Text, u"");
             EXPECT_EQ(s.TextGap.Text, u"1");
             EXPECT_EQ(s.ExtGap.Text, u"2");
             EXPECT_EQ(s.ExtOver.Text, u"2");
             EXPECT_EQ(s.ArrowLength.Text, u"2.5");
             EXPECT_EQ(s.ArrowAngle.Text, u"20");
             EXPECT_EQ(s.ReverseOverrun.Text, u"3");
             EXPECT_EQ(s.ZeroShow.ItemIndex, 1);
             EXPECT_EQ(s.Unit.ItemIndex, 1);
             EXPECT_TRUE(s.GroupThousands.Checked);
             EXPECT_TRUE(s.AddUnit.Checked);
             EXPECT_TRUE(s.FullWidth.Checked);
             EXPECT_FALSE(s.AsDimEntity.Checked);  // not used by a radius
         }},
        {"angdim from hdim: degrees and its unit box its own, not hdim's metres and no unit",
         TDimKind::Angle,
         {{"hdim.dat",
           [] {
               auto v = kHdimStyle;
               v[19] = "0";  // hdim without the unit
               return v;
           }()}},
         [](const TDimState& s) {
             EXPECT_EQ(s.Unit.ItemIndex, 0);  // 度, not 度分秒
             EXPECT_TRUE(s.AddUnit.Checked);  // its first run's "°"
             EXPECT_FALSE(s.GroupThousands.Checked);
             EXPECT_EQ(s.Prefix.Text, u"");
             EXPECT_EQ(s.EndMark.ItemIndex, 3);
             EXPECT_EQ(s.ExtGap.Text, u"4");
         }},
        {"vdim from rdim alone: no R, no -1 start mark, no extension lines of a radius",
         TDimKind::Vertical,
         {{"rdim.dat", kRdimStyle}},
         [](const TDimState& s) {
             EXPECT_EQ(s.StartMark.ItemIndex, 0);
             EXPECT_EQ(s.EndMark.ItemIndex, 4);
             EXPECT_EQ(s.Prefix.Text, u"");
             EXPECT_EQ(s.ExtGap.Text, u"2");
             EXPECT_EQ(s.ExtOver.Text, u"2");
             EXPECT_EQ(s.TextGap.Text, u"0.7");
             EXPECT_EQ(s.Left, 10);
         }},
        {"vdim with adim's and rdim's: the table's order, adim first",
         TDimKind::Vertical,
         {{"rdim.dat", kRdimStyle}, {"adim.dat", kHdimStyle}},
         [](const TDimState& s) {
             EXPECT_EQ(s.EndMark.ItemIndex, 3);
             EXPECT_EQ(s.Left, 300);
         }},
        {"rdim with its own file: that file alone",
         TDimKind::Radius,
         {{"hdim.dat", kHdimStyle}, {"rdim.dat", kRdimStyle}},
         [](const TDimState& s) {
             EXPECT_EQ(s.EndMark.ItemIndex, 4);
             EXPECT_EQ(s.TextGap.Text, u"0.7");
             EXPECT_EQ(s.Left, 10);
         }},
        {"hdim keeps the design defaults beside vdim's",
         TDimKind::Horizontal,
         {{"vdim.dat", kHdimStyle}},
         [](const TDimState& s) {
             EXPECT_EQ(s.EndMark.ItemIndex, 0);
             EXPECT_EQ(s.TextType.ItemIndex, -1);
             EXPECT_EQ(s.Left, kDefaultWindowPlace);
         }},
        {"arcdim with no sibling: the design defaults and its ⌒",
         TDimKind::ArcLength,
         {},
         [](const TDimState& s) {
             EXPECT_EQ(s.Prefix.Text, u"⌒");
             EXPECT_EQ(s.TextType.ItemIndex, -1);
             EXPECT_EQ(s.Left, kDefaultWindowPlace);
         }},
    };
    for (const TFirstRunCase& c : cases) {
        SCOPED_TRACE(c.what);
        TTempFolder dir;
        WriteBytes(dir.File("JWC_TEMP.TXT"), "cn1\r\nhp1 0 0\r\nhp2 100 0\r\nhp3 50 50\r\nhp4 40 40\r\n");
        for (const auto& [name, lines] : c.files) WriteBytes(dir.File(name), SettingsText(lines));
        TDimDialog form(nullptr, c.kind);
        form.Show((dir.Path / (std::u16string(KindRow(c.kind).Exe) + u".exe")).u16string());
        c.expect(form);
    }
}

// The sibling's file is read, never written: OK writes the command's own file.
TEST(SiblingFirstRun, OkWritesTheOwnFileAndLeavesTheSiblings) {
    TTempFolder dir;
    WriteBytes(dir.File("JWC_TEMP.TXT"), "cn1\r\nhp1 0 0\r\nhp2 100 0\r\n");
    const std::string hdim = SettingsText(kHdimStyle);
    WriteBytes(dir.File("hdim.dat"), hdim);
    TFakeWindow window;
    TDimDialog form(&window, TDimKind::Radius);
    form.Show((dir.Path / "rdim.exe").u16string());
    form.OkClick();
    ASSERT_TRUE(form.Confirmed);
    form.Close();
    EXPECT_EQ(ReadBytes(dir.File("hdim.dat")), hdim);
    const std::vector<std::string> lines = CrLfLines(ReadBytes(dir.File("rdim.dat")).substr(3));
    ASSERT_GE(lines.size(), 22u);
    EXPECT_EQ(lines[3], "3");   // hdim's end mark
    EXPECT_EQ(lines[8], "R");   // its own prefix
    EXPECT_EQ(lines[11], "2");  // its own extension gap's default
}

// The quick form's path: the same function on a state without a window.
TEST(SiblingFirstRun, ReadKindSettingsAlone) {
    TTempFolder dir;
    WriteBytes(dir.File("hdim.dat"), SettingsText(kHdimStyle));
    TDimState s;
    ApplyFirstRun(s, TDimKind::Diameter);
    ReadKindSettings((dir.Path / "ddim.dat").u16string(), TDimKind::Diameter, s);
    EXPECT_EQ(s.Prefix.Text, u"φ");
    EXPECT_EQ(s.EndMark.ItemIndex, 3);
    EXPECT_EQ(s.StartMark.ItemIndex, 5);  // a diameter has both ends
    EXPECT_EQ(s.TextType.ItemIndex, -1);  // no list of the host's text types to choose from
}

}  // namespace
