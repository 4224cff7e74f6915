#!/usr/bin/env bash
# Runs a command in a display of its own: a fresh Xvfb on a free display number, with the
# openbox window manager in it when --wm is given. DISPLAY is set for the command; the display and
# the window manager are gone when it ends. The command's exit status is this script's.
#   tests/window/with_xvfb.sh [--wm] [--size WxH] COMMAND [ARGS...]
set -euo pipefail
wm=0
size=1280x1024
while [ $# -gt 0 ]; do
  case "$1" in
    --wm) wm=1; shift ;;
    --size) size=$2; shift 2 ;;
    *) break ;;
  esac
done
[ $# -gt 0 ] || { echo "usage: $0 [--wm] [--size WxH] COMMAND [ARGS...]" >&2; exit 2; }

pids=()
numbered=$(mktemp)
said=$(mktemp)
# The programs' settings go to a folder of the command's own, never the user's.
config=$(mktemp -d /tmp/tintwell-config-XXXXXX)
export XDG_CONFIG_HOME=$config
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -f "$numbered" "$said"
  rm -rf "$config"
}
trap cleanup EXIT

# The server takes the first free display number itself and writes it to fd 3, so that displays
# started at the same moment by tests run side by side never take the same number. It never
# resets: by default an X server resets when its last client leaves, and drops a client that
# connects during the reset, so that on a display without a window manager a program started just
# after a check (xdpyinfo here, xdotool in the tests) could not open its window, one start in
# tens on a busy machine.
Xvfb -displayfd 3 -noreset -screen 0 "${size}x24" -nolisten tcp 3>"$numbered" >"$said" 2>&1 &
pids+=($!)
display=
for _ in $(seq 400); do
  display=$(tr -dc 0-9 <"$numbered")
  [ -n "$display" ] && break
  sleep 0.05
done
# What the server and the window manager said, for a display that did not come.
gave_up() {
  echo "$1; the server and the window manager said:" >&2
  cat "$said" >&2
  exit 1
}
[ -n "$display" ] || gave_up "Xvfb did not start"
export DISPLAY=":$display"
up=0
for _ in $(seq 400); do xdpyinfo >/dev/null 2>&1 && up=1 && break; sleep 0.05; done
[ "$up" -eq 1 ] || gave_up "Xvfb did not start on :$display"
if [ "$wm" -eq 1 ]; then
  openbox >>"$said" 2>&1 &
  pids+=($!)
  # A loaded machine may take a while to start it; the tests need it there. One that has ended
  # is not waited for.
  managed() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"; }
  for _ in $(seq 1200); do
    managed && break
    kill -0 "${pids[1]}" 2>/dev/null || gave_up "openbox ended on :$display"
    sleep 0.05
  done
  managed || gave_up "openbox did not start on :$display"
fi
status=0
"$@" || status=$?
exit "$status"
