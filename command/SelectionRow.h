// A row of dimensions from the entities the user selected (the exe line's /s): the points
// the row measures, chosen from the selected lines, points and circles; the chain's rules
// draw the row from them (DimensionLinear.cpp).
#pragma once

#include <vector>

#include "DimensionSteps.h"
#include "JwwGaibu.h"

// What the selection gives the row.
struct TSelectionRow {
    std::vector<TPt> Points;  // one for each position along the row, in the row's order
    bool Finite = true;       // false: a selected entity holds a coordinate that is no finite number
};

// The row whose dimension line runs through p in direction theta (degrees): every line's
// two ends, point's position and full circle's centre, in the order read, sorted stably
// along theta; those whose feet on the dimension line coincide are one position, measured
// at the candidate nearest the line.
TSelectionRow SelectionRowOf(const TJGdata& jg, TPt p, double theta);
