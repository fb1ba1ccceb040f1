#!/usr/bin/env bash
# Usage: tools/bench.sh [--runs N] [--entities N] [--floor FLOOR.cpp] [--gen GEN.py] [ROW...]
# Builds linux-release and mingw-release and measures whole processes against a
# floor or a peer in the same run, alternating the two, and prints medians and
# ratios. Rows (default: all):
#   read    jwdump --summary vs the reading floor (floor FILE --reps 1 --one-pass), the
#           file of --entities entities in code page 932, then 10k/100k to show growth
#   wine    jwdump.exe --summary under Wine (persistent wineserver) vs native jwdump,
#           Wine's own start (a run on a missing file) taken off; then readstages per
#           stage in both builds (the same program, to show where one loses)
#   window  hdim.exe from process start to its visible dialog vs bench_window.exe, a
#           minimal static Win32 window, and vs bench_controls.exe, the dialog's controls
#           alone (the platform's cost of them), under the same Wine on a virtual display
#   quick   hdim.exe /q with saved settings, from process start to the answer written (the
#           process's end) vs bench_quick_floor.exe, a minimal static Win32 program that
#           reads the same host file and writes the same answer, under the same Wine
#   write   1,000,000 S_Line + SaveTempFile vs a to_chars + one-write floor
#           (tests/bench/write_bench), peak memory against the answer's size
# The floor and the generator default to ../shared/bench from the checkout's root;
# scratch files go to build/bench.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
runs=5
entities=1000000
# The benchmark floor lives in shared/ beside the checkout.
shared=$root/../shared/bench
floor_src=$shared/floor.cpp
gen=$shared/gen_exchange.py
rows=()
while (($#)); do
  case $1 in
    --runs) runs=$2; shift 2 ;;
    --entities) entities=$2; shift 2 ;;
    --floor) floor_src=$2; shift 2 ;;
    --gen) gen=$2; shift 2 ;;
    read | wine | window | quick | write) rows+=("$1"); shift ;;
    *) echo "bench.sh: unknown argument $1" >&2; exit 2 ;;
  esac
done
((${#rows[@]})) || rows=(read wine window quick write)
for f in "$floor_src" "$gen"; do
  [[ -f $f ]] || { echo "bench.sh: no $f (shared/bench beside the checkout, or --floor/--gen)" >&2; exit 1; }
done
want() { [[ " ${rows[*]} " == *" $1 "* ]]; }

work=$root/build/bench
mkdir -p "$work"
lin=$root/build/linux-release
win=$root/build/mingw-release

# ---- builds: only the targets the rows need ----
if want read || want wine || want write; then
  cmake --preset linux-release >/dev/null
  cmake --build --preset linux-release -j2 --target jwdump readstages write_bench >/dev/null
  g++ -std=c++20 -O2 -o "$work/floor" "$floor_src"
fi
windows_targets=()
want wine && windows_targets+=(jwdump readstages)
want window && windows_targets+=(readstages hdim bench_window bench_controls)
want quick && windows_targets+=(readstages hdim bench_quick_floor)
if ((${#windows_targets[@]})); then
  cmake --preset mingw-release >/dev/null
  cmake --build --preset mingw-release -j2 --target "${windows_targets[@]}" >/dev/null
fi

data() {  # entities -> path of a code page 932 file, generated once
  local f=$work/x${1}_cp932.txt
  [[ -s $f ]] || python3 "$gen" "$1" "$f" --enc cp932 >/dev/null 2>&1
  echo "$f"
}

# ---- timing: /usr/bin/time of whole processes, "wall cpu rss_kB" per run ----
timed() {  # file-for-results command...
  local out=$1
  shift
  /usr/bin/time -f "%e %U %S %M" -o "$work/time.txt" "$@" >/dev/null 2>&1 || true
  # the last line: a failing command (the run on a missing file) adds one in front
  tail -n 1 "$work/time.txt" | awk '{ printf "%s %.3f %s\n", $1, $2 + $3, $4 }' >>"$out"
}

# Prints the medians of a result file: wall, cpu, rss.
median() {
  python3 - "$1" <<'EOF'
import statistics, sys
rows = [list(map(float, l.split())) for l in open(sys.argv[1]) if l.strip()]
print(" ".join("%g" % statistics.median(c) for c in zip(*rows)))
EOF
}

ratio() { python3 -c "import sys; a, b = float(sys.argv[1]), float(sys.argv[2]); print('%.2f' % (a / b) if b else 'n/a')" "$1" "$2"; }

# ---- read: jwdump --summary vs the floor ----
if want read; then
  echo "== read: jwdump --summary vs floor --one-pass (medians of $runs alternating runs)"
  for n in "$entities" 100000 10000; do
    f=$(data "$n")
    rm -f "$work/r_floor" "$work/r_jw"
    for ((i = 0; i < runs; i++)); do
      timed "$work/r_floor" "$work/floor" "$f" --reps 1 --one-pass
      timed "$work/r_jw" "$lin/tools/jwdump" --summary "$f"
    done
    read -r fw fc fm < <(median "$work/r_floor")
    read -r jw jc jm < <(median "$work/r_jw")
    size=$(stat -c %s "$f")
    echo "  $n entities ($((size / 1000)) kB): wall ${jw}s vs ${fw}s = $(ratio "$jw" "$fw")x," \
      "cpu ${jc}s vs ${fc}s = $(ratio "$jc" "$fc")x, peak RSS $(ratio "$((jm * 1024))" "$size")x the file" \
      "(floor $(ratio "$((fm * 1024))" "$size")x), cpu per MB $(ratio "$jc" "$(ratio "$size" 1000000)")s"
  done
fi

# ---- Wine rows share a private prefix and a persistent wineserver ----
if want wine || want window || want quick; then
  source tools/lib/wine.sh
  if want window || want quick; then hdim_wine_up display; else hdim_wine_up; fi
  wineserver -k 2>/dev/null || true  # the server of the set-up, which ends when idle
  wineserver -w 2>/dev/null || true
  wineserver -p                      # one that stays: Wine's start is then what it is for a user
  wine "$win/tools/readstages.exe" 2>/dev/null || true  # the first start fills Wine's caches
fi

if want wine; then
  f=$(data "$entities")
  echo "== wine: jwdump.exe --summary under Wine vs native jwdump (medians of $runs alternating runs)"
  rm -f "$work/w_start" "$work/w_win" "$work/w_nat"
  for ((i = 0; i < runs; i++)); do
    timed "$work/w_start" wine "$win/tools/jwdump.exe" --summary "$work/missing.txt"
    timed "$work/w_win" wine "$win/tools/jwdump.exe" --summary "$f"
    timed "$work/w_nat" "$lin/tools/jwdump" --summary "$f"
  done
  read -r sw sc _ < <(median "$work/w_start")
  read -r ww wc _ < <(median "$work/w_win")
  read -r nw nc _ < <(median "$work/w_nat")
  nets=$(python3 -c "print('%.3f' % ($ww - $sw))")
  netc=$(python3 -c "print('%.3f' % ($wc - $sc))")
  echo "  Wine's start ${sw}s; jwdump.exe ${ww}s, native ${nw}s:" \
    "wall $(ratio "$nets" "$nw")x, cpu $(ratio "$netc" "$nc")x native with Wine's start taken off"
  echo "  readstages, the same program in both builds (ms, median of 3 in-process repetitions):"
  nat=$("$lin/tools/readstages" "$f" --reps 3)
  wst=$(wine "$win/tools/readstages.exe" "$f" --reps 3 | tr -d '\r')
  for stage in read decode open; do
    a=$(awk -v s=$stage '$1 == s { print $2 }' <<<"$wst")
    b=$(awk -v s=$stage '$1 == s { print $2 }' <<<"$nat")
    echo "    $stage: Windows build ${a} ms, native ${b} ms = $(ratio "$a" "$b")x"
  done
fi

# ---- window: start to visible window ----
if want window; then
  echo "== window: hdim.exe start to its dialog vs bench_window.exe and bench_controls.exe (medians of $runs alternating runs)"
  dir=$work/window
  rm -rf "$dir"
  mkdir -p "$dir"
  cp "$win/command/hdim.exe" "$win/tests/bench_window.exe" "$win/tests/bench_controls.exe" "$dir/"
  printf '%s\r\n' "hk 0" "hs 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1" "hcw 2 2.5 3 3.5 4 5 6 7 8 10" \
    "hch 2 2.5 3 3.5 4 5 6 7 8 10" "hcd 0 0 0 0 0 0 0 0 0 0" "hcc 1 2 3 4 5 6 7 8 9 1" "cn3" \
    "hp1 0 0" "hp2 100 0" "hp3 50 50" >"$dir/JWC_TEMP.orig"
  shown() {  # exe caption -> seconds from start until a window with the caption is visible
    cp "$dir/JWC_TEMP.orig" "$dir/JWC_TEMP.TXT"
    local t0 t1 pid
    t0=$EPOCHREALTIME
    (cd "$dir" && exec wine "$1") >/dev/null 2>&1 &
    pid=$!
    # a tight poll: each look costs one xdotool start, nothing more
    until xdotool search --onlyvisible --name "$2" >/dev/null 2>&1; do
      ((${EPOCHREALTIME%.*} - ${t0%.*} < 30)) || break
    done
    t1=$EPOCHREALTIME
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    python3 -c "print('%.3f' % ($t1 - $t0))"
  }
  rm -f "$work/s_hdim" "$work/s_min" "$work/s_ctl"
  for ((i = 0; i < runs; i++)); do
    shown hdim.exe Vemra >>"$work/s_hdim"
    shown bench_window.exe BenchWindow >>"$work/s_min"
    shown bench_controls.exe BenchControls >>"$work/s_ctl"
  done
  h=$(median "$work/s_hdim")
  m=$(median "$work/s_min")
  c=$(median "$work/s_ctl")
  echo "  hdim.exe ${h}s, minimal window ${m}s: $(ratio "$h" "$m")x;" \
    "the dialog's controls alone ${c}s: $(ratio "$h" "$c")x"
fi

# ---- quick: a /q run from start to its answer ----
if want quick; then
  echo "== quick: hdim.exe /q from start to the answer written vs bench_quick_floor.exe (medians of $runs alternating runs)"
  dir=$work/quick
  rm -rf "$dir"
  mkdir -p "$dir"
  cp "$win/command/hdim.exe" "$win/tests/bench_quick_floor.exe" "$dir/"
  printf '%s\r\n' "hk 0" "hs 100 100 100 100 100 100 100 100 100 100 100 100 100 100 100 100" \
    "hcw 2 2.5 3 3.5 4 5 6 7 8 10" "hch 2 2.5 3 3.5 4 5 6 7 8 10" "hcd 0 0 0 0 0 0 0 0 0 0" \
    "hcc 1 2 3 4 5 6 7 8 9 1" "cn3" "hp1 0 0" "hp2 3640 910" "hp3 1820 2400" >"$dir/JWC_TEMP.orig"
  # settings as the dialog saves them: text type 2, the rest the first run's
  { printf '\xef\xbb\xbf'; printf '%s\r\n' 50 50 0 0 2 3 2 1 "" "" 0.5 2 2 3 15 2 0 0 0 0 0 0 0 100 0 0 0 3640 0 1820 1500; } \
    >"$dir/hdim.dat"
  cp "$dir/JWC_TEMP.orig" "$dir/JWC_TEMP.TXT"
  wine "$dir/hdim.exe" /q
  cp "$dir/JWC_TEMP.TXT" "$dir/ANSWER.TXT"
  cmp -s "$dir/ANSWER.TXT" "$dir/JWC_TEMP.orig" && { echo "bench.sh: hdim.exe /q did not answer" >&2; exit 1; }
  cp "$dir/JWC_TEMP.orig" "$dir/JWC_TEMP.TXT"
  wine "$dir/bench_quick_floor.exe"
  cmp -s "$dir/ANSWER.TXT" "$dir/JWC_TEMP.TXT" || { echo "bench.sh: the floor's answer differs" >&2; exit 1; }
  rm -f "$work/q_hdim" "$work/q_floor"
  for ((i = 0; i < runs; i++)); do
    cp "$dir/JWC_TEMP.orig" "$dir/JWC_TEMP.TXT"
    timed "$work/q_hdim" wine "$dir/hdim.exe" /q
    cmp -s "$dir/ANSWER.TXT" "$dir/JWC_TEMP.TXT" || {
      echo "bench.sh: hdim.exe /q answered otherwise in run $((i + 1)):" >&2
      diff "$dir/ANSWER.TXT" "$dir/JWC_TEMP.TXT" | head -n 6 >&2
      exit 1
    }
    cp "$dir/JWC_TEMP.orig" "$dir/JWC_TEMP.TXT"
    timed "$work/q_floor" wine "$dir/bench_quick_floor.exe"
  done
  read -r qw qc _ < <(median "$work/q_hdim")
  read -r fw fc _ < <(median "$work/q_floor")
  echo "  hdim.exe /q ${qw}s, the floor ${fw}s: wall $(ratio "$qw" "$fw")x, cpu $(ratio "$qc" "$fc")x (at most 1.3x wanted)"
fi

# ---- write: the answer vs the to_chars + one-write floor ----
if want write; then
  echo "== write: 1,000,000 S_Line + SaveTempFile vs to_chars + one write (medians of $runs repetitions)"
  "$lin/tests/write_bench" --benchmark_filter='BM_WriteAnswer|BM_Floor/fsync:1/shortest:0' \
    --benchmark_repetitions="$runs" --benchmark_format=json 2>/dev/null >"$work/write.json"
  python3 - "$work/write.json" <<'EOF'
import json, statistics, sys
rows = json.load(open(sys.argv[1]))["benchmarks"]
runs = {}
for r in rows:
    if r.get("run_type") != "iteration":
        continue
    runs.setdefault(r["run_name"], []).append(r)
med = lambda name, key: statistics.median(r[key] for r in runs[name])
floor = "BM_Floor/fsync:1/shortest:0/iterations:5"
for name in sorted(n for n in runs if n.startswith("BM_WriteAnswer")):
    enc = "UTF-8" if "utf8:1" in name else "ANSI"
    print("  %s: wall %.0f ms vs %.0f ms = %.2fx, cpu %.2fx; peak heap %.2fx the answer (buffer %.2fx),"
          " peak RSS %.2fx, extra while saving %.2fx"
          % (enc, med(name, "real_time"), med(floor, "real_time"), med(name, "real_time") / med(floor, "real_time"),
             med(name, "cpu_time") / med(floor, "cpu_time"), med(name, "peak_x_answer"),
             med(name, "buffer_MB") / med(name, "answer_MB"), med(name, "rss_peak_x_answer"),
             med(name, "save_x_answer")))
EOF
fi
