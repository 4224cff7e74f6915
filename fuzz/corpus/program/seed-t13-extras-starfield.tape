# TINT13: the starfield is drawn with the multipliers of the large screens, so only the stars
# that fall inside 320 x 200 show; a star at the left edge loses its outer arm there.
wait 3
mouse 150 66 1
wait 1
mouse 150 66 0
wait 3
type sky
key Enter
wait 3
mouse 250 100
wait 2
key F10
wait 3
expect text 1 1 Generate Starfield? Y/N 
type n
key Enter
wait 3
expect pixel 300 144 0
key F10
wait 3
type y
key Enter
wait 3
expect text 1 16 Pencil
expect pixel 300 144 15
expect pixel 299 144 7
expect pixel 300 143 7
expect pixel 302 144 8
expect pixel 300 146 8
expect pixel 169 135 15
expect pixel 126 157 15
expect pixel 258 185 0
key F10
wait 3
type y
key Enter
wait 3
expect pixel 258 185 15
expect pixel 260 185 8
expect pixel 42 76 8
expect pixel 153 33 7
expect pixel 300 144 15
