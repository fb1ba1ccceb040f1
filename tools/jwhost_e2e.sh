#!/usr/bin/env bash
# Usage: tools/jwhost_e2e.sh [JWHOST] [HDIM_EXE]
# End to end under Wine: Cancel leaves the host's exchange file byte for byte as it
# was (ANSI and UTF-8) and writes no settings file; OK answers with the dimension,
# which jwhost renders. Skipped, with a message, when hdim.exe has not been built.
set -euo pipefail
cd "$(dirname "$0")/.."
jwhost=${1:-build/linux-debug/tools/jwhost}
hdim=${2:-build/mingw-release/command/hdim.exe}

if [ ! -f "$hdim" ]; then
  echo "SKIPPED: no $hdim (build it: cmake --preset mingw-release && cmake --build --preset mingw-release --target hdim)"
  exit 0
fi
if [ ! -x "$jwhost" ]; then
  echo "no $jwhost (build it: cmake --build --preset linux-debug --target jwhost)" >&2
  exit 1
fi

work=$(mktemp -d /tmp/jwhost_e2e.XXXXXX)
trap 'rm -rf "$work"' EXIT
failures=0
check() {  # check WHAT COMMAND...
  local what=$1; shift
  if "$@"; then echo "ok   $what"; else echo "FAIL $what"; failures=$((failures + 1)); fi
}

for enc in ansi utf8; do
  dir=$work/cancel-$enc
  flag=(); [ "$enc" = utf8 ] && flag=(--utf8)
  "$jwhost" prepare "$dir" --p1 10,20 --p2 3650,20 --p3 1800,1500 --angle 5 "${flag[@]}" >/dev/null
  cp "$hdim" "$dir/"
  cp "$dir/JWC_TEMP.TXT" "$work/before.txt"
  out=$("$jwhost" run "$dir" --cancel) && rc=0 || rc=$?
  echo "$out" | sed 's/^/     /'
  check "cancel ($enc): hdim.exe ended by itself with exit code 0" test "$rc" = 0
  check "cancel ($enc): the exchange file is byte for byte as the host wrote it" cmp -s "$work/before.txt" "$dir/JWC_TEMP.TXT"
  check "cancel ($enc): reported unchanged" grep -q '^JWC_TEMP.TXT: unchanged$' <<<"$out"
  check "cancel ($enc): no settings file written" test ! -e "$dir/hdim.dat"
done

dir=$work/ok
"$jwhost" prepare "$dir" --p1 0,0 --p2 3640,0 --p3 1820,1500 >/dev/null
cp "$hdim" "$dir/"
cp "$dir/JWC_TEMP.TXT" "$work/host.txt"
out=$("$jwhost" run "$dir" --ok) && rc=0 || rc=$?
echo "$out" | sed 's/^/     /'
check "ok: hdim.exe ended by itself with exit code 0" test "$rc" = 0
check "ok: the exchange file holds the answer" grep -q '^JWC_TEMP.TXT: rewritten with [0-9]* lines$' <<<"$out"
check "ok: the settings file is written" test -s "$dir/hdim.dat"
"$jwhost" render "$dir/JWC_TEMP.TXT" --input "$work/host.txt" -o "$work/ok.svg" >/dev/null
check "ok: the value text 3640 is drawn" grep -q '>3640</text>' "$work/ok.svg"
check "ok: extension lines, dimension line and arrow wings are drawn" \
  test "$(grep -c '<line class="line"' "$work/ok.svg")" -ge 7

if ((failures)); then echo "$failures check(s) failed"; exit 1; fi
echo "all checks passed"
