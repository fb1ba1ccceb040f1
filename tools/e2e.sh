#!/usr/bin/env bash
# Usage: tools/e2e.sh [BUILD_DIR]      (default build/mingw-release, already built)
# Runs the real hdim.exe under Wine on a virtual display, each case in its own
# folder (Japanese names with blanks) holding a JWC_TEMP.TXT as the host writes it,
# and drives the dialog with keys (xdotool) and with tools/dlgprobe.exe. The window's
# controls are checked against the dialog as designed, tests/data/dialog_design.txt.
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/lib/e2e.sh
source tools/lib/cases.sh
cases_begin e2e "${1:-build/mingw-release}"
set +e  # from here on every check counts its own failure
design=tests/data/dialog_design.txt

# A host file with text types, the current text type 3 and three indicated points.
host_file() {  # folder [p1x p2x]
  { host_text_types; printf '%s\r\n' "cn3" "hp1 ${2:-0} 0" "hp2 ${3:-100} 20" "hp3 50 50"; } >"$1/JWC_TEMP.TXT"
  cp "$1/JWC_TEMP.TXT" "$1/JWC_TEMP.orig"
}

focus_is() {  # the focus moves after the message box has gone: give it a moment
  local got
  for _ in $(seq 20); do
    got=$(P focus | jq -r .)
    [[ "$got" == "$1" ]] && return 0
    sleep 0.1
  done
  fail "focus on $got, want $1"
}

untouched() {  # the host's file byte for byte, no settings file, nothing else left
  cmp -s "$dir/JWC_TEMP.TXT" "$dir/JWC_TEMP.orig" || fail "JWC_TEMP.TXT was changed"
  [[ ! -e "$dir/hdim.dat" ]] || fail "hdim.dat was written"
  expect "files" "$(ls "$dir" | tr '\n' ' ')" "JWC_TEMP.TXT JWC_TEMP.orig hdim.exe "
}

# The settings' lists, edits, radio buttons and check boxes, each in the order of its
# settings lines.
lists=(StartMark EndMark TextType Precision Rounding)
edits=(MarkScale Prefix Suffix TextGap ExtGap ExtOver ArrowLength ArrowAngle ReverseOverrun)
each_list() {  # field: the lists' values, separated by commas
  local f out=()
  for f in "${lists[@]}"; do out+=("$(ctl "$f" "$1")"); done
  (IFS=,; echo "${out[*]}")
}
choices() {  # the radio buttons' states, a blank, the check boxes'
  local f out=""
  for f in ZeroShowNo ZeroShowYes UnitMm UnitM; do out+=$(ctl "$f" checked); done
  out+=" "
  for f in GroupThousands AddUnit FullWidth AsDimEntity; do out+=$(ctl "$f" checked); done
  echo "$out"
}

# ---- The control table of the live window at 96 dpi ----
check_table() {
  local win
  win=$(P window)
  expect "caption" "$(jq -r .text <<<"$win")" "Vemra－水平寸法線の作図"
  expect "client size" "$(jq -r '"\(.clientw)x\(.clienth)"' <<<"$win")" "494x439"
  expect "window place" "$(jq -r '"\(.x),\(.y)"' <<<"$win")" "50,50"
  # Wine hands the window's icon to X: our icon's background colour must be in it.
  local xw
  xw=$(hdim_window)
  (($(xprop -id "$xw" -f _NET_WM_ICON 32c '=$0+' _NET_WM_ICON | tr ',' '\n' | grep -cx ' *4290829504') > 50)) ||
    fail "the window does not carry its own icon"
  local style=$(($(jq -r .style <<<"$win")))
  # Caption, system menu, minimise box; neither a maximise box nor a sizing border.
  expect "window style" "$((style & 0x00CF0000))" "$((0x00CA0000))"
  expect "task bar button" "$(($(jq -r .exstyle <<<"$win") & 0x40000))" "$((0x40000))"

  load_list
  # The rows of the dialog as designed, the file the unit tests read too:
  # id parent class x y w h text (w and h "-": a label as wide as its text), ids and
  # parents by window id: the live window's names for them come from its list.
  local row id parent cls x y w h text name rows=0
  while IFS='|' read -r id parent cls x y w h text; do
    [[ -n "$id" ]] || continue
    rows=$((rows + 1))
    name=${N[$id]-"(id $id)"}
    ((parent == 0)) && parent="" || parent=${N[$parent]-"(id $parent)"}
    local cw=${C[$name,w]-} ch=${C[$name,h]-} ct=${C[$name,text]-}
    [[ "$w" == - ]] && cw=- ch=-
    [[ "$text" == "*" ]] && ct="*"  # checked below
    row="${C[$name,parent]-}|${C[$name,class]-}|${C[$name,x]-}|${C[$name,y]-}|$cw|$ch|$ct"
    expect "control $name" "$row" "$parent|$cls|$x|$y|$w|$h|$text"
  done < <(grep -v '^#' "$design")
  ((rows > 0)) || fail "no controls read from $design"
  # The arrow heading is the only label whose font differs; its size shows it.
  expect "ArrowHeading smaller than StartMarkLabel" "$(($(ctl ArrowHeading h) < $(ctl StartMarkLabel h)))" 1

  # Items and selections.
  local marks='["線矢印","△","□","Ｏ","○","■","▲","●","～","＞","／","△"]'
  expect "StartMark items" "$(ctl StartMark items)" "$marks"
  expect "EndMark items" "$(ctl EndMark items)" "$marks"
  expect "Precision items" "$(ctl Precision items)" \
    '["1","0.1","0.01","0.001","0.0001","0.00001","0.000001","0.0000001","0.00000001"]'
  expect "Rounding items" "$(ctl Rounding items)" '["切り捨て","切り上げ","四捨五入"]'
  expect "TextType items" "$(ctl TextType items)" \
    '["現在の文字種(No3)","No1: W2 H2 D0","No2: W2.5 H2.5 D0","No3: W3 H3 D0.25","No4: W3.5 H3.5 D0.5","No5: W4 H4 D0.5","No6: W5 H5 D0.5","No7: W6 H6 D1","No8: W7 H7 D1","No9: W8 H8 D1","No10: W10 H10 D1"]'
  expect "selections" "$(each_list sel)" "0,0,-1,3,2"
  expect "radio and check states" "$(choices)" "1010 0000"
  expect "the linear options off" "$(ctl OverallRow checked)$(ctl RaiseNarrowTexts checked)" "00"
  expect "typing limits" "$(for f in "${edits[@]}" OverallDistance; do printf '%s ' "$(ctl "$f" limit)"; done)" \
    "16 32 32 16 16 16 8 8 16 16 "
  local note=("◆ブロック図形内のもの" "　は処理出来ませんので" "　御注意下さい。" "　ブロック編集内で行う"
    "　場合には、本ソフトを" "　Jw_cadのインストール・" "　フォルダに配置して" "　実行を行う必要がある" "　場合があります。")
  local joined
  joined=$(printf '%s\x01' "${note[@]}")
  joined=${joined%$'\x01'}
  expect "caution note" "$(ctl CautionNote text)" "${joined//$'\x01'/'\r\n'}"

  # Styles: pick-only lists, default and plain push buttons, the read-only note
  # with a vertical scroll bar and no tab stop, a centred status line.
  local s
  for f in "${lists[@]}"; do expect "list $f pick-only" "$(($(ctl "$f" style) & 3))" 3; done
  expect "OkButton default" "$(($(ctl OkButton style) & 0xF))" 1
  expect "CancelButton plain" "$(($(ctl CancelButton style) & 0xF))" 0
  s=$(($(ctl CautionNote style)))
  expect "note read-only multi-line" "$((s & 0x804))" "$((0x804))"
  expect "note scroll bar, no tab stop" "$((s & 0x210000))" "$((0x200000))"
  expect "status centred" "$(($(ctl StatusLine style) & 3))" 1

  expect "tab order" "$(P taborder | jq -r 'join(" ")')" \
    "StartMark EndMark TextType MarkScale Prefix Suffix TextGap Precision ArrowLength ArrowAngle GroupThousands AddUnit Rounding ZeroShowNo UnitMm FullWidth AsDimEntity ExtGap ExtOver ReverseOverrun OverallRow OverallDistance RaiseNarrowTexts OkButton CancelButton PreviewButton"
  expect "preview pane closed" "$(P pane | jq -r .visible)" false
  focus_is StartMark
}

new_case "control table; Cancel leaves everything" "表 ケース"
launch
check_table
P press CancelButton
finish
untouched

new_case "Esc leaves everything" "日本語 フォルダ/エスケープ キー"
launch
hdim_key Escape
finish
untouched

new_case "Alt+N leaves everything" "日本語 フォルダ/Alt N"
launch
hdim_key alt+n
finish
untouched

# A failed check shows its message without an icon, keeps the dialog open and
# moves the focus; closing it then is a cancel.
new_case "failing OK checks keep the dialog; close box leaves everything" "確認 エラー"
launch
hdim_key Return
box=$(P msgbox 10)
expect "message" "$(jq -r .text <<<"$box")" "寸法値の文字種類を指定して下さい"
expect "message box" "$(jq -c '[.title,.icon,.buttons]' <<<"$box")" '["Vemra－水平寸法線の作図",false,["OK"]]'
P msgbox-ok
P gone 0.1 >/dev/null && fail "the dialog closed after a failed check"
focus_is TextType
P select TextType 0
P settext ArrowAngle 180
P press OkButton
expect "message" "$(P msgbox 10 | jq -r .text)" "矢印の角度を入力して下さい"
P msgbox-ok
focus_is ArrowAngle
P wait 1 >/dev/null || fail "the dialog closed after a failed check"
P sysclose
finish
untouched

new_case "OK writes the answer and the settings" "書き込み テスト"
launch
P select TextType 1
P settext Prefix "L="
hdim_key alt+y
finish
cmp -s "$dir/JWC_TEMP.TXT" "$dir/JWC_TEMP.orig" && fail "JWC_TEMP.TXT was not rewritten"
if [[ -e "$dir/hdim.dat" ]]; then
  expect "settings mark" "$(head -c 3 "$dir/hdim.dat" | od -An -tx1 | tr -d ' ')" efbbbf
  expect "settings lines" "$(grep -c $'\r$' "$dir/hdim.dat")" 31
  expect "settings head" "$(head -n 10 "$dir/hdim.dat" | tail -c +4 | tr -d '\r' | tr '\n' ' ')" \
    "50 50 0 0 1 3 2 1 L=  "
else
  fail "no hdim.dat"
fi
expect "files" "$(ls "$dir" | tr '\n' ' ')" "JWC_TEMP.TXT JWC_TEMP.orig hdim.dat hdim.exe "

# The preview: its button widens the window by the pane, every change redraws the pane
# at once, a failing OK check shows there (the focus stays), and OK then writes byte
# for byte what it writes without the preview.
pane() { P pane | jq -r "$1"; }
new_case "preview follows every change; OK's answer unchanged" "プレビュー 表示"
launch
P press PreviewButton
for _ in $(seq 30); do [[ $(pane .visible) == true ]] && break; sleep 0.1; done
expect "client size with the pane" "$(P window | jq -r '"\(.clientw)x\(.clienth)"')" "814x439"
expect "button caption" "$(P list | jq -r 'select(.name == "PreviewButton") | .text')" "<< プレビュー (&P)"
(($(pane .message) > 0)) || fail "the failing check (no text type) is not shown in the pane"
focus_is PreviewButton
h0=$(pane .hash)
P select TextType 0
(($(pane .message) == 0)) || fail "the pane still shows the message after the choice"
h1=$(pane .hash)
[[ "$h1" != "$h0" ]] || fail "choosing the text type did not redraw the pane"
P settext ArrowLength 6
h2=$(pane .hash)
[[ "$h2" != "$h1" ]] || fail "typing an arrow length did not redraw the pane"
P select StartMark 7
[[ "$(pane .hash)" != "$h2" ]] || fail "choosing the start mark did not redraw the pane"
P select StartMark 0
expect "same settings, same picture" "$(pane .hash)" "$h2"
P settext ArrowAngle 180
(($(pane .message) > 0)) || fail "the failing angle check is not shown in the pane"
P msgbox 0.5 >/dev/null && fail "a message box opened"
focus_is PreviewButton
P settext ArrowAngle 15
timing=$(P retype ArrowLength 7 6 25)  # ends on 6, as typed above
preview_ms=$(jq -r .mean_ms <<<"$timing")
echo "  a change typed into an edit, pane open: $(jq -r '"\(.mean_ms) ms mean, \(.max_ms) ms worst"' <<<"$timing")"
P press OkButton
finish
expect "pane remembered open" "$(od -An -tx1 "$dir/hdim.pre" | tr -d ' \n')" efbbbf310d0a
expect "settings lines" "$(grep -c $'\r$' "$dir/hdim.dat")" 31
with_preview=$dir

new_case "the same settings without the preview" "プレビュー なし"
launch
P select TextType 0
P settext ArrowLength 6
P press OkButton
finish
cmp -s "$dir/JWC_TEMP.TXT" "$dir/JWC_TEMP.orig" && fail "JWC_TEMP.TXT was not rewritten"
cmp -s "$dir/JWC_TEMP.TXT" "$with_preview/JWC_TEMP.TXT" || fail "the answer differs from the one written with the preview"
cmp -s "$dir/hdim.dat" "$with_preview/hdim.dat" || fail "the settings differ from those written with the preview"
[[ ! -e "$dir/hdim.pre" ]] || fail "hdim.pre written though the pane never opened"

new_case "the pane opens as it was left and closes again" "プレビュー 表示"
launch
expect "pane open at start" "$(pane .visible)" true
# The drawing (100 across, 20 up, its line 50 up) is wider than the pane is tall: the pane
# widens for it, the window staying on the 1280-pixel screen.
win=$(P window)
(($(jq -r .clientw <<<"$win") > 814)) || fail "the pane did not widen for a drawing wider than tall"
(($(jq -r '.x' <<<"$win") >= 0 && $(jq -r '.x + .w' <<<"$win") <= 1280)) || fail "the widened window leaves the screen"
P press PreviewButton
for _ in $(seq 30); do [[ $(pane .visible) == false ]] && break; sleep 0.1; done
expect "client size without the pane" "$(P window | jq -r '"\(.clientw)x\(.clienth)"')" "494x439"
expect "button caption" "$(P list | jq -r 'select(.name == "PreviewButton") | .text')" "プレビュー (&P) >>"
timing=$(P retype ArrowLength 7 3 25)
echo "  the same, pane closed: $(jq -r '"\(.mean_ms) ms mean, \(.max_ms) ms worst"' <<<"$timing");" \
  "open/closed $(jq -r --arg open "$preview_ms" '($open | tonumber) / .mean_ms * 100 | round / 100' <<<"$timing")"
P press CancelButton
finish
cmp -s "$dir/JWC_TEMP.TXT" "$dir/JWC_TEMP.orig" || fail "JWC_TEMP.TXT was changed"
expect "pane remembered closed" "$(tail -c +4 "$dir/hdim.pre" | tr -d '\r\n')" 0

# Settings restored from the file; a window stored wholly off screen (a monitor
# since unplugged) comes back onto the screen; one partly on screen moves just inside.
settings_file() {  # left top
  printf '\xef\xbb\xbf'
  printf '%s\r\n' "$1" "$2" 2 3 4 1 0 1.5 "前" "後" 0.5 2 2 5 30 2 1 1 1 0 0 1 0 1 0 0 0 100 20 50 50
}
new_case "settings restored; off-screen window moved on screen" "設定 復元"
settings_file -5000 -4000 >"$dir/hdim.dat"
cp "$dir/hdim.dat" "$dir/hdim.dat.orig"
launch
load_list
expect "restored lists" "$(each_list sel)" "2,3,4,1,0"
expect "restored edits" "$(for f in "${edits[@]}"; do printf '%s ' "$(ctl "$f" text)"; done)" \
  "1.5 前 後 0.5 2 2 5 30 2 "
expect "restored radios and checks" "$(choices)" "0101 1001"
win=$(P window)
x=$(jq .x <<<"$win") y=$(jq .y <<<"$win") w=$(jq .w <<<"$win") h=$(jq .h <<<"$win")
((x >= 0 && y >= 0 && x + w <= 1280 && y + h <= 1024)) || fail "window at $x,$y is not on the screen"
P press CancelButton
finish
cmp -s "$dir/hdim.dat" "$dir/hdim.dat.orig" || fail "hdim.dat changed on Cancel"

new_case "a window partly on screen opens just inside it" "設定 画面端"
settings_file 1200 -20 >"$dir/hdim.dat"
launch
expect "window place" "$(P window | jq -r '"\(.x + .w),\(.y)"')" "1280,0"
P press CancelButton
finish

# A dimension of length zero is refused with a question-icon box; the host's file
# stays as it was and the settings are still saved.
new_case "zero length refused, host file kept" "ゼロ 寸法" 10 10
launch
P select TextType 0
hdim_key Return
box=$(P msgbox 10)
expect "refusal" "$(jq -r .text <<<"$box")" "寸法が「0」になりますので作図出来ません"
expect "refusal box" "$(jq -c '[.icon,.buttons]' <<<"$box")" '[true,["OK"]]'
P msgbox-ok
finish
cmp -s "$dir/JWC_TEMP.TXT" "$dir/JWC_TEMP.orig" || fail "JWC_TEMP.TXT was changed"
[[ -e "$dir/hdim.dat" ]] || fail "no hdim.dat"

# On a 144-dpi screen the 96-dpi layout is scaled by 1.5, fonts included.
set_dpi() {
  wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$1" /f >/dev/null 2>&1
  wineserver -k
  wineserver -w
}
new_case "the layout scales with the screen's dpi" "高 DPI"
set_dpi 144
launch
expect "client size" "$(P window | jq -r '"\(.clientw)x\(.clienth)"')" "741x659"
load_list
for row in "StartMark|72|6|122|36" "OkButton|6|6|128|53" "CancelButton|150|6|195|53" "CautionNote|468|0|266|338" \
  "ReverseOverrun|300|486|86|36" "LinearOptionStrip|0|549|741|48" "ButtonBar|0|597|741|62"; do
  IFS='|' read -r name x y w h <<<"$row"
  expect "$name at 144 dpi" "$(ctl "$name" x)|$(ctl "$name" y)|$(ctl "$name" w)|$(ctl "$name" h)" "$x|$y|$w|$h"
done
(($(ctl StartMarkLabel h) > 20)) || fail "the font did not grow"
P press PreviewButton
for _ in $(seq 30); do [[ $(P pane | jq -r .visible) == true ]] && break; sleep 0.1; done
expect "client size with the pane at 144 dpi" "$(P window | jq -r '"\(.clientw)x\(.clienth)"')" "1221x659"
expect "pane at 144 dpi" "$(P pane | jq -r '"\(.x),\(.y)"')" "749,8"
P press PreviewButton
for _ in $(seq 30); do [[ $(P pane | jq -r .visible) == false ]] && break; sleep 0.1; done
P press CancelButton
finish
untouched
set_dpi 96

e2e_summary e2e
