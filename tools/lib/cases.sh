# Sourced by the end-to-end scripts that drive the real hdim.exe case by case (after
# tools/lib/wine.sh). Each case gets its own folder under $root with a copy of $hdim
# and the host's exchange file, which the script writes in its host_file DIR [ARGS].
# The script sets root, hdim and probe (tools/dlgprobe.exe); a failed check only marks
# its case, so that every case runs.
# new_case NAME FOLDER [ARGS]   end the case before, start this one (ARGS to host_file)
# launch [SECONDS]              start hdim.exe in the case's folder, wait for the dialog
# finish [SECONDS]              wait for the program to end by itself with exit code 0
# fail TEXT / expect WHAT GOT WANT / skip_case WHY / cases_summary TITLE

passed=0 failed=0 skipped=0 case_name="" case_ok=1 case_start=0 dir="" pid=""
case_time_limit=60  # seconds before a hung hdim.exe is ended

P() { wine "$probe" "$@" 2>/dev/null | tr -d '\r'; }

fail() {
  echo "  $case_name: $*"
  case_ok=0
}

expect() {  # what got want
  [[ "$2" == "$3" ]] || fail "$1: got '$2', want '$3'"
}

# The host's text types (sizes, spacings, colours) as every case's file begins.
host_text_types() {
  printf '%s\r\n' "hk 0" "hs 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1" \
    "hcw 2 2.5 3 3.5 4 5 6 7 8 10" "hch 2 2.5 3 3.5 4 5 6 7 8 10" \
    "hcd 0 0 0.25 0.5 0.5 0.5 1 1 1 1" "hcc 1 2 3 4 5 6 7 8 9 1"
}

end_case() {
  [[ -n "$case_name" ]] || return 0
  if ((case_ok)); then
    passed=$((passed + 1))
    echo "ok   $case_name ($((SECONDS - case_start)) s)"
  else
    failed=$((failed + 1))
    echo "FAIL $case_name"
  fi
  case_name=""
}

skip_case() {
  echo "skip $case_name: $*"
  skipped=$((skipped + 1))
  case_name=""
}

new_case() {  # name folder [host_file arguments]
  end_case
  case_name=$1 case_ok=1 case_start=$SECONDS
  dir="$root/$2"
  shift 2
  mkdir -p "$dir"
  cp "$hdim" "$dir/"
  host_file "$dir" "$@"
}

launch() {  # [seconds to wait for the dialog]
  local started=$SECONDS
  (cd "$dir" && exec timeout "$case_time_limit" wine hdim.exe) &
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

cases_summary() {  # title; the script's exit status
  end_case
  echo "$1: $passed passed, $failed failed$( ((skipped == 0)) || echo ", $skipped skipped")"
  ((failed == 0))
}
