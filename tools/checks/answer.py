# A command's answer after OK: the host's file rewritten (code page 932, CR LF) with the
# current layer, the given lines as lines of four numbers (either way round), the value
# texts on lines of the given kind ("cs" a dimension value or arc length, "cr" a radius value, "co" a
# diameter value, "cp" an angle), exactly those and in that order; with --side, every value text on the
# far side of a line from a point (a linear dimension's value away from the measured
# points); the settings saved.
# Usage: python3 tools/checks/answer.py ANSWER HOST_FILE SETTINGS KEY VALUES [--side "X1 Y1 X2 Y2 PX PY"] LINE...
#        (VALUES comma-separated, each LINE "X1 Y1 X2 Y2")
import argparse, os, re, sys
sys.tracebacklimit = 0
args = argparse.ArgumentParser()
for name in ["answer", "host", "dat", "key", "values"]:
    args.add_argument(name)
args.add_argument("--side")
args.add_argument("lines", nargs="+")
a = args.parse_args()
wants = [tuple(map(float, w.split())) for w in a.lines]
raw = open(a.answer, "rb").read()
assert raw != open(a.host, "rb").read(), "JWC_TEMP.TXT not rewritten"
text = raw.decode("cp932")
assert raw.endswith(b"\r\n") and raw.count(b"\n") == raw.count(b"\r\n"), "a line end other than CR LF"
lines = text[:-2].split("\r\n")
assert "lg0" in lines, "no layer group line"
number = r"-?\d+(?:\.\d+)?(?:E-?\d+)?"
segments = [tuple(map(float, l.split())) for l in lines if re.fullmatch(rf"{number}( {number}){{3}}", l)]
same = lambda s, w: all(abs(p - q) < 1e-9 for p, q in zip(s, w))
for w in wants:
    assert any(same(s, w) or same(s, w[2:] + w[:2]) for s in segments), f"no line {w}"
texts = [l for l in lines if re.match(r"c[a-z] ", l) and '"' in l]
values = [l for l in texts if l.startswith(a.key + " ")]
assert [v.split('"', 1)[1] for v in values] == a.values.split(","), f"value texts {values}, want {a.values}"
assert len(texts) == len(values), f"other texts beside the values: {texts}"
if a.side:
    x1, y1, x2, y2, px, py = map(float, a.side.split())
    side = lambda x, y: (x2 - x1) * (y - y1) - (y2 - y1) * (x - x1)
    for v in values:
        tx, ty = map(float, v.split()[1:3])
        assert side(tx, ty) * side(px, py) < 0, f"value text on the measured points' side: {v}"
assert os.path.exists(a.dat) and open(a.dat, "rb").read(3) == b"\xef\xbb\xbf", "settings file not written"
print(f"{len(lines)} lines, {len(segments)} lines of four numbers, {' | '.join(values)}")
