// The field that made a dimension too large, found by trying the construction dry.
#include "TooLargeField.h"

#include <vector>

#include "Dimension.h"
#include "Preview.h"

namespace {

// The settings the dimension is built from that differ from their default, typed numbers
// first: a value too large is most often one typed. The text type has no default (the
// user chooses it), so it is never put back.
std::vector<const TControlDef*> Suspects(const TDimState& settings, const TDimState& defaults, TDimKind kind) {
    std::vector<const TControlDef*> edits, others;
    for (const TControlDef& d : DimControls()) {
        if (std::holds_alternative<std::monostate>(d.Field) || d.Kind == TControlKind::Radio) continue;
        if (d.Id == TControlId::TextType || !ControlInUse(d.Id, kind) || !ControlShown(d.Id, kind)) continue;
        TDimState probe = settings;
        if (!CopySetting(d.Field, defaults, probe)) continue;
        (d.Kind == TControlKind::Edit ? edits : others).push_back(&d);
    }
    edits.insert(edits.end(), others.begin(), others.end());
    return edits;
}

}  // namespace

bool TooLargeField(const TDimState& settings, const TJGdata& host, TDimKind kind, const TSelectionRow* selection,
                   TControlId& field) {
    TDimState defaults;
    ApplyFirstRun(defaults, kind);
    const std::vector<const TControlDef*> suspects = Suspects(settings, defaults, kind);
    auto drawable = [&](const TDimState& s) {
        return TryDimension(s, host, kind, selection) != TBuildResult::TooLarge;
    };
    for (const TControlDef* d : suspects) {
        TDimState probe = settings;
        CopySetting(d->Field, defaults, probe);
        if (!drawable(probe)) continue;
        field = d->Id;
        return true;
    }
    // Two fields too large at once: the one whose default mends it after those before it.
    TDimState probe = settings;
    for (const TControlDef* d : suspects) {
        CopySetting(d->Field, defaults, probe);
        if (!drawable(probe)) continue;
        field = d->Id;
        return true;
    }
    return false;
}
