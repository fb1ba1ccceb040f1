#!/usr/bin/env python3
# Usage: python3 tests/gen/angular_expected.py > rows.txt
# Works out, independently of the C++ code, what the angle and arc-length commands (angdim,
# arcdim) must write: the value texts of an angle, as C++ table rows for DimAngleText_test.cpp,
# and whole answers for DimensionAngular_test.cpp. The rules are stated here as the commands
# are meant to follow them:
#   P1 the vertex V (the arc's centre), P2 and P3 on the legs (the arc's ends), P4 the
#   dimension arc's position; all four must be supplied. The dimension arc runs
#   counter-clockwise from s to e through the sector that holds P4, with the radius |V P4|.
#   The answer is that of a single dimension whose two ends both stand at the arc's middle,
#   its straight line replaced by the arc; the value text stands on the arc's outer side.
#   A value longer than the arc less its two ends' marks goes beyond the arc's
#   counter-clockwise end, along the tangent there, over a leader. P4 on a leg measures the
#   smaller of the two angles.
# The number formatting, the command buffer's rules, the text type and the end marks are
# those of the other commands: they are taken from dimension_expected.py beside this file.
# Every row is also checked for what it must look like (text upright and outside the arc,
# its box the text gap clear of the arc and both legs, extension lines radial, ends on the
# arc and tangent to it, degrees-minutes-seconds adding up): a rule broken here stops the
# script.
import math
import os

from dimension_steps import dimension_steps
from decimal import Decimal, ROUND_HALF_UP

HERE = os.path.dirname(os.path.abspath(__file__))


_s = dimension_steps()
ftt, format_fixed, trim, round_digits, full_width = (_s[k] for k in
                                                     ('ftt', 'format_fixed', 'trim', 'round_digits', 'full_width'))
run_length, rotate, line_angle_deg, normalize_deg, dist = (_s[k] for k in
                                                           ('run_length', 'rotate', 'line_angle_deg',
                                                            'normalize_deg', 'dist'))
u, strip, blank_controls, value_text, text_type = (_s[k] for k in
                                                   ('u', 'strip', 'blank_controls', 'value_text', 'text_type'))
Answer, Host, Dlg, scaled, extent, end, text_angle = (_s[k] for k in
                                                      ('Answer', 'Host', 'Dlg', 'scaled', 'extent', 'end',
                                                       'text_angle'))
cpp_str, dialog_code, HS = _s['cpp_str'], _s['dialog_code'], _s['HS']
add, text_box, box_point_distance, box_segment_distance = (
    _s[k] for k in ('add', 'text_box', 'box_point_distance', 'box_segment_distance'))
PI, EPS = _s['PI'], _s['EPS']

# What the C++ side calls the two kinds and the refusals.
KIND = {'Angle': 'TDimKind::Angle', 'ArcLength': 'TDimKind::ArcLength'}
REFUSAL = {'MissingPoints': 'kMissingPointsMessage', 'ZeroLength': 'kZeroLengthMessage',
           'TooLarge': 'kTooLargeMessage'}

DEGREE, MINUTE, SECOND = '\u00b0', '\u2032', '\u2033'


def shown(t):
    """A prefix or suffix as the answer holds it: control characters as blanks, nothing
    when only blanks are left."""
    t = blank_controls(t)
    return t if strip(t) else ''


def nearest(x):
    return int(Decimal(x).to_integral_value(rounding=ROUND_HALF_UP))


def dms(sweep, dec, rnd):
    """Degrees, minutes and a count of 10^-dec seconds: the seconds of the sweep rounded
    as the dialog says, then split."""
    q = 10 ** dec
    n = nearest(round_digits(sweep * 3600, dec, rnd) * float(q))
    D = n // (3600 * q)
    M = (n - 3600 * q * D) // (60 * q)
    S = n - 3600 * q * D - 60 * q * M
    assert n == 3600 * q * D + 60 * q * M + S and 0 <= M < 60 and 0 <= S < 60 * q, (sweep, dec)
    assert abs(n / q - sweep * 3600) <= 1 / q + 1e-6, (sweep, dec, n)
    return D, M, S, q


def angle_value_text(sweep, d):
    """Unit item 0: degrees as a linear value is formatted (never grouped), "°" with the unit
    box. Unit item 1: degrees, minutes and seconds, the parts that are zero at the end left
    out; the unit box adds nothing. Full width turns the number's characters, not the marks."""
    if d.unit == 0:
        t = format_fixed(round_digits(sweep, d.dec, d.rnd), d.dec)
        if d.zero == 0: t = trim(t)
        if d.full: t = full_width(t)
        number = t + (DEGREE if d.addunit else '')
    else:
        D, M, S, q = dms(sweep, d.dec, d.rnd)
        fw = full_width if d.full else (lambda t: t)
        number = fw(str(D)) + DEGREE
        if M != 0 or S != 0: number += fw(str(M)) + MINUTE
        if S != 0:
            t = format_fixed(S / q, d.dec)
            if d.zero == 0: t = trim(t)
            number += fw(t) + SECOND
    return shown(d.pre) + number + shown(d.post)


def finite_lines(lines):
    for l in lines:
        numbers = l.split(' "')[0].split()
        if any(t in ('INF', '-INF', 'NAN') for t in numbers): return False
    return True


class Sector:
    """The dimension arc P4 chooses: from s to e counter-clockwise, and its parts."""
    def __init__(self, V, P2, P3, P4):
        self.V = V
        self.r1, self.r2, self.R = dist(*V, *P2), dist(*V, *P3), dist(*V, *P4)
        a1 = line_angle_deg(P2[0] - V[0], P2[1] - V[1])
        a2 = line_angle_deg(P3[0] - V[0], P3[1] - V[1])
        d = line_angle_deg(P4[0] - V[0], P4[1] - V[1])
        self.w = normalize_deg(a2 - a1)
        # P4 on a leg (its direction is that leg's, as computed) lies in both sectors: the
        # smaller angle is measured, whichever way round the legs were given.
        on_leg = d == a1 or d == a2
        if (self.w <= 180) if on_leg else (normalize_deg(d - a1) <= self.w):
            self.s, self.e, self.sweep, self.rs, self.re = a1, a2, self.w, self.r1, self.r2
        else:
            self.s, self.e, self.sweep, self.rs, self.re = a2, a1, 360 - self.w, self.r2, self.r1


def angular_answer(kind, h, d, points):
    """The answer's lines, or the name of the refusal."""
    if any(points.get(k) is None for k in (1, 2, 3, 4)): return 'MissingPoints'
    V, P2, P3, P4 = (points[k] for k in (1, 2, 3, 4))
    g = Sector(V, P2, P3, P4)
    if g.r1 < EPS or g.r2 < EPS or g.R < EPS: return 'ZeroLength'
    if g.w < EPS or g.w > 360 - EPS: return 'ZeroLength'  # both legs one way
    S = h.scale
    gap, extgap, extover, revover = scaled(d, S)
    R, s, e, sweep = g.R, g.s, g.e, g.sweep
    w = Answer(h)
    w.attributes()

    # Extension lines, radial: the angle's only where the leg stops short of the arc.
    for a, rho in ((s, g.rs), (e, g.re)):
        if kind == 'Angle' and not R > rho: continue
        sign = 1 if R >= rho else -1
        w.z3(); w.line(*add(V, rho + sign * extgap, a), *add(V, R + sign * extover, a))

    w.z3(); w.add('ci ' + ' '.join(map(ftt, (V[0], V[1], R, s, e, 1.0, 0.0))))

    # The value text at the arc's middle, read along its tangent, on its outer side; where
    # its run is longer than the arc less the two ends' marks, beyond the counter-clockwise
    # end B instead: along the tangent t there, its run's middle the text gap and half the
    # run past B, read as a single dimension's value there, over a leader from B.
    if kind == 'Angle':
        txt, key = angle_value_text(sweep, d), 'cp'
        value = sweep
    else:
        value = g.r1 * (sweep / 180 * PI)
        txt, key = value_text(value, d), 'cs'
    n, W, H, D, C = text_type(h, d.ttype)
    TL = run_length(txt, W, D)
    room = R * (sweep / 180 * PI) - (extent(d, d.start, S) + extent(d, d.end, S))
    outside = TL * S > room
    if outside:
        B = add(V, R, e)
        M = add(B, gap + TL * S / 2, e + 90)
        al = text_angle(e + 90)
        ox, oy = rotate(-TL * S / 2, gap, 0, 0, al)
        w.z3(); w.line(*B, *add(B, 2 * gap + TL * S, e + 90))
    else:
        m = s + sweep / 2
        M = add(V, R, m)
        al = text_angle(m + 90)
        inward = math.cos((al + 90 - m) / 180 * PI) < 0
        ox, oy = rotate(-TL * S / 2, -(gap + H * S) if inward else gap, 0, 0, al)
    T = (M[0] + ox, M[1] + oy)
    r = al / 180 * PI
    dr = (10 * math.cos(r), 10 * math.sin(r))
    w.text_type(n, W, H, D, C); w.text_base(); w.z3(); w.text(key, T, dr, txt)

    # The ends, outward along the tangent, inward when their marks do not fit on the arc.
    rev = extent(d, d.start, S) + extent(d, d.end, S) > R * (sweep / 180 * PI)
    A1, A2 = add(V, R, s), add(V, R, e)
    ends = []
    for a in (s - 90, e + 90):
        if rev: a = a + 180
        if a < 0: a = a + 360
        elif a >= 360: a = a - 360
        ends.append(a)
    end(w, h, d, A1, ends[0], d.start, rev)
    w.z3()
    end(w, h, d, A2, ends[1], d.end, rev)
    w.host_text_type()

    if not (finite_lines(w.lines) and math.isfinite(value)): return 'TooLarge'
    check_shape(kind, g, d, S, (n, W, H, D, C), T, al, TL, gap, extgap, w.lines, A1, A2, ends, rev, outside)
    return w.lines


def arc_point_distance(p, V, R, s, sweep):
    """How far p lies from the arc round V, counter-clockwise from s, sweep degrees."""
    if dist(*p, *V) > 0 and normalize_deg(line_angle_deg(p[0] - V[0], p[1] - V[1]) - s) <= sweep:
        return abs(dist(*p, *V) - R)
    return min(dist(*p, *add(V, R, s)), dist(*p, *add(V, R, s + sweep)))


def box_arc_distance(box, V, R, s, sweep):
    """How far the box keeps from the arc: the nearest two points lie at an end of the arc,
    a corner of the box, where an edge comes nearest the centre, or where it crosses."""
    best = min(box_point_distance(box, add(V, R, s)), box_point_distance(box, add(V, R, s + sweep)))
    for i in range(4):
        a, b = box[i], box[(i + 1) % 4]
        dx, dy = b[0] - a[0], b[1] - a[1]
        candidates = [a, b]
        n = dx * dx + dy * dy
        k = ((V[0] - a[0]) * dx + (V[1] - a[1]) * dy) / n
        if 0 < k < 1: candidates.append((a[0] + k * dx, a[1] + k * dy))
        # where the edge meets the circle: |a + k (b - a) - V| = R
        ax, ay = a[0] - V[0], a[1] - V[1]
        qb, qc = 2 * (ax * dx + ay * dy), ax * ax + ay * ay - R * R
        disc = qb * qb - 4 * n * qc
        if disc >= 0:
            for k in ((-qb - math.sqrt(disc)) / (2 * n), (-qb + math.sqrt(disc)) / (2 * n)):
                if 0 <= k <= 1: candidates.append((a[0] + k * dx, a[1] + k * dy))
        best = min([best] + [arc_point_distance(p, V, R, s, sweep) for p in candidates])
    return best


def check_shape(kind, g, d, S, tt, T, al, TL, gap, extgap, lines, A1, A2, ends, rev, outside):
    """What every answer must look like, whatever the numbers."""
    V, R, m = g.V, g.R, g.s + g.sweep / 2
    scale = max(1.0, abs(V[0]), abs(V[1]), R)
    close = lambda a, b: abs(a - b) <= 1e-9 * scale
    assert 0 < g.sweep < 360
    # Upright: the text never reads top down.
    assert math.cos(al / 180 * PI) > -1e-9, al
    H = tt[2]
    c = rotate(T[0] + TL * S / 2, T[1] + H * S / 2, T[0], T[1], al)
    if outside:
        # Beyond the counter-clockwise end: the middle of the text's box lies on the tangent
        # there, the gap and half its run past the end, the gap and half its height off it;
        # the leader runs from the end along the tangent under the whole run.
        B = add(V, R, g.e)
        along = (c[0] - B[0]) * u(g.e + 90)[0] + (c[1] - B[1]) * u(g.e + 90)[1]
        assert close(along, gap + TL * S / 2), (along, gap + TL * S / 2)
        across = (c[0] - B[0]) * u(g.e)[0] + (c[1] - B[1]) * u(g.e)[1]
        assert close(abs(across), gap + H * S / 2), (across, gap + H * S / 2)
        leader = ' '.join(map(ftt, (*B, *add(B, 2 * gap + TL * S, g.e + 90))))
        arc_line = 'ci ' + ' '.join(map(ftt, (V[0], V[1], R, g.s, g.e, 1.0, 0.0)))
        assert lines[lines.index(arc_line) + 1:lines.index(arc_line) + 3] == ['z3', leader], leader
    else:
        # At the arc's middle: the middle of the text's box lies on the radius through it,
        # its gap and half its height beyond the arc.
        want = add(V, R + gap + H * S / 2, m)
        assert close(c[0], want[0]) and close(c[1], want[1]), (c, want)
    tol = 1e-9 * scale
    if gap > tol and (g.sweep <= 180 or not outside):
        # Readable: the box keeps the text gap from the arc and from both legs (each as far
        # as the larger of its point's distance and the arc's radius). Not past a reflex arc:
        # there the tangent at its end leads back over the vertex, and a value lifted towards
        # it can meet the far leg or the arc.
        box = text_box(T, al, TL * S, H * S)
        assert box_arc_distance(box, V, R, g.s, g.sweep) >= gap - tol, ('arc', box_arc_distance(box, V, R, g.s, g.sweep))
        for a, rho in ((g.s, g.rs), (g.e, g.re)):
            leg = box_segment_distance(box, V, add(V, max(rho, R), a))
            assert leg >= gap - tol, ('leg', a, leg, gap)
    # Extension lines: one per leg that needs one, on the leg's ray, from the gap beside
    # the measured point to the overshoot past the arc.
    arc_line = 'ci ' + ' '.join(map(ftt, (V[0], V[1], R, g.s, g.e, 1.0, 0.0)))
    ext = [l for l in lines[:lines.index(arc_line)] if l[0].isdigit() or l[0] == '-']
    extover = float(d.extover) * S
    # (a line that would have no length, the host cannot draw)
    legs = [(a, rho) for a, rho in ((g.s, g.rs), (g.e, g.re)) if (kind != 'Angle' or R > rho) and
            abs(R - rho + (1 if R >= rho else -1) * (extover - extgap)) > 1e-9 * scale]
    assert len(ext) == len(legs), (ext, legs)
    for l, (a, rho) in zip(ext, legs):
        x1, y1, x2, y2 = map(float, l.split())
        ux, uy = u(a)
        for x, y in ((x1, y1), (x2, y2)):
            assert abs((x - V[0]) * uy - (y - V[1]) * ux) <= 1e-9 * scale, l
        towards = 1 if R >= rho else -1
        assert close((x1 - V[0]) * ux + (y1 - V[1]) * uy, rho + towards * extgap), l
        assert close((x2 - V[0]) * ux + (y2 - V[1]) * uy, R + towards * extover), l
    # The ends stand on the arc and point along its tangent: away from the arc (clockwise at
    # its start, counter-clockwise at its end) unless reversed.
    for A, a, base, away in ((A1, ends[0], g.s, -1), (A2, ends[1], g.e, 1)):
        assert close(math.hypot(A[0] - V[0], A[1] - V[1]), R)
        assert 0 <= a < 360
        assert abs(math.cos((a - base) / 180 * PI)) < 1e-9, (a, base)
        assert (math.sin((a - base) / 180 * PI) * away > 0) != rev, (a, base, rev)


# ---- The rows ----

def host_text(theta, points, extra):
    s = '%shk %s\\n' % (extra, theta)
    return s + ''.join('hp%d %s %s\\n' % (k, *p) for k, p in sorted(points.items()) if p is not None)


answers = []  # (name, kind, host text, dialog code, refusal or None, lines)


def row(name, kind, p1, p2, p3, p4, theta=0, extra='cn1\\n', hostkw={}, dlgkw={}, dlgdefaults={}):
    """dlgdefaults: what the dialog holds on a first run without being told (not set by the row)."""
    points = {1: p1, 2: p2, 3: p3, 4: p4}
    h = Host(theta=float(theta), kind=kind, **hostkw)
    d = Dlg(**dict(dlgdefaults, **dlgkw))
    got = angular_answer(kind, h, d, points)
    refusal, lines = (got, []) if isinstance(got, str) else (None, got)
    answers.append((name, kind, host_text(theta, points, extra), dialog_code(dlgkw), refusal, lines))


def angle(name, p1, p2, p3, p4, dlgkw={}, **kw):
    # The first run checks the unit box; every row but one says so itself.
    row(name, 'Angle', p1, p2, p3, p4, dlgkw=dict(dict(addunit=True), **dlgkw), **kw)


def arc(name, p1, p2, p3, p4, dlgkw={}, **kw):
    # The first run's prefix is "⌒"; every row but one sets its own.
    row(name, 'ArcLength', p1, p2, p3, p4, dlgkw=dict(dict(pre=''), **dlgkw), **kw)


TT = ('hcw 1 2 3 4 5 6 7 8 9 10\\nhch 1.5 2.5 3.5 4.5 5.5 6.5 7.5 8.5 9.5 10.5\\n'
      'hcd 0 0.25 0 0.5 0 0 1 0 0 0\\nhcc 1 2 3 4 5 6 7 8 9 10\\n')
TYPES = {k: (float(k), k + 0.5, [0, 0.25, 0, 0.5, 0, 0, 1, 0, 0, 0][k - 1], k) for k in range(1, 11)}

# The angle: every quadrant, the arc inside the legs (no extension lines) and outside them.
angle('AngleFirstQuadrantArcInsideLegs', (0, 0), (100, 0), (60, 80), (40, 30))
angle('AngleSecondQuadrantArcOutsideLegs', (12, 10), (12, 40), (-18, 40), (-58, 90))
angle('AngleThirdQuadrantTextHangsOutside', (0, 0), (-100, -10), (-30, -100), (-40, -40))
angle('AngleFourthQuadrantArcOutsideLegs', (5, -5), (25, -45), (45, -15), (65, -65))
angle('AngleMiddleOnTheRightPastAFullTurn', (0, 0), (100, -100), (100, 100), (50, 0))
angle('AngleMiddleOnTheLeft', (0, 0), (-100, 100), (-100, -100), (-70, 0))
angle('AngleOneLegReachesTheArc', (0, 0), (200, 0), (30, 40), (80, 60))
angle('AngleLegEndingOnTheArcNeedsNone', (0, 0), (100, 0), (0, 50), (60, 80), dlgkw=dict(extover='5'))
# P4 chooses the sector: the reflex one, and the legs indicated clockwise.
angle('AngleReflexSectorChosenByP4', (0, 0), (100, 0), (0, 100), (-50, -50))
angle('AngleLegsClockwise', (0, 0), (0, 40), (70, 0), (60, 60))
angle('AngleFourthPointOnALeg', (0, 0), (100, 0), (0, 100), (50, 0))
angle('AngleFourthPointOnTheOtherLeg', (0, 0), (100, 0), (0, 100), (0, 150))
angle('AngleNearlyAFullTurnShows360', (0, 0), (1000, 0), add((0, 0), 1000, 0.00001), (-50, 0))
# Degrees, minutes and seconds: with decimals of a second, the parts that are zero left out.
angle('AngleDmsSeconds', (0, 0), add((0, 0), 100, 10), add((0, 0), 100, 10 + 20 + 41 / 60 + 30 / 3600), (50, 20),
      dlgkw=dict(unit=1, dec=0))
angle('AngleDmsDecimalsOfASecond', (0, 0), add((0, 0), 80, 30), add((0, 0), 80, 30 + 50 + 59 / 60 + 33.09 / 3600),
      (0, 100), dlgkw=dict(unit=1, dec=2))
angle('AngleDmsZerosShownFullWidth', (0, 0), add((0, 0), 80, 30), add((0, 0), 80, 30 + 50 + 59 / 60 + 33.09 / 3600),
      (0, 100), dlgkw=dict(unit=1, dec=3, zero=1, full=True))
angle('AngleDmsWholeDegrees', (0, 0), (100, 0), (0, 100), (50, 50), dlgkw=dict(unit=1, dec=2, zero=1))
angle('AngleDmsNoSeconds', (0, 0), (100, 0), add((0, 0), 100, 20 + 41 / 60), (50, 10), dlgkw=dict(unit=1, dec=1))
angle('AngleDmsNoMinutes', (0, 0), (100, 0), add((0, 0), 100, 20 + 30 / 3600), (50, 10), dlgkw=dict(unit=1, dec=0))
angle('AngleDmsRoundedDownUnitBoxAddsNothing', (0, 0), (100, 0),
      add((0, 0), 100, 20 + 41 / 60 + 29.96 / 3600), (50, 10), dlgkw=dict(unit=1, dec=1, rnd=0))
# Degrees with decimals, rounding and zeros.
angle('AngleDegreesZerosShownRoundedDown', (0, 0), (100, 0), (60, 80), (40, 30), dlgkw=dict(dec=2, rnd=0, zero=1))
angle('AngleDegreesRoundedUpNoUnitBox', (0, 0), (100, 0), (60, 80), (40, 30), dlgkw=dict(dec=1, rnd=1, addunit=False))
# Small angles: the ends reversed, with line arrows and their overrun, and with marks.
angle('AngleSmallReversedLineArrows', (0, 0), (100, 0), add((0, 0), 100, 2), (50, 1))
angle('AngleSmallReversedWithoutOverrun', (0, 0), (100, 0), add((0, 0), 100, 2), (50, 1), dlgkw=dict(revover='0'))
angle('AngleSmallReversedMarks', (0, 0), (100, 0), add((0, 0), 100, 2), (50, 1), dlgkw=dict(start=1, end=6))
angle('AngleSmallReversedDots', (0, 0), (100, 0), add((0, 0), 100, 2), (50, 1), dlgkw=dict(start=7, end=3))
angle('AngleMarksFit', (0, 0), (100, 0), add((0, 0), 100, 40), (50, 10), dlgkw=dict(start=1, end=9, mark='1.5'))
# Prefixes, suffixes, full width, the scale, the text types, the entity box.
angle('AnglePrefixSuffixFullWidth', (0, 0), (100, 0), add((0, 0), 100, 45.5), (50, 10),
      dlgkw=dict(pre='∠', post='（参考）', full=True, dec=1))
angle('AngleScaledMarkersReversed', (1000, 2000), (6000, 2000), (1000, 7000), (3000, 4000), extra=HS(50) + '\\ncn1\\n',
      hostkw=dict(scale=50.0), dlgkw=dict(start=2, end=2))
angle('AngleFreeTextTypeHanging', (0, 0), (-100, -10), (-30, -100), (-40, -40), extra=TT + 'cn0 2.5 2.5 0.5 4\\n',
      hostkw=dict(mjs=0, free=(2.5, 2.5, 0.5, 4), types=TYPES), dlgkw=dict(ttype=0))
angle('AngleTextTypeRestored', (0, 0), (100, 0), (60, 80), (40, 30), extra=TT + 'cn4\\n',
      hostkw=dict(mjs=4, types=TYPES), dlgkw=dict(ttype=7))
angle('AngleEntityBoxIgnored', (0, 0), (100, 0), (60, 80), (40, 30), dlgkw=dict(asdim=True))
angle('AngleNegativeTextGap', (0, 0), (100, 0), (60, 80), (40, 30), dlgkw=dict(gap='-1'))
row('AngleDefaultUnitBox', 'Angle', (0, 0), (100, 0), (60, 80), (40, 30), dlgdefaults=dict(addunit=True))
# Refusals.
angle('AngleThreePointsOnly', (0, 0), (100, 0), (60, 80), None)
angle('AngleSecondPointMissing', (0, 0), None, (60, 80), (40, 30))
angle('AngleSecondPointOnVertex', (5, 5), (5, 5), (60, 80), (40, 30))
angle('AngleThirdPointOnVertex', (5, 5), (100, 0), (5, 5), (40, 30))
angle('AngleFourthPointOnVertex', (5, 5), (100, 0), (60, 80), (5, 5))
angle('AngleLegsOneWay', (0, 0), (30, 40), (60, 80), (40, 30))
angle('AngleRadiusBelowTheLeast', (0, 0), (100, 0), (60, 80), (1e-12, 0))
angle('AnglePointsAtTheEndsOfTheRange', (-1e308, 0), (1e308, 0), (0, 1e308), (0, -1e308))
angle('AngleFarLegsDrawn', (0, 0), (1e150, 0), (0, 1e150), (1e149, 1e149))
# Point 4 snapped onto a leg (or onto its point) lies in both sectors: the smaller angle,
# whichever way round the legs were given; with legs a half turn apart, the first leg's.
angle('AngleOnFirstLegLegsClockwise', (0, 0), (0, 100), (100, 0), (0, 50))
angle('AngleOnSecondLegLegsClockwise', (0, 0), (0, 100), (100, 0), (50, 0))
angle('AngleOnSecondLegsPointLegsClockwise', (0, 0), (0, 100), (100, 0), (100, 0))
angle('AngleOnFirstLegReflexCounterClockwise', (10, 20), (110, 20), (10, -80), (60, 20))
angle('AngleOnSecondLegReflexCounterClockwise', (10, 20), (110, 20), (10, -80), (10, -130))
angle('AngleOnFirstLegObtuseCounterClockwise', (0, 0), (100, 0), (-60, 80), (30, 0))
angle('AngleOnSecondLegObtuseClockwise', (0, 0), (-60, 80), (100, 0), (200, 0))
angle('AngleOnALegHalfTurn', (0, 0), (100, 0), (-100, 0), (50, 0))
angle('AngleOnALegHalfTurnOtherWay', (0, 0), (-100, 0), (100, 0), (50, 0))
# Small angles on a plan: a value longer than the arc has room for goes beyond the arc's
# counter-clockwise end, over a leader along the tangent there.
S50, S100 = (dict(extra=HS(k) + '\\ncn1\\n', hostkw=dict(scale=float(k))) for k in (50, 100))
angle('AngleTwoDegreesAt100', (1000, 1000), add((1000, 1000), 3000, 30), add((1000, 1000), 3000, 32),
      add((1000, 1000), 2000, 31), **S100)
angle('AngleTwoDegreesAt50Dots', (0, 0), (3000, 0), add((0, 0), 3000, 2), add((0, 0), 1500, 1), **S50,
      dlgkw=dict(start=7, end=7))
angle('AngleTwoDegreesLegsClockwise', (0, 0), add((0, 0), 3000, 2), (3000, 0), add((0, 0), 1500, 1), **S100)
angle('AngleTwoDegreesLowerHalfReadsBack', (0, 0), add((0, 0), 3000, 200), add((0, 0), 3000, 202),
      add((0, 0), 2500, 201), **S100)
angle('AngleTwoDegreesOnTheLeft', (0, 0), add((0, 0), 3000, 179), add((0, 0), 3000, 181), (-2000, 0), **S50,
      dlgkw=dict(start=7, end=3, revover='0'))
DMS28 = 20 + 41 / 60 + 28 / 3600
angle('AngleDmsSmallRadiusAt100', (0, 0), (2000, 0), add((0, 0), 2000, DMS28), add((0, 0), 800, 10), **S100,
      dlgkw=dict(unit=1, dec=0))
angle('AngleDmsSmallRadiusAt50Dots', (500, -300), add((500, -300), 1500, 100), add((500, -300), 1500, 100 + DMS28),
      add((500, -300), 400, 110), **S50, dlgkw=dict(unit=1, dec=0, start=7, end=7))
angle('AngleDmsLargerRadiusFitsAt100', (0, 0), (2000, 0), add((0, 0), 2000, DMS28), add((0, 0), 6000, 10), **S100,
      dlgkw=dict(unit=1, dec=0))
# Just fits, just does not: "90°" (6 mm) and two line arrows on a quarter arc of 7.52 and 7.5.
angle('AngleJustFits', (0, 0), (100, 0), (0, 100), (7.52, 0.01), dlgkw=dict(dec=0))
angle('AngleJustDoesNotFit', (0, 0), (100, 0), (0, 100), (7.5, 0.01), dlgkw=dict(dec=0))

# The arc length: the dimension arc outside and inside the measured arc.
arc('ArcLengthOutsideTheArc', (0, 0), (50, 0), (0, 50), (50, 50))
arc('ArcLengthInsideTheArc', (0, 0), (50, 0), (0, 50), (20, 20))
arc('ArcLengthOnTheArc', (0, 0), (50, 0), (0, 50), add((0, 0), 50, 30))
arc('ArcLengthOnTheArcLongerOvershoot', (0, 0), (50, 0), (0, 50), (30, 40), dlgkw=dict(extover='5'))
arc('ArcLengthReflexSector', (0, 0), (50, 0), (0, 50), (-40, -30))
arc('ArcLengthClockwiseEndsTextHangs', (100, 100), (100, 40), (40, 100), (60, 60))
arc('ArcLengthEndsAtUnequalDistances', (0, 0), (50, 0), (0, 80), (30, 40))
arc('ArcLengthGroupedZerosShown', (0, 0), (1000, 0), (-1000, 1), (0, 1200), dlgkw=dict(group=True, zero=1, dec=2))
arc('ArcLengthScaledMetresFullWidth', (0, 0), (20000, 0), (0, 20000), (15000, 15000), extra=HS(100) + '\\ncn1\\n',
    hostkw=dict(scale=100.0), dlgkw=dict(unit=1, addunit=True, full=True, dec=2, start=7, end=7))
arc('ArcLengthSmallReversedMarks', (0, 0), (20, 0), add((0, 0), 20, 12), (25, 2), dlgkw=dict(start=1, end=1))
arc('ArcLengthSmallReversedLineArrows', (0, 0), (20, 0), add((0, 0), 20, 12), (15, 1))
arc('ArcLengthPrefixSuffix', (0, 0), (50, 0), (0, 50), (50, 50), dlgkw=dict(pre='弧長 ', post='mm'))
arc('ArcLengthEntityBoxIgnored', (0, 0), (50, 0), (0, 50), (50, 50), dlgkw=dict(asdim=True))
row('ArcLengthDefaultPrefix', 'ArcLength', (0, 0), (50, 0), (0, 50), (50, 50), dlgdefaults=dict(pre='⌒'))
arc('ArcLengthMissingEnd', (0, 0), (50, 0), None, (50, 50))
arc('ArcLengthCentreOnStart', (0, 0), (0, 0), (0, 50), (50, 50))
arc('ArcLengthEndsOneWay', (0, 0), (50, 0), (80, 0), (50, 50))
arc('ArcLengthRadiusBelowTheLeast', (3, 3), (50, 0), (0, 50), (3 + 1e-12, 3))
# Point 4 on a leg, the ends given clockwise: the quarter (1570.796), not three quarters.
arc('ArcLengthOnALegEndsClockwise', (0, 0), (0, 1000), (1000, 0), (0, 500))
arc('ArcLengthOnTheOtherLegEndsClockwise', (0, 0), (0, 1000), (1000, 0), (1000, 0))
# A short arc: its length beyond the counter-clockwise end.
arc('ArcLengthShortArcAt100', (0, 0), (1000, 0), add((0, 0), 1000, 30), add((0, 0), 1500, 15), **S100,
    dlgkw=dict(dec=0))
arc('ArcLengthShortArcAt50Dots', (0, 0), add((0, 0), 600, 250), (0, -600), add((0, 0), 700, 260), **S50,
    dlgkw=dict(dec=0, start=7, end=7))
# "524" (4.5 mm) and two line arrows on 30 degrees of radius 1970 and 1960, at 1:100.
arc('ArcLengthJustFitsAt100', (0, 0), (1000, 0), add((0, 0), 1000, 30), add((0, 0), 1970, 15), **S100,
    dlgkw=dict(dec=0))
arc('ArcLengthJustDoesNotFitAt100', (0, 0), (1000, 0), add((0, 0), 1000, 30), add((0, 0), 1960, 15), **S100,
    dlgkw=dict(dec=0))


# ---- The angle's value text alone ----

texts = []  # (sweep, dialog, want)


def text(sweep, **dlgkw):
    d = Dlg(**dict(dict(addunit=True), **dlgkw))
    texts.append((sweep, d, angle_value_text(sweep, d)))


text(45)
text(45, addunit=False)
text(45, zero=1)
text(53.13010235415598, dec=2)
text(53.13010235415598, dec=0)
text(53.13010235415598, dec=1, rnd=1)
text(53.13010235415598, dec=4, rnd=0)
text(359.99999)
text(359.99999, rnd=0)
text(45.5, dec=1, full=True, pre='∠', post='（参考）')
text(0.0001, dec=2, zero=1)
# Degrees, minutes and seconds: 20°41′30″, 50°59′33.09″, 90°, and the parts left out.
text(20 + 41 / 60 + 30 / 3600, unit=1, dec=0)
text(20 + 41 / 60 + 30 / 3600, unit=1, dec=2, zero=1)
text(20 + 41 / 60 + 30 / 3600, unit=1, dec=0, full=True, pre='∠', post=' 参考')
text(20 + 41 / 60 + 30 / 3600, unit=1, dec=0, addunit=False)
text(50 + 59 / 60 + 33.09 / 3600, unit=1, dec=2)
text(50 + 59 / 60 + 33.09 / 3600, unit=1, dec=1)
text(50 + 59 / 60 + 33.09 / 3600, unit=1, dec=1, rnd=0)
text(50 + 59 / 60 + 33.09 / 3600, unit=1, dec=1, rnd=0, zero=1)
text(50 + 59 / 60 + 33.09 / 3600, unit=1, dec=3, zero=1, full=True)
text(90, unit=1, dec=2, zero=1)
text(20 + 41 / 60, unit=1, dec=3, zero=1)
text(20 + 30 / 3600, unit=1, dec=0)
text(30 / 3600, unit=1, dec=0)
text(0.0001, unit=1, dec=0)
# Rounding carries: half a second into the next minute and degree, 59.96″ to a minute.
text(10 + 59 / 60 + 59.5 / 3600, unit=1, dec=0)
text(10 + 59 / 60 + 59.5 / 3600, unit=1, dec=0, rnd=0)
text(10 + 59 / 60 + 59.96 / 3600, unit=1, dec=1)
text(20 + 41 / 60 + 29.5 / 3600, unit=1, dec=0)
text(20 + 41 / 60 + 29.2 / 3600, unit=1, dec=0, rnd=1)
text(20 + 41 / 60 + 29.05 / 3600, unit=1, dec=0, rnd=1)
text(359.99999, unit=1, dec=0)
text(359.99999, unit=1, dec=2)
text(20 + 41 / 60 + 30 / 3600, unit=1, dec=8)
text(123.456789, unit=1, dec=8, zero=1)


def u16(s):
    return 'u' + cpp_str(s)


print('// DimAngleText_test.cpp kAngleTexts')
for sweep, d, want in texts:
    print('    {%s, %d, %d, %d, %d, %s, %s, %s, %s, %s},' % (
        repr(sweep), d.unit, d.dec, d.rnd, d.zero, 'true' if d.addunit else 'false',
        'true' if d.full else 'false', u16(d.pre), u16(d.post), u16(want)))

print('// DimensionAngular_test.cpp kAngularCases')
for name, kind, host, dialog, refusal, lines in answers:
    print('    {"%s", %s, "%s",' % (name, KIND[kind], host))
    print('     [](TDimState& %s) {%s},' % (('f', ' ' + dialog + ' ') if dialog else ('', '')))
    print('     %s,' % (REFUSAL[refusal] if refusal else 'nullptr'))
    print('     {')
    for l in lines:
        print('         %s,' % cpp_str(l))
    print('     }},')
