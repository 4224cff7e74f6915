#!/usr/bin/env bash
# A user at the window of each edition, through the X server's own keyboard and mouse (xdotool):
# click New, type a name, Enter, draw a Pencil stroke, S, Escape, Exit. Fails unless the window
# shows, the picture file is written with the stroke after S, and the process is gone after the
# click on Exit, each within a generous ceiling (waits.sh); how long each took is printed. Run it
# in a display of its own with a window manager:
#   tests/window/with_xvfb.sh --wm tests/window/user_session.sh BUILD
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=tests/window/waits.sh
. "$here/waits.sh"
# shellcheck source=tests/support/editions.sh
. "$here/../support/editions.sh"
build=$(realpath "${1:?usage: $0 BUILD}")
work=$(mktemp -d "${TMPDIR:-/tmp}/tintwell-window-XXXXXX")
pid=
cleanup() {
  [ -n "$pid" ] && kill "$pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "user_session: TINT$edition: $*" >&2
  show_failure "user_session-$edition" "$work/$edition.log"
  exit 1
}
# Milliseconds: now, and since a moment.
now() { echo $(($(date +%s%N) / 1000000)); }
since() { echo $(($(now) - $1)); }

# Where screen pixel (x, y) is in the window: the screen fills the window at 4:3, centred
# (docs/window.md). Sets wx, wy.
place() {
  local w h
  w=$((HEIGHT * 4 / 3))
  [ "$w" -le "$WIDTH" ] || w=$WIDTH
  h=$((w * 3 / 4))
  wx=$(((WIDTH - w) / 2 + (2 * $1 + 1) * w / (2 * screenW)))
  wy=$(((HEIGHT - h) / 2 + (2 * $2 + 1) * h / (2 * screenH)))
}

pointAt() {
  place "$1" "$2"
  xdotool mousemove --window "$window" "$wx" "$wy"
}

clickAt() {
  pointAt "$1" "$2"
  sleep 0.1
  xdotool click 1
  sleep 0.3
}

running() { process_running "$pid"; }
gone() { process_gone "$pid"; }
saved() { [ -s "$name.SSF" ]; }

# The edition: its screen, and the middle of New and Exit on its title screen.
session() {
  edition=$1
  case $edition in
    13) screenW=320 screenH=200 stretched=1 new="154 66" exit="159 114" ;;
    12) screenW=640 screenH=480 stretched=0 new="315 182" exit="319 279" ;;
    9) screenW=640 screenH=350 stretched=1 new="314 117" exit="319 201" ;;
  esac
  name="win$edition"
  mkdir "$work/$edition"
  cd "$work/$edition"
  local start
  start=$(now)
  "$build/tint$edition" 2>"$work/$edition.log" &
  pid=$!
  window_of "$pid" "^Tintwell $edition( |\$)" || fail "no window within $wait_seconds s"
  window=$win
  local opened
  opened=$(since "$start")
  timeout "$wait_seconds" xdotool windowactivate --sync "$window" >/dev/null 2>&1 ||
    timeout "$wait_seconds" xdotool windowfocus --sync "$window" || fail "the window cannot have the focus"
  eval "$(xdotool getwindowgeometry --shell "$window")"
  sleep 0.5

  clickAt $new
  xdotool type --delay 30 "$name"
  xdotool key Return
  sleep 0.5
  # A Pencil stroke along row 100 from column 40 to 140, the left button held.
  pointAt 40 100
  sleep 0.1
  xdotool mousedown 1
  for x in $(seq 40 4 140); do
    pointAt "$x" 100
    sleep 0.02
  done
  sleep 0.2
  xdotool mouseup 1
  sleep 0.3
  start=$(now)
  xdotool key s
  eventually saved || fail "no picture file within $wait_seconds s of S"
  local savedAfter
  savedAfter=$(since "$start")
  xdotool key Escape
  sleep 0.5
  running || fail "the program ended on Escape in the editor"
  pointAt $exit
  sleep 0.1
  start=$(now)
  xdotool click 1
  eventually gone || fail "the process is still there $wait_seconds s after Exit"
  local goneAfter
  goneAfter=$(since "$start")
  wait "$pid" || fail "exit status $?"
  pid=

  # Every record is a Pencil dot of colour 1 on the stroke, and the stroke is there from end to
  # end: the dots at both ends and at least one every 10 columns between.
  awk -v name="$name.SSF" '
    { x = $1; y = $2; c = $3
      if (y != 100 || x < 40 || x > 140 || c != 1) { print name ": not on the stroke: " $0; bad = 1 }
      dots[x] = 1; n++ }
    END {
      if (!(40 in dots) || !(140 in dots)) { print name ": the stroke lacks an end"; bad = 1 }
      for (s = 40; s < 140; s += 10) {
        hit = 0; for (x = s; x < s + 10; x++) if (x in dots) hit = 1
        if (!hit) { print name ": no dot in columns " s " to " s + 9; bad = 1 }
      }
      exit bad }' "$name.SSF" || fail "the picture file does not hold the stroke"
  echo "TINT$edition: window shown after $opened ms, picture saved $savedAfter ms after S," \
    "process gone $goneAfter ms after Exit"
}

for e in $(tintwell_editions); do session "$e"; done
