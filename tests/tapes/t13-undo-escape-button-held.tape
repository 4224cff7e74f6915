# TINT13: Escape pressed while a button is still held leaves the editor with the stroke on the
# screen; the picture as it was left is in the history, so New and one undo bring the dot and the
# whole stroke back.
wait 3
mouse 150 66 1
wait 1
mouse 150 66 0
wait 3
type CAT
key Enter
wait 3
mouse 100 100 1
wait 1
mouse 100 100 0
wait 2
mouse 200 150 1
wait 2
mouse 210 150
wait 2
key Esc
wait 3
mouse 210 150 0
wait 3
expect title Tintwell 13
expect text 3 12 Tintwell 13
mouse 150 66 1
wait 1
mouse 150 66 0
wait 3
type DOG
key Enter
wait 3
expect pixel 100 100 0
expect pixel 210 150 0
expect title Tintwell 13 - DOG
undo
wait 2
expect pixel 100 100 1
expect pixel 200 150 1
expect pixel 210 150 1
expect title Tintwell 13 - DOG *
