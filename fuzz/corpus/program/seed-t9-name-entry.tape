# TINT9: the input of New is on row 2; a rejected name goes back to the title screen, and the
# key that ends the message is not seen by the title menu.
wait 3
mouse 310 117 1
wait 1
mouse 310 117 0
wait 3
expect text 1 1 Enter filename up to eight characters
expect text 2 1 ? 
type ninechars
key Enter
wait 3
expect text 1 1 Thats more than eight characters
key Esc
wait 3
expect text 3 32 Tintwell 9
expect pointer shown
mouse 310 117 1
wait 1
mouse 310 117 0
wait 3
expect text 1 1 Enter filename up to eight characters
