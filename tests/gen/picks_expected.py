#!/usr/bin/env python3
# Usage: python3 tests/gen/picks_expected.py > rows.txt
# Works out, independently of the C++ code, what the radius, diameter, angle and arc-length
# commands must write when the user picked a circle, an arc or two lines in the host instead
# of indicating points: whole answers for PickedPoints_test.cpp. The host sends a pick as the
# point's form ("hp1ci X Y", "hp1ln X Y", the click) and, after the header's "#", the picked
# entity's record right after a line "hhp1ci" ("hhp1ln"). The rules, as the commands follow them:
#   The picked entity is the first circle or arc (ci), or the first line (ln), in read order,
#   whose picked-point number is the point's number; none: the missing-points refusal.
#   1. Radius, diameter, point 1 "ci": C the centre, r the radius; an arc whose flatness is not
#      1 is an ellipse's (refused); the click K on C: zero length. P1 = C, P2 = C + r u(the
#      direction from C to K).
#   2. Arc length, angle, point 1 "ci": the entity must be an arc (a circle, or an ellipse's:
#      refused); point 2 the position K (missing: refused); w = the arc's sweep brought into
#      0..360, below 1e-10: zero length. P1 = C, P2 and P3 the arc's ends (start and end angle
#      plus the tilt), P4 at |C K| from C in the middle of the arc's own sector.
#   3. Angle, points 1 and 2 "ln": the lines' crossing V (parallel: refused), each click
#      dropped perpendicularly onto its line, point 3 the position (missing: refused).
#   Then the command answers exactly as it does for those four points: the answers come from
#   the generators of the plain commands (dimension_expected.py, angular_expected.py).
# Every resolution is also checked for what it must be (the points on the circle, on the arc's
# ends, on both lines, the clicks' feet perpendicular): a rule broken here stops the script.
import contextlib
import io
import math
import os
import runpy

HERE = os.path.dirname(os.path.abspath(__file__))

# The plain commands' generators: angular_expected.py prints its own rows when it runs, which
# are not wanted here; it holds dimension_expected.py's definitions as _s.
with contextlib.redirect_stdout(io.StringIO()):
    _a = runpy.run_path(os.path.join(HERE, 'angular_expected.py'))
_s = _a['_s']
angular_answer, Host, Dlg = _a['angular_answer'], _a['Host'], _a['Dlg']
circle_answer, line_angle_deg, normalize_deg, dist, u = (_s[k] for k in ('circle_answer', 'line_angle_deg',
                                                                         'normalize_deg', 'dist', 'u'))
cpp_str, dialog_code, HS = _s['cpp_str'], _s['dialog_code'], _s['HS']

KIND = {k: 'TDimKind::' + k for k in ('Radius', 'Diameter', 'Angle', 'ArcLength')}
REFUSAL = {'MissingPoints': 'kMissingPointsMessage', 'ZeroLength': 'kZeroLengthMessage',
           'TooLarge': 'kTooLargeMessage', 'Ellipse': 'kEllipseMessage', 'NotAnArc': 'kNotAnArcMessage',
           'ParallelLines': 'kParallelLinesMessage'}


class Circle:
    def __init__(self, x, y, r):
        self.c, self.r = (x, y), r

    def record(self): return 'ci %s %s %s' % (num(self.c[0]), num(self.c[1]), num(self.r))


class Arc:
    def __init__(self, x, y, r, sa, ea, he=1, ka=0):
        self.c, self.r, self.sa, self.ea, self.he, self.ka = (x, y), r, sa, ea, he, ka

    def record(self):
        return 'ci ' + ' '.join(num(v) for v in (*self.c, self.r, self.sa, self.ea, self.he, self.ka))


class Line:
    def __init__(self, x1, y1, x2, y2):
        self.a, self.b = (x1, y1), (x2, y2)

    # A line record starts with a blank, as the host writes it.
    def record(self): return ' ' + ' '.join(num(v) for v in (*self.a, *self.b))


def num(v):
    """A number as the host's file holds it, read back as the same double."""
    return str(v) if isinstance(v, int) else repr(float(v))


def picked(entities, no, want):
    """The first entity of the wanted kinds picked at point no, in read order."""
    for at, e in entities:
        if at == no and isinstance(e, want): return e
    return None


def close(p, q, scale):
    return abs(p[0] - q[0]) <= 1e-9 * scale and abs(p[1] - q[1]) <= 1e-9 * scale


def circle_points(clicks, entities):
    e = picked(entities, 1, (Circle, Arc))
    if e is None: return 'MissingPoints'
    if isinstance(e, Arc) and e.he != 1: return 'Ellipse'
    C, r, K = e.c, e.r, clicks[1][1]
    if K[0] == C[0] and K[1] == C[1]: return 'ZeroLength'
    c, s = u(line_angle_deg(K[0] - C[0], K[1] - C[1]))
    P2 = (C[0] + r * c, C[1] + r * s)
    # On the circle, on the click's side of the centre.
    scale = max(1.0, abs(C[0]), abs(C[1]), r)
    assert abs(dist(*C, *P2) - abs(r)) <= 1e-9 * scale
    assert r == 0 or (P2[0] - C[0]) * (K[0] - C[0]) + (P2[1] - C[1]) * (K[1] - C[1]) > 0
    return {1: C, 2: P2}


def arc_points(clicks, entities):
    e = picked(entities, 1, (Circle, Arc))
    if e is None: return 'MissingPoints'
    if isinstance(e, Circle): return 'NotAnArc'
    if e.he != 1: return 'Ellipse'
    if clicks.get(2) is None: return 'MissingPoints'
    w = normalize_deg(e.ea - e.sa)
    if w < 1e-10: return 'ZeroLength'
    C, r, K = e.c, e.r, clicks[2][1]
    rho = dist(*C, *K)
    at = lambda k, a: (C[0] + k * u(a)[0], C[1] + k * u(a)[1])
    P = {1: C, 2: at(r, e.sa + e.ka), 3: at(r, e.ea + e.ka), 4: at(rho, e.sa + e.ka + w / 2)}
    # The ends on the arc, the position on the bisector of the arc's own sector.
    scale = max(1.0, abs(C[0]), abs(C[1]), r, rho)
    for k, a in ((2, e.sa + e.ka), (3, e.ea + e.ka)):
        assert close(P[k], (C[0] + r * math.cos(math.radians(a)), C[1] + r * math.sin(math.radians(a))), scale)
    assert abs(dist(*C, *P[4]) - rho) <= 1e-9 * scale
    mid = line_angle_deg(P[4][0] - C[0], P[4][1] - C[1])
    assert rho == 0 or abs(math.sin(math.radians(mid - (e.sa + e.ka + w / 2)))) < 1e-9
    return P


def foot(A, d, K):
    f = ((K[0] - A[0]) * d[0] + (K[1] - A[1]) * d[1]) / (d[0] * d[0] + d[1] * d[1])
    return (A[0] + f * d[0], A[1] + f * d[1])


def line_points(clicks, entities):
    if clicks.get(2) is None or clicks[2][0] != 'ln': return 'MissingPoints'
    l1, l2 = picked(entities, 1, Line), picked(entities, 2, Line)
    if l1 is None or l2 is None: return 'MissingPoints'
    A1, A2 = l1.a, l2.a
    d = (l1.b[0] - A1[0], l1.b[1] - A1[1])
    e = (l2.b[0] - A2[0], l2.b[1] - A2[1])
    den = d[0] * e[1] - d[1] * e[0]
    if den == 0: return 'ParallelLines'
    q = (A2[0] - A1[0], A2[1] - A1[1])
    t = (q[0] * e[1] - q[1] * e[0]) / den
    if clicks.get(3) is None: return 'MissingPoints'
    V = (A1[0] + t * d[0], A1[1] + t * d[1])
    F1, F2 = foot(A1, d, clicks[1][1]), foot(A2, e, clicks[2][1])
    # The crossing on both lines; each foot on its line, the click straight across from it.
    scale = max(1.0, *map(abs, (*A1, *A2, *l1.b, *l2.b, *V)))
    for A, dd, P, K in ((A1, d, F1, clicks[1][1]), (A2, e, F2, clicks[2][1])):
        n = math.hypot(*dd)
        for X in (V, P):
            assert abs((X[0] - A[0]) * dd[1] - (X[1] - A[1]) * dd[0]) / n <= 1e-9 * scale, (X, A, dd)
        assert abs((K[0] - P[0]) * dd[0] + (K[1] - P[1]) * dd[1]) / n <= 1e-9 * scale
    return {1: V, 2: F1, 3: F2, 4: clicks[3][1]}


def resolve(kind, clicks, entities):
    form = clicks.get(1, ('', None))[0]
    if kind in ('Radius', 'Diameter'): return circle_points(clicks, entities)
    if form == 'ci': return arc_points(clicks, entities)
    return line_points(clicks, entities)


def host_text(theta, clicks, entities, extra):
    s = '%shk %s\\n' % (extra, theta)
    s += ''.join('hp%d%s %s %s\\n' % (k, form, num(p[0]), num(p[1])) for k, (form, p) in sorted(clicks.items()))
    s += '#\\n'
    for at, e in entities:
        if at: s += 'hhp%d%s\\n' % (at, 'ln' if isinstance(e, Line) else 'ci')
        s += e.record() + '\\n'
    return s


rows = []  # (name, kind, host text, dialog code, refusal or None, lines)


def row(name, kind, clicks, entities, theta=0, extra='cn1\\n', hostkw={}, dlgkw={}):
    """clicks: {number: (form, (x, y))}; entities: [(picked-point number or 0, entity)] in read order."""
    first_run = dict(addunit=True) if kind == 'Angle' else dict(pre='')
    dlgkw = dict(first_run, **dlgkw)
    d = Dlg(**dlgkw)
    points = resolve(kind, clicks, entities)
    if isinstance(points, str):
        got = points
    elif kind in ('Radius', 'Diameter'):
        got = circle_answer(Host(theta=float(theta), p1=points[1], p2=points[2], kind=kind, **hostkw), d)
        if not got: got = 'ZeroLength'
    else:
        got = angular_answer(kind, Host(theta=float(theta), kind=kind, **hostkw), d, points)
    refusal, lines = (got, []) if isinstance(got, str) else (None, got)
    rows.append((name, kind, host_text(theta, clicks, entities, extra), dialog_code(dlgkw), refusal, lines))


ci = lambda x, y: ('ci', (x, y))
ln = lambda x, y: ('ln', (x, y))
pt = lambda x, y: ('', (x, y))

# ---- Radius and diameter from a picked circle or arc ----
row('RadiusPickedCircleClickedOnIt', 'Radius', {1: ci(30, 40)}, [(1, Circle(0, 0, 50))])
row('RadiusPickedCircleClickedInside', 'Radius', {1: ci(6, 8)}, [(1, Circle(0, 0, 50))])
row('RadiusPickedCircleClickedOutside', 'Radius', {1: ci(-90, 120)}, [(1, Circle(10, -10, 25))])
row('RadiusPickedArc', 'Radius', {1: ci(90, 150)}, [(1, Arc(100, 100, 40, 30, 150))])
row('RadiusPickedTiltedArcAxisTurned', 'Radius', {1: ci(-20.5, 33.25)}, [(1, Arc(-5, 12.5, 17.5, 200, 80, 1, 30))],
    theta=15)
row('DiameterPickedCircle', 'Diameter', {1: ci(-3, 4)}, [(1, Circle(0, 0, 50))])
row('DiameterPickedArcScaled', 'Diameter', {1: ci(2500, -900)}, [(1, Arc(1000, 2000, 1500, 270, 45))],
    extra=HS(50) + '\\ncn1\\n', hostkw=dict(scale=50.0), dlgkw=dict(start=6, end=6))
row('RadiusSecondCircleThePickedOne', 'Radius', {1: ci(0, 10)},
    [(0, Circle(0, 0, 5)), (2, Circle(0, 0, 7)), (1, Circle(0, 0, 12)), (1, Circle(0, 0, 99))])
row('RadiusPlainPointTwoIgnored', 'Radius', {1: ci(30, 40), 2: pt(500, 500)}, [(1, Circle(0, 0, 50))])
row('DiameterPickedLineInsteadRefused', 'Diameter', {1: ci(30, 40)}, [(1, Line(0, 0, 100, 0))])
row('RadiusPickedEllipseRefused', 'Radius', {1: ci(30, 40)}, [(1, Arc(0, 0, 50, 0, 90, 0.5, 0))])
row('DiameterPickedWholeEllipseRefused', 'Diameter', {1: ci(30, 40)}, [(1, Arc(0, 0, 50, 0, 0, 0.5, 20))])
row('RadiusPickedEntityMissing', 'Radius', {1: ci(30, 40)}, [])
row('RadiusPickNumberAbove99', 'Radius', {1: ci(30, 40)}, [(100, Circle(0, 0, 50))])
row('RadiusClickedOnTheCentre', 'Radius', {1: ci(5, 5)}, [(1, Circle(5, 5, 50))])
row('DiameterZeroRadiusCircle', 'Diameter', {1: ci(30, 40)}, [(1, Circle(0, 0, 0))])

# ---- Arc length and angle from a picked arc ----
row('ArcLengthPickedArcPositionOutside', 'ArcLength', {1: ci(40, 30), 2: pt(60, 60)}, [(1, Arc(0, 0, 50, 0, 90))])
row('ArcLengthPickedArcPositionInside', 'ArcLength', {1: ci(40, 30), 2: pt(10, 10)}, [(1, Arc(0, 0, 50, 0, 90))])
row('ArcLengthPositionOppositeTheArc', 'ArcLength', {1: ci(40, 30), 2: pt(-30, -30)}, [(1, Arc(0, 0, 50, 0, 90))])
row('ArcLengthTiltedArc', 'ArcLength', {1: ci(20, 50), 2: pt(-20, 90)}, [(1, Arc(10, 20, 40, 10, 100, 1, 30))])
row('ArcLengthReflexArc', 'ArcLength', {1: ci(-50, 0), 2: pt(-70, 10)}, [(1, Arc(0, 0, 50, 30, 300))])
row('ArcLengthArcAcrossZero', 'ArcLength', {1: ci(50, 0), 2: pt(80, 5)}, [(1, Arc(0, 0, 50, 300, 60))])
row('AnglePickedArc', 'Angle', {1: ci(30, 40), 2: pt(0, 80)}, [(1, Arc(0, 0, 50, 20, 110))])
row('AnglePickedTiltedReflexArcInside', 'Angle', {1: ci(0, -50), 2: pt(-10, -12)},
    [(1, Arc(0, 0, 50, 100, 20, 1, -45))], dlgkw=dict(unit=1, dec=1))
row('ArcLengthPickedCircleRefused', 'ArcLength', {1: ci(40, 30), 2: pt(60, 60)}, [(1, Circle(0, 0, 50))])
row('AnglePickedCircleRefused', 'Angle', {1: ci(40, 30), 2: pt(60, 60)}, [(1, Circle(0, 0, 50))])
row('ArcLengthPickedEllipseRefused', 'ArcLength', {1: ci(40, 30), 2: pt(60, 60)}, [(1, Arc(0, 0, 50, 0, 90, 2, 0))])
row('ArcLengthPositionMissing', 'ArcLength', {1: ci(40, 30)}, [(1, Arc(0, 0, 50, 0, 90))])
row('ArcLengthPickedEntityMissing', 'ArcLength', {1: ci(40, 30), 2: pt(60, 60)}, [(2, Arc(0, 0, 50, 0, 90))])
row('ArcLengthArcWithoutSweep', 'ArcLength', {1: ci(40, 30), 2: pt(60, 60)}, [(1, Arc(0, 0, 50, 45, 45))])
row('AngleArcAFullTurn', 'Angle', {1: ci(40, 30), 2: pt(60, 60)}, [(1, Arc(0, 0, 50, 0, 360))])
row('ArcLengthPositionOnTheCentre', 'ArcLength', {1: ci(40, 30), 2: pt(0, 0)}, [(1, Arc(0, 0, 50, 0, 90))])

# ---- The angle between two picked lines ----
row('AngleLinesMeetingAtTheirEnds', 'Angle', {1: ln(50, 3), 2: ln(30, 42), 3: pt(40, 30)},
    [(1, Line(0, 0, 100, 0)), (2, Line(0, 0, 60, 80))])
row('AngleLinesMeetingBeyondTheirEnds', 'Angle', {1: ln(60, -2), 2: ln(25, 48), 3: pt(120, 120)},
    [(1, Line(20, 0, 100, 0)), (2, Line(10, 20, 40, 80))])
row('AngleLinesCrossingClickedEitherSide', 'Angle', {1: ln(-60, 2), 2: ln(40, 38), 3: pt(-10, 30)},
    [(1, Line(-100, 0, 100, 0)), (2, Line(-50, -50, 50, 50))])
row('AngleLinesCrossingOtherLegs', 'Angle', {1: ln(60, -2), 2: ln(-40, -38), 3: pt(10, -30)},
    [(1, Line(-100, 0, 100, 0)), (2, Line(-50, -50, 50, 50))])
row('AngleLinesReflexChosenByPosition', 'Angle', {1: ln(50, 3), 2: ln(30, 42), 3: pt(-40, -30)},
    [(1, Line(0, 0, 100, 0)), (2, Line(0, 0, 60, 80))])
row('AngleLinesDrawnBackwards', 'Angle', {1: ln(50, 3), 2: ln(30, 42), 3: pt(40, 30)},
    [(1, Line(100, 0, 0, 0)), (2, Line(60, 80, 0, 0))])
row('AngleLinesAmongOthersAxisTurned', 'Angle', {1: ln(1200, 410), 2: ln(-300, 2010), 3: pt(700, 1400)},
    [(0, Line(0, 0, 5, 5)), (2, Line(-1000, 1000, 0, 3000)), (1, Line(0, 0, 3000, 1000)),
     (1, Line(0, 100, 3000, 100))], theta=30, extra=HS(100) + '\\ncn1\\n', hostkw=dict(scale=100.0))
row('ArcLengthFromTwoLinesMeasuresTheirArc', 'ArcLength', {1: ln(50, 3), 2: ln(30, 42), 3: pt(40, 30)},
    [(1, Line(0, 0, 100, 0)), (2, Line(0, 0, 60, 80))])
row('AngleParallelLinesRefused', 'Angle', {1: ln(50, 1), 2: ln(20, 9), 3: pt(40, 30)},
    [(1, Line(0, 0, 100, 0)), (2, Line(0, 10, 50, 10))])
row('AngleZeroLengthLineRefused', 'Angle', {1: ln(50, 1), 2: ln(20, 9), 3: pt(40, 30)},
    [(1, Line(0, 0, 100, 0)), (2, Line(7, 7, 7, 7))])
row('AngleSecondLineMissing', 'Angle', {1: ln(50, 3), 2: ln(30, 42), 3: pt(40, 30)}, [(1, Line(0, 0, 100, 0))])
row('AngleSecondPointPlain', 'Angle', {1: ln(50, 3), 2: pt(30, 42), 3: pt(40, 30)},
    [(1, Line(0, 0, 100, 0)), (2, Line(0, 0, 60, 80))])
row('AngleLinesPositionMissing', 'Angle', {1: ln(50, 3), 2: ln(30, 42)},
    [(1, Line(0, 0, 100, 0)), (2, Line(0, 0, 60, 80))])
row('AngleClickedOnTheCrossing', 'Angle', {1: ln(0, 0), 2: ln(30, 42), 3: pt(40, 30)},
    [(1, Line(0, 0, 100, 0)), (2, Line(0, 0, 60, 80))])


print('// PickedPoints_test.cpp kPickCases')
for name, kind, host, dialog, refusal, lines in rows:
    print('    {"%s", %s, "%s",' % (name, KIND[kind], host))
    print('     [](TDimState& %s) {%s},' % (('f', ' ' + dialog + ' ') if dialog else ('', '')))
    print('     %s,' % (REFUSAL[refusal] if refusal else 'nullptr'))
    print('     {')
    for l in lines:
        print('         %s,' % cpp_str(l))
    print('     }},')
