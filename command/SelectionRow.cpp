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

struct TCandidate {
    TPt Q;
    double Key = 0;
};

// The selected entities' points, in the order the host's file gave the entities.
std::vector<TPt> Candidates(const TJGdata& jg) {
    std::vector<TPt> points;
    points.reserve(static_cast<size_t>(2 * jg.EntLineN + jg.EntCircN + jg.EntPntN));
    for (int32_t i = 0; i < jg.EntN; ++i) {
        const TJwwEntNo& e = jg.EntNo[static_cast<size_t>(i)];
        const size_t no = static_cast<size_t>(e.no);
        switch (e.yn) {
            case kEntLine: {
                const TJwwEntLine& l = jg.EntLine[no];
                points.push_back({l.x1, l.y1});
                points.push_back({l.x2, l.y2});
                break;
            }
            case kEntCircle: points.push_back({jg.EntCirc[no].cx, jg.EntCirc[no].cy}); break;
            case kEntPnt: points.push_back({jg.EntPnt[no].px, jg.EntPnt[no].py}); break;
            default: break;
        }
    }
    return points;
}

// The foot of q on the line through p in direction theta, turned as the chain turns it.
TPt FootOn(TPt q, TPt p, double theta) {
    const TPt r = Rotate(p, q, -theta);
    return Rotate(TPt{q.x, r.y}, q, theta);
}

}  // namespace

TSelectionRow SelectionRowOf(const TJGdata& jg, TPt p, double theta) {
    TSelectionRow row;
    const std::vector<TPt> points = Candidates(jg);
    const double c = PortableCos(Rad(theta)), s = PortableSin(Rad(theta));
    std::vector<TCandidate> sorted;
    sorted.reserve(points.size());
    for (const TPt& q : points) {
        // A coordinate that is no number would leave the order undefined.
        if (!std::isfinite(q.x) || !std::isfinite(q.y)) {
            row.Finite = false;
            return row;
        }
        sorted.push_back({q, q.x * c + q.y * s});
    }
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const TCandidate& a, const TCandidate& b) { return a.Key < b.Key; });

    const double across = p.y * c - p.x * s;  // the dimension line's distance from the origin
    TPt firstFoot{}, best{};
    double bestOff = 0;
    for (size_t i = 0; i < sorted.size(); ++i) {
        const TPt q = sorted[i].Q;
        const TPt foot = FootOn(q, p, theta);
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
