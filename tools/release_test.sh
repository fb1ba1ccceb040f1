#!/usr/bin/env bash
# Usage: tools/release_test.sh [ZIP]
# Tests the release package as a Jw_cad user gets it: builds it with tools/release.sh
# (or takes ZIP), checks the five commands' exes, the eight batch files' and the
# read-me's bytes (tools/checks/*.py), unpacks the zip into a fresh folder with a
# Japanese name and a blank, plays the host there (JWC_TEMP.TXT beside the batch files,
# as their #cd has Jw_cad write it), runs each exe once under Wine on a private virtual
# display, presses OK and checks its answer: hdim, vdim and adim with the five points of
# a chain, rdim and ddim with the two points of a circle.
#   JWHOST  a native tools/jwhost to use (default: the linux-debug preset's, built if need be)
set -uo pipefail
cd "$(dirname "$0")/.." || exit 1

version=$(sed -n 's/^project(hdim VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
[[ -n "$version" ]] || { echo "FAIL no project version in CMakeLists.txt"; exit 1; }
zip=${1:-}
if [[ -z "$zip" ]]; then
  tools/release.sh || { echo "FAIL tools/release.sh"; exit 1; }
  zip="dist/hdim-$version.zip"
fi
[[ -f "$zip" ]] || { echo "FAIL no package $zip"; exit 1; }
source tools/lib/e2e.sh
hdim_jwhost "${JWHOST:-}" || { echo "FAIL no jwhost"; exit 1; }
e2e_begin release
dir="$root/外部変形 テスト"
host_pid=""
# jwhost ends its Xvfb and wineserver itself; this is for an interrupted run.
stop_host() {
  if [[ -n "$host_pid" ]] && kill -0 "$host_pid" 2>/dev/null; then
    for child in $(pgrep -P "$host_pid"); do kill "$child" 2>/dev/null; done
    kill "$host_pid" 2>/dev/null
    wait "$host_pid" 2>/dev/null
  fi
}
hdim_at_exit stop_host
trap 'exit 130' INT TERM

check_zip() { python3 tools/checks/zip.py "$zip" "$version"; }

unpack() {
  mkdir -p "$dir" && python3 -c 'import sys, zipfile; zipfile.ZipFile(sys.argv[1]).extractall(sys.argv[2])' "$zip" "$dir"
}

check_exe() {  # name title
  local exe="$dir/$1.exe"
  LC_ALL=C x86_64-w64-mingw32-objdump -p "$exe" >"$root/objdump.txt" || return 1
  python3 tools/checks/exe.py "$exe" "$version" "$root/objdump.txt" "$2"
}

check_bat() { python3 tools/checks/bat.py "$dir/$1" "$2" "$3" "$4"; }  # file exe description kind

check_readme() { python3 tools/checks/readme.py "$dir/dim_readme.txt" "$version" "$zip"; }

# Jw_cad's part: the batch file's #cd has it write JWC_TEMP.TXT into the batch
# file's folder, in code page 932, with the indicated points in number order.
play_host() {  # "X,Y X,Y ..." (points 1, 2, ...)
  local n=0 p args=()
  for p in $1; do
    n=$((n + 1))
    args+=("--p$n" "$p")
  done
  "$jwhost" prepare "$dir" "${args[@]}" --points "$n" >/dev/null &&
    cp "$dir/JWC_TEMP.TXT" "$root/host.txt" && echo "$(wc -l <"$dir/JWC_TEMP.TXT") lines, $n points"
}

# Runs in this shell, not in a check's subshell, so that an interrupt finds host_pid.
run_ok() {  # name
  local rc
  "$jwhost" run "$dir" --exe "$1" --ok >"$root/run.log" 2>&1 &
  host_pid=$!
  wait "$host_pid"
  rc=$?
  host_pid=""
  return $rc
}

check_answer() {  # name key values side line...
  local name=$1 key=$2 values=$3 side=$4
  shift 4
  python3 tools/checks/answer.py "$dir/JWC_TEMP.TXT" "$root/host.txt" "$dir/$name.dat" "$key" "$values" \
    ${side:+--side "$side"} "$@"
}

check "zip" check_zip
check "unpack into '$dir'" unpack
check "read-me" check_readme
# Each batch file: the exe it runs, its description and which points it asks for.
bats=(
  "水平寸法.bat|hdim.exe|水平寸法線の作図|single"
  "垂直寸法.bat|vdim.exe|垂直寸法線の作図|single"
  "斜め寸法.bat|adim.exe|斜め寸法線の作図|single"
  "水平直列寸法.bat|hdim.exe|水平直列寸法線の作図|chain"
  "垂直直列寸法.bat|vdim.exe|垂直直列寸法線の作図|chain"
  "斜め直列寸法.bat|adim.exe|斜め直列寸法線の作図|chain"
  "半径寸法.bat|rdim.exe|半径寸法線の作図|circle"
  "直径寸法.bat|ddim.exe|直径寸法線の作図|circle"
)
for entry in "${bats[@]}"; do
  IFS='|' read -r bat exe description kind <<<"$entry"
  check "$bat" check_bat "$bat" "$exe" "$description" "$kind"
done
# Each command: title, the host's points, and at the host's scale of 1:100 the answer's
# value texts (their kind and, for a linear one, the dimension line they keep away
# from the measured points) and lines. A chain: points 1, 2, 4 and 5 measured (5 off the
# line of the others for hdim and vdim), point 3 placing the dimension line; an
# extension line from 2 (drawing 200) beyond each point to 2 beyond the dimension line,
# one span per neighbouring pair. A circle: centre, then a point on it at 3-4-5.
commands=(
  "hdim|Vemra－水平寸法線の作図|0,0 3640,0 1820,1500 5460,0 9100,300|cs|3640,1820,3640|0 1500 3640 1500 0 0"
  "|0 200 0 1700|3640 200 3640 1700|5460 200 5460 1700|9100 500 9100 1700"
  "|0 1500 3640 1500|3640 1500 5460 1500|5460 1500 9100 1500"
  "vdim|Vemra－垂直寸法線の作図|0,0 0,3640 -1500,1820 0,5460 -300,9100|cs|3640,1820,3640|-1500 0 -1500 3640 0 0"
  "|-200 0 -1700 0|-200 3640 -1700 3640|-200 5460 -1700 5460|-500 9100 -1700 9100"
  "|-1500 0 -1500 3640|-1500 3640 -1500 5460|-1500 5460 -1500 9100"
  "adim|Vemra－斜め寸法線の作図|0,0 2184,2912 -600,1700 3276,4368 5460,7280|cs|3640,1820,3640|-1200 900 984 3812 0 0"
  "|-160 120 -1360 1020|2024 3032 824 3932|3116 4488 1916 5388|5300 7400 4100 8300"
  "|-1200 900 984 3812|984 3812 2076 5268|2076 5268 4260 8180"
  "rdim|Vemra－半径寸法線の作図|0,0 3000,4000|cr|R5000||0 0 3000 4000"
  "ddim|Vemra－直径寸法線の作図|0,0 3000,4000|co|φ10000||-3000 -4000 3000 4000"
)
# A row that starts with "|" carries on the lines of the row before.
rows=()
for part in "${commands[@]}"; do
  if [[ "$part" == "|"* ]]; then rows[-1]+="$part"; else rows+=("$part"); fi
done
for row in "${rows[@]}"; do
  IFS='|' read -r name title points key values side rest <<<"$row"
  IFS='|' read -r -a lines <<<"$rest"
  check "$name.exe" check_exe "$name" "$title"
  check "$name: host writes JWC_TEMP.TXT" play_host "$points"
  run_ok "$name"
  run_rc=$?
  run_report() { cat "$root/run.log"; return "$run_rc"; }
  check "$name.exe under Wine, OK pressed" run_report
  check "$name: answer" check_answer "$name" "$key" "$values" "$side" "${lines[@]}"
done

e2e_summary "release test"
