# TINT12: R in numpad mode reads the picture back and goes straight on in numpad mode.
wait 3
mouse 310 182 1
wait 1
mouse 310 182 0
wait 3
type np
key Enter
wait 3
mouse 300 300
wait 2
key F7
wait 3
expect text 1 18 Numpad
key 6
wait 2
key 6
wait 2
key S
wait 3
# the save passes through the editor, which puts the cursor back at the pointer
key 2
wait 2
expect pixel 300 301 1
key r
wait 3
expect text 1 18 Numpad
expect pixel 301 300 1
expect pixel 302 300 1
expect pixel 300 301 0
key 8
wait 2
expect pixel 300 299 1
