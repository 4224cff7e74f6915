# TINT12: each function key's label, pad, size read-out and preview; the read-out of the
# pointer position and colour.
wait 3
mouse 310 182 1
wait 1
mouse 310 182 0
wait 3
type labels
key Enter
wait 3
mouse 200 300 0
wait 3
expect text 1 1  200  300  1 
expect text 1 18 Pencil
key F2
wait 3
expect text 1 18 Line  
key F3
wait 3
expect text 1 18 Circle
expect text 1 30 Size 10 
expect pixel 628 8 1
expect pixel 620 0 1
key F4
wait 3
expect text 1 18 Fill  
key F5
wait 3
expect text 1 18 Spray  
expect text 1 30 Size 5 
key F6
wait 3
expect text 1 18 Eraser
expect text 1 30 Size 10 
expect pixel 611 0 15
expect pixel 629 16 15
expect pixel 630 16 0
key F8
wait 3
expect text 1 18 Brush 
expect text 1 30 Size 10 
expect pixel 629 16 15
key F9
wait 3
expect text 1 18 Text  
key F11
wait 3
expect text 1 18 Box   
key F12
wait 3
expect text 1 18 Copy  
key F1
wait 3
expect text 1 18 Pencil
# the frame lies on the outermost pixels of the picture area
expect pixel 0 18 1
expect pixel 639 479 1
expect pixel 1 19 0
