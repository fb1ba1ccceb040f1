#!/usr/bin/env bash
# Usage: tools/demo.sh [--exe NAME] [--chain | --row | --pick | --selection]
#        (as root, or a user once tools/setup.sh has run; sudo works too)
# Plays the host for one dimension and draws it: installs what is missing, builds
# jwhost (Linux) and the command (Windows; the table of kinds' first command unless --exe
# names another: python3 tools/kinds.py exes), writes the host's exchange file with the
# points its row gives for a demo, runs the command under Wine pressing OK, and renders the
# answer to out/demo.svg and out/demo.png (out/demo-NAME.svg ... for the others).
#   --chain     the row's chain: for a linear command five points with dots (●) at the
#               ends, one span too short for its dots and so drawn with them outside
#               (out/demo-chain.png for the first command, out/demo-NAME-chain.png ...)
#   --row       a plan's row at 1:100 for a linear command: 910 | 455 | 910 | 910 | 455 under
#               2.5 mm value texts, wider than the room between their arrows; drawn as it
#               comes (out/demo-row.png) and with the overall row and raised narrow texts on
#               (out/demo-row-options.png; out/demo-NAME-row... for the others)
#   --pick      for a radius, diameter, angle or arc-length command, its picked form: the
#               circle, arc or lines the user picked in the host, drawn faintly behind
#               (out/demo-NAME-pick.png)
#   --selection a plan's row from a selection, for a command with a selection form (hdim,
#               vdim): grid lines, a wall outline with two jogs and columns selected, the
#               row placed by one point below them, the command started with /s as its
#               batch file's exe line starts it; the overall row and raised narrow texts on
#               (out/demo-selection.png, the selection drawn in grey; out/demo-vdim-selection...)
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/lib/owner.sh
source tools/lib/build.sh
trap 'hdim_give_back build out' EXIT
mapfile -t commands < <(python3 tools/kinds.py exes)
usage() {
  echo "usage: tools/demo.sh [--exe $(IFS='|'; echo "${commands[*]}")] [--chain | --row | --pick | --selection]" >&2
  exit 2
}
name=${commands[0]} chain=0 switches=""
while [ $# != 0 ]; do
  case "$1" in
    --exe) [ $# -ge 2 ] || usage; name=${2%.exe}; shift 2 ;;
    --chain) chain=1; shift ;;
    --row) chain=row; shift ;;
    --pick) chain=pick; shift ;;
    --selection) chain=selection; shift ;;
    *) usage ;;
  esac
done
[[ " ${commands[*]} " == *" $name "* ]] || { echo "demo: no command $name (${commands[*]})" >&2; exit 2; }
demo=points
[ "$chain" = 1 ] && demo=chain
if [ "$chain" = row ]; then
  [ "$(python3 tools/kinds.py get "$name" geometry)" = Linear ] ||
    { echo "demo: --row is for a linear command, not $name" >&2; exit 2; }
  # The walls' faces along the axis, the row 10 mm above them.
  demo_points=("0,0" "910,0" "1800,1000" "1365,0" "2275,0" "3185,0" "3640,0")
elif [ "$chain" = pick ]; then
  # jwhost prepare's own options: the clicks and the entities picked at them.
  mapfile -t demo_points < <(python3 tools/kinds.py get "$name" demo.pick 2>/dev/null)
  demo=pick
elif [ "$chain" = selection ]; then
  [ "$(python3 tools/kinds.py get "$name" selection)" = True ] ||
    { echo "demo: --selection is for a command with a selection form (hdim, vdim), not $name" >&2; exit 2; }
  # Grid lines past the outline's near face, the outline with two jogs towards the row,
  # columns on the grid, a label; the row 15 mm below (for vdim the plan turned).
  selection=(--line 0,6000,0,-900 --line 910,-900,910,6000 --line 2730,6000,2730,-900 --line 3640,-900,3640,6000
    --line 5460,6000,5460,-900 --line 0,0,1820,0 --line 1820,0,1820,-455 --line 1820,-455,4550,-455
    --line 4550,-455,4550,0 --line 4550,0,5460,0 --line 5460,0,5460,5000 --line 5460,5000,0,5000
    --line 0,5000,0,0 --circle 910,2500,150 --circle 3640,2500,150 --point 2730,2500)
  demo_points=("2730,-2400")
  if [ "$name" != "${commands[0]}" ]; then
    for k in "${!selection[@]}"; do
      [[ ${selection[k]} == --* ]] && continue
      IFS=, read -r -a v <<<"${selection[k]}"
      if ((${#v[@]} == 4)); then selection[k]="${v[1]},${v[0]},${v[3]},${v[2]}"
      elif ((${#v[@]} == 3)); then selection[k]="${v[1]},${v[0]},${v[2]}"
      else selection[k]="${v[1]},${v[0]}"; fi
    done
    demo_points=("-2400,2730")
  fi
else
  mapfile -t demo_points < <(python3 tools/kinds.py get "$name" "demo.$demo" 2>/dev/null)
fi
((${#demo_points[@]})) || { echo "demo: $name has no $demo in its row of command/kinds.json" >&2; exit 2; }
out=out/demo
[ "$name" = "${commands[0]}" ] || out=out/demo-$name
[ "$chain" = 1 ] && out=$out-chain
[ "$chain" = row ] && out=$out-row
[ "$chain" = pick ] && out=$out-pick
[ "$chain" = selection ] && out=$out-selection

tools/setup.sh  # needs root only when something is missing

# The presets' own build folders (tools/test.sh reuses them), only the two programs.
echo "building jwhost (Linux) and $name.exe (Windows)..."
hdim_jwhost
hdim_build mingw-release "$name"

# The command's folder: the exe and the exchange file beside it, as the host has it; the
# answer rendered to OUT.svg and OUT.png.
demo_run() {  # OUT [more jwhost prepare options]
  local out=$1 run=$1-run
  shift
  rm -rf "$run"
  mkdir -p "$run"
  cp "build/mingw-release/command/$name.exe" "$run/"
  points=(--points "${#demo_points[@]}")
  for k in "${!demo_points[@]}"; do points+=("--p$((k + 1))" "${demo_points[k]}"); done
  [ "$chain" = pick ] && points=("${demo_points[@]}")
  if [ "$chain" = 1 ]; then
    # Settings as a user leaves them: ● at both ends, the host's current text type.
    { printf '\xef\xbb\xbf'; printf '%s\r\n' 50 50 7 7 0 3 2 1 "" "" 0.5 2 2 3 15 2 0 0 0 0 0 0; } >"$run/$name.dat"
  fi
  if [ "$chain" = row ] || [ "$chain" = selection ]; then
    # Line arrows, the host's current text type (2: 2.5 mm), no decimals.
    { printf '\xef\xbb\xbf'; printf '%s\r\n' 50 50 0 0 0 0 2 1 "" "" 0.5 2 2 3 15 2 0 0 0 0 0 0; } >"$run/$name.dat"
  fi
  "$jwhost" prepare "$run" "${points[@]}" "$@"
  cp "$run/JWC_TEMP.TXT" "$out-host.txt"
  "$jwhost" run "$run" --exe "$name" ${switches:+--switch "$switches"} --ok
  cp "$run/JWC_TEMP.TXT" "$out-answer.txt"
  "$jwhost" render "$out-answer.txt" --input "$out-host.txt" -o "$out.svg" --png "$out.png"
}
if [ "$chain" = row ]; then
  demo_run "$out" --text-type 2
  demo_run "$out-options" --text-type 2 --exe "$name" --overall-row 8 --raise-narrow
  echo "The same row with the overall row and raised narrow texts: $(pwd)/$out-options.png"
elif [ "$chain" = selection ]; then
  switches=/s
  demo_run "$out" --text-type 2 --exe "$name" --overall-row 8 --raise-narrow "${selection[@]}"
else
  demo_run "$out"
fi

cat <<MSG

The host's file:        $(pwd)/$out-host.txt
The command's answer:   $(pwd)/$out-answer.txt
The dimension, drawn:   $(pwd)/$out.svg
                        $(pwd)/$out.png
Try your own (DIR holding a copy of $name.exe):
  $jwhost prepare DIR --p1 X,Y --p2 X,Y --p3 X,Y [--pN X,Y ...] [--points N] [--angle DEG] [--scale S]
                  [--pick-circle N:X,Y,R | --pick-arc N:X,Y,R,START,END | --pick-line N:X1,Y1,X2,Y2]
  cp DIR/JWC_TEMP.TXT host.txt
  $jwhost run DIR --exe $name    (the dialog on your display; --ok or --cancel to press for you)
  $jwhost render DIR/JWC_TEMP.TXT --input host.txt -o OUT.svg --png OUT.png
MSG
