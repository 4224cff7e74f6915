# TINT13: a picture of a 640-wide edition shows only the records that lie on this screen;
# nothing wraps onto it.
wait 3
mouse 150 82 1
wait 1
mouse 150 82 0
wait 3
type WIDE
key Enter
wait 3
expect text 1 16 Pencil
expect pixel 300 100 4
expect pixel 318 198 7
expect pixel 80 100 0
expect pixel 100 44 0
expect pixel 318 158 0
