# The picture of TINT9 on the site's index page: a few shapes in a few colours.
# `make docs-pictures` plays it and keeps the shot in docs/pictures/.
wait 3
mouse 310 116 1
wait 1
mouse 310 116 0
wait 2
type sampler
key Enter
wait 3
key F11
wait 2
key C C C
wait 4
mouse 70 65 1
wait 1
mouse 70 65 0
wait 2
mouse 290 291 2
wait 1
mouse 290 291 0
wait 2
key F4
wait 2
mouse 70 178 2
wait 1
mouse 70 178 0
wait 2
key C C C C C C
wait 32
mouse 180 182 1
wait 1
mouse 180 182 0
wait 2
wait 20
key F3
wait 2
key C C
wait 10
key Up Up Up Up Up Up Up Up Up Up Up Up
wait 20
mouse 420 109 1
wait 1
mouse 420 109 0
wait 2
key C C
wait 10
key Up Up Up Up Up Up Up Up Up Up Up Up Up Up Up Up
wait 20
mouse 520 182 1
wait 1
mouse 520 182 0
wait 2
key C C
wait 10
key Up Up Up Up Up Up Up Up Up Up Up Up Up Up Up Up Up Up Up Up
wait 20
mouse 420 255 1
wait 1
mouse 420 255 0
wait 2
key C C
wait 10
key Up Up Up Up Up Up Up Up Up Up Up Up Up Up Up Up Up Up Up Up Up Up Up Up
wait 20
mouse 570 284 1
wait 1
mouse 570 284 0
wait 2
key F2
wait 2
key C C C
wait 4
mouse 330 320 1
wait 1
mouse 330 320 0
wait 2
mouse 620 43 2
wait 1
mouse 620 43 0
wait 2
mouse 620 43 0
wait 3
key C C C
wait 4
mouse 350 320 1
wait 1
mouse 350 320 0
wait 2
mouse 620 72 2
wait 1
mouse 620 72 0
wait 2
mouse 620 72 0
wait 3
mouse 600 335 0
wait 3
shot t9-sampler.png shown
