# TINT12: the title screen's layout, the edges of the hit rectangles, and what does not choose.
wait 3
expect text 3 33 Tintwell 12
expect text 12 39 New
expect text 14 39 Load
expect text 16 39 List
expect text 18 39 Exit
expect text 28 24 (c) 2026 the Tintwell contributors
expect pixel 280 150 10
expect pixel 355 315 10
expect pixel 278 148 2
expect pixel 357 317 2
expect pixel 276 146 11
expect pixel 359 319 11
expect pixel 281 151 0
expect pointer shown
# one pixel outside each edge of New, and the right button or both buttons inside it
mouse 300 182 1
wait 2
mouse 330 182 1
wait 2
mouse 310 177 1
wait 2
mouse 310 188 1
wait 2
mouse 310 182 2
wait 2
mouse 310 182 3
wait 2
mouse 310 182 0
wait 2
expect pointer shown
expect text 3 33 Tintwell 12
# letters, Enter and Q do nothing on the title screen
key Q
key Enter
key x
wait 5
expect pointer shown
# the button need not be released: held and moved onto Load, it chooses Load
mouse 200 214 1
wait 2
mouse 310 214 1
wait 3
expect pointer hidden
expect text 1 1 Enter filename? 
