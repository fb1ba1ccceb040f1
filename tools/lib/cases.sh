# Sourced by the end-to-end scripts that drive the real hdim.exe case by case (after
# tools/lib/e2e.sh, whose bookkeeping they use). Each case gets its own folder under
# $root with a copy of $hdim and the host's exchange file, which the script writes in
# its host_file DIR [ARGS]. The script sets probe_title when the command's caption is
# not hdim's (and hdim to another command's exe).
# cases_begin NAME BUILD_DIR    e2e_begin NAME; $build, $hdim (the command's exe) and
#                               $probe (tools/dlgprobe.exe) from the Windows build
# new_case NAME FOLDER [ARGS]   end the case before, start this one (ARGS to host_file)
# launch [SECONDS]              start the exe in the case's folder (with $exe_switches on its
#                               command line, as a batch file's exe line has them), wait for the dialog
# finish [SECONDS]              wait for the program to end by itself with exit code 0
# host_text_types               the host's text types, as every case's file begins
# load_list                     read the live controls (dlgprobe list) once for ctl; N[ID] is
#                               the name of the control with window id ID
# ctl NAME FIELD                a control's field from the last load_list: parent class x y
#                               w h style sel checked limit items text
# Controls go by the names of the dialog's control table (command/DimControls.h):
# StartMark, TextGapLabel, OkButton, ... and the panels SettingsPanel and ButtonBar.

dir="" pid=""
case_time_limit=60  # seconds before a hung hdim.exe is ended

cases_begin() {  # name build_dir
  build=$2
  hdim=$(realpath "$build/command/hdim.exe")
  probe=$(realpath "$build/tools/dlgprobe.exe")
  e2e_begin "$1"
}

P() { wine "$probe" ${probe_title:+--title "$probe_title"} "$@" 2>/dev/null | tr -d '\r'; }

host_text_types() {
  printf '%s\r\n' "hk 0" "hs 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1" \
    "hcw 2 2.5 3 3.5 4 5 6 7 8 10" "hch 2 2.5 3 3.5 4 5 6 7 8 10" \
    "hcd 0 0 0.25 0.5 0.5 0.5 1 1 1 1" "hcc 1 2 3 4 5 6 7 8 9 1"
}

new_case() {  # name folder [host_file arguments]
  case_begin "$1"
  dir="$root/$2"
  shift 2
  mkdir -p "$dir"
  cp "$hdim" "$dir/"
  host_file "$dir" "$@"
}

launch() {  # [seconds to wait for the dialog]
  local started=$SECONDS
  (cd "$dir" && exec timeout "$case_time_limit" wine "$(basename "$hdim")" ${exe_switches:-}) &
  pid=$!
  P wait "${1:-30}" >/dev/null || fail "the dialog did not open"
  opened_after=$((SECONDS - started))
}

# The process ends by itself with exit code 0; anything left is ended here.
finish() {  # [seconds]
  local rc=0
  if ! P gone "${1:-20}" >/dev/null; then
    fail "the dialog is still open"
    kill "$pid" 2>/dev/null || true
  fi
  wait "$pid" || rc=$?
  expect "exit code" "$rc" 0
}

# The live controls, read once per look: one jq run, then plain lookups.
declare -A C N
load_list() {
  local name id rest field i names=(parent class x y w h style sel checked limit items text)
  C=() N=()
  while IFS=$'\x1f' read -r name id rest; do
    [[ -n "$name" ]] || continue  # a window the control table does not name
    N[$id]=$name
    IFS=$'\x1f' read -r -a field <<<"$rest"
    for i in "${!names[@]}"; do C[$name,${names[$i]}]=${field[$i]-}; done
  done < <(P list | jq -r '[.name, .id, .parent, .class, .x, .y, .w, .h, .style, (.sel // ""), (.checked // ""),
            (.limit // ""), (.items // [] | tojson), (.text | tojson | .[1:-1])] | map(tostring) | join("\u001f")')
}
ctl() {  # name field; texts keep their line breaks as \r\n
  printf '%s' "${C[$1,$2]-}"
}
