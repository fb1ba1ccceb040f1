// The quick form (/q): the answer OK would write, at once, from the saved settings; the
// dialog when they are not ones OK would take; a refusal as OK's, with nothing written.
#include <functional>

#include "DimPreFile.h"
#include "FormTestKit.h"

namespace {

using C = TControlId;
using Outcome = TDimDialog::TQuickOutcome;

TDimSwitches QuickSwitches() {
    TDimSwitches switches;
    switches.Quick = true;
    return switches;
}
const TDimSwitches kQuick = QuickSwitches();

// An A3-like host at 1:100 with the given points.
std::string Host(const std::string& points) {
    return "\xEF\xBB\xBFhs 100 100 100 100 100 100 100 100 100 100 100 100 100 100 100 100\r\n" + kHostHead +
           "cn1\r\nhk 0\r\n" + points;
}

const std::string kThreePoints = "hp1 0 0\r\nhp2 3640 910\r\nhp3 1820 2400\r\n";

// A settings file as the dialog writes it, from its first run's settings with text type 1
// and whatever the case changes.
void SaveSettings(const TTempFolder& dir, TDimKind kind, const std::function<void(TDimState&)>& change) {
    TDimDialog styled(nullptr, kind);
    styled.TextType.Items.assign(11, u"");
    styled.TextType.ItemIndex = 1;
    change(styled);
    ASSERT_TRUE(WriteSettingsFile(dir.File("hdim.dat").u16string(), styled, nullptr));
}

// One command's folder: the host's file, and the files a user's earlier runs left.
struct TQuickFolder {
    TTempFolder Dir;
    TFakeWindow Window;
    TDimDialog Form;

    TQuickFolder(TDimKind kind, const std::string& host, const std::string& settings, const std::string& pre = "")
        : Form(&Window, kind, kQuick) {
        Window.Form = &Form;
        WriteBytes(Dir.File("JWC_TEMP.TXT"), host);
        if (!settings.empty()) WriteBytes(Dir.File("hdim.dat"), settings);
        if (!pre.empty()) WriteBytes(Dir.File("hdim.pre"), pre);
        Form.Show(Dir.Exe());
    }
    // The messages and questions shown, in order (the status line's repaints left out).
    std::vector<std::u16string> Boxes() const {
        std::vector<std::u16string> shown;
        for (const std::u16string& entry : Window.Log)
            if (entry.rfind(u"repaint ", 0) != 0) shown.push_back(entry);
        return shown;
    }
};

// OK's answer in a folder of its own with the same files: the dialog shown, OK, closed.
std::string OkAnswer(TDimKind kind, const std::string& host, const std::string& settings, const std::string& pre) {
    TTempFolder dir;
    WriteBytes(dir.File("JWC_TEMP.TXT"), host);
    WriteBytes(dir.File("hdim.dat"), settings);
    if (!pre.empty()) WriteBytes(dir.File("hdim.pre"), pre);
    TFakeWindow window;
    TDimDialog form(&window, kind);
    form.Show(dir.Exe());
    form.OkClick();
    EXPECT_TRUE(form.Confirmed);
    form.Close();
    return ReadBytes(dir.File("JWC_TEMP.TXT"));
}

// Each kind with saved settings, some of them not the first run's: the answer is byte for
// byte OK's with the same files, and the settings file and hdim.pre stay as they were (a
// missing hdim.pre stays missing).
TEST(QuickRun, AnswersWithOksBytesAndKeepsTheSavedFiles) {
    const std::string row = "hp1 0 0\r\nhp2 910 0\r\nhp3 455 1200\r\nhp4 1365 0\r\nhp5 3640 0\r\n";
    struct {
        const char* what;
        TDimKind kind;
        std::string points;
        std::function<void(TDimState&)> style;
        std::string pre;
    } rows[] = {
        {"horizontal, dots", TDimKind::Horizontal, kThreePoints,
         [](TDimState& s) { s.StartMark.ItemIndex = s.EndMark.ItemIndex = 7; }, ""},
        {"vertical, m", TDimKind::Vertical, kThreePoints, [](TDimState& s) { s.Unit.ItemIndex = 1; }, ""},
        {"aligned, a prefix", TDimKind::Aligned, kThreePoints, [](TDimState& s) { s.Prefix.Text = u"L="; }, ""},
        {"a chain with the overall row and raised texts", TDimKind::Horizontal, row, [](TDimState&) {},
         "1\r\n1\r\n6\r\n1\r\n"},
        {"radius", TDimKind::Radius, "hp1 0 0\r\nhp2 1500 800\r\n", [](TDimState& s) { s.Precision.ItemIndex = 1; },
         ""},
        {"diameter", TDimKind::Diameter, "hp1 0 0\r\nhp2 1500 800\r\n", [](TDimState&) {}, ""},
        {"angle in degrees, minutes and seconds", TDimKind::Angle,
         "hp1 0 0\r\nhp2 1000 0\r\nhp3 300 900\r\nhp4 800 800\r\n", [](TDimState& s) { s.Unit.ItemIndex = 1; }, ""},
        {"arc length", TDimKind::ArcLength, "hp1 0 0\r\nhp2 1000 0\r\nhp3 0 1000\r\nhp4 900 900\r\n", [](TDimState&) {},
         ""},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        TTempFolder styled;
        SaveSettings(styled, r.kind, r.style);
        const std::string settings = ReadBytes(styled.File("hdim.dat"));
        const std::string host = Host(r.points);

        TQuickFolder quick(r.kind, host, settings, r.pre);
        EXPECT_TRUE(quick.Form.OwnSettings);
        EXPECT_EQ(quick.Form.RunQuick(), Outcome::Answered);
        const std::string answer = ReadBytes(quick.Dir.File("JWC_TEMP.TXT"));
        EXPECT_NE(answer, host);
        EXPECT_EQ(answer, OkAnswer(r.kind, host, settings, r.pre));
        EXPECT_TRUE(quick.Boxes().empty());
        EXPECT_EQ(ReadBytes(quick.Dir.File("hdim.dat")), settings);
        if (r.pre.empty())
            EXPECT_FALSE(Exists(quick.Dir.File("hdim.pre")));
        else
            EXPECT_EQ(ReadBytes(quick.Dir.File("hdim.pre")), r.pre);
    }
}

// A refusal of the construction ends the run with OK's question, the host's file as the
// host wrote it and nothing saved; a dimension too large, which keeps OK's dialog open for
// the user to mend, ends a quick run too (the style is mended in the ordinary form).
TEST(QuickRun, ARefusalShowsOneQuestionAndWritesNothing) {
    struct {
        const char* what;
        TDimKind kind;
        std::string points;
        std::function<void(TDimState&)> style;
        const char16_t* message;
    } rows[] = {
        {"zero length", TDimKind::Horizontal, "hp1 500 500\r\nhp2 500 500\r\nhp3 500 900\r\n", [](TDimState&) {},
         kZeroLengthMessage},
        {"missing points", TDimKind::Angle, "hp1 0 0\r\nhp2 1000 0\r\n", [](TDimState&) {}, kMissingPointsMessage},
        {"too large", TDimKind::Horizontal, kThreePoints, [](TDimState& s) { s.ExtOver.Text = u"1e307"; },
         kTooLargeMessage},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        TTempFolder styled;
        SaveSettings(styled, r.kind, r.style);
        const std::string settings = ReadBytes(styled.File("hdim.dat"));
        const std::string host = Host(r.points);
        TQuickFolder quick(r.kind, host, settings);
        EXPECT_EQ(quick.Form.RunQuick(), Outcome::Refused);
        EXPECT_EQ(quick.Boxes(), std::vector<std::u16string>{u"question " + std::u16string(r.message)});
        EXPECT_EQ(ReadBytes(quick.Dir.File("JWC_TEMP.TXT")), host);
        EXPECT_EQ(ReadBytes(quick.Dir.File("hdim.dat")), settings);
        EXPECT_FALSE(Exists(quick.Dir.File("hdim.pre")));
    }
}

// Settings OK would not take as they are open the dialog, the host's file untouched; once
// it shows, OK's own message and focus say what to mend, as OK would. A first run, and a
// file too short to be one the dialog wrote whose settings would pass, say nothing: there
// is nothing to mend, the user has not yet seen the style.
TEST(QuickRun, SettingsOkWouldNotTakeOpenTheDialog) {
    TTempFolder styled;
    SaveSettings(styled, TDimKind::Horizontal, [](TDimState& s) { s.ArrowAngle.Text = u"200"; });
    const std::string angle200 = ReadBytes(styled.File("hdim.dat"));
    SaveSettings(styled, TDimKind::Horizontal, [](TDimState& s) { s.MarkScale.Text = u"2mm"; });
    const std::string noNumber = ReadBytes(styled.File("hdim.dat"));
    struct {
        const char* what;
        std::string settings;  // empty: no file
        std::vector<std::u16string> explained;
    } rows[] = {
        {"first run", "", {}},
        {"an arrow angle out of range", angle200, {u"message 矢印の角度を入力して下さい", FocusEntry(C::ArrowAngle)}},
        {"a field that is no number", noNumber, {u"message 端点倍率に数値を入力して下さい", FocusEntry(C::MarkScale)}},
        {"a file that is not ours, its settings passing", "50\r\n50\r\n0\r\n0\r\n1\r\n", {}},
        {"a file that is not ours, no text type",
         "<html>\r\n<body>\r\n",
         {u"message 寸法値の文字種類を指定して下さい", FocusEntry(C::TextType)}},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        const std::string host = Host(kThreePoints);
        TQuickFolder quick(TDimKind::Horizontal, host, r.settings);
        EXPECT_FALSE(quick.Form.OwnSettings && CheckSettings(quick.Form, TDimKind::Horizontal).ok);
        EXPECT_EQ(quick.Form.RunQuick(), Outcome::OpenDialog);
        EXPECT_TRUE(quick.Window.Log.empty());
        EXPECT_EQ(ReadBytes(quick.Dir.File("JWC_TEMP.TXT")), host);
        quick.Form.ExplainQuickOpen();
        EXPECT_EQ(quick.Window.Log, r.explained);
        EXPECT_EQ(Exists(quick.Dir.File("hdim.dat")), !r.settings.empty());
    }
}

// The dialog a quick run opened is the dialog: OK answers and saves as without /q, and
// the next quick run answers from what it saved.
TEST(QuickRun, TheDialogItOpenedSavesForTheNextRun) {
    const std::string host = Host(kThreePoints);
    TQuickFolder first(TDimKind::Horizontal, host, "");
    ASSERT_EQ(first.Form.RunQuick(), Outcome::OpenDialog);
    TDimDialog dialog(&first.Window, TDimKind::Horizontal, kQuick);
    dialog.Show(first.Dir.Exe());
    dialog.ExplainQuickOpen();
    EXPECT_TRUE(first.Window.Log.empty());
    dialog.TextType.ItemIndex = 3;
    dialog.OkClick();
    ASSERT_TRUE(dialog.Confirmed);
    dialog.Close();
    const std::string okAnswer = ReadBytes(first.Dir.File("JWC_TEMP.TXT"));
    const std::string saved = ReadBytes(first.Dir.File("hdim.dat"));
    EXPECT_NE(okAnswer, host);

    WriteBytes(first.Dir.File("JWC_TEMP.TXT"), host);
    TFakeWindow window;
    TDimDialog next(&window, TDimKind::Horizontal, kQuick);
    next.Show(first.Dir.Exe());
    EXPECT_EQ(next.RunQuick(), Outcome::Answered);
    EXPECT_EQ(ReadBytes(first.Dir.File("JWC_TEMP.TXT")), okAnswer);
    EXPECT_EQ(ReadBytes(first.Dir.File("hdim.dat")), saved);
}

// Without /q a dialog explains nothing when it shows.
TEST(QuickRun, TheOrdinaryDialogExplainsNothingWhenItShows) {
    TTempFolder dir;
    SaveSettings(dir, TDimKind::Horizontal, [](TDimState& s) { s.ArrowAngle.Text = u"200"; });
    TFakeWindow window;
    TDimDialog form(&window);
    form.Show(dir.Exe());
    form.ExplainQuickOpen();
    EXPECT_TRUE(window.Log.empty());
}

}  // namespace
