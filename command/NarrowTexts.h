// Raised narrow texts: a value text longer than the room between its span's end marks
// goes up into a row above the dimension line, clear of the texts raised there before it.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "DimensionSteps.h"

// The rows of a chain's raised value texts, filled in span order.
class TNarrowTextRows {
   public:
    // The row the value text v goes to: 0 when its run fits the room between the end
    // marks (drawing units), else the lowest row from 1 up where the stretch it covers
    // along its reading direction overlaps none of the texts raised there before.
    int32_t Place(const TValuePlace& v, double room);
    // The highest row taken, 0 when none.
    int32_t Highest() const { return static_cast<int32_t>(Rows.size()); }

   private:
    std::vector<std::vector<std::pair<double, double>>> Rows;  // row k's stretches at k - 1
};

// One row above the last: the text's height and its distance from the line.
double RowPitch(const TValuePlace& v, const TDimSnapshot& s, double scale);
// v's base point moved up into row k, k pitches square to its reading direction.
TPt RaisedBase(const TValuePlace& v, int32_t row, double pitch);
