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
#include <cstring>
#include <utility>

#include "MyFunc.h"

namespace {

// Where a candidate stands in the order: its key as bits that sort as the key does, and
// the order read. Kept apart from the points so that the sort moves few bytes.
struct TPlace {
    uint64_t Key = 0;
    uint32_t Read = 0;
};

// The bits of a finite key, as an unsigned number in the key's order; -0 and 0 are one.
uint64_t OrderBits(double key) {
    if (key == 0) key = 0;
    uint64_t b = 0;
    std::memcpy(&b, &key, sizeof b);
    return (b >> 63) != 0 ? ~b : b | (uint64_t{1} << 63);
}

// Stably by key, in time linear in the number of places (a selection may hold hundreds of
// thousands of points): a least-significant-digit radix sort, 16 bits a pass, each pass
// keeping the order of equals, so that equal keys stay in the order read.
void SortStably(std::vector<TPlace>& places) {
    std::vector<TPlace> other(places.size());
    std::vector<size_t> start(size_t{1} << 16);
    for (int shift = 0; shift < 64; shift += 16) {
        std::fill(start.begin(), start.end(), 0);
        for (const TPlace& p : places) ++start[(p.Key >> shift) & 0xFFFF];
        if (start[(places.empty() ? 0 : places.front().Key >> shift) & 0xFFFF] == places.size()) continue;
        size_t sum = 0;
        for (size_t& n : start) sum += std::exchange(n, sum);
        for (const TPlace& p : places) other[start[(p.Key >> shift) & 0xFFFF]++] = p;
        places.swap(other);
    }
}

// The selected entities' points, in the order the host's file gave the entities, and their
// places; false when one holds a coordinate that is no number, which would leave the order
// undefined.
bool Candidates(const TJGdata& jg, double c, double s, std::vector<TPt>& points, std::vector<TPlace>& places) {
    const size_t most = static_cast<size_t>(2 * jg.EntLineN + jg.EntCircN + jg.EntPntN);
    points.reserve(most);
    places.reserve(most);
    auto add = [&](double x, double y) {
        if (!std::isfinite(x) || !std::isfinite(y)) return false;
        places.push_back({OrderBits(x * c + y * s), static_cast<uint32_t>(points.size())});
        points.push_back({x, y});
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
    std::vector<TPt> points;
    std::vector<TPlace> sorted;
    if (!Candidates(jg, c, s, points, sorted)) {
        row.Finite = false;
        return row;
    }
    SortStably(sorted);
    const TRotation back = RotationOf(-theta), forth = RotationOf(theta);

    const double across = p.y * c - p.x * s;  // the dimension line's distance from the origin
    TPt firstFoot{}, best{};
    double bestOff = 0;
    for (size_t i = 0; i < sorted.size(); ++i) {
        const TPt q = points[sorted[i].Read];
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
