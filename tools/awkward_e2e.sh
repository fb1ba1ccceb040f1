#!/usr/bin/env bash
# Usage: tools/awkward_e2e.sh [BUILD_DIR]      (default build/mingw-release)
# Runs the real hdim.exe under Wine where users really put it: a folder whose path
# has Japanese characters and blanks, a deep path, a read-only folder (needs root
# for a read-only mount; skipped otherwise), a 50 MB exchange file of selected
# entities, and garbage settings files. In every case the dialog opens, behaves,
# and the program exits with code 0.
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/lib/e2e.sh
source tools/lib/cases.sh
cases_begin awkward "${1:-build/mingw-release}"
mounts=()
hdim_at_exit 'for m in "${mounts[@]}"; do umount -l "$m" 2>/dev/null || true; done'
case_time_limit=300  # the 50 MB file takes a while

# The host's state: text types, current layer and text type 3, three indicated points.
host_header() {
  host_text_types
  printf '%s\r\n' "lg0" "ly0" "lc2" "lt1" "cn3" "hp1 0 0" "hp2 100 20" "hp3 50 50"
}
host_file() { host_header >"$1/JWC_TEMP.TXT"; }

keep_originals() {
  cp "$dir/JWC_TEMP.TXT" "$root/JWC_TEMP.orig"
  rm -f "$root/hdim.dat.orig"
  [[ ! -e "$dir/hdim.dat" ]] || cp "$dir/hdim.dat" "$root/hdim.dat.orig"
}

# OK with settings that pass every check whatever the settings file held.
press_ok_with_sound_settings() {
  P select StartMark 0; P select EndMark 0; P select TextType 1; P select Precision 3; P select Rounding 2
  P settext MarkScale 1; P settext ArrowLength 3; P settext ArrowAngle 15
  P settext TextGap 0.5; P settext ExtGap 2; P settext ExtOver 2; P settext ReverseOverrun 2
  P press OkButton
}

answered() {  # the host's file was replaced by a whole answer: CR LF lines, an "hq"-free drawing
  cmp -s "$dir/JWC_TEMP.TXT" "$root/JWC_TEMP.orig" && fail "JWC_TEMP.TXT was not rewritten"
  [[ "$(tail -c 2 "$dir/JWC_TEMP.TXT" | od -An -tx1 | tr -d ' ')" == 0d0a ]] || fail "answer not ended by CR LF"
  grep -q $'^cs \|^[-0-9.E]* [-0-9.E]* [-0-9.E]* [-0-9.E]*\r$' "$dir/JWC_TEMP.TXT" || fail "answer holds no drawing"
}

settings_written() {
  [[ -e "$dir/hdim.dat" ]] || { fail "no hdim.dat"; return; }
  expect "settings mark" "$(head -c 3 "$dir/hdim.dat" | od -An -tx1 | tr -d ' ')" efbbbf
  expect "settings lines" "$(grep -c $'\r$' "$dir/hdim.dat")" 31
}

no_leftovers() {  # only the exe, the exchange file and the settings file
  local f
  for f in "$dir"/*; do
    case "$(basename "$f")" in hdim.exe | JWC_TEMP.TXT | hdim.dat) ;; *) fail "left behind: $(basename "$f")" ;; esac
  done
}

# OK in the case's folder answers and saves the settings, and leaves nothing else.
ok_answers() {
  launch
  press_ok_with_sound_settings
  finish
  answered
  settings_written
  no_leftovers
}

# ---- Japanese characters and blanks in the path ----
new_case "folder with Japanese characters and blanks" "ユーザー 図面/外部変形 コマンド （寸法）"
keep_originals
ok_answers

# ---- A deep path, kept under MAX_PATH with the temporary file's name added ----
deep="深い"
while ((${#deep} < 180)); do deep="$deep/階層 フォルダ"; done
new_case "deep path ($(($(tr -cd / <<<"$deep" | wc -c) + 1)) levels, ${#root}+${#deep} characters)" "$deep"
keep_originals
ok_answers

# ---- A read-only folder (as under Program Files): nothing can be written ----
new_case "read-only folder: OK writes nothing and exits 0" "読み取り 専用"
printf '\xef\xbb\xbf' >"$dir/hdim.dat"
printf '%s\r\n' 100 100 0 0 1 3 2 1 "前" "" 0.5 2 2 3 15 2 0 0 0 0 0 0 >>"$dir/hdim.dat"
keep_originals
if mount --bind "$dir" "$dir" 2>/dev/null && mounts+=("$dir") && mount -o remount,bind,ro "$dir" 2>/dev/null; then
  launch
  expect "settings read" "$(P list | jq -r 'select(.name == "Prefix") | .text')" "前"
  press_ok_with_sound_settings
  finish
  cmp -s "$dir/JWC_TEMP.TXT" "$root/JWC_TEMP.orig" || fail "JWC_TEMP.TXT changed in a read-only folder"
  cmp -s "$dir/hdim.dat" "$root/hdim.dat.orig" || fail "hdim.dat changed in a read-only folder"
  no_leftovers
else
  skip_case "no read-only mount (needs root)"
fi

# ---- A full disk: the answer cannot be written, so the host's file goes; the
# settings are the old ones or the new ones, whole ----
new_case "full disk: OK exits 0, host file removed, settings kept" "満杯 ディスク"
if mount -t tmpfs -o size=4m tmpfs "$dir" 2>/dev/null; then
  mounts+=("$dir")
  cp "$hdim" "$dir/"
  host_header >"$dir/JWC_TEMP.TXT"
  printf '\xef\xbb\xbf' >"$dir/hdim.dat"
  printf '%s\r\n' 100 100 0 0 1 3 2 1 "前" "" 0.5 2 2 3 15 2 0 0 0 0 0 0 >>"$dir/hdim.dat"
  keep_originals
  head -c 8M /dev/zero >"$dir/filler" 2>/dev/null || true
  launch
  press_ok_with_sound_settings
  finish
  [[ ! -e "$dir/JWC_TEMP.TXT" ]] || fail "JWC_TEMP.TXT still there: the host would run its own input"
  if ! cmp -s "$dir/hdim.dat" "$root/hdim.dat.orig"; then settings_written; fi
  rm -f "$dir/filler"
  no_leftovers
else
  skip_case "no tmpfs (needs root)"
fi

# ---- 50 MB of selected entities ----
new_case "50 MB exchange file of selected entities" "大きい ファイル"
python3 - "$dir/JWC_TEMP.TXT" <<'EOF'
import sys
target = 50 * 1024 * 1024
with open(sys.argv[1], 'ab') as f:
    size, i = f.tell(), 0
    while size < target:
        block = []
        for k in range(1000):
            x = i * 0.125
            block.append(f'lc{1 + i % 9}\r\n{x} 0 {x} 1000.5\r\nci {x} {x} 12.5\r\n'
                         f'ch {x} 10 1 0 "壁 {i} 号\r\npt {x} -5\r\n')
            i += 1
        data = ''.join(block).encode('cp932')
        f.write(data)
        size += len(data)
EOF
keep_originals
launch 120
echo "     (the dialog opened ${opened_after}s after start on a $(($(stat -c %s "$dir/JWC_TEMP.TXT") / 1048576)) MB file)"
press_ok_with_sound_settings
finish 120
answered
settings_written
no_leftovers

# ---- Garbage settings files: the dialog opens, Cancel touches nothing, OK recovers ----
garbage_case() {  # name generator
  new_case "garbage settings: $1" "ゴミ 設定/$1"
  python3 -c "$2" >"$dir/hdim.dat"
  keep_originals
  launch
  P window >/dev/null || fail "no window"
  P press CancelButton
  finish
  cmp -s "$dir/hdim.dat" "$root/hdim.dat.orig" || fail "Cancel changed hdim.dat"
  cmp -s "$dir/JWC_TEMP.TXT" "$root/JWC_TEMP.orig" || fail "Cancel changed JWC_TEMP.TXT"
  ok_answers
}
garbage_case "random bytes" 'import random,sys; r=random.Random(9); sys.stdout.buffer.write(bytes(r.randrange(256) for _ in range(65536)))'
garbage_case "huge numbers and long lines" 'import sys; sys.stdout.buffer.write(b"\r\n".join([b"99999999999999999999", b"-2147483649", b"1e999", b"-7", b"0x7FFFFFFF"] + [b"\xef\xbc\x91" * 100000] * 9 + [b"nan", b"inf", b"$", b"-"]))'
garbage_case "UTF-16 with an odd byte" 'import sys; sys.stdout.buffer.write(b"\xff\xfe" + "50\r\n60\r\n\ud800x\r\n".encode("utf-16-le", "surrogatepass") + b"\x00")'

e2e_summary "awkward e2e"
