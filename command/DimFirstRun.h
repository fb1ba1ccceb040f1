// The settings a command opens with: its own settings file, or on its first run the
// style of a sibling command beside it, so that a user sets the family's style once.
#pragma once

#include <string>

#include "DimKind.h"
#include "DimState.h"

// Reads settingsFile (NAME.dat) into s, which holds the design defaults and the kind's
// first-run values (and, for the text type, the host's list). Without that file, a kind
// other than the table's first starts from the style of the first sibling, in the table's
// order, whose settings file lies in the same folder, then takes its own first-run values
// again. The dialog and the quick form both load their settings here. True when the
// command's own file held a line for every setting: settings the user took with OK.
bool ReadKindSettings(const std::u16string& settingsFile, TDimKind kind, TDimState& s);
// Copies from a sibling's settings what is style for both kinds, and the window's place:
// not the prefix and suffix (they name what is measured), nor the controls either kind
// leaves unused (a disabled list may hold -1), nor those a kind gives a first-run value or
// a caption of its own (the angle's unit box, its units in degrees).
void TakeSiblingStyle(const TDimState& sibling, TDimKind siblingKind, TDimKind kind, TDimState& s);
