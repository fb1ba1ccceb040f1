#!/usr/bin/env bash
# Usage: tools/demo.sh   (as root, or a user once tools/setup.sh has run; sudo works too)
# Plays the host for one horizontal dimension and draws it: installs what is missing,
# builds jwhost (Linux) and hdim.exe (Windows), writes the host's exchange file,
# runs the command under Wine pressing OK, and renders the answer to out/demo.svg
# and out/demo.png.
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/lib/owner.sh
trap 'hdim_give_back build out' EXIT
jobs=$(nproc)

tools/setup.sh  # needs root only when something is missing

# The presets' own build folders (tools/test.sh reuses them), only the two programs.
echo "building jwhost (Linux) and hdim.exe (Windows)..."
[[ -f build/linux-debug/CMakeCache.txt ]] || cmake --preset linux-debug >/dev/null
cmake --build --preset linux-debug -j"$jobs" --target jwhost >/dev/null
[[ -f build/mingw-release/CMakeCache.txt ]] || cmake --preset mingw-release >/dev/null
cmake --build --preset mingw-release -j"$jobs" --target hdim >/dev/null
jwhost=build/linux-debug/tools/jwhost

# The command's folder: hdim.exe and the exchange file beside it, as the host has it.
run=out/demo-run
rm -rf "$run"
mkdir -p "$run"
cp build/mingw-release/command/hdim.exe "$run/"
# Two points 3640 apart along the axis (and 910 across it), the dimension line through the third.
"$jwhost" prepare "$run" --p1 0,0 --p2 3640,910 --p3 1820,2400
cp "$run/JWC_TEMP.TXT" out/demo-host.txt

"$jwhost" run "$run" --ok
cp "$run/JWC_TEMP.TXT" out/demo-answer.txt

"$jwhost" render out/demo-answer.txt --input out/demo-host.txt -o out/demo.svg --png out/demo.png

cat <<MSG

The host's file:        $(pwd)/out/demo-host.txt
The command's answer:   $(pwd)/out/demo-answer.txt
The dimension, drawn:   $(pwd)/out/demo.svg
                        $(pwd)/out/demo.png
Try your own (DIR holding a copy of hdim.exe):
  $jwhost prepare DIR --p1 X,Y --p2 X,Y --p3 X,Y [--angle DEG] [--scale S]
  cp DIR/JWC_TEMP.TXT host.txt
  $jwhost run DIR                (the dialog on your display; --ok or --cancel to press for you)
  $jwhost render DIR/JWC_TEMP.TXT --input host.txt -o OUT.svg --png OUT.png
MSG
