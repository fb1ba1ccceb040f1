// Raised narrow texts: a value text longer than the room between its span's end marks
// goes into a row of its own on the row's outside, away from the measured points, clear of
// the texts raised there before it by a character's width.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "DimensionSteps.h"

// The rows of a chain's raised value texts, filled in span order.
class TNarrowTextRows {
   public:
    // clearance: what each raised text keeps clear at both ends of its run (drawing units).
    explicit TNarrowTextRows(double clearance) : Clearance(clearance) {}
    // The row the value text v goes to: 0 when its run fits the room between the end
    // marks (drawing units), else the lowest row from 1 up where the stretch it covers
    // along its reading direction, widened by the clearance, overlaps none of the texts
    // raised there before.
    int32_t Place(const TValuePlace& v, double room);
    // The highest row taken, 0 when none.
    int32_t Highest() const { return static_cast<int32_t>(Rows.size()); }

   private:
    double Clearance;
    std::vector<std::vector<std::pair<double, double>>> Rows;  // row k's widened stretches at k - 1
};

// One row beyond the last: the text's height and its distance from the line.
double RowPitch(const TValuePlace& v, const TDimSnapshot& s, double scale);
// How far v moves square to its reading direction to stand in row k on the outside (side
// +1: towards +u(theta + 90) of the line's direction theta, -1 the other way): up by k
// pitches when its up direction is the outside's, else down across the line, gap clear of
// it, and k pitches further.
double RowShift(const TValuePlace& v, int32_t row, double pitch, double gap, double theta, double side);
