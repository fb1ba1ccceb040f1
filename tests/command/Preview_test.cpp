// The dialog's preview: OK's checks shown in place of a drawing, the zero-length refusal,
// the drawing list of the answer OK would write, and the file remembering the pane.
#include "Preview.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "DimPreFile.h"
#include "FormTestKit.h"
#include "PreviewPaint.h"
#include "exchange/DrawItems.h"

namespace {

// The host at 1:50 in group 0, text type 3 current, measuring 3640 across.
const std::string kHost =
    "hs 50 50 50 50 50 50 50 50 50 50 50 50 50 50 50 50\r\n"
    "hcw 2 2.5 3 4 5 6 7 8 9 10\r\n"
    "hch 2 2.5 3 4 5 6 7 8 9 10\r\n"
    "hcd 0 0 0.5 0 0 0 0 0 0 0\r\n"
    "hcc 2 2 2 2 2 2 2 2 2 2\r\n"
    "lg0\r\nly0\r\nlc2\r\nlt1\r\ncn3\r\n"
    "hp1 0 0\r\nhp2 3640 0\r\nhp3 1820 1500\r\n";

// The dialog shown on a host file in its own folder, the current text type picked.
struct TPreviewRun {
    TTempFolder Dir;
    TFakeWindow Window;
    TDimDialog Form;
    std::string Host;

    explicit TPreviewRun(const std::string& host = kHost, TDimKind kind = TDimKind::Horizontal)
        : Form(&Window, kind), Host(host) {
        Window.Form = &Form;
        WriteBytes(Dir.File("JWC_TEMP.TXT"), host);
        Form.Show(Dir.Exe());
        Form.TextType.ItemIndex = 0;
    }
    // The drawing list of the answer OK writes, read back after the host's file as the
    // host reads it.
    TDrawList AnswerList() {
        Form.OkClick();
        EXPECT_TRUE(Form.Confirmed);
        Form.Close();
        TJGdata jg;
        jg.ReadTempText(DecodeText(Host));  // by its mark, as the host wrote it
        const int32_t first = jg.EntN;
        jg.OpenTempFile(Dir.File("JWC_TEMP.TXT").u16string());
        return MakeDrawList(jg, first, false);
    }
};

// The preview's items, indicated points aside, are those of the answer, point for point.
void ExpectSameAsAnswer(const TPreview& p, const TDrawList& answer) {
    std::vector<TDrawItem> shown;
    for (const TDrawItem& it : p.List.Items)
        if (it.Kind != TDrawKind::IPoint) shown.push_back(it);
    ASSERT_EQ(shown.size(), answer.Items.size());
    for (size_t i = 0; i < shown.size(); ++i) {
        SCOPED_TRACE("item " + std::to_string(i));
        EXPECT_STREQ(shown[i].Class, answer.Items[i].Class);
        EXPECT_EQ(shown[i].Text, answer.Items[i].Text);
        EXPECT_EQ(shown[i].Font, answer.Items[i].Font);
        EXPECT_EQ(shown[i].Height, answer.Items[i].Height);
        EXPECT_EQ(shown[i].Stroke, answer.Items[i].Stroke);
        EXPECT_EQ(shown[i].Fill, answer.Items[i].Fill);
        EXPECT_EQ(shown[i].Ltp, answer.Items[i].Ltp);
        ASSERT_EQ(shown[i].P.size(), answer.Items[i].P.size());
        for (size_t k = 0; k < shown[i].P.size(); ++k) {
            EXPECT_EQ(shown[i].P[k].x, answer.Items[i].P[k].x);
            EXPECT_EQ(shown[i].P[k].y, answer.Items[i].P[k].y);
        }
    }
}

// Whether the detail's square holds the whole of a text's box.
bool HoldsWhole(const TPreviewDetail& d, const TDrawItem& text) {
    for (const TDrawPt& q : text.P)
        if (std::fabs(q.x - d.X) > d.Half + 1e-9 || std::fabs(q.y - d.Y) > d.Half + 1e-9) return false;
    return true;
}

class PreviewTest : public ::testing::Test {
   protected:
    void SetUp() override { SetRegionalSeparatorsForTest(u'.', u','); }
    void TearDown() override { SetRegionalSeparatorsForTest(0, 0); }
};

}  // namespace

TEST_F(PreviewTest, FailingCheckIsShownInsteadOfTheDrawing) {
    struct {
        const char* name;
        std::function<void(TDimDialog&)> change;
        const char16_t* message;
    } rows[] = {
        {"no text type", [](TDimDialog& f) { f.TextType.ItemIndex = -1; }, u"寸法値の文字種類を指定して下さい"},
        {"arrow length 0", [](TDimDialog& f) { f.ArrowLength.Text = u"0"; }, u"矢印の長さを入力して下さい"},
        {"arrow angle 180", [](TDimDialog& f) { f.ArrowAngle.Text = u"180"; }, u"矢印の角度を入力して下さい"},
        {"magnification in letters", [](TDimDialog& f) { f.MarkScale.Text = u"abc"; },
         u"端点倍率に数値を入力して下さい"},
        {"magnification 0", [](TDimDialog& f) { f.MarkScale.Text = u"0"; }, u"端点（点マーカ）の倍率を指定して下さい"},
        {"text distance in letters", [](TDimDialog& f) { f.TextGap.Text = u"2mm"; },
         u"寸法値と水平線との距離に数値を入力して下さい"},
        {"overshoot below 0", [](TDimDialog& f) { f.ReverseOverrun.Text = u"-1"; },
         u"逆矢印の寸法はみだし距離　を入力して下さい"},
        // Only the first failing check, as OK reports it.
        {"two at once",
         [](TDimDialog& f) {
             f.ExtOver.Text = u"-1";
             f.EndMark.ItemIndex = -1;
         },
         u"終点側の端点・矢印を指定して下さい"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        TPreviewRun run;
        r.change(run.Form);
        const TPreview p = PreviewOf(run.Form);
        EXPECT_EQ(p.Message, r.message);
        EXPECT_TRUE(p.List.Items.empty());
        EXPECT_TRUE(p.ValueText.empty());
        // No message box, no focus change: the user stays where he types.
        EXPECT_TRUE(run.Window.Log.empty());
        EXPECT_FALSE(run.Form.Confirmed);
    }
}

TEST_F(PreviewTest, ZeroLengthShowsTheRefusalAndWritesNothing) {
    const std::string host = "hp1 10 0\r\nhp2 10 50\r\nhp3 30 20\r\n";
    TPreviewRun run(host);
    const TPreview p = PreviewOf(run.Form);
    EXPECT_EQ(p.Message, u"寸法が「0」になりますので作図出来ません");
    EXPECT_TRUE(p.List.Items.empty());
    EXPECT_TRUE(run.Window.Log.empty());
    EXPECT_EQ(ReadBytes(run.Dir.File("JWC_TEMP.TXT")), host);
}

TEST_F(PreviewTest, DrawsWhatOkWritesAndLeavesEveryFileAlone) {
    TPreviewRun run;
    const TPreview p = PreviewOf(run.Form);
    ASSERT_TRUE(p.Message.empty());
    // Two extension lines, the dimension line and two wings at each end.
    const auto lines = OfClass(p.List, "line");
    ASSERT_EQ(lines.size(), 7u);
    EXPECT_DOUBLE_EQ(lines[0]->P[0].x, 0);
    EXPECT_DOUBLE_EQ(lines[0]->P[0].y, 100);   // 2 mm from the measured point at 1:50
    EXPECT_DOUBLE_EQ(lines[0]->P[1].y, 1600);  // 2 mm beyond the dimension line
    EXPECT_DOUBLE_EQ(lines[2]->P[1].x, 3640);
    EXPECT_EQ(lines[2]->Stroke, PackRGB(0, 0, 0));  // the host's colour 2
    const auto texts = OfClass(p.List, "text");
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0]->Text, u"3640");
    EXPECT_DOUBLE_EQ(texts[0]->Height, 150);  // type 3: 3 mm at 1:50
    EXPECT_EQ(p.ValueText, u"3640");
    EXPECT_EQ(OfClass(p.List, "ipoint").size(), 3u);
    // The dialog's own data still waits for OK with an empty command buffer.
    EXPECT_EQ(run.Form.JG->t_MemN, 0);
    EXPECT_EQ(ReadBytes(run.Dir.File("JWC_TEMP.TXT")), kHost);
    EXPECT_FALSE(Exists(run.Dir.File("hdim.dat")));
    EXPECT_FALSE(Exists(run.Dir.File("hdim.pre")));

    ExpectSameAsAnswer(p, run.AnswerList());
}

// Every family member previews its own dimension: the lines its OK writes.
TEST_F(PreviewTest, EachCommandPreviewsItsOwnAnswer) {
    for (TDimKind kind : {TDimKind::Vertical, TDimKind::Aligned}) {
        SCOPED_TRACE(static_cast<int>(kind));
        TPreviewRun run(
            "hs 50 50 50 50 50 50 50 50 50 50 50 50 50 50 50 50\r\ncn3\r\n"
            "hp1 0 0\r\nhp2 3000 2000\r\nhp3 -500 1000\r\n",
            kind);
        const TPreview p = PreviewOf(run.Form);
        ASSERT_TRUE(p.Message.empty());
        ExpectSameAsAnswer(p, run.AnswerList());
    }
}

// A chain, a radius, an angle and an arc length draw what OK writes; the closer look, four
// text heights each way (text type 3: 3 mm at 1:50), shows the shortest span whole where it
// fits with its text (the vertical chain's first, the radius), else the inner point it ends
// at (the foot of point 2 on the line through point 3); an angle's, its arc's middle.
TEST_F(PreviewTest, ChainsCirclesAndAnglesWithTheirCloserLook) {
    const struct {
        TDimKind kind;
        const char* points;
        std::u16string values;
    } rows[] = {
        {TDimKind::Horizontal, "hp1 0 0\r\nhp2 1000 -30\r\nhp3 500 400\r\nhp4 2500 150\r\n", u"1000\u30001500"},
        {TDimKind::Vertical, "hp1 0 0\r\nhp2 40 700\r\nhp3 -300 0\r\nhp5 0 2000\r\n", u"700\u30001300"},
        {TDimKind::Radius, "hp1 0 0\r\nhp2 300 400\r\n", u"500"},
        {TDimKind::Horizontal, "hp1 0 0\r\nhp2 3000 0\r\nhp3 0 -500\r\nhp4 3400 0\r\nhp5 9000 0\r\n",
         u"3000\u3000400\u30005600"},
        {TDimKind::Angle, "hp1 0 0\r\nhp2 3000 0\r\nhp3 0 3000\r\nhp4 2000 2000\r\n", u"90°"},
        {TDimKind::ArcLength, "hp1 0 0\r\nhp2 3000 0\r\nhp3 0 3000\r\nhp4 -1000 1000\r\n", u"14137.167"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.points);
        TPreviewRun run("hs 50 50 50 50 50 50 50 50 50 50 50 50 50 50 50 50\r\nhk 0\r\ncn3\r\n" + std::string(r.points),
                        r.kind);
        run.Form.Prefix.Text.clear();
        const TPreview p = PreviewOf(run.Form);
        ASSERT_TRUE(p.Message.empty()) << Utf16ToUtf8(p.Message);
        ExpectSameAsAnswer(p, run.AnswerList());
        EXPECT_EQ(p.ValueText, r.values);
        // The closer look holds one of the answer's value texts, whole, at its drawn height.
        ASSERT_LT(p.Detail.TextItem, p.List.Items.size());
        const TDrawItem& text = p.List.Items[p.Detail.TextItem];
        EXPECT_EQ(text.Kind, TDrawKind::Text);
        EXPECT_DOUBLE_EQ(p.Detail.TextHeight, 150);
        EXPECT_GE(p.Detail.Half, 600);
        EXPECT_TRUE(HoldsWhole(p.Detail, text));
    }
}

// The closer look goes where the user has something to decide, read off the drawn answer:
// to the value text that meets a line in its row or comes closest to another, with that
// line or value in the square. At 1:50, text type 3 (3 mm high, 1.5 mm a digit); at 1:100
// text type 2 (2.5 mm high, 1.25 mm a digit): "455" is 375 long in a span of 455.
TEST_F(PreviewTest, CloserLookAtWhatTheUserDecides) {
    const std::string at50 = "hs 50 50 50 50 50 50 50 50 50 50 50 50 50 50 50 50\r\nhk 0\r\ncn3\r\n";
    const std::string at100 =
        "hs 100 100 100 100 100 100 100 100 100 100 100 100 100 100 100 100\r\nhk 0\r\n"
        "hcw 2 2.5 3 4 5 6 7 8 9 10\r\nhch 2 2.5 3 4 5 6 7 8 9 10\r\nhcd 0 0 0.5 0 0 0 0 0 0 0\r\ncn2\r\n";
    // A plan row: 910 and 455 by turns, ten spans, the line 1500 below.
    std::string plan = at100 + "hp1 0 0\r\nhp2 910 0\r\nhp3 0 -1500\r\n";
    for (int k = 4, x = 910; k <= 12; ++k)
        plan += "hp" + std::to_string(k) + " " + std::to_string(x += k % 2 ? 910 : 455) + " 0\r\n";
    constexpr double k2Deg = 0.034899496702500969;  // sin 2 degrees
    const struct {
        const char* name;
        TDimKind kind;
        std::string host;
        std::u16string text;                      // the value text shown
        std::function<bool(double, double)> met;  // what it meets, as points
    } rows[] = {
        // 300 under "300" (225 long) and 310.25 under "310.25" (450 long): the second reaches
        // 70 across both its extension lines, and 32.5 into the first text.
        {"a value across its extension lines", TDimKind::Horizontal,
         at50 + "hp1 0 0\r\nhp2 300 0\r\nhp3 0 400\r\nhp4 610.25 0\r\n", u"310.25",
         [](double x, double y) {
             return (std::fabs(x - 300) < 2 || std::fabs(x - 610.25) < 2) && y > 100 && y < 500;
         }},
        // Arrowheads 300 long whose wings reach 30 into the foot of "910": no matter.
        {"a plan row at 1:100: the first 455", TDimKind::Horizontal, plan, u"455",
         [](double x, double y) { return (std::fabs(x - 1365) < 2 || std::fabs(x - 910) < 2) && y < 0 && y > -1500; }},
        {"a 2 degree angle: its legs", TDimKind::Angle,
         at50 + "hp1 0 0\r\nhp2 3000 0\r\nhp3 " + std::to_string(3000 * std::sqrt(1 - k2Deg * k2Deg)) + " " +
             std::to_string(3000 * k2Deg) + "\r\nhp4 1000 17\r\n",
         u"2°", [](double x, double y) { return std::fabs(y) < 2 && x > 0 && x < 3000; }},
        {"R300 at 1:100: its circle", TDimKind::Radius, at100 + "hp1 0 0\r\nhp2 300 0\r\n", u"300",
         [](double x, double y) { return std::fabs(std::hypot(x, y) - 300) < 1; }},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        TPreviewRun run(r.host, r.kind);
        run.Form.Prefix.Text.clear();
        const TPreview p = PreviewOf(run.Form);
        ASSERT_TRUE(p.Message.empty()) << Utf16ToUtf8(p.Message);
        ASSERT_LT(p.Detail.TextItem, p.List.Items.size());
        const TDrawItem& text = p.List.Items[p.Detail.TextItem];
        EXPECT_EQ(text.Text, r.text);
        EXPECT_TRUE(HoldsWhole(p.Detail, text));
        // Some point of what it meets lies in the square: sampled on a fine grid over it.
        bool meets = false;
        for (int i = 0; i <= 400 && !meets; ++i)
            for (int j = 0; j <= 400 && !meets; ++j)
                meets = r.met(p.Detail.X - p.Detail.Half + p.Detail.Half * i / 200,
                              p.Detail.Y - p.Detail.Half + p.Detail.Half * j / 200);
        EXPECT_TRUE(meets) << p.Detail.X << ", " << p.Detail.Y << " half " << p.Detail.Half;
    }

    // At the pane's fit the plan row's texts paint 9 px high, their digits 6.5 px: too small
    // to read, and the closer look shows them.
    TPreviewRun run(plan, TDimKind::Horizontal);
    const TPreview p = PreviewOf(run.Form);
    const TDrawFit fit = FitDrawList(p.List, 308, 351, 12);
    EXPECT_LT(std::round(250 * fit.PxPerUnit) * kDigitShare, kReadableDigitPx);
    TDrawFit closer;
    EXPECT_TRUE(FitDetail(p.Detail, fit, 138, kDigitShare, closer));
}

// An angle's legs and an arc length's arc are the host's, not the answer's: the pane draws
// them faintly behind, each leg from the vertex through its point as far as the farther of
// the point and the dimension arc; the arc measured at point 2's distance over the sector
// point 4 picks.
TEST_F(PreviewTest, LegsAndArcBehindAnAngle) {
    const std::string host = "hs 50 50 50 50 50 50 50 50 50 50 50 50 50 50 50 50\r\nhk 0\r\ncn3\r\n";
    const struct {
        const char* name;
        TDimKind kind;
        const char* p4;
        TDrawPt leg1, leg2;  // the legs' far ends, in the order of the arc (counter-clockwise)
        bool arc;
    } rows[] = {
        {"the arc inside the points", TDimKind::Angle, "2000 2000", {3000, 0}, {0, 3000}, false},
        {"the arc beyond them", TDimKind::Angle, "3000 4000", {5000, 0}, {0, 5000}, false},
        {"the reflex angle", TDimKind::Angle, "-1000 -1000", {0, 3000}, {3000, 0}, false},
        {"an arc length over the reflex sector", TDimKind::ArcLength, "-1000 1000", {0, 3000}, {3000, 0}, true},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        TPreviewRun run(host + "hp1 0 0\r\nhp2 3000 0\r\nhp3 0 3000\r\nhp4 " + r.p4 + "\r\n", r.kind);
        const TPreview p = PreviewOf(run.Form);
        ASSERT_TRUE(p.Message.empty()) << Utf16ToUtf8(p.Message);
        ExpectSameAsAnswer(p, run.AnswerList());  // the answer's drawing has neither
        ASSERT_EQ(p.Context.Items.size(), r.arc ? 3u : 2u);
        for (const TDrawItem& it : p.Context.Items) {
            EXPECT_STREQ(it.Class, "context");
            EXPECT_EQ(it.Stroke, PackRGB(192, 192, 192));
        }
        const TDrawPt ends[] = {r.leg1, r.leg2};
        for (int k = 0; k < 2; ++k) {
            const TDrawItem& leg = p.Context.Items[static_cast<size_t>(k)];
            EXPECT_EQ(leg.Kind, TDrawKind::Line);
            ASSERT_EQ(leg.P.size(), 2u);
            EXPECT_NEAR(leg.P[0].x, 0, 1e-9);
            EXPECT_NEAR(leg.P[0].y, 0, 1e-9);
            EXPECT_NEAR(leg.P[1].x, ends[k].x, 1e-6);
            EXPECT_NEAR(leg.P[1].y, ends[k].y, 1e-6);
        }
        if (!r.arc) continue;
        const TDrawItem& arc = p.Context.Items[2];
        EXPECT_EQ(arc.Kind, TDrawKind::Arc);
        ASSERT_GE(arc.P.size(), 3u);
        EXPECT_NEAR(arc.P.front().x, 0, 1e-6);
        EXPECT_NEAR(arc.P.front().y, 3000, 1e-6);
        EXPECT_NEAR(arc.P.back().x, 3000, 1e-6);
        EXPECT_NEAR(arc.P.back().y, 0, 1e-6);
        for (const TDrawPt& q : arc.P) {
            EXPECT_NEAR(std::hypot(q.x, q.y), 3000, 1e-6);
            EXPECT_FALSE(q.x > 1e-6 && q.y > 1e-6) << "not through the quarter between the legs";
        }
    }
}

// The circle a radius or diameter measures is the host's, not the answer's: the pane draws
// it faintly behind the dimension (centre point 1, through point 2), fitted with the
// dimension but not fitting it, so that a radius's circle reaches past the pane (and goes
// through the pane's cut). A linear dimension has no such context.
TEST_F(PreviewTest, CircleBehindRadiusAndDiameter) {
    const std::string host = "hs 50 50 50 50 50 50 50 50 50 50 50 50 50 50 50 50\r\nhk 0\r\ncn3\r\n";
    for (TDimKind kind : {TDimKind::Radius, TDimKind::Diameter, TDimKind::Horizontal}) {
        SCOPED_TRACE(static_cast<int>(kind));
        TPreviewRun run(host + "hp1 100 200\r\nhp2 400 600\r\nhp3 0 900\r\n", kind);
        const TPreview p = PreviewOf(run.Form);
        ASSERT_TRUE(p.Message.empty()) << Utf16ToUtf8(p.Message);
        if (kind == TDimKind::Horizontal) {
            EXPECT_TRUE(p.Context.Items.empty());
            continue;
        }
        ASSERT_EQ(p.Context.Items.size(), 1u);
        const TDrawItem& circle = p.Context.Items[0];
        EXPECT_EQ(circle.Kind, TDrawKind::Circle);
        EXPECT_STREQ(circle.Class, "context");
        EXPECT_EQ(circle.C.x, 100);
        EXPECT_EQ(circle.C.y, 200);
        EXPECT_EQ(circle.R, 500);
        EXPECT_EQ(circle.Stroke, PackRGB(192, 192, 192)) << "fainter than any of the host's pens";
        ExpectSameAsAnswer(p, run.AnswerList());  // the answer's drawing has no circle
        const TDrawFit fit = FitDrawList(p.List, 308, 373, 12);
        const std::vector<TPaintCmd> cmds = MakePaintCommands(p.Context, fit, TPaintArea{0, 0, 308, 373, 16, 96});
        ASSERT_FALSE(cmds.empty()) << "the circle is painted";
        if (kind == TDimKind::Radius) {
            const double cx = fit.X(100), cy = fit.Y(200), r = 500 * fit.PxPerUnit;
            EXPECT_TRUE(cx - r < 0 || cx + r > 308 || cy - r < 0 || cy + r > 373) << "past the pane";
        }
    }
}

// The host's file sets every part of its state the pane copies (axis angle, scales,
// sheet, text types, colour table, current attributes and font, layer names, the
// indicated points) and ends with selected entities of other attributes: for each
// command, the pane draws what OK's answer draws.
TEST_F(PreviewTest, EveryPartOfTheHostsStateReachesThePane) {
    const std::string host = kUtf8Mark +
                             "file=C:\\jww\\図面.jww\r\nhk 30\r\n"
                             "hs 50 20 50 50 50 50 50 50 50 50 50 50 50 50 50 50\r\nhzs 420 297\r\n"
                             "hcw 2 2.5 3 4 5 6 7 8 9 10\r\nhch 2 2.5 3.5 4 5 6 7 8 9 10\r\n"
                             "hcd 0 0 0.5 0 0 0 0 0 0 0\r\nhcc 3 4 5 6 7 8 9 1 2 3\r\n"
                             "hrgb 255 0 0 0 255 0 0 0 255 128 128 128\r\nhn 0 0 1000 1000\r\nbz\r\n"
                             "lg1\r\nlgn外構\r\nly4\r\nlyn寸法\r\nlc5\r\nlt2\r\nlw3\r\ncn4\r\ncn\"$Arial\r\npn6\r\n"
                             "hp1 0 0\r\nhp2 3000 1000\r\nhp3 500 1500\r\n"
                             "lc9\r\nlt5\r\nlw7\r\ncn0 1 1 0 3\r\n0 0 10 10\r\nch 0 0 1 0 \"selected\r\n";
    for (TDimKind kind :
         {TDimKind::Horizontal, TDimKind::Vertical, TDimKind::Aligned, TDimKind::Radius, TDimKind::Diameter}) {
        SCOPED_TRACE(static_cast<int>(kind));
        TPreviewRun run(host, kind);
        run.Form.StartMark.ItemIndex = 7;
        run.Form.Suffix.Text = u"⌀";  // a "?" unless the answer is UTF-8, as the host's file is
        const TPreview p = PreviewOf(run.Form);
        ASSERT_TRUE(p.Message.empty()) << Utf16ToUtf8(p.Message);
        EXPECT_NE(p.ValueText.find(u"⌀"), std::u16string::npos);
        ExpectSameAsAnswer(p, run.AnswerList());
    }
}

TEST_F(PreviewTest, ValueTextAsItWillBeWritten) {
    struct {
        const char* name;
        std::function<void(TDimDialog&)> change;
        const char16_t* want;
    } rows[] = {
        {"defaults", [](TDimDialog&) {}, u"3640"},
        {"grouped, one decimal shown, unit",
         [](TDimDialog& f) {
             f.GroupThousands.Checked = f.AddUnit.Checked = true;
             f.Precision.ItemIndex = 1;
             f.ZeroShow.ItemIndex = 1;
         },
         u"3,640.0mm"},
        {"metres, full width, prefix",
         [](TDimDialog& f) {
             f.Unit.ItemIndex = 1;
             f.FullWidth.Checked = true;
             f.Prefix.Text = u"W=";
         },
         u"W=３．６４"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        TPreviewRun run;
        r.change(run.Form);
        EXPECT_EQ(PreviewOf(run.Form).ValueText, r.want);
    }
}

// The pane shows the value text as the answer holds it: a character the ANSI code page
// lacks is the "?" the host finds; an answer in UTF-8 keeps it. Control characters in the
// prefix and suffix are the blanks the answer holds.
TEST_F(PreviewTest, ValueTextInTheHostsEncoding) {
    struct {
        const char* name;
        bool utf8;
        std::u16string prefix, suffix;
        std::u16string want;
    } rows[] = {
        {"ANSI, diameter sign", false, u"⌀", u"", u"?3640"},
        {"UTF-8, diameter sign", true, u"⌀", u"", u"⌀3640"},
        {"ANSI, slashed O and euro", false, u"Ø", u"€", u"?3640?"},
        {"UTF-8, slashed O and euro", true, u"Ø", u"€", u"Ø3640€"},
        {"ANSI, what code page 932 has", false, u"全長", u"φ", u"全長3640φ"},
        {"UTF-8, a character beyond the first plane", true, u"𠮷", u"", u"𠮷3640"},
        {"ANSI, tab and line break", false, u"L\t=", u"\r\nmm", u"L =3640 mm"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        TPreviewRun run(r.utf8 ? kUtf8Mark + kHost : kHost);
        run.Form.Prefix.Text = r.prefix;
        run.Form.Suffix.Text = r.suffix;
        const TPreview p = PreviewOf(run.Form);
        EXPECT_EQ(p.ValueText, r.want);
        const auto texts = OfClass(p.List, "text");
        ASSERT_EQ(texts.size(), 1u);
        EXPECT_EQ(texts[0]->Text, r.want);
        // And the answer OK writes, read back as the host reads it, says the same.
        ExpectSameAsAnswer(p, run.AnswerList());
    }
}

// A character the ANSI code page lacks, outside the first plane: whatever the answer
// holds for it, the pane shows the same.
TEST_F(PreviewTest, ValueTextBeyondTheFirstPlaneAsTheAnswerHoldsIt) {
    TPreviewRun run;
    run.Form.Prefix.Text = u"𠮷";
    const TPreview p = PreviewOf(run.Form);
    EXPECT_EQ(p.ValueText.find(u"𠮷"), std::u16string::npos);
    ExpectSameAsAnswer(p, run.AnswerList());
}

TEST_F(PreviewTest, EveryChoiceChangesTheDrawing) {
    // One dimension entity in place of the line and text.
    {
        TPreviewRun run;
        run.Form.AsDimEntity.Checked = true;
        const TPreview p = PreviewOf(run.Form);
        EXPECT_EQ(OfClass(p.List, "dim").size(), 1u);
        EXPECT_EQ(OfClass(p.List, "dim-text").size(), 1u);
        EXPECT_EQ(OfClass(p.List, "line").size(), 6u);
        EXPECT_EQ(p.ValueText, u"3640");
    }
    // Marks too long for the line are turned outwards, with the overshoot lines.
    {
        TPreviewRun run("hs 50 50 50 50 50 50 50 50 50 50 50 50 50 50 50 50\r\nhp1 0 0\r\nhp2 100 0\r\nhp3 50 100\r\n");
        run.Form.StartMark.ItemIndex = 6;  // ▲, 7.5 mm x 50 each
        const TPreview p = PreviewOf(run.Form);
        const auto marks = OfClass(p.List, "mark");
        ASSERT_EQ(marks.size(), 1u);
        EXPECT_EQ(marks[0]->MarkCode, 6);
        EXPECT_LT(marks[0]->P[1].x, 0) << "the start marker lies outside";
        const auto lines = OfClass(p.List, "line");
        ASSERT_EQ(lines.size(), 7u);               // extension lines, dimension line, two overshoots, two wings
        EXPECT_DOUBLE_EQ(lines[3]->P[1].x, -100);  // 2 mm at 1:50 beyond the start
    }
}

// One maker serves every keystroke of a run: nothing of one redraw stays in the next.
TEST_F(PreviewTest, MakerKeepsNothingFromTheRedrawBefore) {
    TPreviewRun run;
    TPreviewMaker maker;
    const TPreview first = maker.Make(run.Form, run.Form.JG.get(), run.Form.Kind);
    run.Form.AsDimEntity.Checked = true;
    run.Form.EndMark.ItemIndex = 7;
    const TPreview changed = maker.Make(run.Form, run.Form.JG.get(), run.Form.Kind);
    EXPECT_EQ(OfClass(changed.List, "dim").size(), 1u);
    EXPECT_EQ(OfClass(changed.List, "mark").size(), 1u);
    run.Form.AsDimEntity.Checked = false;
    run.Form.EndMark.ItemIndex = 0;
    const TPreview again = maker.Make(run.Form, run.Form.JG.get(), run.Form.Kind);
    ASSERT_EQ(again.List.Items.size(), first.List.Items.size());
    for (size_t i = 0; i < again.List.Items.size(); ++i) {
        EXPECT_STREQ(again.List.Items[i].Class, first.List.Items[i].Class) << "item " << i;
        EXPECT_EQ(again.List.Items[i].P.size(), first.List.Items[i].P.size()) << "item " << i;
    }
    EXPECT_EQ(again.ValueText, first.ValueText);
}

TEST(PreviewState, FileBesideTheSettingsRemembersThePane) {
    EXPECT_EQ(WithExtension(u"C:\\tools\\hdim.dat", u".pre"), u"C:\\tools\\hdim.pre");
    EXPECT_EQ(WithExtension(u"C:\\my.tools\\hdim", u".pre"), u"C:\\my.tools\\hdim.pre");
    TTempFolder dir;
    const std::u16string file = dir.File("hdim.pre").u16string();
    const TDimState untouched;
    auto paneOpen = [&file] {
        TDimState s;
        return ApplyPreText(ReadPreText(file), s);
    };
    EXPECT_FALSE(paneOpen()) << "first run: closed";
    ASSERT_TRUE(WritePreFile(file, true, untouched));
    EXPECT_EQ(ReadBytes(dir.File("hdim.pre")), kUtf8Mark + "1\r\n");
    EXPECT_TRUE(paneOpen());
    ASSERT_TRUE(WritePreFile(file, false, untouched));
    EXPECT_FALSE(paneOpen());
    // Only the one file: no temporary left beside it, no settings file.
    size_t files = 0;
    for (const auto& e : fs::directory_iterator(dir.Path)) files += e.is_regular_file();
    EXPECT_EQ(files, 1u);
    WriteBytes(dir.File("hdim.pre"), "rubbish");
    EXPECT_FALSE(paneOpen());
}
