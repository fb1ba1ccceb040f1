// The OK checks, in the order the user meets the controls that matter most.
#include "DimChecks.h"

#include "MyFunc.h"

namespace {

bool HasSelection(const TComboBox& box) {
    return box.ItemIndex >= 0 && box.ItemIndex < static_cast<int32_t>(box.Items.size());
}

bool HasSelection(const TRadioGroup& group) {
    return group.ItemIndex >= 0 && group.ItemIndex < static_cast<int32_t>(group.Items.size());
}

double NumberOf(const TEdit& edit) { return TextToFloat(edit.Text); }

TCheckResult Fail(const char16_t* message, TControlId focus) { return TCheckResult{false, message, focus}; }

}  // namespace

// The first failing check wins; the user fixes one thing at a time.
TCheckResult CheckSettings(const TDimState& s) {
    using C = TControlId;
    if (!HasSelection(s.StartMark)) return Fail(u"始点側の端点・矢印を指定して下さい", C::StartMark);
    if (!HasSelection(s.EndMark)) return Fail(u"終点側の端点・矢印を指定して下さい", C::EndMark);
    if (!(NumberOf(s.MarkScale) > 0)) return Fail(u"端点（点マーカ）の倍率を指定して下さい", C::MarkScale);
    const double arrowLen = NumberOf(s.ArrowLength);
    if (!(arrowLen > 0 && arrowLen <= 1000)) return Fail(u"矢印の長さを入力して下さい", C::ArrowLength);
    const double arrowAng = NumberOf(s.ArrowAngle);
    if (!(arrowAng > 0 && arrowAng < 180)) return Fail(u"矢印の角度を入力して下さい", C::ArrowAngle);
    if (!HasSelection(s.TextType)) return Fail(u"寸法値の文字種類を指定して下さい", C::TextType);
    if (!HasSelection(s.Precision)) return Fail(u"寸法値の精度を指定して下さい", C::Precision);
    if (!HasSelection(s.Rounding)) return Fail(u"寸法値の丸め方法を指定して下さい", C::Rounding);
    if (!HasSelection(s.ZeroShow)) return Fail(u"寸法値の小数点以下０表示を無しか有りか指定して下さい", C::ZeroShow);
    if (!HasSelection(s.Unit)) return Fail(u"寸法値の単位をmmかｍか指定して下さい", C::Unit);
    if (!(NumberOf(s.ExtGap) >= 0)) return Fail(u"計測点と寸法補助線の距離　を入力して下さい", C::ExtGap);
    if (!(NumberOf(s.ExtOver) >= 0)) return Fail(u"寸法補助線のはみ出し距離　を入力して下さい", C::ExtOver);
    if (!(NumberOf(s.ReverseOverrun) >= 0))
        return Fail(u"逆矢印の寸法はみだし距離　を入力して下さい", C::ReverseOverrun);
    return TCheckResult{};
}
