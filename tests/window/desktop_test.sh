#!/usr/bin/env bash
# The window as a desktop program, in real windows on displays of their own: screenshots with
# Print Screen and Ctrl+F5 (never replacing a file, the title saying so, the keys never reaching
# the program, the picture without the pointer), --scale brought down to the desktop, the minimum
# size, fullscreen with Alt+Enter and --fullscreen, the 320x200 edition painting under the
# pointer's column in fullscreen, a window destroyed from outside ending cleanly (keeping unsaved
# work in a recovery file), the connection to the display lost (the same, with status 1), and no
# display.
#   tests/window/desktop_test.sh BUILD_DIR
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)

fail() {
  echo "desktop_test: $*" >&2
  exit 1
}

# Polls for up to five seconds until the command succeeds.
eventually() {
  for _ in $(seq 100); do
    "$@" && return 0
    sleep 0.05
  done
  return 1
}

# Starts a program in the background in the current folder and waits for its window: sets pid
# and win. Standard error goes to err.txt.
start() {
  local title=$1
  shift
  "$@" 2>err.txt &
  pid=$!
  win=
  for _ in $(seq 100); do
    win=$(xdotool search --name "^$title" 2>/dev/null | head -1) || true
    [ -n "$win" ] && break
    sleep 0.05
  done
  [ -n "$win" ] || fail "no window titled '$title' for: $*"
  sleep 0.3
}

size_is() { [ "$(xdotool getwindowgeometry "$win" | awk '/Geometry/ {print $2}')" = "$1" ]; }
size_is_not() { ! size_is "$1"; }
title_is() { [ "$(xdotool getwindowname "$win")" = "$1" ]; }
exists() { [ -s "$1" ]; }
holds() { grep -q -- "$2" "$1" 2>/dev/null; }

# Destroys the window from outside (not a close) and checks that the program ends with status 0
# and nothing more on standard error than what is given.
destroy_and_end() {
  local expected_err=$1
  xdotool windowclose "$win"
  local status=0
  for _ in $(seq 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.05; done
  if kill -0 "$pid" 2>/dev/null; then
    kill -9 "$pid"
    fail "the program did not end when its window was destroyed"
  fi
  wait "$pid" || status=$?
  [ "$status" -eq 0 ] || fail "status $status after the window was destroyed: $(cat err.txt)"
  [ "$(cat err.txt)" = "$expected_err" ] || fail "standard error was: $(cat err.txt)"
}

no_keys_reached() {
  ! grep -q "^key" "$1" || fail "the program got keys: $(grep '^key' "$1")"
}

# The same picture: the two PNGs read the same through the converter.
same_picture() {
  "$build/tintwell-convert" "$1" a.SSF >/dev/null && "$build/tintwell-convert" "$2" b.SSF >/dev/null &&
    cmp -s a.SSF b.SSF
}

# ---- without a window manager: Print Screen reaches the window (a desktop would take it) ----
screenshots() {
  mkdir shots && cd shots
  echo "someone else's" >TINT12-0002.png
  start "Tintwell 12" "$build/tint12" --scale 1 --record session.tape
  xdotool windowfocus --sync "$win"
  # The pointer over the title screen's boxes: it must not be in the picture.
  xdotool mousemove --window "$win" 290 160
  sleep 0.2
  xdotool key Print
  eventually exists TINT12-0001.png || fail "Print Screen wrote no TINT12-0001.png"
  eventually title_is "Tintwell 12 - saved TINT12-0001.png" || fail "title: $(xdotool getwindowname "$win")"
  xdotool key ctrl+F5
  eventually exists TINT12-0003.png || fail "Ctrl+F5 wrote no TINT12-0003.png: $(ls)"
  [ "$(cat TINT12-0002.png)" = "someone else's" ] || fail "TINT12-0002.png was replaced"
  eventually title_is "Tintwell 12 - saved TINT12-0003.png" || fail "title: $(xdotool getwindowname "$win")"
  eventually title_is "Tintwell 12" || fail "the notice stayed: $(xdotool getwindowname "$win")"
  destroy_and_end ""
  no_keys_reached session.tape
  printf 'wait 3\nshot title.png\n' >title.tape
  "$build/tint12" --play title.tape
  same_picture TINT12-0001.png title.png || fail "the screenshot is not the title screen alone"
  cd ..
}

# The connection to the display lost (xkill ends the client's connection, not the window): one
# line says so, the unsaved change goes to a recovery file, and the status is 1.
display_lost() {
  mkdir lost && cd lost
  start "Tintwell 12" "$build/tint12" --scale 1
  xdotool windowfocus --sync "$win"
  xdotool mousemove --window "$win" 310 182 click 1  # New
  sleep 0.3
  xdotool type cd
  xdotool key Return
  sleep 0.3
  xdotool mousemove --window "$win" 200 200 click 1
  sleep 0.3
  xkill -id "$win" >/dev/null
  local status=0
  for _ in $(seq 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.05; done
  kill -0 "$pid" 2>/dev/null && { kill -9 "$pid"; fail "the program did not end when its connection was lost"; }
  wait "$pid" || status=$?
  [ "$status" -eq 1 ] || fail "status $status after the connection was lost: $(cat err.txt)"
  local said
  said=$(printf '%s\n%s' "TINT12: the connection to the display was lost" \
    "TINT12: cd had unsaved changes; they are in cd-recovered.SSF")
  [ "$(cat err.txt)" = "$said" ] || fail "after the connection was lost standard error was: $(cat err.txt)"
  holds cd-recovered.SSF " 200  200  1 " || fail "the recovery file lacks the change: $(ls)"
  cd ..
}

# ---- with a window manager: the size limits and fullscreen ----------------------------------
sizes_and_fullscreen() {
  mkdir sizes && cd sizes
  start "Tintwell 12" "$build/tint12" --scale 5 --record session.tape
  local said="TINT12: --scale 5 does not fit the desktop (1280x1024); using --scale 2"
  [ "$(cat err.txt)" = "$said" ] || fail "for --scale 5 standard error said: $(cat err.txt)"
  eventually size_is 1280x960 || fail "--scale 5 opened at $(xdotool getwindowgeometry "$win")"
  xdotool windowsize "$win" 100 100
  eventually size_is 640x480 || fail "made smaller than one factor: $(xdotool getwindowgeometry "$win")"
  xdotool windowactivate --sync "$win"
  xdotool key alt+Return
  eventually size_is 1280x1024 || fail "Alt+Enter did not go fullscreen"
  xdotool key alt+Return
  eventually size_is_not 1280x1024 || fail "Alt+Enter did not leave fullscreen"
  xdotool key ctrl+F5
  eventually exists TINT12-0001.png || fail "Ctrl+F5 wrote no screenshot under a window manager"
  destroy_and_end "$said"
  no_keys_reached session.tape
  cd ..
}

# In fullscreen the 320x200 edition is shown at factor 4 (1280x960 from row 32). A pencil click
# on the right half of column 101 paints column 101, not 102.
fullscreen_paint_under_the_pointer() {
  mkdir paint && cd paint
  start "Tintwell 13" "$build/tint13" --fullscreen
  eventually size_is 1280x1024 || fail "--fullscreen opened at $(xdotool getwindowgeometry "$win")"
  xdotool windowactivate --sync "$win"
  xdotool mousemove --sync 602 350 click 1  # New
  sleep 0.3
  xdotool type ab
  xdotool key Return
  sleep 0.3
  xdotool mousemove --sync 407 514 click 1  # column 101 (window x 404..407), row 100
  sleep 0.3
  xdotool key s
  eventually exists ab.SSF || fail "the picture was not saved: $(ls)"
  holds ab.SSF " 101  100  1 " || fail "the click painted elsewhere: $(cat ab.SSF)"
  # Destroyed with a change not saved: the change goes to a recovery file.
  xdotool mousemove --sync 600 600 click 1
  sleep 0.3
  destroy_and_end "TINT13: ab had unsaved changes; they are in ab-recovered.SSF"
  holds ab-recovered.SSF " 150  118  1 " || fail "the recovery file lacks the change: $(ls)"
  cd ..
}

no_display() {
  local status=0 err
  err=$(env -u DISPLAY -u WAYLAND_DISPLAY "$build/tint12" 2>&1 >/dev/null) || status=$?
  [ "$status" -eq 1 ] || fail "with no display the status was $status"
  [ "$err" = "TINT12: cannot open the window: no display (neither DISPLAY nor WAYLAND_DISPLAY is set)" ] ||
    fail "with no display it said: $err"
  status=0
  err=$(env -u WAYLAND_DISPLAY DISPLAY=:1999 "$build/tint9" 2>&1 >/dev/null) || status=$?
  [ "$status" -eq 1 ] || fail "with an X display that is not there the status was $status"
  [ "$err" = "TINT9: cannot open the window: cannot connect to the X display :1999" ] ||
    fail "with an X display that is not there it said: $err"
}

case "${1:-}" in
  --inside-bare)
    build=$2 && cd "$3" && screenshots && display_lost
    ;;
  --inside-wm)
    build=$2 && cd "$3" && sizes_and_fullscreen && fullscreen_paint_under_the_pointer
    ;;
  *)
    [ $# -eq 1 ] || { echo "usage: $0 BUILD_DIR" >&2; exit 2; }
    build=$(cd "$1" && pwd)
    work=$(mktemp -d /tmp/tintwell-desktop-XXXXXX)
    trap 'rm -rf "$work"' EXIT
    no_display
    "$here/with_xvfb.sh" --size 1280x1024 "$0" --inside-bare "$build" "$work"
    "$here/with_xvfb.sh" --wm --size 1280x1024 "$0" --inside-wm "$build" "$work"
    echo "desktop_test: all held"
    ;;
esac
