# The waits of the real-window tests, sourced by them. A test waits for an event (a window shown,
# a title, a file written, a process gone) by polling for it; the ceiling only ends a test that
# would otherwise hang, and is generous so that a busy machine never fails a test that holds:
# TINTWELL_WAIT_SECONDS, 60 unless set.
wait_seconds=${TINTWELL_WAIT_SECONDS:-60}

# Polls until the command succeeds; fails once the ceiling has passed.
eventually() {
  local end=$((SECONDS + wait_seconds))
  until "$@"; do
    [ "$SECONDS" -lt "$end" ] || return 1
    sleep 0.05
  done
}

# A process that has ended but not yet been waited for counts as gone.
process_running() { kill -0 "$1" 2>/dev/null && [ "$(awk '{print $3}' "/proc/$1/stat" 2>/dev/null)" != Z ]; }
process_gone() { ! process_running "$1"; }
