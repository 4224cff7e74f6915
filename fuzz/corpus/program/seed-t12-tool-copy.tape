# TINT12: Copy marks a block with left then right, the label becomes "Paste", and every left
# click stamps the block with its top-left corner at the pointer, black included. A paste that
# would cross the right or bottom edge draws nothing; a block over 64,718 bytes is not stored.
wait 3
mouse 310 182 1
wait 1
mouse 310 182 0
wait 3
type stamp
key Enter
wait 3
# the source: a box outline in colour 2 around a brush square in colour 1
key F8
wait 2
mouse 100 100 1
wait 1
mouse 100 100 0
wait 2
# a square where the first paste lands, to be painted over by the block's black
mouse 305 305 1
wait 1
mouse 305 305 0
wait 2
key C F11
wait 3
mouse 80 80 1
wait 1
mouse 80 80 0
wait 2
mouse 120 120 2
wait 1
mouse 120 120 0
wait 2
key D F12
wait 3
expect text 1 18 Copy
# the first corner: the label stays "Copy"
mouse 80 80 1
wait 1
mouse 80 80 0
wait 3
expect text 1 18 Copy
mouse 120 120 2
wait 1
mouse 120 120 0
wait 3
expect text 1 18 Paste
# a paste at (300,300)
mouse 300 300 1
wait 1
mouse 300 300 0
wait 2
expect pixel 300 300 2
expect pixel 340 340 2
expect pixel 320 320 1
expect pixel 305 305 0
expect pixel 309 309 0
# sticking out by one pixel on the right or at the bottom: nothing
mouse 600 300 1
wait 1
mouse 600 300 0
wait 2
expect pixel 600 300 0
mouse 400 440 1
wait 1
mouse 400 440 0
wait 2
expect pixel 400 440 0
# exactly at the corner of the screen: it fits
mouse 599 439 1
wait 1
mouse 599 439 0
wait 2
expect pixel 599 439 2
expect pixel 619 459 1
# corners given bottom-right first copy the same block
key F12
wait 2
mouse 120 120 1
wait 1
mouse 120 120 0
wait 2
mouse 80 80 2
wait 1
mouse 80 80 0
wait 2
mouse 400 300 1
wait 1
mouse 400 300 0
wait 2
expect pixel 400 300 2
expect pixel 420 320 1
expect pixel 405 305 0
# a block over the label holds the word "Paste", drawn before the block is read
key F12
wait 2
mouse 136 0 1
wait 1
mouse 136 0 0
wait 2
mouse 175 15 2
wait 1
mouse 175 15 0
wait 2
mouse 136 192 1
wait 1
mouse 136 192 0
wait 2
expect text 13 18 Paste
# 640 x 202 is copied
key F12
wait 2
mouse 0 100 1
wait 1
mouse 0 100 0
wait 2
mouse 639 301 2
wait 1
mouse 639 301 0
wait 2
mouse 0 250 1
wait 1
mouse 0 250 0
wait 2
expect pixel 100 255 1
expect pixel 100 265 0
# 640 x 203 is not: the label still says "Paste" and pasting draws nothing
key F12
wait 2
mouse 0 100 1
wait 1
mouse 0 100 0
wait 2
mouse 639 302 2
wait 1
mouse 639 302 0
wait 3
expect text 1 18 Paste
mouse 0 260 1
wait 1
mouse 0 260 0
wait 2
expect pixel 100 265 0
