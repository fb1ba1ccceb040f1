#!/usr/bin/env bash
# Usage: tools/setup.sh
# Installs what building and testing need on a Debian 12 machine (run as root).
set -euo pipefail
pkgs=(cmake g++ googletest libgtest-dev libbenchmark-dev clang libclang-rt-14-dev
      g++-mingw-w64-x86-64 wine64 xvfb xdotool imagemagick fonts-noto-cjk zip unzip)
missing=()
for p in "${pkgs[@]}"; do dpkg -s "$p" >/dev/null 2>&1 || missing+=("$p"); done
if ((${#missing[@]})); then
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi
