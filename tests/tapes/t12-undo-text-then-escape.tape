# TINT12: a line of the Text tool entered with Enter and Escape pressed at the same tick, so the
# Escape is read at the very next look at the keyboard: the picture as it was left holds the
# text, so New and one undo bring the dot and the text back together.
wait 3
mouse 310 182 1
wait 1
mouse 310 182 0
wait 3
type CAT
key Enter
wait 3
mouse 200 200 1
wait 1
mouse 200 200 0
wait 2
key F9
wait 2
mouse 128 300 1
wait 1
mouse 128 300 0
wait 2
type hi
key Enter Esc
wait 3
expect title Tintwell 12
mouse 310 182 1
wait 1
mouse 310 182 0
wait 3
type DOG
key Enter
wait 3
expect text 20 16   
expect pixel 200 200 0
undo
wait 2
expect text 20 16 hi
expect pixel 200 200 1
expect title Tintwell 12 - DOG *
