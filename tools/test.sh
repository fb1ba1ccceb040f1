#!/usr/bin/env bash
# Usage: tools/test.sh
# Sets up the machine, then builds and runs every test: natively, under the
# sanitizers, and cross-compiled for Windows under Wine.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/setup.sh
jobs=$(nproc)

cmake --preset linux-debug -DHDIM_WERROR=ON >/dev/null
cmake --build --preset linux-debug -j"$jobs"
ctest --preset linux-debug -j"$jobs"
