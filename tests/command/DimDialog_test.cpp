// The dialog's model: design defaults, showing on the host's file, the OK checks and
// the three ways of closing.
#include <functional>

#include "FormTestKit.h"

namespace {

using C = TControlId;

// The lists' items; each control's place, text and default: DimControls_test.cpp.
TEST(DialogDefaults, ListItems) {
    // A null window is enough here, because the test only reads the lists and flags the
    // constructor fills and never calls anything that would show a box or move the focus.
    TDimDialog f(nullptr);
    // The mark list has twelve entries, indices 0 to 11, and its first and last items share the
    // same symbol text, so the whole list is compared in order. Index 12 is one past the end,
    // which is why EndMark index 12 fails the OK checks below.
    const std::vector<std::u16string> marks = {u"線矢印", u"△", u"□",  u"Ｏ", u"○",  u"■",
                                               u"▲",      u"●", u"～", u"＞", u"／", u"△"};
    EXPECT_EQ(f.StartMark.Items, marks);
    EXPECT_EQ(f.StartMark.ItemIndex, 0);
    EXPECT_EQ(f.EndMark.Items, marks);
    EXPECT_EQ(f.EndMark.ItemIndex, 0);
    // The text type list stays empty until Show fills it from the host's file, and index -1 means
    // nothing is chosen; MakeValid fills it by hand for tests that never call Show.
    EXPECT_TRUE(f.TextType.Items.empty());
    EXPECT_EQ(f.TextType.ItemIndex, -1);
    // There are nine precision steps, from 1 down to 0.00000001, and the default index 3 picks
    // 0.001.
    const std::vector<std::u16string> precision = {u"1",       u"0.1",      u"0.01",      u"0.001",     u"0.0001",
                                                   u"0.00001", u"0.000001", u"0.0000001", u"0.00000001"};
    EXPECT_EQ(f.Precision.Items, precision);
    EXPECT_EQ(f.Precision.ItemIndex, 3);
    // The default index 2 picks the last of the three rounding methods.
    const std::vector<std::u16string> rounding = {u"切り捨て", u"切り上げ", u"四捨五入"};
    EXPECT_EQ(f.Rounding.Items, rounding);
    EXPECT_EQ(f.Rounding.ItemIndex, 2);

    // Confirmed stays false until OK passes, and a dialog built with only a window gets the
    // Horizontal kind.
    EXPECT_FALSE(f.Confirmed);
    EXPECT_EQ(f.Kind, TDimKind::Horizontal);
}

// Each command's own caption (also its message boxes' title) and what its text distance
// is measured from, the radius's, diameter's and arc length's own prefix and the angle's
// unit box on a first run, the angle's units; nothing else of the dialog differs.
TEST(DialogDefaults, CaptionAndLabel3PerCommand) {
    // Each row holds only what differs per command. addUnit and units default to the linear
    // commands' values, so only the angle row spells them out.
    struct {
        TDimKind kind;
        std::u16string title, label3, prefix;
        bool addUnit = false;
        std::u16string units = u"mm ｍ";
    } rows[] = {
        {TDimKind::Horizontal, u"Vemra－水平寸法線の作図", u"寸法値と水平線との距離", u""},
        {TDimKind::Vertical, u"Vemra－垂直寸法線の作図", u"寸法値と垂直線との距離", u""},
        {TDimKind::Aligned, u"Vemra－斜め寸法線の作図", u"寸法値と寸法線との距離", u""},
        {TDimKind::Radius, u"Vemra－半径寸法線の作図", u"寸法値と寸法線との距離", u"R"},
        {TDimKind::Diameter, u"Vemra－直径寸法線の作図", u"寸法値と寸法線との距離", u"φ"},
        {TDimKind::Angle, u"Vemra－角度寸法線の作図", u"寸法値と寸法線との距離", u"", true, u"度 度分秒"},
        {TDimKind::ArcLength, u"Vemra－弧長寸法線の作図", u"寸法値と寸法線との距離", u"⌒"},
    };
    // The horizontal dialog is the reference: every kind must match its mark list and text
    // distance, which shows the kinds differ only in caption, label, prefix, unit check and unit
    // captions.
    const TDimDialog horizontal(nullptr);
    for (const auto& r : rows) {
        // AppTitle and ControlCaption take the kind alone, with no dialog, so these captions
        // depend on the kind and not on any dialog's state.
        EXPECT_EQ(std::u16string(AppTitle(r.kind)), r.title) << "row " << &r - rows;
        EXPECT_EQ(std::u16string(ControlCaption(C::TextGapLabel, r.kind)), r.label3) << "row " << &r - rows;
        const TDimDialog f(nullptr, r.kind);
        EXPECT_EQ(f.Kind, r.kind);
        EXPECT_EQ(f.StartMark.Items, horizontal.StartMark.Items);
        EXPECT_EQ(f.TextGap.Text, horizontal.TextGap.Text);
        EXPECT_EQ(f.Prefix.Text, r.prefix) << "row " << &r - rows;
        EXPECT_EQ(f.AddUnit.Checked, r.addUnit) << "row " << &r - rows;
        // The two unit radio captions are joined with a space so that one compare covers both; for
        // the angle they become angle units instead of lengths.
        EXPECT_EQ(std::u16string(ControlCaption(C::UnitMm, r.kind)) + u" " + ControlCaption(C::UnitM, r.kind), r.units)
            << "row " << &r - rows;
    }
}

// A dialog that passes every check; each row spoils one thing.
void MakeValid(TDimDialog& f) {
    // The eleven items have the same shape as the list Show builds, the current type plus ten
    // numbered ones, so indices 0 to 10 are in range and 11 is out of range in the checks below.
    f.TextType.Items.assign(11, u"No1: W3 H3 D0");
    // Every other field keeps its constructor default, and those defaults must pass every check,
    // as the first row with no spoil shows.
    f.TextType.ItemIndex = 1;
}

TEST(OkChecks, FirstFailingCheckWithMessageAndFocus) {
    // Each row spoils one or more fields after MakeValid. The focus is compared only for failing
    // rows, so the focus given in a passing row is never checked.
    struct {
        std::function<void(TDimDialog&)> spoil;
        std::u16string message;  // empty: passes
        TControlId focus;
    } rows[] = {
        {[](TDimDialog&) {}, u"", C::StartMark},
        {[](TDimDialog& f) { f.StartMark.ItemIndex = -1; }, u"始点側の端点・矢印を指定して下さい", C::StartMark},
        {[](TDimDialog& f) { f.EndMark.ItemIndex = -1; }, u"終点側の端点・矢印を指定して下さい", C::EndMark},
        {[](TDimDialog& f) { f.EndMark.ItemIndex = 12; }, u"終点側の端点・矢印を指定して下さい", C::EndMark},
        {[](TDimDialog& f) { f.MarkScale.Text = u"abc"; }, u"端点倍率に数値を入力して下さい", C::MarkScale},
        {[](TDimDialog& f) { f.MarkScale.Text = u""; }, u"端点（点マーカ）の倍率を指定して下さい", C::MarkScale},
        {[](TDimDialog& f) { f.MarkScale.Text = u"1,5"; }, u"端点倍率に数値を入力して下さい", C::MarkScale},
        {[](TDimDialog& f) { f.MarkScale.Text = u"1.5 "; }, u"", C::StartMark},  // blanks around are no fault
        {[](TDimDialog& f) { f.MarkScale.Text = u"-"; }, u"端点倍率に数値を入力して下さい", C::MarkScale},
        {[](TDimDialog& f) { f.MarkScale.Text = u"0"; }, u"端点（点マーカ）の倍率を指定して下さい", C::MarkScale},
        {[](TDimDialog& f) { f.MarkScale.Text = u" 1.5"; }, u"", C::StartMark},
        {[](TDimDialog& f) { f.ArrowLength.Text = u"1000"; }, u"", C::StartMark},
        {[](TDimDialog& f) { f.ArrowLength.Text = u"1e3"; }, u"", C::StartMark},
        {[](TDimDialog& f) { f.ArrowLength.Text = u"1000.5"; }, u"矢印の長さを入力して下さい", C::ArrowLength},
        {[](TDimDialog& f) { f.ArrowLength.Text = u"0"; }, u"矢印の長さを入力して下さい", C::ArrowLength},
        {[](TDimDialog& f) { f.ArrowAngle.Text = u"179.99"; }, u"", C::StartMark},
        {[](TDimDialog& f) { f.ArrowAngle.Text = u"180"; }, u"矢印の角度を入力して下さい", C::ArrowAngle},
        {[](TDimDialog& f) { f.ArrowAngle.Text = u"-15"; }, u"矢印の角度を入力して下さい", C::ArrowAngle},
        {[](TDimDialog& f) { f.TextType.ItemIndex = -1; }, u"寸法値の文字種類を指定して下さい", C::TextType},
        {[](TDimDialog& f) { f.TextType.ItemIndex = 11; }, u"寸法値の文字種類を指定して下さい", C::TextType},
        {[](TDimDialog& f) { f.Precision.ItemIndex = -1; }, u"寸法値の精度を指定して下さい", C::Precision},
        {[](TDimDialog& f) { f.Rounding.ItemIndex = -1; }, u"寸法値の丸め方法を指定して下さい", C::Rounding},
        {[](TDimDialog& f) { f.ZeroShow.ItemIndex = -1; }, u"寸法値の小数点以下０表示を無しか有りか指定して下さい",
         C::ZeroShow},
        {[](TDimDialog& f) { f.Unit.ItemIndex = -1; }, u"寸法値の単位をmmかｍか指定して下さい", C::Unit},
        {[](TDimDialog& f) { f.ExtGap.Text = u"abc"; }, u"計測点と寸法補助線の距離に数値を入力して下さい", C::ExtGap},
        {[](TDimDialog& f) { f.ExtGap.Text = u""; }, u"", C::StartMark},  // an empty distance is 0
        {[](TDimDialog& f) { f.ExtOver.Text = u"."; }, u"寸法補助線のはみ出し距離に数値を入力して下さい", C::ExtOver},
        {[](TDimDialog& f) { f.ReverseOverrun.Text = u"2mm"; }, u"逆矢印の寸法はみだし距離に数値を入力して下さい",
         C::ReverseOverrun},
        {[](TDimDialog& f) { f.ArrowLength.Text = u"x"; }, u"線矢印の長さに数値を入力して下さい", C::ArrowLength},
        {[](TDimDialog& f) { f.ArrowAngle.Text = u"1e999"; }, u"線矢印の角度に数値を入力して下さい", C::ArrowAngle},
        {[](TDimDialog& f) { f.ExtGap.Text = u"-0.1"; }, u"計測点と寸法補助線の距離　を入力して下さい", C::ExtGap},
        {[](TDimDialog& f) { f.ExtOver.Text = u"-1"; }, u"寸法補助線のはみ出し距離　を入力して下さい", C::ExtOver},
        {[](TDimDialog& f) { f.ReverseOverrun.Text = u"-2"; }, u"逆矢印の寸法はみだし距離　を入力して下さい",
         C::ReverseOverrun},
        {[](TDimDialog& f) { f.ReverseOverrun.Text = u"0"; }, u"", C::StartMark},
        {[](TDimDialog& f) { f.Prefix.Text = f.Suffix.Text = u"?"; }, u"", C::StartMark},
        {[](TDimDialog& f) { f.TextGap.Text = u"?"; }, u"寸法値と水平線との距離に数値を入力して下さい", C::TextGap},
        {[](TDimDialog& f) { f.TextGap.Text = u"-1e300"; }, u"", C::StartMark},  // no range
        // Several faults: the first in the order of the checks is reported.
        {[](TDimDialog& f) {
             // The mark scale is checked before the arrow angle, and the arrow angle before the
             // reverse overrun, so only the mark scale's message is reported.
             f.ReverseOverrun.Text = u"-1";
             f.ArrowAngle.Text = u"180";
             f.MarkScale.Text = u"0";
         },
         u"端点（点マーカ）の倍率を指定して下さい", C::MarkScale},
        {[](TDimDialog& f) {
             // The lists, text type included, are checked before the later distances such as the
             // reverse overrun.
             f.ReverseOverrun.Text = u"-1";
             f.TextType.ItemIndex = -1;
         },
         u"寸法値の文字種類を指定して下さい", C::TextType},
        // A text that is no number where its field's range is judged; the text distance
        // after the lists, before the other distances.
        {[](TDimDialog& f) {
             // The mark scale comes before the arrow length, so a mark scale that is no number is
             // reported even though an arrow length of 0 is also out of range.
             f.ArrowLength.Text = u"0";
             f.MarkScale.Text = u"x";
         },
         u"端点倍率に数値を入力して下さい", C::MarkScale},
        {[](TDimDialog& f) {
             // The arrow length's range check comes before the arrow angle's number check. The two
             // fields have separate messages for "no number" and "out of range", as the rows for x
             // and 1e999 show.
             f.ArrowAngle.Text = u"x";
             f.ArrowLength.Text = u"0";
         },
         u"矢印の長さを入力して下さい", C::ArrowLength},
        {[](TDimDialog& f) {
             // The text distance is no number, yet the empty unit choice is reported, so the text
             // distance is checked after all the lists.
             f.TextGap.Text = u"x";
             f.Unit.ItemIndex = -1;
         },
         u"寸法値の単位をmmかｍか指定して下さい", C::Unit},
        {[](TDimDialog& f) {
             // The extension gap is out of range, yet the text distance's number message wins, so
             // the text distance comes before the other distances.
             f.ExtGap.Text = u"-1";
             f.TextGap.Text = u"x";
         },
         u"寸法値と水平線との距離に数値を入力して下さい", C::TextGap},
        {[](TDimDialog& f) {
             // The extension overrun's range check comes before the reverse overrun's number
             // check.
             f.ReverseOverrun.Text = u"x";
             f.ExtOver.Text = u"-1";
         },
         u"寸法補助線のはみ出し距離　を入力して下さい", C::ExtOver},
    };
    // A fresh dialog for each row keeps one row's spoil from leaking into the next.
    for (const auto& r : rows) {
        TDimDialog f(nullptr);
        MakeValid(f);
        r.spoil(f);
        // CheckSettings is called directly, without a window, and returns the pass flag, the
        // message and the field to focus without showing anything.
        const TCheckResult got = CheckSettings(f, f.Kind);
        EXPECT_EQ(got.ok, r.message.empty()) << "row " << &r - rows;
        if (!r.message.empty()) {
            EXPECT_EQ(got.message, r.message) << "row " << &r - rows;
            EXPECT_EQ(got.focus, r.focus) << "row " << &r - rows;
        }
    }
}

TEST(OkChecks, FailureShowsMessageThenFocusesAndStaysOpen) {
    // The text type items are filled but none is chosen, so there are two faults; the arrow angle,
    // checked first, is the one reported.
    TFakeWindow window;
    TDimDialog f(&window);
    f.TextType.Items.assign(11, u"x");
    f.ArrowAngle.Text = u"180";
    // A failing OK logs the message box and then the focus entry. No close is logged, and
    // Confirmed stays false.
    f.OkClick();
    const std::vector<std::u16string> want = {u"message 矢印の角度を入力して下さい", FocusEntry(C::ArrowAngle)};
    EXPECT_EQ(window.Log, want);
    EXPECT_FALSE(f.Confirmed);

    // Fixed, the next fault is reported: no text type chosen yet.
    window.Log.clear();
    // With the angle mended, the next OK reports the next fault, so each click reports only one
    // fault.
    f.ArrowAngle.Text = u"15";
    f.OkClick();
    const std::vector<std::u16string> next = {u"message 寸法値の文字種類を指定して下さい", FocusEntry(C::TextType)};
    EXPECT_EQ(window.Log, next);

    window.Log.clear();
    // Index 0, the current text type entry, passes. OK then logs only the close and sets
    // Confirmed. No Show was called, so no files are read or written.
    f.TextType.ItemIndex = 0;
    f.OkClick();
    EXPECT_EQ(window.Log, std::vector<std::u16string>{u"close"});
    EXPECT_TRUE(f.Confirmed);
}

TEST(Cancel, ClearsTheFlagAndCloses) {
    TFakeWindow window;
    TDimDialog f(&window);
    // Confirmed is set true first to prove that Cancel clears it, and not just leaves it as it
    // was.
    f.Confirmed = true;
    f.CancelClick();
    EXPECT_FALSE(f.Confirmed);
    EXPECT_EQ(window.Log, std::vector<std::u16string>{u"close"});
}

TEST(Paths, FolderAndSettingsFileFromTheExecutable) {
    // The settings file is the folder plus the executable's stem plus .dat. For C:\x\my.tool.exe
    // only the last extension is replaced, giving my.tool.dat. For C:\a.b\hdim there is no
    // extension, so .dat is appended and the dot in the folder name is not taken for one. Forward
    // slashes and non-ASCII folders work the same way.
    struct {
        std::u16string exe, dir, dat;
    } rows[] = {
        {u"C:\\tools\\dim.exe", u"C:\\tools\\", u"C:\\tools\\dim.dat"},
        {u"C:\\作図\\hdim.exe", u"C:\\作図\\", u"C:\\作図\\hdim.dat"},
        {u"C:\\a.b\\hdim", u"C:\\a.b\\", u"C:\\a.b\\hdim.dat"},
        {u"C:\\x\\my.tool.exe", u"C:\\x\\", u"C:\\x\\my.tool.dat"},
        {u"/opt/jw/hdim.exe", u"/opt/jw/", u"/opt/jw/hdim.dat"},
    };
    for (const auto& r : rows) {
        TDimDialog f(nullptr);
        f.Show(r.exe);
        // ExeDir is read unqualified, not through f, and keeps its trailing separator.
        EXPECT_EQ(ExeDir, r.dir) << "row " << &r - rows;
        EXPECT_EQ(f.SettingsFile, r.dat) << "row " << &r - rows;
    }
}

// Each test gets its own temporary folder, fake window and dialog. Show writes the host's file
// only when given text, so an empty string tests a missing host file.
class ShowTest : public ::testing::Test {
   protected:
    void Show(const std::string& host) {
        if (!host.empty()) WriteBytes(dir.File("JWC_TEMP.TXT"), host);
        // This links the fake window back to the dialog before Show.
        window.Form = &form;
        form.Show(dir.Exe());
    }
    TTempFolder dir;
    TFakeWindow window;
    TDimDialog form{&window};
};

TEST_F(ShowTest, TextTypeListFromTheHost) {
    // The three lines give each of the ten types its W, H and D in order, and cn7 names the
    // current type. Item 1 takes the first value of each line (2.5, 3, 0.25) and item 10 the last
    // (10, 12.5, 1). The lines end in a bare LF.
    Show("hcw 2.5 3 3 3 3 3 3 3 3 10\nhch 3 3 3 3 3 3 3 3 3 12.5\nhcd 0.25 0 0 0 0 0 0 0 0 1\ncn7\n");
    ASSERT_EQ(form.TextType.Items.size(), 11u);
    EXPECT_EQ(form.TextType.Items[0], u"現在の文字種(No7)");
    EXPECT_EQ(form.TextType.Items[1], u"No1: W2.5 H3 D0.25");
    EXPECT_EQ(form.TextType.Items[2], u"No2: W3 H3 D0");
    EXPECT_EQ(form.TextType.Items[10], u"No10: W10 H12.5 D1");
    EXPECT_EQ(form.TextType.ItemIndex, -1);  // the user has to choose on a first run
}

TEST_F(ShowTest, FreeCurrentTextType) {
    // cn0 makes the current entry read Free instead of a number, and the numbers after it do not
    // disturb the reading.
    Show("cn0 2 2 0 1\n");
    ASSERT_FALSE(form.TextType.Items.empty());
    EXPECT_EQ(form.TextType.Items[0], u"現在の文字種(Free)");
}

TEST_F(ShowTest, WithoutHostFileTheDefaultsAreListed) {
    // The status line and Confirmed are preset so that Show must reset both.
    form.StatusLine = u"StatusLine";
    form.Confirmed = true;
    Show("");
    ASSERT_EQ(form.TextType.Items.size(), 11u);
    EXPECT_EQ(form.TextType.Items[0], u"現在の文字種(No1)");
    for (int32_t n = 1; n <= 10; ++n)
        EXPECT_EQ(form.TextType.Items[static_cast<size_t>(n)], u"No" + IntToText(n) + u": W3 H3 D0");
    EXPECT_EQ(form.StatusLine, u"");
    EXPECT_FALSE(form.Confirmed);
    ASSERT_TRUE(form.JG);
    EXPECT_EQ(form.JG->t_MemN, 0);
    // Without a settings file the window position falls back to 50, 50, and no box appears.
    EXPECT_EQ(form.Left, 50);
    EXPECT_EQ(form.Top, 50);
    EXPECT_TRUE(window.Log.empty());
}

TEST_F(ShowTest, StoredWindowPositionIsAppliedAsStored) {
    // The first two lines of the settings file are the window's left and top. Values this far off
    // any screen are applied unchanged, and this file has no byte-order mark.
    WriteBytes(dir.File("hdim.dat"), "-3000\r\n99999\r\n");
    Show("");
    EXPECT_EQ(form.Left, -3000);
    EXPECT_EQ(form.Top, 99999);
}

TEST_F(ShowTest, CancelWritesNothing) {
    // Cancel followed by Close must leave the host file's bytes as they were and create no
    // settings file.
    const std::string host = "hk 0\r\nhp1 0 0\r\nhp2 100 0\r\nhp3 50 50\r\n";
    Show(host);
    form.TextType.ItemIndex = 1;
    form.CancelClick();
    form.Close();
    EXPECT_EQ(ReadBytes(dir.File("JWC_TEMP.TXT")), host);
    EXPECT_FALSE(Exists(dir.File("hdim.dat")));
    EXPECT_FALSE(form.JG);
}

TEST_F(ShowTest, CloseBoxAfterFailedCheckWritesNothing) {
    const std::string host = "hk 0\nhp1 0 0\nhp2 100 0\nhp3 50 50\n";
    Show(host);
    // With no text type chosen, OK fails and the dialog stays open; Close then acts as a cancel.
    form.OkClick();  // no text type chosen
    form.Close();    // the close box
    EXPECT_EQ(ReadBytes(dir.File("JWC_TEMP.TXT")), host);
    EXPECT_FALSE(Exists(dir.File("hdim.dat")));
}

TEST_F(ShowTest, OkStoresWindowPositionAndSettings) {
    Show("hk 0\nhp1 0 0\nhp2 100 0\nhp3 50 50\n");
    form.TextType.ItemIndex = 2;
    // The fake window is moved after Show, so OK must read the position from the window at the
    // moment it is clicked.
    window.Left = -1200;
    window.Top = 345;
    form.OkClick();
    form.Close();
    EXPECT_EQ(form.Left, -1200);
    EXPECT_EQ(form.Top, 345);
    const std::vector<std::string> lines = CrLfLines(ReadBytes(dir.File("hdim.dat")).substr(3));
    ASSERT_GE(lines.size(), 5u);
    EXPECT_EQ(lines[0], "-1200");
    EXPECT_EQ(lines[1], "345");
    EXPECT_EQ(lines[4], "2");
    EXPECT_FALSE(form.JG);
}

// A dimension too large for the host, from a setting: OK says so, puts the focus on that
// setting and the dialog stays open, with the host's file and the settings file as they were, so that the user can
// mend the setting or cancel; mended, OK draws and saves. (A dimension of length zero
// still closes the dialog: DimensionTest.ZeroLengthIsRefusedAndLeavesTheHostFile.)
TEST(TooLarge, RefusalKeepsTheDialogOpenWithNothingWrittenOrSaved) {
    // At 1:100 a distance of 1e307 paper mm is beyond the doubles the host reads.
    const std::string host =
        "hs 100 100 100 100 100 100 100 100 100 100 100 100 100 100 100 100\r\ncn1\r\nhk 0\r\n"
        "hp1 0 0\r\nhp2 3640 910\r\nhp3 1820 1500\r\n";
    // The settings file has only five lines, so the remaining settings keep their defaults.
    const std::string settings =
        "\xEF\xBB\xBF"
        "123\r\n45\r\n0\r\n0\r\n1\r\n";
    struct {
        const char* what;
        TDimKind kind;
        // spoil makes one distance 1e307, mend sets an ordinary value, and field is where the
        // refusal puts the focus.
        std::function<void(TDimState&)> spoil, mend;
        TControlId field;  // the refusal puts the focus on it
    } rows[] = {
        {"extension overrun 1e307", TDimKind::Horizontal, [](TDimState& s) { s.ExtOver.Text = u"1e307"; },
         [](TDimState& s) { s.ExtOver.Text = u"2"; }, C::ExtOver},
        {"extension gap 1e307", TDimKind::Vertical, [](TDimState& s) { s.ExtGap.Text = u"1e307"; },
         [](TDimState& s) { s.ExtGap.Text = u"2"; }, C::ExtGap},
        {"text distance 1e307", TDimKind::Aligned, [](TDimState& s) { s.TextGap.Text = u"1e307"; },
         [](TDimState& s) { s.TextGap.Text = u"0.5"; }, C::TextGap},
        {"a diameter's text distance 1e307", TDimKind::Diameter, [](TDimState& s) { s.TextGap.Text = u"1e307"; },
         [](TDimState& s) { s.TextGap.Text = u"0.5"; }, C::TextGap},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        TTempFolder dir;
        WriteBytes(dir.File("JWC_TEMP.TXT"), host);
        WriteBytes(dir.File("hdim.dat"), settings);
        TFakeWindow window;
        TDimDialog form(&window, r.kind);
        window.Form = &form;
        form.Show(dir.Exe());
        r.spoil(form);

        // The refusal comes as a question box followed by the focus; the dialog stays open and
        // unconfirmed.
        form.OkClick();
        const std::vector<std::u16string> refused = {u"question 寸法が大きすぎて作図出来ません", FocusEntry(r.field)};
        EXPECT_EQ(window.Log, refused);
        EXPECT_FALSE(form.Confirmed);
        EXPECT_EQ(PreviewOf(form).Message, kTooLargeMessage);
        // The close box now: nothing written, nothing saved.
        TDimDialog closed(nullptr, r.kind);
        closed.Show(dir.Exe());
        r.spoil(closed);
        closed.OkClick();
        closed.Close();
        EXPECT_EQ(ReadBytes(dir.File("JWC_TEMP.TXT")), host);
        EXPECT_EQ(ReadBytes(dir.File("hdim.dat")), settings);

        // Mended, the same dialog draws and saves.
        window.Log.clear();
        // The still-open dialog passes once mended. Both files then change: the host's file gets
        // the drawing and the settings are saved.
        r.mend(form);
        form.OkClick();
        ASSERT_TRUE(form.Confirmed);
        form.Close();
        EXPECT_NE(ReadBytes(dir.File("JWC_TEMP.TXT")), host);
        EXPECT_NE(ReadBytes(dir.File("hdim.dat")), settings);
    }
}

// A distance the command does not use is not part of its dimension: however large, the
// radius is drawn.
TEST(TooLarge, AnUnusedDistanceIsNoRefusal) {
    // The radius command leaves the extension gap and overrun disabled, so 1e307 in them is not
    // part of its dimension.
    TTempFolder dir;
    WriteBytes(dir.File("JWC_TEMP.TXT"),
               "hs 100 100 100 100 100 100 100 100 100 100 100 100 100 100 100 100\r\n"
               "cn1\r\nhp1 0 0\r\nhp2 3640 0\r\n");
    TFakeWindow window;
    TDimDialog form(&window, TDimKind::Radius);
    form.Show(dir.Exe());
    form.TextType.ItemIndex = 1;
    form.ExtOver.Text = form.ExtGap.Text = u"1e307";
    form.OkClick();
    EXPECT_TRUE(form.Confirmed);
    EXPECT_EQ(window.Log, std::vector<std::u16string>{u"close"});
}

// A settings file copied from another command or edited by hand, its start mark out of
// range: the radius command, which has no start mark (its list is disabled), passes OK,
// draws and saves, on this run and on the next.
TEST(ForeignSettings, RadiusPassesOkWithAStartMarkItDoesNotUse) {
    TTempFolder dir;
    const std::string host = "cn1\r\nhp1 0 0\r\nhp2 100 0\r\n";
    // The lines are left 50, top 50, start mark 12 (one past the last mark), end mark 0 and text
    // type 1. The radius passes OK because its start mark is not in use.
    WriteBytes(dir.File("hdim.dat"), "50\r\n50\r\n12\r\n0\r\n1\r\n");
    // The second run reads whatever the first run saved, and it must pass OK as well.
    for (int run = 1; run <= 2; ++run) {
        SCOPED_TRACE("run " + std::to_string(run));
        // The host file is rewritten on each run because the previous run's drawing changed it.
        WriteBytes(dir.File("JWC_TEMP.TXT"), host);
        TFakeWindow window;
        TDimDialog form(&window, TDimKind::Radius);
        form.Show(dir.Exe());
        form.OkClick();
        EXPECT_EQ(window.Log, std::vector<std::u16string>{u"close"});
        ASSERT_TRUE(form.Confirmed);
        form.Close();
        EXPECT_NE(ReadBytes(dir.File("JWC_TEMP.TXT")), host);
    }
}

}  // namespace
