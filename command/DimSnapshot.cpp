// The snapshot the construction reads: the dialog's settings as numbers and texts.
// Numbers are read as the user sees them and as OK's checks read them (FieldToFloat);
// a text OK refuses reads as 0 here.
#include "DimControls.h"
#include "Dimension.h"
#include "MyFunc.h"

namespace {

// A field's number as the user sees it; 0 for a text that is no number.
double NumberOrZero(const TEdit& edit) {
    double value = 0;
    FieldToFloat(edit.Text, value);
    return value;
}

// An empty field stands for the design default: an overall row at distance 0 would lie
// on the chain's own.
double NumberOrDefault(const TEdit& edit, TControlId id) {
    return NumberOrZero(StripSpaces(edit.Text).empty() ? TEdit{ControlDef(id).Text} : edit);
}

// The answer holds one statement a line: a control character pasted into the prefix or
// suffix is written as a blank.
std::u16string UnlessBlank(const std::u16string& text) {
    std::u16string kept = BlankControls(text);
    return StripSpaces(kept).empty() ? std::u16string() : kept;
}

}  // namespace

TDimSnapshot TakeDimSnapshot(const TDimState& state, double scale) {
    TDimSnapshot s;
    s.StartMark = state.StartMark.ItemIndex;
    s.EndMark = state.EndMark.ItemIndex;
    s.MarkScale = NumberOrZero(state.MarkScale);
    s.ArrowLength = NumberOrZero(state.ArrowLength);
    s.ArrowAngle = NumberOrZero(state.ArrowAngle);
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
    s.TextGap = NumberOrZero(state.TextGap) * scale;
    s.ExtGap = NumberOrZero(state.ExtGap) * scale;
    s.ExtOver = NumberOrZero(state.ExtOver) * scale;
    s.ReverseOverrun = NumberOrZero(state.ReverseOverrun) * scale;
    s.OverallRow = state.OverallRow.Checked;
    s.OverallDistance = NumberOrDefault(state.OverallDistance, TControlId::OverallDistance) * scale;
    s.RaiseNarrowTexts = state.RaiseNarrowTexts.Checked;
    return s;
}
