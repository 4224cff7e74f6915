# TINT12: a tool chosen on the title screen is the editor's first tool; Escape goes back to the
# title screen with the defaults again; R for a picture never saved shows the error screen.
wait 3
key F2
wait 3
mouse 310 182 1
wait 1
mouse 310 182 0
wait 3
type first
key Enter
wait 3
expect text 1 18 Line  
key F11
wait 3
key Esc
wait 3
expect text 3 33 Tintwell 12
expect pointer shown
mouse 310 182 1
wait 1
mouse 310 182 0
wait 3
type second
key Enter
wait 3
expect text 1 18 Pencil
key r
wait 3
expect text 1 1 File not found!!!
expect text 3 1 Press any key...
key Space
wait 3
expect text 3 33 Tintwell 12
