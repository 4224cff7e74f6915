# TINT13: the picture that undo takes back is what a picture file holds: the inside of the
# frame, from row 19 to row 198 and from column 1 to column 318. The status bar is not part of
# it, nor is the frame, which the next pass draws again in the drawing colour.
wait 3
mouse 150 66 1
wait 1
mouse 150 66 0
wait 3
type edges
key Enter
wait 3
mouse 1 19 1
wait 1
mouse 1 19 0
wait 2
mouse 318 198 1
wait 1
mouse 318 198 0
wait 2
expect pixel 1 19 1
expect pixel 318 198 1
expect title Tintwell 13 - edges *
# a dot in the status bar is no change of the picture: undo takes back the corner dot before it
mouse 250 5 1
wait 1
mouse 250 5 0
wait 2
expect pixel 250 5 1
undo
wait 2
expect pixel 318 198 0
expect pixel 1 19 1
expect pixel 250 5 1
undo
wait 2
expect pixel 1 19 0
expect title Tintwell 13 - edges
# a colour key changes the frame, not the picture: nothing to undo, and the frame keeps the
# new colour
key C
wait 3
expect pixel 0 18 2
undo
wait 2
expect pixel 0 18 2
expect pixel 1 19 0
redo
wait 2
expect pixel 1 19 1
redo
wait 2
expect pixel 318 198 1
expect pixel 0 18 2
