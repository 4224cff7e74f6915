# TINT12: A asks for a name until it gets one of one to eight characters, writes the picture
# under it and reads it back; S afterwards writes under the new name.
wait 3
mouse 310 182 1
wait 1
mouse 310 182 0
wait 3
type first
key Enter
wait 3
mouse 200 200 1
wait 1
mouse 200 200 0
wait 2
key A
wait 3
expect text 1 1 Enter filename up to eight characters? 
expect pointer hidden
type ninechars
key Enter
wait 3
expect text 1 1 To many characters
# a key ends the three seconds; the prompt comes again
key Space
wait 3
expect text 1 1 Enter filename up to eight characters? 
# an empty answer asks again at once, with no message
key Enter
wait 3
expect text 1 1 Enter filename up to eight characters? 
type eightchr
key Enter
wait 3
expect pixel 200 200 1
expect text 1 18 Pencil
key N
wait 3
expect text 1 40 eightchr
# S now writes eightchr.SSF: a dot before it stays after R, one after it goes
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
