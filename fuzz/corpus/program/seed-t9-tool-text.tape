# TINT9: rows counted in steps of 13 pixels, y lowered to 300.
wait 3
mouse 310 117 1
wait 1
mouse 310 117 0
wait 3
type words
key Enter
wait 3
key F9
wait 2
# (100,150): row 12 (11.5 goes to 12), column 12
mouse 100 150 1
wait 1
mouse 100 150 0
wait 2
type a
key Enter
wait 3
expect text 12 12 a
# (36,340): y lowered to 300, row 23; column 4 (4.5 goes to 4)
mouse 36 340 1
wait 1
mouse 36 340 0
wait 2
type b
key Enter
wait 3
expect text 23 4 b
# (100,6): row 0, read at row 2
mouse 100 6 1
wait 1
mouse 100 6 0
wait 2
type ok
wait 3
expect text 2 1 ok
key Enter
wait 3
