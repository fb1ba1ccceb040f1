#!/usr/bin/env bash
# Usage: tools/demo.sh [--exe hdim|vdim|adim]   (as root, or a user once tools/setup.sh has run; sudo works too)
# Plays the host for one dimension and draws it: installs what is missing, builds
# jwhost (Linux) and the command (Windows; hdim.exe unless --exe names vdim or adim),
# writes the host's exchange file, runs the command under Wine pressing OK, and renders
# the answer to out/demo.svg and out/demo.png (out/demo-vdim.svg ... for the others).
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/lib/owner.sh
source tools/lib/build.sh
trap 'hdim_give_back build out' EXIT
name=hdim
if [ "${1:-}" = --exe ] && [ $# = 2 ]; then
  name=${2%.exe}
elif [ $# != 0 ]; then
  echo "usage: tools/demo.sh [--exe hdim|vdim|adim]" >&2
  exit 2
fi
case "$name" in hdim | vdim | adim) ;; *) echo "demo: no command $name (hdim, vdim or adim)" >&2; exit 2 ;; esac
out=out/demo
[ "$name" = hdim ] || out=out/demo-$name

tools/setup.sh  # needs root only when something is missing

# The presets' own build folders (tools/test.sh reuses them), only the two programs.
echo "building jwhost (Linux) and $name.exe (Windows)..."
hdim_jwhost
hdim_build mingw-release "$name"

# The command's folder: the exe and the exchange file beside it, as the host has it.
run=$out-run
rm -rf "$run"
mkdir -p "$run"
cp "build/mingw-release/command/$name.exe" "$run/"
# Two points 3640 apart along the axis (and 910 across it), the dimension line through the third.
"$jwhost" prepare "$run" --p1 0,0 --p2 3640,910 --p3 1820,2400
cp "$run/JWC_TEMP.TXT" "$out-host.txt"

"$jwhost" run "$run" --exe "$name" --ok
cp "$run/JWC_TEMP.TXT" "$out-answer.txt"

"$jwhost" render "$out-answer.txt" --input "$out-host.txt" -o "$out.svg" --png "$out.png"

cat <<MSG

The host's file:        $(pwd)/$out-host.txt
The command's answer:   $(pwd)/$out-answer.txt
The dimension, drawn:   $(pwd)/$out.svg
                        $(pwd)/$out.png
Try your own (DIR holding a copy of $name.exe):
  $jwhost prepare DIR --p1 X,Y --p2 X,Y --p3 X,Y [--angle DEG] [--scale S]
  cp DIR/JWC_TEMP.TXT host.txt
  $jwhost run DIR --exe $name    (the dialog on your display; --ok or --cancel to press for you)
  $jwhost render DIR/JWC_TEMP.TXT --input host.txt -o OUT.svg --png OUT.png
MSG
