# TINT12: S writes the picture and R reads it back on a cleared screen, so what was drawn since
# the save is gone; Load on the title screen draws it again, and the load notice is removed.
wait 3
mouse 310 182 1
wait 1
mouse 310 182 0
wait 3
type pic
key Enter
wait 3
# a dot in colour 1 and one in colour 2, then the save
mouse 200 200 1
wait 1
mouse 200 200 0
wait 2
key C
wait 2
mouse 201 200 1
wait 1
mouse 201 200 0
wait 2
key S
wait 3
expect text 1 18 Pencil
# a dot after the save, and a pixel on the frame of the colour-2 editor
mouse 300 300 1
wait 1
mouse 300 300 0
wait 2
expect pixel 300 300 2
key r
wait 3
expect pixel 200 200 1
expect pixel 201 200 2
expect pixel 300 300 0
expect text 1 18 Pencil
expect text 1 38           
expect pointer shown
# back to the title screen, and Load
key Esc
wait 3
mouse 310 214 1
wait 1
mouse 310 214 0
wait 3
expect text 1 1 Enter filename? 
type pic
key Enter
wait 3
expect pixel 200 200 1
expect pixel 201 200 2
expect pixel 300 300 0
expect text 1 18 Pencil
expect pointer shown
