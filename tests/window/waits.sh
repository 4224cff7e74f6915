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

# Polls until the program's window titled so shows, and sets win; fails at once when the program
# has ended without one, or once the ceiling has passed.
#   window_of PID TITLE_REGEX
window_of() {
  local end=$((SECONDS + wait_seconds))
  win=
  until win=$(xdotool search --onlyvisible --name "$2" 2>/dev/null | head -1) && [ -n "$win" ]; do
    process_running "$1" || return 1
    [ "$SECONDS" -lt "$end" ] || return 1
    sleep 0.05
  done
}

# What a failing test shows besides its own line: the programs' standard error (the files given
# that hold something) and a picture of the display as it was, kept under the test's failed
# folder (TINTWELL_FAILED_SHOTS, set by ctest) with the name given.
#   show_failure NAME [STDERR_FILE...]
show_failure() {
  local name=$1 file
  shift
  for file in "$@"; do
    [ -s "$file" ] || continue
    echo "standard error of the program ($file):" >&2
    sed 's/^/  /' "$file" >&2
  done
  [ -n "${DISPLAY:-}" ] && [ -n "${TINTWELL_DISPLAY_SHOT:-}" ] || return 0
  local folder=${TINTWELL_FAILED_SHOTS:-${TMPDIR:-/tmp}}
  mkdir -p "$folder"
  "$TINTWELL_DISPLAY_SHOT" "$folder/$name.png" >&2 &&
    echo "the display when it failed: $folder/$name.png" >&2
  return 0
}
