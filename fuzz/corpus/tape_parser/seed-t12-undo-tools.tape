# TINT12: undo (Ctrl+Z) takes back one step of every tool, and redo (Ctrl+Y) does it again: a
# stroke, a line, a circle, a fill, a starfield, a spray, the eraser, a brush square, a line of
# text, a box, a paste, and the pixels of numpad mode. A step is everything the picture got
# between two moments at rest; the status bar, the tool and the colour stay as they are.
wait 3
mouse 310 182 1
wait 1
mouse 310 182 0
wait 3
type tools
key Enter
wait 3
# Pencil: a stroke over three passes is one step
mouse 100 100 1
wait 1
mouse 101 100
wait 1
mouse 102 100
wait 1
mouse 102 100 0
wait 2
expect pixel 100 100 1
expect pixel 102 100 1
undo
wait 2
expect pixel 100 100 0
expect pixel 101 100 0
expect pixel 102 100 0
expect text 1 18 Pencil
redo
wait 2
expect pixel 100 100 1
expect pixel 101 100 1
expect pixel 102 100 1
# Line: the left click, the right click and the release that draws it are one step
key F2
wait 2
mouse 100 150 1
wait 1
mouse 100 150 0
wait 2
mouse 200 150 2
wait 1
mouse 200 150 0
wait 2
expect pixel 150 150 1
undo
wait 2
expect pixel 150 150 0
expect pixel 100 100 1
expect text 1 18 Line
redo
wait 2
expect pixel 150 150 1
# Circle
key F3
wait 2
mouse 300 150 1
wait 1
mouse 300 150 0
wait 2
expect pixel 300 140 1
undo
wait 2
expect pixel 300 140 0
redo
wait 2
expect pixel 300 140 1
# Fill: the right click that picks the border changes nothing; the left click fills
key F4
wait 2
mouse 300 140 2
wait 1
mouse 300 140 0
wait 2
mouse 300 150 1
wait 1
mouse 300 150 0
wait 2
expect pixel 300 150 1
undo
wait 2
expect pixel 300 150 0
expect pixel 300 140 1
redo
wait 2
expect pixel 300 150 1
# a starfield is one step
key F10
wait 3
type y
key Enter
wait 3
expect pixel 452 257 15
expect pixel 535 184 8
undo
wait 2
expect pixel 452 257 0
expect pixel 451 257 0
expect pixel 535 184 0
expect pixel 300 150 1
redo
wait 2
expect pixel 452 257 15
expect pixel 535 184 8
# Spray held for thirty passes
key F5
wait 2
mouse 500 400 1
wait 30
mouse 500 400 0
wait 2
expect pixel 498 396 1
undo
wait 2
expect pixel 498 396 0
redo
wait 2
expect pixel 498 396 1
# Eraser over the pencil stroke
key F6
wait 2
mouse 101 100 1
wait 1
mouse 101 100 0
wait 2
expect pixel 100 100 0
undo
wait 2
expect pixel 100 100 1
expect text 1 18 Eraser
redo
wait 2
expect pixel 100 100 0
# Brush
key F8
wait 2
mouse 400 300 1
wait 1
mouse 400 300 0
wait 2
expect pixel 391 291 1
undo
wait 2
expect pixel 391 291 0
redo
wait 2
expect pixel 391 291 1
# Text: the line is one step once it has been entered
key F9
wait 2
mouse 128 300 1
wait 1
mouse 128 300 0
wait 2
type Hi
key Enter
wait 3
expect text 20 16 Hi
undo
wait 2
expect text 20 16   
redo
wait 2
expect text 20 16 Hi
# Box
key F11
wait 2
mouse 50 350 1
wait 1
mouse 50 350 0
wait 2
mouse 150 420 2
wait 1
mouse 150 420 0
wait 2
expect pixel 100 350 1
undo
wait 2
expect pixel 100 350 0
redo
wait 2
expect pixel 100 350 1
# Copy the brush square, then paste it: the copy changes nothing, the paste is one step
key F12
wait 2
mouse 380 280 1
wait 1
mouse 380 280 0
wait 2
mouse 420 320 2
wait 1
mouse 420 320 0
wait 2
mouse 500 100 1
wait 1
mouse 500 100 0
wait 2
expect pixel 511 111 1
undo
wait 2
expect pixel 511 111 0
expect pixel 391 291 1
expect text 1 18 Paste
redo
wait 2
expect pixel 511 111 1
# numpad mode: each digit pressed on its own is a step
mouse 600 200
wait 2
key F7
wait 3
key 6
wait 2
key 6
wait 2
key 6
wait 2
expect pixel 603 200 1
undo
wait 2
expect pixel 603 200 0
expect pixel 602 200 1
undo
wait 2
expect pixel 602 200 0
expect pixel 601 200 1
expect text 1 18 Numpad
redo
wait 2
expect pixel 602 200 1
expect pixel 603 200 0
# the cursor stayed where the program had it: the next digit goes on from the fourth pixel
key 6
wait 2
expect pixel 604 200 1
