# Sourced by the set-up scripts: apt_get runs apt-get as root (directly, or through sudo) and
# waits, saying so, while another apt or dpkg process holds the package lock.
if [ "$(id -u)" -eq 0 ]; then
  SUDO=()
elif command -v sudo >/dev/null 2>&1; then
  SUDO=(sudo)
else
  SUDO=(false)  # apt_get then fails with a message; checks that install nothing still run
fi
export DEBIAN_FRONTEND=noninteractive

# How long to wait for another apt or dpkg process (an update on a freshly booted machine)
# to let go of the package lock, in seconds.
LOCK_WAIT=300

# Runs an apt-get command; while another process holds the package lock, says so and tries
# again every few seconds, up to LOCK_WAIT seconds.
apt_get() {
  local waited=0 log
  log="$(mktemp)"
  while true; do
    if "${SUDO[@]}" apt-get -o DPkg::Lock::Timeout=0 "$@" >"$log" 2>&1; then
      rm -f "$log"
      return 0
    fi
    if ! grep -qE "Could not get lock|Unable to lock|is another process using it" "$log"; then
      cat "$log" >&2
      rm -f "$log"
      return 1
    fi
    if [ "$waited" -ge "$LOCK_WAIT" ]; then
      echo "error: another apt or dpkg process has held the package lock for ${LOCK_WAIT} s; try again when it is done" >&2
      rm -f "$log"
      return 1
    fi
    if [ "$waited" -eq 0 ]; then
      echo "Waiting for another apt or dpkg process to let go of the package lock (up to ${LOCK_WAIT} s)..."
    elif [ $((waited % 30)) -eq 0 ]; then
      echo "  still waiting for the package lock (${waited} s)"
    fi
    sleep 5
    waited=$((waited + 5))
  done
}

