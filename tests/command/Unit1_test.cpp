// The dialog's model: design defaults, showing on the host's file, the OK checks and
// the three ways of closing.
#include <functional>

#include "FormTestKit.h"

namespace {

using C = TControlId;

TEST(DialogDefaults, EveryControlAsDesigned) {
    // A plain form with no window and no host file shows the design values.
    TForm1 f(nullptr);
    // The triangle appears at both index 1 and index 11, so the 12-entry list has one repeated
    // text and is compared by position.
    const std::vector<std::u16string> marks = {u"線矢印", u"△", u"□",  u"Ｏ", u"○",  u"■",
                                               u"▲",      u"●", u"～", u"＞", u"／", u"△"};
    EXPECT_EQ(f.ComboBox1.Items, marks);
    EXPECT_EQ(f.ComboBox1.ItemIndex, 0);
    EXPECT_EQ(f.ComboBox2.Items, marks);
    EXPECT_EQ(f.ComboBox2.ItemIndex, 0);
    // Empty until FormShow fills it from the host file, with no selection.
    EXPECT_TRUE(f.ComboBox3.Items.empty());
    EXPECT_EQ(f.ComboBox3.ItemIndex, -1);
    const std::vector<std::u16string> precision = {u"1",       u"0.1",      u"0.01",      u"0.001",     u"0.0001",
                                                   u"0.00001", u"0.000001", u"0.0000001", u"0.00000001"};
    EXPECT_EQ(f.ComboBox4.Items, precision);
    EXPECT_EQ(f.ComboBox4.ItemIndex, 3);
    const std::vector<std::u16string> rounding = {u"切り捨て", u"切り上げ", u"四捨五入"};
    EXPECT_EQ(f.ComboBox5.Items, rounding);
    EXPECT_EQ(f.ComboBox5.ItemIndex, 2);

    // Each row pairs an edit with its default text and its MaxLength.
    struct {
        const TEdit& edit;
        std::u16string text;
        int32_t max;
    } edits[] = {
        {f.Edit1, u"1", 16}, {f.Edit2, u"", 32}, {f.Edit3, u"", 32},  {f.Edit4, u"0.5", 16}, {f.Edit5, u"2", 16},
        {f.Edit6, u"2", 16}, {f.Edit7, u"3", 8}, {f.Edit8, u"15", 8}, {f.Edit9, u"2", 16},
    };
    for (const auto& e : edits) {
        EXPECT_EQ(e.edit.Text, e.text) << "Edit row " << &e - edits;
        EXPECT_EQ(e.edit.MaxLength, e.max) << "Edit row " << &e - edits;
    }
    // All four check boxes start unchecked.
    EXPECT_FALSE(f.CheckBox1.Checked || f.CheckBox2.Checked || f.CheckBox3.Checked || f.CheckBox4.Checked);
    EXPECT_EQ(f.RadioGroup1.Items, (std::vector<std::u16string>{u"無", u"有"}));
    EXPECT_EQ(f.RadioGroup1.ItemIndex, 0);
    EXPECT_EQ(f.RadioGroup2.Items, (std::vector<std::u16string>{u"mm", u"ｍ"}));
    EXPECT_EQ(f.RadioGroup2.ItemIndex, 0);
    EXPECT_FALSE(f.OKflag);
    EXPECT_EQ(f.Kind, TDimKind::Horizontal);
}

// Each command's own caption (also its message boxes' title) and what its text distance
// is measured from; nothing else of the dialog differs.
TEST(DialogDefaults, CaptionAndLabel3PerCommand) {
    // Only AppTitle and TextGapCaption depend on the kind. The loop compares two controls with a
    // horizontal form as a sample of the rest.
    struct {
        TDimKind kind;
        std::u16string title, label3;
    } rows[] = {
        {TDimKind::Horizontal, u"Vemra－水平寸法線の作図", u"寸法値と水平線との距離"},
        {TDimKind::Vertical, u"Vemra－垂直寸法線の作図", u"寸法値と垂直線との距離"},
        {TDimKind::Aligned, u"Vemra－斜め寸法線の作図", u"寸法値と寸法線との距離"},
    };
    const TForm1 horizontal(nullptr);
    for (const auto& r : rows) {
        EXPECT_EQ(std::u16string(AppTitle(r.kind)), r.title) << "row " << &r - rows;
        EXPECT_EQ(std::u16string(TextGapCaption(r.kind)), r.label3) << "row " << &r - rows;
        const TForm1 f(nullptr, r.kind);
        EXPECT_EQ(f.Kind, r.kind);
        EXPECT_EQ(f.ComboBox1.Items, horizontal.ComboBox1.Items);
        EXPECT_EQ(f.Edit4.Text, horizontal.Edit4.Text);
    }
}

// A dialog that passes every check; each row spoils one thing.
void MakeValid(TForm1& f) {
    // A fresh form lacks only a chosen text type to pass every check, and a text type can be
    // chosen only once the list is filled.
    f.ComboBox3.Items.assign(11, u"No1: W3 H3 D0");
    f.ComboBox3.ItemIndex = 1;
}

// An empty message means the checks pass, and then the focus is not compared. The rows show these
// rules. Edit1 must be a positive number and may have a leading space but not a trailing one or a
// comma. Edit7 must be a positive whole number, and "1e3" counts. Edit8 must lie above 0 and below
// 180. Edit5, Edit6 and Edit9 must not be negative, while text reads as 0. Edit2 to Edit4 are free
// text. The last two rows show that the first check in order is reported.
TEST(OkChecks, FirstFailingCheckWithMessageAndFocus) {
    struct {
        std::function<void(TForm1&)> spoil;
        std::u16string message;  // empty: passes
        TControlId focus;
    } rows[] = {
        {[](TForm1&) {}, u"", C::ComboBox1},
        {[](TForm1& f) { f.ComboBox1.ItemIndex = -1; }, u"始点側の端点・矢印を指定して下さい", C::ComboBox1},
        {[](TForm1& f) { f.ComboBox2.ItemIndex = -1; }, u"終点側の端点・矢印を指定して下さい", C::ComboBox2},
        {[](TForm1& f) { f.ComboBox2.ItemIndex = 12; }, u"終点側の端点・矢印を指定して下さい", C::ComboBox2},
        {[](TForm1& f) { f.Edit1.Text = u"abc"; }, u"端点（点マーカ）の倍率を指定して下さい", C::Edit1},
        {[](TForm1& f) { f.Edit1.Text = u""; }, u"端点（点マーカ）の倍率を指定して下さい", C::Edit1},
        {[](TForm1& f) { f.Edit1.Text = u"1,5"; }, u"端点（点マーカ）の倍率を指定して下さい", C::Edit1},
        {[](TForm1& f) { f.Edit1.Text = u"1.5 "; }, u"端点（点マーカ）の倍率を指定して下さい", C::Edit1},
        {[](TForm1& f) { f.Edit1.Text = u"0"; }, u"端点（点マーカ）の倍率を指定して下さい", C::Edit1},
        {[](TForm1& f) { f.Edit1.Text = u" 1.5"; }, u"", C::ComboBox1},
        {[](TForm1& f) { f.Edit7.Text = u"1000"; }, u"", C::ComboBox1},
        {[](TForm1& f) { f.Edit7.Text = u"1e3"; }, u"", C::ComboBox1},
        {[](TForm1& f) { f.Edit7.Text = u"1000.5"; }, u"矢印の長さを入力して下さい", C::Edit7},
        {[](TForm1& f) { f.Edit7.Text = u"0"; }, u"矢印の長さを入力して下さい", C::Edit7},
        {[](TForm1& f) { f.Edit8.Text = u"179.99"; }, u"", C::ComboBox1},
        {[](TForm1& f) { f.Edit8.Text = u"180"; }, u"矢印の角度を入力して下さい", C::Edit8},
        {[](TForm1& f) { f.Edit8.Text = u"-15"; }, u"矢印の角度を入力して下さい", C::Edit8},
        {[](TForm1& f) { f.ComboBox3.ItemIndex = -1; }, u"寸法値の文字種類を指定して下さい", C::ComboBox3},
        {[](TForm1& f) { f.ComboBox3.ItemIndex = 11; }, u"寸法値の文字種類を指定して下さい", C::ComboBox3},
        {[](TForm1& f) { f.ComboBox4.ItemIndex = -1; }, u"寸法値の精度を指定して下さい", C::ComboBox4},
        {[](TForm1& f) { f.ComboBox5.ItemIndex = -1; }, u"寸法値の丸め方法を指定して下さい", C::ComboBox5},
        {[](TForm1& f) { f.RadioGroup1.ItemIndex = -1; }, u"寸法値の小数点以下０表示を無しか有りか指定して下さい",
         C::RadioGroup1},
        {[](TForm1& f) { f.RadioGroup2.ItemIndex = -1; }, u"寸法値の単位をmmかｍか指定して下さい", C::RadioGroup2},
        {[](TForm1& f) { f.Edit5.Text = u"abc"; }, u"", C::ComboBox1},  // reads as 0
        {[](TForm1& f) { f.Edit5.Text = u"-0.1"; }, u"計測点と寸法補助線の距離　を入力して下さい", C::Edit5},
        {[](TForm1& f) { f.Edit6.Text = u"-1"; }, u"寸法補助線のはみ出し距離　を入力して下さい", C::Edit6},
        {[](TForm1& f) { f.Edit9.Text = u"-2"; }, u"逆矢印の寸法はみだし距離　を入力して下さい", C::Edit9},
        {[](TForm1& f) { f.Edit9.Text = u"0"; }, u"", C::ComboBox1},
        {[](TForm1& f) { f.Edit2.Text = f.Edit3.Text = f.Edit4.Text = u"?"; }, u"", C::ComboBox1},
        // Several faults: the first in the order of the checks is reported.
        {[](TForm1& f) {
             f.Edit9.Text = u"-1";
             f.Edit8.Text = u"180";
             f.Edit1.Text = u"0";
         },
         u"端点（点マーカ）の倍率を指定して下さい", C::Edit1},
        {[](TForm1& f) {
             f.Edit9.Text = u"-1";
             f.ComboBox3.ItemIndex = -1;
         },
         u"寸法値の文字種類を指定して下さい", C::ComboBox3},
    };
    for (const auto& r : rows) {
        TForm1 f(nullptr);
        MakeValid(f);
        r.spoil(f);
        // CheckSettings returns ok, message and focus without showing anything, so this table
        // needs no window.
        const TCheckResult got = f.CheckSettings();
        EXPECT_EQ(got.ok, r.message.empty()) << "row " << &r - rows;
        if (!r.message.empty()) {
            EXPECT_EQ(got.message, r.message) << "row " << &r - rows;
            EXPECT_EQ(got.focus, r.focus) << "row " << &r - rows;
        }
    }
}

// With a window, a failed check logs the message and then the focus, and leaves OKflag false. Each
// later click reports the next fault in the order of the checks.
TEST(OkChecks, FailureShowsMessageThenFocusesAndStaysOpen) {
    TFakeWindow window;
    TForm1 f(&window);
    // The list is filled but nothing is selected, so the text-type fault comes second.
    f.ComboBox3.Items.assign(11, u"x");
    f.Edit8.Text = u"180";
    f.Button1Click();
    const std::vector<std::u16string> want = {u"message 矢印の角度を入力して下さい", FocusEntry(C::Edit8)};
    EXPECT_EQ(window.Log, want);
    EXPECT_FALSE(f.OKflag);

    // Fixed, the next fault is reported: no text type chosen yet.
    window.Log.clear();
    f.Edit8.Text = u"15";
    f.Button1Click();
    const std::vector<std::u16string> next = {u"message 寸法値の文字種類を指定して下さい", FocusEntry(C::ComboBox3)};
    EXPECT_EQ(window.Log, next);

    window.Log.clear();
    // Index 0, the entry for the host's current text type, is accepted, and OK logs only the
    // close.
    f.ComboBox3.ItemIndex = 0;
    f.Button1Click();
    EXPECT_EQ(window.Log, std::vector<std::u16string>{u"close"});
    EXPECT_TRUE(f.OKflag);
}

TEST(Cancel, ClearsTheFlagAndCloses) {
    TFakeWindow window;
    TForm1 f(&window);
    // Set first, so the test proves Cancel clears a flag that was true.
    f.OKflag = true;
    f.Button2Click();
    EXPECT_FALSE(f.OKflag);
    EXPECT_EQ(window.Log, std::vector<std::u16string>{u"close"});
}

// ExeDir, set by FormShow, keeps the trailing separator. Only the file name's last extension is
// replaced: "my.tool.exe" gives "my.tool.dat". A dot in a folder name is not taken as an
// extension, a name without one gets ".dat" added, and both separators work.
TEST(Paths, FolderAndSettingsFileFromTheExecutable) {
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
        TForm1 f(nullptr);
        f.FormShow(r.exe);
        EXPECT_EQ(ExeDir, r.dir) << "row " << &r - rows;
        EXPECT_EQ(f.DatFile, r.dat) << "row " << &r - rows;
    }
}

class ShowTest : public ::testing::Test {
   protected:
    // Writes a host file only when given text, so an empty host tests a missing JWC_TEMP.TXT. The
    // fake window is linked to the form before showing.
    void Show(const std::string& host) {
        if (!host.empty()) WriteBytes(dir.File("JWC_TEMP.TXT"), host);
        window.Form = &form;
        form.FormShow(dir.Exe());
    }
    TTempFolder dir;
    TFakeWindow window;
    TForm1 form{&window};
};

TEST_F(ShowTest, TextTypeListFromTheHost) {
    // cn7 names the current type for item 0. For items 1 to 10, the n-th values of hcw, hch and
    // hcd give W, H and D, written in shortest form, such as 3 and not 3.0.
    Show("hcw 2.5 3 3 3 3 3 3 3 3 10\nhch 3 3 3 3 3 3 3 3 3 12.5\nhcd 0.25 0 0 0 0 0 0 0 0 1\ncn7\n");
    ASSERT_EQ(form.ComboBox3.Items.size(), 11u);
    EXPECT_EQ(form.ComboBox3.Items[0], u"現在の文字種(No7)");
    EXPECT_EQ(form.ComboBox3.Items[1], u"No1: W2.5 H3 D0.25");
    EXPECT_EQ(form.ComboBox3.Items[2], u"No2: W3 H3 D0");
    EXPECT_EQ(form.ComboBox3.Items[10], u"No10: W10 H12.5 D1");
    EXPECT_EQ(form.ComboBox3.ItemIndex, -1);  // the user has to choose on a first run
}

TEST_F(ShowTest, FreeCurrentTextType) {
    // cn0 gives Free instead of a number for the current type.
    Show("cn0 2 2 0 1\n");
    ASSERT_FALSE(form.ComboBox3.Items.empty());
    EXPECT_EQ(form.ComboBox3.Items[0], u"現在の文字種(Free)");
}

TEST_F(ShowTest, WithoutHostFileTheDefaultsAreListed) {
    // LabelM and OKflag are set before showing, so the test proves that showing clears them. JG is
    // created even without a host file, and the empty log shows that nothing was shown or focused.
    form.LabelM = u"LabelM";
    form.OKflag = true;
    Show("");
    ASSERT_EQ(form.ComboBox3.Items.size(), 11u);
    EXPECT_EQ(form.ComboBox3.Items[0], u"現在の文字種(No1)");
    for (int32_t n = 1; n <= 10; ++n)
        EXPECT_EQ(form.ComboBox3.Items[static_cast<size_t>(n)], u"No" + IntToText(n) + u": W3 H3 D0");
    EXPECT_EQ(form.LabelM, u"");
    EXPECT_FALSE(form.OKflag);
    ASSERT_TRUE(form.JG);
    EXPECT_EQ(form.JG->t_MemN, 0);
    EXPECT_EQ(form.Fmx, 50);
    EXPECT_EQ(form.Fmy, 50);
    EXPECT_TRUE(window.Log.empty());
}

TEST_F(ShowTest, StoredWindowPositionIsAppliedAsStored) {
    // Values far outside any screen are kept exactly as read, and the reader does not limit them.
    WriteBytes(dir.File("hdim.dat"), "-3000\r\n99999\r\n");
    Show("");
    EXPECT_EQ(form.Fmx, -3000);
    EXPECT_EQ(form.Fmy, 99999);
}

TEST_F(ShowTest, CancelWritesNothing) {
    const std::string host = "hk 0\r\nhp1 0 0\r\nhp2 100 0\r\nhp3 50 50\r\n";
    // Cancel and then close must leave the host file byte for byte as written, create no hdim.dat
    // and release JG.
    Show(host);
    form.ComboBox3.ItemIndex = 1;
    form.Button2Click();
    form.FormClose();
    EXPECT_EQ(ReadBytes(dir.File("JWC_TEMP.TXT")), host);
    EXPECT_FALSE(Exists(dir.File("hdim.dat")));
    EXPECT_FALSE(form.JG);
}

TEST_F(ShowTest, CloseBoxAfterFailedCheckWritesNothing) {
    const std::string host = "hk 0\nhp1 0 0\nhp2 100 0\nhp3 50 50\n";
    Show(host);
    // The refused OK leaves OKflag false, so the close box afterwards writes no settings.
    form.Button1Click();  // no text type chosen
    form.FormClose();     // the close box
    EXPECT_EQ(ReadBytes(dir.File("JWC_TEMP.TXT")), host);
    EXPECT_FALSE(Exists(dir.File("hdim.dat")));
}

TEST_F(ShowTest, OkStoresWindowPositionAndSettings) {
    Show("hk 0\nhp1 0 0\nhp2 100 0\nhp3 50 50\n");
    form.ComboBox3.ItemIndex = 2;
    window.Left = -1200;
    window.Top = 345;
    form.Button1Click();
    form.FormClose();
    EXPECT_EQ(form.Fmx, -1200);
    EXPECT_EQ(form.Fmy, 345);
    const std::vector<std::string> lines = CrLfLines(ReadBytes(dir.File("hdim.dat")).substr(3));
    ASSERT_GE(lines.size(), 5u);
    EXPECT_EQ(lines[0], "-1200");
    EXPECT_EQ(lines[1], "345");
    EXPECT_EQ(lines[4], "2");
    EXPECT_FALSE(form.JG);
}

}  // namespace
