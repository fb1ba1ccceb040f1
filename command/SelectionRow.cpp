// The points a row of dimensions takes from the user's selection.
//   candidates   in the order the entities were read: a line's first end, then its
//                second (a curve's segments are lines too); a point's position (a point
//                marker is none); a full circle's centre. Arcs, texts, markers, solids,
//                blocks and dimension entities give none.
//   order        stably by key(Q) = Q.x c + Q.y s, (c, s) the row's direction
//   positions    walking in that order, a candidate whose foot on the dimension line lies
//                within 1e-10 of the foot of its position's first candidate joins it
//   the point    of each position, its candidate nearest the dimension line (the earliest
//                of equals): a grid line is measured at its end nearer the row
// Every product and sum is taken as written, left to right.
#include "SelectionRow.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "MyFunc.h"

namespace {

// A candidate and where it stands in the order: its key, then the order read (the sort's
// tie-break, which makes it stable without a second buffer).
struct TCandidate {
    TPt Q;
    double Key = 0;
    size_t Read = 0;
};

// The selected entities' points, in the order the host's file gave the entities; false
// when one holds a coordinate that is no number, which would leave the order undefined.
bool Candidates(const TJGdata& jg, double c, double s, std::vector<TCandidate>& out) {
    out.reserve(static_cast<size_t>(2 * jg.EntLineN + jg.EntCircN + jg.EntPntN));
    auto add = [&](double x, double y) {
        if (!std::isfinite(x) || !std::isfinite(y)) return false;
        out.push_back({TPt{x, y}, x * c + y * s, out.size()});
        return true;
    };
    for (int32_t i = 0; i < jg.EntN; ++i) {
        const TJwwEntNo& e = jg.EntNo[static_cast<size_t>(i)];
        const size_t no = static_cast<size_t>(e.no);
        bool ok = true;
        switch (e.yn) {
            case kEntLine: {
                const TJwwEntLine& l = jg.EntLine[no];
                ok = add(l.x1, l.y1) && add(l.x2, l.y2);
                break;
            }
            case kEntCircle: ok = add(jg.EntCirc[no].cx, jg.EntCirc[no].cy); break;
            case kEntPnt: ok = add(jg.EntPnt[no].px, jg.EntPnt[no].py); break;
            default: break;
        }
        if (!ok) return false;
    }
    return true;
}

// The foot of q on the line through p, turned as the chain turns it (back by theta about q,
// then forth): the turns' sines and cosines are worked out once for the whole selection.
TPt FootOn(TPt q, TPt p, const TRotation& back, const TRotation& forth) {
    TPt r, a;
    RotatePoint(p.x, p.y, q.x, q.y, back, r.x, r.y);
    RotatePoint(q.x, r.y, q.x, q.y, forth, a.x, a.y);
    return a;
}

}  // namespace

TSelectionRow SelectionRowOf(const TJGdata& jg, TPt p, double theta) {
    TSelectionRow row;
    const double c = PortableCos(Rad(theta)), s = PortableSin(Rad(theta));
    std::vector<TCandidate> sorted;
    if (!Candidates(jg, c, s, sorted)) {
        row.Finite = false;
        return row;
    }
    std::sort(sorted.begin(), sorted.end(), [](const TCandidate& a, const TCandidate& b) {
        return a.Key < b.Key || (a.Key == b.Key && a.Read < b.Read);
    });
    const TRotation back = RotationOf(-theta), forth = RotationOf(theta);

    const double across = p.y * c - p.x * s;  // the dimension line's distance from the origin
    TPt firstFoot{}, best{};
    double bestOff = 0;
    for (size_t i = 0; i < sorted.size(); ++i) {
        const TPt q = sorted[i].Q;
        const TPt foot = FootOn(q, p, back, forth);
        const double off = std::fabs((q.y * c - q.x * s) - across);
        if (i > 0 && std::fabs(PointDistance(foot.x, foot.y, firstFoot.x, firstFoot.y)) < kEps) {
            if (off < bestOff) {
                best = q;
                bestOff = off;
            }
            continue;
        }
        if (i > 0) row.Points.push_back(best);
        firstFoot = foot;
        best = q;
        bestOff = off;
    }
    if (!sorted.empty()) row.Points.push_back(best);
    return row;
}
