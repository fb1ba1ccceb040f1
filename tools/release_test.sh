#!/usr/bin/env bash
# Usage: tools/release_test.sh [ZIP]
# Tests the release package as a Jw_cad user gets it: builds it with tools/release.sh
# (or takes ZIP), checks hdim.exe, the batch file's and the read-me's bytes, unpacks
# the zip into a fresh folder with a Japanese name and a blank, plays the host there
# (JWC_TEMP.TXT beside the batch file, as its #cd has Jw_cad write it), runs hdim.exe
# under Wine on a private virtual display, presses OK and checks the answer.
#   JWHOST  a native tools/jwhost to use (default: built in build/release-host)
set -uo pipefail
cd "$(dirname "$0")/.." || exit 1
started=$SECONDS

version=$(sed -n 's/^project(hdim VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
[[ -n "$version" ]] || { echo "FAIL no project version in CMakeLists.txt"; exit 1; }
zip=${1:-}
if [[ -z "$zip" ]]; then
  tools/release.sh || { echo "FAIL tools/release.sh"; exit 1; }
  zip="dist/hdim-$version.zip"
fi
[[ -f "$zip" ]] || { echo "FAIL no package $zip"; exit 1; }
jwhost=${JWHOST:-}
if [[ -z "$jwhost" ]]; then
  jwhost=build/release-host/tools/jwhost
  { cmake -S . -B build/release-host -DBUILD_TESTING=OFF -DCMAKE_BUILD_TYPE=Release >/dev/null &&
    cmake --build build/release-host -j2 --target jwhost >/dev/null; } || { echo "FAIL building jwhost"; exit 1; }
fi
jwhost=$(realpath "$jwhost")

source tools/lib/wine.sh
root=$(mktemp -d /tmp/hdim-release-test.XXXXXX)
dir="$root/外部変形 テスト"
prefix="$root/wine"
host_pid=""
cleanup() {
  # jwhost ends its Xvfb and wineserver itself; this is for an interrupted run.
  if [[ -n "$host_pid" ]] && kill -0 "$host_pid" 2>/dev/null; then
    for child in $(pgrep -P "$host_pid"); do kill "$child" 2>/dev/null; done
    kill "$host_pid" 2>/dev/null
    wait "$host_pid" 2>/dev/null
  fi
  [[ ! -e "$prefix" ]] || hdim_wine_end "$prefix"
  rm -rf "$root"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

failed=0
step() {  # name command...: runs one check, prints ok or FAIL with what the check said
  local name=$1 out
  shift
  if out=$("$@" 2>&1); then
    echo "ok   $name${out:+: $out}"
  else
    echo "FAIL $name"
    [[ -z "$out" ]] || printf '%s\n' "$out" | sed 's/^/     /'
    failed=$((failed + 1))
  fi
}

# The zip: its name carries the version, it holds exactly the three files, and the
# Japanese name is marked UTF-8 so that Windows' own unpacker shows it right.
check_zip() {
  python3 - "$zip" "$version" <<'PY'
import os, sys, zipfile
sys.tracebacklimit = 0
path, version = sys.argv[1], sys.argv[2]
name = os.path.basename(path)
assert name == f"hdim-{version}.zip", f"zip named {name}, want hdim-{version}.zip"
with zipfile.ZipFile(path) as z:
    names = sorted(i.filename for i in z.infolist())
    assert names == sorted(["hdim.exe", "水平寸法.bat", "hdim_readme.txt"]), names
    for i in z.infolist():
        if not i.filename.isascii():
            assert i.flag_bits & 0x800, f"{i.filename}: name not marked UTF-8"
    assert z.testzip() is None, "a member fails its CRC check"
print(name)
PY
}

unpack() {
  mkdir -p "$dir" && python3 -c 'import sys, zipfile; zipfile.ZipFile(sys.argv[1]).extractall(sys.argv[2])' "$zip" "$dir"
}

# hdim.exe: static (no MinGW runtime DLL), stripped, a Unicode GUI program, icon,
# version resource carrying the project version, manifest, under 1 MB.
check_exe() {
  local exe="$dir/hdim.exe"
  x86_64-w64-mingw32-objdump -p "$exe" >"$root/objdump.txt" || return 1
  python3 - "$exe" "$version" "$root/objdump.txt" <<'PY'
import re, struct, sys
sys.tracebacklimit = 0
exe, version = sys.argv[1], sys.argv[2]
dump = open(sys.argv[3]).read()
data = open(exe, "rb").read()
problems = []
dlls = re.findall(r"DLL Name: (\S+)", dump)
foreign = [d for d in dlls if re.match(r"(lib|.*gcc|.*stdc\+\+|.*pthread)", d, re.I)]
if foreign:
    problems.append(f"needs MinGW runtime DLLs {foreign}")
if "(Windows GUI)" not in dump:
    problems.append("not a Windows GUI program")
characteristics = int(re.search(r"^Characteristics\s+0x([0-9a-f]+)", dump, re.M).group(1), 16)
pe = struct.unpack_from("<I", data, 0x3C)[0]
coff_symbols = struct.unpack_from("<I", data, pe + 4 + 12)[0]
if coff_symbols or not characteristics & 0x200 or b".debug_" in data:
    problems.append("not stripped")
imports = set(re.findall(r"\s\d+\s+(\w+)$", dump, re.M))
if not {"CreateWindowExW", "MessageBoxW"} <= imports or {"CreateWindowExA", "MessageBoxA"} & imports:
    problems.append("not a Unicode (W) program")
types = {int(t, 16) for t in re.findall(r"^[0-9a-f]{3}   Entry: ID: (0x[0-9a-f]+)", dump, re.M)}
for code, what in [(3, "icon"), (14, "icon group"), (16, "version resource"), (24, "manifest")]:
    if code not in types:
        problems.append(f"no {what}")
at = data.find(struct.pack("<I", 0xFEEF04BD))
want = [int(p) for p in (version.split(".") + ["0", "0", "0"])[:4]]
if at < 0:
    problems.append("no fixed version info")
else:
    ms, ls = struct.unpack_from("<II", data, at + 8)
    got = [ms >> 16, ms & 0xFFFF, ls >> 16, ls & 0xFFFF]
    if got != want:
        problems.append(f"file version {got}, want {want}")
if version.encode("utf-16-le") not in data:
    problems.append("version text not in the version resource")
if b"Microsoft.Windows.Common-Controls" not in data:
    problems.append("manifest without Common Controls 6")
if len(data) >= 1_000_000:
    problems.append(f"{len(data)} bytes, not under 1 MB")
if problems:
    sys.exit("; ".join(problems))
print(f"{len(data)} bytes, imports {', '.join(dlls)}")
PY
}

# The batch file as Jw_cad reads it: code page 932, CR LF, the directives in order,
# then hdim.exe called directly so that Jw_cad waits for it.
check_bat() {
  python3 - "$dir/水平寸法.bat" <<'PY'
import re, sys
sys.tracebacklimit = 0
raw = open(sys.argv[1], "rb").read()
text = raw.decode("cp932")  # strict: raises on bytes that are not code page 932
assert not raw.startswith(b"\xef\xbb\xbf"), "starts with a UTF-8 byte-order mark"
assert raw.endswith(b"\r\n"), "last line not ended by CR LF"
assert raw.count(b"\n") == raw.count(b"\r\n") == raw.count(b"\r"), "a line end other than CR LF"
lines = text[:-2].split("\r\n")
m = re.fullmatch(r"REM (\S.*)", lines[0])
assert m and not m.group(1).startswith("#") and not m.group(1).isascii(), f"first line {lines[0]!r}: no description"
assert lines[1] == "@echo off", f"second line {lines[1]!r}"
directives = [l for l in lines if l.startswith("REM #")]
keys = [re.match(r"REM #(jww|cd|e|\d)", l).group(1) if re.match(r"REM #(jww|cd|e|\d)", l) else l for l in directives]
assert keys == ["jww", "cd", "1", "2", "3", "e"], f"directives {keys}"
assert lines[2:2 + len(directives)] == directives, "directives not together after @echo off"
for n, l in zip("123", directives[2:5]):
    p = re.fullmatch(rf"REM #{n}%d (\S.*してください)", l)
    assert p and not p.group(1).isascii(), f"prompt {l!r}"
rest = [l for l in lines[2 + len(directives):] if l.strip()]
assert rest == ["hdim.exe"], f"after the directives {rest}"
print(lines[0])
PY
}

check_readme() {
  python3 - "$dir/hdim_readme.txt" "$version" <<'PY'
import sys
sys.tracebacklimit = 0
raw, version = open(sys.argv[1], "rb").read(), sys.argv[2]
assert raw.startswith(b"\xef\xbb\xbf"), "no UTF-8 byte-order mark"
text = raw[3:].decode("utf-8")
assert raw.endswith(b"\r\n") and raw.count(b"\n") == raw.count(b"\r\n") == raw.count(b"\r"), "a line end other than CR LF"
assert "@VERSION@" not in text, "version placeholder left"
assert f"バージョン {version}" in text, f"no バージョン {version}"
for word in ["インストール", "使い方", "hdim.dat", "アンインストール", "ライセンス", "水平寸法.bat"]:
    assert word in text, f"says nothing of {word}"
print(f"{len(text.splitlines())} lines")
PY
}

# Jw_cad's part: the batch file's #cd has it write JWC_TEMP.TXT into the batch
# file's folder, in code page 932, with the three indicated points.
play_host() {
  "$jwhost" prepare "$dir" --p1 0,0 --p2 3640,0 --p3 1820,1500 >/dev/null &&
    cp "$dir/JWC_TEMP.TXT" "$root/host.txt" && echo "$(wc -l <"$dir/JWC_TEMP.TXT") lines"
}

# Runs in this shell, not in a check's subshell, so that an interrupt finds host_pid.
run_ok() {
  local rc
  JWHOST_WINEPREFIX="$prefix" "$jwhost" run "$dir" --ok >"$root/run.log" 2>&1 &
  host_pid=$!
  wait "$host_pid"
  rc=$?
  host_pid=""
  return $rc
}

# The answer: the file rewritten (code page 932, CR LF) with the current layer, the
# two extension lines and the dimension line as lines of four numbers, the value text
# "3640" on a "cs" line above the dimension line; the settings saved beside the exe.
check_answer() {
  python3 - "$dir/JWC_TEMP.TXT" "$root/host.txt" "$dir/hdim.dat" <<'PY'
import os, re, sys
sys.tracebacklimit = 0
answer, host, dat = sys.argv[1:4]
raw = open(answer, "rb").read()
assert raw != open(host, "rb").read(), "JWC_TEMP.TXT not rewritten"
text = raw.decode("cp932")
assert raw.endswith(b"\r\n") and raw.count(b"\n") == raw.count(b"\r\n"), "a line end other than CR LF"
lines = text[:-2].split("\r\n")
assert "lg0" in lines, "no layer group line"
number = r"-?\d+(?:\.\d+)?(?:E-?\d+)?"
segments = [tuple(map(float, l.split())) for l in lines if re.fullmatch(rf"{number}( {number}){{3}}", l)]
for want in [(0, 200, 0, 1700), (3640, 200, 3640, 1700), (0, 1500, 3640, 1500)]:
    assert any(all(abs(a - b) < 1e-9 for a, b in zip(s, want)) for s in segments), f"no line {want}"
cs = [l for l in lines if l.startswith("cs ")]
assert len(cs) == 1 and cs[0].endswith('"3640'), f"value text lines {cs}"
assert float(cs[0].split()[2]) > 1500, f"value text not above the dimension line: {cs[0]}"
assert os.path.exists(dat) and open(dat, "rb").read(3) == b"\xef\xbb\xbf", "settings file not written"
print(f"{len(lines)} lines, {len(segments)} lines of four numbers, {cs[0]}")
PY
}

step "zip" check_zip
step "unpack into '$dir'" unpack
step "hdim.exe" check_exe
step "batch file" check_bat
step "read-me" check_readme
step "host writes JWC_TEMP.TXT" play_host
run_ok
run_rc=$?
run_report() { cat "$root/run.log"; return "$run_rc"; }
step "hdim.exe under Wine, OK pressed" run_report
step "answer" check_answer

if ((failed)); then
  echo "release test: $failed check(s) failed ($((SECONDS - started)) s)"
  exit 1
fi
echo "release test passed ($((SECONDS - started)) s)"
