#!/usr/bin/env bash
# Usage: tools/selection_e2e.sh [BUILD_DIR]      (default build/mingw-release, already built)
# Rows from a selection under Wine on a virtual display, each case in its own folder, the
# exe started as its batch file's exe line starts it ("hdim.exe /s"):
#  - hdim.exe /s on a plan's grid lines and wall corners (drawn either way up), the row
#    below them: one value text per span, each extension line from the end nearer the row,
#    the answer byte for byte the same with the preview pane open (NAME.pre) and closed;
#  - vdim.exe /s on the same plan turned: its row of spans;
#  - Cancel leaves the host's file byte for byte and writes no settings;
#  - a selection of one position: the pane says so, OK refuses with its message and writes
#    nothing;
#  - two hundred thousand selected lines: OK answers, no hang;
#  - rdim.exe /s, a command without a selection form: a message box names it, nothing is
#    written, exit code 0.
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/lib/e2e.sh
source tools/lib/cases.sh
cases_begin selection "${1:-build/mingw-release}"
set +e  # from here on every check counts its own failure

# The host's file: text types at 1:100, text type 3, point 1 (the row's place), "#", then the
# selected entities, one argument a line (a line record led by a blank, as the host writes it).
host_file() {  # folder "X Y" entity...
  local dir=$1 p1=$2
  shift 2
  {
    host_text_types
    printf '%s\r\n' "hs 100 100 100 100 100 100 100 100 100 100 100 100 100 100 100 100" cn3 "hp1 $p1" "#"
    printf '%s\r\n' "$@"
  } >"$dir/JWC_TEMP.TXT"
  cp "$dir/JWC_TEMP.TXT" "$dir/JWC_TEMP.orig"
}

use_command() {  # name caption
  hdim=$(realpath "$build/command/$1.exe")
  probe_title=$2
}
answer_text() { iconv -f CP932 -t UTF-8 "$dir/JWC_TEMP.TXT" | tr -d '\r'; }
pane_visible() { P pane | jq -r .visible; }
# The first point of each of the first N lines of the answer (the extension lines, one a
# position), to a thousandth.
extension_starts() {  # N
  answer_text | awk 'prev == "z3" && NF == 4 { printf "%.3f %.3f\n", $1, $2 } { prev = $0 }' | head -n "$1" |
    sed 's/-0\.000/0.000/g'
}

# A plan: grid lines 0, 910, 2730 and 3640 drawn either way up, a wall outline's corners at
# 1820 (two corners, the lower nearer the row), a column's centre at 4550; the row below.
plan_h=(" 0 0 0 5000" " 910 5000 910 0" " 2730 0 2730 5000" " 3640 5000 3640 -300" " 1820 1000 1820 2000"
  " 1820 2000 0 2000" "ci 4550 900 150" "ch 500 500 10 0 \"通り芯")
plan_v=(" 0 0 5000 0" " 5000 910 0 910" " 0 2730 5000 2730" " 5000 3640 -300 3640" " 1000 1820 2000 1820"
  " 2000 1820 2000 0" "ci 900 4550 150" "ch 500 500 10 0 \"通り芯")
exe_args=(/s)
for command in "hdim|Vemra－水平寸法線の作図|2000 -1500|0 0,910 0,1820 1000,2730 0,3640 -300,4550 900" \
  "vdim|Vemra－垂直寸法線の作図|-1500 2000|0 0,0 910,1000 1820,0 2730,-300 3640,900 4550"; do
  IFS='|' read -r name caption p1 starts <<<"$command"
  use_command "$name" "$caption"
  if [[ $name == hdim ]]; then entities=("${plan_h[@]}"); else entities=("${plan_v[@]}"); fi
  answers=()
  for pane in closed open; do
    new_case "$name /s: a plan's row from its selection, preview pane $pane" "$name 一括 $pane" "$p1" "${entities[@]}"
    [[ $pane == open ]] && printf '\xef\xbb\xbf1\r\n' >"$dir/$name.pre"
    launch
    want=$([[ $pane == open ]] && echo true || echo false)
    for _ in $(seq 30); do [[ $(pane_visible) == "$want" ]] && break; sleep 0.1; done
    expect "pane visible" "$(pane_visible)" "$want"
    [[ $pane == open ]] && (($(P pane | jq -r .ink) == 0)) && fail "the pane is empty"
    P select TextType 3
    P press OkButton
    finish
    cmp -s "$dir/JWC_TEMP.TXT" "$dir/JWC_TEMP.orig" && fail "JWC_TEMP.TXT was not rewritten"
    expect "one value text per span" "$(answer_text | grep -c '^cs ')" 5
    # An extension line starts 200 (2 mm at 1:100) from its point towards the row.
    got=$(extension_starts 6 | tr '\n' ',' | sed 's/,$//')
    want_starts=$(tr ',' '\n' <<<"$starts" |
      awk -v v="$name" '{ if (v == "hdim") printf "%.3f %.3f\n", $1, $2 - 200; else printf "%.3f %.3f\n", $1 - 200, $2 }' |
      tr '\n' ',' | sed 's/,$//')
    expect "extension lines from the ends nearer the row" "$got" "$want_starts"
    answers+=("$dir/JWC_TEMP.TXT")
  done
  case_begin "$name /s: the answer is the same with the pane open and closed"
  cmp -s "${answers[0]}" "${answers[1]}" || fail "the answers differ: $(diff <(tr -d '\r' <"${answers[0]}") \
    <(tr -d '\r' <"${answers[1]}") | head -5 | tr '\n' ' ')"
done

use_command hdim Vemra－水平寸法線の作図
new_case "hdim /s: Cancel leaves the host's file byte for byte" "hdim 一括 キャンセル" "2000 -1500" "${plan_h[@]}"
launch
P press CancelButton
finish
cmp -s "$dir/JWC_TEMP.TXT" "$dir/JWC_TEMP.orig" || fail "JWC_TEMP.TXT was changed"
[[ ! -e "$dir/hdim.dat" ]] || fail "hdim.dat was written"

new_case "hdim /s: a selection of one position is refused in the pane and by OK" "hdim 一括 １点" "0 -1500" \
  " 500 0 500 3000" "pt 500 1500" "ci 0 0 300 0 90 1 0"
printf '\xef\xbb\xbf1\r\n' >"$dir/hdim.pre"
launch
for _ in $(seq 30); do [[ $(pane_visible) == true ]] && break; sleep 0.1; done
(($(P pane | jq -r .message) > 0)) || fail "the pane does not say that there is nothing to measure"
P select TextType 3
P press OkButton
expect "message" "$(P msgbox 10 | jq -r .text)" "選択した図形に寸法を測る点が２つ以上ありませんので作図出来ません"
P msgbox-ok
finish
cmp -s "$dir/JWC_TEMP.TXT" "$dir/JWC_TEMP.orig" || fail "JWC_TEMP.TXT was changed"

# 200,000 lines, a hundred on each of 2,000 grid positions 100 apart.
new_case "hdim /s: two hundred thousand selected lines" "hdim 一括 大量" "0 -500"
awk 'BEGIN { for (k = 0; k < 200000; k++) { x = (k * 7919) % 2000 * 100; y = int(k / 2000);
  printf " %d %d %d %d\r\n", x, 5000 - y, x, y } }' >>"$dir/JWC_TEMP.TXT"
cp "$dir/JWC_TEMP.TXT" "$dir/JWC_TEMP.orig"
launch 60
P select TextType 3
P press OkButton
finish 60
expect "one value text per span" "$(answer_text | grep -c '^cs ')" 1999
answer_text | grep -q 'NAN\|INF' && fail "a number the host cannot read"

# A command without a selection form refuses /s before its dialog opens.
use_command rdim Vemra－半径寸法線の作図
new_case "rdim /s: refused with a message, nothing written" "rdim 一括" "0 -500" " 0 0 0 100" " 100 0 100 100"
(cd "$dir" && exec timeout "$case_time_limit" wine rdim.exe /s) &
pid=$!
expect "message" "$(P msgbox 20 | jq -r .text)" "「/s」（範囲選択した図形から作図）はこのコマンドでは使えませんので作図出来ません"
P msgbox-ok
finish
cmp -s "$dir/JWC_TEMP.TXT" "$dir/JWC_TEMP.orig" || fail "JWC_TEMP.TXT was changed"
[[ ! -e "$dir/rdim.dat" && ! -e "$dir/rdim.pre" ]] || fail "rdim wrote its settings"
exe_args=()
probe_title=""

e2e_summary "selection e2e"
