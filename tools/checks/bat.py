# A batch file as Jw_cad reads it: code page 932, CR LF, its description, the directives
# in order with the prompt of each point its row of the table of kinds names ("REM #N%d"
# followed by the prompt: the host shows "No.N" and the prompt; "REM #NciXd" and "REM #NlnXd",
# X the percent sign, have the user pick a circle or arc, or a line, for point N instead of
# indicating it; the directive's "#" within the line's first ten bytes), "REM #99#" alone after
# them for a continued row (the host then asks for further points with the last prompt
# until the user ends the row, at point 99 at the latest), then its exe called directly so
# that Jw_cad waits for it. A quick twin (its name and description marked （連続）) has
# "REM #hr" directly before "REM #e" (the host runs the batch file again once the command
# has answered, until the user presses Esc at a prompt or picks another tool) and starts its
# exe with /q. Every batch file's exe lies beside it: "#cd" has the host write JWC_TEMP.TXT
# into the batch file's folder, and the command reads it beside itself.
# A batch file that has the user select first ("select" in its row): "REM #h2" (the range
# and the lines crossing its edge), "REM #hc" and the prompt shown while selecting, right
# after #h2, "REM #g1" (every layer group) right after #hc, "REM #ht10" to "REM #ht40" (no
# blocks, curves, dimensions or solids sent), before the numbered prompts; its exe line
# carries the row's switches ("hdim.exe /s").
# Usage: python3 tools/checks/bat.py BAT
import os, re, sys
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
import kinds
sys.tracebacklimit = 0
path = sys.argv[1]
raw = open(path, "rb").read()
found = [(b, r) for b, r in kinds.batches() if b["file"] == os.path.basename(path)]
assert found, f"{os.path.basename(path)} is no batch file of the table of kinds"
batch, row = found[0]
text = raw.decode("cp932")  # strict: raises on bytes that are not code page 932
assert not raw.startswith(b"\xef\xbb\xbf"), "starts with a UTF-8 byte-order mark"
assert raw.endswith(b"\r\n"), "last line not ended by CR LF"
assert raw.count(b"\n") == raw.count(b"\r\n") == raw.count(b"\r"), "a line end other than CR LF"
lines = text[:-2].split("\r\n")
m = re.fullmatch(r"REM (\S.*)", lines[0])
assert m and m.group(1) == batch["description"], f"first line {lines[0]!r}, want REM {batch['description']}"
assert lines[1] == "@echo off", f"second line {lines[1]!r}"
directives = [l for l in lines if l.startswith("REM #")]
prompts = batch["prompts"]
picks = batch.get("picks", [])
assert len(picks) <= len(prompts) and set(picks) <= {"ci", "ln", ""}, f"picks {picks}"
form = lambda n: picks[n - 1] if n <= len(picks) else ""
want = ["REM #jww", "REM #cd"]
if "select" in batch:
    want += ["REM #h2", f"REM #hc {batch['select']}", "REM #g1", "REM #ht10", "REM #ht20", "REM #ht30", "REM #ht40"]
want += [f"REM #{n}{form(n)}%d {p}" for n, p in enumerate(prompts, 1)]
want += ["REM #99#"] if batch["continued"] else []
quick = kinds.QUICK_MARK in batch["file"]
assert quick == (kinds.QUICK_MARK in batch["description"]), "name and description disagree on （連続）"
want += ["REM #hr"] if quick else []
want += ["REM #e"]
assert directives == want, f"directives {directives}, want {want}"
assert lines[2:2 + len(directives)] == directives, "directives not together after @echo off"
# The host's grammar of a numbered prompt: the number (1 to 99), its form, the point number
# shown; every directive's "#" within the line's first ten bytes.
for l in directives:
    assert l.encode("cp932").index(b"#") < 10, f"{l!r}: the host reads no directive past the tenth byte"
    m = re.fullmatch(r"REM #([0-9]+)(-|ci|ln|ch)?%d (\S.*)", l)
    if m:
        assert 1 <= int(m.group(1)) <= 99, f"{l}: point number"
keys = [d[5:].split(" ")[0] for d in directives]
for i, k in enumerate(keys):
    if k == "hc":
        assert i > 0 and re.fullmatch(r"h[0-4]", keys[i - 1]), "#hc not right after #h0..#h4"
    if k == "g1":
        assert i > 0 and re.fullmatch(r"h[0-4]|hc", keys[i - 1]), "#g1 not right after #h0..#h4 or #hc"
rest = [l for l in lines[2 + len(directives):] if l.strip()]
assert len(rest) == 1, f"after the directives {rest}, want the exe line alone"
exe, *switches = rest[0].split(" ")
assert exe == f"{row['exe']}.exe", f"exe line {rest[0]!r} does not start {row['exe']}.exe"
assert ("/q" in switches) == quick, f"exe line {rest[0]!r}: /q {'missing' if quick else 'in an ordinary batch file'}"
assert ("/s" in switches) == ("select" in batch), f"exe line {rest[0]!r}: /s {'missing' if 'select' in batch else 'without a selection'}"
assert len(set(switches)) == len(switches) and all(s in ("/q", "/s") for s in switches), f"switches {switches}"
assert os.path.isfile(os.path.join(os.path.dirname(os.path.abspath(path)), exe)), f"no {exe} beside the batch file"
picked = [p for p in picks if p]
print(f"{lines[0]}, {len(prompts)} point directives{', continued to 99' if batch['continued'] else ''}"
      f"{', picks ' + ' '.join(picked) if picked else ''}{', a range selection first' if 'select' in batch else ''}"
      f"{', repeated' if quick else ''}, {rest[0]}")
