#!/usr/bin/env bash
# Usage: tools/demo.sh [--exe NAME] [--chain]
#        (as root, or a user once tools/setup.sh has run; sudo works too)
# Plays the host for one dimension and draws it: installs what is missing, builds
# jwhost (Linux) and the command (Windows; the table of kinds' first command unless --exe
# names another: python3 tools/kinds.py exes), writes the host's exchange file with the
# points its row gives for a demo, runs the command under Wine pressing OK, and renders the
# answer to out/demo.svg and out/demo.png (out/demo-NAME.svg ... for the others).
#   --chain     the row's chain: for a linear command five points with dots (●) at the
#               ends, one span too short for its dots and so drawn with them outside
#               (out/demo-chain.png for the first command, out/demo-NAME-chain.png ...)
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/lib/owner.sh
source tools/lib/build.sh
trap 'hdim_give_back build out' EXIT
mapfile -t commands < <(python3 tools/kinds.py exes)
usage() {
  echo "usage: tools/demo.sh [--exe $(IFS='|'; echo "${commands[*]}")] [--chain]" >&2
  exit 2
}
name=${commands[0]} chain=0
while [ $# != 0 ]; do
  case "$1" in
    --exe) [ $# -ge 2 ] || usage; name=${2%.exe}; shift 2 ;;
    --chain) chain=1; shift ;;
    *) usage ;;
  esac
done
[[ " ${commands[*]} " == *" $name "* ]] || { echo "demo: no command $name (${commands[*]})" >&2; exit 2; }
demo=points
[ "$chain" = 0 ] || demo=chain
mapfile -t demo_points < <(python3 tools/kinds.py get "$name" "demo.$demo" 2>/dev/null)
((${#demo_points[@]})) || { echo "demo: $name has no $demo in its row of command/kinds.json" >&2; exit 2; }
out=out/demo
[ "$name" = "${commands[0]}" ] || out=out/demo-$name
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
points=(--points "${#demo_points[@]}")
for k in "${!demo_points[@]}"; do points+=("--p$((k + 1))" "${demo_points[k]}"); done
if [ "$chain" = 1 ]; then
  # Settings as a user leaves them: ● at both ends, the host's current text type.
  { printf '\xef\xbb\xbf'; printf '%s\r\n' 50 50 7 7 0 3 2 1 "" "" 0.5 2 2 3 15 2 0 0 0 0 0 0; } >"$run/$name.dat"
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
