#!/usr/bin/env bash
# The window's timelapse in a real window, on a display of its own: Ctrl+F6 writes the session so
# far as TINT12-timelapse-NNNN.gif under the first free name (never replacing a file), the title
# says so, the key never reaches the program, --record still writes the tape, and the GIF's last
# frame is the screen at the key (a screenshot taken right after it). A timelapse that cannot be
# written (a file size limit standing for a full disk) says so in the title and on standard error,
# leaves no file, and the program goes on. SIGTERM right after Ctrl+F6 (a timelapse of an hour)
# ends the program at once, the unsaved picture recovered, and leaves no partial file.
#   tests/window/timelapse_key_test.sh TINT12 GIF_FRAMES PNG_SAME WORKDIR
set -euo pipefail
tint12=$1
gif_frames=$2
png_same=$3
work=$4

here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=tests/window/waits.sh
. "$here/waits.sh"

fail() {
  echo "timelapse_key_test: $*" >&2
  show_failure timelapse_key err.txt
  exit 1
}

eventually() {
  for _ in $(seq 1200); do  # a minute: a ceiling only a hang reaches
    "$@" && return 0
    sleep 0.05
  done
  return 1
}

start() {
  "$@" 2>err.txt &
  pid=$!
  win=
  for _ in $(seq 1200); do  # a minute: a ceiling only a hang reaches
    win=$(xdotool search --name "^Tintwell 12" 2>/dev/null | head -1) || true
    [ -n "$win" ] && break
    kill -0 "$pid" 2>/dev/null || fail "the program ended without a window: $*"
    sleep 0.05
  done
  [ -n "$win" ] || fail "no window for: $*"
  sleep 0.3
  xdotool windowfocus --sync "$win"
}

end_run() {
  xdotool windowclose "$win"
  local status=0
  for _ in $(seq 1200); do kill -0 "$pid" 2>/dev/null || break; sleep 0.05; done
  kill -0 "$pid" 2>/dev/null && { kill -9 "$pid"; fail "the program did not end"; }
  wait "$pid" || status=$?
  [ "$status" -eq 0 ] || fail "status $status: $(cat err.txt)"
}


# New, a name, and a stroke of the pencil.
draw() {
  xdotool mousemove --window "$win" 310 182 click 1
  sleep 0.3
  xdotool type lapse
  xdotool key Return
  sleep 0.3
  xdotool mousemove --window "$win" 200 200 mousedown 1
  for step in $(seq 1 20); do
    xdotool mousemove --window "$win" $((200 + 10 * step)) $((200 + 5 * step))
    sleep 0.02
  done
  xdotool mouseup 1
  sleep 0.3
}

rm -rf "$work"
mkdir -p "$work/kept" "$work/full"

cd "$work/kept"
echo "someone else's" >TINT12-timelapse-0001.gif
start "$tint12" --scale 1 --raw-shots --record session.tape
draw
# The pointer is not in the timelapse (no --timelapse-pointer), nor in the screenshot taken
# after it, with nothing given to the program in between.
xdotool key ctrl+F6
eventually exists TINT12-timelapse-0002.gif || fail "Ctrl+F6 wrote no TINT12-timelapse-0002.gif: $(ls)"
eventually title_has "Tintwell 12 - lapse * - saved TINT12-timelapse-0002.gif" ||
  fail "title: $(xdotool getwindowname "$win")"
xdotool key Print
eventually exists TINT12-0001.png || fail "no screenshot after the timelapse"
[ "$(cat TINT12-timelapse-0001.gif)" = "someone else's" ] || fail "TINT12-timelapse-0001.gif was replaced"
end_run
grep -q "^mouse" session.tape || fail "--record wrote no tape"
# Only the name's keys reached the program.
# Keys given at one tick share a line of the tape (`key l a`): each is looked at on its own.
keys=$(sed -n 's/^key //p' session.tape | tr ' ' '\n' | grep -vxE "l|a|p|s|e|Enter" || true)
[ -z "$keys" ] || fail "the program got keys: $keys"
"$gif_frames" TINT12-timelapse-0002.gif last.png >frames.txt || fail "giflib cannot read the timelapse"
grep -qx "loops yes" frames.txt || fail "the timelapse does not loop: $(cat frames.txt)"
frames=$(sed -n 's/^frames //p' frames.txt)
[ "$frames" -ge 3 ] || fail "only $frames frames: $(cat frames.txt)"
"$png_same" last.png TINT12-0001.png || fail "the last frame is not the screen at the key"
cd ..

cd "$work/full"
start bash -c "ulimit -f 1; trap '' XFSZ; exec \"$tint12\" --scale 1"
draw
xdotool key ctrl+F6
eventually title_has "cannot save TINT12-timelapse-0001.gif: File too large" ||
  fail "title: $(xdotool getwindowname "$win")"
grep -qF "TINT12: cannot save TINT12-timelapse-0001.gif: File too large" err.txt ||
  fail "standard error: $(cat err.txt)"
[ -z "$(ls -A | grep -v '^err.txt$')" ] || fail "left behind: $(ls -A)"
# The program goes on: Escape takes it back to the title screen.
xdotool key Escape
eventually title_has "Tintwell 12" || fail "the program stopped"
end_run
cd ..

mkdir -p "$work/signal"
cd "$work/signal"
start "$tint12" --scale 1 --timelapse-seconds 3600 --timelapse-pointer
draw
xdotool key ctrl+F6
kill -TERM "$pid"
ended=
for _ in $(seq 40); do  # two seconds
  kill -0 "$pid" 2>/dev/null || { ended=yes; break; }
  sleep 0.05
done
[ -n "$ended" ] || { kill -9 "$pid"; fail "SIGTERM during a timelapse: the program did not end within 2 s"; }
status=0
wait "$pid" || status=$?
[ "$status" -eq 143 ] || fail "SIGTERM during a timelapse: status $status: $(cat err.txt)"
[ -s lapse-recovered.SSF ] || fail "SIGTERM during a timelapse: nothing recovered: $(ls -A)"
! ls -A | grep -q partial || fail "SIGTERM during a timelapse left: $(ls -A)"
# A timelapse done before the signal is whole.
for gif in TINT12-timelapse-*.gif; do
  [ -e "$gif" ] || continue
  "$gif_frames" "$gif" >/dev/null || fail "$gif is not whole"
done
echo "timelapse_key_test: all held"
