#!/usr/bin/env python3
# Usage: python3 tests/gen/dimension_expected.py > rows.txt
# Works out, independently of the C++ code, the answer lines that the horizontal dimension
# must give for the cases of Dimension_test.cpp and the vertical and aligned ones for the
# cases of DimensionKinds_test.cpp (printed as C++ table rows), and writes the
# code-page-932 pair tests/data/hdim_temp_cp932.txt and hdim_answer_cp932.txt.
# Python floats are IEEE doubles and math.cos/sin/atan2 are the C library's, so every step is
# the same double arithmetic, in the same order, as the host expects.
import math
import os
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

BASE = {1: 7.5, 6: 7.5, 9: 7.5, 11: 7.5, 2: 1.25, 3: 1.25, 4: 1.25, 5: 1.25, 7: 1.25,
        8: 1.25 * math.sqrt(2.0), 10: 1.25 * math.sqrt(2.0)}

class Host:
    def __init__(self, theta=0.0, p1=(0, 0), p2=(100, 20), p3=(50, 50), lgrp=2, lay=5, col=3, ltp=2,
                 wid=None, mjs=1, free=(2.0, 2.0, 0.0, 1), scale=1.0, font='ＭＳ ゴシック', types=None,
                 kind='Horizontal'):
        self.__dict__.update(locals()); del self.__dict__['self']
        self.types = types or {k: (3.0, 3.0, 0.0, 2) for k in range(1, 11)}

class Dlg:
    def __init__(self, start=0, end=0, mark='1', alen='3', aang='15', ttype=1, pre='', post='', dec=3,
                 rnd=2, zero=0, unit=0, group=False, addunit=False, full=False, asdim=False,
                 gap='0.5', extgap='2', extover='2', revover='2'):
        self.__dict__.update(locals()); del self.__dict__['self']

def F(t):
    try: return float(t)
    except: return 0.0

def value_text(L, d, w_=None):
    pre = d.pre if strip(d.pre) else ''
    post = d.post if strip(d.post) else ''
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

def answer(h, d):
    out = []
    line = lambda x1, y1, x2, y2: out.append(' '.join(map(ftt, (x1, y1, x2, y2)))) \
        if not (abs(x1 - x2) < EPS and abs(y1 - y2) < EPS) else None
    S = h.scale
    textgap, extgap, extover, revover = F(d.gap) * S, F(d.extgap) * S, F(d.extover) * S, F(d.revover) * S
    th = direction(h)
    def foot(p):
        rx, ry = rotate(h.p3[0], h.p3[1], p[0], p[1], -th)
        A = rotate(p[0], ry, p[0], p[1], th)
        s = 1 if ry >= p[1] else -1
        Es = rotate(p[0], p[1] + s * extgap, p[0], p[1], th)
        Ee = rotate(p[0], ry + s * extover, p[0], p[1], th)
        return A, Es, Ee
    A1, E1s, E1e = foot(h.p1)
    A2, E2s, E2e = foot(h.p2)
    L = dist(A1[0], A1[1], A2[0], A2[1])
    if abs(L) < EPS: return None
    out += ['lg%X' % h.lgrp, 'ly%X' % h.lay, 'lc%d' % h.col, 'pn%d' % h.col, 'lt%d' % h.ltp]
    if h.wid is not None:
        w = h.wid if 0 <= h.wid <= 30000 else 0
        out.append('lw%d' % w)
    out.append('cn"$' + h.font)
    out.append('z3'); line(*E1s, *E1e)
    out.append('z3'); line(*E2s, *E2e)
    n, W, H, D, C = text_type(h, d.ttype)
    txt = value_text(L, d)
    TL = run_length(txt, W, D)
    al = normalize_deg(th)
    if al >= 180: al = al - 180
    if al > 90.0000000001: al = al + 180
    ox, oy = rotate(-TL * S / 2, textgap, 0, 0, al)
    T = ((A1[0] + A2[0]) / 2 + ox, (A1[1] + A2[1]) / 2 + oy)
    r = al / 180 * PI
    dr = (10 * math.cos(r), 10 * math.sin(r))
    mjs_line = 'cn%d' % n if n != 0 else 'cn0 %s %s %s %d' % (ftt(W), ftt(H), ftt(D), C)
    tail = ' '.join(map(ftt, (T[0], T[1], dr[0], dr[1]))) + ' "' + txt
    if not d.asdim:
        out.append('z3'); line(*A1, *A2)
        out.append(mjs_line); out.append('cc0'); out.append('z3'); out.append('cs ' + tail)
    else:
        out.append(mjs_line); out += ['msg', ' '.join(map(ftt, (*A1, *A2))), 'cs ' + tail]
    alen, aang, mark = F(d.alen), F(d.aang), F(d.mark)
    def ext(k):
        if k == 0: return alen * math.cos(aang / 180 * PI) * S
        return BASE[k] * mark * S
    rev = ext(d.start) + ext(d.end) > L
    def ang(dx, dy):
        a = line_angle_deg(dx, dy)
        if rev:
            a = a + 180
            if a >= 360: a = a - 360
        return a
    a1 = ang(A1[0] - A2[0], A1[1] - A2[1])
    a2 = ang(A2[0] - A1[0], A2[1] - A1[1])
    def end(A, a, k):
        if rev and revover > 1e-10:
            c, s_ = u(a + 180)
            out.append('z3'); line(A[0], A[1], A[0] + revover * c, A[1] + revover * s_)
        if k == 0:
            l = alen * S
            for phi in (a + 180 + aang, a + 180 - aang):
                c, s_ = u(phi)
                out.append('z3'); line(A[0], A[1], A[0] + l * c, A[1] + l * s_)
        else:
            out.append('z3'); out.append('pt ' + ' '.join(map(ftt, (A[0], A[1], mark, a))) + ' %d' % k)
    end(A1, a1, d.start)
    out.append('z3')
    end(A2, a2, d.end)
    # the host's text type back: S_Mjs(CurMjs, CurMjsW, CurMjsH, CurMjsD, CurMjsC)
    m = h.mjs
    fw, fh, fd, fc = h.free
    if m != n or (m == 0 and (fw, fh, fd, fc) != (W, H, D, C)):
        out.append('cn%d' % m if m != 0 else 'cn0 %s %s %s %d' % (ftt(fw), ftt(fh), ftt(fd), fc))
    return out

def show(name, h, d):
    r = answer(h, d)
    print('//', name)
    if r is None: print('REFUSED'); return
    for l in r: print('    "%s",' % l.replace('\\', '\\\\').replace('"', '\\"'))

HS = lambda s2: 'hs 1 1 %s 1 1 1 1 1 1 1 1 1 1 1 1 1' % s2

def hostlines(theta, p1, p2, p3, extra=''):
    return '%shk %s\\nhp1 %s %s\\nhp2 %s %s\\nhp3 %s %s\\n' % (extra, theta, *p1, *p2, *p3)

def cpp_str(s):
    return '"' + s.replace('\\', '\\\\').replace('"', '\\"') + '"'

cases = []
kind_cases = []
def case(name, theta, p1, p2, p3, extra='', hostkw={}, dlgkw={}, dialog='', kind='Horizontal'):
    h = Host(theta=float(theta), p1=p1, p2=p2, p3=p3, kind=kind, **hostkw)
    d = Dlg(**dlgkw)
    row = (name, hostlines(theta, p1, p2, p3, extra), dialog, answer(h, d))
    if kind == 'Horizontal': cases.append(row)
    else: kind_cases.append((kind,) + row)

cn1 = 'cn1\\n'
case('AxisAngle0', 0, (0, 0), (100, 20), (50, 50), cn1)
case('AxisAngle90', 90, (0, 0), (0, 100), (-20, 50), cn1)
case('AxisAngle135', 135, (0, 0), (100, 0), (30, 40), cn1)
case('AxisAngle180', 180, (0, 0), (100, 20), (50, 50), cn1)
case('AxisAngle225', 225, (10, 10), (-40, -60), (0, -50), cn1)
case('AxisAngle300', 300, (0, 0), (50, -80), (60, 10), cn1)
case('PickBelowPoints', 0, (0, 0), (100, 20), (50, -30), cn1)
case('PickLevelWithStart', 0, (0, 0), (100, 20), (50, 0), cn1)
case('PickLevelWithStartLongerOvershoot', 0, (0, 0), (100, 20), (50, 0), cn1, dlgkw=dict(extover='3'),
     dialog='f.Edit6.Text = u"3";')
case('ReversedArrows', 0, (0, 0), (5, 0), (2, 50), cn1)
case('ReversedWithoutOvershoot', 0, (0, 0), (5, 0), (2, 50), cn1, dlgkw=dict(revover='0'),
     dialog='f.Edit9.Text = u"0";')
case('ExtentsEqualLength', 0, (0, 0), (2.5, 0), (1, 10), cn1, dlgkw=dict(start=2, end=2),
     dialog='f.ComboBox1.ItemIndex = 2; f.ComboBox2.ItemIndex = 2;')
case('ExtentsAboveLength', 0, (0, 0), (2.4, 0), (1, 10), cn1, dlgkw=dict(start=2, end=2),
     dialog='f.ComboBox1.ItemIndex = 2; f.ComboBox2.ItemIndex = 2;')
case('MarkersMagnified', 0, (0, 50), (100, 20), (50, 50), cn1, dlgkw=dict(start=7, end=6, mark='2'),
     dialog='f.ComboBox1.ItemIndex = 7; f.ComboBox2.ItemIndex = 6; f.Edit1.Text = u"2";')
case('SecondTriangleIsCode11', 30, (0, 0), (100, 0), (50, 50), cn1, dlgkw=dict(start=11, end=1),
     dialog='f.ComboBox1.ItemIndex = 11; f.ComboBox2.ItemIndex = 1;')
case('DiagonalMarkersReversed', 0, (0, 0), (3.5, 0), (1, 10), cn1, dlgkw=dict(start=8, end=10),
     dialog='f.ComboBox1.ItemIndex = 8; f.ComboBox2.ItemIndex = 10;')
case('DiagonalMarkersFit', 0, (0, 0), (3.6, 0), (1, 10), cn1, dlgkw=dict(start=8, end=10),
     dialog='f.ComboBox1.ItemIndex = 8; f.ComboBox2.ItemIndex = 10;')
case('DimensionEntity', 0, (0, 0), (100, 20), (50, 50), cn1, dlgkw=dict(asdim=True),
     dialog='f.CheckBox4.Checked = true;')
case('DimensionEntityAt135', 135, (0, 0), (100, 0), (30, 40), cn1, dlgkw=dict(asdim=True, start=5),
     dialog='f.CheckBox4.Checked = true; f.ComboBox1.ItemIndex = 5;')
TT = ('hcw 1 2 3 4 5 6 7 8 9 10\\nhch 1.5 2.5 3.5 4.5 5.5 6.5 7.5 8.5 9.5 10.5\\n'
      'hcd 0 0.25 0 0.5 0 0 1 0 0 0\\nhcc 1 2 3 4 5 6 7 8 9 10\\n')
types = {k: (float(k), k + 0.5, [0, 0.25, 0, 0.5, 0, 0, 1, 0, 0, 0][k - 1], k) for k in range(1, 11)}
case('CurrentTypeNumbered', 0, (0, 0), (100, 20), (50, 50), TT + 'cn4\\n', hostkw=dict(mjs=4, types=types),
     dlgkw=dict(ttype=0), dialog='f.ComboBox3.ItemIndex = 0;')
case('CurrentType12', 0, (0, 0), (100, 20), (50, 50), TT + 'cn12\\n', hostkw=dict(mjs=12, types=types),
     dlgkw=dict(ttype=0), dialog='f.ComboBox3.ItemIndex = 0;')
case('CurrentTypeFree', 0, (0, 0), (100, 20), (50, 50), TT + 'cn0 2.5 2.5 0.5 4\\n',
     hostkw=dict(mjs=0, free=(2.5, 2.5, 0.5, 4), types=types), dlgkw=dict(ttype=0),
     dialog='f.ComboBox3.ItemIndex = 0;')
case('ChosenTypeWhileCurrentFree', 0, (0, 0), (100, 20), (50, 50), TT + 'cn0 2.5 2.5 0.5 4\\n',
     hostkw=dict(mjs=0, free=(2.5, 2.5, 0.5, 4), types=types), dlgkw=dict(ttype=7),
     dialog='f.ComboBox3.ItemIndex = 7;')
case('ChosenTypeOtherThanCurrent', 45, (0, 0), (100, 20), (50, 50), TT + 'cn4\\n',
     hostkw=dict(mjs=4, types=types), dlgkw=dict(ttype=2), dialog='f.ComboBox3.ItemIndex = 2;')
case('WidthLines', 0, (0, 0), (100, 20), (50, 50), 'lw3\\nlw5\\ncn1\\n', hostkw=dict(wid=3))
case('WidthOutOfRange', 0, (0, 0), (100, 20), (50, 50), 'lw40000\\ncn1\\n', hostkw=dict(wid=40000))
case('LayerGroupScale', 30, (0, 0), (1000, 200), (500, 500), HS(50) + '\\ncn1\\n', hostkw=dict(scale=50.0))
case('ScaledMarkersReversed', 0, (0, 0), (100, 0), (50, 80), HS(10) + '\\ncn1\\n',
     hostkw=dict(scale=10.0), dlgkw=dict(start=1, end=9, mark='1.5'),
     dialog='f.ComboBox1.ItemIndex = 1; f.ComboBox2.ItemIndex = 9; f.Edit1.Text = u"1.5";')
case('MetresFullWidthPrefixSuffix', 0, (0, 0), (1234.5678, 0), (100, 30), cn1,
     dlgkw=dict(unit=1, addunit=True, full=True, pre='R=', post='(typ.)', dec=2, rnd=0),
     dialog='f.RadioGroup2.ItemIndex = 1; f.CheckBox2.Checked = true; f.CheckBox3.Checked = true; '
            'f.Edit2.Text = u"R="; f.Edit3.Text = u"(typ.)"; f.ComboBox4.ItemIndex = 2; f.ComboBox5.ItemIndex = 0;')
case('GroupedZerosShown', 90, (0, 0), (0, 2000.25), (-10, 0), cn1,
     dlgkw=dict(group=True, zero=1, dec=1, rnd=1, addunit=True, gap='-1'),
     dialog='f.CheckBox1.Checked = true; f.RadioGroup1.ItemIndex = 1; f.ComboBox4.ItemIndex = 1; '
            'f.ComboBox5.ItemIndex = 1; f.CheckBox2.Checked = true; f.Edit4.Text = u"-1";')
case('JapanesePrefixBlankSuffix', 0, (0, 0), (100, 20), (50, 50), cn1,
     dlgkw=dict(pre='全長 ', post='　 ', dec=8),
     dialog='f.Edit2.Text = u"全長 "; f.Edit3.Text = u"　 "; f.ComboBox4.ItemIndex = 8;')

case('TinyLength', 0, (0, 0), (0.0004, 0), (0, 10), cn1)
case('TinyLengthZerosShown', 0, (0, 0), (0.0004, 0), (0, 10), cn1, dlgkw=dict(zero=1),
     dialog='f.RadioGroup1.ItemIndex = 1;')
case('RoundHalfUpNoDecimals', 0, (0, 0), (1234.5, 0), (0, 10), cn1, dlgkw=dict(dec=0),
     dialog='f.ComboBox4.ItemIndex = 0;')

# The vertical command: the axis angle plus 90, also past 360 (300 + 90 turns by 390).
case('VerticalAxis0', 0, (0, 0), (20, 100), (-30, 50), cn1, kind='Vertical')
case('VerticalAxis30', 30, (0, 0), (40, 80), (-30, 20), cn1, kind='Vertical')
case('VerticalAxis90', 90, (0, 0), (100, 20), (50, 50), cn1, kind='Vertical')
case('VerticalAxis180MarkersAsDimension', 180, (10, -5), (-20, -70), (30, 0), cn1,
     dlgkw=dict(asdim=True, start=7, end=1), kind='Vertical',
     dialog='f.CheckBox4.Checked = true; f.ComboBox1.ItemIndex = 7; f.ComboBox2.ItemIndex = 1;')
case('VerticalAxis300Scaled', 300, (0, 0), (500, -800), (600, 100), HS(20) + '\\ncn1\\n',
     hostkw=dict(scale=20.0), kind='Vertical')
# The aligned command: from point 1 to point 2 in each quadrant, whatever the axis angle.
case('AlignedFirstQuadrant', 0, (0, 0), (80, 60), (10, 50), cn1, kind='Aligned')
case('AlignedReversedPick', 0, (80, 60), (0, 0), (10, 50), cn1, kind='Aligned')
case('AlignedSecondQuadrantAxisIgnored', 30, (10, 10), (-50, 40), (0, -20), cn1, kind='Aligned')
case('AlignedThirdQuadrantReversedArrows', 0, (0, 0), (-3, -4), (5, -5), cn1, kind='Aligned')
case('AlignedFourthQuadrantMetres', 0, (0, 0), (3000, -4000), (2000, 1000), HS(50) + '\\ncn1\\n',
     hostkw=dict(scale=50.0), dlgkw=dict(unit=1, addunit=True, full=True, dec=2), kind='Aligned',
     dialog='f.RadioGroup2.ItemIndex = 1; f.CheckBox2.Checked = true; f.CheckBox3.Checked = true; '
            'f.ComboBox4.ItemIndex = 2;')

def print_rows(rows, with_kind):
    for row in rows:
        kind, (name, host, dialog, want) = (row[0], row[1:]) if with_kind else (None, row)
        if with_kind: print('    {"%s", TDimKind::%s, "%s",' % (name, kind, host))
        else: print('    {"%s", "%s",' % (name, host))
        print('     [](TForm1& %s) {%s},' % (('f', ' ' + dialog + ' ') if dialog else ('', '')))
        print('     {')
        for l in want:
            print('         %s,' % cpp_str(l))
        print('     }},')

print('// Dimension_test.cpp kCases')
print_rows(cases, False)
print('// DimensionKinds_test.cpp kKindCases')
print_rows(kind_cases, True)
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

