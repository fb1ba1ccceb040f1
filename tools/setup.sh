#!/usr/bin/env bash
# Usage: tools/setup.sh
# Installs what building and testing need on a Debian 12 machine (run as root).
set -euo pipefail
pkgs=(cmake g++ googletest libgtest-dev libbenchmark-dev clang libclang-rt-14-dev
      g++-mingw-w64-x86-64 wine wine64 xvfb xdotool imagemagick fonts-noto-cjk zip unzip locales jq x11-utils)
missing=()
for p in "${pkgs[@]}"; do dpkg -s "$p" >/dev/null 2>&1 || missing+=("$p"); done
if ((${#missing[@]})); then
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

# Wine takes its ANSI code page from the locale: the Japanese one gives 932, as on
# the host's PCs.
if ! locale -a 2>/dev/null | grep -qix 'ja_JP.utf-\?8'; then
  sed -i 's/^# *\(ja_JP.UTF-8 UTF-8\)/\1/' /etc/locale.gen
  grep -q '^ja_JP.UTF-8 UTF-8' /etc/locale.gen || echo 'ja_JP.UTF-8 UTF-8' >>/etc/locale.gen
  locale-gen >/dev/null
fi
