// The field that made a dimension too large, found by trying the construction dry.
#include "TooLargeField.h"

#include <vector>

#include "Dimension.h"
#include "Preview.h"

namespace {

// A field put back to its default: the value alone, the lists as the host filled them.
// True when that changed it.
struct TRestore {
    const TDimState& Default;
    TDimState& To;
    template <class T>
    static bool Put(T& to, const T& from) {
        if (to == from) return false;
        to = from;
        return true;
    }
    bool operator()(std::monostate) const { return false; }
    bool operator()(TComboBox TDimState::*f) const { return Put((To.*f).ItemIndex, (Default.*f).ItemIndex); }
    bool operator()(TEdit TDimState::*f) const { return Put((To.*f).Text, (Default.*f).Text); }
    bool operator()(TCheckBox TDimState::*f) const { return Put((To.*f).Checked, (Default.*f).Checked); }
    bool operator()(TRadioGroup TDimState::*f) const { return Put((To.*f).ItemIndex, (Default.*f).ItemIndex); }
};

// The settings the dimension is built from that differ from their default, typed numbers
// first: a value too large is most often one typed. The text type has no default (the
// user chooses it), so it is never put back.
std::vector<const TControlDef*> Suspects(const TDimState& settings, const TDimState& defaults, TDimKind kind) {
    std::vector<const TControlDef*> edits, others;
    for (const TControlDef& d : DimControls()) {
        if (std::holds_alternative<std::monostate>(d.Field) || d.Kind == TControlKind::Radio) continue;
        if (d.Id == TControlId::TextType || !ControlInUse(d.Id, kind) || !ControlShown(d.Id, kind)) continue;
        TDimState probe = settings;
        if (!std::visit(TRestore{defaults, probe}, d.Field)) continue;
        (d.Kind == TControlKind::Edit ? edits : others).push_back(&d);
    }
    edits.insert(edits.end(), others.begin(), others.end());
    return edits;
}

}  // namespace

bool TooLargeField(const TDimState& settings, const TJGdata& host, TDimKind kind, TControlId& field) {
    TDimState defaults;
    ApplyFirstRun(defaults, kind);
    const std::vector<const TControlDef*> suspects = Suspects(settings, defaults, kind);
    auto drawable = [&](const TDimState& s) { return TryDimension(s, host, kind) != TBuildResult::TooLarge; };
    for (const TControlDef* d : suspects) {
        TDimState probe = settings;
        std::visit(TRestore{defaults, probe}, d->Field);
        if (!drawable(probe)) continue;
        field = d->Id;
        return true;
    }
    // Two fields too large at once: the one whose default mends it after those before it.
    TDimState probe = settings;
    for (const TControlDef* d : suspects) {
        std::visit(TRestore{defaults, probe}, d->Field);
        if (!drawable(probe)) continue;
        field = d->Id;
        return true;
    }
    return false;
}
