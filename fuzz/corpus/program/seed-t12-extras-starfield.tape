# TINT12: F10 asks for a starfield. Only "y" or "Y" draws it, over the picture and without
# changing the tool; the first starfield after start-up is always the same, and the next one
# goes on with the random sequence and so differs.
wait 3
mouse 310 182 1
wait 1
mouse 310 182 0
wait 3
type stars
key Enter
wait 3
mouse 600 400
wait 2
# any answer but a lone y or Y draws nothing, and the question is cleared away
key F10
wait 3
expect text 1 1 Generate Starfield? Y/N 
expect pointer shown
type yes
key Enter
wait 3
expect text 1 14     
expect text 1 18 Pencil
expect text 1 24     
expect pixel 452 257 0
key F10
wait 3
key Enter
wait 3
expect text 1 14     
expect pixel 452 257 0
# yes: a cross star with its inner and outer arms, and the single stars of each shade
key F10
wait 3
type y
key Enter
wait 3
expect text 1 18 Pencil
expect pixel 452 257 15
expect pixel 451 257 7
expect pixel 452 258 7
expect pixel 450 257 8
expect pixel 452 259 8
expect pixel 535 184 8
expect pixel 126 157 15
expect pixel 462 333 7
expect pixel 179 328 7
expect pixel 258 185 0
expect pixel 42 76 0
# the tool is still the Pencil: a click paints a dot
mouse 300 300 1
wait 1
mouse 300 300 0
wait 2
expect pixel 300 300 1
# a second starfield lands elsewhere, over the first
key F10
wait 3
type Y
key Enter
wait 3
expect pixel 258 185 15
expect pixel 257 185 7
expect pixel 256 185 8
expect pixel 42 76 8
expect pixel 153 33 7
expect pixel 452 257 15
expect pixel 179 328 7
