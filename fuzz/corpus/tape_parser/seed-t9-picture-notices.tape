# TINT9: a failed S is reported at row 1, column 55 and a failed A at row 1, column 50; a good
# save-as reads the picture back and S then writes under the new name.
wait 3
mouse 310 117 1
wait 1
mouse 310 117 0
wait 3
type a/b
key Enter
wait 3
mouse 200 200 1
wait 1
mouse 200 200 0
wait 2
key s
wait 3
expect text 1 55 Save failed!!!
key Space
wait 3
expect text 1 55               
expect text 1 18 Pencil
key A
wait 3
expect text 1 1 Enter filename? 
type pic
key Enter
wait 3
expect pixel 200 200 1
expect text 1 38           
mouse 250 250 1
wait 1
mouse 250 250 0
wait 2
key S
wait 3
mouse 300 300 1
wait 1
mouse 300 300 0
wait 2
key R
wait 3
expect pixel 200 200 1
expect pixel 250 250 1
expect pixel 300 300 0
key A
wait 3
type c\d
key Enter
wait 3
expect text 1 50 Save failed!!!
key Space
wait 3
expect text 1 1 File not found!!!
