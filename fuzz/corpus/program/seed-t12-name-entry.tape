# TINT12: New's prompt and the input share row 1; Backspace edits the line.
wait 3
mouse 310 182 1
wait 1
mouse 310 182 0
wait 3
expect text 1 1 Enter filename up to eight characters? 
type abcx
key Backspace
type d
wait 10
expect text 1 38 ? abcd 
key Enter
wait 3
expect text 1 18 Pencil
# N shows the name at column 40, N again removes it
key n
wait 3
expect text 1 40 abcd
key N
wait 3
expect text 1 40     
