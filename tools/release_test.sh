#!/usr/bin/env bash
# Usage: tools/release_test.sh [ZIP]
# Tests the release package as a Jw_cad user gets it: builds it with tools/release.sh
# (or takes ZIP), checks every command's exe, every batch file's and the read-me's bytes
# against the table of kinds (tools/checks/*.py), unpacks the zip into a fresh folder with
# a Japanese name and a blank, plays the host there (JWC_TEMP.TXT beside the batch files,
# as their #cd has Jw_cad write it), runs each exe once under Wine on a private virtual
# display, presses OK and checks its answer by its case in tests/data/release_cases.txt;
# then, for each picked form there, once more on the host's file as that pick leaves it, and
# likewise each batch file whose exe line has switches (a row from a selection, /s; the quick
# twins' /q has a test of its own, tools/quick_e2e.sh).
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

check_bat() { python3 tools/checks/bat.py "$dir/$1"; }

check_readme() { python3 tools/checks/readme.py "$dir/dim_readme.txt" "$version" "$zip"; }

# Jw_cad's part: the batch file's #cd has it write JWC_TEMP.TXT into the batch
# file's folder, in code page 932, with the indicated points in number order (and the
# selected entities: "--line X1,Y1,X2,Y2", "--circle X,Y,R", ... as jwhost prepare takes them).
play_host() {  # "X,Y X,Y ... [--line X1,Y1,X2,Y2 ...]" (points 1, 2, ..., then the selection)
  local n=0 p args=() option=""
  for p in $1; do
    if [[ -n "$option" || "$p" == --* ]]; then
      args+=("$p")
      [[ -n "$option" ]] && option="" || option=$p
      continue
    fi
    n=$((n + 1))
    args+=("--p$n" "$p")
  done
  "$jwhost" prepare "$dir" "${args[@]}" --points "$n" >/dev/null &&
    cp "$dir/JWC_TEMP.TXT" "$root/host.txt" && echo "$(wc -l <"$dir/JWC_TEMP.TXT") lines, $n points"
}

# A pick: the host's file as the user's pick leaves it, by jwhost prepare's own options
# (--pick-circle N:X,Y,R ..., the click as point N).
play_pick() {  # "OPTION VALUE ..."
  # shellcheck disable=SC2086  # the options are words
  "$jwhost" prepare "$dir" $1 >/dev/null && cp "$dir/JWC_TEMP.TXT" "$root/host.txt" &&
    echo "$(wc -l <"$dir/JWC_TEMP.TXT") lines, picked: $1"
}

# Runs in this shell, not in a check's subshell, so that an interrupt finds host_pid.
run_ok() {  # name [switch...]
  local rc name=$1 switches=()
  shift
  for s in "$@"; do switches+=(--switch "$s"); done
  "$jwhost" run "$dir" --exe "$name" "${switches[@]}" --ok >"$root/run.log" 2>&1 &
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
# Each batch file as its row of the table of kinds has it.
while IFS='|' read -r bat _; do
  check "$bat" check_bat "$bat"
done < <(python3 tools/kinds.py batches)
# Each command of the table: its exe and title, then its case of tests/data/release_cases.txt
# (the host's points and the answer's value texts and lines at the host's scale of 1:100).
declare -A cases
while IFS='|' read -r name rest; do
  [[ -z "$name" || "$name" == "#"* ]] || cases[$name]=$rest
done < <(sed -e ':a' -e '/\\$/N; s/\\\n//; ta' tests/data/release_cases.txt)
no_case() { echo "no case for $1 in tests/data/release_cases.txt"; return 1; }
run_case() {  # case exe [switch...]
  local label=$1 name=$2
  shift 2
  if [[ -z "${cases[$label]:-}" ]]; then
    check "$label: answer" no_case "$label"
    return
  fi
  IFS='|' read -r points key values side rest <<<"${cases[$label]}"
  IFS='|' read -r -a lines <<<"$rest"
  check "$label: host writes JWC_TEMP.TXT" play_host "$points"
  run_ok "$name" "$@"
  run_rc=$?
  run_report() { cat "$root/run.log"; return "$run_rc"; }
  check "$label: ${name}.exe${*:+ $*} under Wine, OK pressed" run_report
  check "$label: answer" check_answer "$name" "$key" "$values" "$side" "${lines[@]}"
}
while read -r name; do
  check "$name.exe" check_exe "$name" "$(python3 tools/kinds.py get "$name" caption)"
  run_case "$name" "$name"
done < <(python3 tools/kinds.py exes)
# The picked forms ("NAME/pick"): the same exe on a picked circle, arc or pair of lines.
while read -r key; do
  name=${key%/pick}
  IFS='|' read -r options key_ values side rest <<<"${cases[$key]}"
  IFS='|' read -r -a lines <<<"$rest"
  check "$key: host writes JWC_TEMP.TXT with a pick" play_pick "$options"
  run_ok "$name"
  run_rc=$?
  check "$key: $name.exe under Wine, OK pressed" run_report
  check "$key: answer" check_answer "$name" "$key_" "$values" "$side" "${lines[@]}"
done < <(printf '%s\n' "${!cases[@]}" | grep '/pick$' | LC_ALL=C sort)
# Each batch file whose exe line carries switches ("hdim.exe /s", a row from a selection):
# its case by the batch file's name, the exe started as that line starts it.
while IFS='|' read -r bat name _; do
  [[ "$bat" == *（連続）* ]] && continue
  read -r -a exe_line < <(python3 tools/kinds.py bat "$bat" | tail -n 1)
  ((${#exe_line[@]} > 1)) && run_case "$bat" "$name" "${exe_line[@]:1}"
done < <(python3 tools/kinds.py batches)

e2e_summary "release test"
