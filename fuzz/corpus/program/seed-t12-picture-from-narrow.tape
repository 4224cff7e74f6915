# TINT12: a picture of the 256-colour edition, named in other letters, loads with its colours
# above 15 shown as 15.
wait 3
mouse 310 214 1
wait 1
mouse 310 214 0
wait 3
type narrow
key Enter
wait 3
expect text 1 18 Pencil
expect pixel 1 19 15
expect pixel 100 100 15
expect pixel 200 50 3
expect pixel 318 198 15
expect pixel 319 199 0
