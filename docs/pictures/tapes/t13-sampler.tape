# The picture of TINT13 on the site's index page: a few shapes in a few colours.
# `make docs-pictures` plays it and keeps the shot in docs/pictures/.
wait 3
mouse 150 66 1
wait 1
mouse 150 66 0
wait 2
type sampler
key Enter
wait 3
key F11
wait 2
key C C C
wait 4
mouse 35 37 1
wait 1
mouse 35 37 0
wait 2
mouse 145 166 2
wait 1
mouse 145 166 0
wait 2
key F4
wait 2
mouse 35 101 2
wait 1
mouse 35 101 0
wait 2
key C C C C C C C C C C C C C C C C C C C C C C C C C C C C C C
wait 32
mouse 90 104 1
wait 1
mouse 90 104 0
wait 2
wait 20
key F3
wait 2
key C C C C C C C C C
wait 10
key Up Up Up Up Up Up Up Up Up Up Up Up
wait 20
mouse 210 62 1
wait 1
mouse 210 62 0
wait 2
key C C C C C C C C C
wait 10
key Up Up Up Up Up Up Up Up Up Up Up Up Up Up Up Up
wait 20
mouse 260 104 1
wait 1
mouse 260 104 0
wait 2
key C C C C C C C C C
wait 10
key Up Up Up Up Up Up Up Up Up Up Up Up Up Up Up Up Up Up Up Up
wait 20
mouse 210 145 1
wait 1
mouse 210 145 0
wait 2
key C C C C C C C C C
wait 10
key Up Up Up Up Up Up Up Up Up Up Up Up Up Up Up Up Up Up Up Up Up Up Up Up
wait 20
mouse 285 162 1
wait 1
mouse 285 162 0
wait 2
key F2
wait 2
key C C C
wait 4
mouse 165 183 1
wait 1
mouse 165 183 0
wait 2
mouse 310 25 2
wait 1
mouse 310 25 0
wait 2
mouse 310 25 0
wait 3
key C C C
wait 4
mouse 175 183 1
wait 1
mouse 175 183 0
wait 2
mouse 310 41 2
wait 1
mouse 310 41 0
wait 2
mouse 310 41 0
wait 3
mouse 300 191 0
wait 3
shot t13-sampler.png shown
