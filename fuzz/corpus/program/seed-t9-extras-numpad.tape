# TINT9: numpad mode at 640 x 350: the label at column 15, the frame drawn first in every pass,
# the stars of F10 moving the cursor, and the ways out to the Brush and the title screen.
wait 3
mouse 310 117 1
wait 1
mouse 310 117 0
wait 3
type nine
key Enter
wait 3
key C C C
wait 5
mouse 100 100 1
wait 1
mouse 100 100 0
wait 2
expect pixel 100 100 4
key F7
wait 3
expect pixel 100 100 0
expect text 1 1  100  100  4 
expect text 1 15 Numpad
expect pixel 639 349 4
key 8 6 3
wait 5
expect pixel 100 99 4
expect pixel 101 99 4
expect pixel 102 100 4
expect pixel 100 100 0
key 9 7 4 1 2
wait 7
expect pixel 103 99 4
expect pixel 102 98 4
expect pixel 101 98 4
expect pixel 100 99 4
expect pixel 100 100 4
key c
wait 3
expect text 1 1  100  100  3 
key c c c c
wait 6
expect text 1 1  100  100  15 
key C
wait 3
expect text 1 1  100  100  0 
key C C C C
wait 6
key N
wait 3
expect text 1 43 nine
key N
wait 3
expect text 1 43     
# the stars take the cursor with them: it goes on from the last star
key F10
wait 3
type y
key Enter
wait 3
expect pixel 452 257 15
expect pixel 179 328 7
key 9
wait 3
expect pixel 180 327 4
# Q and N come back to the mode with the picture as it was
key q
wait 3
key N
wait 3
expect text 1 15 Numpad
expect pixel 180 327 4
# F8 gives the Brush at the next pass; Escape from the mode goes to the title screen
key F8
wait 3
expect text 1 18 Brush
key F7
wait 3
expect text 1 15 Numpad
key Esc
wait 3
expect text 3 32 Tintwell 9
