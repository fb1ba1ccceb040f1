#!/usr/bin/env bash
# Usage: tools/release.sh
# Builds the release package a Jw_cad user downloads: dist/hdim-VERSION.zip with
# hdim.exe (static, stripped), the Jw_cad batch file 水平寸法.bat (code page 932,
# CR LF) and readme.txt (Japanese, UTF-8 with the mark, CR LF).
set -euo pipefail
cd "$(dirname "$0")/.."
tools/setup.sh

version=$(sed -n 's/^project(hdim VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
[ -n "$version" ] || { echo "release: no project version in CMakeLists.txt" >&2; exit 1; }

cmake --preset mingw-release >/dev/null
cmake --build --preset mingw-release -j"$(nproc)" --target hdim

stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
x86_64-w64-mingw32-strip -o "$stage/hdim.exe" build/mingw-release/command/hdim.exe
# Jw_cad reads its batch files in the Japanese code page with CR LF line ends.
sed 's/$/\r/' command/release/hdim.bat.txt | iconv -f UTF-8 -t CP932 > "$stage/水平寸法.bat"
{ printf '\xEF\xBB\xBF'; sed "s/@VERSION@/$version/g; s/\$/\r/" command/release/readme.txt; } > "$stage/readme.txt"

mkdir -p dist
zip="dist/hdim-$version.zip"
rm -f "$zip"
# Python's zipfile marks non-ASCII names as UTF-8, which Windows' own unpacker honours.
python3 - "$zip" "$stage" <<'PY'
import os, sys, zipfile
out, stage = sys.argv[1], sys.argv[2]
with zipfile.ZipFile(out, "w", zipfile.ZIP_DEFLATED) as z:
    for name in ["hdim.exe", "水平寸法.bat", "readme.txt"]:
        z.write(os.path.join(stage, name), name)
PY
size=$(stat -c %s "$stage/hdim.exe")
echo "release: $zip (hdim.exe $size bytes)"
