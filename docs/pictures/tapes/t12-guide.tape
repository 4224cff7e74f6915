# The pictures of docs/guide.md for TINT12: the title screen, the name prompt, the editor and
# every tool's result. `make docs-pictures` plays it and keeps the shots in docs/pictures/.
wait 3
expect text 3 33 Tintwell 12
shot t12-title.png
mouse 310 182 1
wait 1
mouse 310 182 0
wait 2
type guide
wait 3
shot t12-name.png
key Enter
wait 3
expect text 1 18 Pencil
mouse 400 300
wait 3
shot t12-editor.png
# Pencil: a wave in yellow
key D
wait 2
key C C C C C C C C C C C C C
wait 15
mouse 100 250 1
wait 1
mouse 102 254 1
wait 1
mouse 104 258 1
wait 1
mouse 106 262 1
wait 1
mouse 108 266 1
wait 1
mouse 110 270 1
wait 1
mouse 112 274 1
wait 1
mouse 114 277 1
wait 1
mouse 116 281 1
wait 1
mouse 118 285 1
wait 1
mouse 120 288 1
wait 1
mouse 122 292 1
wait 1
mouse 124 295 1
wait 1
mouse 126 298 1
wait 1
mouse 128 302 1
wait 1
mouse 130 305 1
wait 1
mouse 132 307 1
wait 1
mouse 134 310 1
wait 1
mouse 136 313 1
wait 1
mouse 138 315 1
wait 1
mouse 140 317 1
wait 1
mouse 142 319 1
wait 1
mouse 144 321 1
wait 1
mouse 146 323 1
wait 1
mouse 148 325 1
wait 1
mouse 150 326 1
wait 1
mouse 152 327 1
wait 1
mouse 154 328 1
wait 1
mouse 156 329 1
wait 1
mouse 158 329 1
wait 1
mouse 160 330 1
wait 1
mouse 162 330 1
wait 1
mouse 164 330 1
wait 1
mouse 166 330 1
wait 1
mouse 168 329 1
wait 1
mouse 170 329 1
wait 1
mouse 172 328 1
wait 1
mouse 174 327 1
wait 1
mouse 176 326 1
wait 1
mouse 178 324 1
wait 1
mouse 180 323 1
wait 1
mouse 182 321 1
wait 1
mouse 184 319 1
wait 1
mouse 186 317 1
wait 1
mouse 188 315 1
wait 1
mouse 190 312 1
wait 1
mouse 192 310 1
wait 1
mouse 194 307 1
wait 1
mouse 196 304 1
wait 1
mouse 198 301 1
wait 1
mouse 200 298 1
wait 1
mouse 202 295 1
wait 1
mouse 204 291 1
wait 1
mouse 206 288 1
wait 1
mouse 208 284 1
wait 1
mouse 210 281 1
wait 1
mouse 212 277 1
wait 1
mouse 214 273 1
wait 1
mouse 216 269 1
wait 1
mouse 218 265 1
wait 1
mouse 220 261 1
wait 1
mouse 222 257 1
wait 1
mouse 224 253 1
wait 1
mouse 226 249 1
wait 1
mouse 228 245 1
wait 1
mouse 230 241 1
wait 1
mouse 232 237 1
wait 1
mouse 234 233 1
wait 1
mouse 236 230 1
wait 1
mouse 238 226 1
wait 1
mouse 240 222 1
wait 1
mouse 242 218 1
wait 1
mouse 244 215 1
wait 1
mouse 246 211 1
wait 1
mouse 248 208 1
wait 1
mouse 250 204 1
wait 1
mouse 252 201 1
wait 1
mouse 254 198 1
wait 1
mouse 256 195 1
wait 1
mouse 258 192 1
wait 1
mouse 260 189 1
wait 1
mouse 262 187 1
wait 1
mouse 264 185 1
wait 1
mouse 266 182 1
wait 1
mouse 268 180 1
wait 1
mouse 270 178 1
wait 1
mouse 272 177 1
wait 1
mouse 274 175 1
wait 1
mouse 276 174 1
wait 1
mouse 278 173 1
wait 1
mouse 280 172 1
wait 1
mouse 282 171 1
wait 1
mouse 284 171 1
wait 1
mouse 286 170 1
wait 1
mouse 288 170 1
wait 1
mouse 290 170 1
wait 1
mouse 292 170 1
wait 1
mouse 294 171 1
wait 1
mouse 296 171 1
wait 1
mouse 298 172 1
wait 1
mouse 300 173 1
wait 1
mouse 302 175 1
wait 1
mouse 304 176 1
wait 1
mouse 306 178 1
wait 1
mouse 308 179 1
wait 1
mouse 310 181 1
wait 1
mouse 312 183 1
wait 1
mouse 314 186 1
wait 1
mouse 316 188 1
wait 1
mouse 318 191 1
wait 1
mouse 320 194 1
wait 1
mouse 322 196 1
wait 1
mouse 324 199 1
wait 1
mouse 326 203 1
wait 1
mouse 328 206 1
wait 1
mouse 330 209 1
wait 1
mouse 332 213 1
wait 1
mouse 334 216 1
wait 1
mouse 336 220 1
wait 1
mouse 338 224 1
wait 1
mouse 340 228 1
wait 1
mouse 342 232 1
wait 1
mouse 344 235 1
wait 1
mouse 346 239 1
wait 1
mouse 348 243 1
wait 1
mouse 350 247 1
wait 1
mouse 352 251 1
wait 1
mouse 354 255 1
wait 1
mouse 356 259 1
wait 1
mouse 358 263 1
wait 1
mouse 360 267 1
wait 1
mouse 362 271 1
wait 1
mouse 364 275 1
wait 1
mouse 366 279 1
wait 1
mouse 368 282 1
wait 1
mouse 370 286 1
wait 1
mouse 372 290 1
wait 1
mouse 374 293 1
wait 1
mouse 376 296 1
wait 1
mouse 378 299 1
wait 1
mouse 380 303 1
wait 1
mouse 382 306 1
wait 1
mouse 384 308 1
wait 1
mouse 386 311 1
wait 1
mouse 388 313 1
wait 1
mouse 390 316 1
wait 1
mouse 392 318 1
wait 1
mouse 394 320 1
wait 1
mouse 396 322 1
wait 1
mouse 398 324 1
wait 1
mouse 400 325 1
wait 1
mouse 402 326 1
wait 1
mouse 404 327 1
wait 1
mouse 406 328 1
wait 1
mouse 408 329 1
wait 1
mouse 410 330 1
wait 1
mouse 412 330 1
wait 1
mouse 414 330 1
wait 1
mouse 416 330 1
wait 1
mouse 418 330 1
wait 1
mouse 420 329 1
wait 1
mouse 422 328 1
wait 1
mouse 424 328 1
wait 1
mouse 426 327 1
wait 1
mouse 428 325 1
wait 1
mouse 430 324 1
wait 1
mouse 432 322 1
wait 1
mouse 434 320 1
wait 1
mouse 436 318 1
wait 1
mouse 438 316 1
wait 1
mouse 440 314 1
wait 1
mouse 442 311 1
wait 1
mouse 444 309 1
wait 1
mouse 446 306 1
wait 1
mouse 448 303 1
wait 1
mouse 450 300 1
wait 1
mouse 452 297 1
wait 1
mouse 454 293 1
wait 1
mouse 456 290 1
wait 1
mouse 458 287 1
wait 1
mouse 460 283 1
wait 1
mouse 462 279 1
wait 1
mouse 464 276 1
wait 1
mouse 466 272 1
wait 1
mouse 468 268 1
wait 1
mouse 470 264 1
wait 1
mouse 472 260 1
wait 1
mouse 474 256 1
wait 1
mouse 476 252 1
wait 1
mouse 478 248 1
wait 1
mouse 480 244 1
wait 1
mouse 482 240 1
wait 1
mouse 484 236 1
wait 1
mouse 486 232 1
wait 1
mouse 488 228 1
wait 1
mouse 490 224 1
wait 1
mouse 492 221 1
wait 1
mouse 494 217 1
wait 1
mouse 496 213 1
wait 1
mouse 498 210 1
wait 1
mouse 500 206 1
wait 1
mouse 502 203 1
wait 1
mouse 504 200 1
wait 1
mouse 506 197 1
wait 1
mouse 508 194 1
wait 1
mouse 510 191 1
wait 1
mouse 512 189 1
wait 1
mouse 514 186 1
wait 1
mouse 516 184 1
wait 1
mouse 518 182 1
wait 1
mouse 520 180 1
wait 1
mouse 522 178 1
wait 1
mouse 524 176 1
wait 1
mouse 526 175 1
wait 1
mouse 528 173 1
wait 1
mouse 530 172 1
wait 1
mouse 532 172 1
wait 1
mouse 534 171 1
wait 1
mouse 536 170 1
wait 1
mouse 538 170 1
wait 1
mouse 538 170 0
wait 2
mouse 100 260 1
wait 1
mouse 102 264 1
wait 1
mouse 104 268 1
wait 1
mouse 106 272 1
wait 1
mouse 108 276 1
wait 1
mouse 110 280 1
wait 1
mouse 112 283 1
wait 1
mouse 114 287 1
wait 1
mouse 116 291 1
wait 1
mouse 118 294 1
wait 1
mouse 120 297 1
wait 1
mouse 122 300 1
wait 1
mouse 124 303 1
wait 1
mouse 126 306 1
wait 1
mouse 128 308 1
wait 1
mouse 130 310 1
wait 1
mouse 132 313 1
wait 1
mouse 134 314 1
wait 1
mouse 136 316 1
wait 1
mouse 138 317 1
wait 1
mouse 140 318 1
wait 1
mouse 142 319 1
wait 1
mouse 144 320 1
wait 1
mouse 146 320 1
wait 1
mouse 148 320 1
wait 1
mouse 150 320 1
wait 1
mouse 152 319 1
wait 1
mouse 154 318 1
wait 1
mouse 156 317 1
wait 1
mouse 158 316 1
wait 1
mouse 160 315 1
wait 1
mouse 162 313 1
wait 1
mouse 164 311 1
wait 1
mouse 166 309 1
wait 1
mouse 168 306 1
wait 1
mouse 170 303 1
wait 1
mouse 172 301 1
wait 1
mouse 174 297 1
wait 1
mouse 176 294 1
wait 1
mouse 178 291 1
wait 1
mouse 180 287 1
wait 1
mouse 182 284 1
wait 1
mouse 184 280 1
wait 1
mouse 186 276 1
wait 1
mouse 188 272 1
wait 1
mouse 190 268 1
wait 1
mouse 192 264 1
wait 1
mouse 194 260 1
wait 1
mouse 196 256 1
wait 1
mouse 198 253 1
wait 1
mouse 200 249 1
wait 1
mouse 202 245 1
wait 1
mouse 204 241 1
wait 1
mouse 206 237 1
wait 1
mouse 208 233 1
wait 1
mouse 210 230 1
wait 1
mouse 212 227 1
wait 1
mouse 214 223 1
wait 1
mouse 216 220 1
wait 1
mouse 218 217 1
wait 1
mouse 220 215 1
wait 1
mouse 222 212 1
wait 1
mouse 224 210 1
wait 1
mouse 226 208 1
wait 1
mouse 228 206 1
wait 1
mouse 230 204 1
wait 1
mouse 232 203 1
wait 1
mouse 234 202 1
wait 1
mouse 236 201 1
wait 1
mouse 238 200 1
wait 1
mouse 240 200 1
wait 1
mouse 242 200 1
wait 1
mouse 244 200 1
wait 1
mouse 246 201 1
wait 1
mouse 248 201 1
wait 1
mouse 250 202 1
wait 1
mouse 252 204 1
wait 1
mouse 254 205 1
wait 1
mouse 256 207 1
wait 1
mouse 258 209 1
wait 1
mouse 260 211 1
wait 1
mouse 262 214 1
wait 1
mouse 264 216 1
wait 1
mouse 266 219 1
wait 1
mouse 268 222 1
wait 1
mouse 270 225 1
wait 1
mouse 272 229 1
wait 1
mouse 274 232 1
wait 1
mouse 276 236 1
wait 1
mouse 278 239 1
wait 1
mouse 280 243 1
wait 1
mouse 282 247 1
wait 1
mouse 284 251 1
wait 1
mouse 286 255 1
wait 1
mouse 288 259 1
wait 1
mouse 290 263 1
wait 1
mouse 292 267 1
wait 1
mouse 294 271 1
wait 1
mouse 296 275 1
wait 1
mouse 298 279 1
wait 1
mouse 300 282 1
wait 1
mouse 302 286 1
wait 1
mouse 304 290 1
wait 1
mouse 306 293 1
wait 1
mouse 308 296 1
wait 1
mouse 310 299 1
wait 1
mouse 312 302 1
wait 1
mouse 314 305 1
wait 1
mouse 316 308 1
wait 1
mouse 318 310 1
wait 1
mouse 320 312 1
wait 1
mouse 322 314 1
wait 1
mouse 324 316 1
wait 1
mouse 326 317 1
wait 1
mouse 328 318 1
wait 1
mouse 330 319 1
wait 1
mouse 332 320 1
wait 1
mouse 334 320 1
wait 1
mouse 336 320 1
wait 1
mouse 338 320 1
wait 1
mouse 340 319 1
wait 1
mouse 342 319 1
wait 1
mouse 344 318 1
wait 1
mouse 346 316 1
wait 1
mouse 348 315 1
wait 1
mouse 350 313 1
wait 1
mouse 352 311 1
wait 1
mouse 354 309 1
wait 1
mouse 356 307 1
wait 1
mouse 358 304 1
wait 1
mouse 360 301 1
wait 1
mouse 362 298 1
wait 1
mouse 364 295 1
wait 1
mouse 366 292 1
wait 1
mouse 368 288 1
wait 1
mouse 370 285 1
wait 1
mouse 372 281 1
wait 1
mouse 374 277 1
wait 1
mouse 376 273 1
wait 1
mouse 378 269 1
wait 1
mouse 380 265 1
wait 1
mouse 382 261 1
wait 1
mouse 384 257 1
wait 1
mouse 386 253 1
wait 1
mouse 388 250 1
wait 1
mouse 390 246 1
wait 1
mouse 392 242 1
wait 1
mouse 394 238 1
wait 1
mouse 396 234 1
wait 1
mouse 398 231 1
wait 1
mouse 400 227 1
wait 1
mouse 402 224 1
wait 1
mouse 404 221 1
wait 1
mouse 406 218 1
wait 1
mouse 408 215 1
wait 1
mouse 410 213 1
wait 1
mouse 412 210 1
wait 1
mouse 414 208 1
wait 1
mouse 416 206 1
wait 1
mouse 418 205 1
wait 1
mouse 420 203 1
wait 1
mouse 422 202 1
wait 1
mouse 424 201 1
wait 1
mouse 426 200 1
wait 1
mouse 428 200 1
wait 1
mouse 430 200 1
wait 1
mouse 432 200 1
wait 1
mouse 434 201 1
wait 1
mouse 436 201 1
wait 1
mouse 438 202 1
wait 1
mouse 440 203 1
wait 1
mouse 442 205 1
wait 1
mouse 444 207 1
wait 1
mouse 446 208 1
wait 1
mouse 448 211 1
wait 1
mouse 450 213 1
wait 1
mouse 452 216 1
wait 1
mouse 454 218 1
wait 1
mouse 456 221 1
wait 1
mouse 458 225 1
wait 1
mouse 460 228 1
wait 1
mouse 462 231 1
wait 1
mouse 464 235 1
wait 1
mouse 466 239 1
wait 1
mouse 468 242 1
wait 1
mouse 470 246 1
wait 1
mouse 472 250 1
wait 1
mouse 474 254 1
wait 1
mouse 476 258 1
wait 1
mouse 478 262 1
wait 1
mouse 480 266 1
wait 1
mouse 482 270 1
wait 1
mouse 484 274 1
wait 1
mouse 486 278 1
wait 1
mouse 488 282 1
wait 1
mouse 490 285 1
wait 1
mouse 492 289 1
wait 1
mouse 494 292 1
wait 1
mouse 496 296 1
wait 1
mouse 498 299 1
wait 1
mouse 500 302 1
wait 1
mouse 502 304 1
wait 1
mouse 504 307 1
wait 1
mouse 506 309 1
wait 1
mouse 508 312 1
wait 1
mouse 510 313 1
wait 1
mouse 512 315 1
wait 1
mouse 514 317 1
wait 1
mouse 516 318 1
wait 1
mouse 518 319 1
wait 1
mouse 520 319 1
wait 1
mouse 522 320 1
wait 1
mouse 524 320 1
wait 1
mouse 526 320 1
wait 1
mouse 528 319 1
wait 1
mouse 530 319 1
wait 1
mouse 532 318 1
wait 1
mouse 534 317 1
wait 1
mouse 536 315 1
wait 1
mouse 538 314 1
wait 1
mouse 538 314 0
wait 2
mouse 600 440
wait 3
expect text 1 18 Pencil
shot t12-pencil.png
key q
wait 3
key y
wait 3
# Line: left button for the start, right for the end; a burst of lines in light green
key F2
wait 3
key D
wait 2
key C C C C C C C C C
wait 11
mouse 320 250 1
wait 1
mouse 520 250 2
wait 1
mouse 520 250 0
wait 2
mouse 320 250 1
wait 1
mouse 504 322 2
wait 1
mouse 504 322 0
wait 2
mouse 320 250 1
wait 1
mouse 461 384 2
wait 1
mouse 461 384 0
wait 2
mouse 320 250 1
wait 1
mouse 396 425 2
wait 1
mouse 396 425 0
wait 2
mouse 320 250 1
wait 1
mouse 320 440 2
wait 1
mouse 320 440 0
wait 2
mouse 320 250 1
wait 1
mouse 243 425 2
wait 1
mouse 243 425 0
wait 2
mouse 320 250 1
wait 1
mouse 178 384 2
wait 1
mouse 178 384 0
wait 2
mouse 320 250 1
wait 1
mouse 135 322 2
wait 1
mouse 135 322 0
wait 2
mouse 320 250 1
wait 1
mouse 120 250 2
wait 1
mouse 120 250 0
wait 2
mouse 320 250 1
wait 1
mouse 135 177 2
wait 1
mouse 135 177 0
wait 2
mouse 320 250 1
wait 1
mouse 178 115 2
wait 1
mouse 178 115 0
wait 2
mouse 320 250 1
wait 1
mouse 243 74 2
wait 1
mouse 243 74 0
wait 2
mouse 320 250 1
wait 1
mouse 319 60 2
wait 1
mouse 319 60 0
wait 2
mouse 320 250 1
wait 1
mouse 396 74 2
wait 1
mouse 396 74 0
wait 2
mouse 320 250 1
wait 1
mouse 461 115 2
wait 1
mouse 461 115 0
wait 2
mouse 320 250 1
wait 1
mouse 504 177 2
wait 1
mouse 504 177 0
wait 2
mouse 600 440
wait 3
expect text 1 18 Line
shot t12-line.png
key q
wait 3
key y
wait 3
# Circle: Up makes it larger, Right flatter; light cyan
key F3
wait 3
key D
wait 2
key C C C C C C C C C C
wait 12
key Up Up Up Up Up Up Up Up Up Up Up Up Up Up Up Up Up Up Up Up
key Up Up Up Up Up Up Up Up Up Up Up Up Up Up Up Up Up Up Up Up
key Up Up Up Up Up Up Up Up Up Up Up Up Up Up Up Up Up Up Up Up
key Up Up Up Up Up Up Up Up Up Up
wait 72
mouse 200 250 1
wait 1
mouse 200 250 0
wait 2
key Right Right Right Right Right
wait 7
mouse 450 250 1
wait 1
mouse 450 250 0
wait 2
key Down Down Down Down Down Down Down Down Down Down Down Down Down Down Down Down Down Down Down Down
key Down Down Down Down Down Down Down Down Down Down Down Down Down Down Down Down Down Down Down Down
wait 42
key Left Left Left Left Left
wait 7
key Right Right Right Right Right Right Right Right Right Right Right Right Right Right Right
wait 17
mouse 450 250 1
wait 1
mouse 450 250 0
wait 2
mouse 600 440
wait 3
expect text 1 18 Circle
shot t12-circle.png
key q
wait 3
key y
wait 3
# Fill: a box in light red, its colour picked with the right button as the border, then
# a left click inside floods it in light blue; a second fill in yellow fills the inner box
key F11
wait 3
key D
wait 2
key C C C C C C C C C C C
wait 13
mouse 150 120 1
wait 1
mouse 150 120 0
wait 1
mouse 490 400 2
wait 1
mouse 490 400 0
wait 2
mouse 250 200 1
wait 1
mouse 250 200 0
wait 1
mouse 390 320 2
wait 1
mouse 390 320 0
wait 2
key F4
wait 3
mouse 150 200 2
wait 1
mouse 150 200 0
wait 2
key D
wait 2
key C C C C C C C C
wait 10
mouse 200 160 1
wait 1
mouse 200 160 0
wait 2
key D
wait 2
key C C C C C C C C C C C C C
wait 15
mouse 320 260 1
wait 1
mouse 320 260 0
wait 2
mouse 600 440
wait 3
expect text 1 18 Fill
shot t12-fill.png
key q
wait 3
key y
wait 3
# Spray: Up widens it; light magenta, held down along a path
key F5
wait 3
key D
wait 2
key C C C C C C C C C C C C
wait 14
key Up Up Up Up Up Up Up Up Up Up Up Up Up Up Up Up Up Up Up Up
key Up Up Up Up Up
wait 27
mouse 120 250 1
wait 1
mouse 120 250 1
wait 1
mouse 120 250 1
wait 1
mouse 120 250 1
wait 1
mouse 121 251 1
wait 1
mouse 121 251 1
wait 1
mouse 121 251 1
wait 1
mouse 121 251 1
wait 1
mouse 122 252 1
wait 1
mouse 122 252 1
wait 1
mouse 122 252 1
wait 1
mouse 122 252 1
wait 1
mouse 123 254 1
wait 1
mouse 123 254 1
wait 1
mouse 123 254 1
wait 1
mouse 123 254 1
wait 1
mouse 124 255 1
wait 1
mouse 124 255 1
wait 1
mouse 124 255 1
wait 1
mouse 124 255 1
wait 1
mouse 125 256 1
wait 1
mouse 125 256 1
wait 1
mouse 125 256 1
wait 1
mouse 125 256 1
wait 1
mouse 126 257 1
wait 1
mouse 126 257 1
wait 1
mouse 126 257 1
wait 1
mouse 126 257 1
wait 1
mouse 127 258 1
wait 1
mouse 127 258 1
wait 1
mouse 127 258 1
wait 1
mouse 127 258 1
wait 1
mouse 128 260 1
wait 1
mouse 128 260 1
wait 1
mouse 128 260 1
wait 1
mouse 128 260 1
wait 1
mouse 129 261 1
wait 1
mouse 129 261 1
wait 1
mouse 129 261 1
wait 1
mouse 129 261 1
wait 1
mouse 130 262 1
wait 1
mouse 130 262 1
wait 1
mouse 130 262 1
wait 1
mouse 130 262 1
wait 1
mouse 131 263 1
wait 1
mouse 131 263 1
wait 1
mouse 131 263 1
wait 1
mouse 131 263 1
wait 1
mouse 132 264 1
wait 1
mouse 132 264 1
wait 1
mouse 132 264 1
wait 1
mouse 132 264 1
wait 1
mouse 133 265 1
wait 1
mouse 133 265 1
wait 1
mouse 133 265 1
wait 1
mouse 133 265 1
wait 1
mouse 134 267 1
wait 1
mouse 134 267 1
wait 1
mouse 134 267 1
wait 1
mouse 134 267 1
wait 1
mouse 135 268 1
wait 1
mouse 135 268 1
wait 1
mouse 135 268 1
wait 1
mouse 135 268 1
wait 1
mouse 136 269 1
wait 1
mouse 136 269 1
wait 1
mouse 136 269 1
wait 1
mouse 136 269 1
wait 1
mouse 137 270 1
wait 1
mouse 137 270 1
wait 1
mouse 137 270 1
wait 1
mouse 137 270 1
wait 1
mouse 138 271 1
wait 1
mouse 138 271 1
wait 1
mouse 138 271 1
wait 1
mouse 138 271 1
wait 1
mouse 139 272 1
wait 1
mouse 139 272 1
wait 1
mouse 139 272 1
wait 1
mouse 139 272 1
wait 1
mouse 140 273 1
wait 1
mouse 140 273 1
wait 1
mouse 140 273 1
wait 1
mouse 140 273 1
wait 1
mouse 141 274 1
wait 1
mouse 141 274 1
wait 1
mouse 141 274 1
wait 1
mouse 141 274 1
wait 1
mouse 142 276 1
wait 1
mouse 142 276 1
wait 1
mouse 142 276 1
wait 1
mouse 142 276 1
wait 1
mouse 143 277 1
wait 1
mouse 143 277 1
wait 1
mouse 143 277 1
wait 1
mouse 143 277 1
wait 1
mouse 144 278 1
wait 1
mouse 144 278 1
wait 1
mouse 144 278 1
wait 1
mouse 144 278 1
wait 1
mouse 145 279 1
wait 1
mouse 145 279 1
wait 1
mouse 145 279 1
wait 1
mouse 145 279 1
wait 1
mouse 146 280 1
wait 1
mouse 146 280 1
wait 1
mouse 146 280 1
wait 1
mouse 146 280 1
wait 1
mouse 147 281 1
wait 1
mouse 147 281 1
wait 1
mouse 147 281 1
wait 1
mouse 147 281 1
wait 1
mouse 148 282 1
wait 1
mouse 148 282 1
wait 1
mouse 148 282 1
wait 1
mouse 148 282 1
wait 1
mouse 149 283 1
wait 1
mouse 149 283 1
wait 1
mouse 149 283 1
wait 1
mouse 149 283 1
wait 1
mouse 150 284 1
wait 1
mouse 150 284 1
wait 1
mouse 150 284 1
wait 1
mouse 150 284 1
wait 1
mouse 151 285 1
wait 1
mouse 151 285 1
wait 1
mouse 151 285 1
wait 1
mouse 151 285 1
wait 1
mouse 152 286 1
wait 1
mouse 152 286 1
wait 1
mouse 152 286 1
wait 1
mouse 152 286 1
wait 1
mouse 153 287 1
wait 1
mouse 153 287 1
wait 1
mouse 153 287 1
wait 1
mouse 153 287 1
wait 1
mouse 154 288 1
wait 1
mouse 154 288 1
wait 1
mouse 154 288 1
wait 1
mouse 154 288 1
wait 1
mouse 155 289 1
wait 1
mouse 155 289 1
wait 1
mouse 155 289 1
wait 1
mouse 155 289 1
wait 1
mouse 156 290 1
wait 1
mouse 156 290 1
wait 1
mouse 156 290 1
wait 1
mouse 156 290 1
wait 1
mouse 157 290 1
wait 1
mouse 157 290 1
wait 1
mouse 157 290 1
wait 1
mouse 157 290 1
wait 1
mouse 158 291 1
wait 1
mouse 158 291 1
wait 1
mouse 158 291 1
wait 1
mouse 158 291 1
wait 1
mouse 159 292 1
wait 1
mouse 159 292 1
wait 1
mouse 159 292 1
wait 1
mouse 159 292 1
wait 1
mouse 160 293 1
wait 1
mouse 160 293 1
wait 1
mouse 160 293 1
wait 1
mouse 160 293 1
wait 1
mouse 161 294 1
wait 1
mouse 161 294 1
wait 1
mouse 161 294 1
wait 1
mouse 161 294 1
wait 1
mouse 162 295 1
wait 1
mouse 162 295 1
wait 1
mouse 162 295 1
wait 1
mouse 162 295 1
wait 1
mouse 163 295 1
wait 1
mouse 163 295 1
wait 1
mouse 163 295 1
wait 1
mouse 163 295 1
wait 1
mouse 164 296 1
wait 1
mouse 164 296 1
wait 1
mouse 164 296 1
wait 1
mouse 164 296 1
wait 1
mouse 165 297 1
wait 1
mouse 165 297 1
wait 1
mouse 165 297 1
wait 1
mouse 165 297 1
wait 1
mouse 166 298 1
wait 1
mouse 166 298 1
wait 1
mouse 166 298 1
wait 1
mouse 166 298 1
wait 1
mouse 167 298 1
wait 1
mouse 167 298 1
wait 1
mouse 167 298 1
wait 1
mouse 167 298 1
wait 1
mouse 168 299 1
wait 1
mouse 168 299 1
wait 1
mouse 168 299 1
wait 1
mouse 168 299 1
wait 1
mouse 169 300 1
wait 1
mouse 169 300 1
wait 1
mouse 169 300 1
wait 1
mouse 169 300 1
wait 1
mouse 170 300 1
wait 1
mouse 170 300 1
wait 1
mouse 170 300 1
wait 1
mouse 170 300 1
wait 1
mouse 171 301 1
wait 1
mouse 171 301 1
wait 1
mouse 171 301 1
wait 1
mouse 171 301 1
wait 1
mouse 172 302 1
wait 1
mouse 172 302 1
wait 1
mouse 172 302 1
wait 1
mouse 172 302 1
wait 1
mouse 173 302 1
wait 1
mouse 173 302 1
wait 1
mouse 173 302 1
wait 1
mouse 173 302 1
wait 1
mouse 174 303 1
wait 1
mouse 174 303 1
wait 1
mouse 174 303 1
wait 1
mouse 174 303 1
wait 1
mouse 175 303 1
wait 1
mouse 175 303 1
wait 1
mouse 175 303 1
wait 1
mouse 175 303 1
wait 1
mouse 176 304 1
wait 1
mouse 176 304 1
wait 1
mouse 176 304 1
wait 1
mouse 176 304 1
wait 1
mouse 177 305 1
wait 1
mouse 177 305 1
wait 1
mouse 177 305 1
wait 1
mouse 177 305 1
wait 1
mouse 178 305 1
wait 1
mouse 178 305 1
wait 1
mouse 178 305 1
wait 1
mouse 178 305 1
wait 1
mouse 179 305 1
wait 1
mouse 179 305 1
wait 1
mouse 179 305 1
wait 1
mouse 179 305 1
wait 1
mouse 180 306 1
wait 1
mouse 180 306 1
wait 1
mouse 180 306 1
wait 1
mouse 180 306 1
wait 1
mouse 181 306 1
wait 1
mouse 181 306 1
wait 1
mouse 181 306 1
wait 1
mouse 181 306 1
wait 1
mouse 182 307 1
wait 1
mouse 182 307 1
wait 1
mouse 182 307 1
wait 1
mouse 182 307 1
wait 1
mouse 183 307 1
wait 1
mouse 183 307 1
wait 1
mouse 183 307 1
wait 1
mouse 183 307 1
wait 1
mouse 184 307 1
wait 1
mouse 184 307 1
wait 1
mouse 184 307 1
wait 1
mouse 184 307 1
wait 1
mouse 185 308 1
wait 1
mouse 185 308 1
wait 1
mouse 185 308 1
wait 1
mouse 185 308 1
wait 1
mouse 186 308 1
wait 1
mouse 186 308 1
wait 1
mouse 186 308 1
wait 1
mouse 186 308 1
wait 1
mouse 187 308 1
wait 1
mouse 187 308 1
wait 1
mouse 187 308 1
wait 1
mouse 187 308 1
wait 1
mouse 188 309 1
wait 1
mouse 188 309 1
wait 1
mouse 188 309 1
wait 1
mouse 188 309 1
wait 1
mouse 189 309 1
wait 1
mouse 189 309 1
wait 1
mouse 189 309 1
wait 1
mouse 189 309 1
wait 1
mouse 190 309 1
wait 1
mouse 190 309 1
wait 1
mouse 190 309 1
wait 1
mouse 190 309 1
wait 1
mouse 191 309 1
wait 1
mouse 191 309 1
wait 1
mouse 191 309 1
wait 1
mouse 191 309 1
wait 1
mouse 192 309 1
wait 1
mouse 192 309 1
wait 1
mouse 192 309 1
wait 1
mouse 192 309 1
wait 1
mouse 193 310 1
wait 1
mouse 193 310 1
wait 1
mouse 193 310 1
wait 1
mouse 193 310 1
wait 1
mouse 194 310 1
wait 1
mouse 194 310 1
wait 1
mouse 194 310 1
wait 1
mouse 194 310 1
wait 1
mouse 195 310 1
wait 1
mouse 195 310 1
wait 1
mouse 195 310 1
wait 1
mouse 195 310 1
wait 1
mouse 196 310 1
wait 1
mouse 196 310 1
wait 1
mouse 196 310 1
wait 1
mouse 196 310 1
wait 1
mouse 197 310 1
wait 1
mouse 197 310 1
wait 1
mouse 197 310 1
wait 1
mouse 197 310 1
wait 1
mouse 198 310 1
wait 1
mouse 198 310 1
wait 1
mouse 198 310 1
wait 1
mouse 198 310 1
wait 1
mouse 199 310 1
wait 1
mouse 199 310 1
wait 1
mouse 199 310 1
wait 1
mouse 199 310 1
wait 1
mouse 200 310 1
wait 1
mouse 200 310 1
wait 1
mouse 200 310 1
wait 1
mouse 200 310 1
wait 1
mouse 201 310 1
wait 1
mouse 201 310 1
wait 1
mouse 201 310 1
wait 1
mouse 201 310 1
wait 1
mouse 202 310 1
wait 1
mouse 202 310 1
wait 1
mouse 202 310 1
wait 1
mouse 202 310 1
wait 1
mouse 203 310 1
wait 1
mouse 203 310 1
wait 1
mouse 203 310 1
wait 1
mouse 203 310 1
wait 1
mouse 204 310 1
wait 1
mouse 204 310 1
wait 1
mouse 204 310 1
wait 1
mouse 204 310 1
wait 1
mouse 205 309 1
wait 1
mouse 205 309 1
wait 1
mouse 205 309 1
wait 1
mouse 205 309 1
wait 1
mouse 206 309 1
wait 1
mouse 206 309 1
wait 1
mouse 206 309 1
wait 1
mouse 206 309 1
wait 1
mouse 207 309 1
wait 1
mouse 207 309 1
wait 1
mouse 207 309 1
wait 1
mouse 207 309 1
wait 1
mouse 208 309 1
wait 1
mouse 208 309 1
wait 1
mouse 208 309 1
wait 1
mouse 208 309 1
wait 1
mouse 209 309 1
wait 1
mouse 209 309 1
wait 1
mouse 209 309 1
wait 1
mouse 209 309 1
wait 1
mouse 210 308 1
wait 1
mouse 210 308 1
wait 1
mouse 210 308 1
wait 1
mouse 210 308 1
wait 1
mouse 211 308 1
wait 1
mouse 211 308 1
wait 1
mouse 211 308 1
wait 1
mouse 211 308 1
wait 1
mouse 212 308 1
wait 1
mouse 212 308 1
wait 1
mouse 212 308 1
wait 1
mouse 212 308 1
wait 1
mouse 213 308 1
wait 1
mouse 213 308 1
wait 1
mouse 213 308 1
wait 1
mouse 213 308 1
wait 1
mouse 214 307 1
wait 1
mouse 214 307 1
wait 1
mouse 214 307 1
wait 1
mouse 214 307 1
wait 1
mouse 215 307 1
wait 1
mouse 215 307 1
wait 1
mouse 215 307 1
wait 1
mouse 215 307 1
wait 1
mouse 216 306 1
wait 1
mouse 216 306 1
wait 1
mouse 216 306 1
wait 1
mouse 216 306 1
wait 1
mouse 217 306 1
wait 1
mouse 217 306 1
wait 1
mouse 217 306 1
wait 1
mouse 217 306 1
wait 1
mouse 218 306 1
wait 1
mouse 218 306 1
wait 1
mouse 218 306 1
wait 1
mouse 218 306 1
wait 1
mouse 219 305 1
wait 1
mouse 219 305 1
wait 1
mouse 219 305 1
wait 1
mouse 219 305 1
wait 1
mouse 220 305 1
wait 1
mouse 220 305 1
wait 1
mouse 220 305 1
wait 1
mouse 220 305 1
wait 1
mouse 221 304 1
wait 1
mouse 221 304 1
wait 1
mouse 221 304 1
wait 1
mouse 221 304 1
wait 1
mouse 222 304 1
wait 1
mouse 222 304 1
wait 1
mouse 222 304 1
wait 1
mouse 222 304 1
wait 1
mouse 223 303 1
wait 1
mouse 223 303 1
wait 1
mouse 223 303 1
wait 1
mouse 223 303 1
wait 1
mouse 224 302 1
wait 1
mouse 224 302 1
wait 1
mouse 224 302 1
wait 1
mouse 224 302 1
wait 1
mouse 225 302 1
wait 1
mouse 225 302 1
wait 1
mouse 225 302 1
wait 1
mouse 225 302 1
wait 1
mouse 226 301 1
wait 1
mouse 226 301 1
wait 1
mouse 226 301 1
wait 1
mouse 226 301 1
wait 1
mouse 227 301 1
wait 1
mouse 227 301 1
wait 1
mouse 227 301 1
wait 1
mouse 227 301 1
wait 1
mouse 228 300 1
wait 1
mouse 228 300 1
wait 1
mouse 228 300 1
wait 1
mouse 228 300 1
wait 1
mouse 229 299 1
wait 1
mouse 229 299 1
wait 1
mouse 229 299 1
wait 1
mouse 229 299 1
wait 1
mouse 230 299 1
wait 1
mouse 230 299 1
wait 1
mouse 230 299 1
wait 1
mouse 230 299 1
wait 1
mouse 231 298 1
wait 1
mouse 231 298 1
wait 1
mouse 231 298 1
wait 1
mouse 231 298 1
wait 1
mouse 232 297 1
wait 1
mouse 232 297 1
wait 1
mouse 232 297 1
wait 1
mouse 232 297 1
wait 1
mouse 233 296 1
wait 1
mouse 233 296 1
wait 1
mouse 233 296 1
wait 1
mouse 233 296 1
wait 1
mouse 234 296 1
wait 1
mouse 234 296 1
wait 1
mouse 234 296 1
wait 1
mouse 234 296 1
wait 1
mouse 235 295 1
wait 1
mouse 235 295 1
wait 1
mouse 235 295 1
wait 1
mouse 235 295 1
wait 1
mouse 236 294 1
wait 1
mouse 236 294 1
wait 1
mouse 236 294 1
wait 1
mouse 236 294 1
wait 1
mouse 237 293 1
wait 1
mouse 237 293 1
wait 1
mouse 237 293 1
wait 1
mouse 237 293 1
wait 1
mouse 238 292 1
wait 1
mouse 238 292 1
wait 1
mouse 238 292 1
wait 1
mouse 238 292 1
wait 1
mouse 239 291 1
wait 1
mouse 239 291 1
wait 1
mouse 239 291 1
wait 1
mouse 239 291 1
wait 1
mouse 240 291 1
wait 1
mouse 240 291 1
wait 1
mouse 240 291 1
wait 1
mouse 240 291 1
wait 1
mouse 241 290 1
wait 1
mouse 241 290 1
wait 1
mouse 241 290 1
wait 1
mouse 241 290 1
wait 1
mouse 242 289 1
wait 1
mouse 242 289 1
wait 1
mouse 242 289 1
wait 1
mouse 242 289 1
wait 1
mouse 243 288 1
wait 1
mouse 243 288 1
wait 1
mouse 243 288 1
wait 1
mouse 243 288 1
wait 1
mouse 244 287 1
wait 1
mouse 244 287 1
wait 1
mouse 244 287 1
wait 1
mouse 244 287 1
wait 1
mouse 245 286 1
wait 1
mouse 245 286 1
wait 1
mouse 245 286 1
wait 1
mouse 245 286 1
wait 1
mouse 246 285 1
wait 1
mouse 246 285 1
wait 1
mouse 246 285 1
wait 1
mouse 246 285 1
wait 1
mouse 247 284 1
wait 1
mouse 247 284 1
wait 1
mouse 247 284 1
wait 1
mouse 247 284 1
wait 1
mouse 248 283 1
wait 1
mouse 248 283 1
wait 1
mouse 248 283 1
wait 1
mouse 248 283 1
wait 1
mouse 249 282 1
wait 1
mouse 249 282 1
wait 1
mouse 249 282 1
wait 1
mouse 249 282 1
wait 1
mouse 250 281 1
wait 1
mouse 250 281 1
wait 1
mouse 250 281 1
wait 1
mouse 250 281 1
wait 1
mouse 251 280 1
wait 1
mouse 251 280 1
wait 1
mouse 251 280 1
wait 1
mouse 251 280 1
wait 1
mouse 252 279 1
wait 1
mouse 252 279 1
wait 1
mouse 252 279 1
wait 1
mouse 252 279 1
wait 1
mouse 253 278 1
wait 1
mouse 253 278 1
wait 1
mouse 253 278 1
wait 1
mouse 253 278 1
wait 1
mouse 254 277 1
wait 1
mouse 254 277 1
wait 1
mouse 254 277 1
wait 1
mouse 254 277 1
wait 1
mouse 255 276 1
wait 1
mouse 255 276 1
wait 1
mouse 255 276 1
wait 1
mouse 255 276 1
wait 1
mouse 256 275 1
wait 1
mouse 256 275 1
wait 1
mouse 256 275 1
wait 1
mouse 256 275 1
wait 1
mouse 257 273 1
wait 1
mouse 257 273 1
wait 1
mouse 257 273 1
wait 1
mouse 257 273 1
wait 1
mouse 258 272 1
wait 1
mouse 258 272 1
wait 1
mouse 258 272 1
wait 1
mouse 258 272 1
wait 1
mouse 259 271 1
wait 1
mouse 259 271 1
wait 1
mouse 259 271 1
wait 1
mouse 259 271 1
wait 1
mouse 260 270 1
wait 1
mouse 260 270 1
wait 1
mouse 260 270 1
wait 1
mouse 260 270 1
wait 1
mouse 261 269 1
wait 1
mouse 261 269 1
wait 1
mouse 261 269 1
wait 1
mouse 261 269 1
wait 1
mouse 262 268 1
wait 1
mouse 262 268 1
wait 1
mouse 262 268 1
wait 1
mouse 262 268 1
wait 1
mouse 263 267 1
wait 1
mouse 263 267 1
wait 1
mouse 263 267 1
wait 1
mouse 263 267 1
wait 1
mouse 264 266 1
wait 1
mouse 264 266 1
wait 1
mouse 264 266 1
wait 1
mouse 264 266 1
wait 1
mouse 265 264 1
wait 1
mouse 265 264 1
wait 1
mouse 265 264 1
wait 1
mouse 265 264 1
wait 1
mouse 266 263 1
wait 1
mouse 266 263 1
wait 1
mouse 266 263 1
wait 1
mouse 266 263 1
wait 1
mouse 267 262 1
wait 1
mouse 267 262 1
wait 1
mouse 267 262 1
wait 1
mouse 267 262 1
wait 1
mouse 268 261 1
wait 1
mouse 268 261 1
wait 1
mouse 268 261 1
wait 1
mouse 268 261 1
wait 1
mouse 269 260 1
wait 1
mouse 269 260 1
wait 1
mouse 269 260 1
wait 1
mouse 269 260 1
wait 1
mouse 270 258 1
wait 1
mouse 270 258 1
wait 1
mouse 270 258 1
wait 1
mouse 270 258 1
wait 1
mouse 271 257 1
wait 1
mouse 271 257 1
wait 1
mouse 271 257 1
wait 1
mouse 271 257 1
wait 1
mouse 272 256 1
wait 1
mouse 272 256 1
wait 1
mouse 272 256 1
wait 1
mouse 272 256 1
wait 1
mouse 273 255 1
wait 1
mouse 273 255 1
wait 1
mouse 273 255 1
wait 1
mouse 273 255 1
wait 1
mouse 274 254 1
wait 1
mouse 274 254 1
wait 1
mouse 274 254 1
wait 1
mouse 274 254 1
wait 1
mouse 275 252 1
wait 1
mouse 275 252 1
wait 1
mouse 275 252 1
wait 1
mouse 275 252 1
wait 1
mouse 276 251 1
wait 1
mouse 276 251 1
wait 1
mouse 276 251 1
wait 1
mouse 276 251 1
wait 1
mouse 277 250 1
wait 1
mouse 277 250 1
wait 1
mouse 277 250 1
wait 1
mouse 277 250 1
wait 1
mouse 278 249 1
wait 1
mouse 278 249 1
wait 1
mouse 278 249 1
wait 1
mouse 278 249 1
wait 1
mouse 279 248 1
wait 1
mouse 279 248 1
wait 1
mouse 279 248 1
wait 1
mouse 279 248 1
wait 1
mouse 280 246 1
wait 1
mouse 280 246 1
wait 1
mouse 280 246 1
wait 1
mouse 280 246 1
wait 1
mouse 281 245 1
wait 1
mouse 281 245 1
wait 1
mouse 281 245 1
wait 1
mouse 281 245 1
wait 1
mouse 282 244 1
wait 1
mouse 282 244 1
wait 1
mouse 282 244 1
wait 1
mouse 282 244 1
wait 1
mouse 283 243 1
wait 1
mouse 283 243 1
wait 1
mouse 283 243 1
wait 1
mouse 283 243 1
wait 1
mouse 284 242 1
wait 1
mouse 284 242 1
wait 1
mouse 284 242 1
wait 1
mouse 284 242 1
wait 1
mouse 285 241 1
wait 1
mouse 285 241 1
wait 1
mouse 285 241 1
wait 1
mouse 285 241 1
wait 1
mouse 286 239 1
wait 1
mouse 286 239 1
wait 1
mouse 286 239 1
wait 1
mouse 286 239 1
wait 1
mouse 287 238 1
wait 1
mouse 287 238 1
wait 1
mouse 287 238 1
wait 1
mouse 287 238 1
wait 1
mouse 288 237 1
wait 1
mouse 288 237 1
wait 1
mouse 288 237 1
wait 1
mouse 288 237 1
wait 1
mouse 289 236 1
wait 1
mouse 289 236 1
wait 1
mouse 289 236 1
wait 1
mouse 289 236 1
wait 1
mouse 290 235 1
wait 1
mouse 290 235 1
wait 1
mouse 290 235 1
wait 1
mouse 290 235 1
wait 1
mouse 291 234 1
wait 1
mouse 291 234 1
wait 1
mouse 291 234 1
wait 1
mouse 291 234 1
wait 1
mouse 292 232 1
wait 1
mouse 292 232 1
wait 1
mouse 292 232 1
wait 1
mouse 292 232 1
wait 1
mouse 293 231 1
wait 1
mouse 293 231 1
wait 1
mouse 293 231 1
wait 1
mouse 293 231 1
wait 1
mouse 294 230 1
wait 1
mouse 294 230 1
wait 1
mouse 294 230 1
wait 1
mouse 294 230 1
wait 1
mouse 295 229 1
wait 1
mouse 295 229 1
wait 1
mouse 295 229 1
wait 1
mouse 295 229 1
wait 1
mouse 296 228 1
wait 1
mouse 296 228 1
wait 1
mouse 296 228 1
wait 1
mouse 296 228 1
wait 1
mouse 297 227 1
wait 1
mouse 297 227 1
wait 1
mouse 297 227 1
wait 1
mouse 297 227 1
wait 1
mouse 298 226 1
wait 1
mouse 298 226 1
wait 1
mouse 298 226 1
wait 1
mouse 298 226 1
wait 1
mouse 299 225 1
wait 1
mouse 299 225 1
wait 1
mouse 299 225 1
wait 1
mouse 299 225 1
wait 1
mouse 300 223 1
wait 1
mouse 300 223 1
wait 1
mouse 300 223 1
wait 1
mouse 300 223 1
wait 1
mouse 301 222 1
wait 1
mouse 301 222 1
wait 1
mouse 301 222 1
wait 1
mouse 301 222 1
wait 1
mouse 302 221 1
wait 1
mouse 302 221 1
wait 1
mouse 302 221 1
wait 1
mouse 302 221 1
wait 1
mouse 303 220 1
wait 1
mouse 303 220 1
wait 1
mouse 303 220 1
wait 1
mouse 303 220 1
wait 1
mouse 304 219 1
wait 1
mouse 304 219 1
wait 1
mouse 304 219 1
wait 1
mouse 304 219 1
wait 1
mouse 305 218 1
wait 1
mouse 305 218 1
wait 1
mouse 305 218 1
wait 1
mouse 305 218 1
wait 1
mouse 306 217 1
wait 1
mouse 306 217 1
wait 1
mouse 306 217 1
wait 1
mouse 306 217 1
wait 1
mouse 307 216 1
wait 1
mouse 307 216 1
wait 1
mouse 307 216 1
wait 1
mouse 307 216 1
wait 1
mouse 308 215 1
wait 1
mouse 308 215 1
wait 1
mouse 308 215 1
wait 1
mouse 308 215 1
wait 1
mouse 309 214 1
wait 1
mouse 309 214 1
wait 1
mouse 309 214 1
wait 1
mouse 309 214 1
wait 1
mouse 310 213 1
wait 1
mouse 310 213 1
wait 1
mouse 310 213 1
wait 1
mouse 310 213 1
wait 1
mouse 311 212 1
wait 1
mouse 311 212 1
wait 1
mouse 311 212 1
wait 1
mouse 311 212 1
wait 1
mouse 312 211 1
wait 1
mouse 312 211 1
wait 1
mouse 312 211 1
wait 1
mouse 312 211 1
wait 1
mouse 313 211 1
wait 1
mouse 313 211 1
wait 1
mouse 313 211 1
wait 1
mouse 313 211 1
wait 1
mouse 314 210 1
wait 1
mouse 314 210 1
wait 1
mouse 314 210 1
wait 1
mouse 314 210 1
wait 1
mouse 315 209 1
wait 1
mouse 315 209 1
wait 1
mouse 315 209 1
wait 1
mouse 315 209 1
wait 1
mouse 316 208 1
wait 1
mouse 316 208 1
wait 1
mouse 316 208 1
wait 1
mouse 316 208 1
wait 1
mouse 317 207 1
wait 1
mouse 317 207 1
wait 1
mouse 317 207 1
wait 1
mouse 317 207 1
wait 1
mouse 318 206 1
wait 1
mouse 318 206 1
wait 1
mouse 318 206 1
wait 1
mouse 318 206 1
wait 1
mouse 319 205 1
wait 1
mouse 319 205 1
wait 1
mouse 319 205 1
wait 1
mouse 319 205 1
wait 1
mouse 320 205 1
wait 1
mouse 320 205 1
wait 1
mouse 320 205 1
wait 1
mouse 320 205 1
wait 1
mouse 321 204 1
wait 1
mouse 321 204 1
wait 1
mouse 321 204 1
wait 1
mouse 321 204 1
wait 1
mouse 322 203 1
wait 1
mouse 322 203 1
wait 1
mouse 322 203 1
wait 1
mouse 322 203 1
wait 1
mouse 323 202 1
wait 1
mouse 323 202 1
wait 1
mouse 323 202 1
wait 1
mouse 323 202 1
wait 1
mouse 324 202 1
wait 1
mouse 324 202 1
wait 1
mouse 324 202 1
wait 1
mouse 324 202 1
wait 1
mouse 325 201 1
wait 1
mouse 325 201 1
wait 1
mouse 325 201 1
wait 1
mouse 325 201 1
wait 1
mouse 326 200 1
wait 1
mouse 326 200 1
wait 1
mouse 326 200 1
wait 1
mouse 326 200 1
wait 1
mouse 327 200 1
wait 1
mouse 327 200 1
wait 1
mouse 327 200 1
wait 1
mouse 327 200 1
wait 1
mouse 328 199 1
wait 1
mouse 328 199 1
wait 1
mouse 328 199 1
wait 1
mouse 328 199 1
wait 1
mouse 329 198 1
wait 1
mouse 329 198 1
wait 1
mouse 329 198 1
wait 1
mouse 329 198 1
wait 1
mouse 330 198 1
wait 1
mouse 330 198 1
wait 1
mouse 330 198 1
wait 1
mouse 330 198 1
wait 1
mouse 331 197 1
wait 1
mouse 331 197 1
wait 1
mouse 331 197 1
wait 1
mouse 331 197 1
wait 1
mouse 332 197 1
wait 1
mouse 332 197 1
wait 1
mouse 332 197 1
wait 1
mouse 332 197 1
wait 1
mouse 333 196 1
wait 1
mouse 333 196 1
wait 1
mouse 333 196 1
wait 1
mouse 333 196 1
wait 1
mouse 334 196 1
wait 1
mouse 334 196 1
wait 1
mouse 334 196 1
wait 1
mouse 334 196 1
wait 1
mouse 335 195 1
wait 1
mouse 335 195 1
wait 1
mouse 335 195 1
wait 1
mouse 335 195 1
wait 1
mouse 336 195 1
wait 1
mouse 336 195 1
wait 1
mouse 336 195 1
wait 1
mouse 336 195 1
wait 1
mouse 337 194 1
wait 1
mouse 337 194 1
wait 1
mouse 337 194 1
wait 1
mouse 337 194 1
wait 1
mouse 338 194 1
wait 1
mouse 338 194 1
wait 1
mouse 338 194 1
wait 1
mouse 338 194 1
wait 1
mouse 339 193 1
wait 1
mouse 339 193 1
wait 1
mouse 339 193 1
wait 1
mouse 339 193 1
wait 1
mouse 340 193 1
wait 1
mouse 340 193 1
wait 1
mouse 340 193 1
wait 1
mouse 340 193 1
wait 1
mouse 341 193 1
wait 1
mouse 341 193 1
wait 1
mouse 341 193 1
wait 1
mouse 341 193 1
wait 1
mouse 342 192 1
wait 1
mouse 342 192 1
wait 1
mouse 342 192 1
wait 1
mouse 342 192 1
wait 1
mouse 343 192 1
wait 1
mouse 343 192 1
wait 1
mouse 343 192 1
wait 1
mouse 343 192 1
wait 1
mouse 344 192 1
wait 1
mouse 344 192 1
wait 1
mouse 344 192 1
wait 1
mouse 344 192 1
wait 1
mouse 345 191 1
wait 1
mouse 345 191 1
wait 1
mouse 345 191 1
wait 1
mouse 345 191 1
wait 1
mouse 346 191 1
wait 1
mouse 346 191 1
wait 1
mouse 346 191 1
wait 1
mouse 346 191 1
wait 1
mouse 347 191 1
wait 1
mouse 347 191 1
wait 1
mouse 347 191 1
wait 1
mouse 347 191 1
wait 1
mouse 348 191 1
wait 1
mouse 348 191 1
wait 1
mouse 348 191 1
wait 1
mouse 348 191 1
wait 1
mouse 349 191 1
wait 1
mouse 349 191 1
wait 1
mouse 349 191 1
wait 1
mouse 349 191 1
wait 1
mouse 350 190 1
wait 1
mouse 350 190 1
wait 1
mouse 350 190 1
wait 1
mouse 350 190 1
wait 1
mouse 351 190 1
wait 1
mouse 351 190 1
wait 1
mouse 351 190 1
wait 1
mouse 351 190 1
wait 1
mouse 352 190 1
wait 1
mouse 352 190 1
wait 1
mouse 352 190 1
wait 1
mouse 352 190 1
wait 1
mouse 353 190 1
wait 1
mouse 353 190 1
wait 1
mouse 353 190 1
wait 1
mouse 353 190 1
wait 1
mouse 354 190 1
wait 1
mouse 354 190 1
wait 1
mouse 354 190 1
wait 1
mouse 354 190 1
wait 1
mouse 355 190 1
wait 1
mouse 355 190 1
wait 1
mouse 355 190 1
wait 1
mouse 355 190 1
wait 1
mouse 356 190 1
wait 1
mouse 356 190 1
wait 1
mouse 356 190 1
wait 1
mouse 356 190 1
wait 1
mouse 357 190 1
wait 1
mouse 357 190 1
wait 1
mouse 357 190 1
wait 1
mouse 357 190 1
wait 1
mouse 358 190 1
wait 1
mouse 358 190 1
wait 1
mouse 358 190 1
wait 1
mouse 358 190 1
wait 1
mouse 359 190 1
wait 1
mouse 359 190 1
wait 1
mouse 359 190 1
wait 1
mouse 359 190 1
wait 1
mouse 360 190 1
wait 1
mouse 360 190 1
wait 1
mouse 360 190 1
wait 1
mouse 360 190 1
wait 1
mouse 361 190 1
wait 1
mouse 361 190 1
wait 1
mouse 361 190 1
wait 1
mouse 361 190 1
wait 1
mouse 362 190 1
wait 1
mouse 362 190 1
wait 1
mouse 362 190 1
wait 1
mouse 362 190 1
wait 1
mouse 363 191 1
wait 1
mouse 363 191 1
wait 1
mouse 363 191 1
wait 1
mouse 363 191 1
wait 1
mouse 364 191 1
wait 1
mouse 364 191 1
wait 1
mouse 364 191 1
wait 1
mouse 364 191 1
wait 1
mouse 365 191 1
wait 1
mouse 365 191 1
wait 1
mouse 365 191 1
wait 1
mouse 365 191 1
wait 1
mouse 366 191 1
wait 1
mouse 366 191 1
wait 1
mouse 366 191 1
wait 1
mouse 366 191 1
wait 1
mouse 367 192 1
wait 1
mouse 367 192 1
wait 1
mouse 367 192 1
wait 1
mouse 367 192 1
wait 1
mouse 368 192 1
wait 1
mouse 368 192 1
wait 1
mouse 368 192 1
wait 1
mouse 368 192 1
wait 1
mouse 369 192 1
wait 1
mouse 369 192 1
wait 1
mouse 369 192 1
wait 1
mouse 369 192 1
wait 1
mouse 370 192 1
wait 1
mouse 370 192 1
wait 1
mouse 370 192 1
wait 1
mouse 370 192 1
wait 1
mouse 371 193 1
wait 1
mouse 371 193 1
wait 1
mouse 371 193 1
wait 1
mouse 371 193 1
wait 1
mouse 372 193 1
wait 1
mouse 372 193 1
wait 1
mouse 372 193 1
wait 1
mouse 372 193 1
wait 1
mouse 373 194 1
wait 1
mouse 373 194 1
wait 1
mouse 373 194 1
wait 1
mouse 373 194 1
wait 1
mouse 374 194 1
wait 1
mouse 374 194 1
wait 1
mouse 374 194 1
wait 1
mouse 374 194 1
wait 1
mouse 375 194 1
wait 1
mouse 375 194 1
wait 1
mouse 375 194 1
wait 1
mouse 375 194 1
wait 1
mouse 376 195 1
wait 1
mouse 376 195 1
wait 1
mouse 376 195 1
wait 1
mouse 376 195 1
wait 1
mouse 377 195 1
wait 1
mouse 377 195 1
wait 1
mouse 377 195 1
wait 1
mouse 377 195 1
wait 1
mouse 378 196 1
wait 1
mouse 378 196 1
wait 1
mouse 378 196 1
wait 1
mouse 378 196 1
wait 1
mouse 379 196 1
wait 1
mouse 379 196 1
wait 1
mouse 379 196 1
wait 1
mouse 379 196 1
wait 1
mouse 380 197 1
wait 1
mouse 380 197 1
wait 1
mouse 380 197 1
wait 1
mouse 380 197 1
wait 1
mouse 381 198 1
wait 1
mouse 381 198 1
wait 1
mouse 381 198 1
wait 1
mouse 381 198 1
wait 1
mouse 382 198 1
wait 1
mouse 382 198 1
wait 1
mouse 382 198 1
wait 1
mouse 382 198 1
wait 1
mouse 383 199 1
wait 1
mouse 383 199 1
wait 1
mouse 383 199 1
wait 1
mouse 383 199 1
wait 1
mouse 384 199 1
wait 1
mouse 384 199 1
wait 1
mouse 384 199 1
wait 1
mouse 384 199 1
wait 1
mouse 385 200 1
wait 1
mouse 385 200 1
wait 1
mouse 385 200 1
wait 1
mouse 385 200 1
wait 1
mouse 386 201 1
wait 1
mouse 386 201 1
wait 1
mouse 386 201 1
wait 1
mouse 386 201 1
wait 1
mouse 387 201 1
wait 1
mouse 387 201 1
wait 1
mouse 387 201 1
wait 1
mouse 387 201 1
wait 1
mouse 388 202 1
wait 1
mouse 388 202 1
wait 1
mouse 388 202 1
wait 1
mouse 388 202 1
wait 1
mouse 389 203 1
wait 1
mouse 389 203 1
wait 1
mouse 389 203 1
wait 1
mouse 389 203 1
wait 1
mouse 390 204 1
wait 1
mouse 390 204 1
wait 1
mouse 390 204 1
wait 1
mouse 390 204 1
wait 1
mouse 391 204 1
wait 1
mouse 391 204 1
wait 1
mouse 391 204 1
wait 1
mouse 391 204 1
wait 1
mouse 392 205 1
wait 1
mouse 392 205 1
wait 1
mouse 392 205 1
wait 1
mouse 392 205 1
wait 1
mouse 393 206 1
wait 1
mouse 393 206 1
wait 1
mouse 393 206 1
wait 1
mouse 393 206 1
wait 1
mouse 394 207 1
wait 1
mouse 394 207 1
wait 1
mouse 394 207 1
wait 1
mouse 394 207 1
wait 1
mouse 395 208 1
wait 1
mouse 395 208 1
wait 1
mouse 395 208 1
wait 1
mouse 395 208 1
wait 1
mouse 396 209 1
wait 1
mouse 396 209 1
wait 1
mouse 396 209 1
wait 1
mouse 396 209 1
wait 1
mouse 397 209 1
wait 1
mouse 397 209 1
wait 1
mouse 397 209 1
wait 1
mouse 397 209 1
wait 1
mouse 398 210 1
wait 1
mouse 398 210 1
wait 1
mouse 398 210 1
wait 1
mouse 398 210 1
wait 1
mouse 399 211 1
wait 1
mouse 399 211 1
wait 1
mouse 399 211 1
wait 1
mouse 399 211 1
wait 1
mouse 400 212 1
wait 1
mouse 400 212 1
wait 1
mouse 400 212 1
wait 1
mouse 400 212 1
wait 1
mouse 401 213 1
wait 1
mouse 401 213 1
wait 1
mouse 401 213 1
wait 1
mouse 401 213 1
wait 1
mouse 402 214 1
wait 1
mouse 402 214 1
wait 1
mouse 402 214 1
wait 1
mouse 402 214 1
wait 1
mouse 403 215 1
wait 1
mouse 403 215 1
wait 1
mouse 403 215 1
wait 1
mouse 403 215 1
wait 1
mouse 404 216 1
wait 1
mouse 404 216 1
wait 1
mouse 404 216 1
wait 1
mouse 404 216 1
wait 1
mouse 405 217 1
wait 1
mouse 405 217 1
wait 1
mouse 405 217 1
wait 1
mouse 405 217 1
wait 1
mouse 406 218 1
wait 1
mouse 406 218 1
wait 1
mouse 406 218 1
wait 1
mouse 406 218 1
wait 1
mouse 407 219 1
wait 1
mouse 407 219 1
wait 1
mouse 407 219 1
wait 1
mouse 407 219 1
wait 1
mouse 408 220 1
wait 1
mouse 408 220 1
wait 1
mouse 408 220 1
wait 1
mouse 408 220 1
wait 1
mouse 409 221 1
wait 1
mouse 409 221 1
wait 1
mouse 409 221 1
wait 1
mouse 409 221 1
wait 1
mouse 410 222 1
wait 1
mouse 410 222 1
wait 1
mouse 410 222 1
wait 1
mouse 410 222 1
wait 1
mouse 411 223 1
wait 1
mouse 411 223 1
wait 1
mouse 411 223 1
wait 1
mouse 411 223 1
wait 1
mouse 412 224 1
wait 1
mouse 412 224 1
wait 1
mouse 412 224 1
wait 1
mouse 412 224 1
wait 1
mouse 413 225 1
wait 1
mouse 413 225 1
wait 1
mouse 413 225 1
wait 1
mouse 413 225 1
wait 1
mouse 414 226 1
wait 1
mouse 414 226 1
wait 1
mouse 414 226 1
wait 1
mouse 414 226 1
wait 1
mouse 415 228 1
wait 1
mouse 415 228 1
wait 1
mouse 415 228 1
wait 1
mouse 415 228 1
wait 1
mouse 416 229 1
wait 1
mouse 416 229 1
wait 1
mouse 416 229 1
wait 1
mouse 416 229 1
wait 1
mouse 417 230 1
wait 1
mouse 417 230 1
wait 1
mouse 417 230 1
wait 1
mouse 417 230 1
wait 1
mouse 418 231 1
wait 1
mouse 418 231 1
wait 1
mouse 418 231 1
wait 1
mouse 418 231 1
wait 1
mouse 419 232 1
wait 1
mouse 419 232 1
wait 1
mouse 419 232 1
wait 1
mouse 419 232 1
wait 1
mouse 420 233 1
wait 1
mouse 420 233 1
wait 1
mouse 420 233 1
wait 1
mouse 420 233 1
wait 1
mouse 421 234 1
wait 1
mouse 421 234 1
wait 1
mouse 421 234 1
wait 1
mouse 421 234 1
wait 1
mouse 422 236 1
wait 1
mouse 422 236 1
wait 1
mouse 422 236 1
wait 1
mouse 422 236 1
wait 1
mouse 423 237 1
wait 1
mouse 423 237 1
wait 1
mouse 423 237 1
wait 1
mouse 423 237 1
wait 1
mouse 424 238 1
wait 1
mouse 424 238 1
wait 1
mouse 424 238 1
wait 1
mouse 424 238 1
wait 1
mouse 425 239 1
wait 1
mouse 425 239 1
wait 1
mouse 425 239 1
wait 1
mouse 425 239 1
wait 1
mouse 426 240 1
wait 1
mouse 426 240 1
wait 1
mouse 426 240 1
wait 1
mouse 426 240 1
wait 1
mouse 427 241 1
wait 1
mouse 427 241 1
wait 1
mouse 427 241 1
wait 1
mouse 427 241 1
wait 1
mouse 428 243 1
wait 1
mouse 428 243 1
wait 1
mouse 428 243 1
wait 1
mouse 428 243 1
wait 1
mouse 429 244 1
wait 1
mouse 429 244 1
wait 1
mouse 429 244 1
wait 1
mouse 429 244 1
wait 1
mouse 430 245 1
wait 1
mouse 430 245 1
wait 1
mouse 430 245 1
wait 1
mouse 430 245 1
wait 1
mouse 431 246 1
wait 1
mouse 431 246 1
wait 1
mouse 431 246 1
wait 1
mouse 431 246 1
wait 1
mouse 432 247 1
wait 1
mouse 432 247 1
wait 1
mouse 432 247 1
wait 1
mouse 432 247 1
wait 1
mouse 433 249 1
wait 1
mouse 433 249 1
wait 1
mouse 433 249 1
wait 1
mouse 433 249 1
wait 1
mouse 434 250 1
wait 1
mouse 434 250 1
wait 1
mouse 434 250 1
wait 1
mouse 434 250 1
wait 1
mouse 435 251 1
wait 1
mouse 435 251 1
wait 1
mouse 435 251 1
wait 1
mouse 435 251 1
wait 1
mouse 436 252 1
wait 1
mouse 436 252 1
wait 1
mouse 436 252 1
wait 1
mouse 436 252 1
wait 1
mouse 437 253 1
wait 1
mouse 437 253 1
wait 1
mouse 437 253 1
wait 1
mouse 437 253 1
wait 1
mouse 438 255 1
wait 1
mouse 438 255 1
wait 1
mouse 438 255 1
wait 1
mouse 438 255 1
wait 1
mouse 439 256 1
wait 1
mouse 439 256 1
wait 1
mouse 439 256 1
wait 1
mouse 439 256 1
wait 1
mouse 440 257 1
wait 1
mouse 440 257 1
wait 1
mouse 440 257 1
wait 1
mouse 440 257 1
wait 1
mouse 441 258 1
wait 1
mouse 441 258 1
wait 1
mouse 441 258 1
wait 1
mouse 441 258 1
wait 1
mouse 442 259 1
wait 1
mouse 442 259 1
wait 1
mouse 442 259 1
wait 1
mouse 442 259 1
wait 1
mouse 443 261 1
wait 1
mouse 443 261 1
wait 1
mouse 443 261 1
wait 1
mouse 443 261 1
wait 1
mouse 444 262 1
wait 1
mouse 444 262 1
wait 1
mouse 444 262 1
wait 1
mouse 444 262 1
wait 1
mouse 445 263 1
wait 1
mouse 445 263 1
wait 1
mouse 445 263 1
wait 1
mouse 445 263 1
wait 1
mouse 446 264 1
wait 1
mouse 446 264 1
wait 1
mouse 446 264 1
wait 1
mouse 446 264 1
wait 1
mouse 447 265 1
wait 1
mouse 447 265 1
wait 1
mouse 447 265 1
wait 1
mouse 447 265 1
wait 1
mouse 448 266 1
wait 1
mouse 448 266 1
wait 1
mouse 448 266 1
wait 1
mouse 448 266 1
wait 1
mouse 449 268 1
wait 1
mouse 449 268 1
wait 1
mouse 449 268 1
wait 1
mouse 449 268 1
wait 1
mouse 450 269 1
wait 1
mouse 450 269 1
wait 1
mouse 450 269 1
wait 1
mouse 450 269 1
wait 1
mouse 451 270 1
wait 1
mouse 451 270 1
wait 1
mouse 451 270 1
wait 1
mouse 451 270 1
wait 1
mouse 452 271 1
wait 1
mouse 452 271 1
wait 1
mouse 452 271 1
wait 1
mouse 452 271 1
wait 1
mouse 453 272 1
wait 1
mouse 453 272 1
wait 1
mouse 453 272 1
wait 1
mouse 453 272 1
wait 1
mouse 454 273 1
wait 1
mouse 454 273 1
wait 1
mouse 454 273 1
wait 1
mouse 454 273 1
wait 1
mouse 455 274 1
wait 1
mouse 455 274 1
wait 1
mouse 455 274 1
wait 1
mouse 455 274 1
wait 1
mouse 456 275 1
wait 1
mouse 456 275 1
wait 1
mouse 456 275 1
wait 1
mouse 456 275 1
wait 1
mouse 457 276 1
wait 1
mouse 457 276 1
wait 1
mouse 457 276 1
wait 1
mouse 457 276 1
wait 1
mouse 458 278 1
wait 1
mouse 458 278 1
wait 1
mouse 458 278 1
wait 1
mouse 458 278 1
wait 1
mouse 459 279 1
wait 1
mouse 459 279 1
wait 1
mouse 459 279 1
wait 1
mouse 459 279 1
wait 1
mouse 460 280 1
wait 1
mouse 460 280 1
wait 1
mouse 460 280 1
wait 1
mouse 460 280 1
wait 1
mouse 461 281 1
wait 1
mouse 461 281 1
wait 1
mouse 461 281 1
wait 1
mouse 461 281 1
wait 1
mouse 462 282 1
wait 1
mouse 462 282 1
wait 1
mouse 462 282 1
wait 1
mouse 462 282 1
wait 1
mouse 463 283 1
wait 1
mouse 463 283 1
wait 1
mouse 463 283 1
wait 1
mouse 463 283 1
wait 1
mouse 464 284 1
wait 1
mouse 464 284 1
wait 1
mouse 464 284 1
wait 1
mouse 464 284 1
wait 1
mouse 465 285 1
wait 1
mouse 465 285 1
wait 1
mouse 465 285 1
wait 1
mouse 465 285 1
wait 1
mouse 466 286 1
wait 1
mouse 466 286 1
wait 1
mouse 466 286 1
wait 1
mouse 466 286 1
wait 1
mouse 467 287 1
wait 1
mouse 467 287 1
wait 1
mouse 467 287 1
wait 1
mouse 467 287 1
wait 1
mouse 468 288 1
wait 1
mouse 468 288 1
wait 1
mouse 468 288 1
wait 1
mouse 468 288 1
wait 1
mouse 469 289 1
wait 1
mouse 469 289 1
wait 1
mouse 469 289 1
wait 1
mouse 469 289 1
wait 1
mouse 470 289 1
wait 1
mouse 470 289 1
wait 1
mouse 470 289 1
wait 1
mouse 470 289 1
wait 1
mouse 471 290 1
wait 1
mouse 471 290 1
wait 1
mouse 471 290 1
wait 1
mouse 471 290 1
wait 1
mouse 472 291 1
wait 1
mouse 472 291 1
wait 1
mouse 472 291 1
wait 1
mouse 472 291 1
wait 1
mouse 473 292 1
wait 1
mouse 473 292 1
wait 1
mouse 473 292 1
wait 1
mouse 473 292 1
wait 1
mouse 474 293 1
wait 1
mouse 474 293 1
wait 1
mouse 474 293 1
wait 1
mouse 474 293 1
wait 1
mouse 475 294 1
wait 1
mouse 475 294 1
wait 1
mouse 475 294 1
wait 1
mouse 475 294 1
wait 1
mouse 476 295 1
wait 1
mouse 476 295 1
wait 1
mouse 476 295 1
wait 1
mouse 476 295 1
wait 1
mouse 477 295 1
wait 1
mouse 477 295 1
wait 1
mouse 477 295 1
wait 1
mouse 477 295 1
wait 1
mouse 478 296 1
wait 1
mouse 478 296 1
wait 1
mouse 478 296 1
wait 1
mouse 478 296 1
wait 1
mouse 479 297 1
wait 1
mouse 479 297 1
wait 1
mouse 479 297 1
wait 1
mouse 479 297 1
wait 1
mouse 480 298 1
wait 1
mouse 480 298 1
wait 1
mouse 480 298 1
wait 1
mouse 480 298 1
wait 1
mouse 481 298 1
wait 1
mouse 481 298 1
wait 1
mouse 481 298 1
wait 1
mouse 481 298 1
wait 1
mouse 482 299 1
wait 1
mouse 482 299 1
wait 1
mouse 482 299 1
wait 1
mouse 482 299 1
wait 1
mouse 483 300 1
wait 1
mouse 483 300 1
wait 1
mouse 483 300 1
wait 1
mouse 483 300 1
wait 1
mouse 484 300 1
wait 1
mouse 484 300 1
wait 1
mouse 484 300 1
wait 1
mouse 484 300 1
wait 1
mouse 485 301 1
wait 1
mouse 485 301 1
wait 1
mouse 485 301 1
wait 1
mouse 485 301 1
wait 1
mouse 486 302 1
wait 1
mouse 486 302 1
wait 1
mouse 486 302 1
wait 1
mouse 486 302 1
wait 1
mouse 487 302 1
wait 1
mouse 487 302 1
wait 1
mouse 487 302 1
wait 1
mouse 487 302 1
wait 1
mouse 488 303 1
wait 1
mouse 488 303 1
wait 1
mouse 488 303 1
wait 1
mouse 488 303 1
wait 1
mouse 489 303 1
wait 1
mouse 489 303 1
wait 1
mouse 489 303 1
wait 1
mouse 489 303 1
wait 1
mouse 490 304 1
wait 1
mouse 490 304 1
wait 1
mouse 490 304 1
wait 1
mouse 490 304 1
wait 1
mouse 491 304 1
wait 1
mouse 491 304 1
wait 1
mouse 491 304 1
wait 1
mouse 491 304 1
wait 1
mouse 492 305 1
wait 1
mouse 492 305 1
wait 1
mouse 492 305 1
wait 1
mouse 492 305 1
wait 1
mouse 493 305 1
wait 1
mouse 493 305 1
wait 1
mouse 493 305 1
wait 1
mouse 493 305 1
wait 1
mouse 494 306 1
wait 1
mouse 494 306 1
wait 1
mouse 494 306 1
wait 1
mouse 494 306 1
wait 1
mouse 495 306 1
wait 1
mouse 495 306 1
wait 1
mouse 495 306 1
wait 1
mouse 495 306 1
wait 1
mouse 496 307 1
wait 1
mouse 496 307 1
wait 1
mouse 496 307 1
wait 1
mouse 496 307 1
wait 1
mouse 497 307 1
wait 1
mouse 497 307 1
wait 1
mouse 497 307 1
wait 1
mouse 497 307 1
wait 1
mouse 498 307 1
wait 1
mouse 498 307 1
wait 1
mouse 498 307 1
wait 1
mouse 498 307 1
wait 1
mouse 499 308 1
wait 1
mouse 499 308 1
wait 1
mouse 499 308 1
wait 1
mouse 499 308 1
wait 1
mouse 500 308 1
wait 1
mouse 500 308 1
wait 1
mouse 500 308 1
wait 1
mouse 500 308 1
wait 1
mouse 501 308 1
wait 1
mouse 501 308 1
wait 1
mouse 501 308 1
wait 1
mouse 501 308 1
wait 1
mouse 502 309 1
wait 1
mouse 502 309 1
wait 1
mouse 502 309 1
wait 1
mouse 502 309 1
wait 1
mouse 503 309 1
wait 1
mouse 503 309 1
wait 1
mouse 503 309 1
wait 1
mouse 503 309 1
wait 1
mouse 504 309 1
wait 1
mouse 504 309 1
wait 1
mouse 504 309 1
wait 1
mouse 504 309 1
wait 1
mouse 505 309 1
wait 1
mouse 505 309 1
wait 1
mouse 505 309 1
wait 1
mouse 505 309 1
wait 1
mouse 506 309 1
wait 1
mouse 506 309 1
wait 1
mouse 506 309 1
wait 1
mouse 506 309 1
wait 1
mouse 507 310 1
wait 1
mouse 507 310 1
wait 1
mouse 507 310 1
wait 1
mouse 507 310 1
wait 1
mouse 508 310 1
wait 1
mouse 508 310 1
wait 1
mouse 508 310 1
wait 1
mouse 508 310 1
wait 1
mouse 509 310 1
wait 1
mouse 509 310 1
wait 1
mouse 509 310 1
wait 1
mouse 509 310 1
wait 1
mouse 510 310 1
wait 1
mouse 510 310 1
wait 1
mouse 510 310 1
wait 1
mouse 510 310 1
wait 1
mouse 511 310 1
wait 1
mouse 511 310 1
wait 1
mouse 511 310 1
wait 1
mouse 511 310 1
wait 1
mouse 512 310 1
wait 1
mouse 512 310 1
wait 1
mouse 512 310 1
wait 1
mouse 512 310 1
wait 1
mouse 513 310 1
wait 1
mouse 513 310 1
wait 1
mouse 513 310 1
wait 1
mouse 513 310 1
wait 1
mouse 514 310 1
wait 1
mouse 514 310 1
wait 1
mouse 514 310 1
wait 1
mouse 514 310 1
wait 1
mouse 515 310 1
wait 1
mouse 515 310 1
wait 1
mouse 515 310 1
wait 1
mouse 515 310 1
wait 1
mouse 516 310 1
wait 1
mouse 516 310 1
wait 1
mouse 516 310 1
wait 1
mouse 516 310 1
wait 1
mouse 517 310 1
wait 1
mouse 517 310 1
wait 1
mouse 517 310 1
wait 1
mouse 517 310 1
wait 1
mouse 518 310 1
wait 1
mouse 518 310 1
wait 1
mouse 518 310 1
wait 1
mouse 518 310 1
wait 1
mouse 519 310 1
wait 1
mouse 519 310 1
wait 1
mouse 519 310 1
wait 1
mouse 519 310 1
wait 1
mouse 519 310 0
wait 2
mouse 600 440
wait 3
expect text 1 18 Spray
shot t12-spray.png
key q
wait 3
key y
wait 3
# Brush: squares of brown along a path; then Eraser (F6) rubs a path through them
key F8
wait 3
key D
wait 2
key C C C C C
wait 7
mouse 100 200 1
wait 1
mouse 103 204 1
wait 1
mouse 106 207 1
wait 1
mouse 109 211 1
wait 1
mouse 112 215 1
wait 1
mouse 115 218 1
wait 1
mouse 118 222 1
wait 1
mouse 121 225 1
wait 1
mouse 124 228 1
wait 1
mouse 127 231 1
wait 1
mouse 130 234 1
wait 1
mouse 133 237 1
wait 1
mouse 136 239 1
wait 1
mouse 139 241 1
wait 1
mouse 142 243 1
wait 1
mouse 145 245 1
wait 1
mouse 148 247 1
wait 1
mouse 151 248 1
wait 1
mouse 154 249 1
wait 1
mouse 157 249 1
wait 1
mouse 160 250 1
wait 1
mouse 163 250 1
wait 1
mouse 166 250 1
wait 1
mouse 169 249 1
wait 1
mouse 172 249 1
wait 1
mouse 175 248 1
wait 1
mouse 178 246 1
wait 1
mouse 181 245 1
wait 1
mouse 184 243 1
wait 1
mouse 187 241 1
wait 1
mouse 190 239 1
wait 1
mouse 193 236 1
wait 1
mouse 196 234 1
wait 1
mouse 199 231 1
wait 1
mouse 202 228 1
wait 1
mouse 205 225 1
wait 1
mouse 208 221 1
wait 1
mouse 211 218 1
wait 1
mouse 214 214 1
wait 1
mouse 217 211 1
wait 1
mouse 220 207 1
wait 1
mouse 223 203 1
wait 1
mouse 226 200 1
wait 1
mouse 229 196 1
wait 1
mouse 232 192 1
wait 1
mouse 235 188 1
wait 1
mouse 238 185 1
wait 1
mouse 241 181 1
wait 1
mouse 244 178 1
wait 1
mouse 247 175 1
wait 1
mouse 250 171 1
wait 1
mouse 253 168 1
wait 1
mouse 256 166 1
wait 1
mouse 259 163 1
wait 1
mouse 262 161 1
wait 1
mouse 265 158 1
wait 1
mouse 268 156 1
wait 1
mouse 271 155 1
wait 1
mouse 274 153 1
wait 1
mouse 277 152 1
wait 1
mouse 280 151 1
wait 1
mouse 283 150 1
wait 1
mouse 286 150 1
wait 1
mouse 289 150 1
wait 1
mouse 292 150 1
wait 1
mouse 295 151 1
wait 1
mouse 298 151 1
wait 1
mouse 301 152 1
wait 1
mouse 304 154 1
wait 1
mouse 307 155 1
wait 1
mouse 310 157 1
wait 1
mouse 313 159 1
wait 1
mouse 316 161 1
wait 1
mouse 319 164 1
wait 1
mouse 322 167 1
wait 1
mouse 325 169 1
wait 1
mouse 328 172 1
wait 1
mouse 331 176 1
wait 1
mouse 334 179 1
wait 1
mouse 337 182 1
wait 1
mouse 340 186 1
wait 1
mouse 343 190 1
wait 1
mouse 346 193 1
wait 1
mouse 349 197 1
wait 1
mouse 352 201 1
wait 1
mouse 355 205 1
wait 1
mouse 358 208 1
wait 1
mouse 361 212 1
wait 1
mouse 364 216 1
wait 1
mouse 367 219 1
wait 1
mouse 370 223 1
wait 1
mouse 373 226 1
wait 1
mouse 376 229 1
wait 1
mouse 379 232 1
wait 1
mouse 382 235 1
wait 1
mouse 385 237 1
wait 1
mouse 388 240 1
wait 1
mouse 391 242 1
wait 1
mouse 394 244 1
wait 1
mouse 397 245 1
wait 1
mouse 400 247 1
wait 1
mouse 403 248 1
wait 1
mouse 406 249 1
wait 1
mouse 409 250 1
wait 1
mouse 412 250 1
wait 1
mouse 415 250 1
wait 1
mouse 418 250 1
wait 1
mouse 421 249 1
wait 1
mouse 424 248 1
wait 1
mouse 427 247 1
wait 1
mouse 430 246 1
wait 1
mouse 433 245 1
wait 1
mouse 436 243 1
wait 1
mouse 439 241 1
wait 1
mouse 442 238 1
wait 1
mouse 445 236 1
wait 1
mouse 448 233 1
wait 1
mouse 451 230 1
wait 1
mouse 454 227 1
wait 1
mouse 457 224 1
wait 1
mouse 460 221 1
wait 1
mouse 463 217 1
wait 1
mouse 466 214 1
wait 1
mouse 469 210 1
wait 1
mouse 472 206 1
wait 1
mouse 475 202 1
wait 1
mouse 478 199 1
wait 1
mouse 481 195 1
wait 1
mouse 484 191 1
wait 1
mouse 487 188 1
wait 1
mouse 490 184 1
wait 1
mouse 493 181 1
wait 1
mouse 496 177 1
wait 1
mouse 499 174 1
wait 1
mouse 502 171 1
wait 1
mouse 505 168 1
wait 1
mouse 508 165 1
wait 1
mouse 511 162 1
wait 1
mouse 514 160 1
wait 1
mouse 517 158 1
wait 1
mouse 520 156 1
wait 1
mouse 523 154 1
wait 1
mouse 526 153 1
wait 1
mouse 529 152 1
wait 1
mouse 532 151 1
wait 1
mouse 535 150 1
wait 1
mouse 538 150 1
wait 1
mouse 538 150 0
wait 2
mouse 100 300 1
wait 1
mouse 103 304 1
wait 1
mouse 106 307 1
wait 1
mouse 109 311 1
wait 1
mouse 112 315 1
wait 1
mouse 115 318 1
wait 1
mouse 118 322 1
wait 1
mouse 121 325 1
wait 1
mouse 124 328 1
wait 1
mouse 127 331 1
wait 1
mouse 130 334 1
wait 1
mouse 133 337 1
wait 1
mouse 136 339 1
wait 1
mouse 139 341 1
wait 1
mouse 142 343 1
wait 1
mouse 145 345 1
wait 1
mouse 148 347 1
wait 1
mouse 151 348 1
wait 1
mouse 154 349 1
wait 1
mouse 157 349 1
wait 1
mouse 160 350 1
wait 1
mouse 163 350 1
wait 1
mouse 166 350 1
wait 1
mouse 169 349 1
wait 1
mouse 172 349 1
wait 1
mouse 175 348 1
wait 1
mouse 178 346 1
wait 1
mouse 181 345 1
wait 1
mouse 184 343 1
wait 1
mouse 187 341 1
wait 1
mouse 190 339 1
wait 1
mouse 193 336 1
wait 1
mouse 196 334 1
wait 1
mouse 199 331 1
wait 1
mouse 202 328 1
wait 1
mouse 205 325 1
wait 1
mouse 208 321 1
wait 1
mouse 211 318 1
wait 1
mouse 214 314 1
wait 1
mouse 217 311 1
wait 1
mouse 220 307 1
wait 1
mouse 223 303 1
wait 1
mouse 226 300 1
wait 1
mouse 229 296 1
wait 1
mouse 232 292 1
wait 1
mouse 235 288 1
wait 1
mouse 238 285 1
wait 1
mouse 241 281 1
wait 1
mouse 244 278 1
wait 1
mouse 247 275 1
wait 1
mouse 250 271 1
wait 1
mouse 253 268 1
wait 1
mouse 256 266 1
wait 1
mouse 259 263 1
wait 1
mouse 262 261 1
wait 1
mouse 265 258 1
wait 1
mouse 268 256 1
wait 1
mouse 271 255 1
wait 1
mouse 274 253 1
wait 1
mouse 277 252 1
wait 1
mouse 280 251 1
wait 1
mouse 283 250 1
wait 1
mouse 286 250 1
wait 1
mouse 289 250 1
wait 1
mouse 292 250 1
wait 1
mouse 295 251 1
wait 1
mouse 298 251 1
wait 1
mouse 301 252 1
wait 1
mouse 304 254 1
wait 1
mouse 307 255 1
wait 1
mouse 310 257 1
wait 1
mouse 313 259 1
wait 1
mouse 316 261 1
wait 1
mouse 319 264 1
wait 1
mouse 322 267 1
wait 1
mouse 325 269 1
wait 1
mouse 328 272 1
wait 1
mouse 331 276 1
wait 1
mouse 334 279 1
wait 1
mouse 337 282 1
wait 1
mouse 340 286 1
wait 1
mouse 343 290 1
wait 1
mouse 346 293 1
wait 1
mouse 349 297 1
wait 1
mouse 352 301 1
wait 1
mouse 355 305 1
wait 1
mouse 358 308 1
wait 1
mouse 361 312 1
wait 1
mouse 364 316 1
wait 1
mouse 367 319 1
wait 1
mouse 370 323 1
wait 1
mouse 373 326 1
wait 1
mouse 376 329 1
wait 1
mouse 379 332 1
wait 1
mouse 382 335 1
wait 1
mouse 385 337 1
wait 1
mouse 388 340 1
wait 1
mouse 391 342 1
wait 1
mouse 394 344 1
wait 1
mouse 397 345 1
wait 1
mouse 400 347 1
wait 1
mouse 403 348 1
wait 1
mouse 406 349 1
wait 1
mouse 409 350 1
wait 1
mouse 412 350 1
wait 1
mouse 415 350 1
wait 1
mouse 418 350 1
wait 1
mouse 421 349 1
wait 1
mouse 424 348 1
wait 1
mouse 427 347 1
wait 1
mouse 430 346 1
wait 1
mouse 433 345 1
wait 1
mouse 436 343 1
wait 1
mouse 439 341 1
wait 1
mouse 442 338 1
wait 1
mouse 445 336 1
wait 1
mouse 448 333 1
wait 1
mouse 451 330 1
wait 1
mouse 454 327 1
wait 1
mouse 457 324 1
wait 1
mouse 460 321 1
wait 1
mouse 463 317 1
wait 1
mouse 466 314 1
wait 1
mouse 469 310 1
wait 1
mouse 472 306 1
wait 1
mouse 475 302 1
wait 1
mouse 478 299 1
wait 1
mouse 481 295 1
wait 1
mouse 484 291 1
wait 1
mouse 487 288 1
wait 1
mouse 490 284 1
wait 1
mouse 493 281 1
wait 1
mouse 496 277 1
wait 1
mouse 499 274 1
wait 1
mouse 502 271 1
wait 1
mouse 505 268 1
wait 1
mouse 508 265 1
wait 1
mouse 511 262 1
wait 1
mouse 514 260 1
wait 1
mouse 517 258 1
wait 1
mouse 520 256 1
wait 1
mouse 523 254 1
wait 1
mouse 526 253 1
wait 1
mouse 529 252 1
wait 1
mouse 532 251 1
wait 1
mouse 535 250 1
wait 1
mouse 538 250 1
wait 1
mouse 538 250 0
wait 2
mouse 600 440
wait 3
expect text 1 18 Brush
shot t12-brush.png
key F6
wait 3
key Down Down Down Down
wait 6
mouse 320 120 1
wait 1
mouse 320 122 1
wait 1
mouse 320 124 1
wait 1
mouse 320 126 1
wait 1
mouse 320 128 1
wait 1
mouse 320 130 1
wait 1
mouse 320 132 1
wait 1
mouse 320 134 1
wait 1
mouse 320 136 1
wait 1
mouse 320 138 1
wait 1
mouse 320 140 1
wait 1
mouse 320 142 1
wait 1
mouse 320 144 1
wait 1
mouse 320 146 1
wait 1
mouse 320 148 1
wait 1
mouse 320 150 1
wait 1
mouse 320 152 1
wait 1
mouse 320 154 1
wait 1
mouse 320 156 1
wait 1
mouse 320 158 1
wait 1
mouse 320 160 1
wait 1
mouse 320 162 1
wait 1
mouse 320 164 1
wait 1
mouse 320 166 1
wait 1
mouse 320 168 1
wait 1
mouse 320 170 1
wait 1
mouse 320 172 1
wait 1
mouse 320 174 1
wait 1
mouse 320 176 1
wait 1
mouse 320 178 1
wait 1
mouse 320 180 1
wait 1
mouse 320 182 1
wait 1
mouse 320 184 1
wait 1
mouse 320 186 1
wait 1
mouse 320 188 1
wait 1
mouse 320 190 1
wait 1
mouse 320 192 1
wait 1
mouse 320 194 1
wait 1
mouse 320 196 1
wait 1
mouse 320 198 1
wait 1
mouse 320 200 1
wait 1
mouse 320 202 1
wait 1
mouse 320 204 1
wait 1
mouse 320 206 1
wait 1
mouse 320 208 1
wait 1
mouse 320 210 1
wait 1
mouse 320 212 1
wait 1
mouse 320 214 1
wait 1
mouse 320 216 1
wait 1
mouse 320 218 1
wait 1
mouse 320 220 1
wait 1
mouse 320 222 1
wait 1
mouse 320 224 1
wait 1
mouse 320 226 1
wait 1
mouse 320 228 1
wait 1
mouse 320 230 1
wait 1
mouse 320 232 1
wait 1
mouse 320 234 1
wait 1
mouse 320 236 1
wait 1
mouse 320 238 1
wait 1
mouse 320 240 1
wait 1
mouse 320 242 1
wait 1
mouse 320 244 1
wait 1
mouse 320 246 1
wait 1
mouse 320 248 1
wait 1
mouse 320 250 1
wait 1
mouse 320 252 1
wait 1
mouse 320 254 1
wait 1
mouse 320 256 1
wait 1
mouse 320 258 1
wait 1
mouse 320 260 1
wait 1
mouse 320 262 1
wait 1
mouse 320 264 1
wait 1
mouse 320 266 1
wait 1
mouse 320 268 1
wait 1
mouse 320 270 1
wait 1
mouse 320 272 1
wait 1
mouse 320 274 1
wait 1
mouse 320 276 1
wait 1
mouse 320 278 1
wait 1
mouse 320 280 1
wait 1
mouse 320 282 1
wait 1
mouse 320 284 1
wait 1
mouse 320 286 1
wait 1
mouse 320 288 1
wait 1
mouse 320 290 1
wait 1
mouse 320 292 1
wait 1
mouse 320 294 1
wait 1
mouse 320 296 1
wait 1
mouse 320 298 1
wait 1
mouse 320 300 1
wait 1
mouse 320 302 1
wait 1
mouse 320 304 1
wait 1
mouse 320 306 1
wait 1
mouse 320 308 1
wait 1
mouse 320 310 1
wait 1
mouse 320 312 1
wait 1
mouse 320 314 1
wait 1
mouse 320 316 1
wait 1
mouse 320 318 1
wait 1
mouse 320 320 1
wait 1
mouse 320 322 1
wait 1
mouse 320 324 1
wait 1
mouse 320 326 1
wait 1
mouse 320 328 1
wait 1
mouse 320 330 1
wait 1
mouse 320 332 1
wait 1
mouse 320 334 1
wait 1
mouse 320 336 1
wait 1
mouse 320 338 1
wait 1
mouse 320 340 1
wait 1
mouse 320 342 1
wait 1
mouse 320 344 1
wait 1
mouse 320 346 1
wait 1
mouse 320 348 1
wait 1
mouse 320 350 1
wait 1
mouse 320 352 1
wait 1
mouse 320 354 1
wait 1
mouse 320 356 1
wait 1
mouse 320 358 1
wait 1
mouse 320 360 1
wait 1
mouse 320 362 1
wait 1
mouse 320 364 1
wait 1
mouse 320 366 1
wait 1
mouse 320 368 1
wait 1
mouse 320 370 1
wait 1
mouse 320 372 1
wait 1
mouse 320 374 1
wait 1
mouse 320 376 1
wait 1
mouse 320 378 1
wait 1
mouse 320 380 1
wait 1
mouse 320 382 1
wait 1
mouse 320 384 1
wait 1
mouse 320 386 1
wait 1
mouse 320 388 1
wait 1
mouse 320 390 1
wait 1
mouse 320 392 1
wait 1
mouse 320 394 1
wait 1
mouse 320 396 1
wait 1
mouse 320 398 1
wait 1
mouse 320 398 0
wait 2
mouse 600 440
wait 3
expect text 1 18 Eraser
shot t12-eraser.png
key q
wait 3
key y
wait 3
# Text: a left click picks the cell, typed text stays as pixels after Enter
key F9
wait 3
key D
wait 2
key C C C C C C C C C C C C C C
wait 16
mouse 160 150 1
wait 1
mouse 160 150 0
wait 2
type Hello from Tintwell 12
key Enter
wait 3
key D
wait 2
key C C C C C C C C C C C C C
wait 15
mouse 160 240 1
wait 1
mouse 160 240 0
wait 2
type The Text tool, in any colour
key Enter
wait 3
mouse 600 440
wait 3
expect text 1 18 Text
shot t12-text.png
key q
wait 3
key y
wait 3
# Box: left button for one corner, right for the other
key F11
wait 3
key D
wait 2
key C C C C C C C C
wait 10
mouse 100 80 1
wait 1
mouse 100 80 0
wait 1
mouse 540 440 2
wait 1
mouse 540 440 0
wait 2
key D
wait 2
key C C C C C C C C C
wait 11
mouse 130 105 1
wait 1
mouse 130 105 0
wait 1
mouse 510 415 2
wait 1
mouse 510 415 0
wait 2
key D
wait 2
key C C C C C C C C C C
wait 12
mouse 160 130 1
wait 1
mouse 160 130 0
wait 1
mouse 480 390 2
wait 1
mouse 480 390 0
wait 2
key D
wait 2
key C C C C C C C C C C C
wait 13
mouse 190 155 1
wait 1
mouse 190 155 0
wait 1
mouse 450 365 2
wait 1
mouse 450 365 0
wait 2
key D
wait 2
key C C C C C C C C C C C C
wait 14
mouse 220 180 1
wait 1
mouse 220 180 0
wait 1
mouse 420 340 2
wait 1
mouse 420 340 0
wait 2
key D
wait 2
key C C C C C C C C C C C C C
wait 15
mouse 250 205 1
wait 1
mouse 250 205 0
wait 1
mouse 390 315 2
wait 1
mouse 390 315 0
wait 2
mouse 600 440
wait 3
expect text 1 18 Box
shot t12-box.png
key q
wait 3
key y
wait 3
# Copy: a circle and a box to copy; left and right mark the block, every left click pastes it
key F3
wait 3
key D
wait 2
key C C C C C C C C C
wait 11
key Down
wait 3
mouse 120 120 1
wait 1
mouse 120 120 0
wait 2
key F11
wait 3
key D
wait 2
key C C C C C C C C C C C
wait 13
mouse 70 70 1
wait 1
mouse 70 70 0
wait 1
mouse 170 170 2
wait 1
mouse 170 170 0
wait 2
key F12
wait 3
mouse 68 68 1
wait 1
mouse 68 68 0
wait 2
mouse 172 172 2
wait 1
mouse 172 172 0
wait 2
mouse 250 100 1
wait 1
mouse 250 100 0
wait 2
mouse 420 100 1
wait 1
mouse 420 100 0
wait 2
mouse 250 280 1
wait 1
mouse 250 280 0
wait 2
mouse 420 280 1
wait 1
mouse 420 280 0
wait 2
mouse 600 440
wait 3
expect text 1 18 Paste
shot t12-copy.png
key q
wait 3
key y
wait 3
# Numpad mode: F7, then the digits draw from the pointer, one pixel a key
key D
wait 2
key C C C C C C C C C C C C C C
wait 16
mouse 200 150
wait 2
key F7
wait 3
key 6 6 6 6 6 6 6 6 6 6 6 6 6 6 6 6 6 6 6 6
key 6 6 6 6 6 6 6 6 6 6 6 6 6 6 6 6 6 6 6 6
key 6 6 6 6 6 6 6 6 6 6 6 6 6 6 6 6 6 6 6 6
key 6 6 6 6 6 6 6 6 6 6 6 6 6 6 6 6 6 6 6 6
key 6 6 6 6 6 6 6 6 6 6 6 6 6 6 6 6 6 6 6 6
key 6 6 6 6 6 6 6 6 6 6 6 6 6 6 6 6 6 6 6 6
wait 122
key 3 3 3 3 3 3 3 3 3 3 3 3 3 3 3 3 3 3 3 3
key 3 3 3 3 3 3 3 3 3 3 3 3 3 3 3 3 3 3 3 3
key 3 3 3 3 3 3 3 3 3 3 3 3 3 3 3 3 3 3 3 3
wait 62
key 2 2 2 2 2 2 2 2 2 2 2 2 2 2 2 2 2 2 2 2
key 2 2 2 2 2 2 2 2 2 2 2 2 2 2 2 2 2 2 2 2
key 2 2 2 2 2 2 2 2 2 2 2 2 2 2 2 2 2 2 2 2
wait 62
key 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1
key 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1
key 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1
wait 62
key 4 4 4 4 4 4 4 4 4 4 4 4 4 4 4 4 4 4 4 4
key 4 4 4 4 4 4 4 4 4 4 4 4 4 4 4 4 4 4 4 4
key 4 4 4 4 4 4 4 4 4 4 4 4 4 4 4 4 4 4 4 4
key 4 4 4 4 4 4 4 4 4 4 4 4 4 4 4 4 4 4 4 4
key 4 4 4 4 4 4 4 4 4 4 4 4 4 4 4 4 4 4 4 4
key 4 4 4 4 4 4 4 4 4 4 4 4 4 4 4 4 4 4 4 4
wait 122
key 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7
key 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7
key 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7
wait 62
key 8 8 8 8 8 8 8 8 8 8 8 8 8 8 8 8 8 8 8 8
key 8 8 8 8 8 8 8 8 8 8 8 8 8 8 8 8 8 8 8 8
key 8 8 8 8 8 8 8 8 8 8 8 8 8 8 8 8 8 8 8 8
wait 62
key 9 9 9 9 9 9 9 9 9 9 9 9 9 9 9 9 9 9 9 9
key 9 9 9 9 9 9 9 9 9 9 9 9 9 9 9 9 9 9 9 9
key 9 9 9 9 9 9 9 9 9 9 9 9 9 9 9 9 9 9 9 9
wait 62
expect text 1 18 Numpad
shot t12-numpad.png
key F1
wait 3
key q
wait 3
key y
wait 3
# F10 offers a starfield
key F10
wait 3
shot t12-starfield-question.png
type y
key Enter
wait 3
mouse 600 440
wait 3
shot t12-starfield.png
# Q asks before it clears the screen
key q
wait 3
expect text 1 1 Are you sure you want to clear the screen? (Y/N)
shot t12-clear.png
key n
wait 3
# Saved, then listed from the title screen
key s
wait 3
key Esc
wait 3
mouse 310 246 1
wait 1
mouse 310 246 0
wait 2
wait 3
expect text 1 1 PRESS ANY KEY TO EXIT
shot t12-list.png
key Space
wait 3
# Load with a name that has no file
mouse 310 214 1
wait 1
mouse 310 214 0
wait 2
type nothing
key Enter
wait 3
expect text 1 1 File not found!!!
shot t12-not-found.png
key Space
wait 3
