# TINT12: Q asks before clearing; N keeps the picture, Y clears it; other keys leave the question
# waiting; a function key in the wait removes the question and chooses its tool.
wait 3
mouse 310 182 1
wait 1
mouse 310 182 0
wait 3
type clear
key Enter
wait 3
mouse 200 200 1
wait 1
mouse 200 200 0
wait 2
expect pixel 200 200 1
key q
wait 3
expect text 1 1 Are you sure you want to clear the screen? (Y/N)
expect pointer hidden
key Esc
key Q
key x
wait 5
expect text 1 1 Are you sure you want to clear the screen? (Y/N)
key n
wait 3
expect pixel 200 200 1
expect pointer shown
expect text 1 18 Pencil
key Q
wait 3
key F2
wait 3
expect text 1 1                                                 
key y
wait 1
expect pixel 200 200 0
wait 3
expect text 1 18 Line  
expect pixel 0 18 1
expect pointer shown
