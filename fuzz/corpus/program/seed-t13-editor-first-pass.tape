# TINT13: the Eraser chosen on the title screen shows its size 76 and the big square on the
# first pass, before the clamps bring brushSize to 9; the picture name column is 23.
wait 3
key F6
wait 3
mouse 150 66 1
wait 1
mouse 150 66 0
wait 3
type abc
key Enter
wait 3
expect text 1 16 Eraser
expect text 1 31 Size 10
# the first pass's 151 x 151 square reached down into the picture area
expect pixel 300 60 15
expect pixel 310 83 0
key n
wait 3
expect text 1 23 abc
