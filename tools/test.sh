#!/usr/bin/env bash
# Usage: tools/test.sh [STAGE...]        (default: all, what CI runs)
# Builds and runs the tests, one stage at a time or all of them in this order:
#   setup    install what is missing (tools/setup.sh; root only when something is)
#   format   clang-format finds nothing to change in the tracked *.cpp and *.h
#   unit     preset linux-debug with -Werror: everything built, ctest
#   asan     preset linux-asan: the test programs under AddressSanitizer + UBSan
#   windows  preset mingw-release with -Werror: the test programs under Wine, code page 932
#   e2e      the real exes under Wine: tools/e2e.sh, tools/family_e2e.sh (the circle commands,
#            chains, the options of a row), tools/selection_e2e.sh (rows from a selection),
#            tools/awkward_e2e.sh and tools/jwhost_e2e.sh (the host stand-in
#            from linux-debug), tools/input_e2e.sh, tools/quick_e2e.sh (the quick form, /q),
#            tools/window_e2e.sh (close requests during message boxes, the window's place, the
#            focus, a sibling's first run)
#   release  tools/release_test.sh: the zip from build/mingw-release, unpacked and run
#   fuzz     tools/fuzz.sh 60: every reader of outside input under libFuzzer
#   all      every stage above
# Each preset is built once; later stages reuse it. Without root, a stage runs once
# the machine is set up.
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/lib/wine.sh
source tools/lib/owner.sh
hdim_at_exit 'hdim_give_back build dist'
jobs=$(nproc)
all_stages=(setup format unit asan windows e2e release fuzz)
fuzz_seconds=60

stage_setup() { tools/setup.sh; }

stage_format() {
  local files
  if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    mapfile -t files < <(git ls-files '*.cpp' '*.h')
  else
    mapfile -t files < <(find util exchange command tools tests fuzz -name '*.cpp' -o -name '*.h')
  fi
  clang-format --dry-run --Werror "${files[@]}"
  echo "format: ${#files[@]} files as .clang-format has them"
}

declare -A configured
configure() {  # preset; once per run
  [[ -n "${configured[$1]:-}" ]] || cmake --preset "$1" -DHDIM_WERROR=ON >/dev/null
  configured[$1]=1
}

stage_unit() {
  configure linux-debug
  cmake --build --preset linux-debug -j"$jobs"
  ctest --preset linux-debug -j"$jobs"
}

# Only the test programs: tools and benchmarks were built and checked by the unit stage.
stage_asan() {
  configure linux-asan
  local suites
  mapfile -t suites < <(cmake --build --preset linux-asan --target help | grep -o '\b[a-z]*_tests\b' | sort -u)
  cmake --build --preset linux-asan -j"$jobs" --target "${suites[@]}"
  ctest --preset linux-asan -j"$jobs"
}

build_windows() {
  configure mingw-release
  cmake --build --preset mingw-release -j"$jobs"
}

# The Windows code paths (code page 932, wide paths) exercised under a Japanese Wine.
wine_ready() {
  hdim_wine_up display
  export HDIM_WINE_READY=1
  local acp
  acp=$(wine build/mingw-release/tools/dlgprobe.exe acp | tr -d '\r')
  [[ "$acp" == 932 ]] || { echo "Wine's ANSI code page is $acp, not 932" >&2; return 1; }
}

stage_windows() {
  build_windows
  wine_ready
  local exe failed=0
  for exe in build/mingw-release/tests/*_tests.exe; do
    echo "== $(basename "$exe") under Wine"
    wine "$exe" --gtest_brief=1 || failed=1
  done
  ((failed == 0)) || { echo "unit tests failed under Wine" >&2; return 1; }
}

# The end-to-end scripts build jwhost (tools/lib/build.sh) in the preset configured here.
stage_e2e() {
  build_windows
  configure linux-debug
  wine_ready
  tools/e2e.sh build/mingw-release
  tools/family_e2e.sh build/mingw-release
  tools/selection_e2e.sh build/mingw-release
  tools/awkward_e2e.sh build/mingw-release
  tools/jwhost_e2e.sh "" build/mingw-release/command/hdim.exe
  tools/input_e2e.sh build/mingw-release
  tools/quick_e2e.sh build/mingw-release
  tools/window_e2e.sh build/mingw-release
}

stage_release() {
  build_windows
  configure linux-debug
  HDIM_RELEASE_BUILD=build/mingw-release tools/release_test.sh
}

stage_fuzz() { tools/fuzz.sh "$fuzz_seconds"; }

stages=("$@")
((${#stages[@]})) || stages=(all)
run=()
for s in "${stages[@]}"; do
  case "$s" in
    all) run+=("${all_stages[@]}") ;;
    setup | format | unit | asan | windows | e2e | release | fuzz) run+=("$s") ;;
    *) echo "usage: tools/test.sh [setup|format|unit|asan|windows|e2e|release|fuzz|all]..." >&2; exit 2 ;;
  esac
done
# Any stage but format needs the machine set up; say so once, before building.
[[ " ${run[*]} " == *" setup "* ]] || [[ "${run[*]}" == format ]] || tools/setup.sh

for s in "${run[@]}"; do
  started=$SECONDS
  echo "==== stage $s"
  "stage_$s"
  echo "==== stage $s passed ($((SECONDS - started)) s)"
done
echo "test stages passed: ${run[*]}"
