# Sourced by the scripts that run Windows programs: a private Wine prefix in /tmp
# with a Japanese system (ANSI code page 932), on request a virtual display, and
# keys for the dialog.
# hdim_wine_up [display]   make the prefix (and start Xvfb); set the environment.
#                          With HDIM_WINE_READY=1 (tools/test.sh has both up) it uses those.
# hdim_wine_down           end Wine and Xvfb, remove the prefix (also run on exit)
# hdim_wine_end PREFIX     end what is left of Wine in PREFIX
# hdim_at_exit COMMAND     run COMMAND on exit, the last registered first
# hdim_window              the newest window with the dialog's caption (a message box is newer)
# hdim_key KEY...          keys to that window

HDIM_XVFB_PID=""
HDIM_WINE_PREFIX=""
HDIM_AT_EXIT=()

hdim_run_at_exit() {
  local i
  for ((i = ${#HDIM_AT_EXIT[@]} - 1; i >= 0; i--)); do eval "${HDIM_AT_EXIT[i]}"; done
  HDIM_AT_EXIT=()
}

hdim_at_exit() {
  HDIM_AT_EXIT+=("$1")
  trap hdim_run_at_exit EXIT
}

hdim_wine_end() {
  WINEPREFIX="$1" wineserver -k 2>/dev/null || true
  WINEPREFIX="$1" wineserver -w 2>/dev/null || true
}

hdim_wine_down() {
  if [[ -n "$HDIM_WINE_PREFIX" ]]; then
    hdim_wine_end "$HDIM_WINE_PREFIX"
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
  [[ "${HDIM_WINE_READY:-}" == 1 && -n "${WINEPREFIX:-}" ]] && return 0
  export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
  # Wine takes its ANSI code page from the locale: ja_JP gives 932, as on the host's PCs.
  export LANG=ja_JP.UTF-8 LC_ALL=ja_JP.UTF-8
  HDIM_WINE_PREFIX=$(mktemp -d /tmp/hdim-wine.XXXXXX)
  export WINEPREFIX="$HDIM_WINE_PREFIX"
  hdim_at_exit hdim_wine_down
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

hdim_window() {
  xdotool search --name 'Vemra' 2>/dev/null | tail -n 1
}

hdim_key() {
  local w
  w=$(hdim_window)
  # Wine takes keys only for its active window; without a window manager, the X
  # focus is what makes it active.
  xdotool windowfocus "$w" 2>/dev/null
  sleep 0.2
  xdotool key --window "$w" "$@" 2>/dev/null
}
