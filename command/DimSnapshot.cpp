// The snapshot the construction reads: the dialog's settings as numbers and texts.
#include "Dimension.h"
#include "MyFunc.h"

namespace {

std::u16string UnlessBlank(const std::u16string& text) { return StripSpaces(text).empty() ? std::u16string() : text; }

}  // namespace

TDimSnapshot TakeDimSnapshot(const TDimState& state, double scale) {
    TDimSnapshot s;
    s.StartMark = state.StartMark.ItemIndex;
    s.EndMark = state.EndMark.ItemIndex;
    s.MarkScale = TextToFloat(state.MarkScale.Text);
    s.ArrowLength = TextToFloat(state.ArrowLength.Text);
    s.ArrowAngle = TextToFloat(state.ArrowAngle.Text);
    s.TextType = state.TextType.ItemIndex;
    s.Prefix = UnlessBlank(state.Prefix.Text);
    s.Suffix = UnlessBlank(state.Suffix.Text);
    s.Precision = state.Precision.ItemIndex;
    s.Rounding = state.Rounding.ItemIndex;
    s.ZeroShow = state.ZeroShow.ItemIndex;
    s.Unit = state.Unit.ItemIndex;
    s.GroupThousands = state.GroupThousands.Checked;
    s.AddUnit = state.AddUnit.Checked;
    s.FullWidth = state.FullWidth.Checked;
    s.AsDimEntity = state.AsDimEntity.Checked;
    s.TextGap = TextToFloat(state.TextGap.Text) * scale;
    s.ExtGap = TextToFloat(state.ExtGap.Text) * scale;
    s.ExtOver = TextToFloat(state.ExtOver.Text) * scale;
    s.ReverseOverrun = TextToFloat(state.ReverseOverrun.Text) * scale;
    return s;
}
