# The picture of TINT12 on the site's index page: a few shapes in a few colours.
# `make docs-pictures` plays it and keeps the shot in docs/pictures/.
wait 3
mouse 310 182 1
wait 1
mouse 310 182 0
wait 2
type sampler
key Enter
wait 3
key F11
wait 2
key C C C
wait 4
mouse 70 90 1
wait 1
mouse 70 90 0
wait 2
mouse 290 400 2
wait 1
mouse 290 400 0
wait 2
key F4
wait 2
mouse 70 245 2
wait 1
mouse 70 245 0
wait 2
key C C C C C C
wait 32
mouse 180 250 1
wait 1
mouse 180 250 0
wait 2
wait 20
key F3
wait 2
key C C
wait 10
key Up Up Up Up Up Up Up Up Up Up Up Up
wait 20
mouse 420 150 1
wait 1
mouse 420 150 0
wait 2
key C C
wait 10
key Up Up Up Up Up Up Up Up Up Up Up Up Up Up Up Up
wait 20
mouse 520 250 1
wait 1
mouse 520 250 0
wait 2
key C C
wait 10
key Up Up Up Up Up Up Up Up Up Up Up Up Up Up Up Up Up Up Up Up
wait 20
mouse 420 350 1
wait 1
mouse 420 350 0
wait 2
key C C
wait 10
key Up Up Up Up Up Up Up Up Up Up Up Up Up Up Up Up Up Up Up Up Up Up Up Up
wait 20
mouse 570 390 1
wait 1
mouse 570 390 0
wait 2
key F2
wait 2
key C C C
wait 4
mouse 330 440 1
wait 1
mouse 330 440 0
wait 2
mouse 620 60 2
wait 1
mouse 620 60 0
wait 2
mouse 620 60 0
wait 3
key C C C
wait 4
mouse 350 440 1
wait 1
mouse 350 440 0
wait 2
mouse 620 100 2
wait 1
mouse 620 100 0
wait 2
mouse 620 100 0
wait 3
mouse 600 460 0
wait 3
shot t12-sampler.png shown
