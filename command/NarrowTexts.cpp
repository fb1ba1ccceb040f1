// The rows of raised narrow texts (NarrowTexts.h). A text's stretch is where its base point
// and the end of its run fall on its reading direction, widened at both ends by the
// clearance; two widened stretches in one row may touch but not overlap. The rows are
// looked at in order, so 99 texts that all overlap take 99 rows and a few thousand
// comparisons.
#include "NarrowTexts.h"

#include "MyFunc.h"

int32_t TNarrowTextRows::Place(const TValuePlace& v, double room) {
    if (!(v.Run > room)) return 0;
    const double along = v.At.x * PortableCos(Rad(v.Alpha)) + v.At.y * PortableSin(Rad(v.Alpha));
    const double a = along - Clearance, b = along + v.Run + Clearance;
    size_t k = 0;
    for (; k < Rows.size(); ++k) {
        bool clear = true;
        for (const auto& [x, y] : Rows[k])
            if (a < y && x < b) clear = false;
        if (clear) break;
    }
    if (k == Rows.size()) Rows.emplace_back();
    Rows[k].emplace_back(a, b);
    return static_cast<int32_t>(k + 1);
}

double RowPitch(const TValuePlace& v, const TDimSnapshot& s, double scale) { return v.Type.H * scale + s.TextGap; }

// A text reads upright, so on a row below the points, or to the left of a row read upwards,
// its up direction points back at the points it measures: there it crosses the line.
double RowShift(const TValuePlace& v, int32_t row, double pitch, double gap, double theta, double side) {
    const bool upIsOutside = (PortableCos(Rad(v.Alpha - theta)) > 0) == (side > 0);
    return upIsOutside ? row * pitch : -(row * pitch + gap);
}
