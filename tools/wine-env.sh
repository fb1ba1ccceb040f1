# Sourced by the scripts that run Windows programs: a private Wine prefix in /tmp
# with a Japanese system (ANSI code page 932) and, on request, a virtual display.
# hdim_wine_up [display]   make the prefix (and start Xvfb); set the environment
# hdim_wine_down           end Wine and Xvfb, remove the prefix (also run on exit)

HDIM_XVFB_PID=""
HDIM_WINE_PREFIX=""

hdim_wine_down() {
  if [[ -n "$HDIM_WINE_PREFIX" ]]; then
    WINEPREFIX="$HDIM_WINE_PREFIX" wineserver -k 2>/dev/null || true
    WINEPREFIX="$HDIM_WINE_PREFIX" wineserver -w 2>/dev/null || true
    rm -rf "$HDIM_WINE_PREFIX"
    HDIM_WINE_PREFIX=""
  fi
  if [[ -n "$HDIM_XVFB_PID" ]]; then
    kill "$HDIM_XVFB_PID" 2>/dev/null || true
    wait "$HDIM_XVFB_PID" 2>/dev/null || true
    HDIM_XVFB_PID=""
  fi
}

# Tahoma as Wine ships it has no Japanese glyphs, and there is no "ＭＳ ゴシック":
# link and map both to the installed Noto Sans CJK so that screenshots are legible.
# Marlett (the caption buttons' symbols) is registered, else they draw as letters.
hdim_wine_fonts() {
  local reg="$WINEPREFIX/hdim-fonts.reg" link key
  link=$(printf 'NotoSansCJK-Regular.ttc,Noto Sans CJK JP\0\0' | iconv -f UTF-8 -t UTF-16LE | od -An -v -tx1 |
         tr -s ' \n' ',' | sed 's/^,//; s/,$//')
  {
    printf 'Windows Registry Editor Version 5.00\r\n\r\n'
    printf '[HKEY_LOCAL_MACHINE\\Software\\Microsoft\\Windows NT\\CurrentVersion\\FontLink\\SystemLink]\r\n'
    for key in "Tahoma" "Microsoft Sans Serif" "MS Shell Dlg" "MS Shell Dlg 2"; do
      printf '"%s"=hex(7):%s\r\n' "$key" "$link"
    done
    printf '\r\n[HKEY_LOCAL_MACHINE\\Software\\Microsoft\\Windows NT\\CurrentVersion\\Fonts]\r\n'
    printf '"Marlett (TrueType)"="marlett.ttf"\r\n'
    printf '\r\n[HKEY_CURRENT_USER\\Software\\Wine\\Fonts\\Replacements]\r\n'
    for key in "ＭＳ ゴシック" "MS Gothic" "MS UI Gothic" "ＭＳ Ｐゴシック"; do
      printf '"%s"="Noto Sans CJK JP"\r\n' "$key"
    done
  } | iconv -f UTF-8 -t UTF-16LE | { printf '\xff\xfe'; cat; } >"$reg"
  wine regedit /S "$(winepath -w "$reg")" >/dev/null 2>&1
  cp /usr/share/wine/fonts/marlett.ttf "$WINEPREFIX/drive_c/windows/Fonts/" 2>/dev/null || true
}

hdim_wine_up() {
  local want_display="${1:-}"
  export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
  # Wine takes its ANSI code page from the locale: ja_JP gives 932, as on the host's PCs.
  export LANG=ja_JP.UTF-8 LC_ALL=ja_JP.UTF-8
  HDIM_WINE_PREFIX=$(mktemp -d /tmp/hdim-wine.XXXXXX)
  export WINEPREFIX="$HDIM_WINE_PREFIX"
  trap hdim_wine_down EXIT
  if [[ -n "$want_display" ]]; then
    local n
    for n in $(seq 91 199); do
      [[ -e /tmp/.X$n-lock || -e /tmp/.X11-unix/X$n ]] || break
    done
    Xvfb ":$n" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
    HDIM_XVFB_PID=$!
    export DISPLAY=":$n"
    for _ in $(seq 50); do xdotool getdisplaygeometry >/dev/null 2>&1 && break; sleep 0.1; done
  else
    unset DISPLAY
  fi
  wineboot -i >/dev/null 2>&1
  hdim_wine_fonts
}
