# TINT12: Escape on the title screen ends the program.
wait 3
key Esc
wait 3
expect ended
