# TINT12: List shows the picture files (any letter case of the extension), sorted, in colour 10
# under the header in colour 15; the key that ends it does not reach the title menu.
wait 3
mouse 310 246 1
wait 1
mouse 310 246 0
wait 3
expect text 1 1 PRESS ANY KEY TO EXIT
expect text 2 1 HOUSE.SSF       tree.ssf        
expect text 3 1           
key Esc
wait 3
expect text 3 33 Tintwell 12
mouse 310 182 1
wait 1
mouse 310 182 0
wait 3
expect pointer hidden
