# TINT12: in a line input (the Text tool, a name prompt, the starfield question) and away from
# the editor, Ctrl+Z and Ctrl+Y are keys for the program as they always were: line input takes no
# control character, and the picture is left alone.
wait 3
mouse 310 182 1
wait 1
mouse 310 182 0
wait 3
# on the name prompt
type LI
undo
type NE
redo
key Enter
wait 3
key N
wait 3
expect text 1 40 LINE
mouse 200 200 1
wait 1
mouse 200 200 0
wait 2
# the Text tool's line
key F9
wait 2
mouse 128 300 1
wait 1
mouse 128 300 0
wait 2
type ab
wait 2
undo
wait 2
type c
wait 2
expect text 20 16 abc
expect pixel 200 200 1
key Enter
wait 3
expect text 20 16 abc
# back in the editor, undo takes the line of text back, and then the dot
undo
wait 2
expect text 20 16    
expect pixel 200 200 1
undo
wait 2
expect pixel 200 200 0
redo
wait 2
expect pixel 200 200 1
# the save-as prompt, under the old name until the new one has been saved and read back
key A
wait 3
expect title Tintwell 12 - LINE *
type XY
undo
type Z
key Enter
wait 3
expect pixel 200 200 1
expect text 1 40 XYZ
expect title Tintwell 12 - XYZ
# the starfield question: no star, the picture as it was
key F10
wait 3
undo
wait 2
expect text 1 1 Generate Starfield? Y/N 
key Enter
wait 3
expect pixel 200 200 1
expect pixel 452 257 0
# on the title screen Ctrl+Z is a key the menu ignores
key Esc
wait 3
undo
wait 3
expect text 3 33 Tintwell 12
expect text 12 39 New
