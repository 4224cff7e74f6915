# TINT13: the edges of New and Load, whose rectangles differ in width.
wait 3
expect text 3 12 Tintwell 13
expect text 9 19 New
expect text 15 19 Exit
expect pixel 110 50 10
expect pixel 108 48 2
expect pixel 106 46 11
mouse 142 63 1
wait 2
mouse 167 63 1
wait 2
mouse 143 62 1
wait 2
mouse 143 71 1
wait 2
# the last column of the "New" text lies outside its rectangle
mouse 167 65 1
wait 2
mouse 167 65 0
wait 2
expect pointer shown
# the same column of "Load" chooses Load
mouse 167 81 1
wait 1
mouse 167 81 0
wait 3
expect pointer hidden
expect text 1 1 Enter filename? 
