#!/usr/bin/env bash
# Usage: tools/jwhost_e2e.sh [JWHOST] [HDIM_EXE]
# End to end under Wine: Cancel leaves the host's exchange file byte for byte as it
# was (ANSI and UTF-8) and writes no settings file; OK answers with the dimension,
# which jwhost renders. Skipped, with a message, when hdim.exe has not been built.
# JWHOST defaults to the linux-debug preset's, built if need be.
set -euo pipefail
cd "$(dirname "$0")/.."
hdim=${2:-build/mingw-release/command/hdim.exe}

if [ ! -f "$hdim" ]; then
  echo "SKIPPED: no $hdim (build it: cmake --preset mingw-release && cmake --build --preset mingw-release --target hdim)"
  exit 0
fi
source tools/lib/e2e.sh
hdim_jwhost "${1:-}"
e2e_begin jwhost

for enc in ansi utf8; do
  dir=$root/cancel-$enc
  flag=(); [ "$enc" = utf8 ] && flag=(--utf8)
  "$jwhost" prepare "$dir" --p1 10,20 --p2 3650,20 --p3 1800,1500 --angle 5 "${flag[@]}" >/dev/null
  cp "$hdim" "$dir/"
  cp "$dir/JWC_TEMP.TXT" "$root/before.txt"
  out=$("$jwhost" run "$dir" --cancel) && rc=0 || rc=$?
  echo "$out" | sed 's/^/     /'
  check "cancel ($enc): hdim.exe ended by itself with exit code 0" test "$rc" = 0
  check "cancel ($enc): the exchange file is byte for byte as the host wrote it" cmp -s "$root/before.txt" "$dir/JWC_TEMP.TXT"
  check "cancel ($enc): reported unchanged" grep -q '^JWC_TEMP.TXT: unchanged$' <<<"$out"
  check "cancel ($enc): no settings file written" test ! -e "$dir/hdim.dat"
done

dir=$root/ok
"$jwhost" prepare "$dir" --p1 0,0 --p2 3640,0 --p3 1820,1500 >/dev/null
cp "$hdim" "$dir/"
cp "$dir/JWC_TEMP.TXT" "$root/host.txt"
out=$("$jwhost" run "$dir" --ok) && rc=0 || rc=$?
echo "$out" | sed 's/^/     /'
check "ok: hdim.exe ended by itself with exit code 0" test "$rc" = 0
check "ok: the exchange file holds the answer" grep -q '^JWC_TEMP.TXT: rewritten with [0-9]* lines$' <<<"$out"
check "ok: the settings file is written" test -s "$dir/hdim.dat"
"$jwhost" render "$dir/JWC_TEMP.TXT" --input "$root/host.txt" -o "$root/ok.svg" >/dev/null
check "ok: the value text 3640 is drawn" grep -q '>3640</text>' "$root/ok.svg"
check "ok: extension lines, dimension line and arrow wings are drawn" \
  test "$(grep -c '<line class="line"' "$root/ok.svg")" -ge 7

e2e_summary "jwhost e2e"
