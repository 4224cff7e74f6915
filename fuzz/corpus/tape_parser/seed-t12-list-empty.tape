# TINT12: List with no picture file shows the error screen, then the title screen; Load of a
# missing file does the same, twice in a row.
wait 3
mouse 310 246 1
wait 1
mouse 310 246 0
wait 3
expect text 1 1 File not found!!!
expect text 3 1 Press any key...
key x
wait 3
expect text 3 33 Tintwell 12
expect pointer shown
mouse 310 214 1
wait 1
mouse 310 214 0
wait 3
type nothere
key Enter
wait 3
expect text 1 1 File not found!!!
key Enter
wait 3
mouse 310 214 1
wait 1
mouse 310 214 0
wait 3
type nothere
key Enter
wait 3
expect text 1 1 File not found!!!
key Enter
wait 3
# after the error screen New still opens the editor and F2 still chooses Line
mouse 310 182 1
wait 1
mouse 310 182 0
wait 3
type pic
key Enter
wait 3
key F2
wait 3
expect text 1 18 Line  
