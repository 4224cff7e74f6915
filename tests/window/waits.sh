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

# What the tests look at and do, shared. The window is the one in win, set by window_of or
# window_titled.

# Whether a window whose title starts so shows, of any program: sets win.
#   window_titled TITLE_START
window_titled() { win=$(xdotool search --onlyvisible --name "^$1" 2>/dev/null | head -1) && [ -n "$win" ]; }
# The window's title: the whole of it, or a part of it.
title_is() { [ "$(xdotool getwindowname "$win" 2>/dev/null)" = "$1" ]; }
title_has() { xdotool getwindowname "$win" 2>/dev/null | grep -qF -- "$1"; }
# The window's size as WIDTHxHEIGHT, as xdotool gives it.
size_is() { [ "$(xdotool getwindowgeometry "$win" | awk '/Geometry/ {print $2}')" = "$1" ]; }

# A file that holds something; a file (of standard error, say) with the text given in it.
#   exists FILE, said FILE TEXT
exists() { [ -s "$1" ]; }
said() { grep -qF -- "$2" "$1" 2>/dev/null; }

# SDL's message box is named just as the edition, and xdotool's search does not see it: it is
# found through the tree of windows.
#   box_id EDITION
box_id() { xwininfo -root -tree | awk -v t="\"Tintwell $1\": ()" 'index($0, t) && !found {print $1; found = 1}'; }
box_shown() { [ -n "$(box_id "$1")" ]; }
no_box() { ! box_shown "$1"; }
# Answers the edition's box with a key. The box is given the focus first, and a moment to take
# it, so that the key reaches the box and not the window behind it.
#   answer_box EDITION KEY
answer_box() {
  xdotool windowfocus "$(box_id "$1")" 2>/dev/null || true
  sleep 0.2
  xdotool key "$2"
}

# Presses keys in the window, raised and focused first so that they reach it.
key() {
  xdotool windowactivate --sync "$win" 2>/dev/null || xdotool windowfocus "$win"
  xdotool key "$@"
}
# Clicks the left button in the middle of the window: in the editor, a Pencil dot.
click_middle() {
  eval "$(xdotool getwindowgeometry --shell "$win")"
  xdotool mousemove --window "$win" $((WIDTH / 2)) $((HEIGHT / 2)) click 1
}
