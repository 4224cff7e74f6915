#!/usr/bin/env bash
# The window's zoom, in a real window on a display of its own: Ctrl with the wheel over a dot
# keeps the dot under the pointer and makes it a block of whole window pixels, with the arrow at
# that scale, its tip on the pointer's pixel; a click some pixels to its right paints the screen
# pixel that far to its right (read from the program's own screenshot); Ctrl+= and Ctrl+- step
# in and out, the middle button moves the picture, Ctrl+0 shows the whole screen again; and
# none of those keys reach the program. With --fullscreen, the same fullscreen on a 1280x1024
# display (with a window manager): the screen at 2x from row 32 of the display.
#   tests/window/zoom_test.sh BUILD_DIR WORKDIR [--fullscreen]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=tests/window/waits.sh
. "$here/waits.sh"
build=$1
work=$2
mode=${3:-}
block_at=$build/tests/window/tintwell_block_at

fail() {
  echo "zoom_test: $*" >&2
  exit 1
}

rm -rf "$work"
mkdir -p "$work"
cd "$work"

# TINT12 at factor 2: screen pixel (x, y) is window pixels 2x, oy + 2y to 2x+1, oy + 2y+1.
if [ "$mode" = --fullscreen ]; then
  options=(--fullscreen) size=1280x1024 oy=32
else
  options=(--scale 2) size=1280x960 oy=0
fi
"$build/tint12" "${options[@]}" --record session.tape 2>err.txt &
pid=$!
trap 'kill "$pid" 2>/dev/null || true' EXIT
eventually window_titled "Tintwell 12" || fail "no window"
eventually size_is "$size" || fail "the window is $(xdotool getwindowgeometry "$win")"
xdotool windowfocus --sync "$win"
sleep 0.3  # placed by the window manager
eval "$(xdotool getwindowgeometry --shell "$win")"  # X, Y: the window's corner on the display

# What the display shows at a window pixel: "LEFT TOP WIDTH HEIGHT RRGGBB", LEFT and TOP in the
# window's pixels.
block() {
  local left top width height colour
  read -r left top width height colour < <("$block_at" $((X + $1)) $((Y + $2)))
  echo "$((left - X)) $((top - Y)) $width $height $colour"
}
block_is() { [ "$(block "$1" "$2")" = "$3" ]; }
expect_block() {
  eventually block_is "$1" "$2" "$3" || fail "$4: at $1,$2 the display shows $(block "$1" "$2"), not $3"
}

# New, a name, then a dot of colour 1 (0000aa) at screen pixel (300, 250).
xdotool mousemove --window "$win" 621 $((oy + 365)) click 1
sleep 0.3
xdotool type zoom
xdotool key Return
eventually title_has "Tintwell 12 - zoom" || fail "no editor: $(xdotool getwindowname "$win")"
sleep 0.3
xdotool mousemove --window "$win" 601 $((oy + 501)) click 1
xdotool mousemove --window "$win" 1100 $((oy + 900))
expect_block 601 $((oy + 501)) "600 $((oy + 500)) 2 2 0000aa" "the dot, unzoomed"

# Over the dot, three notches of the wheel with Ctrl: 2x to 6x around the pointer.
xdotool mousemove --window "$win" 601 $((oy + 501))
sleep 0.2
xdotool keydown ctrl click 4 click 4 click 4 keyup ctrl
eventually title_has "zoomed 6x" || fail "the title says $(xdotool getwindowname "$win")"
# The arrow at 6x: its tip (black) on the pointer's pixel, the pixel inside it one below and to
# the right a white block six pixels wide, its column white for eleven pixels down.
expect_block 607 $((oy + 507)) "606 $((oy + 506)) 6 66 ffffff" "the arrow at 6x"
# The pointer away: the dot under where it was, six window pixels a screen pixel.
xdotool mousemove --window "$win" 1200 $((oy + 900))
expect_block 601 $((oy + 501)) "600 $((oy + 500)) 6 6 0000aa" "the dot at 6x"
# Five screen pixels to its right: a click there paints (305, 250).
xdotool mousemove --window "$win" $((601 + 5 * 6)) $((oy + 501)) click 1
xdotool mousemove --window "$win" 1200 $((oy + 900))
expect_block $((601 + 5 * 6)) $((oy + 501)) "630 $((oy + 500)) 6 6 0000aa" "the click at 6x"

# The middle button moves the picture with the pointer: the dot 120 and 60 pixels up and left.
xdotool mousemove --window "$win" 700 $((oy + 600)) mousedown 2
xdotool mousemove --window "$win" 640 $((oy + 560))
xdotool mousemove --window "$win" 580 $((oy + 540)) mouseup 2
xdotool mousemove --window "$win" 1200 $((oy + 900))
expect_block 481 $((oy + 441)) "480 $((oy + 440)) 6 6 0000aa" "the dot moved with the middle button"

# Ctrl+0: the whole screen, at 2x, as before.
xdotool key ctrl+0
expect_block 601 $((oy + 501)) "600 $((oy + 500)) 2 2 0000aa" "the dot after Ctrl+0"
expect_block 611 $((oy + 501)) "610 $((oy + 500)) 2 2 0000aa" "the click after Ctrl+0"
# Ctrl+= over the dot: 3x around it; Ctrl+- back to the whole screen.
xdotool mousemove --window "$win" 601 $((oy + 501)) key ctrl+equal
xdotool mousemove --window "$win" 1200 $((oy + 900))
expect_block 601 $((oy + 501)) "600 $((oy + 500)) 3 3 0000aa" "the dot after Ctrl+="
xdotool mousemove --window "$win" 601 $((oy + 501)) key ctrl+minus
xdotool mousemove --window "$win" 1200 $((oy + 900))
expect_block 601 $((oy + 501)) "600 $((oy + 500)) 2 2 0000aa" "the dot after Ctrl+-"

# The program's own screenshot: the dot and the click, and no other pixel of the picture.
xdotool key ctrl+F5
eventually test -s TINT12-0001.png || fail "Ctrl+F5 wrote no screenshot"
"$build/tintwell-convert" TINT12-0001.png shot.SSF >/dev/null
records=$(tr -d '\r' <shot.SSF)
[ "$records" = "$(printf ' 300  250  1 \n 305  250  1 ')" ] ||
  fail "the picture is not the dot at 300,250 and the click at 305,250: $records"

xdotool windowclose "$win"
eventually process_gone "$pid" || fail "the program did not end"
wait "$pid" || true
trap - EXIT
# Only the name's keys reached the program (a busy machine may give several at one tick, on one
# line of the tape: `key z o o`).
keys=$(sed -n 's/^key //p' session.tape | tr ' ' '\n' | grep -vxE "z|o|m|Enter" || true)
[ -z "$keys" ] || fail "the program got keys: $keys"
echo "zoom_test: all held"
