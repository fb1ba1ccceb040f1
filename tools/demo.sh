#!/usr/bin/env bash
# Usage: tools/demo.sh [--exe hdim|vdim|adim|rdim|ddim] [--chain]
#        (as root, or a user once tools/setup.sh has run; sudo works too)
# Plays the host for one dimension and draws it: installs what is missing, builds
# jwhost (Linux) and the command (Windows; hdim.exe unless --exe names another),
# writes the host's exchange file, runs the command under Wine pressing OK, and renders
# the answer to out/demo.svg and out/demo.png (out/demo-vdim.svg ... for the others).
#   rdim, ddim  a circle's centre and a point on it (out/demo-rdim.png, out/demo-ddim.png)
#   --chain     a chain of five points with dots (●) at the ends, one span too short for
#               its dots and so drawn with them outside (out/demo-chain.png for hdim,
#               out/demo-vdim-chain.png ...); hdim, vdim and adim only
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/lib/owner.sh
source tools/lib/build.sh
trap 'hdim_give_back build out' EXIT
usage() {
  echo "usage: tools/demo.sh [--exe hdim|vdim|adim|rdim|ddim] [--chain]" >&2
  exit 2
}
name=hdim chain=0
while [ $# != 0 ]; do
  case "$1" in
    --exe) [ $# -ge 2 ] || usage; name=${2%.exe}; shift 2 ;;
    --chain) chain=1; shift ;;
    *) usage ;;
  esac
done
case "$name" in
  hdim | vdim | adim) ;;
  rdim | ddim) [ "$chain" = 0 ] || { echo "demo: --chain is for hdim, vdim and adim" >&2; exit 2; } ;;
  *) echo "demo: no command $name (hdim, vdim, adim, rdim or ddim)" >&2; exit 2 ;;
esac
out=out/demo
[ "$name" = hdim ] || out=out/demo-$name
[ "$chain" = 0 ] || out=$out-chain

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
if [ "$chain" = 1 ]; then
  # Points 1, 2, 4 and 5 measured, the dimension line through point 3; from point 2 to
  # point 4 only 200 (2 mm on paper at 1:100), less than the two dots take.
  if [ "$name" = vdim ]; then
    points=(--p1 "0,0" --p2 "455,1820" --p3 "1500,910" --p4 "455,2020" --p5 "0,4550")
  else
    points=(--p1 "0,0" --p2 "1820,455" --p3 "910,1500" --p4 "2020,455" --p5 "4550,0")
  fi
  # Settings as a user leaves them: ● at both ends, the host's current text type.
  { printf '\xef\xbb\xbf'; printf '%s\r\n' 50 50 7 7 0 3 2 1 "" "" 0.5 2 2 3 15 2 0 0 0 0 0 0; } >"$run/$name.dat"
elif [ "$name" = rdim ] || [ "$name" = ddim ]; then
  # The circle's centre, and a point on it 3000 away.
  points=(--p1 "0,0" --p2 "1800,2400" --points 2)
else
  # Two points 3640 apart along the axis (and 910 across it), the dimension line through the third.
  points=(--p1 "0,0" --p2 "3640,910" --p3 "1820,2400")
fi
"$jwhost" prepare "$run" "${points[@]}"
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
  $jwhost prepare DIR --p1 X,Y --p2 X,Y --p3 X,Y [--pN X,Y ...] [--points N] [--angle DEG] [--scale S]
  cp DIR/JWC_TEMP.TXT host.txt
  $jwhost run DIR --exe $name    (the dialog on your display; --ok or --cancel to press for you)
  $jwhost render DIR/JWC_TEMP.TXT --input host.txt -o OUT.svg --png OUT.png
MSG
