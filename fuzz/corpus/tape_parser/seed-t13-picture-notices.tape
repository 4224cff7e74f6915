# TINT13: the save notice stands on row 2 from column 18 for S and A alike, the save-as prompt
# is "Enter filename", and the load notice, which does not fit on row 1 from column 38, is
# removed from the start of row 2 (where the probe's read-out keeps its first two cells).
wait 3
mouse 150 66 1
wait 1
mouse 150 66 0
wait 3
type a/b
key Enter
wait 3
mouse 100 100 1
wait 1
mouse 100 100 0
wait 2
key S
wait 3
expect text 2 18 Save failed!!!
key Space
wait 3
expect text 2 18               
expect text 1 16 Pencil
key A
wait 3
expect text 1 1 Enter filename? 
type pic
key Enter
wait 3
expect pixel 100 100 1
expect text 2 3         
key N
wait 3
expect text 1 23 pic
mouse 120 120 1
wait 1
mouse 120 120 0
wait 2
key r
wait 3
expect pixel 100 100 1
expect pixel 120 120 0
key a
wait 3
type x\y
key Enter
wait 3
expect text 2 18 Save failed!!!
key Space
wait 3
expect text 1 1 File not found!!!
