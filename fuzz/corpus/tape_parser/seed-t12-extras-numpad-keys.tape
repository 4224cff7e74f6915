# TINT12: the letter keys of numpad mode, the clear-screen question and the starfield from inside
# it, and the ways back to the editor and the title screen.
wait 3
mouse 310 182 1
wait 1
mouse 310 182 0
wait 3
type keys
key Enter
wait 3
mouse 300 300
wait 2
key F7
wait 3
expect text 1 18 Numpad
# c and C wrap at both ends of the sixteen colours; D gives colour 1 again
key c
wait 3
expect text 1 1  300  300  0 
key c
wait 3
expect text 1 1  300  300  15 
key C
wait 3
expect text 1 1  300  300  0  
key C C C
wait 5
expect text 1 1  300  300  3 
key d
wait 3
expect text 1 1  300  300  1 
# N shows the picture name and N again hides it
key N
wait 3
expect text 1 40 keys
key n
wait 3
expect text 1 40     
# Q asks; N keeps the picture and comes back with the cursor at the pointer
key 6
wait 3
expect pixel 301 300 1
mouse 350 300
wait 2
key Q
wait 3
expect text 1 1 Are you sure you want to clear the screen? (Y/N)
expect pointer hidden
key n
wait 3
expect pointer shown
expect text 1 18 Numpad
expect pixel 301 300 1
key 6
wait 3
expect pixel 351 300 1
# Y clears the screen and numpad mode goes on
key q
wait 3
key y
wait 3
expect pixel 301 300 0
expect pixel 351 300 0
expect text 1 18 Numpad
key 3
wait 3
expect pixel 351 301 1
# F10 draws the stars and the cursor goes on from the last star
key F10
wait 3
expect text 1 1 Generate Starfield? Y/N 
type y
key Enter
wait 3
expect pixel 452 257 15
expect pixel 179 328 7
key 6
wait 3
expect pixel 180 328 1
# F7 again starts the cursor at the pointer
key F7
wait 3
key 2
wait 3
expect pixel 350 301 1
# F7 while the starfield question waits leaves for numpad mode; F10 then stays held until the
# editor arms it again, and the press made meanwhile asks the question there
key F10
wait 3
key F7
wait 3
expect text 1 18 Numpad
expect text 1 1  350  300  1 
key F10
wait 3
expect text 1 18 Numpad
key 9
wait 3
expect pixel 351 299 1
key F2
wait 3
expect text 1 1 Generate Starfield? Y/N 
key Enter
wait 3
expect text 1 18 Line  
# S saves and numpad mode starts again with the cursor at the pointer
key F7
wait 3
mouse 400 300
wait 2
key S
wait 30
expect text 1 18 Numpad
key 6
wait 3
expect pixel 401 300 1
# Escape goes to the title screen
key Esc
wait 3
expect text 3 33 Tintwell 12
# F7 is armed on the title screen too, and the mode draws over it
key F7
wait 3
expect text 1 18 Numpad
key Esc
wait 3
expect text 3 33 Tintwell 12
mouse 310 278 1
wait 3
expect ended
