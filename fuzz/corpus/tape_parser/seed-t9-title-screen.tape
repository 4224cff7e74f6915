# TINT9: the title screen's layout (boxes three pixels apart across, two down), then Exit.
wait 3
expect text 3 32 Tintwell 9
expect text 9 39 New
expect text 11 39 Load
expect text 13 39 List
expect text 15 39 Exit
expect text 22 24 (c) 2026 the Tintwell contributors
expect pixel 280 100 10
expect pixel 277 98 2
expect pixel 274 96 11
expect pixel 361 224 11
expect pixel 276 100 0
# just outside Exit, then inside its top-left corner
mouse 302 200 1
wait 2
mouse 310 196 1
wait 2
mouse 303 197 1
wait 3
expect ended
expect text 3 32 Tintwell 9
