# The pictures of docs/guide.md for TINT13: the title screen, the editor, its 248 drawing colours
# and the colour probe. `make docs-pictures` plays it and keeps the shots in docs/pictures/.
wait 3
expect text 3 12 Tintwell 13
shot t13-title.png shown
mouse 150 66 1
wait 1
mouse 150 66 0
wait 2
type colours
key Enter
wait 3
mouse 200 120
wait 3
shot t13-editor.png shown
# Every drawing colour, 1 to 247, as a line of its own
key F2
wait 3
mouse 37 40 1
wait 1
mouse 37 190 2
wait 1
mouse 37 190 0
wait 2
key C
wait 2
mouse 38 40 1
wait 1
mouse 38 190 2
wait 1
mouse 38 190 0
wait 2
key C
wait 2
mouse 39 40 1
wait 1
mouse 39 190 2
wait 1
mouse 39 190 0
wait 2
key C
wait 2
mouse 40 40 1
wait 1
mouse 40 190 2
wait 1
mouse 40 190 0
wait 2
key C
wait 2
mouse 41 40 1
wait 1
mouse 41 190 2
wait 1
mouse 41 190 0
wait 2
key C
wait 2
mouse 42 40 1
wait 1
mouse 42 190 2
wait 1
mouse 42 190 0
wait 2
key C
wait 2
mouse 43 40 1
wait 1
mouse 43 190 2
wait 1
mouse 43 190 0
wait 2
key C
wait 2
mouse 44 40 1
wait 1
mouse 44 190 2
wait 1
mouse 44 190 0
wait 2
key C
wait 2
mouse 45 40 1
wait 1
mouse 45 190 2
wait 1
mouse 45 190 0
wait 2
key C
wait 2
mouse 46 40 1
wait 1
mouse 46 190 2
wait 1
mouse 46 190 0
wait 2
key C
wait 2
mouse 47 40 1
wait 1
mouse 47 190 2
wait 1
mouse 47 190 0
wait 2
key C
wait 2
mouse 48 40 1
wait 1
mouse 48 190 2
wait 1
mouse 48 190 0
wait 2
key C
wait 2
mouse 49 40 1
wait 1
mouse 49 190 2
wait 1
mouse 49 190 0
wait 2
key C
wait 2
mouse 50 40 1
wait 1
mouse 50 190 2
wait 1
mouse 50 190 0
wait 2
key C
wait 2
mouse 51 40 1
wait 1
mouse 51 190 2
wait 1
mouse 51 190 0
wait 2
key C
wait 2
mouse 52 40 1
wait 1
mouse 52 190 2
wait 1
mouse 52 190 0
wait 2
key C
wait 2
mouse 53 40 1
wait 1
mouse 53 190 2
wait 1
mouse 53 190 0
wait 2
key C
wait 2
mouse 54 40 1
wait 1
mouse 54 190 2
wait 1
mouse 54 190 0
wait 2
key C
wait 2
mouse 55 40 1
wait 1
mouse 55 190 2
wait 1
mouse 55 190 0
wait 2
key C
wait 2
mouse 56 40 1
wait 1
mouse 56 190 2
wait 1
mouse 56 190 0
wait 2
key C
wait 2
mouse 57 40 1
wait 1
mouse 57 190 2
wait 1
mouse 57 190 0
wait 2
key C
wait 2
mouse 58 40 1
wait 1
mouse 58 190 2
wait 1
mouse 58 190 0
wait 2
key C
wait 2
mouse 59 40 1
wait 1
mouse 59 190 2
wait 1
mouse 59 190 0
wait 2
key C
wait 2
mouse 60 40 1
wait 1
mouse 60 190 2
wait 1
mouse 60 190 0
wait 2
key C
wait 2
mouse 61 40 1
wait 1
mouse 61 190 2
wait 1
mouse 61 190 0
wait 2
key C
wait 2
mouse 62 40 1
wait 1
mouse 62 190 2
wait 1
mouse 62 190 0
wait 2
key C
wait 2
mouse 63 40 1
wait 1
mouse 63 190 2
wait 1
mouse 63 190 0
wait 2
key C
wait 2
mouse 64 40 1
wait 1
mouse 64 190 2
wait 1
mouse 64 190 0
wait 2
key C
wait 2
mouse 65 40 1
wait 1
mouse 65 190 2
wait 1
mouse 65 190 0
wait 2
key C
wait 2
mouse 66 40 1
wait 1
mouse 66 190 2
wait 1
mouse 66 190 0
wait 2
key C
wait 2
mouse 67 40 1
wait 1
mouse 67 190 2
wait 1
mouse 67 190 0
wait 2
key C
wait 2
mouse 68 40 1
wait 1
mouse 68 190 2
wait 1
mouse 68 190 0
wait 2
key C
wait 2
mouse 69 40 1
wait 1
mouse 69 190 2
wait 1
mouse 69 190 0
wait 2
key C
wait 2
mouse 70 40 1
wait 1
mouse 70 190 2
wait 1
mouse 70 190 0
wait 2
key C
wait 2
mouse 71 40 1
wait 1
mouse 71 190 2
wait 1
mouse 71 190 0
wait 2
key C
wait 2
mouse 72 40 1
wait 1
mouse 72 190 2
wait 1
mouse 72 190 0
wait 2
key C
wait 2
mouse 73 40 1
wait 1
mouse 73 190 2
wait 1
mouse 73 190 0
wait 2
key C
wait 2
mouse 74 40 1
wait 1
mouse 74 190 2
wait 1
mouse 74 190 0
wait 2
key C
wait 2
mouse 75 40 1
wait 1
mouse 75 190 2
wait 1
mouse 75 190 0
wait 2
key C
wait 2
mouse 76 40 1
wait 1
mouse 76 190 2
wait 1
mouse 76 190 0
wait 2
key C
wait 2
mouse 77 40 1
wait 1
mouse 77 190 2
wait 1
mouse 77 190 0
wait 2
key C
wait 2
mouse 78 40 1
wait 1
mouse 78 190 2
wait 1
mouse 78 190 0
wait 2
key C
wait 2
mouse 79 40 1
wait 1
mouse 79 190 2
wait 1
mouse 79 190 0
wait 2
key C
wait 2
mouse 80 40 1
wait 1
mouse 80 190 2
wait 1
mouse 80 190 0
wait 2
key C
wait 2
mouse 81 40 1
wait 1
mouse 81 190 2
wait 1
mouse 81 190 0
wait 2
key C
wait 2
mouse 82 40 1
wait 1
mouse 82 190 2
wait 1
mouse 82 190 0
wait 2
key C
wait 2
mouse 83 40 1
wait 1
mouse 83 190 2
wait 1
mouse 83 190 0
wait 2
key C
wait 2
mouse 84 40 1
wait 1
mouse 84 190 2
wait 1
mouse 84 190 0
wait 2
key C
wait 2
mouse 85 40 1
wait 1
mouse 85 190 2
wait 1
mouse 85 190 0
wait 2
key C
wait 2
mouse 86 40 1
wait 1
mouse 86 190 2
wait 1
mouse 86 190 0
wait 2
key C
wait 2
mouse 87 40 1
wait 1
mouse 87 190 2
wait 1
mouse 87 190 0
wait 2
key C
wait 2
mouse 88 40 1
wait 1
mouse 88 190 2
wait 1
mouse 88 190 0
wait 2
key C
wait 2
mouse 89 40 1
wait 1
mouse 89 190 2
wait 1
mouse 89 190 0
wait 2
key C
wait 2
mouse 90 40 1
wait 1
mouse 90 190 2
wait 1
mouse 90 190 0
wait 2
key C
wait 2
mouse 91 40 1
wait 1
mouse 91 190 2
wait 1
mouse 91 190 0
wait 2
key C
wait 2
mouse 92 40 1
wait 1
mouse 92 190 2
wait 1
mouse 92 190 0
wait 2
key C
wait 2
mouse 93 40 1
wait 1
mouse 93 190 2
wait 1
mouse 93 190 0
wait 2
key C
wait 2
mouse 94 40 1
wait 1
mouse 94 190 2
wait 1
mouse 94 190 0
wait 2
key C
wait 2
mouse 95 40 1
wait 1
mouse 95 190 2
wait 1
mouse 95 190 0
wait 2
key C
wait 2
mouse 96 40 1
wait 1
mouse 96 190 2
wait 1
mouse 96 190 0
wait 2
key C
wait 2
mouse 97 40 1
wait 1
mouse 97 190 2
wait 1
mouse 97 190 0
wait 2
key C
wait 2
mouse 98 40 1
wait 1
mouse 98 190 2
wait 1
mouse 98 190 0
wait 2
key C
wait 2
mouse 99 40 1
wait 1
mouse 99 190 2
wait 1
mouse 99 190 0
wait 2
key C
wait 2
mouse 100 40 1
wait 1
mouse 100 190 2
wait 1
mouse 100 190 0
wait 2
key C
wait 2
mouse 101 40 1
wait 1
mouse 101 190 2
wait 1
mouse 101 190 0
wait 2
key C
wait 2
mouse 102 40 1
wait 1
mouse 102 190 2
wait 1
mouse 102 190 0
wait 2
key C
wait 2
mouse 103 40 1
wait 1
mouse 103 190 2
wait 1
mouse 103 190 0
wait 2
key C
wait 2
mouse 104 40 1
wait 1
mouse 104 190 2
wait 1
mouse 104 190 0
wait 2
key C
wait 2
mouse 105 40 1
wait 1
mouse 105 190 2
wait 1
mouse 105 190 0
wait 2
key C
wait 2
mouse 106 40 1
wait 1
mouse 106 190 2
wait 1
mouse 106 190 0
wait 2
key C
wait 2
mouse 107 40 1
wait 1
mouse 107 190 2
wait 1
mouse 107 190 0
wait 2
key C
wait 2
mouse 108 40 1
wait 1
mouse 108 190 2
wait 1
mouse 108 190 0
wait 2
key C
wait 2
mouse 109 40 1
wait 1
mouse 109 190 2
wait 1
mouse 109 190 0
wait 2
key C
wait 2
mouse 110 40 1
wait 1
mouse 110 190 2
wait 1
mouse 110 190 0
wait 2
key C
wait 2
mouse 111 40 1
wait 1
mouse 111 190 2
wait 1
mouse 111 190 0
wait 2
key C
wait 2
mouse 112 40 1
wait 1
mouse 112 190 2
wait 1
mouse 112 190 0
wait 2
key C
wait 2
mouse 113 40 1
wait 1
mouse 113 190 2
wait 1
mouse 113 190 0
wait 2
key C
wait 2
mouse 114 40 1
wait 1
mouse 114 190 2
wait 1
mouse 114 190 0
wait 2
key C
wait 2
mouse 115 40 1
wait 1
mouse 115 190 2
wait 1
mouse 115 190 0
wait 2
key C
wait 2
mouse 116 40 1
wait 1
mouse 116 190 2
wait 1
mouse 116 190 0
wait 2
key C
wait 2
mouse 117 40 1
wait 1
mouse 117 190 2
wait 1
mouse 117 190 0
wait 2
key C
wait 2
mouse 118 40 1
wait 1
mouse 118 190 2
wait 1
mouse 118 190 0
wait 2
key C
wait 2
mouse 119 40 1
wait 1
mouse 119 190 2
wait 1
mouse 119 190 0
wait 2
key C
wait 2
mouse 120 40 1
wait 1
mouse 120 190 2
wait 1
mouse 120 190 0
wait 2
key C
wait 2
mouse 121 40 1
wait 1
mouse 121 190 2
wait 1
mouse 121 190 0
wait 2
key C
wait 2
mouse 122 40 1
wait 1
mouse 122 190 2
wait 1
mouse 122 190 0
wait 2
key C
wait 2
mouse 123 40 1
wait 1
mouse 123 190 2
wait 1
mouse 123 190 0
wait 2
key C
wait 2
mouse 124 40 1
wait 1
mouse 124 190 2
wait 1
mouse 124 190 0
wait 2
key C
wait 2
mouse 125 40 1
wait 1
mouse 125 190 2
wait 1
mouse 125 190 0
wait 2
key C
wait 2
mouse 126 40 1
wait 1
mouse 126 190 2
wait 1
mouse 126 190 0
wait 2
key C
wait 2
mouse 127 40 1
wait 1
mouse 127 190 2
wait 1
mouse 127 190 0
wait 2
key C
wait 2
mouse 128 40 1
wait 1
mouse 128 190 2
wait 1
mouse 128 190 0
wait 2
key C
wait 2
mouse 129 40 1
wait 1
mouse 129 190 2
wait 1
mouse 129 190 0
wait 2
key C
wait 2
mouse 130 40 1
wait 1
mouse 130 190 2
wait 1
mouse 130 190 0
wait 2
key C
wait 2
mouse 131 40 1
wait 1
mouse 131 190 2
wait 1
mouse 131 190 0
wait 2
key C
wait 2
mouse 132 40 1
wait 1
mouse 132 190 2
wait 1
mouse 132 190 0
wait 2
key C
wait 2
mouse 133 40 1
wait 1
mouse 133 190 2
wait 1
mouse 133 190 0
wait 2
key C
wait 2
mouse 134 40 1
wait 1
mouse 134 190 2
wait 1
mouse 134 190 0
wait 2
key C
wait 2
mouse 135 40 1
wait 1
mouse 135 190 2
wait 1
mouse 135 190 0
wait 2
key C
wait 2
mouse 136 40 1
wait 1
mouse 136 190 2
wait 1
mouse 136 190 0
wait 2
key C
wait 2
mouse 137 40 1
wait 1
mouse 137 190 2
wait 1
mouse 137 190 0
wait 2
key C
wait 2
mouse 138 40 1
wait 1
mouse 138 190 2
wait 1
mouse 138 190 0
wait 2
key C
wait 2
mouse 139 40 1
wait 1
mouse 139 190 2
wait 1
mouse 139 190 0
wait 2
key C
wait 2
mouse 140 40 1
wait 1
mouse 140 190 2
wait 1
mouse 140 190 0
wait 2
key C
wait 2
mouse 141 40 1
wait 1
mouse 141 190 2
wait 1
mouse 141 190 0
wait 2
key C
wait 2
mouse 142 40 1
wait 1
mouse 142 190 2
wait 1
mouse 142 190 0
wait 2
key C
wait 2
mouse 143 40 1
wait 1
mouse 143 190 2
wait 1
mouse 143 190 0
wait 2
key C
wait 2
mouse 144 40 1
wait 1
mouse 144 190 2
wait 1
mouse 144 190 0
wait 2
key C
wait 2
mouse 145 40 1
wait 1
mouse 145 190 2
wait 1
mouse 145 190 0
wait 2
key C
wait 2
mouse 146 40 1
wait 1
mouse 146 190 2
wait 1
mouse 146 190 0
wait 2
key C
wait 2
mouse 147 40 1
wait 1
mouse 147 190 2
wait 1
mouse 147 190 0
wait 2
key C
wait 2
mouse 148 40 1
wait 1
mouse 148 190 2
wait 1
mouse 148 190 0
wait 2
key C
wait 2
mouse 149 40 1
wait 1
mouse 149 190 2
wait 1
mouse 149 190 0
wait 2
key C
wait 2
mouse 150 40 1
wait 1
mouse 150 190 2
wait 1
mouse 150 190 0
wait 2
key C
wait 2
mouse 151 40 1
wait 1
mouse 151 190 2
wait 1
mouse 151 190 0
wait 2
key C
wait 2
mouse 152 40 1
wait 1
mouse 152 190 2
wait 1
mouse 152 190 0
wait 2
key C
wait 2
mouse 153 40 1
wait 1
mouse 153 190 2
wait 1
mouse 153 190 0
wait 2
key C
wait 2
mouse 154 40 1
wait 1
mouse 154 190 2
wait 1
mouse 154 190 0
wait 2
key C
wait 2
mouse 155 40 1
wait 1
mouse 155 190 2
wait 1
mouse 155 190 0
wait 2
key C
wait 2
mouse 156 40 1
wait 1
mouse 156 190 2
wait 1
mouse 156 190 0
wait 2
key C
wait 2
mouse 157 40 1
wait 1
mouse 157 190 2
wait 1
mouse 157 190 0
wait 2
key C
wait 2
mouse 158 40 1
wait 1
mouse 158 190 2
wait 1
mouse 158 190 0
wait 2
key C
wait 2
mouse 159 40 1
wait 1
mouse 159 190 2
wait 1
mouse 159 190 0
wait 2
key C
wait 2
mouse 160 40 1
wait 1
mouse 160 190 2
wait 1
mouse 160 190 0
wait 2
key C
wait 2
mouse 161 40 1
wait 1
mouse 161 190 2
wait 1
mouse 161 190 0
wait 2
key C
wait 2
mouse 162 40 1
wait 1
mouse 162 190 2
wait 1
mouse 162 190 0
wait 2
key C
wait 2
mouse 163 40 1
wait 1
mouse 163 190 2
wait 1
mouse 163 190 0
wait 2
key C
wait 2
mouse 164 40 1
wait 1
mouse 164 190 2
wait 1
mouse 164 190 0
wait 2
key C
wait 2
mouse 165 40 1
wait 1
mouse 165 190 2
wait 1
mouse 165 190 0
wait 2
key C
wait 2
mouse 166 40 1
wait 1
mouse 166 190 2
wait 1
mouse 166 190 0
wait 2
key C
wait 2
mouse 167 40 1
wait 1
mouse 167 190 2
wait 1
mouse 167 190 0
wait 2
key C
wait 2
mouse 168 40 1
wait 1
mouse 168 190 2
wait 1
mouse 168 190 0
wait 2
key C
wait 2
mouse 169 40 1
wait 1
mouse 169 190 2
wait 1
mouse 169 190 0
wait 2
key C
wait 2
mouse 170 40 1
wait 1
mouse 170 190 2
wait 1
mouse 170 190 0
wait 2
key C
wait 2
mouse 171 40 1
wait 1
mouse 171 190 2
wait 1
mouse 171 190 0
wait 2
key C
wait 2
mouse 172 40 1
wait 1
mouse 172 190 2
wait 1
mouse 172 190 0
wait 2
key C
wait 2
mouse 173 40 1
wait 1
mouse 173 190 2
wait 1
mouse 173 190 0
wait 2
key C
wait 2
mouse 174 40 1
wait 1
mouse 174 190 2
wait 1
mouse 174 190 0
wait 2
key C
wait 2
mouse 175 40 1
wait 1
mouse 175 190 2
wait 1
mouse 175 190 0
wait 2
key C
wait 2
mouse 176 40 1
wait 1
mouse 176 190 2
wait 1
mouse 176 190 0
wait 2
key C
wait 2
mouse 177 40 1
wait 1
mouse 177 190 2
wait 1
mouse 177 190 0
wait 2
key C
wait 2
mouse 178 40 1
wait 1
mouse 178 190 2
wait 1
mouse 178 190 0
wait 2
key C
wait 2
mouse 179 40 1
wait 1
mouse 179 190 2
wait 1
mouse 179 190 0
wait 2
key C
wait 2
mouse 180 40 1
wait 1
mouse 180 190 2
wait 1
mouse 180 190 0
wait 2
key C
wait 2
mouse 181 40 1
wait 1
mouse 181 190 2
wait 1
mouse 181 190 0
wait 2
key C
wait 2
mouse 182 40 1
wait 1
mouse 182 190 2
wait 1
mouse 182 190 0
wait 2
key C
wait 2
mouse 183 40 1
wait 1
mouse 183 190 2
wait 1
mouse 183 190 0
wait 2
key C
wait 2
mouse 184 40 1
wait 1
mouse 184 190 2
wait 1
mouse 184 190 0
wait 2
key C
wait 2
mouse 185 40 1
wait 1
mouse 185 190 2
wait 1
mouse 185 190 0
wait 2
key C
wait 2
mouse 186 40 1
wait 1
mouse 186 190 2
wait 1
mouse 186 190 0
wait 2
key C
wait 2
mouse 187 40 1
wait 1
mouse 187 190 2
wait 1
mouse 187 190 0
wait 2
key C
wait 2
mouse 188 40 1
wait 1
mouse 188 190 2
wait 1
mouse 188 190 0
wait 2
key C
wait 2
mouse 189 40 1
wait 1
mouse 189 190 2
wait 1
mouse 189 190 0
wait 2
key C
wait 2
mouse 190 40 1
wait 1
mouse 190 190 2
wait 1
mouse 190 190 0
wait 2
key C
wait 2
mouse 191 40 1
wait 1
mouse 191 190 2
wait 1
mouse 191 190 0
wait 2
key C
wait 2
mouse 192 40 1
wait 1
mouse 192 190 2
wait 1
mouse 192 190 0
wait 2
key C
wait 2
mouse 193 40 1
wait 1
mouse 193 190 2
wait 1
mouse 193 190 0
wait 2
key C
wait 2
mouse 194 40 1
wait 1
mouse 194 190 2
wait 1
mouse 194 190 0
wait 2
key C
wait 2
mouse 195 40 1
wait 1
mouse 195 190 2
wait 1
mouse 195 190 0
wait 2
key C
wait 2
mouse 196 40 1
wait 1
mouse 196 190 2
wait 1
mouse 196 190 0
wait 2
key C
wait 2
mouse 197 40 1
wait 1
mouse 197 190 2
wait 1
mouse 197 190 0
wait 2
key C
wait 2
mouse 198 40 1
wait 1
mouse 198 190 2
wait 1
mouse 198 190 0
wait 2
key C
wait 2
mouse 199 40 1
wait 1
mouse 199 190 2
wait 1
mouse 199 190 0
wait 2
key C
wait 2
mouse 200 40 1
wait 1
mouse 200 190 2
wait 1
mouse 200 190 0
wait 2
key C
wait 2
mouse 201 40 1
wait 1
mouse 201 190 2
wait 1
mouse 201 190 0
wait 2
key C
wait 2
mouse 202 40 1
wait 1
mouse 202 190 2
wait 1
mouse 202 190 0
wait 2
key C
wait 2
mouse 203 40 1
wait 1
mouse 203 190 2
wait 1
mouse 203 190 0
wait 2
key C
wait 2
mouse 204 40 1
wait 1
mouse 204 190 2
wait 1
mouse 204 190 0
wait 2
key C
wait 2
mouse 205 40 1
wait 1
mouse 205 190 2
wait 1
mouse 205 190 0
wait 2
key C
wait 2
mouse 206 40 1
wait 1
mouse 206 190 2
wait 1
mouse 206 190 0
wait 2
key C
wait 2
mouse 207 40 1
wait 1
mouse 207 190 2
wait 1
mouse 207 190 0
wait 2
key C
wait 2
mouse 208 40 1
wait 1
mouse 208 190 2
wait 1
mouse 208 190 0
wait 2
key C
wait 2
mouse 209 40 1
wait 1
mouse 209 190 2
wait 1
mouse 209 190 0
wait 2
key C
wait 2
mouse 210 40 1
wait 1
mouse 210 190 2
wait 1
mouse 210 190 0
wait 2
key C
wait 2
mouse 211 40 1
wait 1
mouse 211 190 2
wait 1
mouse 211 190 0
wait 2
key C
wait 2
mouse 212 40 1
wait 1
mouse 212 190 2
wait 1
mouse 212 190 0
wait 2
key C
wait 2
mouse 213 40 1
wait 1
mouse 213 190 2
wait 1
mouse 213 190 0
wait 2
key C
wait 2
mouse 214 40 1
wait 1
mouse 214 190 2
wait 1
mouse 214 190 0
wait 2
key C
wait 2
mouse 215 40 1
wait 1
mouse 215 190 2
wait 1
mouse 215 190 0
wait 2
key C
wait 2
mouse 216 40 1
wait 1
mouse 216 190 2
wait 1
mouse 216 190 0
wait 2
key C
wait 2
mouse 217 40 1
wait 1
mouse 217 190 2
wait 1
mouse 217 190 0
wait 2
key C
wait 2
mouse 218 40 1
wait 1
mouse 218 190 2
wait 1
mouse 218 190 0
wait 2
key C
wait 2
mouse 219 40 1
wait 1
mouse 219 190 2
wait 1
mouse 219 190 0
wait 2
key C
wait 2
mouse 220 40 1
wait 1
mouse 220 190 2
wait 1
mouse 220 190 0
wait 2
key C
wait 2
mouse 221 40 1
wait 1
mouse 221 190 2
wait 1
mouse 221 190 0
wait 2
key C
wait 2
mouse 222 40 1
wait 1
mouse 222 190 2
wait 1
mouse 222 190 0
wait 2
key C
wait 2
mouse 223 40 1
wait 1
mouse 223 190 2
wait 1
mouse 223 190 0
wait 2
key C
wait 2
mouse 224 40 1
wait 1
mouse 224 190 2
wait 1
mouse 224 190 0
wait 2
key C
wait 2
mouse 225 40 1
wait 1
mouse 225 190 2
wait 1
mouse 225 190 0
wait 2
key C
wait 2
mouse 226 40 1
wait 1
mouse 226 190 2
wait 1
mouse 226 190 0
wait 2
key C
wait 2
mouse 227 40 1
wait 1
mouse 227 190 2
wait 1
mouse 227 190 0
wait 2
key C
wait 2
mouse 228 40 1
wait 1
mouse 228 190 2
wait 1
mouse 228 190 0
wait 2
key C
wait 2
mouse 229 40 1
wait 1
mouse 229 190 2
wait 1
mouse 229 190 0
wait 2
key C
wait 2
mouse 230 40 1
wait 1
mouse 230 190 2
wait 1
mouse 230 190 0
wait 2
key C
wait 2
mouse 231 40 1
wait 1
mouse 231 190 2
wait 1
mouse 231 190 0
wait 2
key C
wait 2
mouse 232 40 1
wait 1
mouse 232 190 2
wait 1
mouse 232 190 0
wait 2
key C
wait 2
mouse 233 40 1
wait 1
mouse 233 190 2
wait 1
mouse 233 190 0
wait 2
key C
wait 2
mouse 234 40 1
wait 1
mouse 234 190 2
wait 1
mouse 234 190 0
wait 2
key C
wait 2
mouse 235 40 1
wait 1
mouse 235 190 2
wait 1
mouse 235 190 0
wait 2
key C
wait 2
mouse 236 40 1
wait 1
mouse 236 190 2
wait 1
mouse 236 190 0
wait 2
key C
wait 2
mouse 237 40 1
wait 1
mouse 237 190 2
wait 1
mouse 237 190 0
wait 2
key C
wait 2
mouse 238 40 1
wait 1
mouse 238 190 2
wait 1
mouse 238 190 0
wait 2
key C
wait 2
mouse 239 40 1
wait 1
mouse 239 190 2
wait 1
mouse 239 190 0
wait 2
key C
wait 2
mouse 240 40 1
wait 1
mouse 240 190 2
wait 1
mouse 240 190 0
wait 2
key C
wait 2
mouse 241 40 1
wait 1
mouse 241 190 2
wait 1
mouse 241 190 0
wait 2
key C
wait 2
mouse 242 40 1
wait 1
mouse 242 190 2
wait 1
mouse 242 190 0
wait 2
key C
wait 2
mouse 243 40 1
wait 1
mouse 243 190 2
wait 1
mouse 243 190 0
wait 2
key C
wait 2
mouse 244 40 1
wait 1
mouse 244 190 2
wait 1
mouse 244 190 0
wait 2
key C
wait 2
mouse 245 40 1
wait 1
mouse 245 190 2
wait 1
mouse 245 190 0
wait 2
key C
wait 2
mouse 246 40 1
wait 1
mouse 246 190 2
wait 1
mouse 246 190 0
wait 2
key C
wait 2
mouse 247 40 1
wait 1
mouse 247 190 2
wait 1
mouse 247 190 0
wait 2
key C
wait 2
mouse 248 40 1
wait 1
mouse 248 190 2
wait 1
mouse 248 190 0
wait 2
key C
wait 2
mouse 249 40 1
wait 1
mouse 249 190 2
wait 1
mouse 249 190 0
wait 2
key C
wait 2
mouse 250 40 1
wait 1
mouse 250 190 2
wait 1
mouse 250 190 0
wait 2
key C
wait 2
mouse 251 40 1
wait 1
mouse 251 190 2
wait 1
mouse 251 190 0
wait 2
key C
wait 2
mouse 252 40 1
wait 1
mouse 252 190 2
wait 1
mouse 252 190 0
wait 2
key C
wait 2
mouse 253 40 1
wait 1
mouse 253 190 2
wait 1
mouse 253 190 0
wait 2
key C
wait 2
mouse 254 40 1
wait 1
mouse 254 190 2
wait 1
mouse 254 190 0
wait 2
key C
wait 2
mouse 255 40 1
wait 1
mouse 255 190 2
wait 1
mouse 255 190 0
wait 2
key C
wait 2
mouse 256 40 1
wait 1
mouse 256 190 2
wait 1
mouse 256 190 0
wait 2
key C
wait 2
mouse 257 40 1
wait 1
mouse 257 190 2
wait 1
mouse 257 190 0
wait 2
key C
wait 2
mouse 258 40 1
wait 1
mouse 258 190 2
wait 1
mouse 258 190 0
wait 2
key C
wait 2
mouse 259 40 1
wait 1
mouse 259 190 2
wait 1
mouse 259 190 0
wait 2
key C
wait 2
mouse 260 40 1
wait 1
mouse 260 190 2
wait 1
mouse 260 190 0
wait 2
key C
wait 2
mouse 261 40 1
wait 1
mouse 261 190 2
wait 1
mouse 261 190 0
wait 2
key C
wait 2
mouse 262 40 1
wait 1
mouse 262 190 2
wait 1
mouse 262 190 0
wait 2
key C
wait 2
mouse 263 40 1
wait 1
mouse 263 190 2
wait 1
mouse 263 190 0
wait 2
key C
wait 2
mouse 264 40 1
wait 1
mouse 264 190 2
wait 1
mouse 264 190 0
wait 2
key C
wait 2
mouse 265 40 1
wait 1
mouse 265 190 2
wait 1
mouse 265 190 0
wait 2
key C
wait 2
mouse 266 40 1
wait 1
mouse 266 190 2
wait 1
mouse 266 190 0
wait 2
key C
wait 2
mouse 267 40 1
wait 1
mouse 267 190 2
wait 1
mouse 267 190 0
wait 2
key C
wait 2
mouse 268 40 1
wait 1
mouse 268 190 2
wait 1
mouse 268 190 0
wait 2
key C
wait 2
mouse 269 40 1
wait 1
mouse 269 190 2
wait 1
mouse 269 190 0
wait 2
key C
wait 2
mouse 270 40 1
wait 1
mouse 270 190 2
wait 1
mouse 270 190 0
wait 2
key C
wait 2
mouse 271 40 1
wait 1
mouse 271 190 2
wait 1
mouse 271 190 0
wait 2
key C
wait 2
mouse 272 40 1
wait 1
mouse 272 190 2
wait 1
mouse 272 190 0
wait 2
key C
wait 2
mouse 273 40 1
wait 1
mouse 273 190 2
wait 1
mouse 273 190 0
wait 2
key C
wait 2
mouse 274 40 1
wait 1
mouse 274 190 2
wait 1
mouse 274 190 0
wait 2
key C
wait 2
mouse 275 40 1
wait 1
mouse 275 190 2
wait 1
mouse 275 190 0
wait 2
key C
wait 2
mouse 276 40 1
wait 1
mouse 276 190 2
wait 1
mouse 276 190 0
wait 2
key C
wait 2
mouse 277 40 1
wait 1
mouse 277 190 2
wait 1
mouse 277 190 0
wait 2
key C
wait 2
mouse 278 40 1
wait 1
mouse 278 190 2
wait 1
mouse 278 190 0
wait 2
key C
wait 2
mouse 279 40 1
wait 1
mouse 279 190 2
wait 1
mouse 279 190 0
wait 2
key C
wait 2
mouse 280 40 1
wait 1
mouse 280 190 2
wait 1
mouse 280 190 0
wait 2
key C
wait 2
mouse 281 40 1
wait 1
mouse 281 190 2
wait 1
mouse 281 190 0
wait 2
key C
wait 2
mouse 282 40 1
wait 1
mouse 282 190 2
wait 1
mouse 282 190 0
wait 2
key C
wait 2
mouse 283 40 1
wait 1
mouse 283 190 2
wait 1
mouse 283 190 0
wait 2
key C
wait 2
# The probe: F shows the colour number under the pointer, in that colour
key D
wait 3
mouse 136 120
wait 3
key F
wait 3
expect text 2 1  100 
shot t13-probe.png shown
