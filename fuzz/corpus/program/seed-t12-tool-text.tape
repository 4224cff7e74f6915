# TINT12: a left click with the Text tool reads one line at the nearest text cell, rows counted
# in steps of 15 pixels and y lowered to 425; row 0 fails and the line goes where the cursor is.
wait 3
mouse 310 182 1
wait 1
mouse 310 182 0
wait 3
type words
key Enter
wait 3
key F9
wait 2
expect text 1 18 Text
# (100,300): row 20, column 12 (12.5 goes to 12)
mouse 100 300 1
wait 1
mouse 100 300 0
wait 2
expect pointer hidden
type Hi
wait 3
expect text 20 12 Hi
key Enter
wait 3
expect pointer shown
expect text 20 12 Hi
# (639,470): y lowered to 425, row 28; x 639 gives the last column (checked before Enter:
# the frame is drawn over that column on every pass)
mouse 639 470 1
wait 1
mouse 639 470 0
wait 2
type Z
wait 3
expect text 28 80 Z
key Enter
wait 3
# (100,5) gives row 0: read at the cursor, row 2 column 1 below the status bar's last text
mouse 100 5 1
wait 1
mouse 100 5 0
wait 2
type ok
wait 3
expect text 2 1 ok
key Enter
wait 3
# the button still held at Enter: the next pass starts a new line at the pointer's new place
mouse 300 200 1
wait 1
mouse 400 200
wait 2
type A
key Enter
wait 3
type B
wait 3
expect text 13 38 A
expect text 13 50 B
mouse 400 200 0
key Enter
wait 3
expect pointer shown
