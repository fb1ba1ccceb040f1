#!/usr/bin/env bash
# Usage: tools/make-icon.sh
# Draws hdim.exe's icon (a horizontal dimension between two extension lines) into
# command/hdim.ico at 48, 32 and 16 pixels. Needs ImageMagick.
set -euo pipefail
cd "$(dirname "$0")/.."
/usr/bin/convert -size 64x64 xc:none \
  -fill '#c0dcc0' -stroke '#2f5f2f' -strokewidth 2 -draw 'roundrectangle 2,2 61,61 10,10' \
  -stroke '#1f3f8f' -strokewidth 5 -draw 'line 14,14 14,52' -draw 'line 50,14 50,52' \
  -strokewidth 4 -draw 'line 14,26 50,26' \
  -stroke none -fill '#1f3f8f' -draw 'polygon 14,26 28,18 28,34' -draw 'polygon 50,26 36,18 36,34' \
  -fill '#c03030' -draw 'circle 14,52 14,46' -draw 'circle 50,52 50,46' \
  -define icon:auto-resize=48,32,16 command/hdim.ico
