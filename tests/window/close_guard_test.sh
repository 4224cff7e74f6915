#!/usr/bin/env bash
# The close guard in a real window, under Xvfb with openbox (run it through with_xvfb.sh --wm):
# the title carries the picture's name and the unsaved mark; closing with unsaved changes asks
# "Save CAT before closing?" in a message box, answered here by key (Escape: Cancel, Return:
# Save) and, for Don't Save, by a click, since SDL's box takes only those two keys; a save that
# fails is said in a second box and the window stays; with nothing unsaved the window closes at
# once. On the title screen, Escape, Exit and a close ask "Save CAT before quitting?" about the
# picture left unsaved, and end at once with nothing unsaved (after a Load that failed, too). A
# signal ends the run with the work recovered while a box asks, and while the keys box is up. A
# picture named on the command line that may be written but not read holds nothing either.
# Ctrl+Z and Ctrl+Y undo and redo in the editor, and in a line input reach the program as keys,
# which the recorded session shows when it is replayed.
#   tests/window/close_guard_test.sh TINT12 WORKDIR
set -euo pipefail
program=$1
work=$2
here=$(cd "$(dirname "$0")" && pwd)
rm -rf "$work"
mkdir -p "$work"
cd "$work"

# shellcheck source=tests/window/waits.sh
. "$here/waits.sh"
fail() {
  echo "FAIL: $*" >&2
  show_failure close_guard said.txt
  [ -n "${pid:-}" ] && kill -KILL "$pid" 2>/dev/null
  exit 1
}

# Polls a condition for up to a minute, a ceiling only a hang reaches.
until_true() {
  for _ in $(seq 1200); do eval "$1" && return 0; sleep 0.05; done
  return 1
}

title() { xdotool getwindowname "$wid" 2>/dev/null; }
expect_title() {
  wanted=$1
  until_true '[ "$(title)" = "$wanted" ]' || fail "title \"$(title)\", not \"$wanted\""
}
alive() { kill -0 "$pid" 2>/dev/null; }

# The message box (box_id 12: the one window named just "Tintwell 12", the main window carries
# the picture's name too), and its width, which tells the question from the failure's box.
box_width() { xwininfo -id "$1" 2>/dev/null | awk '/Width:/ {print $2}'; }
# Waits for a box, one of another width than $1 when given.
wait_box() {
  other=${1:-}
  until_true 'b=$(box_id 12); [ -n "$b" ] && [ "$(box_width "$b")" != "$other" ]' ||
    fail "no message box"
  box=$(box_id 12)
  xdotool windowfocus "$box" 2>/dev/null || true
  sleep 0.2
}
# Waits for the box to go, and fails the test when it stays.
box_goes() { until_true '[ -z "$(box_id 12)" ]' || fail "the message box stayed"; }

start() {
  "$program" --scale 1 "$@" 2>said.txt &
  pid=$!
  until_true '[ -n "$(xdotool search --name "^Tintwell 12" 2>/dev/null)" ] || ! alive' || fail "no window"
  alive || fail "the program ended without a window"
  wid=$(xdotool search --name "^Tintwell 12" | awk 'NR == 1')
  sleep 0.3
}

click() { xdotool mousemove --window "$wid" "$1" "$2" click 1; sleep 0.2; }
new_picture() {
  click 310 182
  xdotool type "$1"
  xdotool key Return
  expect_title "Tintwell 12 - $1"
}
close_request() { python3 "$here/guard_close_request.py" "$wid"; }

# Don't Save is the middle one of three buttons of one width, centred in the box's bottom part:
# clicks down the middle column from the bottom hit it and nothing else.
dont_save() {
  local w h
  w=$(xwininfo -id "$box" | awk '/Width:/ {print $2}')
  h=$(xwininfo -id "$box" | awk '/Height:/ {print $2}')
  for y in $(seq $((h - 3)) -4 $((h / 2))); do
    xdotool mousemove --window "$box" $((w / 2)) "$y" click 1
    sleep 0.1
    alive || break
  done
}

# Waits for the program to end and sets status; says how long it took after the last answer.
wait_exit() {
  local began
  began=$(date +%s%N)
  until_true '! alive' || fail "the program did not end"
  status=0
  wait "$pid" || status=$?
  echo "ended $(( ($(date +%s%N) - began) / 1000000 )) ms after the close was answered"
}

# ---- Cancel, a save that fails, a save that works ------------------------------------------
start
new_picture CAT
click 200 200
expect_title "Tintwell 12 - CAT *"
close_request
wait_box
xdotool key Escape
box_goes
sleep 0.3
alive || fail "Cancel closed the window"
expect_title "Tintwell 12 - CAT *"
[ ! -e CAT.SSF ] || fail "Cancel saved"

mkdir CAT.SSF
close_request
wait_box
question=$(box_width "$box")
xdotool key Return
wait_box "$question"
xdotool key Return
box_goes
sleep 0.3
alive || fail "a failed save closed the window"
[ -d CAT.SSF ] || fail "the folder in the way was replaced"
rmdir CAT.SSF

close_request
wait_box
xdotool key Return
wait_exit
[ "$status" -eq 0 ] || fail "exit status $status after Save"
[ "$(cat CAT.SSF)" = $' 200  200  1 \r' ] || fail "CAT.SSF holds: $(cat -A CAT.SSF)"

# ---- undo keys, a line input, Don't Save ------------------------------------------------------
start --record dog.tape
new_picture DOG
click 200 200
expect_title "Tintwell 12 - DOG *"
xdotool key ctrl+z
expect_title "Tintwell 12 - DOG"
xdotool key ctrl+y
expect_title "Tintwell 12 - DOG *"
# the Text tool's line: Ctrl+Z is a key the line ignores
xdotool key F9
sleep 0.2
click 128 300
xdotool type ab
xdotool key ctrl+z
xdotool type c
xdotool key Return
sleep 0.3
close_request
wait_box
dont_save
wait_exit
[ "$status" -eq 0 ] || fail "exit status $status after Don't Save"
[ ! -e DOG.SSF ] || fail "Don't Save saved"
grep -qx undo dog.tape || fail "the recorded tape has no undo"
grep -qx redo dog.tape || fail "the recorded tape has no redo"
printf 'expect pixel 200 200 1\nexpect text 20 16 abc\nexpect title Tintwell 12 - DOG *\n' >> dog.tape
"$program" --play dog.tape || fail "the recorded session does not replay as it ran"

# ---- the end on the title screen: Escape twice, Exit, a close ----------------------------------
# The picture left unsaved is asked about, "Save ART before quitting?"; Cancel keeps the program
# on the title screen, Save writes the picture as it was left, Don't Save ends with nothing
# written.
start
new_picture ART
click 200 200
expect_title "Tintwell 12 - ART *"
xdotool key Escape
expect_title "Tintwell 12 - Ctrl+H for help"  # away from the editor: how to get the keys
xdotool key Escape
wait_box
xdotool key Escape
box_goes
sleep 0.3
alive || fail "Cancel on the title screen ended the program"
[ ! -e ART.SSF ] || fail "Cancel on the title screen saved"
click 310 279
wait_box
xdotool key Return
wait_exit
[ "$status" -eq 0 ] || fail "exit status $status after Save on the title screen"
[ "$(cat ART.SSF)" = $' 200  200  1 \r' ] || fail "ART.SSF holds: $(cat -A ART.SSF)"

start
new_picture BAT
click 200 200
xdotool key Escape
expect_title "Tintwell 12 - Ctrl+H for help"  # away from the editor: how to get the keys
close_request
wait_box
dont_save
wait_exit
[ "$status" -eq 0 ] || fail "exit status $status after Don't Save on the title screen"
[ ! -e BAT.SSF ] || fail "Don't Save on the title screen saved"

start
new_picture SAVED
click 200 200
xdotool key s
expect_title "Tintwell 12 - SAVED"
xdotool key Escape
expect_title "Tintwell 12 - Ctrl+H for help"  # away from the editor: how to get the keys
xdotool key Escape
wait_exit
[ "$status" -eq 0 ] || fail "exit status $status on Escape with nothing unsaved"
[ -z "$(box_id 12)" ] || fail "a box was shown on Escape with nothing unsaved"

# ---- a picture left unsaved, a New left as it stood, then SIGTERM while the box asks ------------
# FOX is still the work held after OWL was entered and left blank, so Escape asks about it; a
# signal while the box is up takes the box away and ends the run with FOX recovered.
start
new_picture FOX
click 200 200
xdotool key Escape
expect_title "Tintwell 12 - Ctrl+H for help"
new_picture OWL
xdotool key Escape
expect_title "Tintwell 12 - Ctrl+H for help"
xdotool key Escape
wait_box
kill -TERM "$pid"
wait_exit
[ "$status" -eq 143 ] || fail "exit status $status on SIGTERM while the box asked"
box_goes
[ "$(cat FOX-recovered.SSF)" = $' 200  200  1 \r' ] || fail "FOX-recovered.SSF: $(cat said.txt)"
grep -q "FOX-recovered.SSF" said.txt || fail "standard error says: $(cat said.txt)"

# ---- SIGTERM while the keys box (Ctrl+H) is up: the box goes, the picture is recovered ---------
keys_box() { [ -n "$(xwininfo -root -tree | awk '/"Tintwell 12 - keys": \(\)/')" ]; }
start
new_picture KEY
click 200 200
xdotool key ctrl+h
until_true keys_box || fail "Ctrl+H showed no keys box"
kill -TERM "$pid"
wait_exit
[ "$status" -eq 143 ] || fail "exit status $status on SIGTERM with the keys box up"
until_true '! keys_box' || fail "the keys box stayed after the run ended"
[ "$(cat KEY-recovered.SSF)" = $' 200  200  1 \r' ] || fail "KEY-recovered.SSF: $(cat said.txt)"

# ---- a Load that fails holds nothing: Escape on the title then ends at once --------------------
start
click 310 214
xdotool type NOPE
xdotool key Return space
expect_title "Tintwell 12 - Ctrl+H for help"
xdotool key Escape
wait_exit
[ "$status" -eq 0 ] || fail "exit status $status on Escape after a failed Load"
[ -z "$(box_id 12)" ] || fail "a box asked about the failed Load"
[ ! -e NOPE.SSF ] && [ ! -e NOPE-recovered.SSF ] || fail "a file was written for the failed Load"

# ---- a picture that may be written but not read, named on the command line (as nobody) --------
# Its Load fails, so nothing is held: Escape ends at once, and the file stays as it was.
if [ "$(id -u)" -eq 0 ] && command -v setpriv >/dev/null && id nobody >/dev/null 2>&1; then
  mkdir unread && chown nobody unread && cd unread
  printf ' 200  200  1 \r\n' > UNREAD.SSF && chown nobody UNREAD.SSF && chmod 0222 UNREAD.SSF
  setpriv --reuid=nobody --regid="$(id -gn nobody)" --clear-groups \
    "$program" --scale 1 UNREAD.SSF 2>said.txt &
  pid=$!
  until_true '[ -n "$(xdotool search --name "^Tintwell 12" 2>/dev/null)" ]' || fail "no window"
  wid=$(xdotool search --name "^Tintwell 12" | awk 'NR == 1')
  until_true '[ "$(xdotool getwindowname "$wid")" = "Tintwell 12 - Ctrl+H for help" ]' ||
    fail "UNREAD: the title is $(title)"
  # A key past "File not found!!!", then Escape until the program ends or asks: a key given
  # before the error screen came is taken by the title menu, and the error screen takes the
  # first Escape then.
  xdotool windowactivate --sync "$wid" key space
  ended_or_asked() { ! alive || [ -n "$(box_id 12)" ]; }
  for _ in 1 2 3; do
    xdotool key Escape
    for _ in $(seq 20); do ended_or_asked && break; sleep 0.05; done
    ended_or_asked && break
  done
  [ -z "$(box_id 12)" ] || fail "a box asked about UNREAD, which never loaded"
  wait_exit
  [ "$status" -eq 0 ] || fail "exit status $status on Escape after UNREAD failed to load"
  [ -z "$(box_id 12)" ] || fail "a box asked about UNREAD, which never loaded"
  [ "$(stat -c %s UNREAD.SSF)" -eq 15 ] || fail "UNREAD.SSF was written: $(stat -c %s UNREAD.SSF)"
  [ -z "$(ls | grep -v '^said.txt$' | grep -v '^UNREAD.SSF$')" ] || fail "UNREAD left: $(ls)"
  cd ..
fi

# ---- the box's own connection lost (xkill on the box): the program goes on, asking again later ----
# SDL shows the box in a copy of the program; losing that copy's connection writes no recovery
# file of its own and ends nothing but the box, which counts as Cancel.
start
new_picture EEL
click 200 200
xdotool key Escape
expect_title "Tintwell 12 - Ctrl+H for help"
xdotool key Escape
wait_box
xkill -id "$box" >/dev/null
box_goes
sleep 0.3
alive || fail "the program ended when its box's connection was lost: $(cat said.txt)"
[ ! -e EEL-recovered.SSF ] || fail "the box's copy of the program wrote a recovery file"
xdotool key Escape
wait_box
xdotool key Return
wait_exit
[ "$status" -eq 0 ] || fail "exit status $status after Save"
[ "$(cat EEL.SSF)" = $' 200  200  1 \r' ] || fail "EEL.SSF holds: $(cat -A EEL.SSF)"

# ---- nothing unsaved: the window closes at once ----------------------------------------------
start
new_picture EMPTY
close_request
wait_exit
[ "$status" -eq 0 ] || fail "exit status $status with nothing unsaved"
[ -z "$(box_id 12)" ] || fail "a box was shown with nothing unsaved"
echo "close guard: Cancel, a failed Save, Save, Don't Save, the end on the title screen, a signal while asking or with the keys box up, a failed Load and a close with nothing unsaved"
