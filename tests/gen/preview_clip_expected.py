#!/usr/bin/env python3
# Usage: python3 tests/gen/preview_clip_expected.py clip > tests/command/PreviewClip_table.inc
#        python3 tests/gen/preview_clip_expected.py fit > tests/exchange/DrawFit_table.inc
# The expected answers of PreviewClip_test and DrawFit_test, computed here on their own:
# segments and rings cut to the pane's box in exact rational arithmetic (each double taken
# as the Fraction it is), a circle's crossings with the box's edges and the area of the
# disc inside the box with mpmath at 200 bits, and the scale and offsets that fit a few
# drawings into a picture, again in Fractions. The box is 0..300 by 0..370 pixels, y down.
import math
import sys
from fractions import Fraction as F

import mpmath

mpmath.mp.prec = 200

BOX = (0, 0, 300, 370)  # left, top, right, bottom
BIG = sys.float_info.max


def lit(v):
    v = float(v)
    if math.isnan(v):
        return 'kNaN'
    if math.isinf(v):
        return '-kInf' if v < 0 else 'kInf'
    return v.hex()


def pt(p):
    return '{%s, %s}' % (lit(p[0]), lit(p[1]))


def finite(*vs):
    return all(math.isfinite(v) for v in vs)


# ---- segments: the parameter interval inside the box, exactly -------------------------

def clip_segment(a, b):
    if not finite(*a, *b):
        return None
    ax, ay, bx, by = F(a[0]), F(a[1]), F(b[0]), F(b[1])
    lo, hi = F(0), F(1)
    left, top, right, bottom = (F(v) for v in BOX)
    for p0, d, mn, mx in ((ax, bx - ax, left, right), (ay, by - ay, top, bottom)):
        if d == 0:
            if p0 < mn or p0 > mx:
                return None
            continue
        u1, u2 = (mn - p0) / d, (mx - p0) / d
        lo, hi = max(lo, min(u1, u2)), min(hi, max(u1, u2))
    if lo > hi:
        return None
    return ((ax + lo * (bx - ax), ay + lo * (by - ay)), (ax + hi * (bx - ax), ay + hi * (by - ay)))


SEGMENTS = [
    ('inside', (10, 20), (200, 300)),
    ('in across the left edge', (-100, 50), (100, 150)),
    ('through two corners', (-100, -100), (400, 400)),
    ('wholly left of the box', (-50, 10), (-10, 300)),
    ('past a corner, bounding boxes overlapping', (250, -100), (400, 50)),
    ('touching a corner only', (-10, 10), (10, -10)),
    ('along the top edge', (-20, 0), (400, 0)),
    ('horizontal, ends at -1e308 and 1e308', (-1e308, 100), (1e308, 100)),
    ('vertical, ends at 1e308 and -1e308', (150, 1e308), (150, -1e308)),
    ('diagonal, ends at -1e308 and 1e308', (-1e308, -1e308), (1e308, 1e308)),
    ('diagonal, ends at the largest doubles', (-BIG, -BIG), (BIG, BIG)),
    ('from inside to 1e308 on the right', (150, 185), (1e308, 185)),
    ('from inside towards 1e308, 1e308', (150, 185), (1e308, 1e308)),
    ('from 1e308 below to inside', (20, 1e308), (120, 30)),
    ('far away, parallel to the box', (-1e308, 1e308), (1e308, 1e308)),
    ('NaN end', (math.nan, 0), (100, 100)),
    ('infinite end', (-math.inf, 100), (100, 100)),
    ('both ends infinite', (-math.inf, 100), (math.inf, 100)),
]


def segment_rows():
    out = ['// The segments: why, a, b, visible, and the visible part.',
           'const TSegmentRow kSegmentRows[] = {']
    for why, a, b in SEGMENTS:
        cut = clip_segment(a, b)
        if cut:
            out.append('    {"%s", %s, %s, true, %s, %s},' % (why, pt(a), pt(b), pt(cut[0]), pt(cut[1])))
        else:
            out.append('    {"%s", %s, %s, false, {0, 0}, {0, 0}},' % (why, pt(a), pt(b)))
    out.append('};')
    return out


# ---- rings: Sutherland-Hodgman in Fractions, and the area of what is kept ---------------

def clip_ring(ring):
    if any(not finite(*p) for p in ring):
        return []
    pts = [(F(x), F(y)) for x, y in ring]
    left, top, right, bottom = (F(v) for v in BOX)
    edges = [(0, left, True), (0, right, False), (1, top, True), (1, bottom, False)]
    for axis, v, keep_above in edges:
        inside = (lambda p: p[axis] >= v) if keep_above else (lambda p: p[axis] <= v)
        out = []
        for i, p in enumerate(pts):
            q = pts[i - 1]
            if inside(p) != inside(q):
                t = (v - q[axis]) / (p[axis] - q[axis])
                out.append((q[0] + t * (p[0] - q[0]), q[1] + t * (p[1] - q[1])))
            if inside(p):
                out.append(p)
        pts = out
        if not pts:
            return []
    return pts


def area(pts):
    return abs(sum(pts[i - 1][0] * p[1] - p[0] * pts[i - 1][1] for i, p in enumerate(pts))) / 2


def distinct(pts):
    seen = []
    for p in pts:
        if p not in seen:
            seen.append(p)
    return seen


RINGS = [
    ('inside', [(10, 10), (100, 10), (50, 90)]),
    ('over all of the box', [(-1000, -1000), (2000, -1000), (2000, 2000), (-1000, 2000)]),
    ('wholly outside', [(400, 10), (500, 10), (450, 90)]),
    # A filled arrowhead of code 6, magnified 1e306 times, its tip in the middle of the box
    # and pointing right: its sides run back at slopes of 1.25 in 7.5.
    ('arrowhead magnified 1e306 times', [(150, 185), (150 - 7.5e306, 185 - 1.25e306), (150 - 7.5e306, 185 + 1.25e306)]),
    ('square with corners at +-1e308', [(-1e308, -1e308), (1e308, -1e308), (1e308, 1e308), (-1e308, 1e308)]),
    ('triangle across two edges', [(-100, 100), (200, -50), (250, 300)]),
    ('NaN corner', [(10, 10), (math.nan, 10), (50, 90)]),
]


def ring_rows():
    out = ['// The rings: why, its points, and the points and area of what the box keeps.',
           'const TRingRow kRingRows[] = {']
    for why, ring in RINGS:
        kept = distinct(clip_ring(ring))
        out.append('    {"%s", {%s}, {%s}, %s},' % (why, ', '.join(pt(p) for p in ring),
                                                   ', '.join(pt(p) for p in kept),
                                                   lit(area(kept)) if len(kept) >= 3 else '0'))
    out.append('};')
    return out


# ---- circles: where they cross the box's edges, how much of the disc is inside ---------

def crossings(c, r):
    cx, cy, r = (mpmath.mpf(v) for v in (c[0], c[1], r))
    left, top, right, bottom = BOX
    pts = []
    for x in (left, right):
        d = r * r - (x - cx) ** 2
        if d > 0:
            for y in (cy - mpmath.sqrt(d), cy + mpmath.sqrt(d)):
                if top <= y <= bottom:
                    pts.append((x, y))
    for y in (top, bottom):
        d = r * r - (y - cy) ** 2
        if d > 0:
            for x in (cx - mpmath.sqrt(d), cx + mpmath.sqrt(d)):
                if left <= x <= right:
                    pts.append((x, y))
    return pts


def disc_area(c, r):
    cx, cy, r = (mpmath.mpf(v) for v in (c[0], c[1], r))
    left, top, right, bottom = (mpmath.mpf(v) for v in BOX)

    def height(x):
        d = r * r - (x - cx) ** 2
        if d <= 0:
            return mpmath.mpf(0)
        h = mpmath.sqrt(d)
        return max(mpmath.mpf(0), min(bottom, cy + h) - max(top, cy - h))

    # Break the integral where the integrand has kinks: the disc's sides and where its
    # outline crosses the top and bottom edges.
    cuts = {left, right}
    for v in (cx - r, cx + r):
        if left < v < right:
            cuts.add(v)
    for y in (top, bottom):
        d = r * r - (y - cy) ** 2
        if d > 0:
            for v in (cx - mpmath.sqrt(d), cx + mpmath.sqrt(d)):
                if left < v < right:
                    cuts.add(v)
    return mpmath.quad(height, sorted(cuts))


CIRCLES = [
    # why, centre, radius, what (Hidden, Whole, Cut) for the outline and for the disc
    ('radius 1e300 around the box', (150, 185), 1e300),
    ('inside the box', (150, 185), 100),
    ('wholly outside', (-200, 185), 100),
    ('below the top edge, far centre', (150, -1000), 1100),
    ('over a corner', (0, 0), 120),
    ('larger than the box, off centre', (100, 150), 260),
    # A radius's circle in the pane: the outline leaves and re-enters through one edge on
    # either side of its centre, the second crossing past the centre's own column.
    ('across the top edge on both sides of its centre', (150, 100), 150),
    ('across the bottom edge on both sides of its centre', (120, 300), 120),
    ('across the top edge, centre above the box', (180, -40), 90),
    ('across the bottom edge, centre below the box', (150, 420), 100),
    ('higher than the box, centred: every edge twice', (150, 185), 190),
    ('NaN radius', (150, 185), math.nan),
    ('infinite radius', (150, 185), math.inf),
    ('centre at 1e308', (1e308, 185), 50),
]


def circle_kind(c, r):
    if not finite(c[0], c[1], r):
        return 'Hidden', 'Hidden'
    left, top, right, bottom = BOX
    cx, cy = F(c[0]), F(c[1])
    r = F(r)
    nx, ny = max(left - cx, 0, cx - right), max(top - cy, 0, cy - bottom)
    if nx * nx + ny * ny > r * r:
        return 'Hidden', 'Hidden'
    fx, fy = max(abs(cx - left), abs(cx - right)), max(abs(cy - top), abs(cy - bottom))
    if fx * fx + fy * fy <= r * r:
        return 'Hidden', 'Cut'
    if cx - r >= left and cx + r <= right and cy - r >= top and cy + r <= bottom:
        return 'Whole', 'Whole'
    return 'Cut', 'Cut'


def circle_rows():
    out = ['// The circles: why, centre, radius, what shows of the outline and of the disc, the',
           '// points where the outline crosses the box\'s edges, and the area of the disc in the box.',
           'const TCircleRow kCircleRows[] = {']
    for why, c, r in CIRCLES:
        outline, disc = circle_kind(c, r)
        cross = crossings(c, r) if outline == 'Cut' else []
        a = disc_area(c, r) if disc == 'Cut' else 0
        out.append('    {"%s", %s, %s, TCircleCut::%s, TCircleCut::%s, {%s}, %s},' % (
            why, pt(c), lit(r), outline, disc, ', '.join(pt((float(x), float(y))) for x, y in cross),
            lit(float(a)) if a else '0'))
    out.append('};')
    return out


# ---- fitting: the drawing's extent, the largest scale that shows it, centred ------------

FITS = [
    # why, picture width, height, margin, shapes: ('line', x1, y1, x2, y2) or ('circle', cx, cy, r)
    ('a line and a circle', 300, 200, 10, [('line', 0, 0, 400, 0), ('circle', 100, 50, 40)]),
    ('dots magnified 1e306 times at 1:100', 308, 373, 12,
     [('line', 0, 1500, 3640, 1500), ('circle', 0, 1500, 1.25e308), ('circle', 3640, 1500, 1.25e308)]),
    ('points at -1e308 and 1e308', 308, 373, 12, [('line', -1e308, 1500, 1e308, 1500), ('line', 0, 200, 0, 1700)]),
    ('ends at the largest doubles', 308, 373, 12, [('line', -BIG, -BIG, BIG, BIG)]),
    ('a circle of infinite radius is left out', 300, 200, 10, [('line', 0, 0, 400, 0), ('circle', 0, 0, math.inf)]),
    ('a NaN end is left out', 300, 200, 10, [('line', 0, 0, 400, 100), ('line', math.nan, 0, 5000, 5000)]),
    ('a picture of one pixel and the largest doubles', 10, 10, 10,
     [('line', -BIG, 0, BIG, 0), ('circle', 0, 1e308, 5e307)]),
]


def fit_row(why, w, h, margin, shapes):
    xs, ys = [], []

    def add(x, y):
        # The drawing list counts a point only when both its coordinates are finite doubles.
        if isinstance(x, F) and abs(x) > F(BIG) or isinstance(y, F) and abs(y) > F(BIG):
            return
        if finite(float(x), float(y)):
            xs.append(F(x))
            ys.append(F(y))

    for s in shapes:
        if s[0] == 'line':
            add(s[1], s[2])
            add(s[3], s[4])
        elif finite(*s[1:]):
            cx, cy, r = F(s[1]), F(s[2]), F(s[3])
            add(cx - r, cy - r)
            add(cx + r, cy + r)
    aw, ah = max(F(w) - 2 * margin, 1), max(F(h) - 2 * margin, 1)
    bw, bh = max(xs) - min(xs), max(ys) - min(ys)
    scales = [aw / bw] if bw > 0 else []
    scales += [ah / bh] if bh > 0 else []
    s = min(scales)
    cx, cy = (min(xs) + max(xs)) / 2, (min(ys) + max(ys)) / 2
    off_x, off_y = F(w) / 2 - cx * s, F(h) / 2 + cy * s
    shape_lits = []
    for sh in shapes:
        vals = list(sh[1:]) + [0] * (4 - len(sh[1:]))
        shape_lits.append('{%s, %s}' % ('true' if sh[0] == 'line' else 'false', ', '.join(lit(v) for v in vals)))
    return '    {"%s", %s, %s, %s, %d, {%s}, %s, %s, %s},' % (why, w, h, margin, len(shapes), ', '.join(shape_lits), lit(s),
                                                          lit(off_x), lit(off_y))


def fit_rows():
    out = ['// The fits: why, picture width, height and margin, the count of shapes and the shapes (line:',
           '// x1 y1 x2 y2, circle: cx cy r), then the scale and the offsets.', 'const TFitRow kFitRows[] = {']
    out += [fit_row(*f) for f in FITS]
    out.append('};')
    return out


def main():
    what = sys.argv[1] if len(sys.argv) > 1 else ''
    if what not in ('clip', 'fit'):
        sys.exit('usage: preview_clip_expected.py clip|fit')
    print('// Generated by tests/gen/preview_clip_expected.py %s; do not edit.' % what)
    for rows in (segment_rows(), ring_rows(), circle_rows()) if what == 'clip' else (fit_rows(),):
        print('\n'.join(rows))


if __name__ == '__main__':
    main()
