#!/usr/bin/env bash
# Usage: tools/release_test.sh [ZIP]
# Tests the release package as a Jw_cad user gets it: builds it with tools/release.sh
# (or takes ZIP), checks each command's exe (hdim, vdim, adim), the batch files' and the
# read-me's bytes (tools/checks/*.py), unpacks the zip into a fresh folder with a
# Japanese name and a blank, plays the host there (JWC_TEMP.TXT beside the batch files,
# as their #cd has Jw_cad write it), runs each exe once under Wine on a private virtual
# display, presses OK and checks its answer.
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

check_bat() { python3 tools/checks/bat.py "$dir/$1" "$2" "$3"; }  # file exe description

check_readme() { python3 tools/checks/readme.py "$dir/dim_readme.txt" "$version"; }

# Jw_cad's part: the batch file's #cd has it write JWC_TEMP.TXT into the batch
# file's folder, in code page 932, with the three indicated points.
play_host() {  # p1 p2 p3
  "$jwhost" prepare "$dir" --p1 "$1" --p2 "$2" --p3 "$3" >/dev/null &&
    cp "$dir/JWC_TEMP.TXT" "$root/host.txt" && echo "$(wc -l <"$dir/JWC_TEMP.TXT") lines"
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

check_answer() {  # name "x1 y1 x2 y2" (the two extension lines and the dimension line)
  python3 tools/checks/answer.py "$dir/JWC_TEMP.TXT" "$root/host.txt" "$dir/$1.dat" "$2" "$3" "$4"
}

check "zip" check_zip
check "unpack into '$dir'" unpack
check "read-me" check_readme
# Each command: exe, title, batch file, description, the three points, and the answer's
# two extension lines and dimension line at the host's scale of 1:100.
commands=(
  "hdim|Vemra－水平寸法線の作図|水平寸法.bat|水平寸法線の作図|0,0|3640,0|1820,1500|0 200 0 1700|3640 200 3640 1700|0 1500 3640 1500"
  "vdim|Vemra－垂直寸法線の作図|垂直寸法.bat|垂直寸法線の作図|0,0|0,3640|-1500,1820|-200 0 -1700 0|-200 3640 -1700 3640|-1500 0 -1500 3640"
  "adim|Vemra－斜め寸法線の作図|斜め寸法.bat|斜め寸法線の作図|0,0|2184,2912|-600,1700|-160 120 -1360 1020|2024 3032 824 3932|-1200 900 984 3812"
)
for command in "${commands[@]}"; do
  IFS='|' read -r name title bat description p1 p2 p3 ext1 ext2 line <<<"$command"
  check "$name.exe" check_exe "$name" "$title"
  check "$bat" check_bat "$bat" "$name.exe" "$description"
  check "$name: host writes JWC_TEMP.TXT" play_host "$p1" "$p2" "$p3"
  run_ok "$name"
  run_rc=$?
  run_report() { cat "$root/run.log"; return "$run_rc"; }
  check "$name.exe under Wine, OK pressed" run_report
  check "$name: answer" check_answer "$name" "$ext1" "$ext2" "$line"
done

e2e_summary "release test"
