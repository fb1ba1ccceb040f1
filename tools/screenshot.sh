#!/usr/bin/env bash
# Usage: tools/screenshot.sh [BUILD_DIR] [OUT]   (defaults: build/mingw-release, docs/dialog.png)
# Pictures the dialog as a user sees it: hdim.exe in a Wine desktop on a virtual
# display, with a host file that has text types and a current text type.
# Needs the Windows build (cmake --preset mingw-release && cmake --build --preset mingw-release).
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/mingw-release}
out=${2:-docs/dialog.png}
source tools/wine-env.sh
hdim_wine_up display
dir=$(mktemp -d "/tmp/hdim 画面.XXXXXX")
trap 'rm -rf "$dir"; hdim_wine_down' EXIT
cp "$build/command/hdim.exe" "$dir/"
printf '%s\r\n' "hk 0" "hs 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1" \
  "hcw 2 2.5 3 3.5 4 5 6 7 8 10" "hch 2 2.5 3 3.5 4 5 6 7 8 10" \
  "hcd 0 0 0.25 0.5 0.5 0.5 1 1 1 1" "hcc 1 2 3 4 5 6 7 8 9 1" \
  "cn3" "hp1 0 0" "hp2 100 20" "hp3 50 50" >"$dir/JWC_TEMP.TXT"

(cd "$dir" && exec wine explorer /desktop=hdim,600x540 hdim.exe) &
shown=$!
w=""
for _ in $(seq 150); do
  w=$(xdotool search --name 'Vemra' 2>/dev/null | tail -n 1) && [[ -n "$w" ]] && break
  sleep 0.2
done
[[ -n "$w" ]] || { echo "the dialog did not open" >&2; exit 1; }
sleep 2  # let it paint
mkdir -p "$(dirname "$out")"
import -window "$w" "$out"
wineserver -k
wait "$shown" 2>/dev/null || true
echo "wrote $out ($(identify -format '%wx%h' "$out"))"
