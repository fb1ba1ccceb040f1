#!/usr/bin/env bash
# Usage: tools/quick_e2e.sh [BUILD_DIR]      (default build/mingw-release, already built)
# The quick form (the exe line's /q, which the （連続） batch files give) of every command of
# the table of kinds, under Wine on a virtual display:
#   - with settings the dialog saved, /q answers with the very bytes OK wrote with them, ends
#     by itself and shows no window; the settings file stays as it was and no NAME.pre appears
#   - a refusal (a dimension of length zero) shows one message box with the command's caption,
#     and the host's file and the settings stay as they were
#   - no settings file (a first run): the dialog opens, with no message; Cancel writes nothing
#   - an unknown switch: one message box naming it, nothing written
# and for hdim: saved settings OK would refuse open the dialog with OK's message, where OK
# then answers and saves as without /q; /q /s with a selection answers as /s and OK do.
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/lib/e2e.sh
source tools/lib/cases.sh
cases_begin quick "${1:-build/mingw-release}"
set +e  # from here on every check counts its own failure

points=()  # the host's indicated points of the case, X,Y each
host_file() {  # folder
  local n=0 p
  {
    host_text_types
    printf '%s\r\n' "cn3"
    for p in "${points[@]}"; do
      n=$((n + 1))
      printf 'hp%d %s\r\n' "$n" "${p/,/ }"
    done
  } >"$1/JWC_TEMP.TXT"
  cp "$1/JWC_TEMP.TXT" "$1/JWC_TEMP.orig"
}

unchanged() {  # file copy what
  cmp -s "$1" "$2" || fail "$3 changed"
}

# A window of ours on the display: every caption of the family begins so.
any_window() { xdotool search --onlyvisible --name Vemra >/dev/null 2>&1; }

# Runs the exe in the case's folder with the given switches until it ends by itself, and
# watches the display meanwhile: any window with the caption (the dialog, a message box)
# fails the case, and is ended.
run_quick() {  # switches...
  local rc=0 seen=""
  (cd "$dir" && exec timeout "$case_time_limit" wine "$(basename "$hdim")" "$@") &
  pid=$!
  while kill -0 "$pid" 2>/dev/null; do
    if any_window; then
      seen=1
      kill "$pid" 2>/dev/null
      break
    fi
  done
  wait "$pid" || rc=$?
  [[ -z "$seen" ]] || fail "a window showed"
  expect "exit code" "$rc" 0
}

# One message box with the caption and this text: pressed, the program ends by itself.
one_box() {  # text
  local box
  box=$(P msgbox 20)
  expect "message" "$(jq -r .text <<<"$box")" "$1"
  P msgbox-ok >/dev/null
  finish
}

# The dialog of an ordinary run, OK pressed with text type 2 and precision 0.1 (so that the
# settings are not the first run's): the answer and the settings file it left.
ok_run() {  # folder name
  new_case "$name: the dialog and OK (the ordinary batch file)" "$1"
  exe_args=()
  launch
  P select TextType 2 >/dev/null
  P select Precision 1 >/dev/null
  P press OkButton >/dev/null
  finish
  cmp -s "$dir/JWC_TEMP.TXT" "$dir/JWC_TEMP.orig" && fail "OK wrote no answer"
  [[ -s "$dir/$name.dat" ]] || fail "OK saved no settings"
}

while read -r name; do
  hdim=$(realpath "$build/command/$name.exe")
  probe_title=$(python3 tools/kinds.py get "$name" caption)
  mapfile -t points < <(python3 tools/kinds.py get "$name" demo.points)
  ok_run "$name OK"
  ok_dir=$dir

  new_case "$name /q with the saved settings: OK's bytes, no window" "$name 連続"
  cp "$ok_dir/$name.dat" "$dir/"
  run_quick /q
  cmp -s "$dir/JWC_TEMP.TXT" "$ok_dir/JWC_TEMP.TXT" || fail "the answer is not OK's"
  unchanged "$dir/$name.dat" "$ok_dir/$name.dat" "$name.dat"
  [[ ! -e "$dir/$name.pre" ]] || fail "$name.pre written"

  # Every point at one place: a dimension of length zero, refused as OK refuses it.
  saved=("${points[@]}")
  points=("${points[@]/*/500,500}")
  new_case "$name /q refused: one message box, nothing written" "$name 連続 拒否"
  points=("${saved[@]}")
  cp "$ok_dir/$name.dat" "$dir/"
  (cd "$dir" && exec timeout "$case_time_limit" wine "$(basename "$hdim")" /q) &
  pid=$!
  one_box "寸法が「0」になりますので作図出来ません"
  unchanged "$dir/JWC_TEMP.TXT" "$dir/JWC_TEMP.orig" "JWC_TEMP.TXT"
  unchanged "$dir/$name.dat" "$ok_dir/$name.dat" "$name.dat"

  new_case "$name /q on a first run: the dialog, no message; Cancel writes nothing" "$name 連続 初回"
  exe_args=(/q)
  launch
  any_window || fail "the dialog is not seen by the watch for windows"
  box=$(P msgbox 2)
  [[ -z "$(jq -r '.text // empty' <<<"$box" 2>/dev/null)" ]] || fail "a message: $(jq -r .text <<<"$box")"
  P press CancelButton >/dev/null
  finish
  unchanged "$dir/JWC_TEMP.TXT" "$dir/JWC_TEMP.orig" "JWC_TEMP.TXT"
  [[ ! -e "$dir/$name.dat" ]] || fail "$name.dat written"

  new_case "$name /x: the switch named, nothing written" "$name 不明"
  (cd "$dir" && exec timeout "$case_time_limit" wine "$(basename "$hdim")" /q /x) &
  pid=$!
  one_box "「/x」は使えないスイッチですので作図出来ません"
  unchanged "$dir/JWC_TEMP.TXT" "$dir/JWC_TEMP.orig" "JWC_TEMP.TXT"
  [[ ! -e "$dir/$name.dat" ]] || fail "$name.dat written"
done < <(python3 tools/kinds.py exes)

# hdim: saved settings with an arrow angle OK refuses. The dialog opens and shows OK's
# message with the focus on the field; mended there, OK answers and saves as without /q.
name=hdim
hdim=$(realpath "$build/command/hdim.exe")
probe_title=$(python3 tools/kinds.py get hdim caption)
mapfile -t points < <(python3 tools/kinds.py get hdim demo.points)
new_case "hdim /q with an arrow angle of 200: the dialog with OK's message, then OK as ever" "hdim 連続 範囲外"
printf '\xef\xbb\xbf' >"$dir/hdim.dat"
printf '%s\r\n' 50 50 0 0 1 3 2 1 "" "" 0.5 2 2 3 200 2 0 0 0 0 0 0 0 1 0 0 0 3640 0 1820 1500 >>"$dir/hdim.dat"
exe_args=(/q)
launch
box=$(P msgbox 10)
expect "message" "$(jq -r .text <<<"$box")" "矢印の角度を入力して下さい"
P msgbox-ok >/dev/null
for _ in $(seq 20); do  # the focus moves once the message box has gone
  focus=$(P focus | jq -r .)
  [[ "$focus" == ArrowAngle ]] && break
  sleep 0.1
done
expect "focus" "$focus" "ArrowAngle"
P settext ArrowAngle 30 >/dev/null
P press OkButton >/dev/null
finish
cmp -s "$dir/JWC_TEMP.TXT" "$dir/JWC_TEMP.orig" && fail "OK wrote no answer"
expect "the arrow angle saved" "$(tail -c +4 "$dir/hdim.dat" | tr -d '\r' | sed -n 15p)" 30

# hdim /q /s with two selected grid lines and the dimension line's place (point 1, as the
# selection's batch file asks for it): the same outcome as /s and OK. The selection form is
# built separately: while /s reads no selection (an unknown switch, a refusal, or the answer
# of the points alone, without /s), the case says so and is skipped.
selection_file() {  # folder
  {
    host_text_types
    printf '%s\r\n' "hn 0 0 0 0" "hp1 1820 2500" "lg0" "ly0" "lc1" "lt1" "cn3" "#" " 0 0 0 2000" " 3640 0 3640 2000"
  } >"$1/JWC_TEMP.TXT"
  cp "$1/JWC_TEMP.TXT" "$1/JWC_TEMP.orig"
}
host_file() { selection_file "$@"; }
selection_ok() {  # name folder switches...: the dialog and OK; sets refused to a refusal's text
  new_case "$1" "$2"
  shift 2
  cp "$root/hdim OK/hdim.dat" "$dir/"
  (cd "$dir" && exec timeout "$case_time_limit" wine hdim.exe "$@") &
  pid=$!
  refused=""
  if box=$(P msgbox 5); then  # a switch not known
    refused=$(jq -r .text <<<"$box")
    P msgbox-ok >/dev/null
  else
    P wait 20 >/dev/null || fail "the dialog did not open"
    P press OkButton >/dev/null
    if box=$(P msgbox 3); then
      refused=$(jq -r .text <<<"$box")
      P msgbox-ok >/dev/null
    fi
  fi
  finish
}
selection_ok "hdim with a selection, OK without /s (the points alone)" "hdim 選択 点"
points_dir=$dir
selection_ok "hdim /s with a selection, OK (the ordinary selection form)" "hdim 選択 OK" /s
if [[ -n "$refused" ]] || cmp -s "$dir/JWC_TEMP.TXT" "$dir/JWC_TEMP.orig" ||
  cmp -s "$dir/JWC_TEMP.TXT" "$points_dir/JWC_TEMP.TXT"; then
  skip_case "hdim has no selection form yet: /s with two selected lines and OK answered ${refused:-as without /s}"
else
  s_dir=$dir
  new_case "hdim /q /s with a selection: /s and OK's bytes, no window" "hdim 選択 連続"
  cp "$s_dir/hdim.dat" "$dir/"
  run_quick /q /s
  cmp -s "$dir/JWC_TEMP.TXT" "$s_dir/JWC_TEMP.TXT" || fail "the answer is not that of /s and OK"
fi

e2e_summary "quick e2e"
