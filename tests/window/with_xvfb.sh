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
# The programs' settings go to a folder of the command's own, never the user's.
config=$(mktemp -d /tmp/tintwell-config-XXXXXX)
export XDG_CONFIG_HOME=$config
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -f "$numbered"
  rm -rf "$config"
}
trap cleanup EXIT

# The server takes the first free display number itself and writes it to fd 3, so that displays
# started at the same moment by tests run side by side never take the same number.
Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp 3>"$numbered" >/dev/null 2>&1 &
pids+=($!)
display=
for _ in $(seq 400); do
  display=$(tr -dc 0-9 <"$numbered")
  [ -n "$display" ] && break
  sleep 0.05
done
[ -n "$display" ] || { echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$display"
for _ in $(seq 400); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.05; done
xdpyinfo >/dev/null 2>&1 || { echo "Xvfb did not start on :$display" >&2; exit 1; }
if [ "$wm" -eq 1 ]; then
  openbox >/dev/null 2>&1 &
  pids+=($!)
  # A loaded machine may take a while to start it; the tests need it there.
  managed() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"; }
  for _ in $(seq 1200); do managed && break; sleep 0.05; done
  managed || { echo "openbox did not start on :$display" >&2; exit 1; }
fi
status=0
"$@" || status=$?
exit "$status"
