# A command's answer after OK: the host's file rewritten (code page 932, CR LF) with
# the current layer, the two extension lines and the dimension line as lines of four
# numbers (the last of the three given), the value text "3640" on a "cs" line on the
# far side of the dimension line from the measured points; the settings saved.
# Usage: python3 tools/checks/answer.py ANSWER HOST_FILE SETTINGS EXT1 EXT2 LINE
#        (each of the three lines "X1 Y1 X2 Y2")
import os, re, sys
sys.tracebacklimit = 0
answer, host, dat = sys.argv[1:4]
wants = [tuple(map(float, w.split())) for w in sys.argv[4:7]]
raw = open(answer, "rb").read()
assert raw != open(host, "rb").read(), "JWC_TEMP.TXT not rewritten"
text = raw.decode("cp932")
assert raw.endswith(b"\r\n") and raw.count(b"\n") == raw.count(b"\r\n"), "a line end other than CR LF"
lines = text[:-2].split("\r\n")
assert "lg0" in lines, "no layer group line"
number = r"-?\d+(?:\.\d+)?(?:E-?\d+)?"
segments = [tuple(map(float, l.split())) for l in lines if re.fullmatch(rf"{number}( {number}){{3}}", l)]
for want in wants:
    assert any(all(abs(a - b) < 1e-9 for a, b in zip(s, want)) for s in segments), f"no line {want}"
cs = [l for l in lines if l.startswith("cs ")]
assert len(cs) == 1 and cs[0].endswith('"3640'), f"value text lines {cs}"
x1, y1, x2, y2 = wants[2]
side = lambda x, y: (x2 - x1) * (y - y1) - (y2 - y1) * (x - x1)
tx, ty = map(float, cs[0].split()[1:3])
ex, ey = wants[0][:2]  # where the first extension line starts, by the measured point
assert side(tx, ty) * side(ex, ey) < 0, f"value text on the measured points' side: {cs[0]}"
assert os.path.exists(dat) and open(dat, "rb").read(3) == b"\xef\xbb\xbf", "settings file not written"
print(f"{len(lines)} lines, {len(segments)} lines of four numbers, {cs[0]}")
