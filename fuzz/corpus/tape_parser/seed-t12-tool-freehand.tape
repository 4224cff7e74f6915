# TINT12: Pencil, Brush, Eraser and Spray paint once per pass with the left button alone, at the
# pointer position of that pass.
wait 3
mouse 310 182 1
wait 1
mouse 310 182 0
wait 3
type hand
key Enter
wait 3
expect text 1 18 Pencil
# a dot; the right button, both buttons and the middle button paint nothing
mouse 200 200 1
wait 1
mouse 200 200 0
wait 2
expect pixel 200 200 1
mouse 210 200 2
wait 2
mouse 220 200 3
wait 2
mouse 230 200 4
wait 2
mouse 230 200 0
wait 2
expect pixel 210 200 0
expect pixel 220 200 0
expect pixel 230 200 0
# no test keeps the tools out of the status bar
mouse 300 5 1
wait 1
mouse 300 5 0
wait 2
expect pixel 300 5 1
# a fast drag leaves separate dots, no stroke between them
mouse 100 260 1
wait 1
mouse 110 260
wait 1
mouse 110 260 0
wait 2
expect pixel 100 260 1
expect pixel 110 260 1
expect pixel 105 260 0
# Brush: the first pass clamped the size to 9, a square of 19 x 19
key F8
wait 2
expect text 1 18 Brush
mouse 300 300 1
wait 1
mouse 300 300 0
wait 2
expect pixel 291 291 1
expect pixel 309 309 1
expect pixel 290 300 0
expect pixel 310 300 0
expect pixel 300 290 0
expect pixel 300 310 0
# nine Down presses and one more at the limit: size 0, a single pixel
key Down Down Down Down Down Down Down Down Down Down
wait 12
mouse 400 300 1
wait 1
mouse 400 300 0
wait 2
expect pixel 400 300 1
expect pixel 399 300 0
expect pixel 401 300 0
expect pixel 400 299 0
expect pixel 400 301 0
# at the left edge the square is clipped, not moved
key Up Up
wait 3
mouse 1 400 1
wait 1
mouse 1 400 0
wait 2
expect pixel 3 400 1
expect pixel 4 400 0
# Eraser: the same square in colour 0, whatever the drawing colour
key F6
wait 2
expect text 1 18 Eraser
mouse 300 300 1
wait 1
mouse 300 300 0
wait 2
expect pixel 298 298 0
expect pixel 302 302 0
expect pixel 300 300 0
expect pixel 297 300 1
expect pixel 303 300 1
expect pixel 300 303 1
# Spray at size 1 always hits the pixel under the pointer
key F5
wait 2
key Down Down Down Down Down
wait 7
mouse 500 300 1
wait 1
mouse 500 300 0
wait 2
expect pixel 500 300 1
expect pixel 499 299 0
# held still for many passes at size 5: never below or right of the pointer
key Up Up Up Up
wait 6
mouse 500 400 1
wait 60
mouse 500 400 0
wait 2
expect pixel 501 400 0
expect pixel 500 401 0
expect pixel 501 401 0
expect pixel 505 405 0
