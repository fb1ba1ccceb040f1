// A close request from outside ("End task", a window utility) while a message box of the
// dialog is up: kept until the box is gone, then carried out as Cancel.
#include <functional>

#include "FormTestKit.h"

namespace {

// A window whose message boxes receive a close request while they are up, as the box's
// own message loop hands the window a WM_CLOSE.
class TClosedDuringBox : public TFakeWindow {
   public:
    TDimDialog* Closing = nullptr;
    void ShowMessage(const std::u16string& text) override {
        TFakeWindow::ShowMessage(text);
        Ask();
    }
    void ShowQuestion(const std::u16string& text) override {
        TFakeWindow::ShowQuestion(text);
        Ask();
    }

   private:
    void Ask() {
        if (Closing) Log.push_back(Closing->CloseRequested() ? u"may close now" : u"kept");
    }
};

const std::string kSettings =
    "\xEF\xBB\xBF"
    "123\r\n45\r\n0\r\n0\r\n1\r\n3\r\n2\r\n1\r\n\r\n\r\n0."
    "5\r\n2\r\n2\r\n3\r\n15\r\n2\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n";

// Every box the dialog shows, for two kinds each: what the user did, the box, and whether
// OK's work was under way (then the close request comes while the dialog is closing).
TEST(CloseDuringMessageBox, CarriedOutAsCancelOnceTheBoxIsGone) {
    const std::string host = "hs 100 100 100 100 100 100 100 100 100 100 100 100 100 100 100 100\r\ncn1\r\nhk 0\r\n";
    struct {
        const char* what;
        TDimKind kind;
        std::string points;
        std::function<void(TDimState&)> spoil;
        std::u16string box;
        bool inOkWork;  // the refusals come while the dialog closes
    } rows[] = {
        {"a failing check", TDimKind::Horizontal, "hp1 0 0\r\nhp2 3640 0\r\nhp3 1820 1500\r\n",
         [](TDimState& s) { s.TextGap.Text = u"abc"; }, u"message 寸法値と水平線との距離に数値を入力して下さい", false},
        {"a failing check", TDimKind::Radius, "hp1 0 0\r\nhp2 3640 0\r\n",
         [](TDimState& s) { s.ArrowAngle.Text = u"180"; }, u"message 矢印の角度を入力して下さい", false},
        {"too large", TDimKind::Horizontal, "hp1 0 0\r\nhp2 3640 0\r\nhp3 1820 1500\r\n",
         [](TDimState& s) { s.ExtOver.Text = u"1e307"; }, u"question 寸法が大きすぎて作図出来ません", false},
        {"too large", TDimKind::Radius, "hp1 0 0\r\nhp2 3640 0\r\n", [](TDimState& s) { s.TextGap.Text = u"1e307"; },
         u"question 寸法が大きすぎて作図出来ません", false},
        {"length zero", TDimKind::Horizontal, "hp1 10 0\r\nhp2 10 50\r\nhp3 0 20\r\n", [](TDimState&) {},
         u"question 寸法が「0」になりますので作図出来ません", true},
        {"length zero", TDimKind::Radius, "hp1 10 0\r\nhp2 10 0\r\n", [](TDimState&) {},
         u"question 寸法が「0」になりますので作図出来ません", true},
        {"points missing", TDimKind::Radius, "hp1 10 0\r\n", [](TDimState&) {},
         u"question 指示点が足りませんので作図出来ません", true},
        {"points missing", TDimKind::Angle, "hp1 0 0\r\nhp2 100 0\r\nhp3 60 80\r\n", [](TDimState&) {},
         u"question 指示点が足りませんので作図出来ません", true},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(std::string(r.what) + ", row " + std::to_string(&r - rows));
        TTempFolder dir;
        const std::string exchange = host + r.points;
        WriteBytes(dir.File("JWC_TEMP.TXT"), exchange);
        WriteBytes(dir.File("hdim.dat"), kSettings);
        TClosedDuringBox window;
        TDimDialog form(&window, r.kind);
        window.Form = &form;
        window.Closing = &form;
        form.Show(dir.Exe());
        r.spoil(form);

        form.OkClick();
        if (r.inOkWork) {
            // OK passed and asked to close; its work then meets the refusal.
            EXPECT_EQ(window.Log, std::vector<std::u16string>{u"close"});
            window.Log.clear();
            form.Close();
            const std::vector<std::u16string> want = {r.box, u"kept"};
            EXPECT_EQ(window.Log, want);
        } else {
            // The box, the request kept, then the close asked for: no focus on a window
            // that is going.
            const std::vector<std::u16string> want = {r.box, u"kept", u"close"};
            EXPECT_EQ(window.Log, want);
            EXPECT_TRUE(form.CloseRequested());
            form.Close();
        }
        EXPECT_FALSE(form.Confirmed);
        EXPECT_EQ(ReadBytes(dir.File("JWC_TEMP.TXT")), exchange);
        EXPECT_EQ(ReadBytes(dir.File("hdim.dat")), kSettings);
        EXPECT_FALSE(Exists(dir.File("hdim.pre")));
    }
}

// Without a box up the window may close at once; a box that passes without a request
// leaves the dialog as it was, the focus on the field.
TEST(CloseDuringMessageBox, WithoutABoxOrARequestNothingChanges) {
    TFakeWindow window;
    TDimDialog form(&window);
    EXPECT_TRUE(form.CloseRequested());
    form.TextType.Items.assign(11, u"x");
    form.ArrowAngle.Text = u"180";
    form.OkClick();
    const std::vector<std::u16string> want = {u"message 矢印の角度を入力して下さい",
                                              FocusEntry(TControlId::ArrowAngle)};
    EXPECT_EQ(window.Log, want);
    EXPECT_TRUE(form.CloseRequested());
}

// A request kept during one run's box is forgotten when the dialog is shown again.
TEST(CloseDuringMessageBox, ShowingAgainForgetsAnOldRequest) {
    TTempFolder dir;
    WriteBytes(dir.File("JWC_TEMP.TXT"), "cn1\r\nhk 0\r\nhp1 0 0\r\nhp2 3640 0\r\nhp3 1820 1500\r\n");
    TClosedDuringBox window;
    TDimDialog form(&window);
    window.Closing = &form;
    form.Show(dir.Exe());
    form.OkClick();  // no text type chosen: the box, the request kept, closed
    window.Closing = nullptr;
    form.Show(dir.Exe());
    window.Log.clear();
    form.OkClick();
    const std::vector<std::u16string> want = {u"message 寸法値の文字種類を指定して下さい",
                                              FocusEntry(TControlId::TextType)};
    EXPECT_EQ(window.Log, want);
}

}  // namespace
