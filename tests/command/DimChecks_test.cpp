// OK's checks of the number fields: a text read as the user sees it, by OK, by the
// snapshot and by the preview pane alike, or refused with the field's own caption.
#include <algorithm>
#include <cmath>
#include <functional>

#include "Dimension.h"
#include "FormTestKit.h"

namespace {

using C = TControlId;

// A dialog that passes every check.
void MakeValid(TDimDialog& f) {
    f.TextType.Items.assign(11, u"No1: W3 H3 D0");
    f.TextType.ItemIndex = 1;
}

// Every number field: where the snapshot keeps it, what OK says when its text is no
// number, what it says of 0 (nullptr: 0 passes) and what an empty field stands for (an
// empty field is refused only where what it stands for is).
struct TNumberField {
    const char* name;
    TEdit TDimState::*field;
    double TDimSnapshot::*value;
    TControlId id;
    const char16_t* notANumber;
    const char16_t* zero;
    double empty = 0;
};

const TNumberField kNumberFields[] = {
    {"MarkScale", &TDimState::MarkScale, &TDimSnapshot::MarkScale, C::MarkScale, u"端点倍率に数値を入力して下さい",
     u"端点（点マーカ）の倍率を指定して下さい"},
    {"ArrowLength", &TDimState::ArrowLength, &TDimSnapshot::ArrowLength, C::ArrowLength,
     u"線矢印の長さに数値を入力して下さい", u"矢印の長さを入力して下さい"},
    {"ArrowAngle", &TDimState::ArrowAngle, &TDimSnapshot::ArrowAngle, C::ArrowAngle,
     u"線矢印の角度に数値を入力して下さい", u"矢印の角度を入力して下さい"},
    {"TextGap", &TDimState::TextGap, &TDimSnapshot::TextGap, C::TextGap,
     u"寸法値と水平線との距離に数値を入力して下さい", nullptr},
    {"ExtGap", &TDimState::ExtGap, &TDimSnapshot::ExtGap, C::ExtGap, u"計測点と寸法補助線の距離に数値を入力して下さい",
     nullptr},
    {"ExtOver", &TDimState::ExtOver, &TDimSnapshot::ExtOver, C::ExtOver,
     u"寸法補助線のはみ出し距離に数値を入力して下さい", nullptr},
    {"ReverseOverrun", &TDimState::ReverseOverrun, &TDimSnapshot::ReverseOverrun, C::ReverseOverrun,
     u"逆矢印の寸法はみだし距離に数値を入力して下さい", nullptr},
    // An overall row on the chain's own would hide it: empty is the default distance.
    {"OverallDistance", &TDimState::OverallDistance, &TDimSnapshot::OverallDistance, C::OverallDistance,
     u"全体寸法の距離に数値を入力して下さい", u"全体寸法の距離　を入力して下さい", 8},
};

// Texts as users typed them; NAN: no number.
const struct {
    const char16_t* text;
    double value;
} kFieldTexts[] = {
    {u"２", 2},              // the input method on
    {u"０．５", 0.5},        //
    {u"2 ", 2},              // a blank after it
    {u"\u3000２\u3000", 2},  // full-width blanks around it
    {u"\t1.5", 1.5},         // a pasted tab
    {u"2mm", NAN},           // a unit
    {u"1,5", NAN},           // a decimal comma
    {u".", NAN},             // no digit
    {u"1e999", NAN},         // beyond the double range
    {u"0", 0},               // zero, typed
    {u"", 0},                // an empty field is 0, or what the field says
};

// OK shows the message and focuses the field, the preview pane shows the same message;
// a text that reads passes and the snapshot holds its number.
TEST(FieldTexts, NumberOrRefusalWithMessageAndFocus) {
    for (const TNumberField& field : kNumberFields) {
        for (const auto& t : kFieldTexts) {
            SCOPED_TRACE(std::string(field.name) + " \"" + Utf16ToUtf8(t.text) + "\"");
            TFakeWindow window;
            TDimDialog f(&window);
            MakeValid(f);
            (f.*field.field).Text = t.text;
            const double value = t.text[0] ? t.value : field.empty;
            const char16_t* refusal = std::isnan(value) ? field.notANumber : value == 0 ? field.zero : nullptr;

            f.OkClick();
            if (refusal) {
                const std::vector<std::u16string> want = {u"message " + std::u16string(refusal), FocusEntry(field.id)};
                EXPECT_EQ(window.Log, want);
                EXPECT_FALSE(f.Confirmed);
                EXPECT_EQ(MakePreview(f, nullptr, f.Kind).Message, refusal);
            } else {
                EXPECT_EQ(window.Log, std::vector<std::u16string>{u"close"});
                EXPECT_TRUE(f.Confirmed);
                EXPECT_EQ(MakePreview(f, nullptr, f.Kind).Message, u"");
                EXPECT_EQ(TakeDimSnapshot(f, 1).*field.value, value);
            }
        }
    }
}

// The distances are kept in drawing units: the number the user sees times the scale.
TEST(FieldTexts, DistancesTimesTheScale) {
    TDimDialog f(nullptr);
    f.TextGap.Text = u"０．５";
    f.ExtGap.Text = u" 2 ";
    f.ExtOver.Text = u"３";
    f.ReverseOverrun.Text = u"－１";
    f.OverallDistance.Text = u"１２．５";
    const TDimSnapshot s = TakeDimSnapshot(f, 100);
    EXPECT_EQ(s.TextGap, 50);
    EXPECT_EQ(s.ExtGap, 200);
    EXPECT_EQ(s.ExtOver, 300);
    EXPECT_EQ(s.ReverseOverrun, -100);
    EXPECT_EQ(s.OverallDistance, 1250);
    f.OverallDistance.Text = u"\u3000";
    EXPECT_EQ(TakeDimSnapshot(f, 100).OverallDistance, 800);
}

// The text distance is named by the command's own caption; a field a command shows
// disabled, or leaves out, is never refused, as the user could not mend it.
TEST(FieldTexts, EachCommandNamesAndSkipsItsOwn) {
    struct {
        TDimKind kind;
        TEdit TDimState::*field;
        const char16_t* message;  // empty: passes
        TControlId focus;
        const char16_t* text = u"2mm";
    } rows[] = {
        {TDimKind::Horizontal, &TDimState::TextGap, u"寸法値と水平線との距離に数値を入力して下さい", C::TextGap},
        {TDimKind::Vertical, &TDimState::TextGap, u"寸法値と垂直線との距離に数値を入力して下さい", C::TextGap},
        {TDimKind::Aligned, &TDimState::TextGap, u"寸法値と寸法線との距離に数値を入力して下さい", C::TextGap},
        {TDimKind::Radius, &TDimState::TextGap, u"寸法値と寸法線との距離に数値を入力して下さい", C::TextGap},
        {TDimKind::Diameter, &TDimState::TextGap, u"寸法値と寸法線との距離に数値を入力して下さい", C::TextGap},
        {TDimKind::Vertical, &TDimState::ExtGap, u"計測点と寸法補助線の距離に数値を入力して下さい", C::ExtGap},
        {TDimKind::Radius, &TDimState::ExtGap, u"", C::StartMark},
        {TDimKind::Diameter, &TDimState::ExtOver, u"", C::StartMark},
        {TDimKind::Aligned, &TDimState::ExtOver, u"寸法補助線のはみ出し距離に数値を入力して下さい", C::ExtOver},
        {TDimKind::Angle, &TDimState::TextGap, u"寸法値と寸法線との距離に数値を入力して下さい", C::TextGap},
        {TDimKind::ArcLength, &TDimState::ExtGap, u"計測点と寸法補助線の距離に数値を入力して下さい", C::ExtGap},
        // Out of range, not only no number.
        {TDimKind::Horizontal, &TDimState::ExtGap, u"計測点と寸法補助線の距離　を入力して下さい", C::ExtGap, u"-1"},
        {TDimKind::Radius, &TDimState::ExtGap, u"", C::StartMark, u"-1"},
        {TDimKind::Diameter, &TDimState::ExtOver, u"", C::StartMark, u"-1"},
        // The linear commands' own distance, whether its row is on or not: a positive number.
        {TDimKind::Vertical, &TDimState::OverallDistance, u"全体寸法の距離に数値を入力して下さい", C::OverallDistance},
        {TDimKind::Aligned, &TDimState::OverallDistance, u"全体寸法の距離　を入力して下さい", C::OverallDistance,
         u"-3"},
        {TDimKind::Horizontal, &TDimState::OverallDistance, u"全体寸法の距離　を入力して下さい", C::OverallDistance,
         u"0"},
        {TDimKind::Horizontal, &TDimState::OverallDistance, u"全体寸法の距離　を入力して下さい", C::OverallDistance,
         u"－０．５"},
        {TDimKind::Vertical, &TDimState::OverallDistance, u"全体寸法の距離　を入力して下さい", C::OverallDistance,
         u"-0"},
        {TDimKind::Horizontal, &TDimState::OverallDistance, u"", C::StartMark, u"1e-3"},
        {TDimKind::Radius, &TDimState::OverallDistance, u"", C::StartMark},
        {TDimKind::Diameter, &TDimState::OverallDistance, u"", C::StartMark},
        {TDimKind::Radius, &TDimState::OverallDistance, u"", C::StartMark, u"-5"},
        {TDimKind::Angle, &TDimState::OverallDistance, u"", C::StartMark, u"0"},
        {TDimKind::ArcLength, &TDimState::OverallDistance, u"", C::StartMark, u"-5"},
    };
    for (const auto& r : rows) {
        TDimDialog f(nullptr, r.kind);
        MakeValid(f);
        (f.*r.field).Text = r.text;
        const TCheckResult got = CheckSettings(f, r.kind);
        EXPECT_EQ(got.ok, r.message[0] == 0) << "row " << &r - rows;
        EXPECT_EQ(got.message, r.message) << "row " << &r - rows;
        EXPECT_EQ(got.focus, r.focus) << "row " << &r - rows;
    }
}

// Each check under each command. A control the command does not use (its window shows it
// disabled) never stops OK, whatever it holds: a settings file copied from another
// command or edited by hand must not block OK on a control the user cannot reach. Every
// other check refuses as it does for all.
TEST(ChecksPerKind, AControlTheKindDoesNotUseNeverStopsOk) {
    using K = TDimKind;
    const std::vector<K> none, circles = {K::Radius, K::Diameter};
    struct {
        const char* what;
        std::function<void(TDimState&)> spoil;
        const char16_t* message;
        TControlId focus;
        std::vector<K> unusedBy;  // the commands whose window shows the control disabled
    } rows[] = {
        {"start mark 12",
         [](TDimState& s) { s.StartMark.ItemIndex = 12; },
         u"始点側の端点・矢印を指定して下さい",
         C::StartMark,
         {K::Radius}},
        {"start mark 99",
         [](TDimState& s) { s.StartMark.ItemIndex = 99; },
         u"始点側の端点・矢印を指定して下さい",
         C::StartMark,
         {K::Radius}},
        {"no start mark",
         [](TDimState& s) { s.StartMark.ItemIndex = -1; },
         u"始点側の端点・矢印を指定して下さい",
         C::StartMark,
         {K::Radius}},
        {"end mark 12", [](TDimState& s) { s.EndMark.ItemIndex = 12; }, u"終点側の端点・矢印を指定して下さい",
         C::EndMark, none},
        {"mark scale 0", [](TDimState& s) { s.MarkScale.Text = u"0"; }, u"端点（点マーカ）の倍率を指定して下さい",
         C::MarkScale, none},
        {"arrow length 0", [](TDimState& s) { s.ArrowLength.Text = u"0"; }, u"矢印の長さを入力して下さい",
         C::ArrowLength, none},
        {"arrow angle 180", [](TDimState& s) { s.ArrowAngle.Text = u"180"; }, u"矢印の角度を入力して下さい",
         C::ArrowAngle, none},
        {"no text type", [](TDimState& s) { s.TextType.ItemIndex = -1; }, u"寸法値の文字種類を指定して下さい",
         C::TextType, none},
        {"precision 9", [](TDimState& s) { s.Precision.ItemIndex = 9; }, u"寸法値の精度を指定して下さい", C::Precision,
         none},
        {"rounding 3", [](TDimState& s) { s.Rounding.ItemIndex = 3; }, u"寸法値の丸め方法を指定して下さい", C::Rounding,
         none},
        {"no zero show", [](TDimState& s) { s.ZeroShow.ItemIndex = -1; },
         u"寸法値の小数点以下０表示を無しか有りか指定して下さい", C::ZeroShow, none},
        {"no unit", [](TDimState& s) { s.Unit.ItemIndex = -1; }, u"寸法値の単位をmmかｍか指定して下さい", C::Unit,
         none},
        {"extension gap -1", [](TDimState& s) { s.ExtGap.Text = u"-1"; }, u"計測点と寸法補助線の距離　を入力して下さい",
         C::ExtGap, circles},
        {"extension gap 2mm", [](TDimState& s) { s.ExtGap.Text = u"2mm"; },
         u"計測点と寸法補助線の距離に数値を入力して下さい", C::ExtGap, circles},
        {"extension overrun -1", [](TDimState& s) { s.ExtOver.Text = u"-1"; },
         u"寸法補助線のはみ出し距離　を入力して下さい", C::ExtOver, circles},
        {"extension overrun 1e999", [](TDimState& s) { s.ExtOver.Text = u"1e999"; },
         u"寸法補助線のはみ出し距離に数値を入力して下さい", C::ExtOver, circles},
        {"reverse overrun -2", [](TDimState& s) { s.ReverseOverrun.Text = u"-2"; },
         u"逆矢印の寸法はみだし距離　を入力して下さい", C::ReverseOverrun, none},
        {"overall distance -5", [](TDimState& s) { s.OverallDistance.Text = u"-5"; },
         u"全体寸法の距離　を入力して下さい", C::OverallDistance, circles},
        {"overall distance 0 with the row on",
         [](TDimState& s) {
             s.OverallRow.Checked = true;
             s.OverallDistance.Text = u"0";
         },
         u"全体寸法の距離　を入力して下さい", C::OverallDistance, circles},
    };
    for (const auto& r : rows) {
        for (K kind : {K::Horizontal, K::Vertical, K::Aligned, K::Radius, K::Diameter}) {
            SCOPED_TRACE(std::string(r.what) + ", " + Utf16ToUtf8(AppTitle(kind)));
            TFakeWindow window;
            TDimDialog f(&window, kind);
            MakeValid(f);
            r.spoil(f);
            const bool unused = std::find(r.unusedBy.begin(), r.unusedBy.end(), kind) != r.unusedBy.end();
            f.OkClick();
            if (unused) {
                EXPECT_EQ(window.Log, std::vector<std::u16string>{u"close"});
                EXPECT_TRUE(f.Confirmed);
            } else {
                const std::vector<std::u16string> want = {u"message " + std::u16string(r.message), FocusEntry(r.focus)};
                EXPECT_EQ(window.Log, want);
                EXPECT_FALSE(f.Confirmed);
            }
        }
    }
}

// Past a control the command does not use, the next check still speaks.
TEST(ChecksPerKind, TheNextFaultIsReportedPastAnUnusedControl) {
    struct {
        TDimKind kind;
        const char16_t* message;
        TControlId focus;
    } rows[] = {
        {TDimKind::Radius, u"寸法値の文字種類を指定して下さい", C::TextType},
        {TDimKind::Diameter, u"始点側の端点・矢印を指定して下さい", C::StartMark},
    };
    for (const auto& r : rows) {
        TDimDialog f(nullptr, r.kind);
        MakeValid(f);
        f.StartMark.ItemIndex = 12;
        f.TextType.ItemIndex = -1;
        const TCheckResult got = CheckSettings(f, r.kind);
        EXPECT_FALSE(got.ok) << "row " << &r - rows;
        EXPECT_EQ(got.message, r.message) << "row " << &r - rows;
        EXPECT_EQ(got.focus, r.focus) << "row " << &r - rows;
    }
}

}  // namespace
