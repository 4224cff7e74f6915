#!/usr/bin/env bash
# The window's own costs under Xvfb, as a new user meets them: TINT12 opened with no options on a
# 1280x1024 desktop, New chosen and a name typed, then the share of one core the program takes
# while it sits idle in the editor, and while the mouse moves over it all the time; and its
# resident memory and threads. Then the same two zoomed in with Ctrl and the wheel, three notches
# and six, with the moving share over the unzoomed one's.
#   bench/window_cpu.sh [BUILD_DIR] [SECONDS]      (build, 10)
# Any SDL_RENDER_DRIVER in the environment is passed on, to compare the renderers, and
# WINDOW_CPU_OPTIONS are given to the program (--whole-pixels, to compare the sharp fill).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
seconds=${2:-10}
if [ "${WINDOW_CPU_INSIDE:-}" != 1 ]; then
  WINDOW_CPU_INSIDE=1 exec "$root/tests/window/with_xvfb.sh" --wm --size 1280x1024 \
    "$0" "$build" "$seconds"
fi

work=$(mktemp -d /tmp/tintwell-window-cpu-XXXXXX)
pid=
finish() {
  if [ -n "$pid" ]; then kill "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap finish EXIT
cd "$work"
# shellcheck disable=SC2086
"$build/tint12" ${WINDOW_CPU_OPTIONS:-} &
pid=$!
window=$(timeout 20 xdotool search --sync --onlyvisible --name "Tintwell 12" | head -1)
sleep 1
read -r width _ < <(xdotool getwindowgeometry "$window" | awk '/Geometry/ {split($2, g, "x"); print g[1], g[2]}')
# The window is filled at 4:3 (a whole factor or not): window pixels per screen pixel.
factor=$(awk -v w="$width" 'BEGIN {print w / 640}')
at() { awk -v x="$1" -v f="$factor" 'BEGIN {printf "%d", (x + 0.5) * f}'; }
# New on the title screen, then a name.
xdotool mousemove --window "$window" "$(at 310)" "$(at 182)" click 1
sleep 0.5
xdotool type --delay 50 demo
xdotool key Return
sleep 2

ticks=$(getconf CLK_TCK)
cpu() { awk '{print $14 + $15}' "/proc/$pid/stat"; }
share() {  # the share of one core over the time between two cpu readings
  awk -v a="$1" -v b="$2" -v t="$ticks" -v s="$3" 'BEGIN {printf "%.3f", (b - a) / t / s}'
}

# Idle: the pointer resting over the picture.
idle_share() {
  xdotool mousemove --window "$window" "$(at 200)" "$(at 200)"
  sleep 1
  local before
  before=$(cpu)
  sleep "$seconds"
  share "$before" "$(cpu)" "$seconds"
}

# Moving: one xdotool run that moves the pointer round a circle every 5 ms.
moves=$((seconds * 200))
args=()
for ((i = 0; i < moves; ++i)); do
  x=$(awk -v i="$i" -v f="$factor" 'BEGIN {printf "%d", (320 + 150 * cos(i / 20)) * f}')
  y=$(awk -v i="$i" -v f="$factor" 'BEGIN {printf "%d", (250 + 150 * sin(i / 20)) * f}')
  args+=(mousemove --window "$window" "$x" "$y" sleep 0.005)
done
moving_share() {
  local before start elapsed
  before=$(cpu)
  start=$(date +%s.%N)
  xdotool "${args[@]}"
  elapsed=$(awk -v s="$start" -v e="$(date +%s.%N)" 'BEGIN {print e - s}')
  share "$before" "$(cpu)" "$elapsed"
}

# Zoomed with Ctrl and the wheel over the middle of the picture, NOTCHES notches; the title
# says the factor.
zoom_in() {
  xdotool mousemove --window "$window" "$(at 320)" "$(at 250)"
  sleep 0.3
  local clicks=()
  for ((n = 0; n < $1; ++n)); do clicks+=(click 4); done
  xdotool keydown ctrl "${clicks[@]}" keyup ctrl
  sleep 1
  xdotool getwindowname "$window" | sed -n 's/.*zoomed \([0-9]*x\).*/\1/p'
}

idle=$(idle_share)
moving=$(moving_share)
resident() { awk '/^VmRSS/ {printf "%.0f", $2 / 1024}' "/proc/$pid/status"; }
rss=$(resident)
threads=$(awk '/^Threads/ {print $2}' "/proc/$pid/status")
zoom3=$(zoom_in 3)
idle3=$(idle_share)
moving3=$(moving_share)
zoom6=$(zoom_in 3)
idle6=$(idle_share)
moving6=$(moving_share)
rss6=$(resident)
ratio() { awk -v a="$1" -v b="$2" 'BEGIN {if (b > 0) printf "%.2f", a / b; else print "-"}'; }

renderer=${SDL_RENDER_DRIVER:-the program\'s choice}

printf '%-60s %s\n' "renderer" "$renderer"
printf '%-60s %8s   goal <= 0.01\n' "window idle in the editor (share of one core)" "$idle"
printf '%-60s %8s   goal <= 0.10\n' "window while the mouse moves all the time" "$moving"
printf '%-60s %5s MB, %s threads   goal <= 40 MB\n' "window resident memory" "$rss" "$threads"
printf '%-60s %8s   goal <= 0.01\n' "window idle in the editor, zoomed $zoom3 (share of one core)" "$idle3"
printf '%-60s %8s   %sx the unzoomed, goal <= 1.5\n' "window while the mouse moves, zoomed $zoom3" "$moving3" "$(ratio "$moving3" "$moving")"
printf '%-60s %8s   goal <= 0.01\n' "window idle in the editor, zoomed $zoom6" "$idle6"
printf '%-60s %8s   %sx the unzoomed, goal <= 1.5\n' "window while the mouse moves, zoomed $zoom6" "$moving6" "$(ratio "$moving6" "$moving")"
printf '%-60s %5s MB\n' "window resident memory, zoomed $zoom6" "$rss6"
