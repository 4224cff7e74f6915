# TINT9: the stars of the first starfield after start-up; those below row 349 are lost, and the
# question also works from the title screen, whose menu then still answers.
wait 3
key F10
wait 3
expect text 1 1 Generate Starfield? Y/N 
type y
key Enter
wait 3
expect pixel 452 257 15
expect pixel 453 257 7
expect pixel 454 257 8
expect pixel 371 139 15
expect pixel 535 184 8
expect pixel 126 157 15
expect pixel 462 333 7
mouse 310 117 1
wait 1
mouse 310 117 0
wait 3
type after
key Enter
wait 3
expect text 1 18 Pencil
key F10
wait 3
key Y
key Enter
wait 3
expect pixel 258 185 15
expect pixel 42 76 8
expect pixel 153 33 7
