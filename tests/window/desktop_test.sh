#!/usr/bin/env bash
# The window as a desktop program, in real windows on displays of their own: screenshots with
# Print Screen and Ctrl+F5 (never replacing a file, the title saying so, the keys never reaching
# the program, the picture without the pointer), --scale brought down to the desktop with the
# window manager's frame, the minimum size, fullscreen with Alt+Enter and --fullscreen, the
# 320x200 edition painting under the pointer's column in fullscreen, fullscreen on a 1366x768
# laptop screen filled at 4:3 and crisp, the window and its frame fitting a 1600x1000 desktop, the
# window's class that of its desktop entry, the help key, a window destroyed from outside ending
# cleanly (keeping unsaved work in a recovery file), the connection to the display lost (the same,
# with status 1), and no display. Each case runs on a display of its own (the cases table at the
# end), so that ctest runs them side by side:
#   tests/window/desktop_test.sh BUILD_DIR CASE
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=tests/window/waits.sh
. "$here/waits.sh"

# Says what failed, with the program's standard error and a picture of the display.
fail() {
  echo "desktop_test: $part: $*" >&2
  show_failure "desktop-$part" err.txt
  [ -z "${pid:-}" ] || kill -9 "$pid" 2>/dev/null || true
  exit 1
}

# Starts a program in the background in the current folder and waits for its window: sets pid
# and win. Standard error goes to err.txt.
start() {
  local title=$1
  shift
  "$@" 2>err.txt &
  pid=$!
  window_of "$pid" "^$title" || {
    process_running "$pid" || fail "the program ended without a window: $*"
    fail "no window titled '$title' for: $*"
  }
  sleep 0.3
}

size_is_not() { ! size_is "$1"; }
holds() { grep -q -- "$2" "$1" 2>/dev/null; }

# Destroys the window from outside (not a close) and checks that the program ends with status 0
# and nothing more on standard error than what is given.
destroy_and_end() {
  local expected_err=$1
  xdotool windowclose "$win"
  local status=0
  if ! eventually process_gone "$pid"; then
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
  # Away from the editor the title says how to get the help.
  eventually title_is "Tintwell 12 - Ctrl+H for help" ||
    fail "the notice stayed: $(xdotool getwindowname "$win")"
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
  eventually process_gone "$pid" || { kill -9 "$pid"; fail "the program did not end when its connection was lost"; }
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
# --scale 5 on 1280x1024: factor 2 (1280x960) would fit the desktop but not with openbox's frame
# (a pixel each side), so the window has factor 1.
said_is() { [ "$(cat err.txt)" = "$1" ]; }
sizes_and_fullscreen() {
  mkdir sizes && cd sizes
  start "Tintwell 12" "$build/tint12" --scale 5 --record session.tape
  local said="TINT12: --scale 5 does not fit the desktop (1280x1024); using --scale 1"
  eventually said_is "$said" || fail "for --scale 5 standard error said: $(cat err.txt)"
  eventually size_is 640x480 || fail "--scale 5 opened at $(xdotool getwindowgeometry "$win")"
  xdotool windowsize "$win" 100 100
  sleep 0.5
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

# ---- a laptop's screen, 1366x768 ---------------------------------------------------------------
# Fullscreen fills the screen at 4:3 (1024x768 from column 171, all of its height) and stays
# crisp: every display pixel inside one screen pixel's area shows exactly that pixel's colour, as
# the program's own screenshot has it (tintwell_crisp_check). The pointer, drawn over the screen
# by the window, is moved to the bottom right corner and its corner left out.
fullscreen_crisp() {
  local e=$1 screen_w=$2 screen_h=$3
  mkdir "crisp$e" && cd "crisp$e"
  start "Tintwell $e" "$build/tint$e" --fullscreen --raw-shots
  eventually size_is 1366x768 || fail "tint$e --fullscreen is $(xdotool getwindowgeometry "$win")"
  local w=$((768 * 4 / 3)) h=768
  [ $((h * 100)) -ge $((768 * 95)) ] || fail "the picture covers less than 95% of the height"
  xdotool mousemove --sync 1365 767
  sleep 0.5
  xdotool key ctrl+F5
  eventually exists "TINT$e-0001.png" || fail "Ctrl+F5 wrote no screenshot"
  "$build/tests/window/tintwell_crisp_check" "TINT$e-0001.png" $(((1366 - w) / 2)) 0 "$w" "$h" \
    $((screen_w - 20)) $((screen_h - 20)) 20 20 >check.txt ||
    fail "tint$e fullscreen is not the screen, crisp, at 4:3: $(cat check.txt)"
  destroy_and_end ""
  cd ..
}

# Ctrl+H and Shift+F1 show the keys in a box of their own over the window, which Return closes;
# neither key reaches the program, and the title on the first screen says how to get it.
# (SDL's message box is found through the tree of windows, which xdotool's search does not see.)
help_box_id() { xwininfo -root -tree | awk '/"Tintwell 12 - keys": \(\)/ && !found {print $1; found = 1}'; }
help_box() { [ -n "$(help_box_id)" ]; }
no_help_box() { ! help_box; }
help_key() {
  mkdir help && cd help
  start "Tintwell 12" "$build/tint12" --record session.tape
  eventually title_is "Tintwell 12 - Ctrl+H for help" || fail "the title is $(xdotool getwindowname "$win")"
  local key
  for key in ctrl+h shift+F1; do
    xdotool windowactivate --sync "$win"
    xdotool key "$key"
    eventually help_box || fail "$key showed no help"
    local box
    box=$(help_box_id)
    xdotool windowfocus "$box" 2>/dev/null || true
    sleep 0.2
    xdotool key Return
    eventually no_help_box || fail "Return did not close the help after $key"
  done
  process_running "$pid" || fail "the program ended with the help"
  destroy_and_end ""
  no_keys_reached session.tape
  cd ..
}

# ---- a 1600x1000 desktop ------------------------------------------------------------------------
# tint13 --square-pixels would fill it at factor 5 (1600x1000) without the window manager's
# frame; with it, the window and the frame around it fit the desktop. The window's class is the
# StartupWMClass of its desktop entry.
fits_with_frame() {
  local X Y WIDTH HEIGHT SCREEN WINDOW
  eval "$(xdotool getwindowgeometry --shell "$win")"
  local frame left right top bottom
  frame=$(xprop -id "$win" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= //p' | tr -d ' ')
  [ -n "$frame" ] || return 1
  IFS=, read -r left right top bottom <<<"$frame"
  [ "$top" -gt 0 ] && [ $((X - left)) -ge 0 ] && [ $((Y - top)) -ge 0 ] &&
    [ $((X + WIDTH + right)) -le 1600 ] && [ $((Y + HEIGHT + bottom)) -le 1000 ]
}
fit_with_frame() {
  mkdir frame && cd frame
  start "Tintwell 13" "$build/tint13" --square-pixels
  eventually fits_with_frame ||
    fail "the window and its frame do not fit 1600x1000: $(xdotool getwindowgeometry "$win")," \
      "$(xprop -id "$win" _NET_FRAME_EXTENTS)"
  local class
  class=$(sed -n 's/^StartupWMClass=//p' "$build/data/tintwell-13.desktop")
  grep -qF "\"$class\"" <<<"$(xprop -id "$win" WM_CLASS)" ||
    fail "the window's class is not $class: $(xprop -id "$win" WM_CLASS)"
  destroy_and_end ""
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

# The cases: the display each needs (none, bare: without a window manager, or wm: with one, and
# its size), and what it runs.
display_of() {
  case $1 in
    no_display) echo none ;;
    screenshots | display_lost) echo "bare 1280x1024" ;;
    sizes | paint) echo "wm 1280x1024" ;;
    crisp12 | crisp9 | crisp13 | help) echo "wm 1366x768" ;;
    frame) echo "wm 1600x1000" ;;
    *) return 1 ;;
  esac
}
run_case() {
  case $1 in
    no_display) no_display ;;
    screenshots) screenshots ;;
    display_lost) display_lost ;;
    sizes) sizes_and_fullscreen ;;
    paint) fullscreen_paint_under_the_pointer ;;
    crisp12) fullscreen_crisp 12 640 480 ;;
    crisp9) fullscreen_crisp 9 640 350 ;;
    crisp13) fullscreen_crisp 13 320 200 ;;
    help) help_key ;;
    frame) fit_with_frame ;;
  esac
}

if [ "${1:-}" = --inside ]; then
  part=$2 build=$3
  cd "$4"
  run_case "$part"
  exit
fi
[ $# -eq 2 ] && display=$(display_of "$2") || { echo "usage: $0 BUILD_DIR CASE" >&2; exit 2; }
build=$(cd "$1" && pwd)
part=$2
work=$(mktemp -d "${TMPDIR:-/tmp}/tintwell-desktop-XXXXXX")
trap 'rm -rf "$work"' EXIT
read -r kind size <<<"$display"
case $kind in
  none) cd "$work" && run_case "$part" ;;
  bare) "$here/with_xvfb.sh" --size "$size" "$0" --inside "$part" "$build" "$work" ;;
  wm) "$here/with_xvfb.sh" --wm --size "$size" "$0" --inside "$part" "$build" "$work" ;;
esac
echo "desktop_test: $part held"
