#!/usr/bin/env bash
# Usage: tools/screenshot.sh [BUILD_DIR] [OUT]   (defaults: build/mingw-release, docs/dialog.png)
# Pictures the dialog as a user sees it: hdim.exe in a Wine desktop on a virtual
# display, with a host file that has text types and a current text type.
# Needs the Windows build (cmake --preset mingw-release && cmake --build --preset mingw-release).
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/mingw-release}
out=${2:-docs/dialog.png}
source tools/lib/wine.sh
source tools/lib/cases.sh
hdim_wine_up display
dir=$(mktemp -d "/tmp/hdim 画面.XXXXXX")
hdim_at_exit 'rm -rf "$dir"'
cp "$build/command/hdim.exe" "$dir/"
{ host_text_types; printf '%s\r\n' "cn3" "hp1 0 0" "hp2 100 20" "hp3 50 50"; } >"$dir/JWC_TEMP.TXT"

(cd "$dir" && exec wine explorer /desktop=hdim,600x540 hdim.exe) &
shown=$!
w=""
for _ in $(seq 150); do
  w=$(hdim_window) && [[ -n "$w" ]] && break
  sleep 0.2
done
[[ -n "$w" ]] || { echo "the dialog did not open" >&2; exit 1; }
sleep 2  # let it paint
mkdir -p "$(dirname "$out")"
import -window "$w" "$out"
wineserver -k
wait "$shown" 2>/dev/null || true
echo "wrote $out ($(identify -format '%wx%h' "$out"))"
