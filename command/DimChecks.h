// The OK checks of the dialog: the first setting that keeps OK from drawing.
#pragma once

#include <string>

#include "DimControls.h"
#include "DimKind.h"

// Passed, or the message to show and the control to focus.
struct TCheckResult {
    bool ok = true;
    std::u16string message;
    TControlId focus = TControlId::StartMark;
};

// The checks in their fixed order; no side effects. The kind names the value text's
// distance in its message and leaves alone what its dialog shows disabled.
TCheckResult CheckSettings(const TDimState& s, TDimKind kind);
