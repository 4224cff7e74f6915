# TINT12: after "Y" of the clear-screen confirmation the pass goes on at the colour keys, and
# the tool actions run with the mouse as the pass read it before Q.
wait 3
mouse 310 182 1
wait 1
mouse 310 182 0
wait 3
type blank
key Enter
wait 3
mouse 200 200 1
wait 2
key q
wait 3
# while the question waits the mouse is not read
mouse 300 300 0
wait 3
expect pixel 200 200 1
key Y
wait 3
expect pixel 200 200 1
expect pixel 300 300 0
expect pixel 250 250 0
