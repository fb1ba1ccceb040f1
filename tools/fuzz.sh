#!/usr/bin/env bash
# Usage: tools/fuzz.sh [SECONDS] [TARGET...]
# Builds the linux-fuzz preset (clang, libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer) and fuzzes each target in turn, sharing SECONDS
# (default 90) between them. Targets: exchange settings numbers fullwidth dialog.
#
# Seeds come from fuzz/corpus/<target>/ and are never written to; what a run
# learns is kept in build/linux-fuzz/corpus/<target>/ for the next run. A crash
# leaves its input in build/linux-fuzz/artifacts/ and makes the script fail.
#
# Longer runs, for example an hour on the exchange reader alone:
#   tools/fuzz.sh 3600 exchange
# or by hand, with both cores and a run that stops at the first crash:
#   build/linux-fuzz/fuzz/fuzz_exchange -dict=fuzz/exchange.dict -jobs=2 -workers=2 \
#       -max_total_time=3600 build/linux-fuzz/corpus/exchange fuzz/corpus/exchange
# Replay one input: build/linux-fuzz/fuzz/fuzz_exchange FILE
set -euo pipefail
cd "$(dirname "$0")/.."

total=${1:-90}
shift || true
targets=("$@")
((${#targets[@]})) || targets=(exchange settings numbers fullwidth dialog)
per=$((total / ${#targets[@]}))
((per > 0)) || per=1
# Seconds an input may take before it counts as a failure: the dialog answers the user at once.
declare -A input_seconds=([dialog]=2)

if ! command -v clang++ >/dev/null || ! compgen -G "/usr/lib/llvm-*/lib/clang/*/lib/linux/libclang_rt.fuzzer-x86_64.a" >/dev/null; then
  tools/setup.sh
fi
cmake --preset linux-fuzz >/dev/null
cmake --build --preset linux-fuzz -j"$(nproc)" --target $(printf 'fuzz_%s ' "${targets[@]}")

out=build/linux-fuzz
mkdir -p "$out/artifacts"
failed=()
for t in "${targets[@]}"; do
  mkdir -p "$out/corpus/$t"
  args=(-max_total_time="$per" -timeout="${input_seconds[$t]:-10}" -rss_limit_mb=2048 -max_len=65536
        -print_final_stats=1 -artifact_prefix="$out/artifacts/$t-")
  [[ -f fuzz/$t.dict ]] && args+=(-dict="fuzz/$t.dict")
  echo "== fuzz_$t for ${per}s"
  if ! "$out/fuzz/fuzz_$t" "${args[@]}" "$out/corpus/$t" "fuzz/corpus/$t" >"$out/fuzz_$t.log" 2>&1; then
    failed+=("$t")
    grep -E 'ERROR|runtime error|broke an invariant|Test unit written' "$out/fuzz_$t.log" | head -20 || true
  fi
  grep -E '^stat::number_of_executed_units|^Done [0-9]+ runs' "$out/fuzz_$t.log" | tail -1 || true
done

if ((${#failed[@]})); then
  echo "fuzzing found crashes in: ${failed[*]} (inputs in $out/artifacts/, logs in $out/fuzz_*.log)"
  exit 1
fi
echo "fuzzing: ${#targets[@]} targets, ${per}s each, no crash"
