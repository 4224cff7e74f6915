# TINT12: F7 on the title screen goes to numpad mode with no picture name; the title calls the
# picture "untitled", never "Tintwell 12 -  *".
wait 3
expect title Tintwell 12
key F7
wait 3
expect text 1 18 Numpad
expect title Tintwell 12 - untitled *
