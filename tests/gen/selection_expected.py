#!/usr/bin/env python3
# Usage: python3 tests/gen/selection_expected.py > rows.txt
# Works out, independently of the C++ code, the answers of hdim.exe /s and vdim.exe /s: a row
# of dimensions from the entities the user selected, printed as C++ table rows for
# DimensionSelection_test.cpp. The rules, as the commands are meant to follow them:
#   1. point 1 is the dimension line's position P; without it the missing-points refusal
#   2. theta is the command's direction (the axis angle; vertical: +90); (c, s) = u(theta)
#   3. candidates in the order the entities were read: each line's first end, then its
#      second (a curve's segments are lines too); each point's position (not a marker's);
#      each full circle's centre; arcs, texts, markers, solids and dimensions give none
#   4. sorted stably by key(Q) = Q.x c + Q.y s
#   5. grouped: a candidate whose foot on the dimension line through P lies within 1e-10 of
#      the foot of its group's first candidate joins it, else it starts the next group
#   6. each group's point: the least |(Q.y c - Q.x s) - (P.y c - P.x s)|, the earliest of ties
#   7. those points are a chain's measured points through P: from there the chain's rules,
#      which are taken from dimension_expected.py beside this file (so that a change there
#      is a change here when this script is run again); fewer than two points left refuses
# Every row is also checked for what it must show: one extension line per position, each
# starting at the grid line's end nearer the row, and the spans summing to the whole.
import math
import os

from dimension_steps import dimension_steps

HERE = os.path.dirname(os.path.abspath(__file__))


_s = dimension_steps()
Host, Dlg, answer, foot, u, dist, cpp_str, dialog_code, HS, EPS, F, scaled = (
    _s[k] for k in ('Host', 'Dlg', 'answer', 'foot', 'u', 'dist', 'cpp_str', 'dialog_code', 'HS', 'EPS', 'F',
                    'scaled'))
_indicated = _s['measured_points']


def measured_points(h):
    """The chain's measured points: the selection's row when there is one (rule 7)."""
    return list(h.row) if getattr(h, 'row', None) is not None else _indicated(h)


_s['measured_points'] = measured_points

# ---- The selected entities, as the host writes them after its "#" line ----
# ('line', x1, y1, x2, y2)  ('curve', [(x1, y1, x2, y2), ...])  ('point', x, y)
# ('circle', x, y, r)  ('arc', x, y, r, start, end, flat, tilt)  ('marker', x, y, code)
# ('text', x, y, 'text')  ('solid', x1, y1, x2, y2, x3, y3)  ('dim', x1, y1, x2, y2, 'text')
# ('attr', 'lc5'): an attribute line, written where a value changes


def num(v):
    return _s['ftt'](float(v))


def entity_lines(e):
    k = e[0]
    if k == 'line': return [' ' + ' '.join(map(num, e[1:]))]
    if k == 'curve': return ['pl'] + [' ' + ' '.join(map(num, seg)) for seg in e[1]] + ['#']
    if k == 'point': return ['pt %s %s' % (num(e[1]), num(e[2]))]
    if k == 'circle': return ['ci ' + ' '.join(map(num, e[1:]))]
    if k == 'arc': return ['ci ' + ' '.join(map(num, e[1:]))]
    if k == 'marker': return ['pt %s %s 1 0 %d' % (num(e[1]), num(e[2]), e[3])]
    if k == 'text': return ['ch %s %s 10 0 "%s' % (num(e[1]), num(e[2]), e[3])]
    if k == 'solid': return ['sl ' + ' '.join(map(num, e[1:]))]
    if k == 'dim': return ['msg', ' ' + ' '.join(map(num, e[1:5])), 'cs 0 0 10 0 "' + e[5], '#']
    if k == 'attr': return [e[1]]
    raise ValueError(k)


def candidates(entities):
    """Rule 3."""
    out = []
    for e in entities:
        if e[0] == 'line': out += [(e[1], e[2]), (e[3], e[4])]
        elif e[0] == 'curve':
            for x1, y1, x2, y2 in e[1]: out += [(x1, y1), (x2, y2)]
        elif e[0] == 'point': out.append((e[1], e[2]))
        elif e[0] == 'circle': out.append((e[1], e[2]))
    return [(float(x), float(y)) for x, y in out]


def row_points(P, th, entities):
    """Rules 4 to 6: the chosen point of each group, in group order."""
    c, s = u(th)
    cands = sorted(candidates(entities), key=lambda Q: Q[0] * c + Q[1] * s)  # sorted() is stable
    groups = []
    for Q in cands:
        A = foot(Q, P, th, 0.0, 0.0)[0]
        if groups and dist(A[0], A[1], groups[-1][0][0], groups[-1][0][1]) < EPS:
            groups[-1][1].append(Q)
        else:
            groups.append((A, [Q]))
    off = lambda Q: abs((Q[1] * c - Q[0] * s) - (P[1] * c - P[0] * s))
    return [min(members, key=off) for _, members in groups]  # min() keeps the first of ties


def direction(kind, theta):
    return theta + 90 if kind == 'Vertical' else theta


def check_row(name, h, d, th, pts, want):
    """One extension line per kept position, from the position's point towards the row; the
    spans add up to the distance from the first foot to the last."""
    _, extgap, extover, _ = scaled(d, h.scale)
    kept = _s['kept_feet'](h, d, th)
    ext = [l for i, l in enumerate(want) if i > 0 and want[i - 1] == 'z3' and len(l.split()) == 4]
    for (p, (A, Es, Ee)) in kept:
        assert dist(Es[0], Es[1], p[0], p[1]) <= extgap * (1 + 1e-12) + 1e-9, (name, p, Es)
        assert dist(Ee[0], Ee[1], A[0], A[1]) <= extover * (1 + 1e-12) + 1e-9, (name, A, Ee)
    assert len(ext) >= len(kept), (name, len(ext), len(kept))
    feet = [f[0] for _, f in kept]
    total = sum(dist(*feet[i], *feet[i + 1]) for i in range(len(feet) - 1))
    c, s = u(th)
    along = [A[0] * c + A[1] * s for A in feet]
    if all(b > a for a, b in zip(along, along[1:])):
        assert abs(total - dist(*feet[0], *feet[-1])) <= 1e-9 * max(total, 1), (name, total)


rows = []


def sel(name, entities, P=(0, 0), theta=0, kind='Horizontal', extra='cn1\\n', hostkw={}, dlgkw={}, send_p1=True,
        want_points=None):
    """One case: the host's file (the header, point 1, "#", the entities) and the answer."""
    th = direction(kind, float(theta))
    h = Host(theta=float(theta), p3=P, kind=kind, **hostkw)
    d = Dlg(**dlgkw)
    host = '%shk %s\\n' % (extra, theta)
    if send_p1: host += 'hp1 %s %s\\n' % (num(P[0]), num(P[1]))
    host += '#\\n' + ''.join(l + '\\n' for e in entities for l in entity_lines(e))
    if not send_p1:
        refusal, want = 'kMissingPointsMessage', []
    else:
        h.row = row_points((float(P[0]), float(P[1])), th, entities)
        if want_points is not None:
            assert h.row == [tuple(map(float, p)) for p in want_points], (name, h.row)
        want = answer(h, d) if len(h.row) >= 2 else []
        refusal = 'nullptr' if want else 'kFewPositionsMessage'
        if want: check_row(name, h, d, th, h.row, want)
    rows.append((name, kind, host, dialog_code(dlgkw), refusal, want))


def grid(xs, y1=0, y2=5000):
    return [('line', x, y1, x, y2) for x in xs]


# Grid lines drawn in any order and either way up: the row runs below them, so each is
# measured at its lower end.
sel('GridLinesAnyOrder', [('line', 1820, 5000, 1820, 0), ('line', 0, 0, 0, 5000), ('line', 5460, 0, 5460, 5000),
                          ('line', 3640, 5000, 3640, 0), ('line', 910, 0, 910, 5000)],
    P=(2000, -1200), want_points=[(0, 0), (910, 0), (1820, 0), (3640, 0), (5460, 0)])
sel('GridLinesRowAbove', grid([2730, 0, 910, 4550]), P=(100, 6500),
    want_points=[(0, 5000), (910, 5000), (2730, 5000), (4550, 5000)])
# A wall outline with jogs, each corner the end of two lines: every corner once, the
# corners nearer the row measured.
OUTLINE = [(0, 0, 3640, 0), (3640, 0, 3640, 910), (3640, 910, 5460, 910), (5460, 910, 5460, 4550),
           (5460, 4550, 1820, 4550), (1820, 4550, 1820, 3640), (1820, 3640, 0, 3640), (0, 3640, 0, 0)]
sel('JoggedOutline', [('line', *l) for l in OUTLINE], P=(1000, -1500),
    want_points=[(0, 0), (1820, 3640), (3640, 0), (5460, 910)])
sel('JoggedOutlineAsCurve', [('curve', OUTLINE)], P=(1000, 6000),
    want_points=[(0, 3640), (1820, 4550), (3640, 910), (5460, 4550)])
# Lines that cross the row: the end nearer the row, whichever side it lies on.
sel('LinesCrossingTheRow', [('line', 0, -3000, 0, 4000), ('line', 1500, 2000, 1500, -500),
                            ('line', 3000, -800, 3000, 900), ('line', 4200, 600, 4200, -2000)], P=(0, 300),
    want_points=[(0, -3000), (1500, -500), (3000, 900), (4200, 600)])
# Slanted lines: each end is a position of its own.
sel('SlantedLines', [('line', 0, 0, 600, 2000), ('line', 2500, 2400, 1800, -300)], P=(0, -1000),
    want_points=[(0, 0), (600, 2000), (1800, -300), (2500, 2400)])
sel('CirclesAndPoints', [('circle', 900, 1200, 300), ('point', 0, 400), ('circle', 2700, 1500, 450),
                         ('point', 1800, 800), ('point', 900, 600)], P=(0, -800),
    want_points=[(0, 400), (900, 600), (1800, 800), (2700, 1500)])
# Texts, arcs, markers, solids and selected dimensions give no point.
sel('OthersIgnored', grid([0, 3000]) + [('text', 1000, 100, 'X1'), ('arc', 1500, 2000, 400, 0, 90, 1, 0),
                                         ('marker', 2000, 100, 3), ('solid', 500, 500, 700, 500, 600, 800),
                                         ('dim', 400, 0, 2600, 0, '2200'), ('arc', 2200, 0, 300, 0, 0, 0.5, 0)],
    P=(0, -900), want_points=[(0, 0), (3000, 0)])
# The same line twice, a line of length zero, a point on a line's end: one position each.
sel('DuplicatesAndZeroLength', grid([0, 1820, 0]) + [('line', 910, 300, 910, 300), ('point', 1820, 0),
                                                     ('line', 1820, 0, 1820, 5000)], P=(0, -700),
    want_points=[(0, 0), (910, 300), (1820, 0)])
# Feet closer than 1e-10 to their group's first make one position; a third 1.2e-10 from the
# first starts the next, even though it lies within 1e-10 of the second.
sel('FeetWithinTolerance', [('point', 0, 5), ('point', 6e-11, 10), ('point', 1.2e-10, 20), ('point', 1000, 0)],
    P=(0, -100), want_points=[(0, 5), (1.2e-10, 20), (1000, 0)])
# Candidates as near the row on either side of it: the first in sorted order, which is the
# first read.
sel('EqualDistancesTakeTheFirstRead', [('line', 0, -900, 0, -100), ('point', 1000, -100), ('point', 1000, -900),
                                      ('line', 2000, -100, 2000, -900)], P=(0, -500),
    want_points=[(0, -900), (1000, -100), (2000, -100)])
sel('AxisTurned30', [('line', 0, 0, -1000, 1732.05080756888), ('line', 1732.05080756888, 1000, 732.05080756888,
                                                                2732.05080756888),
                     ('line', 2598.07621135332, 1500, 1598.07621135332, 3232.05080756888)], theta=30,
    P=(1500, -500), dlgkw=dict(start=7, end=7))
sel('Vertical', [('line', 0, 0, 4000, 0), ('line', 5000, 1820, 0, 1820), ('line', 0, 2730, 4000, 2730),
                 ('point', 300, 910)], kind='Vertical', P=(-1000, 500),
    want_points=[(0, 0), (300, 910), (0, 1820), (0, 2730)])
sel('VerticalAxis300', grid([0, 1000, 2500], 0, 800) + [('circle', 3000, 200, 100)], kind='Vertical', theta=300,
    P=(500, -600))
MODULE = grid([0, 910, 1365, 2275, 3185, 3640])
S100 = dict(extra=HS(100) + '\\ncn1\\n', hostkw=dict(scale=100.0))
sel('BothOptionsAbove', MODULE, P=(1800, 6000), **S100, dlgkw=dict(overall=True, rise=True))
sel('BothOptionsBelow', list(reversed(MODULE)), P=(1800, -1000), **S100, dlgkw=dict(overall=True, rise=True))
sel('OverallRowDots', MODULE, P=(1800, -1000), **S100, dlgkw=dict(overall=True, start=7, end=7))
sel('DimensionEntities', MODULE, P=(1800, -1000), **S100, dlgkw=dict(asdim=True, rise=True))
# Attribute lines between the entities change nothing of the answer.
sel('AttributesBetween', [('attr', 'lc5'), ('line', 0, 0, 0, 900), ('attr', 'ly3'), ('attr', 'pn2'),
                          ('point', 1000, 300), ('attr', 'lc1'), ('line', 2000, 900, 2000, 0)], P=(0, -500))
# More positions than the 99 points a chain of indicated points may have.
sel('OneHundredFiftyPositions', grid([k * 100 + (k % 3) * 10 for k in range(150)], 0, 300), P=(0, -500),
    dlgkw=dict(start=3, end=3))
sel('RefusedOnePosition', [('line', 500, 0, 500, 3000), ('point', 500, 1500)], P=(0, -500))
sel('RefusedNothingMeasurable', [('text', 0, 0, 'A'), ('arc', 0, 0, 100, 0, 90, 1, 0), ('marker', 100, 0, 2)],
    P=(0, -500))
sel('RefusedWithoutSelection', [], P=(0, -500))
sel('RefusedWithoutPoint1', grid([0, 1000]), P=(0, -500), send_p1=False)
sel('VerticalRefusedOneLevel', [('line', 0, 500, 4000, 500)], kind='Vertical', P=(-500, 0))

print('// DimensionSelection_test.cpp kSelectionCases')
for name, kind, host, dialog, refusal, want in rows:
    print('    {"%s", TDimKind::%s, "%s",' % (name, kind, host.replace('"', '\\"')))
    print('     [](TDimState& %s) {%s},' % (('f', ' ' + dialog + ' ') if dialog else ('', '')))
    print('     %s,' % refusal)
    print('     {')
    for l in want:
        print('         %s,' % cpp_str(l))
    print('     }},')
