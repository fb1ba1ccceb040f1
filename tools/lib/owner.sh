# Sourced by the scripts that may be started with sudo (the README's commands): what
# they make in the tree goes back to the user who called sudo, so that the next run,
# or one stage of it, needs no root. As root itself, or as a user, nothing changes.
# hdim_give_back PATH...

hdim_give_back() {
  [[ "$(id -u)" == 0 && -n "${SUDO_UID:-}" && "${SUDO_UID}" != 0 ]] || return 0
  local p
  for p in "$@"; do
    [[ ! -e "$p" ]] || chown -R "$SUDO_UID:${SUDO_GID:-$SUDO_UID}" "$p"
  done
}
