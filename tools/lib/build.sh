# Sourced by the scripts that build what they run: a preset's targets in the preset's
# own folder (tools/test.sh reuses it), configured first when the folder is new.
# hdim_build PRESET TARGET...
# hdim_jwhost [PATH]    $jwhost: PATH, or the linux-debug preset's jwhost, built if need be

hdim_build() {
  local preset=$1
  shift
  [[ -f "build/$preset/CMakeCache.txt" ]] || cmake --preset "$preset" >/dev/null || return 1
  cmake --build --preset "$preset" -j"$(nproc)" --target "$@" >/dev/null
}

hdim_jwhost() {
  jwhost=${1:-}
  if [[ -z "$jwhost" ]]; then
    hdim_build linux-debug jwhost || { echo "building jwhost failed" >&2; return 1; }
    jwhost=build/linux-debug/tools/jwhost
  fi
  [[ -x "$jwhost" ]] || { echo "no jwhost at $jwhost" >&2; return 1; }
  jwhost=$(realpath "$jwhost")
}
