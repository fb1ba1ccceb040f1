#!/usr/bin/env python3
# Usage: python3 tests/gen/gen_math_table.py > tests/util/MyFuncMath_table.inc
# Writes the expected values of the sine, cosine and atan2 tests: for every argument,
# glibc's result (Python's math module calls the C library) and the double nearest the
# true value (mpmath at 400 bits). The two differ where glibc is half an ulp and a hair
# off; those rows are marked in the output. Needs python3-mpmath; fixed seed, so the
# output is the same on every run.
import math
import random

import mpmath

mpmath.mp.prec = 400
rng = random.Random(20261216)


def lit(v):
    if math.isnan(v):
        return 'kNaN'
    if math.isinf(v):
        return '-kInf' if v < 0 else 'kInf'
    return v.hex()


def nearest(v):
    return float(v)  # mpmath rounds to the nearest double


def libc(f, *args):
    try:
        return f(*args)
    except ValueError:  # sin and cos of an infinity: NaN in C
        return math.nan


def sin_cos_row(x, why):
    if x == 0:
        ns, nc = x, 1.0  # mpmath has no negative zero; sin -0 is -0
    elif math.isfinite(x):
        ns, nc = nearest(mpmath.sin(mpmath.mpf(x))), nearest(mpmath.cos(mpmath.mpf(x)))
    else:
        ns = nc = math.nan
    ls, lc = libc(math.sin, x), libc(math.cos, x)
    note = why + (' -- glibc off' if (ls, lc) != (ns, nc) and math.isfinite(x) else '')
    return '    {%s, %s, %s, %s, %s},  // %r %s' % (lit(x), lit(ls), lit(lc), lit(ns), lit(nc), x, note)


def atan2_exact(y, x):
    # C's atan2 for the zeros and infinities, as multiples of pi; mpmath for the rest.
    if math.isinf(x) or math.isinf(y) or x == 0 or y == 0:
        if math.isinf(x) and math.isinf(y):
            frac = mpmath.mpf(3) / 4 if x < 0 else mpmath.mpf(1) / 4
        elif y == 0:
            frac = 1 if math.copysign(1, x) < 0 else 0
        elif math.isinf(y) or x == 0:
            frac = mpmath.mpf(1) / 2
        else:
            frac = 1 if math.copysign(1, x) < 0 else 0
        return math.copysign(nearest(mpmath.pi * frac), y)
    return nearest(mpmath.atan2(mpmath.mpf(y), mpmath.mpf(x)))


def atan2_row(y, x, why):
    la = math.atan2(y, x)
    na = math.nan if math.isnan(x) or math.isnan(y) else atan2_exact(y, x)
    off = not math.isnan(la) and la.hex() != na.hex()
    note = why + (' -- glibc off' if off else '')
    return '    {%s, %s, %s, %s},  // %r %r %s' % (lit(y), lit(x), lit(la), lit(na), y, x, note)


def sin_cos_args():
    pi15 = 3.14159265358979
    for d in range(-720, 721, 15):
        yield d / 180 * math.pi, 'degrees %d' % d
    for d in range(-720, 721, 45):
        yield d * pi15 / 180, 'degrees %d, 15-digit pi' % d
    # Whole degrees where glibc is not correctly rounded.
    for d in (-681, 297, 351):
        yield d / 180 * math.pi, 'degrees %d' % d
    for d in (-247, 247):
        yield d * pi15 / 180, 'degrees %d, 15-digit pi' % d
    for _ in range(20):
        d = rng.uniform(-720, 720)
        yield d / 180 * math.pi, 'degrees %r' % d
    for _ in range(40):
        yield rng.uniform(-20, 20), 'random'
    for x in (0.0, -0.0, 5e-324, -1e-310, 1e-300, 1e-20, 2.0**-28, -2.0**-27, 2.0**-27 * 1.5, 3e-9, 1e-8, -1e-5,
              0.5, -0.7853981633974483, 0.7853981633974484):
        yield x, 'small'
    # Multiples of pi/2 as doubles and their neighbours: the result is the tiny remainder.
    for k in (1, 2, 3, 4, 5, -1, -2, -7, 8, 100, 1000):
        x = k * (math.pi / 2)
        yield x, 'k pi/2, k = %d' % k
        if k in (1, 2, -3, 8, 100):
            yield math.nextafter(x, math.inf), 'above k pi/2, k = %d' % k
            yield math.nextafter(x, -math.inf), 'below k pi/2, k = %d' % k
    # Whole numbers next to multiples of pi/2 (numerators of convergents of pi/2).
    for p in (11, 355, 52174, 573204, 5419351, 42781604, 411557987, 2549491779, 21053343141,
              881156436695, 8958937768937, 214112296674652):
        yield float(p), 'near a multiple of pi/2'
        yield -float(p), 'near a multiple of pi/2'
    for x in (1e3, 12345.678, 1e5, 1e6, 1e6 + 0.5, 3.0e7, 1e9, 2.0**40 + 0.25, 1e15):
        yield x, 'large'
    for x in (math.inf, -math.inf, math.nan):
        yield x, 'not finite'


def atan2_args():
    specials = (0.0, -0.0, 1.0, -1.0, math.inf, -math.inf)
    for y in specials:
        for x in specials:
            yield y, x, 'special'
    yield math.nan, 1.0, 'NaN'
    yield 1.0, math.nan, 'NaN'
    for d in range(0, 360, 15):
        yield 10 * math.sin(d / 180 * math.pi), 10 * math.cos(d / 180 * math.pi), 'direction %d' % d
    for y, x in ((1, 1), (-7, 7), (3, -3), (-2.5, -2.5), (100, 20), (-20, 50), (50, 50.000001),
                 (1e-300, -1), (1e-20, 1), (-1, 1e-20), (1e300, 1e-300), (5e-324, 1), (1, 5e-324),
                 (-5e-324, -1), (1e-310, 3e-310), (1e300, -3e300), (1e308, 1.7e308), (2.0**-61, 1),
                 (2.0**-59, -3)):
        yield float(y), float(x), 'chosen'
    for _ in range(40):
        yield rng.uniform(-20, 20), rng.uniform(-20, 20), 'random'
    for _ in range(20):
        yield float(rng.randint(-500, 500)), float(rng.randint(-500, 500)), 'whole numbers'


def main():
    print('// Generated by tests/gen/gen_math_table.py; do not edit.')
    print('// x, glibc\'s sin x and cos x, then the doubles nearest the true sin x and cos x.')
    print('const TSinCosRow kSinCosRows[] = {')
    for x, why in sin_cos_args():
        print(sin_cos_row(x, why))
    print('};')
    print()
    print('// y, x, glibc\'s atan2(y, x), then the double nearest the true angle.')
    print('const TAtan2Row kAtan2Rows[] = {')
    for y, x, why in atan2_args():
        print(atan2_row(y, x, why))
    print('};')


main()
