// The OK checks, in the order the user meets the controls that matter most. A number
// field is read as the user sees it (FieldToFloat), as the snapshot reads it: a text
// that is no number is refused with the field's own caption, before its range is judged.
#include "DimChecks.h"

#include "MyFunc.h"

namespace {

using C = TControlId;

bool HasSelection(const TComboBox& box) {
    return box.ItemIndex >= 0 && box.ItemIndex < static_cast<int32_t>(box.Items.size());
}

bool HasSelection(const TRadioGroup& group) {
    return group.ItemIndex >= 0 && group.ItemIndex < static_cast<int32_t>(group.Items.size());
}

TCheckResult Fail(std::u16string message, TControlId focus) { return TCheckResult{false, std::move(message), focus}; }

// The caption a number field's message names it by: its label's, the two arrow fields'
// with their heading ("長さ" alone would not say which), the text distance's the command's
// own, the overall row's distance by its check box.
std::u16string FieldCaption(TControlId field, TDimKind kind) {
    switch (field) {
        case C::MarkScale: return ControlDef(C::MarkScaleLabel).Caption;
        case C::ArrowLength: return u"線矢印の" + std::u16string(ControlDef(C::ArrowLengthLabel).Caption);
        case C::ArrowAngle: return u"線矢印の" + std::u16string(ControlDef(C::ArrowAngleLabel).Caption);
        case C::TextGap: return ControlCaption(C::TextGapLabel, kind);
        case C::ExtGap: return ControlDef(C::ExtGapLabel).Caption;
        case C::ExtOver: return ControlDef(C::ExtOverLabel).Caption;
        case C::OverallDistance: return std::u16string(ControlDef(C::OverallRow).Caption) + u"の距離";
        default: return ControlDef(C::ReverseOverrunLabel).Caption;
    }
}

// A number field's value, or the refusal of a text that is no number. A field the
// kind's dialog shows disabled, or leaves out, is never refused, for its text or its
// range: the user could not mend it.
struct TNumber {
    double value = 0;
    bool ok = true;
    TCheckResult refusal;
};

TNumber CheckedNumber(const TDimState& s, TEdit TDimState::*field, TDimKind kind) {
    TNumber n;
    const C id = ControlOf(field);
    if (FieldToFloat((s.*field).Text, n.value) || !ControlInUse(id, kind) || !ControlShown(id, kind)) return n;
    n.ok = false;
    n.refusal = Fail(FieldCaption(id, kind) + u"に数値を入力して下さい", id);
    return n;
}

}  // namespace

// The first failing check wins; the user fixes one thing at a time. A check never stops
// OK on a control the kind does not use: its value is not used, the window shows the
// control disabled, so the user could not reach it to mend it (a settings file copied
// from another command, or edited by hand, would otherwise block OK for good). The value
// text's distance (TextGap) has no range; its number is checked where the distances
// begin, in the order they stand in the dialog.
TCheckResult CheckSettings(const TDimState& s, TDimKind kind) {
    auto refused = [kind](TControlId id, bool wrong) { return wrong && ControlInUse(id, kind); };
    if (refused(C::StartMark, !HasSelection(s.StartMark)))
        return Fail(u"始点側の端点・矢印を指定して下さい", C::StartMark);
    if (refused(C::EndMark, !HasSelection(s.EndMark))) return Fail(u"終点側の端点・矢印を指定して下さい", C::EndMark);
    const TNumber markScale = CheckedNumber(s, &TDimState::MarkScale, kind);
    if (!markScale.ok) return markScale.refusal;
    if (refused(C::MarkScale, !(markScale.value > 0)))
        return Fail(u"端点（点マーカ）の倍率を指定して下さい", C::MarkScale);
    const TNumber arrowLen = CheckedNumber(s, &TDimState::ArrowLength, kind);
    if (!arrowLen.ok) return arrowLen.refusal;
    if (refused(C::ArrowLength, !(arrowLen.value > 0 && arrowLen.value <= 1000)))
        return Fail(u"矢印の長さを入力して下さい", C::ArrowLength);
    const TNumber arrowAng = CheckedNumber(s, &TDimState::ArrowAngle, kind);
    if (!arrowAng.ok) return arrowAng.refusal;
    if (refused(C::ArrowAngle, !(arrowAng.value > 0 && arrowAng.value < 180)))
        return Fail(u"矢印の角度を入力して下さい", C::ArrowAngle);
    if (refused(C::TextType, !HasSelection(s.TextType))) return Fail(u"寸法値の文字種類を指定して下さい", C::TextType);
    if (refused(C::Precision, !HasSelection(s.Precision))) return Fail(u"寸法値の精度を指定して下さい", C::Precision);
    if (refused(C::Rounding, !HasSelection(s.Rounding))) return Fail(u"寸法値の丸め方法を指定して下さい", C::Rounding);
    if (refused(C::ZeroShow, !HasSelection(s.ZeroShow)))
        return Fail(u"寸法値の小数点以下０表示を無しか有りか指定して下さい", C::ZeroShow);
    if (refused(C::Unit, !HasSelection(s.Unit))) return Fail(u"寸法値の単位をmmかｍか指定して下さい", C::Unit);
    const TNumber textGap = CheckedNumber(s, &TDimState::TextGap, kind);
    if (!textGap.ok) return textGap.refusal;
    const TNumber extGap = CheckedNumber(s, &TDimState::ExtGap, kind);
    if (!extGap.ok) return extGap.refusal;
    if (refused(C::ExtGap, !(extGap.value >= 0))) return Fail(u"計測点と寸法補助線の距離　を入力して下さい", C::ExtGap);
    const TNumber extOver = CheckedNumber(s, &TDimState::ExtOver, kind);
    if (!extOver.ok) return extOver.refusal;
    if (refused(C::ExtOver, !(extOver.value >= 0)))
        return Fail(u"寸法補助線のはみ出し距離　を入力して下さい", C::ExtOver);
    const TNumber overrun = CheckedNumber(s, &TDimState::ReverseOverrun, kind);
    if (!overrun.ok) return overrun.refusal;
    if (refused(C::ReverseOverrun, !(overrun.value >= 0)))
        return Fail(u"逆矢印の寸法はみだし距離　を入力して下さい", C::ReverseOverrun);
    // The overall row's distance, in the strip below, whether the row is on or not: a row
    // on the chain's own, or between it and the points, would hide it. Empty is the default.
    const TNumber overall = CheckedNumber(s, &TDimState::OverallDistance, kind);
    if (!overall.ok) return overall.refusal;
    if (refused(C::OverallDistance, ControlShown(C::OverallDistance, kind) &&
                                        !StripSpaces(s.OverallDistance.Text).empty() && !(overall.value > 0)))
        return Fail(FieldCaption(C::OverallDistance, kind) + u"　を入力して下さい", C::OverallDistance);
    return TCheckResult{};
}
