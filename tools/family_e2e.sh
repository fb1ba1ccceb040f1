#!/usr/bin/env bash
# Usage: tools/family_e2e.sh [BUILD_DIR]      (default build/mingw-release, already built)
# Runs hdim's siblings under Wine on a virtual display, each case in its own folder:
#  - rdim.exe and ddim.exe: their caption, the controls a circle has no use for disabled,
#    no strip of the linear commands' options, the prefix "R" or "φ" on a first run, the
#    caption of the value text's distance (TextGapLabel), and OK's answer with a radius
#    ("cr") or diameter ("co") value text;
#  - hdim.exe, vdim.exe and adim.exe on a chain of five points: OK with the preview pane
#    open (remembered in NAME.pre) answers byte for byte what it answers with it closed;
#  - the same three on a plan's row at 1:100: the overall row and raised narrow texts set
#    through the window are kept in NAME.pre, and that file alone, in a fresh folder, shows
#    them set and gives the same answer byte for byte;
#  - angdim.exe and arcdim.exe: their caption, the controls they have no use for disabled,
#    the unit items ("度", "度分秒" for the angle), the first run's "°" or "⌒",
#    TextGapLabel, and OK's answer (an arc, a "cp" or "cs" value) the same with the pane
#    open and closed;
#  - rdim.exe, ddim.exe, arcdim.exe and angdim.exe on a picked circle, arc and pair of lines
#    (hp1ci, hp1ln and the entity after its hhp line): the value text, the pane drawing with
#    no refusal, and the same answer with the pane open and closed;
#  - vdim.exe and adim.exe: their caption, also on their message boxes, and TextGapLabel.
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/lib/e2e.sh
source tools/lib/cases.sh
cases_begin family "${1:-build/mingw-release}"
set +e  # from here on every check counts its own failure

# The host's file: text types, the current text type 3, then the indicated points,
# given as "X Y" words in number order.
host_file() {  # folder point...
  local dir=$1 n=0 p
  shift
  {
    host_text_types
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
}

# The host's file as the command answered it, in UTF-8.
answer_text() { iconv -f CP932 -t UTF-8 "$dir/JWC_TEMP.TXT" | tr -d '\r'; }

# ---- Radius and diameter: the dialog and one answer ----
WS_DISABLED=0x08000000
# The controls the window shows disabled, and those the kind's row of the table names.
disabled_controls() {
  local control off=""
  for control in $(printf '%s\n' "${!C[@]}" | sed -n 's/,style$//p' | LC_ALL=C sort); do
    (($(ctl "$control" style) & WS_DISABLED)) && off+="$control "
  done
  printf '%s' "$off"
}
row_disabled() { python3 tools/kinds.py get "$1" dialog.disabled | LC_ALL=C sort | tr '\n' ' '; }
for command in "rdim|Vemra－半径寸法線の作図|R|cr" \
  "ddim|Vemra－直径寸法線の作図|φ|co"; do
  IFS='|' read -r name caption prefix key <<<"$command"
  use_command "$name" "$caption"
  # The centre, and a point on the circle 50 away (3-4-5).
  new_case "$name: caption, disabled controls, prefix $prefix, TextGapLabel; OK answers with \"$key\"" \
    "$name 円 ケース" "0 0" "30 40"
  launch
  expect "caption" "$(P window | jq -r .text)" "$caption"
  load_list
  expect "disabled controls" "$(disabled_controls)" "$(row_disabled "$name")"
  expect "no strip of the linear options" \
    "$(ctl OverallRow class)$(ctl OverallDistance class)$(ctl RaiseNarrowTexts class)$(ctl OverallDistanceUnit class)" ""
  expect "client size" "$(P window | jq -r '"\(.clientw)x\(.clienth)"')" "494x407"
  expect "prefix on a first run" "$(ctl Prefix text)" "$prefix"
  expect "TextGapLabel" "$(ctl TextGapLabel text)" "寸法値と寸法線との距離"
  P select TextType 1
  P press OkButton
  finish
  cmp -s "$dir/JWC_TEMP.TXT" "$dir/JWC_TEMP.orig" && fail "JWC_TEMP.TXT was not rewritten"
  want=$( [[ $key == cr ]] && echo "R50" || echo "φ100")
  expect "value texts" "$(answer_text | grep -E '^c[a-z] .*"' | sed 's/^\(c[a-z]\) .*"/\1 /')" "$key $want"
  [[ -e "$dir/$name.dat" ]] || fail "no $name.dat"
done

# ---- Chains: the preview pane open or closed, the same answer ----
# Points 1, 2, 4 and 5 measured, point 3 placing the dimension line; point 4 close to
# point 2, so that the span between them has its arrows turned outwards.
chain_points=(
  "hdim|Vemra－水平寸法線の作図|0 0|100 20|50 50|103 0|160 -10"
  "vdim|Vemra－垂直寸法線の作図|0 0|20 100|50 50|0 103|-10 160"
  "adim|Vemra－斜め寸法線の作図|0 0|100 20|50 50|103 0|160 -10"
)
pane_visible() { P pane | jq -r .visible; }
for command in "${chain_points[@]}"; do
  IFS='|' read -r name caption p1 p2 p3 p4 p5 <<<"$command"
  use_command "$name" "$caption"
  answers=()
  for pane in open closed; do
    new_case "$name: a chain of five points, preview pane $pane" "$name 直列 $pane" "$p1" "$p2" "$p3" "$p4" "$p5"
    [[ $pane == open ]] && printf '\xef\xbb\xbf1\r\n' >"$dir/$name.pre"
    launch
    want=$([[ $pane == open ]] && echo true || echo false)
    for _ in $(seq 30); do [[ $(pane_visible) == "$want" ]] && break; sleep 0.1; done
    expect "pane visible" "$(pane_visible)" "$want"
    P select TextType 1
    P press OkButton
    finish
    cmp -s "$dir/JWC_TEMP.TXT" "$dir/JWC_TEMP.orig" && fail "JWC_TEMP.TXT was not rewritten"
    expect "one value text per span" "$(answer_text | grep -c '^cs ')" 3
    answers+=("$dir/JWC_TEMP.TXT")
  done
  case_begin "$name: the chain's answer is the same with the pane open and closed"
  cmp -s "${answers[0]}" "${answers[1]}" || fail "the answers differ: $(diff <(tr -d '\r' <"${answers[0]}") \
    <(tr -d '\r' <"${answers[1]}") | head -5 | tr '\n' ' ')"
done

# ---- The linear commands' own options: set in the window, or left in NAME.pre ----
# A plan's row at 1:100, 910 | 455 | 910 under text type 3 (a digit 3 mm wide): every
# text is wider than the room between its line arrows.
plan_file() {  # folder point...
  local dir=$1 n=0 p
  shift
  {
    host_text_types
    printf '%s\r\n' "hs 100 100 100 100 100 100 100 100 100 100 100 100 100 100 100 100" cn3
    for p in "$@"; do
      n=$((n + 1))
      printf 'hp%d %s\r\n' "$n" "$p"
    done
  } >"$dir/JWC_TEMP.TXT"
  cp "$dir/JWC_TEMP.TXT" "$dir/JWC_TEMP.orig"
}
plan_points=(
  "hdim|Vemra－水平寸法線の作図|0 0|910 0|0 1200|1365 0|2275 0"
  "vdim|Vemra－垂直寸法線の作図|0 0|0 910|1200 0|0 1365|0 2275"
  "adim|Vemra－斜め寸法線の作図|0 0|910 0|0 1200|1365 0|2275 0"
)
for command in "${plan_points[@]}"; do
  IFS='|' read -r name caption p1 p2 p3 p4 p5 <<<"$command"
  use_command "$name" "$caption"
  new_case "$name: the overall row and raised texts set in the window" "$name 全体寸法 画面"
  plan_file "$dir" "$p1" "$p2" "$p3" "$p4" "$p5"
  launch
  load_list
  expect "the strip on a first run" "$(ctl OverallRow checked)$(ctl RaiseNarrowTexts checked) $(ctl OverallDistance text) $(ctl OverallDistance limit)" "00 8 16"
  P select TextType 3
  # Each option redraws the open pane at once; a distance that is no number, or not above 0,
  # shows OK's message.
  P press PreviewButton
  for _ in $(seq 30); do [[ $(pane_visible) == true ]] && break; sleep 0.1; done
  before=$(P pane | jq -r .hash)
  P check OverallRow 1
  after=$(P pane | jq -r .hash)
  [[ "$after" != "$before" ]] || fail "the overall row did not redraw the pane"
  P settext OverallDistance x
  (($(P pane | jq -r .message) > 0)) || fail "a distance that is no number is not refused in the pane"
  P settext OverallDistance 0
  (($(P pane | jq -r .message) > 0)) || fail "a distance of 0 is not refused in the pane"
  P settext OverallDistance 10
  [[ "$(P pane | jq -r .hash)" != "$after" ]] || fail "the distance did not redraw the pane"
  after=$(P pane | jq -r .hash)
  P check RaiseNarrowTexts 1
  [[ "$(P pane | jq -r .hash)" != "$after" ]] || fail "raising the narrow texts did not redraw the pane"
  P press OkButton
  finish
  cmp -s "$dir/JWC_TEMP.TXT" "$dir/JWC_TEMP.orig" && fail "JWC_TEMP.TXT was not rewritten"
  expect "value texts: three spans and the overall one" "$(answer_text | grep -c '^cs ')" 4
  expect "$name.pre" "$(od -An -tx1 "$dir/$name.pre" | tr -d ' \n')" efbbbf310d0a310d0a31300d0a310d0a
  expect "settings lines" "$(grep -c $'\r$' "$dir/$name.dat")" 31
  set_in_window=$dir

  new_case "$name: the same options from $name.pre alone" "$name 全体寸法 ファイル"
  plan_file "$dir" "$p1" "$p2" "$p3" "$p4" "$p5"
  cp "$set_in_window/$name.pre" "$dir/"
  launch
  load_list
  expect "the strip as the file says" "$(ctl OverallRow checked)$(ctl RaiseNarrowTexts checked) $(ctl OverallDistance text)" "11 10"
  P select TextType 3
  P press OkButton
  finish
  cmp -s "$dir/JWC_TEMP.TXT" "$set_in_window/JWC_TEMP.TXT" || fail "the answers differ: $(diff \
    <(tr -d '\r' <"$set_in_window/JWC_TEMP.TXT") <(tr -d '\r' <"$dir/JWC_TEMP.TXT") | head -5 | tr '\n' ' ')"
  cmp -s "$dir/$name.pre" "$set_in_window/$name.pre" || fail "$name.pre was rewritten"
done

# ---- Angle and arc length: the dialog, and one answer with the pane open and closed ----
# The vertex or centre, points on the legs at 0 and 90 degrees, the dimension arc beyond
# them (radius 50): extension lines along both legs, the arc round the vertex.
angular=(
  "angdim|Vemra－角度寸法線の作図|度|度分秒|1||cp 90°"
  "arcdim|Vemra－弧長寸法線の作図|mm|ｍ|0|⌒|cs ⌒47.124"
)
for command in "${angular[@]}"; do
  IFS='|' read -r name caption unit0 unit1 unitbox prefix want <<<"$command"
  use_command "$name" "$caption"
  answers=()
  for pane in closed open; do
    new_case "$name: caption, disabled controls, units, first run, TextGapLabel; OK with the pane $pane" \
      "$name 角 $pane" "0 0" "30 0" "0 30" "30 40"
    [[ $pane == open ]] && printf '\xef\xbb\xbf1\r\n' >"$dir/$name.pre"
    launch
    want_pane=$([[ $pane == open ]] && echo true || echo false)
    for _ in $(seq 30); do [[ $(pane_visible) == "$want_pane" ]] && break; sleep 0.1; done
    expect "pane visible" "$(pane_visible)" "$want_pane"
    if [[ $pane == closed ]]; then
      expect "caption" "$(P window | jq -r .text)" "$caption"
      load_list
      expect "disabled controls" "$(disabled_controls)" "$(row_disabled "$name")"
      expect "unit items" "$(ctl UnitMm text) $(ctl UnitM text)" "$unit0 $unit1"
      expect "unit box on a first run" "$(ctl AddUnit checked)" "$unitbox"
      expect "prefix on a first run" "$(ctl Prefix text)" "$prefix"
      expect "TextGapLabel" "$(ctl TextGapLabel text)" "寸法値と寸法線との距離"
    fi
    P select TextType 1
    P press OkButton
    finish
    cmp -s "$dir/JWC_TEMP.TXT" "$dir/JWC_TEMP.orig" && fail "JWC_TEMP.TXT was not rewritten"
    expect "value texts" "$(answer_text | grep -E '^c[a-z] .*"' | sed 's/^\(c[a-z]\) .*"/\1 /')" "$want"
    expect "the arc" "$(answer_text | grep '^ci ')" "ci 0 0 50 0 90.0000000000001 1 0"
    answers+=("$dir/JWC_TEMP.TXT")
  done
  case_begin "$name: the answer is the same with the pane open and closed"
  cmp -s "${answers[0]}" "${answers[1]}" || fail "the answers differ: $(diff <(tr -d '\r' <"${answers[0]}") \
    <(tr -d '\r' <"${answers[1]}") | head -5 | tr '\n' ' ')"
done

# ---- Picked circles, arcs and lines: one pick of each form, the pane open and closed ----
# The host's file as a pick leaves it: the point's form and the click, then after the
# header's "#" the picked entity right after the line naming its point.
pick_file() {  # folder line...
  local dir=$1
  shift
  { host_text_types; printf '%s\r\n' cn3 "$@"; } >"$dir/JWC_TEMP.TXT"
  cp "$dir/JWC_TEMP.TXT" "$dir/JWC_TEMP.orig"
}
picks=(
  "rdim|Vemra－半径寸法線の作図|cr R50|hp1ci 6 8|#|hhp1ci|ci 0 0 50"
  "ddim|Vemra－直径寸法線の作図|co φ100|hp1ci -3 4|#|hhp1ci|ci 0 0 50 30 150 1 0"
  "arcdim|Vemra－弧長寸法線の作図|cs ⌒78.54|hp1ci 40 30|hp2 60 60|#|hhp1ci|ci 0 0 50 0 90 1 0"
  "angdim|Vemra－角度寸法線の作図|cp 53.13°|hp1ln 50 3|hp2ln 30 42|hp3 40 30|#|hhp1ln| 0 0 100 0|hhp2ln| 0 0 60 80"
)
for command in "${picks[@]}"; do
  IFS='|' read -r name caption want lines <<<"$command"
  IFS='|' read -r -a lines <<<"$lines"
  use_command "$name" "$caption"
  answers=()
  for pane in closed open; do
    new_case "$name: ${lines[0]%% *} picked, preview pane $pane" "$name 指示 $pane"
    pick_file "$dir" "${lines[@]}"
    [[ $pane == open ]] && printf '\xef\xbb\xbf1\r\n' >"$dir/$name.pre"
    launch
    want_pane=$([[ $pane == open ]] && echo true || echo false)
    for _ in $(seq 30); do [[ $(pane_visible) == "$want_pane" ]] && break; sleep 0.1; done
    expect "pane visible" "$(pane_visible)" "$want_pane"
    P select TextType 1
    [[ $pane == open ]] && expect "the pane draws, no refusal" "$(P pane | jq -r .message)" 0
    P press OkButton
    finish
    cmp -s "$dir/JWC_TEMP.TXT" "$dir/JWC_TEMP.orig" && fail "JWC_TEMP.TXT was not rewritten"
    expect "value texts" "$(answer_text | grep -E '^c[a-z] .*"' | sed 's/^\(c[a-z]\) .*"/\1 /')" "$want"
    answers+=("$dir/JWC_TEMP.TXT")
  done
  case_begin "$name: the picked answer is the same with the pane open and closed"
  cmp -s "${answers[0]}" "${answers[1]}" || fail "the answers differ: $(diff <(tr -d '\r' <"${answers[0]}") \
    <(tr -d '\r' <"${answers[1]}") | head -5 | tr '\n' ' ')"
done

# ---- Vertical and aligned: hdim's dialog with their own caption, which their message
# boxes carry too, and their own caption of the value text's distance ----
for command in "vdim|Vemra－垂直寸法線の作図|寸法値と垂直線との距離" "adim|Vemra－斜め寸法線の作図|寸法値と寸法線との距離"; do
  IFS='|' read -r name probe_title text_gap <<<"$command"
  hdim=$(realpath "$build/command/$name.exe")
  new_case "$name: caption, TextGapLabel and message box title" "$name ケース"
  launch
  expect "caption" "$(P window | jq -r .text)" "$probe_title"
  load_list
  expect "TextGapLabel" "$(ctl TextGapLabel text)" "$text_gap"
  expect "TextGapLabel place" "$(ctl TextGapLabel x),$(ctl TextGapLabel y)" "8,256"
  P settext ArrowAngle 180
  P press OkButton
  expect "message box" "$(P msgbox 10 | jq -c '[.title,.text]')" "[\"$probe_title\",\"矢印の角度を入力して下さい\"]"
  P msgbox-ok
  P press CancelButton
  finish
  cmp -s "$dir/JWC_TEMP.TXT" "$dir/JWC_TEMP.orig" || fail "JWC_TEMP.TXT was changed"
  [[ ! -e "$dir/$name.dat" ]] || fail "$name.dat was written"
done
probe_title=""

e2e_summary "family e2e"
