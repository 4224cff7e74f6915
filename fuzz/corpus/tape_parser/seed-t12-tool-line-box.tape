# TINT12: Line and Box as small state machines. Left takes the first point, right the second;
# Line draws when every button is up again, Box at once. Nothing is drawn while the points are
# chosen, and a tool key in the middle drops the pending state.
wait 3
mouse 310 182 1
wait 1
mouse 310 182 0
wait 3
type shapes
key Enter
wait 3
key F2
wait 2
expect text 1 18 Line
# left at (100,300), moved while held: the start point stays
mouse 100 300 1
wait 1
mouse 100 320
wait 2
mouse 100 320 0
wait 2
# both buttons advance nothing; then right at (200,300), moved while held
mouse 150 350 3
wait 2
mouse 200 300 2
wait 1
mouse 200 340
wait 3
expect pixel 150 300 0
# the colour changes before the release: the line takes the new colour
key C
wait 2
mouse 200 340 0
wait 2
expect pixel 100 300 2
expect pixel 150 300 2
expect pixel 200 300 2
expect pixel 100 310 0
expect pixel 200 320 0
# back at code 3: the next left click starts a new line
key D
wait 2
mouse 300 200 1
wait 1
mouse 300 200 0
wait 2
mouse 300 250 2
wait 1
mouse 300 250 0
wait 2
expect pixel 300 225 1
# F2 after the start point drops it: the next line starts at the new left click
mouse 400 100 1
wait 1
mouse 400 100 0
wait 2
key F2
wait 2
mouse 400 200 1
wait 1
mouse 400 200 0
wait 2
mouse 450 200 2
wait 1
mouse 450 200 0
wait 2
expect pixel 425 200 1
expect pixel 425 150 0
# Box: outline only, drawn while the right button is still down
key F11
wait 2
expect text 1 18 Box
mouse 500 300 1
wait 1
mouse 500 300 0
wait 2
mouse 520 330 2
wait 3
expect pixel 500 300 1
expect pixel 520 330 1
expect pixel 510 300 1
expect pixel 500 315 1
expect pixel 510 315 0
# holding right longer and moving draws nothing more
mouse 560 360
wait 3
mouse 560 360 0
wait 2
expect pixel 540 300 0
expect pixel 560 330 0
# corners given bottom-right first draw the same kind of outline
mouse 560 460 1
wait 1
mouse 560 460 0
wait 2
mouse 540 440 2
wait 1
mouse 540 440 0
wait 2
expect pixel 550 440 1
expect pixel 540 450 1
expect pixel 550 450 0
# F11 after the first corner drops it
mouse 100 400 1
wait 1
mouse 100 400 0
wait 2
key F11
wait 2
mouse 200 400 1
wait 1
mouse 200 400 0
wait 2
mouse 220 420 2
wait 1
mouse 220 420 0
wait 2
expect pixel 210 400 1
expect pixel 150 400 0
expect pixel 150 410 0
