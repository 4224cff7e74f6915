#!/usr/bin/env bash
# The file chooser, in a real window (run it through with_xvfb.sh --wm): Ctrl+O asks a stand-in
# portal (stand_in_portal.py) on a D-Bus session bus of the test's own for a picture, over the
# window, starting in the folder the window works in; while the chooser is up the window goes on
# answering (Ctrl+F5 writes its screenshot); the file chosen opens as a dropped file does, in a
# folder with a blank in its name, and the next Ctrl+O starts there, in this run and the next; a
# cancel changes nothing.
# With the portal gone, or no bus at all, Ctrl+O says there is no file chooser. Ctrl+S saves as
# S does, and Ctrl+Q ends the program when nothing is unsaved.
#   tests/window/chooser_test.sh BUILD_DIR
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=tests/window/waits.sh
. "$here/waits.sh"
build=$(cd "${1:?usage: $0 BUILD_DIR}" && pwd)
work=$(mktemp -d /tmp/tintwell-chooser-XXXXXX)
pid='' bus_pid='' portal_pid=''
cleanup() {
  for p in "$pid" "$portal_pid" "$bus_pid"; do [ -n "$p" ] && kill "$p" 2>/dev/null; done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "chooser_test: $*" >&2
  exit 1
}

calls() { [ -f "$portal/calls" ] && wc -l <"$portal/calls" || echo 0; }
calls_are() { [ "$(calls)" -eq "$1" ]; }
last_call() { tail -1 "$portal/calls"; }
start() {
  "$build/tint12" 2>"$work/err.txt" &
  pid=$!
  eventually window_titled "Tintwell 12" || fail "no window"
}
end_program() {
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  pid=
}

# A picture in a folder with a blank in its name, as a chooser gives it: a file:// URI.
mkdir -p "$work/my pictures" "$work/start"
printf ' 100  100  4 \n 101  100  4 \n' >"$work/my pictures/CAT.SSF"
uri="file://${work// /%20}/my%20pictures/CAT.SSF"

# The bus and the portal.
dbus-daemon --session --nofork --address="unix:path=$work/bus" >/dev/null 2>&1 &
bus_pid=$!
eventually test -e "$work/bus" || fail "the bus did not start"
export DBUS_SESSION_BUS_ADDRESS="unix:path=$work/bus"
portal=$work/portal
mkdir -p "$portal"
/usr/bin/python3 "$here/stand_in_portal.py" "$portal" 2>"$work/portal-err.txt" &
portal_pid=$!
eventually test -e "$portal/ready" || fail "the stand-in portal did not start: $(cat "$work/portal-err.txt")"

cd "$work/start"
start
key ctrl+o
eventually calls_are 1 || fail "Ctrl+O asked no portal: $(cat "$work/err.txt")"
last_call | grep -qE '"parent": "x11:[0-9a-f]+"' || fail "the chooser is not over the window: $(last_call)"
last_call | grep -qF "\"folder\": \"$work/start\"" || fail "the chooser does not start where the window works: $(last_call)"
last_call | grep -qF '*.SSF' || fail "the chooser has no filter for picture files: $(last_call)"
# The chooser is up: the window still answers.
key ctrl+F5
eventually test -e "$work/start/TINT12-0001.png" || fail "the window did not answer while the chooser was up"
echo "$uri" >"$portal/answer"
eventually title_is "Tintwell 12 - CAT" || fail "the chosen CAT.SSF was not opened: $(xdotool getwindowname "$win")"

# The next chooser starts in the folder of the file chosen; a cancel changes nothing.
key ctrl+o
eventually calls_are 2 || fail "the second Ctrl+O asked no portal"
last_call | grep -qF "\"folder\": \"$work/my pictures\"" || fail "the chooser does not start in the last folder: $(last_call)"
echo cancel >"$portal/answer"
eventually test ! -e "$portal/answer" || fail "the portal did not take the cancel"
key ctrl+o  # answered after the cancel: a new chooser may be asked for
eventually calls_are 3 || fail "no chooser after a cancel"
echo cancel >"$portal/answer"
eventually test ! -e "$portal/answer" || fail "the portal did not take the second cancel"
sleep 0.3
title_is "Tintwell 12 - CAT" || fail "a cancel changed the window: $(xdotool getwindowname "$win")"

# Ctrl+S saves as S does: a dot, then Ctrl+S writes it into CAT.SSF and the mark goes.
click_middle
eventually title_is "Tintwell 12 - CAT *" || fail "the dot left no unsaved mark"
key ctrl+s
eventually title_is "Tintwell 12 - CAT" || fail "Ctrl+S did not save: $(xdotool getwindowname "$win")"
[ "$(wc -l <"$work/my pictures/CAT.SSF")" -gt 2 ] || fail "Ctrl+S did not write the dot"

# A new run's chooser starts in the folder a file was chosen in last: the settings keep it.
end_program
start
key ctrl+o
eventually calls_are 4 || fail "Ctrl+O of a new run asked no portal"
last_call | grep -qF "\"folder\": \"$work/my pictures\"" ||
  fail "a new run's chooser does not start in the folder chosen last: $(last_call)"
echo cancel >"$portal/answer"
eventually test ! -e "$portal/answer" || fail "the portal did not take the cancel"

# The portal gone: said in the title and on standard error.
kill "$portal_pid"
wait "$portal_pid" 2>/dev/null || true
portal_pid=
key ctrl+o
eventually said "$work/err.txt" "TINT12: no file chooser: the desktop has no file chooser portal" ||
  fail "no portal was not said: $(cat "$work/err.txt")"
eventually title_has "no file chooser" || fail "no portal was not said in the title: $(xdotool getwindowname "$win")"
# Ctrl+Q with nothing unsaved ends the program.
key ctrl+q
eventually process_gone "$pid" || fail "Ctrl+Q did not end the program"
status=0
wait "$pid" || status=$?
pid=
[ "$status" -eq 0 ] || fail "Ctrl+Q ended with status $status"

# No bus at all: one named that is not there, and none named.
export XDG_RUNTIME_DIR=$work/no-runtime
for case in "unix:path=$work/no-bus|cannot reach the D-Bus session bus" "|there is no D-Bus session bus"; do
  export DBUS_SESSION_BUS_ADDRESS=${case%%|*}
  start
  key ctrl+o
  eventually said "$work/err.txt" "TINT12: no file chooser: ${case#*|}" ||
    fail "no bus ($DBUS_SESSION_BUS_ADDRESS) was not said: $(cat "$work/err.txt")"
  end_program
done
echo "chooser_test: all held"
