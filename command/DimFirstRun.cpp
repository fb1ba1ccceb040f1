// A command's settings on opening: its own file, else a sibling's style.
#include "DimFirstRun.h"

#include <string_view>

#include "DimControls.h"
#include "DimSettingsFile.h"
#include "ExeFiles.h"
#include "MyFunc.h"

namespace {

bool HasFirstRunValue(TControlId id, TDimKind kind) {
    for (const TKindControlText& c : KindRow(kind).FirstRun)
        if (c.Control == id) return true;
    return false;
}

// The same words for the control (a radio group: for each of its buttons) in both kinds:
// the setting means the same.
bool SameCaptions(const TControlDef& d, TDimKind a, TDimKind b) {
    auto same = [a, b](TControlId id) { return std::u16string_view(ControlCaption(id, a)) == ControlCaption(id, b); };
    if (d.Kind != TControlKind::Group) return same(d.Id);
    for (const TControlDef* button : GroupButtons(std::get<TRadioGroup TDimState::*>(d.Field)))
        if (!same(button->Id)) return false;
    return true;
}

// The texts around the value name what a command measures ("W=", "R", "°"), not how
// the family draws: never taken from another command.
bool IsValueWord(TControlId id) { return id == TControlId::Prefix || id == TControlId::Suffix; }

bool IsStyle(const TControlDef& d, TDimKind siblingKind, TDimKind kind) {
    return !IsValueWord(d.Id) && ControlInUse(d.Id, siblingKind) && ControlInUse(d.Id, kind) &&
           !HasFirstRunValue(d.Id, siblingKind) && !HasFirstRunValue(d.Id, kind) && SameCaptions(d, siblingKind, kind);
}

}  // namespace

void TakeSiblingStyle(const TDimState& sibling, TDimKind siblingKind, TDimKind kind, TDimState& s) {
    for (const TControlDef& d : DimControls())
        if (d.SettingsLine != 0 && IsStyle(d, siblingKind, kind)) CopySetting(d.Field, sibling, s);
    s.Left = sibling.Left;
    s.Top = sibling.Top;
}

// The first row (hdim) keeps the design defaults on its first run: it is where a user
// starts, and every sibling may start from it.
bool ReadKindSettings(const std::u16string& settingsFile, TDimKind kind, TDimState& s) {
    if (FilePresent(settingsFile) || kind == DimKindRows().front().Kind) return ReadSettingsFile(settingsFile, s);
    const std::u16string folder = FolderOf(settingsFile);
    for (const TDimKindRow& row : DimKindRows()) {
        const std::u16string file = folder + row.Exe + u".dat";
        if (row.Kind == kind || !FilePresent(file)) continue;
        TDimState sibling = s;
        ReadSettingsFile(file, sibling);
        TakeSiblingStyle(sibling, row.Kind, kind, s);
        ApplyFirstRun(s, kind);
        return false;
    }
    return ReadSettingsFile(settingsFile, s);
}
