#!/usr/bin/env python3
# Usage: python3 tests/gen/dimension_expected.py > rows.txt
# Works out, independently of the C++ code, the answer lines the commands must give, printed
# as C++ table rows: the horizontal dimension for Dimension_test.cpp, the vertical and aligned
# ones for DimensionKinds_test.cpp, chains of more than two measured points for
# DimensionChain_test.cpp, the radius and diameter dimensions for DimensionCircle_test.cpp,
# numbers and texts as the user types them for DimSnapshot_test.cpp, the linear commands' own
# options (the overall row, raised narrow texts) for DimensionOptions_test.cpp, each of those
# answers also checked for what it must show (check_options).
# It also writes the code-page-932 pair tests/data/hdim_temp_cp932.txt and hdim_answer_cp932.txt.
# Python floats are IEEE doubles and math.cos/sin/atan2 are the C library's, so every step is
# the same double arithmetic, in the same order, as the host expects.
# A row's want list is empty when the command must refuse (a dimension of length zero).
import math
import os
import re
import sys
from decimal import Decimal, ROUND_HALF_UP

DATA = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'data') + os.sep

PI15 = 3.14159265358979
PI = math.pi
EPS = 1e-10

def sig18(x):
    """Exact decimal of |x| truncated to 18 significant digits -> (digits str, E) value = 0.digits*10^E"""
    d = Decimal(abs(x))
    t = d.as_tuple()
    digits = ''.join(map(str, t.digits)).lstrip('0')
    E = len(''.join(map(str, t.digits))) + t.exponent
    return (digits + '0' * 18)[:18], E

def ftt(x):
    if x != x: return 'NAN'
    if x in (math.inf, -math.inf): return '-INF' if x < 0 else 'INF'
    if x == 0: return '0'
    d18, E = sig18(x)
    n = int(d18[:15])
    if int(d18[15]) >= 5: n += 1
    if d18[15:18] in ('500', '499', '501'):
        print('borderline rounding, check by hand:', repr(x), file=sys.stderr)
    if n == 10**15:
        n = 10**14; E += 1
    s = str(n).rstrip('0')
    if E > 15 or E < -3:
        r = s[0] + ('.' + s[1:] if len(s) > 1 else '') + 'E' + ('-' if E - 1 < 0 else '') + str(abs(E - 1))
    elif E <= 0:
        r = '0.' + '0' * (-E) + s
    else:
        r = s[:E] + '.' + s[E:] if len(s) > E else s + '0' * (E - len(s))
    return ('-' if x < 0 else '') + r

def format_fixed(v, dec, grouped=False):
    d18, E = sig18(v) if v != 0 else ('0' * 18, 1)
    q = Decimal('0.' + d18).scaleb(E)
    r = q.quantize(Decimal(1).scaleb(-dec), rounding=ROUND_HALF_UP)
    s = format(r, 'f')
    ip, _, fp = s.partition('.')
    if grouped:
        g = ''
        while len(ip) > 3:
            g = ',' + ip[-3:] + g; ip = ip[:-3]
        ip = ip + g
    out = ip + ('.' + fp if dec > 0 else '')
    if v < 0 and r != 0: out = '-' + out
    return out

def trim(t):
    exp = ''
    if 'E' in t:
        i = t.index('E'); exp = t[i:]; t = t[:i]
    if '.' not in t: return t + exp
    t = t.rstrip('0')
    if t.endswith('.'): t = t[:-1]
    return t + exp

def round_digits(v, dec, mode):
    s = 10.0 ** dec if 0 <= dec <= 14 else 1.0
    m = abs(v) * s
    if mode == 0: i = math.trunc(m)
    elif mode == 1: i = math.trunc(m + 0.9)
    else: i = math.trunc(m + 0.5)
    r = float(i) / s
    return -r if v < 0 else r

def full_width(t):
    out = ''
    for c in t:
        o = ord(c)
        if c == ' ': out += '\u3000'
        elif c == '"': out += '\u201d'
        elif c == "'": out += '\u2019'
        elif c == '\\': out += '\uffe5'
        elif 0x21 <= o <= 0x7e: out += chr(o + 0xfee0)
        else: out += c
    return out

def half(c):
    o = ord(c)
    return 0x20 <= o <= 0x7e or 0xff61 <= o <= 0xff9f

def run_length(t, w, d):
    L = 0.0
    for c in t:
        if half(c):
            L = L + w / 2; L = L + d / 2
        else:
            L = L + w; L = L + d
    return L

def rotate(px, py, cx, cy, ang):
    a = ang * PI15 / 180
    c, s = math.cos(a), math.sin(a)
    return cx + c * (px - cx) - s * (py - cy), cy + s * (px - cx) + c * (py - cy)

def line_angle_deg(dx, dy):
    if abs(dx) < 1e-14 and abs(dy) < 1e-14: a = 0.0
    else:
        a = math.atan2(dy, dx)
        if abs(a - 0) <= 1e-10: a = 0.0
        elif a < 0: a = a + 6.28318530717958
    return a / (PI15 / 180)

def normalize_deg(a):
    while a < 0: a = a + 360
    while a >= 360: a = a - 360
    if abs(a) <= 1e-10 or abs(a - 360) <= 1e-10: a = 0.0
    return a

def dist(x1, y1, x2, y2):
    dx = x1 - x2; dy = y1 - y2
    return math.sqrt(dx * dx + dy * dy)

def strip(t):
    return ''.join(c for c in t if not (c in ' \u3000' or ord(c) < 0x20))

def u(phi):
    r = phi / 180 * PI
    return math.cos(r), math.sin(r)

# The host's marker sizes (paper mm at magnification 1) are a fact about the host, kept in one
# place, exchange/JwwGaibuMarker.h; read from there. Which codes are long, small or slanted is
# stated here.
def marker_size(name):
    text = open(os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'exchange',
                             'JwwGaibuMarker.h'), encoding='utf-8').read()
    return float(re.search(r'constexpr double ' + name + r' = ([0-9.]+);', text).group(1))
LONG = marker_size('kMarkerLength')
HALF = marker_size('kMarkerHalf')
BASE = {1: LONG, 6: LONG, 9: LONG, 11: LONG, 2: HALF, 3: HALF, 4: HALF, 5: HALF, 7: HALF,
        8: HALF * math.sqrt(2.0), 10: HALF * math.sqrt(2.0)}

class Host:
    def __init__(self, theta=0.0, p1=(0, 0), p2=(100, 20), p3=(50, 50), lgrp=2, lay=5, col=3, ltp=2,
                 wid=None, mjs=1, free=(2.0, 2.0, 0.0, 1), scale=1.0, font='ＭＳ ゴシック', types=None,
                 kind='Horizontal', more=()):
        # more: points 4..99 as (number, (x, y)), in the order the host's file lists them
        self.__dict__.update(locals()); del self.__dict__['self']
        self.types = types or {k: (3.0, 3.0, 0.0, 2) for k in range(1, 11)}

class Dlg:
    def __init__(self, start=0, end=0, mark='1', alen='3', aang='15', ttype=1, pre='', post='', dec=3,
                 rnd=2, zero=0, unit=0, group=False, addunit=False, full=False, asdim=False,
                 gap='0.5', extgap='2', extover='2', revover='2', overall=False, odist='8', rise=False):
        # overall, odist, rise: the linear commands' own options (kept in NAME.pre): the
        # overall row and its distance as typed, raised narrow texts
        self.__dict__.update(locals()); del self.__dict__['self']

# A number field as the user sees it: blanks around it (half-width, full-width, tab) left
# out, full-width digits, signs, point and exponent letter read as half-width, then a sign,
# digits with at most one point and at least one digit, an optional exponent. An empty field
# is 0; a text that is no number, or a value beyond the double range, OK refuses.
FIELD_HALF = {0xFF0B: '+', 0xFF0D: '-', 0x2212: '-', 0xFF0E: '.', 0xFF25: 'E', 0xFF45: 'e'}
FIELD_HALF.update({0xFF10 + k: str(k) for k in range(10)})
FIELD_NUMBER = re.compile(r'[+-]?([0-9]+\.?[0-9]*|\.[0-9]+)([eE][+-]?[0-9]+)?')

def F(t):
    t = t.strip(' \u3000\t').translate(FIELD_HALF)
    if t == '': return 0.0
    if not FIELD_NUMBER.fullmatch(t): raise ValueError('OK refuses the field %r' % t)
    v = float(t)
    if math.isinf(v): raise ValueError('OK refuses the field %r' % t)
    return v

def blank_controls(t):
    """The prefix and suffix as the answer holds them: a CR LF pair as one blank, every other
    control character (C0, DEL, C1) as a blank."""
    t = t.replace('\r\n', ' ')
    return ''.join(' ' if ord(c) < 0x20 or 0x7f <= ord(c) <= 0x9f else c for c in t)

def value_text(L, d, w_=None):
    pre = blank_controls(d.pre) if strip(blank_controls(d.pre)) else ''
    post = blank_controls(d.post) if strip(blank_controls(d.post)) else ''
    length = L / 1000 if d.unit == 1 else L
    v = round_digits(length, d.dec, d.rnd)
    t = format_fixed(v, d.dec, d.group)
    if d.zero == 0: t = trim(t)
    if d.full: t = full_width(t)
    t = pre + t
    if d.addunit: t += 'ｍ' if d.unit == 1 else 'mm'
    return t + post

def text_type(h, choice):
    if choice == 0:
        if h.mjs == 0: return (0,) + tuple(h.free)
        n = h.mjs if 1 <= h.mjs <= 10 else 1
    else: n = choice
    return (n,) + h.types[n]

def direction(h):
    """The measured direction: the axis angle, a right angle more (one addition, left
    unnormalised), or from point 1 to point 2."""
    if h.kind == 'Vertical': return h.theta + 90
    if h.kind == 'Aligned': return line_angle_deg(h.p2[0] - h.p1[0], h.p2[1] - h.p1[1])
    return h.theta


class Answer:
    """The command buffer as the exchange library fills it: attribute lines go out only when
    they change (the first of each kind always), "z3" before every entity, and entities the
    host cannot draw are dropped."""
    def __init__(self, h):
        self.h = h
        self.lines = []
        self.mjs = None  # last text type written: (number, W, H, D, C); None until the first
        self.mbs = None

    def add(self, *lines): self.lines.extend(lines)

    def attributes(self):
        h = self.h
        self.add('lg%X' % h.lgrp, 'ly%X' % h.lay, 'lc%d' % h.col, 'pn%d' % h.col, 'lt%d' % h.ltp)
        if h.wid is not None:
            self.add('lw%d' % (h.wid if 0 <= h.wid <= 30000 else 0))
        self.add('cn"$' + h.font)

    def z3(self): self.add('z3')

    def line(self, x1, y1, x2, y2):
        if abs(x1 - x2) < EPS and abs(y1 - y2) < EPS: return
        self.add(' '.join(map(ftt, (x1, y1, x2, y2))))

    def text_type(self, n, W, H, D, C):
        # a number outside 0..10 means the host's own type
        if not 0 <= n <= 10:
            n = self.h.mjs
            if n == 0: W, H, D, C = self.h.free
        if self.mjs is not None:
            m = self.mjs
            if n == m[0] and (n != 0 or (W, H, D, C) == m[1:]): return
        self.add('cn%d' % n if n != 0 else 'cn0 %s %s %s %s' % (ftt(W), ftt(H), ftt(D), ftt(float(C))))
        # a numbered type leaves the remembered free sizes as they were
        self.mjs = (n, W, H, D, C) if n == 0 else (n,) + (self.mjs[1:] if self.mjs else (2.0, 2.0, 0.0, 1))

    def text_base(self):
        if self.mbs == 0: return
        self.add('cc0'); self.mbs = 0

    def text(self, key, T, dr, txt):
        self.add(key + ' ' + ' '.join(map(ftt, (T[0], T[1], dr[0], dr[1]))) + ' "' + txt)

    def dim(self, A1, A2, T, dr, txt):
        if abs(A1[0] - A2[0]) < EPS and abs(A1[1] - A2[1]) < EPS: return
        self.add('msg', ' '.join(map(ftt, (*A1, *A2))))
        self.text('cs', T, dr, txt)

    def mark(self, A, mark, a, k):
        self.add('pt ' + ' '.join(map(ftt, (A[0], A[1], mark if abs(mark) > EPS else 1.0, a))) + ' %d' % k)

    def host_text_type(self):
        h = self.h
        self.text_type(h.mjs, *h.free)


def scaled(d, S):
    return F(d.gap) * S, F(d.extgap) * S, F(d.extover) * S, F(d.revover) * S

def foot(p, p3, th, extgap, extover):
    """The foot A of measured point p on the dimension line through p3, and p's extension
    line Es-Ee: turned into the frame of the measured direction around p and back."""
    rx, ry = rotate(p3[0], p3[1], p[0], p[1], -th)
    A = rotate(p[0], ry, p[0], p[1], th)
    s = 1 if ry >= p[1] else -1
    Es = rotate(p[0], p[1] + s * extgap, p[0], p[1], th)
    Ee = rotate(p[0], ry + s * extover, p[0], p[1], th)
    return A, Es, Ee

def text_angle(th):
    al = normalize_deg(th)
    if al >= 180: al = al - 180
    if al > 90.0000000001: al = al + 180
    return al

def placed_value(h, d, A1, A2, th):
    """The value text of the span A1-A2 and where it sits unraised: centred on the line by
    its run length, TextGap off it. -> (text, base point T, reading angle, run length)"""
    S = h.scale
    textgap = scaled(d, S)[0]
    n, W, H, D, C = text_type(h, d.ttype)
    txt = value_text(dist(A1[0], A1[1], A2[0], A2[1]), d)
    TL = run_length(txt, W, D)
    al = text_angle(th)
    ox, oy = rotate(-TL * S / 2, textgap, 0, 0, al)
    T = ((A1[0] + A2[0]) / 2 + ox, (A1[1] + A2[1]) / 2 + oy)
    return txt, T, al, TL

def row_pitch(h, d):
    """How far one raised row lies above the last: the text's height and its distance from
    the line, in drawing units."""
    S = h.scale
    return text_type(h, d.ttype)[2] * S + scaled(d, S)[0]

def line_and_value(w, h, d, A1, A2, th, key='cs', entity=None, place=None):
    """The dimension line and its value text centred on it, or one dimension entity (as the
    dialog says unless entity says otherwise); place(T, al) moves a raised text's base."""
    n, W, H, D, C = text_type(h, d.ttype)
    txt, T, al, TL = placed_value(h, d, A1, A2, th)
    if place: T = place(T, al)
    r = al / 180 * PI
    dr = (10 * math.cos(r), 10 * math.sin(r))
    if (d.asdim if entity is None else entity):
        w.text_type(n, W, H, D, C); w.dim(A1, A2, T, dr, txt)
    else:
        w.z3(); w.line(*A1, *A2)
        w.text_type(n, W, H, D, C); w.text_base(); w.z3(); w.text(key, T, dr, txt)

def extent(d, k, S):
    alen, aang, mark = F(d.alen), F(d.aang), F(d.mark)
    if k == 0: return alen * math.cos(aang / 180 * PI) * S
    if k in BASE: return BASE[k] * mark * S
    return 0.0

def end_angle(dx, dy, rev):
    a = line_angle_deg(dx, dy)
    if rev:
        a = a + 180
        if a >= 360: a = a - 360
    return a

def end(w, h, d, A, a, k, rev, marker=True):
    """One end: the overshoot line when reversed, then the line arrow or the point marker
    (left out with marker=False)."""
    S = h.scale
    revover = scaled(d, S)[3]
    alen, aang, mark = F(d.alen), F(d.aang), F(d.mark)
    if rev and revover > 1e-10:
        c, s_ = u(a + 180)
        w.z3(); w.line(A[0], A[1], A[0] + revover * c, A[1] + revover * s_)
    if k == 0:
        l = alen * S
        for phi in (a + 180 + aang, a + 180 - aang):
            c, s_ = u(phi)
            w.z3(); w.line(A[0], A[1], A[0] + l * c, A[1] + l * s_)
    elif 1 <= k <= 11 and marker:
        w.z3(); w.mark(A, mark, a, k)

def both_ends(w, h, d, A1, A2, start_marker=True):
    L = dist(A1[0], A1[1], A2[0], A2[1])
    rev = extent(d, d.start, h.scale) + extent(d, d.end, h.scale) > L
    end(w, h, d, A1, end_angle(A1[0] - A2[0], A1[1] - A2[1], rev), d.start, rev, start_marker)
    w.z3()
    end(w, h, d, A2, end_angle(A2[0] - A1[0], A2[1] - A1[1], rev), d.end, rev)

# ---- Linear dimensions: one span (hdim, vdim, adim) or a chain of spans ----

def measured_points(h):
    """P1, P2, then the supplied points 4..99 in number order (a number listed twice keeps
    its last coordinates, as the reader does)."""
    more = {}
    for k, p in h.more:
        if 4 <= k <= 99: more[k] = p
    return [h.p1, h.p2] + [more[k] for k in sorted(more)]

def kept_feet(h, d, th):
    """The measured points worth a span, each with its foot and extension line: a point whose
    foot is the last kept one's is dropped. None when the command refuses."""
    S = h.scale
    _, extgap, extover, _ = scaled(d, S)
    kept = []
    for i, p in enumerate(measured_points(h)):
        f = foot(p, h.p3, th, extgap, extover)
        if kept and dist(f[0][0], f[0][1], kept[-1][1][0][0], kept[-1][1][0][1]) < EPS:
            if i == 1 and h.kind == 'Aligned': return None  # P2 on P1: no direction
            continue
        kept.append((p, f))
    return kept if len(kept) >= 2 else None

# ---- The linear commands' own options ----

def narrow_text_rows(h, d, th, spans):
    """Raised narrow texts: a span is narrow when its value text (run length x scale) is
    longer than the room between its end marks (its length less both end extents). Two
    narrow texts overlap when the stretches they cover along their reading direction, each
    widened at both ends by a character's width (W x scale), overlap strictly. In span
    order each narrow text goes to the lowest row from 1 up where it overlaps no narrow
    text already there. -> a row per span, 0 for a text that stays."""
    S = h.scale
    marks = extent(d, d.start, S) + extent(d, d.end, S)
    c = text_type(h, d.ttype)[1] * S
    taken = {}  # row -> widened stretches (a, b) along the reading direction
    rows = []
    for A1, A2 in spans:
        txt, T, al, TL = placed_value(h, d, A1, A2, th)
        if not (d.rise and TL * S > dist(A1[0], A1[1], A2[0], A2[1]) - marks):
            rows.append(0); continue
        ux, uy = u(al)
        start = T[0] * ux + T[1] * uy
        a, b = start - c, start + TL * S + c
        k = 1
        while any(x < b and a < y for x, y in taken.get(k, [])): k += 1
        taken.setdefault(k, []).append((a, b))
        rows.append(k)
    return rows

def extreme_points(kept, th):
    """The kept points the overall row spans: the feet furthest back and furthest on along
    u(th), the first of equals, in the order the chain meets them."""
    ux, uy = u(th)
    along = [A[0] * ux + A[1] * uy for _, (A, _, _) in kept]
    back, on = along.index(min(along)), along.index(max(along))
    return min(back, on), max(back, on)

def outside(h, th, kept):
    """The overall row's sign: +1 when the extension line of the first point it spans runs
    towards +u(th + 90) (P3 turned about it by -th at or above it), else -1."""
    p = kept[extreme_points(kept, th)[0]][0]
    return 1 if rotate(h.p3[0], h.p3[1], p[0], p[1], -th)[1] >= p[1] else -1

def raised_place(h, d, th, side, k):
    """Where a text raised into row k stands: k pitches up when its up direction u(al + 90)
    is the outside's (side x u(th + 90)), else across the line, gap clear of it, k pitches
    further out."""
    S = h.scale
    gap = scaled(d, S)[0]
    def place(T, al):
        c, s_ = u(al + 90)
        if (math.cos((al - th) / 180 * PI) > 0) == (side > 0):
            m = k * row_pitch(h, d)
            return (T[0] + m * c, T[1] + m * s_)
        m = k * row_pitch(h, d) + gap
        return (T[0] - m * c, T[1] - m * s_)
    return place

def overall_row(h, d, th, kept, top_row):
    """The line the overall row stands on: P3 moved off by the distance (and past the
    highest raised text) to the outside. -> P3o"""
    S = h.scale
    typed = d.odist.strip(' \u3000\t')
    D = (F(d.odist) if typed else 8.0) * S + top_row * row_pitch(h, d)
    c, s_ = u(th + 90)
    side = outside(h, th, kept)
    return (h.p3[0] + side * D * c, h.p3[1] + side * D * s_)

def spanned_lines(h, d, th, p, p3o):
    """The extension lines of a point the overall row spans: to the farther of the chain's
    row and the overall row; to each, the chain's first, when the point lies between."""
    S = h.scale
    _, extgap, extover, _ = scaled(d, S)
    to_chain = rotate(h.p3[0], h.p3[1], p[0], p[1], -th)[1] - p[1]
    to_overall = rotate(p3o[0], p3o[1], p[0], p[1], -th)[1] - p[1]
    chain, overall = foot(p, h.p3, th, extgap, extover), foot(p, p3o, th, extgap, extover)
    if (to_chain > 0 and to_overall < 0) or (to_chain < 0 and to_overall > 0): return [chain, overall]
    return [overall if abs(to_overall) >= abs(to_chain) else chain]

def answer(h, d):
    """The lines a linear dimension writes: the extension lines of the kept points, then
    each span as one dimension, then, with the overall row, the extreme points' span as one
    more. A point marker shared by two spans of the same style is drawn once, by the
    earlier span. [] when refused."""
    th = direction(h)
    kept = kept_feet(h, d, th)
    if kept is None: return []
    spans = [(kept[i][1][0], kept[i + 1][1][0]) for i in range(len(kept) - 1)]
    rows = narrow_text_rows(h, d, th, spans)
    side = outside(h, th, kept)
    overall = d.overall and len(kept) >= 3
    ext = [[f] for _, f in kept]
    if overall:
        p3o = overall_row(h, d, th, kept, max(rows))
        ends = extreme_points(kept, th)
        for i in ends: ext[i] = spanned_lines(h, d, th, kept[i][0], p3o)
        S = h.scale
        _, extgap, extover, _ = scaled(d, S)
        O1, O2 = (foot(kept[i][0], p3o, th, extgap, extover)[0] for i in ends)
    w = Answer(h)
    w.attributes()
    for lines in ext:
        for A, Es, Ee in lines:
            w.z3(); w.line(*Es, *Ee)
    shared = d.start == d.end and 1 <= d.start <= 11
    for i, (A1, A2) in enumerate(spans):
        line_and_value(w, h, d, A1, A2, th, place=raised_place(h, d, th, side, rows[i]) if rows[i] else None)
        both_ends(w, h, d, A1, A2, start_marker=not (i > 0 and shared))
    if overall:
        line_and_value(w, h, d, O1, O2, th)
        both_ends(w, h, d, O1, O2)
    w.host_text_type()
    return w.lines

# ---- A value's text box and what it must stay clear of ----

def text_box(T, al, run, height):
    """The corners of a text's box: base point T, run along the reading angle al, height
    across it on the reader's up side (drawing units), counter-clockwise."""
    (c, s_), (uc, us) = u(al), u(al + 90)
    return [T, (T[0] + run * c, T[1] + run * s_), (T[0] + run * c + height * uc, T[1] + run * s_ + height * us),
            (T[0] + height * uc, T[1] + height * us)]

def cross(o, a, b):
    return (a[0] - o[0]) * (b[1] - o[1]) - (a[1] - o[1]) * (b[0] - o[0])

def point_segment_distance(p, a, b):
    dx, dy = b[0] - a[0], b[1] - a[1]
    n = dx * dx + dy * dy
    t = 0.0 if n == 0 else max(0.0, min(1.0, ((p[0] - a[0]) * dx + (p[1] - a[1]) * dy) / n))
    return dist(p[0], p[1], a[0] + t * dx, a[1] + t * dy)

def inside_box(p, box):
    sides = [cross(box[i], box[(i + 1) % 4], p) for i in range(4)]
    return all(x >= 0 for x in sides) or all(x <= 0 for x in sides)

def box_point_distance(box, p):
    if inside_box(p, box): return 0.0
    return min(point_segment_distance(p, box[i], box[(i + 1) % 4]) for i in range(4))

def segments_cross(a, b, c, d):
    d1, d2, d3, d4 = cross(c, d, a), cross(c, d, b), cross(a, b, c), cross(a, b, d)
    if d1 == d2 == d3 == d4 == 0:  # on one line: they cross where one's end lies on the other
        return min(point_segment_distance(a, c, d), point_segment_distance(b, c, d),
                   point_segment_distance(c, a, b)) == 0
    return d1 * d2 <= 0 and d3 * d4 <= 0

def box_segment_distance(box, a, b):
    """How far the segment a-b keeps from the box: 0 when it touches or enters it."""
    if inside_box(a, box) or inside_box(b, box): return 0.0
    best = math.inf
    for i in range(4):
        c, d = box[i], box[(i + 1) % 4]
        if segments_cross(a, b, c, d): return 0.0
        best = min(best, point_segment_distance(a, c, d), point_segment_distance(b, c, d),
                   point_segment_distance(c, a, b), point_segment_distance(d, a, b))
    return best

# ---- Radius and diameter (rdim, ddim): centre P1, point on the circle P2 ----

def circle_answer(h, d):
    """The dimension line from A1 (the centre, or the point opposite P2) to A2 = P2 with its
    value at the middle; a value whose run and the ends' marks (the radius's one, the
    diameter's two) are longer than the line is written outside the circle instead: the
    middle of its run the text gap and half the run beyond A2 along the line, read as a
    single dimension's value there, and the line drawn on beyond A2 under it, the text gap
    twice and the whole run long."""
    C, Q = h.p1, h.p2
    phi = line_angle_deg(Q[0] - C[0], Q[1] - C[1])
    A1 = C if h.kind == 'Radius' else (C[0] - (Q[0] - C[0]), C[1] - (Q[1] - C[1]))
    A2 = Q
    L = dist(A1[0], A1[1], A2[0], A2[1])
    if L < EPS: return []
    S = h.scale
    n, W, H, D, C_ = text_type(h, d.ttype)
    TL = run_length(value_text(L, d), W, D)
    marks = extent(d, d.end, S) if h.kind == 'Radius' else extent(d, d.start, S) + extent(d, d.end, S)
    key = 'cr' if h.kind == 'Radius' else 'co'
    w = Answer(h)
    w.attributes()
    if TL * S + marks > L:
        gap = scaled(d, S)[0]
        M = add(A2, gap + TL * S / 2, phi)
        al = text_angle(phi)
        ox, oy = rotate(-TL * S / 2, gap, 0, 0, al)
        T = (M[0] + ox, M[1] + oy)
        r = al / 180 * PI
        w.z3(); w.line(*A1, *add(A2, 2 * gap + TL * S, phi))
        w.text_type(n, W, H, D, C_); w.text_base(); w.z3()
        w.text(key, T, (10 * math.cos(r), 10 * math.sin(r)), value_text(L, d))
        if gap >= 0:
            # Outside: every point of the box at least the text gap beyond the circle.
            R = dist(C[0], C[1], Q[0], Q[1])
            near = box_point_distance(text_box(T, al, TL * S, H * S), C)
            assert near >= R + gap - 1e-9 * max(1.0, R, abs(C[0]), abs(C[1])), (h.kind, near, R, gap)
    else:
        line_and_value(w, h, d, A1, A2, phi, key=key, entity=False)
    if h.kind == 'Radius':
        rev = extent(d, d.end, S) > L
        end(w, h, d, A2, end_angle(A2[0] - A1[0], A2[1] - A1[1], rev), d.end, rev)
    else:
        both_ends(w, h, d, A1, A2)
    w.host_text_type()
    return w.lines

def add(p, k, a):
    """p + k u(a)."""
    c, s_ = u(a)
    return (p[0] + k * c, p[1] + k * s_)

# ---- The rows ----

HS = lambda s2: 'hs 1 1 %s 1 1 1 1 1 1 1 1 1 1 1 1 1' % s2

def hostlines(theta, p1, p2, p3, extra='', more=()):
    s = '%shk %s\\nhp1 %s %s\\nhp2 %s %s\\n' % (extra, theta, *p1, *p2)
    if p3 is not None: s += 'hp3 %s %s\\n' % p3
    return s + ''.join('hp%d %s %s\\n' % (k, *p) for k, p in more)

def cpp_str(s):
    """A C++ literal; a control character as its octal escape, which no digit after it extends."""
    s = s.replace('\\', '\\\\').replace('"', '\\"')
    return '"' + ''.join('\\%03o' % ord(c) if ord(c) < 0x20 or ord(c) == 0x7f else c for c in s) + '"'

# Each dialog setting of a row: its field in the dialog state and how the value is set.
DIALOG_FIELDS = {
    'start': 'StartMark.ItemIndex', 'end': 'EndMark.ItemIndex', 'ttype': 'TextType.ItemIndex',
    'dec': 'Precision.ItemIndex', 'rnd': 'Rounding.ItemIndex', 'mark': 'MarkScale.Text',
    'pre': 'Prefix.Text', 'post': 'Suffix.Text', 'gap': 'TextGap.Text', 'extgap': 'ExtGap.Text',
    'extover': 'ExtOver.Text', 'alen': 'ArrowLength.Text', 'aang': 'ArrowAngle.Text',
    'revover': 'ReverseOverrun.Text', 'group': 'GroupThousands.Checked', 'addunit': 'AddUnit.Checked',
    'full': 'FullWidth.Checked', 'asdim': 'AsDimEntity.Checked', 'zero': 'ZeroShow.ItemIndex',
    'unit': 'Unit.ItemIndex', 'overall': 'OverallRow.Checked', 'odist': 'OverallDistance.Text',
    'rise': 'RaiseNarrowTexts.Checked',
}

def dialog_code(dlgkw):
    def value(v):
        if isinstance(v, bool): return 'true' if v else 'false'
        if isinstance(v, str): return 'u' + cpp_str(v)
        return str(v)
    return ' '.join('f.%s = %s;' % (DIALOG_FIELDS[k], value(v)) for k, v in dlgkw.items())

sections = {}  # heading -> rows (name, kind, host text, dialog code, want)

def row(section, name, kind, theta, p1, p2, p3, extra='', more=(), hostkw={}, dlgkw={}, dlgdefaults={}):
    """dlgdefaults: what the dialog holds without being told (not set by the row)."""
    h = Host(theta=float(theta), p1=p1, p2=p2, p3=p3, kind=kind, more=more, **hostkw)
    d = Dlg(**dict(dlgdefaults, **dlgkw))
    want = circle_answer(h, d) if kind in ('Radius', 'Diameter') else answer(h, d)
    sections.setdefault(section, []).append(
        (name, kind, hostlines(theta, p1, p2, p3, extra, more), dialog_code(dlgkw), want))

KCASES = '// Dimension_test.cpp kCases'
KKINDS = '// DimensionKinds_test.cpp kKindCases'
KCHAIN = '// DimensionChain_test.cpp kChainCases'
KCIRCLE = '// DimensionCircle_test.cpp kCircleCases'

def case(name, theta, p1, p2, p3, extra='', hostkw={}, dlgkw={}, kind='Horizontal'):
    row(KCASES if kind == 'Horizontal' else KKINDS, name, kind, theta, p1, p2, p3, extra,
        hostkw=hostkw, dlgkw=dlgkw)

cn1 = 'cn1\\n'
case('AxisAngle0', 0, (0, 0), (100, 20), (50, 50), cn1)
case('AxisAngle90', 90, (0, 0), (0, 100), (-20, 50), cn1)
case('AxisAngle135', 135, (0, 0), (100, 0), (30, 40), cn1)
case('AxisAngle180', 180, (0, 0), (100, 20), (50, 50), cn1)
case('AxisAngle225', 225, (10, 10), (-40, -60), (0, -50), cn1)
case('AxisAngle300', 300, (0, 0), (50, -80), (60, 10), cn1)
case('PickBelowPoints', 0, (0, 0), (100, 20), (50, -30), cn1)
case('PickLevelWithStart', 0, (0, 0), (100, 20), (50, 0), cn1)
case('PickLevelWithStartLongerOvershoot', 0, (0, 0), (100, 20), (50, 0), cn1, dlgkw=dict(extover='3'))
case('ReversedArrows', 0, (0, 0), (5, 0), (2, 50), cn1)
case('ReversedWithoutOvershoot', 0, (0, 0), (5, 0), (2, 50), cn1, dlgkw=dict(revover='0'))
case('ExtentsEqualLength', 0, (0, 0), (2.5, 0), (1, 10), cn1, dlgkw=dict(start=2, end=2))
case('ExtentsAboveLength', 0, (0, 0), (2.4, 0), (1, 10), cn1, dlgkw=dict(start=2, end=2))
case('MarkersMagnified', 0, (0, 50), (100, 20), (50, 50), cn1, dlgkw=dict(start=7, end=6, mark='2'))
case('SecondTriangleIsCode11', 30, (0, 0), (100, 0), (50, 50), cn1, dlgkw=dict(start=11, end=1))
case('DiagonalMarkersReversed', 0, (0, 0), (3.5, 0), (1, 10), cn1, dlgkw=dict(start=8, end=10))
case('DiagonalMarkersFit', 0, (0, 0), (3.6, 0), (1, 10), cn1, dlgkw=dict(start=8, end=10))
case('DimensionEntity', 0, (0, 0), (100, 20), (50, 50), cn1, dlgkw=dict(asdim=True))
case('DimensionEntityAt135', 135, (0, 0), (100, 0), (30, 40), cn1, dlgkw=dict(asdim=True, start=5))
TT = ('hcw 1 2 3 4 5 6 7 8 9 10\\nhch 1.5 2.5 3.5 4.5 5.5 6.5 7.5 8.5 9.5 10.5\\n'
      'hcd 0 0.25 0 0.5 0 0 1 0 0 0\\nhcc 1 2 3 4 5 6 7 8 9 10\\n')
types = {k: (float(k), k + 0.5, [0, 0.25, 0, 0.5, 0, 0, 1, 0, 0, 0][k - 1], k) for k in range(1, 11)}
case('CurrentTypeNumbered', 0, (0, 0), (100, 20), (50, 50), TT + 'cn4\\n', hostkw=dict(mjs=4, types=types),
     dlgkw=dict(ttype=0))
case('CurrentType12', 0, (0, 0), (100, 20), (50, 50), TT + 'cn12\\n', hostkw=dict(mjs=12, types=types),
     dlgkw=dict(ttype=0))
case('CurrentTypeFree', 0, (0, 0), (100, 20), (50, 50), TT + 'cn0 2.5 2.5 0.5 4\\n',
     hostkw=dict(mjs=0, free=(2.5, 2.5, 0.5, 4), types=types), dlgkw=dict(ttype=0))
case('ChosenTypeWhileCurrentFree', 0, (0, 0), (100, 20), (50, 50), TT + 'cn0 2.5 2.5 0.5 4\\n',
     hostkw=dict(mjs=0, free=(2.5, 2.5, 0.5, 4), types=types), dlgkw=dict(ttype=7))
case('ChosenTypeOtherThanCurrent', 45, (0, 0), (100, 20), (50, 50), TT + 'cn4\\n',
     hostkw=dict(mjs=4, types=types), dlgkw=dict(ttype=2))
case('WidthLines', 0, (0, 0), (100, 20), (50, 50), 'lw3\\nlw5\\ncn1\\n', hostkw=dict(wid=3))
case('WidthOutOfRange', 0, (0, 0), (100, 20), (50, 50), 'lw40000\\ncn1\\n', hostkw=dict(wid=40000))
case('LayerGroupScale', 30, (0, 0), (1000, 200), (500, 500), HS(50) + '\\ncn1\\n', hostkw=dict(scale=50.0))
case('ScaledMarkersReversed', 0, (0, 0), (100, 0), (50, 80), HS(10) + '\\ncn1\\n',
     hostkw=dict(scale=10.0), dlgkw=dict(start=1, end=9, mark='1.5'))
case('MetresFullWidthPrefixSuffix', 0, (0, 0), (1234.5678, 0), (100, 30), cn1,
     dlgkw=dict(unit=1, addunit=True, full=True, pre='R=', post='(typ.)', dec=2, rnd=0))
case('GroupedZerosShown', 90, (0, 0), (0, 2000.25), (-10, 0), cn1,
     dlgkw=dict(group=True, zero=1, dec=1, rnd=1, addunit=True, gap='-1'))
case('JapanesePrefixBlankSuffix', 0, (0, 0), (100, 20), (50, 50), cn1,
     dlgkw=dict(pre='全長 ', post='　 ', dec=8))

case('TinyLength', 0, (0, 0), (0.0004, 0), (0, 10), cn1)
case('TinyLengthZerosShown', 0, (0, 0), (0.0004, 0), (0, 10), cn1, dlgkw=dict(zero=1))
case('RoundHalfUpNoDecimals', 0, (0, 0), (1234.5, 0), (0, 10), cn1, dlgkw=dict(dec=0))

# The vertical command: the axis angle plus 90, also past 360 (300 + 90 turns by 390).
case('VerticalAxis0', 0, (0, 0), (20, 100), (-30, 50), cn1, kind='Vertical')
case('VerticalAxis30', 30, (0, 0), (40, 80), (-30, 20), cn1, kind='Vertical')
case('VerticalAxis90', 90, (0, 0), (100, 20), (50, 50), cn1, kind='Vertical')
case('VerticalAxis180MarkersAsDimension', 180, (10, -5), (-20, -70), (30, 0), cn1,
     dlgkw=dict(asdim=True, start=7, end=1), kind='Vertical')
case('VerticalAxis300Scaled', 300, (0, 0), (500, -800), (600, 100), HS(20) + '\\ncn1\\n',
     hostkw=dict(scale=20.0), kind='Vertical')
# The aligned command: from point 1 to point 2 in each quadrant, whatever the axis angle.
case('AlignedFirstQuadrant', 0, (0, 0), (80, 60), (10, 50), cn1, kind='Aligned')
case('AlignedReversedPick', 0, (80, 60), (0, 0), (10, 50), cn1, kind='Aligned')
case('AlignedSecondQuadrantAxisIgnored', 30, (10, 10), (-50, 40), (0, -20), cn1, kind='Aligned')
case('AlignedThirdQuadrantReversedArrows', 0, (0, 0), (-3, -4), (5, -5), cn1, kind='Aligned')
case('AlignedFourthQuadrantMetres', 0, (0, 0), (3000, -4000), (2000, 1000), HS(50) + '\\ncn1\\n',
     hostkw=dict(scale=50.0), dlgkw=dict(unit=1, addunit=True, full=True, dec=2), kind='Aligned')


# ---- Chains: hdim, vdim and adim given points after the third ----
# Points 4..99 are measured after P1 and P2, in number order; P3 places the dimension line.

def chain(name, kind, theta, p1, p2, p3, more, extra=cn1, hostkw={}, dlgkw={}):
    row(KCHAIN, name, kind, theta, p1, p2, p3, extra, more, hostkw, dlgkw)

chain('ChainLineArrows', 'Horizontal', 0, (0, 0), (1000, 0), (500, 400), [(4, (2500, 150)), (5, (3000, -80))])
# P4 stands on P2's foot and is dropped.
chain('ChainDropsPointOnLastFoot', 'Horizontal', 0, (0, 0), (1000, 0), (500, 400),
      [(4, (1000, 250)), (5, (2000, 0))])
# P4 stands on P1's foot, but only the last kept foot counts: the span runs back.
chain('ChainRepeatsAnEarlierFoot', 'Horizontal', 0, (0, 0), (1000, 0), (500, 400), [(4, (0, 100))])
# P2 on P1's foot: the horizontal command measures on from P1 to P4.
chain('ChainSecondPointDropped', 'Horizontal', 0, (0, 0), (0, 300), (500, 400), [(4, (1000, 0))])
chain('ChainSuppliedGapsAxis30', 'Horizontal', 30, (0, 0), (800, 300), (200, 600),
      [(4, (1500, 900)), (7, (2400, 1100))])
chain('ChainNumberOrderNotFileOrder', 'Horizontal', 30, (0, 0), (800, 300), (200, 600),
      [(7, (2400, 1100)), (4, (1500, 900))])
chain('ChainSharedMarkers', 'Horizontal', 0, (0, 0), (1000, 0), (0, 500), [(4, (1800, 0)), (5, (3000, 0))],
      dlgkw=dict(start=3, end=3))
chain('ChainDifferentMarkers', 'Horizontal', 0, (0, 0), (1000, 0), (0, 500), [(4, (1800, 0)), (5, (3000, 0))],
      dlgkw=dict(start=2, end=5))
# The 10 long span cannot hold two triangles (7.5 each): reversed, its overshoot at P2 stays.
chain('ChainSharedTrianglesShortInnerSpan', 'Horizontal', 0, (0, 0), (100, 0), (50, 60),
      [(4, (110, 0)), (5, (210, 0))], dlgkw=dict(start=1, end=1))
chain('ChainLineArrowsShortInnerSpan', 'Horizontal', 0, (0, 0), (100, 0), (50, 60), [(4, (104, 0)), (5, (204, 0))])
chain('ChainIndicatedBackwards', 'Horizontal', 0, (3000, 0), (2000, 50), (1500, 300),
      [(4, (1200, -30)), (5, (0, 20))], dlgkw=dict(start=7, end=7))
chain('ChainTextTypeOnceThenRestored', 'Horizontal', 0, (0, 0), (1000, 0), (500, 400),
      [(4, (2000, 0)), (5, (3000, 0))], TT + 'cn4\\n', hostkw=dict(mjs=4, types=types), dlgkw=dict(ttype=2))
chain('ChainFreeTextTypeKept', 'Horizontal', 0, (0, 0), (1000, 0), (500, 400), [(4, (2000, 0))],
      TT + 'cn0 2.5 2.5 0.5 4\\n', hostkw=dict(mjs=0, free=(2.5, 2.5, 0.5, 4), types=types), dlgkw=dict(ttype=0))
chain('Chain99Points', 'Horizontal', 0, (0, 0), (100, 20), (0, -300),
      [(k, ((k - 2) * 100 + (k % 4) * 10, (k * 37) % 90)) for k in range(4, 100)],
      dlgkw=dict(asdim=True, start=3, end=3))
chain('ChainVertical', 'Vertical', 0, (0, 0), (30, 1000), (-400, 1500), [(4, (-20, 1800)), (5, (10, 3000))],
      dlgkw=dict(start=2, end=4))
chain('ChainVerticalAxis300Scaled', 'Vertical', 300, (0, 0), (500, -800), (600, 100),
      [(4, (1300, 200)), (5, (2200, 900))], HS(20) + '\\ncn1\\n', hostkw=dict(scale=20.0),
      dlgkw=dict(start=9, end=9))
chain('ChainAlignedDimensionEntities', 'Aligned', 0, (0, 0), (800, 600), (-300, 400),
      [(4, (1700, 1000)), (5, (2400, 1800))], dlgkw=dict(asdim=True))
chain('ChainVerticalAllOnOneFoot', 'Vertical', 0, (0, 10), (100, 10), (50, 50), [(4, (200, 10)), (5, (300, 10))])
chain('ChainAlignedSecondOnFirstRefused', 'Aligned', 0, (10, 20), (10, 20), (50, 80), [(4, (500, 20))])

# ---- Radius and diameter: rdim, ddim ----
# The prefix is set in every row but the two that keep the first run's "R" and "φ".

def circle(name, kind, p1, p2, p3=None, more=(), theta=0, extra=cn1, hostkw={}, dlgkw={}):
    row(KCIRCLE, name, kind, theta, p1, p2, p3, extra, more, hostkw, dict(dict(pre=''), **dlgkw))

circle('RadiusFirstQuadrant', 'Radius', (0, 0), (30, 40))
circle('RadiusThirdQuadrantTurnedUpright', 'Radius', (100, 100), (70, 60))
circle('RadiusStraightDown', 'Radius', (0, 0), (0, -25))
circle('DiameterSecondQuadrantTurnedUpright', 'Diameter', (0, 0), (-30, 40))
circle('DiameterFourthQuadrant', 'Diameter', (10, -10), (40, -50))
circle('DiameterLeftward', 'Diameter', (0, 0), (-25, 0))
circle('RadiusSmallCircleReversed', 'Radius', (0, 0), (4, 3), dlgkw=dict(end=1))
circle('RadiusStartMarkIgnored', 'Radius', (0, 0), (6, 0), dlgkw=dict(start=1))
circle('DiameterSmallCircleReversed', 'Diameter', (0, 0), (0, 2.5))
circle('DiameterMarkersFit', 'Diameter', (0, 0), (0, 2.5), dlgkw=dict(start=2, end=4))
circle('RadiusEntityBoxIgnored', 'Radius', (0, 0), (30, 40), dlgkw=dict(asdim=True, end=1))
circle('DiameterEntityBoxIgnored', 'Diameter', (0, 0), (-30, 40), dlgkw=dict(asdim=True))
circle('RadiusCentreOnCircleRefused', 'Radius', (5, 5), (5, 5))
circle('DiameterCentreOnCircleRefused', 'Diameter', (5, 5), (5, 5))
circle('RadiusThirdPointIgnored', 'Radius', (0, 0), (30, 40), (900, -700), [(4, (-50, 60))], theta=30)
circle('DiameterThirdPointIgnored', 'Diameter', (0, 0), (-30, 40), (0, 0), theta=30)
circle('DiameterScaledMetres', 'Diameter', (1000, 2000), (3000, 3500), extra=HS(50) + '\\ncn1\\n',
       hostkw=dict(scale=50.0), dlgkw=dict(unit=1, addunit=True, dec=2, start=6, end=6))
row(KCIRCLE, 'RadiusDefaultPrefix', 'Radius', 0, (0, 0), (30, 40), None, cn1, dlgdefaults=dict(pre='R'))
row(KCIRCLE, 'DiameterDefaultPrefix', 'Diameter', 0, (0, 0), (-30, 40), None, cn1, dlgdefaults=dict(pre='φ'))
# Small circles on a plan: the value does not fit beside the end marks and goes outside,
# beyond point 2, over the line drawn on as its leader. Text type 1 is 3 mm a full-width
# character; line arrows take 2.898 mm, dots 1.25 mm.
S50, S100C = dict(extra=HS(50) + '\\ncn1\\n', hostkw=dict(scale=50.0)), dict(extra=HS(100) + '\\ncn1\\n',
                                                                           hostkw=dict(scale=100.0))
circle('RadiusColumnR300At100', 'Radius', (2000, 1000), (2180, 1240), **S100C, dlgkw=dict(pre='R'))
circle('RadiusColumnR300At100Dots', 'Radius', (2000, 1000), (2180, 760), **S100C, dlgkw=dict(pre='R', end=7))
circle('RadiusColumnR300At50ReadsBack', 'Radius', (0, 0), (-180, -240), **S50, dlgkw=dict(pre='R'))
circle('RadiusSmallerR100At50Reversed', 'Radius', (0, 0), (0, 100), **S50, dlgkw=dict(pre='R'))
circle('RadiusSmallerR50At100ReversedDots', 'Radius', (500, 500), (450, 500), **S100C,
       dlgkw=dict(pre='R', end=7, revover='0'))
circle('DiameterPipe600At100', 'Diameter', (1000, 500), (1000, 800), **S100C, dlgkw=dict(pre='φ'))
circle('DiameterPipe600At100Leftward', 'Diameter', (1000, 500), (700, 500), **S100C, dlgkw=dict(pre='φ'))
circle('DiameterPipe600At50Dots', 'Diameter', (0, 0), (212.132034355964, -212.132034355964), **S50,
       dlgkw=dict(pre='φ', start=7, end=7))
circle('DiameterPipe100At50DotsReversed', 'Diameter', (0, 0), (-30, 40), **S50, dlgkw=dict(pre='φ', start=7, end=3))
circle('DiameterSmallerAt100Reversed', 'Diameter', (0, 0), (120, 90), **S100C, dlgkw=dict(pre='φ', gap='1'))
# Just fits, just does not: the run and the marks against the line's length.
circle('RadiusJustFits', 'Radius', (0, 0), (4.4, 0), dlgkw=dict(dec=0))
circle('RadiusJustDoesNotFit', 'Radius', (0, 0), (4.39, 0), dlgkw=dict(dec=0))
circle('RadiusDotJustFitsAt50', 'Radius', (0, 0), (0, 290), **S50, dlgkw=dict(end=7))
circle('RadiusDotJustDoesNotFitAt50', 'Radius', (0, 0), (0, 287), **S50, dlgkw=dict(end=7))
circle('DiameterJustFitsAt100', 'Diameter', (0, 0), (590, 0), **S100C)
# The run and the marks exactly as long as the line: that fits ("4" 1.5 mm, dots 1.25 mm).
circle('RadiusExactlyFitsWithADot', 'Radius', (0, 0), (2.75, 0), dlgkw=dict(dec=0, end=7))
circle('DiameterExactlyFitsBetweenDots', 'Diameter', (0, 0), (0, 2), dlgkw=dict(dec=0, start=7, end=7))
circle('DiameterJustDoesNotFitAt100', 'Diameter', (0, 0), (589.5, 0), **S100C)

# ---- Texts the user types: numbers as the dialog reads them, control characters blanked ----

KFIELDS = '// DimSnapshot_test.cpp kFieldCases'

def field(name, dlgkw, kind='Horizontal', p2=(100, 20), p3=(50, 50)):
    row(KFIELDS, name, kind, 0, (0, 0), p2, p3, cn1, dlgkw=dlgkw)

# Numbers typed with the input method on, or with blanks around them; the points of
# 'ReversedArrows' where the reversed ends' overrun shows.
field('DistancesFullWidth', dict(gap='０．７５', extgap='２', extover='\u3000３\u3000', revover='1 '),
      p2=(5, 0), p3=(2, 50))
field('DistancesFullWidthSigns', dict(gap='－１', extgap='＋１．５', extover='\t4', revover='\u22120'),
      p2=(5, 0), p3=(2, 50))
field('DistancesEmpty', dict(gap='', extgap='', extover='', revover=''), p2=(5, 0), p3=(2, 50))
field('MarkerScaleFullWidth', dict(start=7, end=6, mark='１．５'))
field('ArrowFullWidth', dict(alen='４ ', aang='\u3000２０'), kind='Vertical')
field('ArrowExponentFullWidth', dict(alen='２Ｅ０', aang='1ｅ1'), kind='Aligned')
# Control characters pasted into the prefix and suffix are written as blanks.
field('PrefixSuffixControls', dict(pre='a\tb\x01', post='\x1b\x7f)'))
field('PrefixSuffixLineBreaks', dict(pre='L=\r\n', post='\rmm'), kind='Vertical')
field('PrefixSuffixOnlyControls', dict(pre='\r\n\t', post='\x1b'), kind='Aligned')

# ---- The linear commands' own options: the overall row and raised narrow texts ----
# A plan at 1:100 with 910 and 455 modules: a value text 3 mm wide a digit... "910" takes
# 450 drawing units, more than the 330 between its line arrows.

KOPTIONS = '// DimensionOptions_test.cpp kOptionCases'
S100 = dict(extra=HS(100) + '\\ncn1\\n', hostkw=dict(scale=100.0))

def texts_of(lines):
    """The value texts of an answer: (base point, unit direction, text)."""
    out = []
    for l in lines:
        if l.startswith('cs '):
            head, _, txt = l.partition(' "')
            x, y, dx, dy = map(float, head.split()[1:])
            n = math.hypot(dx, dy)
            out.append(((x, y), (dx / n, dy / n), txt))
    return out

def segments_of(lines):
    """The lines of an answer: ((x1, y1), (x2, y2))."""
    out = []
    for l in lines:
        parts = l.split()
        if len(parts) == 4 and not l[0].isalpha():
            x1, y1, x2, y2 = map(float, parts)
            out.append(((x1, y1), (x2, y2)))
    return out

def on_segment(P, seg, tol=1e-6):
    (x1, y1), (x2, y2) = seg
    dx, dy = x2 - x1, y2 - y1
    L2 = dx * dx + dy * dy
    t = ((P[0] - x1) * dx + (P[1] - y1) * dy) / L2
    return -tol <= t <= 1 + tol and dist(P[0], P[1], x1 + t * dx, y1 + t * dy) <= tol

def check_options(name, h, d, want):
    """What the answer must show whatever the arithmetic:
    - raising moves value texts only;
    - a raised text stands wholly on the row's outside (away from the point the overall
      row starts from, on the overall row's side), the value's distance or more clear of
      the line, in rows one pitch apart;
    - two raised texts of one row stand two clearances c = W x scale apart or more (each
      keeps c clear at both ends of it);
    - the overall span is as long as its extreme feet lie apart along the line, and a chain
      of fewer than three kept points has none;
    - every foot on either row is reached by an extension line square to the row.
    -> {row k: raised texts in it}"""
    plain = answer(h, Dlg(**dict(d.__dict__, overall=False, rise=False)))
    th = direction(h)
    kept = kept_feet(h, d, th)
    spans = len(kept) - 1
    with_overall = d.overall and spans >= 2
    only_raised = answer(h, Dlg(**dict(d.__dict__, overall=False)))
    assert len(only_raised) == len(plain), name
    for a, b in zip(only_raised, plain):
        assert a == b or (a.startswith('cs ') and b.startswith('cs ')), (name, a, b)
    if not with_overall: assert only_raised == want, name
    n, W, H, D, C = text_type(h, d.ttype)
    S = h.scale
    gap = scaled(d, S)[0]
    texts = texts_of(want)
    assert len(texts) == spans + (1 if with_overall else 0), name
    moved = [a != b for a, b in zip(texts_of(only_raised), texts_of(plain))]
    # The outside: from the first extreme point towards its foot on the line.
    feet = [f[0] for _, f in kept]
    (tx, ty) = u(th)
    along = lambda P: P[0] * tx + P[1] * ty
    ext = sorted(range(len(kept)), key=lambda i: along(feet[i]))
    i_back = min(i for i in range(len(kept)) if along(feet[i]) == along(feet[ext[0]]))
    i_on = min(i for i in range(len(kept)) if along(feet[i]) == along(feet[ext[-1]]))
    P0, A0 = kept[min(i_back, i_on)][0], feet[min(i_back, i_on)]
    nx, ny = A0[0] - P0[0], A0[1] - P0[1]
    if math.hypot(nx, ny) < 1e-9: nx, ny = u(th + 90)
    nl = math.hypot(nx, ny)
    nx, ny = nx / nl, ny / nl
    out = lambda P: (P[0] - A0[0]) * nx + (P[1] - A0[1]) * ny
    # Points all on one side of the line: the outside is the other.
    sides = {math.copysign(1, out(p)) for p, _ in kept if abs(out(p)) > 1e-9}
    assert len(sides) != 1 or sides == {-1}, (name, 'the outside faces the points')
    pitch = H * S + gap
    rows = {}
    for (T, (dx, dy), txt), raised in zip(texts[:spans], moved):
        if not raised: continue
        run = run_length(txt, W, D) * S
        ux, uy = -dy, dx
        corners = [(T[0] + a * dx + b * ux, T[1] + a * dy + b * uy) for a in (0, run) for b in (0, H * S)]
        lo = min(out(P) for P in corners)
        slot = (lo - gap) / pitch
        assert lo >= gap - 1e-6 and abs(slot - round(slot)) < 1e-6, (name, txt, lo, slot)
        k = round(slot) + (0 if ux * nx + uy * ny > 0 else 1)
        assert k >= 1, (name, txt, k)
        rows.setdefault(k, []).append((T[0] * dx + T[1] * dy, run))
    c = W * S
    for k, stretches in rows.items():
        stretches.sort()
        for (a1, r1), (a2, r2) in zip(stretches, stretches[1:]):
            assert a1 + r1 + 2 * c <= a2 + 1e-9 * max(1, abs(a2)), (name, k, stretches)
    ext_lines = [sg for sg in segments_of(want)
                 if abs((sg[1][0] - sg[0][0]) * tx + (sg[1][1] - sg[0][1]) * ty) < 1e-9 * dist(*sg[0], *sg[1])]
    # A foot within the extension gap of its point needs no line.
    _, extgap, _, _ = scaled(d, S)
    far = lambda P, A: dist(*P, *A) > extgap
    reached = [A for (P, _), A in zip(kept, feet) if far(P, A)]
    if with_overall:
        extent = along(feet[ext[-1]]) - along(feet[ext[0]])
        T, (dx, dy), txt = texts[-1]
        assert txt == value_text(extent, d), (name, txt, extent)
        # The overall line lies the value's distance under its text.
        L0 = (T[0] + gap * dy, T[1] - gap * dx)
        for i in (i_back, i_on):
            P = kept[i][0]
            t = (P[0] - L0[0]) * tx + (P[1] - L0[1]) * ty
            A = (L0[0] + t * tx, L0[1] + t * ty)
            if far(P, A): reached.append(A)
        assert out(L0) > 0, (name, 'the overall row on the outside')
    for A in reached:
        assert any(on_segment(A, sg) for sg in ext_lines), (name, 'no extension line reaches', A)
    return rows

def option(name, kind, theta, p1, p2, p3, more=(), extra=cn1, hostkw={}, dlgkw={}, want_rows=None):
    row(KOPTIONS, name, kind, theta, p1, p2, p3, extra, more, hostkw, dlgkw)
    h = Host(theta=float(theta), p1=p1, p2=p2, p3=p3, kind=kind, more=more, **hostkw)
    d = Dlg(**dlgkw)
    rows = check_options(name, h, d, sections[KOPTIONS][-1][4])
    if want_rows is not None:
        got = {k: len(v) for k, v in rows.items()}
        assert got == want_rows, (name, got, want_rows)

# 910 | 910 | 455 | 1820 along the x axis at 1:100.
MODULES = [(4, (1820, -300)), (5, (2275, 0)), (6, (4095, 200))]
option('OverallRowAbove', 'Horizontal', 0, (0, 0), (910, 0), (1500, 1500), MODULES, **S100,
       dlgkw=dict(overall=True))
option('OverallRowBelow', 'Horizontal', 0, (0, 300), (910, 0), (1500, -1200), MODULES, **S100,
       dlgkw=dict(overall=True, odist='10'))
option('OverallRowDots', 'Horizontal', 0, (0, 0), (1000, 0), (500, 400), [(4, (1800, 0)), (5, (3000, 0))],
       dlgkw=dict(overall=True, start=7, end=7))
option('OverallRowEntitiesAxis30', 'Horizontal', 30, (0, 0), (800, 300), (200, 600),
       [(4, (1500, 900)), (7, (2400, 1100))], dlgkw=dict(overall=True, asdim=True, start=3, end=5))
option('OverallRowDistanceFullWidth', 'Horizontal', 0, (0, 0), (1000, 0), (500, 400),
       [(4, (2500, 150)), (5, (3000, -80))], dlgkw=dict(overall=True, odist='\u3000１２．５'))
option('OverallRowDistanceEmpty', 'Horizontal', 0, (0, 0), (1000, 0), (500, 400),
       [(4, (2500, 150)), (5, (3000, -80))], dlgkw=dict(overall=True, odist=' '))
# A first point level with the row: its extension line runs to +y, and so does the row.
option('OverallRowFirstPointOnTheLine', 'Horizontal', 0, (0, 400), (1000, 0), (500, 400),
       [(4, (2000, 800))], dlgkw=dict(overall=True))
option('OverallRowSingleDimension', 'Horizontal', 0, (0, 0), (910, 0), (500, 800), **S100,
       dlgkw=dict(overall=True))
option('OverallRowTwoKeptPoints', 'Horizontal', 0, (0, 0), (1000, 0), (500, 400), [(4, (1000, 250))],
       dlgkw=dict(overall=True))
# 455 | 3640 | 455 | 3640 | 910: the narrow texts lie far apart, all in the first row.
option('RaisedOneRow', 'Horizontal', 0, (0, 0), (455, 0), (2000, 1200),
       [(4, (4095, 0)), (5, (4550, 0)), (6, (8190, 0)), (7, (9100, 0))], **S100,
       dlgkw=dict(rise=True), want_rows={1: 3})
# Spans of 600 under texts 450 long kept 300 (a character) clear at both ends: each
# overlaps the one before, not the one before that.
option('RaisedAlternatingRows', 'Horizontal', 0, (0, 0), (600, 0), (1200, 900),
       [(4, (1200, 0)), (5, (1800, 0)), (6, (2400, 0))], **S100, dlgkw=dict(rise=True), want_rows={1: 2, 2: 2})
option('RaisedThreeRows', 'Horizontal', 0, (0, 0), (200, 0), (300, 900), [(4, (400, 0)), (5, (600, 0))], **S100,
       dlgkw=dict(rise=True), want_rows={1: 1, 2: 1, 3: 1})
option('RaisedWideTextsStay', 'Horizontal', 0, (0, 0), (1000, 0), (500, 400), [(4, (2500, 150)), (5, (3000, -80))],
       dlgkw=dict(rise=True), want_rows={})
# Dots take far less room than line arrows: 910 holds its text, 455 does not.
option('RaisedBetweenDots', 'Horizontal', 0, (0, 0), (910, 0), (1500, 1200), MODULES, **S100,
       dlgkw=dict(rise=True, start=7, end=7), want_rows={1: 1})
option('RaisedSingleDimension', 'Horizontal', 0, (0, 0), (455, 0), (200, 700), **S100, dlgkw=dict(rise=True),
       want_rows={1: 1})
option('RaisedEntities', 'Horizontal', 0, (0, 0), (300, 0), (600, 900), [(4, (600, 0)), (5, (2400, 0))], **S100,
       dlgkw=dict(rise=True, asdim=True), want_rows={1: 1, 2: 1})
option('RaisedTextGapAndFullWidth', 'Horizontal', 0, (0, 0), (455, 0), (600, 900), [(4, (910, 0)), (5, (1365, 0))],
       **S100, dlgkw=dict(rise=True, gap='1.5', full=True), want_rows={1: 1, 2: 1, 3: 1})
# The plan's row: 910 | 455 | 910 | 910 | 455 at 1:100, the overall row beyond the raised texts.
# Texts 450 long a character (300) clear at both ends: centres 1050 apart or more share a row.
PLAN = [(4, (1365, 0)), (5, (2275, 0)), (6, (3185, 0)), (7, (3640, 0))]
option('BothAbove', 'Horizontal', 0, (0, 0), (910, 0), (1800, 1000), PLAN, **S100,
       dlgkw=dict(overall=True, rise=True), want_rows={1: 3, 2: 2})
# Below the plan the texts cross the line to its outside.
option('BothBelow', 'Horizontal', 0, (0, 0), (910, 0), (1800, -1000), PLAN, **S100,
       dlgkw=dict(overall=True, rise=True), want_rows={1: 3, 2: 2})
option('BothIndicatedBackwards', 'Horizontal', 0, (1200, 0), (900, 50), (600, 900), [(4, (600, -30)), (5, (0, 20))],
       **S100, dlgkw=dict(overall=True, rise=True, start=7, end=7), want_rows={1: 1, 2: 1, 3: 1})
option('BothDimensionEntities', 'Horizontal', 0, (0, 0), (300, 0), (600, 900),
       [(4, (600, 0)), (5, (900, 0)), (6, (2700, 0))], **S100, dlgkw=dict(overall=True, rise=True, asdim=True),
       want_rows={1: 1, 2: 1, 3: 1})
option('BothVertical', 'Vertical', 0, (0, 0), (30, 455), (-900, 1500), [(4, (-20, 1365)), (5, (10, 1820))], **S100,
       dlgkw=dict(overall=True, rise=True), want_rows={1: 2, 2: 1})
option('BothVerticalAxis300', 'Vertical', 300, (0, 0), (300, 0), (600, 900), [(4, (600, 0)), (5, (900, 0))], **S100,
       dlgkw=dict(overall=True, rise=True, odist='5'))
option('BothAligned', 'Aligned', 0, (0, 0), (240, 180), (-500, 900), [(4, (480, 360)), (5, (1200, 900))], **S100,
       dlgkw=dict(overall=True, rise=True), want_rows={1: 1, 2: 1, 3: 1})
# Leftwards and up: the text reads the other way round, its up direction inwards: it crosses.
option('BothAlignedLeftward', 'Aligned', 0, (0, 0), (-240, 180), (-500, -600),
       [(4, (-480, 360)), (5, (-1200, 900))], **S100, dlgkw=dict(overall=True, rise=True),
       want_rows={1: 1, 2: 1, 3: 1})

# The outside on every side of a plan: rows above and below a horizontal one, left and right
# of a vertical one. Where the text's up direction points back at the plan (below; right of
# a row read upwards) the raised texts cross the line, gap clear of it.
VPLAN = [(4, (0, 1365)), (5, (0, 2275)), (6, (0, 3185)), (7, (0, 3640))]
for side, kind, p3, plan in (('Above', 'Horizontal', (1800, 1000), PLAN), ('Below', 'Horizontal', (1800, -1000), PLAN),
                             ('Left', 'Vertical', (-1000, 1800), VPLAN), ('Right', 'Vertical', (1000, 1800), VPLAN)):
    p2 = (910, 0) if kind == 'Horizontal' else (0, 910)
    option('Outside' + side, kind, 0, (0, 0), p2, p3, plan, **S100, dlgkw=dict(rise=True), want_rows={1: 3, 2: 2})
    option('Outside%sWithOverall' % side, kind, 0, (0, 0), p2, p3, plan, **S100,
           dlgkw=dict(rise=True, overall=True, odist='5'), want_rows={1: 3, 2: 2})
option('OutsideBelowEntities', 'Horizontal', 0, (0, 0), (910, 0), (1800, -1000), PLAN, **S100,
       dlgkw=dict(rise=True, asdim=True), want_rows={1: 3, 2: 2})
option('OutsideBelowSingleDimension', 'Horizontal', 0, (0, 0), (455, 0), (200, -700), **S100, dlgkw=dict(rise=True),
       want_rows={1: 1})
# Texts 450 long, each a character (300) clear at both ends: 455 | 595 | 455 puts the outer
# two 1050 apart, their widened stretches touching (one row); 455 | 594 | 455 overlaps them.
option('NeighboursAtTheClearance', 'Horizontal', 0, (0, 0), (455, 0), (700, 900), [(4, (1050, 0)), (5, (1505, 0))],
       **S100, dlgkw=dict(rise=True), want_rows={1: 2, 2: 1})
option('NeighboursInsideTheClearance', 'Horizontal', 0, (0, 0), (455, 0), (700, 900),
       [(4, (1049, 0)), (5, (1504, 0))], **S100, dlgkw=dict(rise=True), want_rows={1: 1, 2: 1, 3: 1})
option('NeighboursAtTheClearanceBelow', 'Horizontal', 0, (0, 0), (455, 0), (700, -900),
       [(4, (1050, 0)), (5, (1505, 0))], **S100, dlgkw=dict(rise=True), want_rows={1: 2, 2: 1})

# The overall row spans the row's extreme points, in the order the chain meets them.
option('OverallBackAndForth', 'Horizontal', 0, (0, 0), (3640, 0), (1800, 1200), [(4, (0, 300))], **S100,
       dlgkw=dict(overall=True))
option('OverallOutAndHalfBack', 'Horizontal', 0, (0, 0), (3640, 0), (1800, 1200), [(4, (1820, 0))], **S100,
       dlgkw=dict(overall=True))
option('OverallStartsInside', 'Horizontal', 0, (1820, 0), (3640, 0), (1800, 1200), [(4, (0, 0))], **S100,
       dlgkw=dict(overall=True))
option('OverallBackAndForthBelowRaised', 'Horizontal', 0, (0, 0), (3640, 0), (1800, -1000),
       [(4, (3185, 0)), (5, (0, -100))], **S100, dlgkw=dict(overall=True, rise=True), want_rows={1: 1})
option('OverallBackAndForthVertical', 'Vertical', 0, (0, 0), (0, 2730), (-1000, 1500), [(4, (0, 910)), (5, (0, 3640))],
       **S100, dlgkw=dict(overall=True))
# A point past the chain's row (the overall row 8 mm beyond it, at y 1800): between the two
# rows it reaches each; beyond both, or on the overall row, the chain's, the farther.
BEYOND = [(4, (1820, 0))]
for name, last in (('Between', (2730, 1400)), ('BeyondBoth', (2730, 2500)), ('OnTheOverallRow', (2730, 1800)),
                   ('OnTheChainRow', (2730, 1000))):
    option('OverallPoint' + name, 'Horizontal', 0, (0, 0), (910, 0), (1500, 1000), BEYOND + [(5, last)], **S100,
           dlgkw=dict(overall=True))
option('OverallPointBetweenVertical', 'Vertical', 0, (0, 0), (0, 910), (-1000, 1500),
       [(4, (0, 1820)), (5, (-1300, 2730))], **S100, dlgkw=dict(overall=True))
option('OverallFirstPointBetween', 'Horizontal', 0, (0, 1400), (910, 0), (1500, 1000), [(4, (1820, 0))], **S100,
       dlgkw=dict(overall=True))

def print_rows(rows, with_kind):
    for name, kind, host, dialog, want in rows:
        if with_kind: print('    {"%s", TDimKind::%s, "%s",' % (name, kind, host))
        else: print('    {"%s", "%s",' % (name, host))
        print('     [](TDimState& %s) {%s},' % (('f', ' ' + dialog + ' ') if dialog else ('', '')))
        print('     {')
        for l in want:
            print('         %s,' % cpp_str(l))
        print('     }},')

# The room each end style takes on the dimension line (Dimension_test.cpp EndExtents):
# arrow length 3, angle 15, marker magnification 2, at scales 1 and 10.
print('// Dimension_test.cpp EndExtents rows')
ed = Dlg(alen='3', aang='15', mark='2')
for k in list(range(-1, 13)):
    for S in (1.0, 10.0):
        print('        {%d, %s, %s},' % (k, repr(S), repr(extent(ed, k, S))))

for heading in (KCASES, KKINDS, KCHAIN, KCIRCLE, KFIELDS, KOPTIONS):
    print(heading)
    print_rows(sections[heading], heading != KCASES)

host_lines = [
    'file=C:\\jww\\sample.jww', 'hzs 420 297', 'hs 100 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1', 'hk 0',
    'hcw 2 2.5 3 3.5 4 5 6 7 8 10', 'hch 2 2.5 3 3.5 4 5 6 7 8 10', 'hcd 0 0 0.5 0 0 0 0 0 0 0',
    'hcc 1 2 3 4 5 6 7 8 9 10', 'lg0', 'ly1', 'lc2', 'lt1', 'lw4', 'cn3', 'cn"$ＭＳ 明朝',
    'hp1 1000 500', 'hp2 4500 1200', 'hp3 2000 3000', '0 0 100 100',
]
W = [2, 2.5, 3, 3.5, 4, 5, 6, 7, 8, 10]; D = [0, 0, 0.5, 0, 0, 0, 0, 0, 0, 0]
types = {k: (float(W[k-1]), float(W[k-1]), float(D[k-1]), k) for k in range(1, 11)}
h = Host(theta=0.0, p1=(1000, 500), p2=(4500, 1200), p3=(2000, 3000), lgrp=0, lay=1, col=2, ltp=1,
         wid=4, mjs=3, scale=100.0, font='ＭＳ 明朝', types=types)
d = Dlg(ttype=3, pre='全長＝', post='（参考）', addunit=True, end=4)
ans = answer(h, d)
open(DATA + 'hdim_temp_cp932.txt', 'wb').write(''.join(l + '\r\n' for l in host_lines).encode('cp932'))
open(DATA + 'hdim_answer_cp932.txt', 'wb').write(''.join(l + '\r\n' for l in ans).encode('cp932'))
