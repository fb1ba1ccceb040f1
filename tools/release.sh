#!/usr/bin/env bash
# Usage: tools/release.sh
# Builds the package a Jw_cad user downloads: dist/hdim-VERSION.zip with every command of
# the table of kinds (command/kinds.json: its exe, static, stripped, with icon, manifest and
# version resource, and its Jw_cad batch files, code page 932, CR LF) and one
# dim_readme.txt (Japanese, UTF-8 with the mark, CR LF) listing them.
# The version is the CMake project version, taken from the configured build so that
# the exe, the zip's name and the read-me cannot disagree.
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
mapfile -t exes < <(python3 tools/kinds.py exes)
mapfile -t bats < <(python3 tools/kinds.py batches | cut -d'|' -f1)
cmake --build "$build" -j"$(nproc)" --target "${exes[@]}"

version=$(sed -n 's/^#define HDIM_VERSION_TEXT "\(.*\)"$/\1/p' "$build/command/hdim/dim_version.h")
[[ "$version" =~ ^[0-9]+(\.[0-9]+)*$ ]] || { echo "release: no usable project version ('$version')" >&2; exit 1; }

stage=$(mktemp -d)
trap 'rm -rf "$stage"; hdim_give_back "$build" "$dist"' EXIT
members=() sizes=""
for name in "${exes[@]}"; do
  exe="$stage/$name.exe"
  x86_64-w64-mingw32-strip -o "$exe" "$build/command/$name.exe"
  # A user's PC has none of MinGW's runtime DLLs: refuse an exe that needs one.
  if LC_ALL=C x86_64-w64-mingw32-objdump -p "$exe" | grep -iE 'DLL Name: *(lib|.*gcc|.*stdc\+\+|.*pthread)'; then
    echo "release: $name.exe is not static (it needs the DLLs above)" >&2
    exit 1
  fi
  size=$(stat -c %s "$exe")
  ((size < 1000000)) || { echo "release: $name.exe is $size bytes, not under 1 MB" >&2; exit 1; }
  members+=("$name.exe")
  sizes+="$name.exe $size bytes, "
done
# Jw_cad reads its batch files in the Japanese code page with CR LF line ends.
for bat in "${bats[@]}"; do
  python3 tools/kinds.py bat "$bat" | sed 's/$/\r/' | iconv -f UTF-8 -t CP932 >"$stage/$bat"
  members+=("$bat")
done
{
  printf '\xEF\xBB\xBF'
  python3 tools/kinds.py readme command/release/readme.txt "$version" | sed 's/$/\r/'
} >"$stage/dim_readme.txt"

mkdir -p "$dist"
zip="$dist/hdim-$version.zip"
rm -f "$zip"
# Python's zipfile marks non-ASCII names as UTF-8, which Windows' own unpacker honours.
python3 - "$zip" "$stage" "${members[@]}" dim_readme.txt <<'PY'
import os, sys, zipfile
out, stage, names = sys.argv[1], sys.argv[2], sys.argv[3:]
with zipfile.ZipFile(out, "w", zipfile.ZIP_DEFLATED) as z:
    for name in names:
        z.write(os.path.join(stage, name), name)
PY
echo "release: $zip (${sizes%, })"
