# TINT13: c at 0 wraps to 247, C at 247 wraps to 0 and blanks the read-out first, so no digits
# of 247 stay behind the shorter number. The colour probe shows 0 in colour 15 on every pass,
# other values once.
wait 3
mouse 150 66 1
wait 1
mouse 150 66 0
wait 3
type hues
key Enter
wait 3
mouse 100 50
wait 2
expect text 2 1  0 
key c
wait 3
expect text 1 1  100  50  0 
key c
wait 3
expect text 1 1  100  50  247 
key C
wait 3
expect text 1 1  100  50  0   
# colour 40 for a pencil dot, then the probe over it
key D
wait 2
key C C C C C C C C C C C C C C C C C C C C C C C C C C C C C C C C C C C C C C C
wait 42
mouse 200 100 1
wait 1
mouse 200 100 0
wait 2
expect pixel 200 100 40
key F
wait 3
expect text 2 1  40 
# a status bar clear removes it, and it is not printed again
key F1
wait 3
expect text 2 1     
# over black the probe gives 0, which comes back after every clear
mouse 250 100
wait 2
key f
wait 3
expect text 2 1  0 
key F1
wait 3
expect text 2 1  0 
