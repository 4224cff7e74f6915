# TINT12: F7 starts the numpad cursor at the pointer and blanks the pixel there; each digit but 5
# and 0 steps the cursor one pixel towards its place on the keypad and paints it; the left button
# puts the cursor under the pointer.
wait 3
mouse 310 182 1
wait 1
mouse 310 182 0
wait 3
type walk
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
expect text 1 18 Numpad
expect pixel 0 18 4
key 8 6 3
wait 5
expect pixel 100 99 4
expect pixel 101 99 4
expect pixel 102 100 4
expect pixel 100 100 0
# the rest of the keypad: left, down and left, down, up and left, right, up and right
key 4 1 2 7 6 6 9
wait 9
expect pixel 101 100 4
expect pixel 100 101 4
expect pixel 100 102 4
expect pixel 99 101 4
expect pixel 100 101 4
expect pixel 101 101 4
expect pixel 102 100 4
# 5, 0 and the keypad with Num Lock off move nothing and paint nothing
key 5 0 Home Up PgUp Left Right End Down PgDn Ins Del
wait 14
key 8
wait 3
expect pixel 102 99 4
expect pixel 103 99 0
expect pixel 103 100 0
# the left button alone moves the cursor to the pointer and blanks the pixel there
mouse 200 200 1
wait 1
mouse 200 200 0
wait 2
key 2
wait 3
expect pixel 200 200 0
expect pixel 200 201 4
# held and dragged, it blanks every pixel it passes
key 6 6 6 6
wait 6
expect pixel 204 201 4
mouse 201 201 1
wait 1
mouse 202 201 1
wait 1
mouse 203 201 1
wait 1
mouse 203 201 0
wait 2
expect pixel 201 201 0
expect pixel 202 201 0
expect pixel 203 201 0
expect pixel 204 201 4
# off the top of the picture the cursor paints into the status bar; off the screen it still
# moves but paints nothing until it comes back
mouse 300 20 1
wait 1
mouse 300 20 0
wait 2
key 8 8 8 8 8 8
wait 8
expect pixel 300 14 4
key 8 8 8 8 8 8 8 8 8 8 8 8 8 8 8 8 8
wait 19
expect pixel 300 0 4
key c 2 2
wait 5
expect pixel 300 0 4
key 2
wait 3
expect pixel 300 0 3
expect pixel 300 1 4
