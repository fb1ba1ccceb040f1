#!/usr/bin/env bash
# Usage: tools/pictures.sh      (as tools/demo.sh: root, or a user once tools/setup.sh has run)
# Redraws the README's renderings in docs/ from tools/demo.sh's answers:
#   docs/demo.png         the first command's dimension (tools/demo.sh)
#   docs/family.png       every command of the table of kinds side by side, each labelled
#                         with its exe and its first batch file (tools/demo.sh --exe NAME),
#                         and below a command that has one its picked form, labelled with
#                         that batch file (tools/demo.sh --exe NAME --pick)
#   docs/demo-chain.png   a chain of five points with dots (tools/demo.sh --chain)
#   docs/demo-row.png     a plan's row at 1:100 as it comes and with the overall row and
#                         raised narrow texts, one above the other (tools/demo.sh --row)
#   docs/demo-selection.png  a plan's row from a selection (tools/demo.sh --selection)
# The dialog's pictures come from tools/screenshot.sh.
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/lib/owner.sh
source tools/lib/build.sh
trap 'hdim_give_back build out docs' EXIT
font=/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc  # Debian's fonts-noto-cjk

mapfile -t commands < <(python3 tools/kinds.py exes)
for name in "${commands[@]}"; do
  echo "tools/demo.sh --exe $name"
  tools/demo.sh --exe "$name" >/dev/null
  if python3 tools/kinds.py get "$name" demo.pick >/dev/null 2>&1; then
    echo "tools/demo.sh --exe $name --pick"
    tools/demo.sh --exe "$name" --pick >/dev/null
  fi
done
echo "tools/demo.sh --chain"
tools/demo.sh --chain >/dev/null
echo "tools/demo.sh --row"
tools/demo.sh --row >/dev/null
echo "tools/demo.sh --selection"
tools/demo.sh --selection >/dev/null
hdim_jwhost

render() {  # prefix of the answer and host files in out/, pixels, png
  "$jwhost" render "$1-answer.txt" --input "$1-host.txt" --size "$2" -o "$1-$2.svg" --png "$3" >/dev/null
}
render out/demo 1000 docs/demo.png
render out/demo-chain 1000 docs/demo-chain.png
render out/demo-selection 1000 docs/demo-selection.png
render out/demo-row 900 out/demo-row-tile.png
render out/demo-row-options 900 out/demo-row-options-tile.png
montage -font "$font" -pointsize 18 -label "options off" out/demo-row-tile.png \
  -label "全体寸法 + 狭い区間の寸法値を上げる" out/demo-row-options-tile.png -tile 1x2 -geometry 900x+10+6 docs/demo-row.png

tiles=() picked=()
for name in "${commands[@]}"; do
  prefix=demo-$name
  [ "$name" = "${commands[0]}" ] && prefix=demo
  bat=$(python3 tools/kinds.py batches | grep "|$name|" | head -n 1 | cut -d'|' -f1)
  render "out/$prefix" 360 "out/$prefix-tile.png"
  tiles+=(-label "$name.exe ${bat%.bat}" "out/$prefix-tile.png")
  # The picked form under the point form; its batch file is the row's that picks.
  if [ -f "out/demo-$name-pick-answer.txt" ]; then
    bat=$(python3 -c 'import sys; sys.path.insert(0, "tools"); import kinds
print(next(b["file"] for b, r in kinds.batches() if r["exe"] == sys.argv[1] and any(b.get("picks", []))))' "$name")
    render "out/demo-$name-pick" 360 "out/demo-$name-pick-tile.png"
    picked+=(-label "$name.exe ${bat%.bat}" "out/demo-$name-pick-tile.png")
  else
    picked+=(-label "" null:)
  fi
done
montage -font "$font" -pointsize 18 "${tiles[@]}" "${picked[@]}" -tile "${#commands[@]}x2" -geometry 360x360+10+6 \
  docs/family.png
echo "wrote docs/demo.png, docs/family.png ($(identify -format '%wx%h' docs/family.png)), docs/demo-chain.png," \
  "docs/demo-row.png, docs/demo-selection.png"
