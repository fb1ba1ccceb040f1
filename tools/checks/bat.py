# A batch file as Jw_cad reads it: code page 932, CR LF, its description, the
# directives in order, then its exe called directly so that Jw_cad waits for it.
# Usage: python3 tools/checks/bat.py BAT EXE DESCRIPTION
import re, sys
sys.tracebacklimit = 0
raw, exe, description = open(sys.argv[1], "rb").read(), sys.argv[2], sys.argv[3]
text = raw.decode("cp932")  # strict: raises on bytes that are not code page 932
assert not raw.startswith(b"\xef\xbb\xbf"), "starts with a UTF-8 byte-order mark"
assert raw.endswith(b"\r\n"), "last line not ended by CR LF"
assert raw.count(b"\n") == raw.count(b"\r\n") == raw.count(b"\r"), "a line end other than CR LF"
lines = text[:-2].split("\r\n")
m = re.fullmatch(r"REM (\S.*)", lines[0])
assert m and m.group(1) == description, f"first line {lines[0]!r}, want REM {description}"
assert lines[1] == "@echo off", f"second line {lines[1]!r}"
directives = [l for l in lines if l.startswith("REM #")]
keys = [re.match(r"REM #(jww|cd|e|\d)", l).group(1) if re.match(r"REM #(jww|cd|e|\d)", l) else l for l in directives]
assert keys == ["jww", "cd", "1", "2", "3", "e"], f"directives {keys}"
assert lines[2:2 + len(directives)] == directives, "directives not together after @echo off"
for n, l in zip("123", directives[2:5]):
    p = re.fullmatch(rf"REM #{n}%d (\S.*してください)", l)
    assert p and not p.group(1).isascii(), f"prompt {l!r}"
rest = [l for l in lines[2 + len(directives):] if l.strip()]
assert rest == [exe], f"after the directives {rest}"
print(lines[0])
