#!/usr/bin/env bash
# Usage: tools/setup.sh [--check]
# Installs what building and testing need on a Debian 12 machine; only when
# something is missing does it need root. --check only says what is missing (exit 1).
set -euo pipefail
pkgs=(cmake g++ googletest libgtest-dev libbenchmark-dev clang libclang-rt-14-dev clang-format python3
      g++-mingw-w64-x86-64 wine wine64 xvfb xdotool imagemagick librsvg2-bin fonts-noto-cjk zip unzip locales jq
      x11-utils)
missing=()
for p in "${pkgs[@]}"; do dpkg -s "$p" >/dev/null 2>&1 || missing+=("$p"); done
# Wine takes its ANSI code page from the locale: the Japanese one gives 932, as on
# the host's PCs.
locale_missing=0
locale -a 2>/dev/null | grep -qix 'ja_JP.utf-\?8' || locale_missing=1

((${#missing[@]} || locale_missing)) || exit 0
what="${missing[*]}$( ((locale_missing == 0)) || echo "${missing[*]:+ and }the ja_JP.UTF-8 locale")"
if [[ "${1:-}" == --check ]]; then
  echo "missing: $what"
  exit 1
fi
if [[ "$(id -u)" != 0 ]]; then
  echo "tools/setup.sh: missing $what; install it once as root: sudo tools/setup.sh" >&2
  exit 1
fi

if ((${#missing[@]})); then
  echo "installing ${missing[*]}..."
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi
if ((locale_missing)); then
  sed -i 's/^# *\(ja_JP.UTF-8 UTF-8\)/\1/' /etc/locale.gen
  grep -q '^ja_JP.UTF-8 UTF-8' /etc/locale.gen || echo 'ja_JP.UTF-8 UTF-8' >>/etc/locale.gen
  locale-gen >/dev/null
fi
