# TINT12: a save that cannot be written says so where the save notice stands, and the editor
# goes on; a save-as under a refused name goes on into the load, which finds no file. A folder
# called BOX.SSF is neither replaced nor loaded.
wait 3
mouse 310 182 1
wait 1
mouse 310 182 0
wait 3
type BOX
key Enter
wait 3
mouse 200 200 1
wait 1
mouse 200 200 0
wait 2
key S
wait 3
expect text 1 50 Save failed!!!
key Space
wait 3
expect text 1 50               
expect text 1 18 Pencil
expect pixel 200 200 1
# save-as to a name with a path separator
key A
wait 3
type x/y
key Enter
wait 3
expect text 1 50 Save failed!!!
key Space
wait 3
expect text 1 1 File not found!!!
expect text 3 1 Press any key...
key Space
wait 3
expect text 3 33 Tintwell 12
# Load of the folder's name
mouse 310 214 1
wait 1
mouse 310 214 0
wait 3
type box
key Enter
wait 3
expect text 1 1 File not found!!!
key Space
wait 3
expect text 3 33 Tintwell 12
