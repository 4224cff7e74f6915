# TINT13: numpad mode at 320 x 200: the label at column 15, the frame drawn first in every pass,
# the colour wrap over 0..247, and the ways out to the Copy and Box tools and the title screen.
wait 3
mouse 150 66 1
wait 1
mouse 150 66 0
wait 3
type pad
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
expect pixel 0 18 4
expect pixel 319 199 4
key 8 6 3
wait 5
expect pixel 100 99 4
expect pixel 101 99 4
expect pixel 102 100 4
expect pixel 100 100 0
key 5 0 Up Left
wait 6
key 1
wait 3
expect pixel 101 101 4
# c below 0 gives 247, C above 247 gives 0
key D c
wait 4
expect text 1 1  100  100  0 
key c
wait 3
expect text 1 1  100  100  247 
key 2
wait 3
expect pixel 101 102 247
key C
wait 3
expect text 1 1  100  100  0 
key C C C C
wait 6
# the picture name at its column, in the label colour
key n
wait 3
expect text 1 23 pad
key N
wait 3
expect text 1 23    
# a tool key ends the mode at the next pass: F12 gives Copy, and F7 comes back to the cursor
key F12
wait 3
expect text 1 16 Copy  
mouse 200 150
wait 2
key F7
wait 3
expect text 1 15 Numpad
expect text 1 1  200  150  4 
key 4
wait 3
expect pixel 199 150 4
key F11
wait 3
expect text 1 16 Box   
key F7
wait 3
key Q
wait 3
expect text 1 1 Are you sure you want to clear the scree
expect text 2 1 n? (Y/N)
key Y
wait 3
expect pixel 199 150 0
expect text 1 15 Numpad
key Esc
wait 3
expect text 3 12 Tintwell 13
