# The end-to-end harness: sourced, from the checkout's root, by tools/e2e.sh,
# tools/awkward_e2e.sh, tools/jwhost_e2e.sh and tools/release_test.sh. It holds their
# common start, their pass/fail bookkeeping and their jwhost (tools/lib/build.sh).
# e2e_begin NAME          a scratch folder $root with a Japanese name and a blank,
#                         removed on exit; a private Wine prefix with code page 932 and a
#                         virtual display (tools/lib/wine.sh), which jwhost run uses too
# check NAME COMMAND...   one check: "ok NAME: what it said", or "FAIL NAME" and what it said
# case_begin NAME         a case of several checks, ended by the next one or the summary:
#   fail TEXT             marks the case failed, saying why; every check still runs
#   expect WHAT GOT WANT  fails unless GOT is WANT
#   skip_case WHY         the case cannot run here
# e2e_summary TITLE       "TITLE: N passed, N failed", and the script's exit status
source tools/lib/wine.sh
source tools/lib/build.sh

passed=0 failed=0 skipped=0 case_name="" case_ok=1 case_start=0

e2e_begin() {  # name
  hdim_wine_up display
  export JWHOST_WINEPREFIX="$WINEPREFIX"
  root=$(mktemp -d "/tmp/hdim $1 試験.XXXXXX")
  hdim_at_exit 'rm -rf "$root"'
}

check() {  # name command...
  local name=$1 out
  shift
  end_case
  if out=$("$@" 2>&1); then
    passed=$((passed + 1))
    echo "ok   $name${out:+: $out}"
  else
    failed=$((failed + 1))
    echo "FAIL $name"
    [[ -z "$out" ]] || printf '%s\n' "$out" | sed 's/^/     /'
  fi
}

fail() {
  echo "  $case_name: $*"
  case_ok=0
}

expect() {  # what got want
  [[ "$2" == "$3" ]] || fail "$1: got '$2', want '$3'"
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

case_begin() {  # name
  end_case
  case_name=$1 case_ok=1 case_start=$SECONDS
}

skip_case() {
  echo "skip $case_name: $*"
  skipped=$((skipped + 1))
  case_name=""
}

e2e_summary() {  # title; the script's exit status
  end_case
  echo "$1: $passed passed, $failed failed$( ((skipped == 0)) || echo ", $skipped skipped")"
  ((failed == 0))
}
