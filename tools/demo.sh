#!/usr/bin/env bash
# Usage: tools/demo.sh
# Plays the host for one horizontal dimension and draws it: installs what is missing,
# builds jwhost (Linux) and hdim.exe (Windows), writes the host's exchange file,
# runs the command under Wine pressing OK, and renders the answer to out/demo.svg
# and out/demo.png.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc)

if [ "$(id -u)" = 0 ]; then
  tools/setup.sh
  # The "wine" launcher comes with the package of that name, only recommended by wine64.
  command -v wine >/dev/null || DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends wine >/dev/null
else
  echo "not root: skipping tools/setup.sh (run it once as root)"
fi

# Build directories of its own, without the tests: the demo needs two programs only.
echo "building jwhost (Linux) and hdim.exe (Windows)..."
cmake -S . -B build/demo-linux -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
cmake --build build/demo-linux -j"$jobs" --target jwhost >/dev/null
cmake -S . -B build/demo-mingw -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake -DCMAKE_BUILD_TYPE=Release \
  -DBUILD_TESTING=OFF >/dev/null
cmake --build build/demo-mingw -j"$jobs" --target hdim >/dev/null
jwhost=build/demo-linux/tools/jwhost

# The command's folder: hdim.exe and the exchange file beside it, as the host has it.
run=out/demo-run
rm -rf "$run"
mkdir -p "$run"
cp build/demo-mingw/command/hdim.exe "$run/"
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
