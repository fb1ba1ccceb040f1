// The table of kinds, as CMake wrote it from command/kinds.json.
#include "DimKind.h"

#include "DimControls.h"

namespace {

using C = TControlId;

#include "DimKindRows.inc"

}  // namespace

std::span<const TDimKindRow> DimKindRows() { return kKindRows; }

// The rows are in the enum's order: CMake writes both from the same table.
const TDimKindRow& KindRow(TDimKind kind) { return kKindRows[static_cast<size_t>(kind)]; }
