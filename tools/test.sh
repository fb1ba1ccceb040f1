#!/usr/bin/env bash
# Usage: tools/test.sh
# Sets up the machine, then builds and runs every test: natively, under the
# sanitizers, and cross-compiled for Windows under Wine.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/setup.sh
jobs=$(nproc)

cmake --preset linux-debug -DHDIM_WERROR=ON >/dev/null
cmake --build --preset linux-debug -j"$jobs"
ctest --preset linux-debug -j"$jobs"

# The unit suite again under AddressSanitizer and UndefinedBehaviorSanitizer.
# Only the test programs: tools and benchmarks were built and checked above.
cmake --preset linux-asan -DHDIM_WERROR=ON >/dev/null
mapfile -t suites < <(cmake --build --preset linux-asan --target help | grep -o '\b[a-z]*_tests\b' | sort -u)
cmake --build --preset linux-asan -j"$jobs" --target "${suites[@]}"
ctest --preset linux-asan -j"$jobs"

# Windows: the same tests cross-compiled, run under Wine with a Japanese system, so
# that the Windows code paths (code page 932, wide paths) are the ones exercised;
# then hdim.exe's dialog end to end on a virtual display.
cmake --preset mingw-release -DHDIM_WERROR=ON >/dev/null
cmake --build --preset mingw-release -j"$jobs"
win=build/mingw-release
source tools/lib/wine.sh
hdim_wine_up display
export HDIM_WINE_READY=1
acp=$(wine "$win/tools/dlgprobe.exe" acp | tr -d '\r')
[[ "$acp" == 932 ]] || { echo "Wine's ANSI code page is $acp, not 932" >&2; exit 1; }
failed=0
for exe in "$win"/tests/*_tests.exe; do
  echo "== $(basename "$exe") under Wine"
  wine "$exe" --gtest_brief=1 || failed=1
done
((failed == 0)) || { echo "unit tests failed under Wine" >&2; exit 1; }
tools/e2e.sh "$win"

# Every reader of outside input under libFuzzer, briefly (longer runs: tools/fuzz.sh).
tools/fuzz.sh 60

echo "all test stages passed"
