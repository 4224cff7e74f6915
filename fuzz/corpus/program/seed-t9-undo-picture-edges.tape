# TINT9: undo and redo over the whole picture of the 640 x 350 screen, from row 19 to row 348,
# and a Q answered Y in numpad mode as one step.
wait 3
mouse 310 117 1
wait 1
mouse 310 117 0
wait 3
type edges
key Enter
wait 3
mouse 1 19 1
wait 1
mouse 1 19 0
wait 2
mouse 638 348 1
wait 1
mouse 638 348 0
wait 2
expect title Tintwell 9 - edges *
mouse 300 200
wait 2
key F7
wait 3
key Q
wait 3
key Y
wait 3
expect pixel 1 19 0
expect pixel 638 348 0
expect text 1 15 Numpad
undo
wait 2
expect pixel 1 19 1
expect pixel 638 348 1
undo
wait 2
expect pixel 638 348 0
expect pixel 1 19 1
redo
wait 2
redo
wait 2
expect pixel 638 348 0
expect pixel 1 19 0
expect text 1 15 Numpad
