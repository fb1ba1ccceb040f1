#!/usr/bin/env bash
# Usage: tools/release.sh
# Builds the package a Jw_cad user downloads: dist/hdim-VERSION.zip with hdim.exe
# (static, stripped, with icon, manifest and version resource), the Jw_cad batch file
# 水平寸法.bat (code page 932, CR LF) and hdim_readme.txt (Japanese, UTF-8 with the
# mark, CR LF). The version is the CMake project version, taken from the configured
# build so that the exe, the zip's name and the read-me cannot disagree.
#   HDIM_RELEASE_BUILD  build folder (default build/mingw-release, the preset's own,
#                       which tools/test.sh builds too: the exe does not depend on the tests)
#   HDIM_DIST           output folder (default dist)
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/lib/owner.sh
tools/setup.sh

build=${HDIM_RELEASE_BUILD:-build/mingw-release}
dist=${HDIM_DIST:-dist}
trap 'hdim_give_back "$build" "$dist"' EXIT
# A folder configured already (perhaps with its tests) is built as it is.
[[ -f "$build/CMakeCache.txt" ]] || cmake --preset mingw-release -B "$build" >/dev/null
cmake --build "$build" -j"$(nproc)" --target hdim

version=$(sed -n 's/^#define HDIM_VERSION_TEXT "\(.*\)"$/\1/p' "$build/command/hdim_version.h")
[[ "$version" =~ ^[0-9]+(\.[0-9]+)*$ ]] || { echo "release: no usable project version ('$version')" >&2; exit 1; }

stage=$(mktemp -d)
trap 'rm -rf "$stage"; hdim_give_back "$build" "$dist"' EXIT
exe="$stage/hdim.exe"
x86_64-w64-mingw32-strip -o "$exe" "$build/command/hdim.exe"

# A user's PC has none of MinGW's runtime DLLs: refuse an exe that needs one.
if LC_ALL=C x86_64-w64-mingw32-objdump -p "$exe" | grep -iE 'DLL Name: *(lib|.*gcc|.*stdc\+\+|.*pthread)'; then
  echo "release: hdim.exe is not static (it needs the DLLs above)" >&2
  exit 1
fi
size=$(stat -c %s "$exe")
((size < 1000000)) || { echo "release: hdim.exe is $size bytes, not under 1 MB" >&2; exit 1; }

# Jw_cad reads its batch files in the Japanese code page with CR LF line ends.
sed 's/\r$//; s/$/\r/' command/release/hdim.bat.txt | iconv -f UTF-8 -t CP932 >"$stage/水平寸法.bat"
{
  printf '\xEF\xBB\xBF'
  sed "s/\r\$//; s/@VERSION@/$version/g; s/\$/\r/" command/release/readme.txt
} >"$stage/hdim_readme.txt"

mkdir -p "$dist"
zip="$dist/hdim-$version.zip"
rm -f "$zip"
# Python's zipfile marks non-ASCII names as UTF-8, which Windows' own unpacker honours.
python3 - "$zip" "$stage" <<'PY'
import os, sys, zipfile
out, stage = sys.argv[1], sys.argv[2]
with zipfile.ZipFile(out, "w", zipfile.ZIP_DEFLATED) as z:
    for name in ["hdim.exe", "水平寸法.bat", "hdim_readme.txt"]:
        z.write(os.path.join(stage, name), name)
PY
echo "release: $zip (hdim.exe $size bytes)"
