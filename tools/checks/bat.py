# A batch file as Jw_cad reads it: code page 932, CR LF, its description, the
# directives in order with the prompts of its points, then its exe called directly so
# that Jw_cad waits for it. KIND says which points Jw_cad asks for:
#   single  start point, end point, the dimension line's position
#   chain   start point, next point, the dimension line's position, then further points
#           one after another (the continuous indication #4#, points 4 to 99)
#   circle  the circle's centre, a point on the circle
# Usage: python3 tools/checks/bat.py BAT EXE DESCRIPTION KIND
import re, sys
sys.tracebacklimit = 0
raw, exe, description, kind = open(sys.argv[1], "rb").read(), sys.argv[2], sys.argv[3], sys.argv[4]
points = {
    "single": [("1%d", "始点"), ("2%d", "終点"), ("3%d", "寸法線の位置")],
    "chain": [("1%d", "始点"), ("2%d", "次の点"), ("3%d", "寸法線の位置"), ("4#", "次の点")],
    "circle": [("1%d", "円の中心"), ("2%d", "円周上の点")],
}[kind]
text = raw.decode("cp932")  # strict: raises on bytes that are not code page 932
assert not raw.startswith(b"\xef\xbb\xbf"), "starts with a UTF-8 byte-order mark"
assert raw.endswith(b"\r\n"), "last line not ended by CR LF"
assert raw.count(b"\n") == raw.count(b"\r\n") == raw.count(b"\r"), "a line end other than CR LF"
lines = text[:-2].split("\r\n")
m = re.fullmatch(r"REM (\S.*)", lines[0])
assert m and m.group(1) == description, f"first line {lines[0]!r}, want REM {description}"
assert lines[1] == "@echo off", f"second line {lines[1]!r}"
directives = [l for l in lines if l.startswith("REM #")]
want = ["REM #jww", "REM #cd"] + [f"REM #{d} {what}を指示してください" for d, what in points] + ["REM #e"]
assert directives == want, f"directives {directives}, want {want}"
assert lines[2:2 + len(directives)] == directives, "directives not together after @echo off"
rest = [l for l in lines[2 + len(directives):] if l.strip()]
assert rest == [exe], f"after the directives {rest}"
print(f"{lines[0]}, {len(points)} point directives")
