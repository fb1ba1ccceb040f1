// Which field of the dialog made a dimension too large for the host, so that the
// refusal puts the focus on it.
#pragma once

#include "DimControls.h"
#include "DimKind.h"
#include "DimState.h"
#include "JwwGaibu.h"

struct TSelectionRow;

// Found by trying: the construction run dry with fields put back to their design
// defaults (the kind's first-run values), the typed numbers before the choices, each
// alone, then one after another, until the dimension can be drawn. False when the
// defaults do not mend it either (the host's points themselves are too large). selection:
// the row a selection gives (/s), else nullptr.
bool TooLargeField(const TDimState& settings, const TJGdata& host, TDimKind kind, const TSelectionRow* selection,
                   TControlId& field);
