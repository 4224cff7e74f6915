# TINT13: text cells of 8 x 8, y lowered to 185; a row-0 click reads the line at row 3, below the
# colour probe's 0 on row 2.
wait 3
mouse 150 66 1
wait 1
mouse 150 66 0
wait 3
type words
key Enter
wait 3
key F9
wait 2
# (100,100): row 12, column 12, both from 12.5; (100,104): row 13
mouse 100 100 1
wait 1
mouse 100 100 0
wait 2
type a
key Enter
wait 3
mouse 100 104 1
wait 1
mouse 100 104 0
wait 2
type b
key Enter
wait 3
expect text 12 12 a
expect text 13 12 b
# (50,199): row 23, column 6
mouse 50 199 1
wait 1
mouse 50 199 0
wait 2
type c
key Enter
wait 3
expect text 23 6 c
# (100,4): row 0
mouse 100 4 1
wait 1
mouse 100 4 0
wait 2
type ok
wait 3
expect text 3 1 ok
key Enter
wait 3
