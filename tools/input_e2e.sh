#!/usr/bin/env bash
# Usage: tools/input_e2e.sh [BUILD_DIR]      (default build/mingw-release, already built)
# What users type and paste, against the real hdim.exe under Wine on a virtual display:
# settings with absurd numbers and the preview pane open (the dialog must still open and
# answer), a distance that makes the dimension too large (refused, the dialog kept open,
# nothing written or saved), a line break pasted into the prefix (the settings file keeps
# one line a setting), and numbers typed with the input method on (read as the user sees
# them, a text that is no number refused with its field's caption).
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/lib/e2e.sh
source tools/lib/cases.sh
cases_begin input "${1:-build/mingw-release}"
set +e  # from here on every check counts its own failure

host_file() {  # folder
  { host_text_types; printf '%s\r\n' "cn3" "hp1 0 0" "hp2 3640 0" "hp3 1820 1500"; } >"$1/JWC_TEMP.TXT"
  cp "$1/JWC_TEMP.TXT" "$1/JWC_TEMP.orig"
}

# A probe that may meet a window that no longer answers: given up after a few seconds.
Pt() {  # seconds command...
  local s=$1
  shift
  timeout "$s" wine "$probe" "$@" 2>/dev/null | tr -d '\r'
}

# hdim.dat as the dialog writes it: lines 1-22 (settings 3-22 given), then the host's 9.
settings_file() {  # settings 3..22
  printf '\xef\xbb\xbf'
  printf '%s\r\n' 50 50 "$@" 0 1 0 0 0 3640 0 1820 1500
}

settings_lines() {  # the file's lines without mark and CR, separated by "|"
  tail -c +4 "$1" | tr -d '\r' | tr '\n' '|'
}

# Once the message box is gone, the dialog is still there a second later.
still_open() {
  for _ in $(seq 50); do Pt 5 msgbox 0 | grep -q '"text"' || break; sleep 0.1; done
  sleep 1
  kill -0 "$pid" 2>/dev/null && [[ -n "$(Pt 5 window)" ]]
}

# Markers at 1e306 times their size at both ends (code 7, ●), the pane open from the
# start: the pane draws them bounded, so the dialog opens, answers and closes at once.
new_case "markers at 1e306 with the pane open: opens and answers OK" "巨大 倍率"
settings_file 7 7 1 3 2 1e306 "" "" 0.5 2 2 3 15 2 0 0 0 0 0 0 >"$dir/hdim.dat"
printf '\xef\xbb\xbf1\r\n' >"$dir/hdim.pre"
started=$SECONDS
launch 10
if [[ -z "$(Pt 10 window)" ]]; then
  fail "the dialog does not answer within 10 s after opening (the pane's drawing is unbounded)"
else
  expect "pane open" "$(Pt 5 pane | jq -r .visible)" true
  Pt 5 press OkButton >/dev/null
  # OK either writes the dimension or refuses one the host could not read, with its box.
  box=$(Pt 5 msgbox 2)
  if [[ -n "$box" && "$(jq -r '.text // empty' <<<"$box")" != "" ]]; then
    expect "refusal" "$(jq -r .text <<<"$box")" "寸法が大きすぎて作図出来ません"
    Pt 5 msgbox-ok >/dev/null
    # The refusal leaves the dialog open for the user to mend or cancel.
    still_open || fail "the dialog closed after refusing a dimension too large"
    Pt 5 press 2 >/dev/null
    finish 10
    cmp -s "$dir/JWC_TEMP.TXT" "$dir/JWC_TEMP.orig" || fail "JWC_TEMP.TXT changed though refused"
    echo "  OK refused: $(jq -r .text <<<"$box")"
  else
    finish 10
    cmp -s "$dir/JWC_TEMP.TXT" "$dir/JWC_TEMP.orig" && fail "JWC_TEMP.TXT was not rewritten"
  fi
  echo "  opened after ${opened_after} s, closed $((SECONDS - started)) s after the start"
  ((SECONDS - started <= 20)) || fail "took $((SECONDS - started)) s from start to end"
fi
[[ -e "$dir/hdim.dat" ]] && expect "settings lines" "$(grep -c $'\r$' "$dir/hdim.dat")" 31

# A distance that makes the dimension too large for the host (at 1:100, 1e307 paper mm):
# OK refuses it and the dialog stays open, the host's file and the settings as they
# were, so that the user can mend it; mended, OK draws and saves.
new_case "a distance too large refused: the dialog stays open, nothing written or saved" "大きすぎる 距離"
sed -i 's/^hs .*/hs 100 100 100 100 100 100 100 100 100 100 100 100 100 100 100 100\r/' "$dir/JWC_TEMP.TXT"
cp "$dir/JWC_TEMP.TXT" "$dir/JWC_TEMP.orig"
settings_file 0 0 1 3 2 1 "" "" 0.5 2 2 3 15 2 0 0 0 0 0 0 >"$dir/hdim.dat"
cp "$dir/hdim.dat" "$dir/hdim.orig"
launch
P settext ExtOver "1e307"
P press OkButton
box=$(P msgbox 10)
expect "refusal" "$(jq -r .text <<<"$box")" "寸法が大きすぎて作図出来ません"
P msgbox-ok
still_open || fail "the dialog closed after the refusal"
cmp -s "$dir/JWC_TEMP.TXT" "$dir/JWC_TEMP.orig" || fail "JWC_TEMP.TXT changed though refused"
cmp -s "$dir/hdim.dat" "$dir/hdim.orig" || fail "hdim.dat saved though refused"
P settext ExtOver "2"
P press OkButton
finish
cmp -s "$dir/JWC_TEMP.TXT" "$dir/JWC_TEMP.orig" && fail "JWC_TEMP.TXT was not rewritten once mended"
expect "settings 13" "$(settings_lines "$dir/hdim.dat" | cut -d'|' -f13)" "2"

# A CR pasted into the prefix and a CR LF into the suffix: the fields show the blanks the
# files will hold at once, and the settings file keeps its 31 lines, each in place.
new_case "a line break pasted into the prefix: 31 lines, every setting in place" "改行 貼り付け"
launch
P select TextType 1
P settext Prefix $'a\rb'
P settext Suffix $'x\r\ny\t'
P list >"$dir/controls.json"
expect "prefix shown" "$(jq -r 'select(.name == "Prefix") | .text' "$dir/controls.json")" "a b"
expect "suffix shown" "$(jq -r 'select(.name == "Suffix") | .text' "$dir/controls.json")" "x y "
rm "$dir/controls.json"
P press OkButton
finish
if [[ -e "$dir/hdim.dat" ]]; then
  expect "settings lines" "$(grep -c $'\r$' "$dir/hdim.dat")" 31
  expect "settings" "$(settings_lines "$dir/hdim.dat")" \
    "50|50|0|0|1|3|2|1|a b|x y |0.5|2|2|3|15|2|0|0|0|0|0|0|0|1|0|0|0|3640|0|1820|1500|"
else
  fail "no hdim.dat"
fi
LC_ALL=C grep -q $'[\x01-\x08\x0b\x0c\x0e-\x1f\x7f]' "$dir/JWC_TEMP.TXT" && fail "a control character in the answer"
grep -q '"a b3640x y' "$dir/JWC_TEMP.TXT" || fail "the value text is not \"a b3640x y\""

# Numbers typed with the input method on read as the user sees them; "2mm" is refused
# with the field's caption and the focus put on it, and the pane shows the same.
new_case "full-width numbers read, a unit refused with the field's caption" "全角 数字"
launch
P select TextType 1
P settext ExtGap "２"
P settext ExtOver "０．５ "
P settext TextGap "2mm"
P press OkButton
box=$(P msgbox 10)
expect "message" "$(jq -r .text <<<"$box")" "寸法値と水平線との距離に数値を入力して下さい"
P msgbox-ok
for _ in $(seq 20); do [[ "$(P focus | jq -r .)" == TextGap ]] && break; sleep 0.1; done
expect "focus" "$(P focus | jq -r .)" TextGap
P settext TextGap "　１　"
P press OkButton
finish
if [[ -e "$dir/hdim.dat" ]]; then
  # The texts as typed, the numbers as read: extension lines from 2 to 0.5 past the line.
  expect "settings 11-13" "$(settings_lines "$dir/hdim.dat" | cut -d'|' -f11-13)" "　１　|２|０．５ "
  grep -q $'^0 2 0 1500.5\r$' "$dir/JWC_TEMP.TXT" || fail "the extension line does not run from 2 to 1500.5"
else
  fail "no hdim.dat"
fi

e2e_summary input_e2e
