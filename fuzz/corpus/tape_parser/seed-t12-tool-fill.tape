# TINT12: Fill floods with the drawing colour up to the border colour picked with the right
# button. Before any pick the border is 0; a pick lasts for the whole run, across pictures.
wait 3
mouse 310 182 1
wait 1
mouse 310 182 0
wait 3
type flood
key Enter
wait 3
# a brush square in colour 1 on black
key F8
wait 2
mouse 450 300 1
wait 1
mouse 450 300 0
wait 2
# border 0: the flood stops only at black
key C C F4
wait 4
expect text 1 18 Fill
mouse 450 300 1
wait 1
mouse 450 300 0
wait 2
expect pixel 450 300 3
expect pixel 441 291 3
expect pixel 459 309 3
expect pixel 460 300 0
# a box outline in colour 1; right click on it picks 1 as the border
key D F11
wait 3
mouse 200 200 1
wait 1
mouse 200 200 0
wait 2
mouse 300 300 2
wait 1
mouse 300 300 0
wait 2
key F4
wait 2
mouse 200 250 2
wait 1
mouse 200 250 0
wait 2
key C C
wait 3
mouse 250 250 1
wait 1
mouse 250 250 0
wait 2
expect pixel 250 250 3
expect pixel 201 201 3
expect pixel 299 299 3
expect pixel 200 250 1
expect pixel 150 250 0
expect pixel 450 300 3
# a new picture: the border is still 1, so a fill inside a new box paints its inside
key Esc
wait 3
mouse 310 182 1
wait 1
mouse 310 182 0
wait 3
type again
key Enter
wait 3
key F11
wait 2
mouse 200 200 1
wait 1
mouse 200 200 0
wait 2
mouse 300 300 2
wait 1
mouse 300 300 0
wait 2
key F4
wait 2
mouse 250 250 1
wait 1
mouse 250 250 0
wait 2
expect pixel 250 250 1
expect pixel 201 201 1
expect pixel 150 250 0
