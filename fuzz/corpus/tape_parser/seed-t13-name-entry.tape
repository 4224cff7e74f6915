# TINT13: New's prompt over two rows, an empty name, a name of nine characters, then eight.
wait 3
mouse 150 66 1
wait 1
mouse 150 66 0
wait 3
expect text 1 1 Enter filename up to eight characters
expect text 2 1 ? 
expect text 9 19 New
key Enter
wait 3
expect text 1 1 You must enter a name up to eight charac
expect text 2 1 ters long
# the message stays for three seconds
wait 2900
expect text 1 1 You must enter a name up to eight charac
wait 200
expect text 3 12 Tintwell 13
expect pointer shown
mouse 150 66 1
wait 1
mouse 150 66 0
wait 3
type abcdefghi
key Enter
wait 3
expect text 1 1 Thats more than eight characters
key Space
wait 3
expect text 3 12 Tintwell 13
mouse 150 66 1
wait 1
mouse 150 66 0
wait 3
type abcdefgh
wait 10
expect text 2 1 ? abcdefgh
key Enter
wait 3
expect text 1 16 Pencil
expect pixel 0 18 1
expect pixel 319 199 1
expect pointer shown
