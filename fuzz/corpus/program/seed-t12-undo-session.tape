# TINT12: the history lives for the whole run. Q answered Y is one step; a new change after an
# undo drops what could be redone; an Escape by mistake, then New, then undo brings the picture
# back into the editor; a load is one step. The title shows the picture's name, with " *" while
# it differs from what was last saved or loaded, and just the edition on the title screen.
wait 3
expect title Tintwell 12
mouse 310 182 1
wait 1
mouse 310 182 0
wait 3
expect title Tintwell 12
type CAT
key Enter
wait 3
expect title Tintwell 12 - CAT
mouse 200 200 1
wait 1
mouse 200 200 0
wait 2
expect title Tintwell 12 - CAT *
# undone back to the blank picture it started as, nothing is unsaved
undo
wait 2
expect pixel 200 200 0
expect title Tintwell 12 - CAT
redo
wait 2
expect pixel 200 200 1
expect title Tintwell 12 - CAT *
# saved: no mark; a dot marks it again, and undoing the dot clears the mark
key S
wait 3
expect title Tintwell 12 - CAT
mouse 210 200 1
wait 1
mouse 210 200 0
wait 2
expect title Tintwell 12 - CAT *
undo
wait 2
expect title Tintwell 12 - CAT
redo
wait 2
expect pixel 210 200 1
# Q then Y clears the screen; undo brings the picture back, and the status bar comes back with
# the next pass as always
key Q
wait 3
key Y
wait 3
expect pixel 200 200 0
expect pixel 210 200 0
undo
wait 3
expect pixel 200 200 1
expect pixel 210 200 1
expect text 1 18 Pencil
# the redo drop: after an undo, a new dot; redo then has nothing left to redo
undo
wait 2
expect pixel 210 200 0
mouse 220 200 1
wait 1
mouse 220 200 0
wait 2
redo
wait 2
expect pixel 210 200 0
expect pixel 220 200 1
# Escape by mistake, then New: undo brings the picture back into the editor, under the new name
# and unsaved
key Esc
wait 3
expect text 3 33 Tintwell 12
expect title Tintwell 12
undo
wait 2
expect text 3 33 Tintwell 12
mouse 310 182 1
wait 1
mouse 310 182 0
wait 3
type DOG
key Enter
wait 3
expect pixel 200 200 0
expect title Tintwell 12 - DOG
undo
wait 3
expect pixel 200 200 1
expect pixel 220 200 1
expect text 1 18 Pencil
expect title Tintwell 12 - DOG *
# a load is one step: R reads DOG.SSF back over a dot drawn since the save
key S
wait 3
expect title Tintwell 12 - DOG
mouse 300 300 1
wait 1
mouse 300 300 0
wait 2
key R
wait 3
expect pixel 300 300 0
expect title Tintwell 12 - DOG
undo
wait 2
expect pixel 300 300 1
expect title Tintwell 12 - DOG *
redo
wait 2
expect pixel 300 300 0
# Load from the title screen: CAT.SSF holds the first dot alone; undo goes back to DOG's picture
key Esc
wait 3
mouse 310 214 1
wait 1
mouse 310 214 0
wait 3
type CAT
key Enter
wait 3
expect pixel 200 200 1
expect pixel 220 200 0
expect title Tintwell 12 - CAT
undo
wait 2
expect pixel 220 200 1
expect title Tintwell 12 - CAT *
redo
wait 2
expect pixel 220 200 0
expect title Tintwell 12 - CAT
