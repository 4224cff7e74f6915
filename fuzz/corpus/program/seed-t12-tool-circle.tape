# TINT12: the Circle paints an ellipse of radius toolSize around the pointer; the arrow keys
# change the radius and the single-precision aspect, clamped on every pass.
wait 3
mouse 310 182 1
wait 1
mouse 310 182 0
wait 3
type rings
key Enter
wait 3
key F3
wait 2
expect text 1 18 Circle
expect text 1 30 Size 10
# aspect 0: the default shape, a circle in this mode
mouse 300 300 1
wait 1
mouse 300 300 0
wait 2
expect pixel 310 300 1
expect pixel 290 300 1
expect pixel 300 310 1
expect pixel 300 290 1
expect pixel 300 300 0
# Up makes the radius 11
key Up
wait 2
expect text 1 30 Size 11
mouse 200 200 1
wait 1
mouse 200 200 0
wait 2
expect pixel 211 200 1
expect pixel 200 189 1
# three Right then three Left do not come back to 0: a very flat ellipse, a horizontal run
key Right Right Right Left Left Left
wait 8
mouse 400 300 1
wait 1
mouse 400 300 0
wait 2
expect pixel 389 300 1
expect pixel 395 300 1
expect pixel 400 300 1
expect pixel 411 300 1
expect pixel 412 300 0
expect pixel 400 289 0
# one more Left goes below 0 and is clamped: the default circle again
key Left
wait 2
mouse 400 400 1
wait 1
mouse 400 400 0
wait 2
expect pixel 400 389 1
expect pixel 400 411 1
expect pixel 405 400 0
# Down below 1 is clamped: a radius of 1
key Down Down Down Down Down Down Down Down Down Down Down Down
wait 14
expect text 1 30 Size 1
mouse 500 200 1
wait 1
mouse 500 200 0
wait 2
expect pixel 501 200 1
expect pixel 502 200 0
# the arrow keys do nothing with the Pencil
key F1
wait 2
key Up Up Right
wait 4
key F3
wait 2
expect text 1 30 Size 1
