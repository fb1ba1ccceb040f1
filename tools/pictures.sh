#!/usr/bin/env bash
# Usage: tools/pictures.sh      (as tools/demo.sh: root, or a user once tools/setup.sh has run)
# Redraws the README's renderings in docs/ from tools/demo.sh's answers:
#   docs/demo.png         hdim's dimension (tools/demo.sh)
#   docs/family.png       the five commands side by side, each labelled (tools/demo.sh --exe NAME)
#   docs/demo-chain.png   a chain of five points with dots (tools/demo.sh --chain)
# The dialog's pictures come from tools/screenshot.sh.
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/lib/owner.sh
source tools/lib/build.sh
trap 'hdim_give_back build out docs' EXIT
font=/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc  # Debian's fonts-noto-cjk

for args in "--exe hdim" "--exe vdim" "--exe adim" "--exe rdim" "--exe ddim" "--chain"; do
  echo "tools/demo.sh $args"
  tools/demo.sh $args >/dev/null
done
hdim_jwhost

render() {  # prefix of the answer and host files in out/, pixels, png
  "$jwhost" render "$1-answer.txt" --input "$1-host.txt" --size "$2" -o "$1-$2.svg" --png "$3" >/dev/null
}
render out/demo 1000 docs/demo.png
render out/demo-chain 1000 docs/demo-chain.png

tiles=()
for entry in "demo|hdim.exe 水平寸法" "demo-vdim|vdim.exe 垂直寸法" "demo-adim|adim.exe 斜め寸法" \
  "demo-rdim|rdim.exe 半径寸法" "demo-ddim|ddim.exe 直径寸法"; do
  IFS='|' read -r prefix label <<<"$entry"
  render "out/$prefix" 360 "out/$prefix-tile.png"
  tiles+=(-label "$label" "out/$prefix-tile.png")
done
montage -font "$font" -pointsize 18 "${tiles[@]}" -tile 5x1 -geometry 360x360+10+6 docs/family.png
echo "wrote docs/demo.png, docs/family.png ($(identify -format '%wx%h' docs/family.png)), docs/demo-chain.png"
