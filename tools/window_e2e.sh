#!/usr/bin/env bash
# Usage: tools/window_e2e.sh [BUILD_DIR]      (default build/mingw-release, already built)
# The dialog's window against the real exes under Wine on a virtual display:
#  - a close request (WM_CLOSE, as "End task" or a window utility sends it) during each
#    message box the dialog shows (a failing OK check of each kind of control,
#    "寸法が大きすぎて作図出来ません", the refusals of OK's work), for hdim.exe and rdim.exe: the box stays until it is
#    answered, then the command ends as Cancel with exit code 0, the host's file byte for
#    byte and the settings file unchanged;
#  - a position saved partly off the screen opens wholly inside the work area, also with
#    the preview pane open;
#  - a value too large in a field: the refusal puts the focus on that field;
#  - rdim.exe's first run beside hdim.dat: hdim's style, rdim's own "R".
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/lib/e2e.sh
source tools/lib/cases.sh
cases_begin window "${1:-build/mingw-release}"
set +e  # from here on every check counts its own failure

# The host's file at 1:100 (a distance of 1e307 paper mm is then too large), the
# current text type 3, then the indicated points given as "X Y" words in number order.
host_file() {  # folder point...
  local dir=$1 n=0 p
  shift
  {
    host_text_types | sed 's/^hs .*/hs 100 100 100 100 100 100 100 100 100 100 100 100 100 100 100 100\r/'
    printf 'cn3\r\n'
    for p in "$@"; do
      n=$((n + 1))
      printf 'hp%d %s\r\n' "$n" "$p"
    done
  } >"$dir/JWC_TEMP.TXT"
  cp "$dir/JWC_TEMP.TXT" "$dir/JWC_TEMP.orig"
}

use_command() {  # name caption
  hdim=$(realpath "$build/command/$1.exe")
  probe_title=$2
  exe_name=$1
}

# NAME.dat as the dialog writes it: lines 1-22 (the window's place, then settings 3-22),
# then the host's 9.
settings_file() {  # left top settings 3..22
  printf '\xef\xbb\xbf'
  printf '%s\r\n' "$@" 0 100 0 0 0 3640 0 1820 1500
}
# Text type 1 chosen, everything else at its design default.
default_settings() { settings_file 50 50 0 0 1 3 2 1 "$1" "" 0.5 2 2 3 15 2 0 0 0 0 0 0; }

# A probe that may meet a window that is going: given up after a few seconds.
Pt() {  # seconds command...
  local s=$1
  shift
  timeout "$s" wine "$probe" ${probe_title:+--title "$probe_title"} "$@" 2>/dev/null | tr -d '\r'
}

# ---- A close request during each message box ----
# One case: the user's change (a probe command and its arguments, "-" for none), the box
# it brings, whether OK's work meets it (a refusal, after the dialog has begun to close).
close_during_box() {  # what box points... -- probe args...
  local what=$1 want=$2 points=() args=()
  shift 2
  while [[ $# -gt 0 && $1 != -- ]]; do points+=("$1"); shift; done
  shift
  args=("$@")
  new_case "$exe_name: WM_CLOSE during \"$want\" ($what): Cancel once the box is gone" \
    "$exe_name 閉じる $what" "${points[@]}"
  default_settings "$first_prefix" >"$dir/$exe_name.dat"
  cp "$dir/$exe_name.dat" "$dir/settings.orig"
  launch
  ((${#args[@]} == 0)) || P "${args[@]}"
  P press OkButton
  local box
  box=$(P msgbox 10)
  expect "box" "$(jq -r .text <<<"$box")" "$want"
  P wmclose
  sleep 0.5
  # The request waits for the box: the box and the dialog are both still there.
  expect "box still up" "$(Pt 5 msgbox 0 | jq -r '.text // empty')" "$want"
  kill -0 "$pid" 2>/dev/null || fail "the command ended under its message box"
  Pt 5 msgbox-ok >/dev/null
  finish 15
  cmp -s "$dir/JWC_TEMP.TXT" "$dir/JWC_TEMP.orig" || fail "JWC_TEMP.TXT changed"
  cmp -s "$dir/$exe_name.dat" "$dir/settings.orig" || fail "$exe_name.dat changed"
}

# Every OK check a field of the kind can fail, as the user makes it fail.
checks_of() {  # linear: 1 for a command with extension lines and the strip of a row's options
  local linear=$1
  ((linear)) && echo "始点側の端点・矢印を指定して下さい|select StartMark -1"
  echo "終点側の端点・矢印を指定して下さい|select EndMark -1"
  echo "端点倍率に数値を入力して下さい|settext MarkScale x"
  echo "端点（点マーカ）の倍率を指定して下さい|settext MarkScale 0"
  echo "線矢印の長さに数値を入力して下さい|settext ArrowLength x"
  echo "矢印の長さを入力して下さい|settext ArrowLength 0"
  echo "線矢印の角度に数値を入力して下さい|settext ArrowAngle x"
  echo "矢印の角度を入力して下さい|settext ArrowAngle 180"
  echo "寸法値の文字種類を指定して下さい|select TextType -1"
  echo "寸法値の精度を指定して下さい|select Precision -1"
  echo "寸法値の丸め方法を指定して下さい|select Rounding -1"
  echo "寸法値の小数点以下０表示を無しか有りか指定して下さい|check ZeroShowNo 0"
  echo "寸法値の単位をmmかｍか指定して下さい|check UnitMm 0"
  echo "$2に数値を入力して下さい|settext TextGap x"
  if ((linear)); then
    echo "計測点と寸法補助線の距離に数値を入力して下さい|settext ExtGap x"
    echo "計測点と寸法補助線の距離　を入力して下さい|settext ExtGap -1"
    echo "寸法補助線のはみ出し距離に数値を入力して下さい|settext ExtOver x"
    echo "寸法補助線のはみ出し距離　を入力して下さい|settext ExtOver -1"
  fi
  echo "逆矢印の寸法はみだし距離に数値を入力して下さい|settext ReverseOverrun x"
  echo "逆矢印の寸法はみだし距離　を入力して下さい|settext ReverseOverrun -1"
  ((linear)) && echo "全体寸法の距離に数値を入力して下さい|settext OverallDistance x"
  return 0
}

for command in "hdim|Vemra－水平寸法線の作図|1|寸法値と水平線との距離" "rdim|Vemra－半径寸法線の作図|0|寸法値と寸法線との距離"; do
  IFS='|' read -r name caption linear gap_caption <<<"$command"
  use_command "$name" "$caption"
  if ((linear)); then
    points=("0 0" "3640 0" "1820 1500") zero=("10 0" "10 50" "0 20") first_prefix=""
  else
    points=("0 0" "3640 0") zero=("10 0" "10 0") first_prefix="R"
  fi
  # Every box of ours goes through one path of the dialog (TDimDialog::Tell, unit-tested):
  # here one of each kind of control, a list, a number that is none, one out of range, a
  # radio group, the strip of a row's options, and the text gap whose caption is the kind's
  # own; then every kind of box beside the checks.
  while IFS='|' read -r message change; do
    [[ $change =~ ^(select\ StartMark|settext\ MarkScale\ x|settext\ ArrowAngle\ 180|check\ ZeroShowNo|settext\ OverallDistance|settext\ TextGap) ]] ||
      continue
    read -r -a words <<<"$change"
    close_during_box "check" "$message" "${points[@]}" -- "${words[@]}"
  done < <(checks_of "$linear" "$gap_caption")
  close_during_box "too large" "寸法が大きすぎて作図出来ません" "${points[@]}" -- settext TextGap 1e307
  close_during_box "length zero" "寸法が「0」になりますので作図出来ません" "${zero[@]}" --
  ((linear)) || close_during_box "a point missing" "指示点が足りませんので作図出来ません" "0 0" --
done

# ---- The dialog on the screen ----
use_command hdim "Vemra－水平寸法線の作図"
# The window's rectangle wholly inside the work area of its monitor.
inside_work_area() {  # what
  local win area
  win=$(P window) area=$(P workarea)
  jq -e -n --argjson w "$win" --argjson a "$area" \
    '$w.x >= $a.x and $w.y >= $a.y and $w.x + $w.w <= $a.x + $a.w and $w.y + $w.h <= $a.y + $a.h' >/dev/null ||
    fail "$1: the window $(jq -c '{x, y, w, h}' <<<"$win") is not inside the work area $(jq -c . <<<"$area")"
}
for place in "right-bottom|1100 900" "left-top|-200 -60"; do
  IFS='|' read -r where xy <<<"$place"
  read -r x y <<<"$xy"
  for pane in closed open; do
    new_case "a position saved partly off the screen ($where, pane $pane) opens wholly inside" \
      "位置 $where $pane" "0 0" "3640 0" "1820 1500"
    settings_file "$x" "$y" 0 0 1 3 2 1 "" "" 0.5 2 2 3 15 2 0 0 0 0 0 0 >"$dir/hdim.dat"
    [[ $pane == open ]] && printf '\xef\xbb\xbf1\r\n' >"$dir/hdim.pre"
    launch
    expect "pane" "$(P pane | jq -r .visible)" "$([[ $pane == open ]] && echo true || echo false)"
    inside_work_area "on opening"
    P press CancelButton
    finish
  done
done

# Closed, the dialog fits near the right edge; the pane widens it past the edge: it moves in.
new_case "the pane widening the dialog at the screen's edge moves it inside" "位置 プレビュー" \
  "0 0" "3640 0" "1820 1500"
default_settings "" >"$dir/hdim.dat"
launch
area=$(P workarea)
w=$(P window | jq -r .w)
P press CancelButton
finish
x=$(($(jq -r '.x + .w' <<<"$area") - w - 20))
settings_file "$x" 100 0 0 1 3 2 1 "" "" 0.5 2 2 3 15 2 0 0 0 0 0 0 >"$dir/hdim.dat"
launch
expect "stored place kept while it fits" "$(P window | jq -r .x)" "$x"
P press PreviewButton
for _ in $(seq 30); do [[ "$(P pane | jq -r .visible)" == true ]] && break; sleep 0.1; done
inside_work_area "with the pane open"
P press CancelButton
finish

# ---- The focus after "寸法が大きすぎて作図出来ません" ----
for command in "hdim|Vemra－水平寸法線の作図|ExtOver|0 0|3640 0|1820 1500" \
  "rdim|Vemra－半径寸法線の作図|TextGap|0 0|3640 0|"; do
  IFS='|' read -r name caption field p1 p2 p3 <<<"$command"
  use_command "$name" "$caption"
  new_case "$name: a value too large in $field: the refusal puts the focus on it" "$name 焦点" \
    "$p1" "$p2" ${p3:+"$p3"}
  default_settings "$([[ $name == rdim ]] && echo R)" >"$dir/$name.dat"
  launch
  P settext "$field" 1e307
  P press OkButton
  expect "box" "$(P msgbox 10 | jq -r .text)" "寸法が大きすぎて作図出来ません"
  P msgbox-ok
  for _ in $(seq 30); do [[ "$(P focus | jq -r .)" == "$field" ]] && break; sleep 0.1; done
  expect "focus" "$(P focus | jq -r .)" "$field"
  P press CancelButton
  finish
done

# ---- A sibling's first run ----
use_command rdim "Vemra－半径寸法線の作図"
new_case "rdim's first run beside hdim.dat: hdim's style with its own R" "兄弟 初回" "0 0" "30 40"
cp "$build/command/hdim.exe" "$dir/"
#             left top start end type prec round scale prefix suffix gap extgap extover alen aang rev zero unit th unitbox fw ent
settings_file 200 150 5 3 2 1 0 1.5 "W=" "" 1 4 6 2.5 20 3 1 0 1 0 0 0 >"$dir/hdim.dat"
cp "$dir/hdim.dat" "$dir/settings.orig"
launch
load_list
expect "end mark" "$(ctl EndMark sel)" 3
expect "text type" "$(ctl TextType sel)" 2
expect "precision" "$(ctl Precision sel)" 1
expect "text distance" "$(ctl TextGap text)" 1
expect "arrow length" "$(ctl ArrowLength text)" 2.5
expect "prefix" "$(ctl Prefix text)" R
expect "start mark (a radius has none): its default" "$(ctl StartMark sel)" 0
expect "extension gap (a radius has none): its default" "$(ctl ExtGap text)" 2
expect "place" "$(P window | jq -r '"\(.x),\(.y)"')" "200,150"
P press OkButton
finish
cmp -s "$dir/hdim.dat" "$dir/settings.orig" || fail "hdim.dat changed"
if [[ -e "$dir/rdim.dat" ]]; then
  expect "rdim.dat's end mark, prefix" "$(tail -c +4 "$dir/rdim.dat" | tr -d '\r' | sed -n '4p;9p' | tr '\n' ' ')" "3 R "
else
  fail "no rdim.dat"
fi
grep -q '"R50' <(iconv -f CP932 -t UTF-8 "$dir/JWC_TEMP.TXT") || fail "the answer has no \"R50\""

e2e_summary window_e2e
