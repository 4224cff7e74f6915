# The pictures of docs/guide.md for TINT9: the title screen and the editor with a few shapes.
# `make docs-pictures` plays it and keeps the shots in docs/pictures/.
wait 3
expect text 3 32 Tintwell 9
shot t9-title.png shown
mouse 310 116 1
wait 1
mouse 310 116 0
wait 2
type shapes
key Enter
wait 3
key F3
wait 3
key D
wait 2
key C C C C C C C C C C
wait 12
key Up Up Up Up Up Up Up Up Up Up Up Up Up Up Up Up Up Up Up Up
key Up Up Up Up Up Up Up Up Up Up Up Up Up Up Up Up Up Up Up Up
key Up Up Up Up Up Up Up Up Up Up Up Up Up Up Up Up Up Up Up Up
wait 62
mouse 320 180 1
wait 1
mouse 320 180 0
wait 2
key F11
wait 3
key D
wait 2
key C C C C C C C C C C C C C
wait 15
mouse 200 80 1
wait 1
mouse 200 80 0
wait 1
mouse 440 290 2
wait 1
mouse 440 290 0
wait 2
mouse 600 300
wait 3
shot t9-editor.png shown
