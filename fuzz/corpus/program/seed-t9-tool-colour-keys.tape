# TINT9: c and C step the drawing colour through 0..15 and wrap at both ends; D resets it to 1.
wait 3
mouse 310 117 1
wait 1
mouse 310 117 0
wait 3
type hues
key Enter
wait 3
mouse 100 50
wait 2
key c
wait 3
expect text 1 1  100  50  0 
key c
wait 3
expect text 1 1  100  50  15 
key C
wait 3
expect text 1 1  100  50  0 
key C C
wait 4
expect text 1 1  100  50  2 
key d
wait 3
expect text 1 1  100  50  1 
