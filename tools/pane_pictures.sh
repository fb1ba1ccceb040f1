#!/usr/bin/env bash
# Usage: tools/pane_pictures.sh [BUILD_DIR] [OUT_DIR]   (defaults build/mingw-release, out/pane)
# Pictures the dialog with its preview pane open on the small and narrow things a user must
# decide, each as the host would start the command (jwhost prepare), in a Wine desktop:
#   row.png      hdim: a plan's row at 1:100, 28 spans of 910 and 455 and one of 300, text
#                type 2, the narrow texts raised, with the overall row
#   angle.png    angdim: a 2 degree angle at 1:50, legs 20 m long, the arc at 1.2 m
#   circle.png   rdim: an R300 column at 1:100
#   arc.png      arcdim: a short arc at 1:50
# Needs the Windows build and jwhost (built here when missing).
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/mingw-release}
out=${2:-out/pane}
source tools/lib/build.sh
source tools/lib/wine.sh
hdim_jwhost
hdim_wine_up display
mkdir -p "$out"
probe=$(realpath "$build/tools/dlgprobe.exe")

shoot() {  # name exe jwhost-prepare-arguments...
  local name=$1 exe=$2 dir w="" shown
  shift 2
  dir=$(mktemp -d "/tmp/hdim-pane.XXXXXX")
  cp "$build/command/$exe.exe" "$dir/"
  "$jwhost" prepare "$dir" --exe "$exe" --pane "$@" >/dev/null
  (cd "$dir" && exec wine explorer /desktop=pane,1280x720 "$exe.exe") &
  shown=$!
  for _ in $(seq 150); do
    w=$(hdim_window) && [[ -n "$w" ]] && break
    sleep 0.2
  done
  [[ -n "$w" ]] || { echo "$name: the dialog did not open" >&2; return 1; }
  # A first run: the host's current text type chosen, as a user does once.
  wine explorer /desktop=pane "$probe" --title "$(python3 tools/kinds.py get "$exe" caption)" select TextType 0 \
    >/dev/null 2>&1 || true
  sleep 2  # let it paint
  import -window "$w" "$out/$name.png"
  wineserver -k
  wait "$shown" 2>/dev/null || true
  rm -rf "$dir"
  echo "wrote $out/$name.png ($(identify -format '%wx%h' "$out/$name.png"))"
}

row=(--p1 0,0 --p2 910,0 --p3 0,-1500)
x=910
for n in $(seq 4 30); do
  x=$((x + (n % 2 ? 910 : 455)))
  row+=(--p$n $x,0)
done
row+=(--p31 $((x + 300)),0)
shoot row hdim "${row[@]}" --scale 100 --text-type 2 --raise-narrow --overall-row 8
shoot angle angdim --p1 0,0 --p2 20000,0 --p3 19987.82,697.96 --p4 1200,20 --points 4 --scale 50 --text-type 3
shoot circle rdim --p1 0,0 --p2 212.13,212.13 --points 2 --scale 100 --text-type 3
shoot arc arcdim --p1 0,0 --p2 1000,0 --p3 996.19,87.16 --p4 1100,50 --points 4 --scale 50 --text-type 3
