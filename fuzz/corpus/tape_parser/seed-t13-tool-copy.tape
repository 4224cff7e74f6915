# TINT13: a 1 x 1 block from one pixel; the whole screen fits the buffer but pastes only at
# (0,0).
wait 3
mouse 150 66 1
wait 1
mouse 150 66 0
wait 3
type stamp
key Enter
wait 3
mouse 200 100 1
wait 1
mouse 200 100 0
wait 2
key F12
wait 2
mouse 200 100 1
wait 1
mouse 200 100 0
wait 2
mouse 200 100 2
wait 1
mouse 200 100 0
wait 2
mouse 250 150 1
wait 1
mouse 250 150 0
wait 2
expect pixel 250 150 1
expect pixel 251 150 0
expect pixel 250 151 0
# the whole screen, while the probe shows 0 on row 2
key F12
wait 2
mouse 0 0 1
wait 1
mouse 0 0 0
wait 2
mouse 319 199 2
wait 1
mouse 319 199 0
wait 2
expect text 2 1  0 
# the probe over the dot now shows 1, and a non-zero value is not printed again
mouse 200 100
wait 2
key F
wait 3
expect text 2 1  1 
# at (1,1) the block does not fit: nothing changes
mouse 1 1 1
wait 1
mouse 1 1 0
wait 2
expect pixel 201 101 0
expect text 2 1  1 
# at (0,0) it does: row 2 holds the 0 again, from the block
mouse 0 0 1
wait 1
mouse 0 0 0
wait 2
expect text 2 1  0 
