# A small picture drawn at a person's pace, for the guide's timelapse: a house with a
# roof, a door and a window, a sun, grass and a path. `make docs-pictures` plays it with the
# options below and keeps the GIF in docs/pictures/.
# timelapse: t12-timelapse.gif --timelapse-shown --timelapse-pointer
wait 3
mouse 320 240
wait 500
mouse 319 237 0
wait 15
mouse 319 234 0
wait 15
mouse 318 231 0
wait 15
mouse 318 228 0
wait 15
mouse 317 225 0
wait 15
mouse 317 222 0
wait 15
mouse 316 219 0
wait 15
mouse 316 216 0
wait 15
mouse 315 213 0
wait 15
mouse 315 211 0
wait 15
mouse 314 208 0
wait 15
mouse 314 205 0
wait 15
mouse 313 202 0
wait 15
mouse 313 199 0
wait 15
mouse 312 196 0
wait 15
mouse 312 193 0
wait 15
mouse 311 190 0
wait 15
mouse 311 187 0
wait 15
mouse 310 184 0
wait 15
mouse 310 182 0
wait 15
mouse 310 182 1
wait 1
mouse 310 182 0
wait 2
wait 500
key h
wait 120
key o
wait 120
key u
wait 120
key s
wait 120
key e
wait 120
key Enter
wait 3
wait 600
key F11
wait 3
key D
wait 2
key C C C C C C C C C C C
wait 13
wait 300
mouse 312 241 0
wait 15
mouse 305 242 0
wait 15
mouse 297 243 0
wait 15
mouse 290 245 0
wait 15
mouse 282 246 0
wait 15
mouse 275 247 0
wait 15
mouse 267 248 0
wait 15
mouse 260 250 0
wait 15
mouse 252 251 0
wait 15
mouse 245 252 0
wait 15
mouse 237 253 0
wait 15
mouse 230 255 0
wait 15
mouse 222 256 0
wait 15
mouse 215 257 0
wait 15
mouse 207 258 0
wait 15
mouse 200 260 0
wait 15
mouse 200 260 1
wait 1
mouse 200 260 0
wait 1
mouse 209 266 0
wait 15
mouse 218 273 0
wait 15
mouse 227 279 0
wait 15
mouse 236 286 0
wait 15
mouse 246 292 0
wait 15
mouse 255 299 0
wait 15
mouse 264 305 0
wait 15
mouse 273 312 0
wait 15
mouse 283 318 0
wait 15
mouse 292 325 0
wait 15
mouse 301 331 0
wait 15
mouse 310 338 0
wait 15
mouse 320 345 0
wait 15
mouse 329 351 0
wait 15
mouse 338 358 0
wait 15
mouse 347 364 0
wait 15
mouse 356 371 0
wait 15
mouse 366 377 0
wait 15
mouse 375 384 0
wait 15
mouse 384 390 0
wait 15
mouse 393 397 0
wait 15
mouse 403 403 0
wait 15
mouse 412 410 0
wait 15
mouse 421 416 0
wait 15
mouse 430 423 0
wait 15
mouse 440 430 0
wait 15
mouse 440 430 2
wait 1
mouse 440 430 0
wait 2
wait 300
key F4
wait 3
mouse 314 244 0
wait 15
mouse 308 249 0
wait 15
mouse 302 253 0
wait 15
mouse 296 258 0
wait 15
mouse 290 262 0
wait 15
mouse 284 267 0
wait 15
mouse 278 271 0
wait 15
mouse 272 276 0
wait 15
mouse 266 280 0
wait 15
mouse 260 285 0
wait 15
mouse 254 289 0
wait 15
mouse 248 294 0
wait 15
mouse 242 298 0
wait 15
mouse 236 303 0
wait 15
mouse 230 307 0
wait 15
mouse 224 312 0
wait 15
mouse 218 316 0
wait 15
mouse 212 321 0
wait 15
mouse 206 325 0
wait 15
mouse 200 330 0
wait 15
mouse 200 330 2
wait 1
mouse 200 330 0
wait 2
wait 300
key D
wait 2
key C C C
wait 5
mouse 205 328 0
wait 15
mouse 210 327 0
wait 15
mouse 215 325 0
wait 15
mouse 220 324 0
wait 15
mouse 225 322 0
wait 15
mouse 230 321 0
wait 15
mouse 235 319 0
wait 15
mouse 240 318 0
wait 15
mouse 245 316 0
wait 15
mouse 250 315 0
wait 15
mouse 255 313 0
wait 15
mouse 260 312 0
wait 15
mouse 265 310 0
wait 15
mouse 270 309 0
wait 15
mouse 275 307 0
wait 15
mouse 280 306 0
wait 15
mouse 285 304 0
wait 15
mouse 290 303 0
wait 15
mouse 295 301 0
wait 15
mouse 300 300 0
wait 15
mouse 300 300 1
wait 1
mouse 300 300 0
wait 2
wait 600
key F2
wait 3
key D
wait 2
key C C C C C C C C C C C C C
wait 15
wait 300
mouse 311 241 0
wait 15
mouse 303 242 0
wait 15
mouse 295 243 0
wait 15
mouse 287 245 0
wait 15
mouse 279 246 0
wait 15
mouse 271 247 0
wait 15
mouse 263 248 0
wait 15
mouse 255 250 0
wait 15
mouse 246 251 0
wait 15
mouse 238 252 0
wait 15
mouse 230 253 0
wait 15
mouse 222 255 0
wait 15
mouse 214 256 0
wait 15
mouse 206 257 0
wait 15
mouse 198 258 0
wait 15
mouse 190 260 0
wait 15
mouse 190 260 1
wait 1
mouse 195 256 1
wait 15
mouse 201 252 1
wait 15
mouse 206 248 1
wait 15
mouse 212 244 1
wait 15
mouse 218 240 1
wait 15
mouse 223 236 1
wait 15
mouse 229 232 1
wait 15
mouse 235 228 1
wait 15
mouse 240 224 1
wait 15
mouse 246 220 1
wait 15
mouse 252 216 1
wait 15
mouse 257 213 1
wait 15
mouse 263 209 1
wait 15
mouse 269 205 1
wait 15
mouse 274 201 1
wait 15
mouse 280 197 1
wait 15
mouse 286 193 1
wait 15
mouse 291 189 1
wait 15
mouse 297 185 1
wait 15
mouse 303 181 1
wait 15
mouse 308 177 1
wait 15
mouse 314 173 1
wait 15
mouse 320 170 1
wait 15
mouse 320 170 2
wait 1
mouse 320 170 0
wait 2
wait 300
mouse 320 235 0
wait 15
mouse 320 231 0
wait 15
mouse 320 226 0
wait 15
mouse 320 222 0
wait 15
mouse 320 218 0
wait 15
mouse 320 213 0
wait 15
mouse 320 209 0
wait 15
mouse 320 205 0
wait 15
mouse 320 200 0
wait 15
mouse 320 196 0
wait 15
mouse 320 191 0
wait 15
mouse 320 187 0
wait 15
mouse 320 183 0
wait 15
mouse 320 178 0
wait 15
mouse 320 174 0
wait 15
mouse 320 170 0
wait 15
mouse 320 170 1
wait 1
mouse 325 173 1
wait 15
mouse 331 177 1
wait 15
mouse 336 181 1
wait 15
mouse 342 185 1
wait 15
mouse 348 189 1
wait 15
mouse 353 193 1
wait 15
mouse 359 197 1
wait 15
mouse 365 201 1
wait 15
mouse 370 205 1
wait 15
mouse 376 209 1
wait 15
mouse 382 213 1
wait 15
mouse 387 216 1
wait 15
mouse 393 220 1
wait 15
mouse 399 224 1
wait 15
mouse 404 228 1
wait 15
mouse 410 232 1
wait 15
mouse 416 236 1
wait 15
mouse 421 240 1
wait 15
mouse 427 244 1
wait 15
mouse 433 248 1
wait 15
mouse 438 252 1
wait 15
mouse 444 256 1
wait 15
mouse 450 260 1
wait 15
mouse 450 260 2
wait 1
mouse 450 260 0
wait 2
wait 300
mouse 311 241 0
wait 15
mouse 303 242 0
wait 15
mouse 295 243 0
wait 15
mouse 287 245 0
wait 15
mouse 279 246 0
wait 15
mouse 271 247 0
wait 15
mouse 263 248 0
wait 15
mouse 255 250 0
wait 15
mouse 246 251 0
wait 15
mouse 238 252 0
wait 15
mouse 230 253 0
wait 15
mouse 222 255 0
wait 15
mouse 214 256 0
wait 15
mouse 206 257 0
wait 15
mouse 198 258 0
wait 15
mouse 190 260 0
wait 15
mouse 190 260 1
wait 1
mouse 201 260 1
wait 15
mouse 212 260 1
wait 15
mouse 223 260 1
wait 15
mouse 235 260 1
wait 15
mouse 246 260 1
wait 15
mouse 257 260 1
wait 15
mouse 269 260 1
wait 15
mouse 280 260 1
wait 15
mouse 291 260 1
wait 15
mouse 303 260 1
wait 15
mouse 314 260 1
wait 15
mouse 325 260 1
wait 15
mouse 336 260 1
wait 15
mouse 348 260 1
wait 15
mouse 359 260 1
wait 15
mouse 370 260 1
wait 15
mouse 382 260 1
wait 15
mouse 393 260 1
wait 15
mouse 404 260 1
wait 15
mouse 416 260 1
wait 15
mouse 427 260 1
wait 15
mouse 438 260 1
wait 15
mouse 450 260 1
wait 15
mouse 450 260 2
wait 1
mouse 450 260 0
wait 2
wait 300
key F4
wait 3
mouse 320 234 0
wait 15
mouse 320 229 0
wait 15
mouse 320 223 0
wait 15
mouse 320 218 0
wait 15
mouse 320 213 0
wait 15
mouse 320 207 0
wait 15
mouse 320 202 0
wait 15
mouse 320 196 0
wait 15
mouse 320 191 0
wait 15
mouse 320 186 0
wait 15
mouse 320 180 0
wait 15
mouse 320 175 0
wait 15
mouse 320 170 0
wait 15
mouse 320 170 2
wait 1
mouse 320 170 0
wait 2
key D
wait 2
key C C C C C
wait 7
mouse 320 174 0
wait 15
mouse 320 178 0
wait 15
mouse 320 182 0
wait 15
mouse 320 186 0
wait 15
mouse 320 191 0
wait 15
mouse 320 195 0
wait 15
mouse 320 199 0
wait 15
mouse 320 203 0
wait 15
mouse 320 208 0
wait 15
mouse 320 212 0
wait 15
mouse 320 216 0
wait 15
mouse 320 220 0
wait 15
mouse 320 225 0
wait 15
mouse 320 225 1
wait 1
mouse 320 225 0
wait 2
wait 400
key F11
wait 3
key D
wait 2
key C C C C C
wait 7
wait 200
mouse 318 246 0
wait 15
mouse 316 252 0
wait 15
mouse 315 258 0
wait 15
mouse 313 265 0
wait 15
mouse 312 271 0
wait 15
mouse 310 277 0
wait 15
mouse 309 283 0
wait 15
mouse 307 290 0
wait 15
mouse 305 296 0
wait 15
mouse 304 302 0
wait 15
mouse 302 308 0
wait 15
mouse 301 315 0
wait 15
mouse 299 321 0
wait 15
mouse 298 327 0
wait 15
mouse 296 333 0
wait 15
mouse 295 340 0
wait 15
mouse 295 340 1
wait 1
mouse 295 340 0
wait 1
mouse 296 343 0
wait 15
mouse 298 346 0
wait 15
mouse 300 350 0
wait 15
mouse 302 353 0
wait 15
mouse 304 357 0
wait 15
mouse 306 360 0
wait 15
mouse 308 363 0
wait 15
mouse 310 367 0
wait 15
mouse 312 370 0
wait 15
mouse 314 374 0
wait 15
mouse 316 377 0
wait 15
mouse 318 381 0
wait 15
mouse 320 384 0
wait 15
mouse 321 387 0
wait 15
mouse 323 391 0
wait 15
mouse 325 394 0
wait 15
mouse 327 398 0
wait 15
mouse 329 401 0
wait 15
mouse 331 405 0
wait 15
mouse 333 408 0
wait 15
mouse 335 411 0
wait 15
mouse 337 415 0
wait 15
mouse 339 418 0
wait 15
mouse 341 422 0
wait 15
mouse 343 425 0
wait 15
mouse 345 429 0
wait 15
mouse 345 429 2
wait 1
mouse 345 429 0
wait 2
wait 300
key D
wait 2
key C C C C C C C C C C
wait 12
mouse 314 243 0
wait 15
mouse 308 246 0
wait 15
mouse 303 249 0
wait 15
mouse 297 252 0
wait 15
mouse 291 255 0
wait 15
mouse 286 258 0
wait 15
mouse 280 261 0
wait 15
mouse 275 265 0
wait 15
mouse 269 268 0
wait 15
mouse 263 271 0
wait 15
mouse 258 274 0
wait 15
mouse 252 277 0
wait 15
mouse 246 280 0
wait 15
mouse 241 283 0
wait 15
mouse 235 286 0
wait 15
mouse 230 290 0
wait 15
mouse 230 290 1
wait 1
mouse 230 290 0
wait 1
mouse 231 291 0
wait 15
mouse 233 293 0
wait 15
mouse 235 294 0
wait 15
mouse 237 296 0
wait 15
mouse 239 297 0
wait 15
mouse 241 299 0
wait 15
mouse 243 300 0
wait 15
mouse 245 302 0
wait 15
mouse 247 303 0
wait 15
mouse 249 305 0
wait 15
mouse 251 306 0
wait 15
mouse 253 308 0
wait 15
mouse 255 310 0
wait 15
mouse 256 311 0
wait 15
mouse 258 313 0
wait 15
mouse 260 314 0
wait 15
mouse 262 316 0
wait 15
mouse 264 317 0
wait 15
mouse 266 319 0
wait 15
mouse 268 320 0
wait 15
mouse 270 322 0
wait 15
mouse 272 323 0
wait 15
mouse 274 325 0
wait 15
mouse 276 326 0
wait 15
mouse 278 328 0
wait 15
mouse 280 330 0
wait 15
mouse 280 330 2
wait 1
mouse 280 330 0
wait 2
wait 300
mouse 322 243 0
wait 15
mouse 325 246 0
wait 15
mouse 327 249 0
wait 15
mouse 330 252 0
wait 15
mouse 332 255 0
wait 15
mouse 335 258 0
wait 15
mouse 337 261 0
wait 15
mouse 340 265 0
wait 15
mouse 342 268 0
wait 15
mouse 345 271 0
wait 15
mouse 347 274 0
wait 15
mouse 350 277 0
wait 15
mouse 352 280 0
wait 15
mouse 355 283 0
wait 15
mouse 357 286 0
wait 15
mouse 360 290 0
wait 15
mouse 360 290 1
wait 1
mouse 360 290 0
wait 1
mouse 361 291 0
wait 15
mouse 363 293 0
wait 15
mouse 365 294 0
wait 15
mouse 367 296 0
wait 15
mouse 369 297 0
wait 15
mouse 371 299 0
wait 15
mouse 373 300 0
wait 15
mouse 375 302 0
wait 15
mouse 377 303 0
wait 15
mouse 379 305 0
wait 15
mouse 381 306 0
wait 15
mouse 383 308 0
wait 15
mouse 385 310 0
wait 15
mouse 386 311 0
wait 15
mouse 388 313 0
wait 15
mouse 390 314 0
wait 15
mouse 392 316 0
wait 15
mouse 394 317 0
wait 15
mouse 396 319 0
wait 15
mouse 398 320 0
wait 15
mouse 400 322 0
wait 15
mouse 402 323 0
wait 15
mouse 404 325 0
wait 15
mouse 406 326 0
wait 15
mouse 408 328 0
wait 15
mouse 410 330 0
wait 15
mouse 410 330 2
wait 1
mouse 410 330 0
wait 2
wait 300
key F4
wait 3
mouse 314 244 0
wait 15
mouse 308 248 0
wait 15
mouse 303 253 0
wait 15
mouse 297 257 0
wait 15
mouse 291 261 0
wait 15
mouse 286 266 0
wait 15
mouse 280 270 0
wait 15
mouse 275 275 0
wait 15
mouse 269 279 0
wait 15
mouse 263 283 0
wait 15
mouse 258 288 0
wait 15
mouse 252 292 0
wait 15
mouse 246 296 0
wait 15
mouse 241 301 0
wait 15
mouse 235 305 0
wait 15
mouse 230 310 0
wait 15
mouse 230 310 2
wait 1
mouse 230 310 0
wait 2
mouse 232 310 0
wait 15
mouse 235 310 0
wait 15
mouse 237 310 0
wait 15
mouse 240 310 0
wait 15
mouse 242 310 0
wait 15
mouse 245 310 0
wait 15
mouse 247 310 0
wait 15
mouse 250 310 0
wait 15
mouse 252 310 0
wait 15
mouse 255 310 0
wait 15
mouse 255 310 1
wait 1
mouse 255 310 0
wait 2
wait 200
mouse 263 310 0
wait 15
mouse 271 310 0
wait 15
mouse 279 310 0
wait 15
mouse 287 310 0
wait 15
mouse 295 310 0
wait 15
mouse 303 310 0
wait 15
mouse 311 310 0
wait 15
mouse 320 310 0
wait 15
mouse 328 310 0
wait 15
mouse 336 310 0
wait 15
mouse 344 310 0
wait 15
mouse 352 310 0
wait 15
mouse 360 310 0
wait 15
mouse 368 310 0
wait 15
mouse 376 310 0
wait 15
mouse 385 310 0
wait 15
mouse 385 310 1
wait 1
mouse 385 310 0
wait 2
wait 300
key F3
wait 3
key D
wait 2
key C C C C C C C C C C C C C
wait 15
key Up Up Up Up Up Up Up Up Up Up Up Up Up Up Up Up Up Up Up Up
wait 22
mouse 328 234 0
wait 15
mouse 336 229 0
wait 15
mouse 345 223 0
wait 15
mouse 353 218 0
wait 15
mouse 362 213 0
wait 15
mouse 370 207 0
wait 15
mouse 379 202 0
wait 15
mouse 387 196 0
wait 15
mouse 396 191 0
wait 15
mouse 404 186 0
wait 15
mouse 413 180 0
wait 15
mouse 421 175 0
wait 15
mouse 430 170 0
wait 15
mouse 438 164 0
wait 15
mouse 446 159 0
wait 15
mouse 455 153 0
wait 15
mouse 463 148 0
wait 15
mouse 472 143 0
wait 15
mouse 480 137 0
wait 15
mouse 489 132 0
wait 15
mouse 497 126 0
wait 15
mouse 506 121 0
wait 15
mouse 514 116 0
wait 15
mouse 523 110 0
wait 15
mouse 531 105 0
wait 15
mouse 540 100 0
wait 15
mouse 540 100 1
wait 1
mouse 540 100 0
wait 2
wait 400
key F4
wait 3
mouse 542 100 0
wait 15
mouse 544 100 0
wait 15
mouse 546 100 0
wait 15
mouse 549 100 0
wait 15
mouse 551 100 0
wait 15
mouse 553 100 0
wait 15
mouse 556 100 0
wait 15
mouse 558 100 0
wait 15
mouse 560 100 0
wait 15
mouse 563 100 0
wait 15
mouse 565 100 0
wait 15
mouse 567 100 0
wait 15
mouse 570 100 0
wait 15
mouse 570 100 2
wait 1
mouse 570 100 0
wait 2
key D
wait 2
key C C C C C C C C C C C C C
wait 15
mouse 567 100 0
wait 15
mouse 565 100 0
wait 15
mouse 563 100 0
wait 15
mouse 560 100 0
wait 15
mouse 558 100 0
wait 15
mouse 556 100 0
wait 15
mouse 553 100 0
wait 15
mouse 551 100 0
wait 15
mouse 549 100 0
wait 15
mouse 546 100 0
wait 15
mouse 544 100 0
wait 15
mouse 542 100 0
wait 15
mouse 540 100 0
wait 15
mouse 540 100 1
wait 1
mouse 540 100 0
wait 2
wait 500
key F5
wait 3
key D
wait 2
key C C C C C C C C C
wait 11
mouse 308 248 0
wait 15
mouse 296 257 0
wait 15
mouse 285 266 0
wait 15
mouse 273 275 0
wait 15
mouse 262 284 0
wait 15
mouse 250 293 0
wait 15
mouse 239 301 0
wait 15
mouse 227 310 0
wait 15
mouse 216 319 0
wait 15
mouse 204 328 0
wait 15
mouse 193 337 0
wait 15
mouse 181 346 0
wait 15
mouse 170 355 0
wait 15
mouse 158 363 0
wait 15
mouse 146 372 0
wait 15
mouse 135 381 0
wait 15
mouse 123 390 0
wait 15
mouse 112 399 0
wait 15
mouse 100 408 0
wait 15
mouse 89 416 0
wait 15
mouse 77 425 0
wait 15
mouse 66 434 0
wait 15
mouse 54 443 0
wait 15
mouse 43 452 0
wait 15
mouse 31 461 0
wait 15
mouse 20 470 0
wait 15
mouse 20 470 1
wait 1
mouse 23 466 1
wait 10
mouse 26 465 1
wait 10
mouse 29 465 1
wait 10
mouse 32 465 1
wait 10
mouse 35 465 1
wait 10
mouse 38 465 1
wait 10
mouse 41 465 1
wait 10
mouse 44 465 1
wait 10
mouse 47 465 1
wait 10
mouse 50 465 1
wait 10
mouse 53 465 1
wait 10
mouse 56 466 1
wait 10
mouse 59 466 1
wait 10
mouse 62 467 1
wait 10
mouse 65 467 1
wait 10
mouse 68 468 1
wait 10
mouse 71 469 1
wait 10
mouse 74 469 1
wait 10
mouse 77 470 1
wait 10
mouse 80 470 1
wait 10
mouse 83 471 1
wait 10
mouse 86 471 1
wait 10
mouse 89 472 1
wait 10
mouse 92 473 1
wait 10
mouse 95 473 1
wait 10
mouse 98 474 1
wait 10
mouse 101 474 1
wait 10
mouse 104 475 1
wait 10
mouse 107 475 1
wait 10
mouse 110 475 1
wait 10
mouse 113 475 1
wait 10
mouse 116 475 1
wait 10
mouse 119 475 1
wait 10
mouse 122 475 1
wait 10
mouse 125 475 1
wait 10
mouse 128 475 1
wait 10
mouse 131 475 1
wait 10
mouse 134 474 1
wait 10
mouse 137 474 1
wait 10
mouse 140 473 1
wait 10
mouse 143 473 1
wait 10
mouse 146 472 1
wait 10
mouse 149 471 1
wait 10
mouse 152 471 1
wait 10
mouse 155 470 1
wait 10
mouse 158 470 1
wait 10
mouse 161 470 1
wait 10
mouse 164 469 1
wait 10
mouse 167 468 1
wait 10
mouse 170 468 1
wait 10
mouse 173 467 1
wait 10
mouse 176 466 1
wait 10
mouse 179 466 1
wait 10
mouse 182 465 1
wait 10
mouse 185 465 1
wait 10
mouse 188 465 1
wait 10
mouse 191 465 1
wait 10
mouse 194 465 1
wait 10
mouse 197 465 1
wait 10
mouse 200 465 1
wait 10
mouse 203 465 1
wait 10
mouse 206 465 1
wait 10
mouse 209 465 1
wait 10
mouse 212 466 1
wait 10
mouse 215 466 1
wait 10
mouse 218 467 1
wait 10
mouse 221 467 1
wait 10
mouse 224 468 1
wait 10
mouse 227 468 1
wait 10
mouse 230 469 1
wait 10
mouse 233 470 1
wait 10
mouse 236 470 1
wait 10
mouse 239 470 1
wait 10
mouse 242 471 1
wait 10
mouse 245 472 1
wait 10
mouse 248 472 1
wait 10
mouse 251 473 1
wait 10
mouse 254 474 1
wait 10
mouse 257 474 1
wait 10
mouse 260 474 1
wait 10
mouse 263 475 1
wait 10
mouse 266 475 1
wait 10
mouse 269 475 1
wait 10
mouse 272 475 1
wait 10
mouse 275 475 1
wait 10
mouse 278 475 1
wait 10
mouse 281 475 1
wait 10
mouse 284 475 1
wait 10
mouse 287 475 1
wait 10
mouse 290 474 1
wait 10
mouse 293 474 1
wait 10
mouse 296 473 1
wait 10
mouse 299 473 1
wait 10
mouse 302 472 1
wait 10
mouse 305 472 1
wait 10
mouse 308 471 1
wait 10
mouse 311 470 1
wait 10
mouse 314 470 1
wait 10
mouse 317 470 1
wait 10
mouse 320 469 1
wait 10
mouse 323 468 1
wait 10
mouse 326 468 1
wait 10
mouse 329 467 1
wait 10
mouse 332 467 1
wait 10
mouse 335 466 1
wait 10
mouse 338 466 1
wait 10
mouse 341 465 1
wait 10
mouse 344 465 1
wait 10
mouse 347 465 1
wait 10
mouse 350 465 1
wait 10
mouse 353 465 1
wait 10
mouse 356 465 1
wait 10
mouse 359 465 1
wait 10
mouse 362 465 1
wait 10
mouse 365 465 1
wait 10
mouse 368 465 1
wait 10
mouse 371 466 1
wait 10
mouse 374 466 1
wait 10
mouse 377 467 1
wait 10
mouse 380 468 1
wait 10
mouse 383 468 1
wait 10
mouse 386 469 1
wait 10
mouse 389 470 1
wait 10
mouse 392 470 1
wait 10
mouse 395 470 1
wait 10
mouse 398 471 1
wait 10
mouse 401 471 1
wait 10
mouse 404 472 1
wait 10
mouse 407 473 1
wait 10
mouse 410 473 1
wait 10
mouse 413 474 1
wait 10
mouse 416 474 1
wait 10
mouse 419 475 1
wait 10
mouse 422 475 1
wait 10
mouse 425 475 1
wait 10
mouse 428 475 1
wait 10
mouse 431 475 1
wait 10
mouse 434 475 1
wait 10
mouse 437 475 1
wait 10
mouse 440 475 1
wait 10
mouse 443 475 1
wait 10
mouse 446 475 1
wait 10
mouse 449 474 1
wait 10
mouse 452 474 1
wait 10
mouse 455 473 1
wait 10
mouse 458 473 1
wait 10
mouse 461 472 1
wait 10
mouse 464 471 1
wait 10
mouse 467 471 1
wait 10
mouse 470 470 1
wait 10
mouse 473 470 1
wait 10
mouse 476 469 1
wait 10
mouse 479 469 1
wait 10
mouse 482 468 1
wait 10
mouse 485 467 1
wait 10
mouse 488 467 1
wait 10
mouse 491 466 1
wait 10
mouse 494 466 1
wait 10
mouse 497 465 1
wait 10
mouse 500 465 1
wait 10
mouse 503 465 1
wait 10
mouse 506 465 1
wait 10
mouse 509 465 1
wait 10
mouse 512 465 1
wait 10
mouse 515 465 1
wait 10
mouse 518 465 1
wait 10
mouse 521 465 1
wait 10
mouse 524 465 1
wait 10
mouse 527 466 1
wait 10
mouse 530 466 1
wait 10
mouse 533 467 1
wait 10
mouse 536 467 1
wait 10
mouse 539 468 1
wait 10
mouse 542 469 1
wait 10
mouse 545 469 1
wait 10
mouse 548 470 1
wait 10
mouse 551 470 1
wait 10
mouse 554 471 1
wait 10
mouse 557 471 1
wait 10
mouse 560 472 1
wait 10
mouse 563 473 1
wait 10
mouse 566 473 1
wait 10
mouse 569 474 1
wait 10
mouse 572 474 1
wait 10
mouse 575 475 1
wait 10
mouse 578 475 1
wait 10
mouse 581 475 1
wait 10
mouse 584 475 1
wait 10
mouse 587 475 1
wait 10
mouse 590 475 1
wait 10
mouse 593 475 1
wait 10
mouse 596 475 1
wait 10
mouse 599 475 1
wait 10
mouse 602 475 1
wait 10
mouse 605 474 1
wait 10
mouse 608 474 1
wait 10
mouse 611 473 1
wait 10
mouse 614 473 1
wait 10
mouse 617 472 1
wait 10
mouse 620 471 1
wait 10
mouse 620 470 0
wait 2
wait 400
key F1
wait 3
key D
wait 2
key C C C C C C
wait 8
mouse 320 249 0
wait 15
mouse 320 259 0
wait 15
mouse 320 268 0
wait 15
mouse 320 278 0
wait 15
mouse 320 287 0
wait 15
mouse 320 297 0
wait 15
mouse 320 306 0
wait 15
mouse 320 316 0
wait 15
mouse 320 325 0
wait 15
mouse 320 335 0
wait 15
mouse 320 345 0
wait 15
mouse 320 354 0
wait 15
mouse 320 364 0
wait 15
mouse 320 373 0
wait 15
mouse 320 383 0
wait 15
mouse 320 392 0
wait 15
mouse 320 402 0
wait 15
mouse 320 411 0
wait 15
mouse 320 421 0
wait 15
mouse 320 431 0
wait 15
mouse 320 431 1
wait 1
mouse 321 431 1
wait 4
mouse 322 431 1
wait 4
mouse 323 431 1
wait 4
mouse 324 431 1
wait 4
mouse 325 432 1
wait 4
mouse 326 432 1
wait 4
mouse 327 432 1
wait 4
mouse 328 432 1
wait 4
mouse 329 432 1
wait 4
mouse 330 433 1
wait 4
mouse 332 433 1
wait 4
mouse 333 433 1
wait 4
mouse 334 433 1
wait 4
mouse 335 433 1
wait 4
mouse 336 434 1
wait 4
mouse 337 434 1
wait 4
mouse 338 434 1
wait 4
mouse 339 434 1
wait 4
mouse 340 434 1
wait 4
mouse 341 435 1
wait 4
mouse 342 435 1
wait 4
mouse 342 435 1
wait 4
mouse 343 435 1
wait 4
mouse 344 435 1
wait 4
mouse 345 436 1
wait 4
mouse 346 436 1
wait 4
mouse 347 436 1
wait 4
mouse 348 436 1
wait 4
mouse 348 436 1
wait 4
mouse 349 437 1
wait 4
mouse 350 437 1
wait 4
mouse 351 437 1
wait 4
mouse 351 437 1
wait 4
mouse 352 437 1
wait 4
mouse 353 438 1
wait 4
mouse 353 438 1
wait 4
mouse 354 438 1
wait 4
mouse 354 438 1
wait 4
mouse 355 438 1
wait 4
mouse 355 439 1
wait 4
mouse 356 439 1
wait 4
mouse 356 439 1
wait 4
mouse 357 439 1
wait 4
mouse 357 439 1
wait 4
mouse 357 440 1
wait 4
mouse 358 440 1
wait 4
mouse 358 440 1
wait 4
mouse 358 440 1
wait 4
mouse 359 440 1
wait 4
mouse 359 441 1
wait 4
mouse 359 441 1
wait 4
mouse 359 441 1
wait 4
mouse 359 441 1
wait 4
mouse 359 441 1
wait 4
mouse 359 442 1
wait 4
mouse 359 442 1
wait 4
mouse 359 442 1
wait 4
mouse 359 442 1
wait 4
mouse 359 442 1
wait 4
mouse 359 443 1
wait 4
mouse 359 443 1
wait 4
mouse 359 443 1
wait 4
mouse 359 443 1
wait 4
mouse 359 443 1
wait 4
mouse 358 444 1
wait 4
mouse 358 444 1
wait 4
mouse 358 444 1
wait 4
mouse 357 444 1
wait 4
mouse 357 444 1
wait 4
mouse 357 445 1
wait 4
mouse 356 445 1
wait 4
mouse 356 445 1
wait 4
mouse 355 445 1
wait 4
mouse 355 445 1
wait 4
mouse 354 446 1
wait 4
mouse 354 446 1
wait 4
mouse 353 446 1
wait 4
mouse 353 446 1
wait 4
mouse 352 446 1
wait 4
mouse 351 447 1
wait 4
mouse 351 447 1
wait 4
mouse 350 447 1
wait 4
mouse 349 447 1
wait 4
mouse 348 447 1
wait 4
mouse 348 448 1
wait 4
mouse 347 448 1
wait 4
mouse 346 448 1
wait 4
mouse 345 448 1
wait 4
mouse 344 448 1
wait 4
mouse 343 449 1
wait 4
mouse 343 449 1
wait 4
mouse 342 449 1
wait 4
mouse 341 449 1
wait 4
mouse 340 449 1
wait 4
mouse 339 450 1
wait 4
mouse 338 450 1
wait 4
mouse 337 450 1
wait 4
mouse 336 450 1
wait 4
mouse 335 450 1
wait 4
mouse 334 451 1
wait 4
mouse 333 451 1
wait 4
mouse 332 451 1
wait 4
mouse 331 451 1
wait 4
mouse 330 451 1
wait 4
mouse 328 452 1
wait 4
mouse 327 452 1
wait 4
mouse 326 452 1
wait 4
mouse 325 452 1
wait 4
mouse 324 452 1
wait 4
mouse 323 453 1
wait 4
mouse 322 453 1
wait 4
mouse 321 453 1
wait 4
mouse 320 453 1
wait 4
mouse 319 453 1
wait 4
mouse 318 454 1
wait 4
mouse 317 454 1
wait 4
mouse 316 454 1
wait 4
mouse 315 454 1
wait 4
mouse 314 454 1
wait 4
mouse 313 455 1
wait 4
mouse 312 455 1
wait 4
mouse 311 455 1
wait 4
mouse 310 455 1
wait 4
mouse 309 455 1
wait 4
mouse 308 456 1
wait 4
mouse 306 456 1
wait 4
mouse 305 456 1
wait 4
mouse 304 456 1
wait 4
mouse 303 456 1
wait 4
mouse 302 457 1
wait 4
mouse 301 457 1
wait 4
mouse 300 457 1
wait 4
mouse 299 457 1
wait 4
mouse 299 457 1
wait 4
mouse 298 458 1
wait 4
mouse 297 458 1
wait 4
mouse 296 458 1
wait 4
mouse 295 458 1
wait 4
mouse 294 458 1
wait 4
mouse 293 459 1
wait 4
mouse 293 459 1
wait 4
mouse 292 459 1
wait 4
mouse 291 459 1
wait 4
mouse 290 459 1
wait 4
mouse 290 460 1
wait 4
mouse 289 460 1
wait 4
mouse 288 460 1
wait 4
mouse 288 460 1
wait 4
mouse 287 460 1
wait 4
mouse 286 461 1
wait 4
mouse 286 461 1
wait 4
mouse 285 461 1
wait 4
mouse 285 461 1
wait 4
mouse 284 461 1
wait 4
mouse 284 462 1
wait 4
mouse 283 462 1
wait 4
mouse 283 462 1
wait 4
mouse 283 462 1
wait 4
mouse 282 462 1
wait 4
mouse 282 463 1
wait 4
mouse 282 463 1
wait 4
mouse 281 463 1
wait 4
mouse 281 463 1
wait 4
mouse 281 463 1
wait 4
mouse 281 464 1
wait 4
mouse 281 464 1
wait 4
mouse 281 464 1
wait 4
mouse 281 464 1
wait 4
mouse 281 464 1
wait 4
mouse 281 465 1
wait 4
mouse 281 465 1
wait 4
mouse 281 465 1
wait 4
mouse 281 465 1
wait 4
mouse 281 465 1
wait 4
mouse 281 466 1
wait 4
mouse 281 466 1
wait 4
mouse 281 466 1
wait 4
mouse 282 466 1
wait 4
mouse 282 466 1
wait 4
mouse 282 467 1
wait 4
mouse 282 467 1
wait 4
mouse 283 467 1
wait 4
mouse 283 467 1
wait 4
mouse 284 467 1
wait 4
mouse 284 468 1
wait 4
mouse 285 468 1
wait 4
mouse 285 468 1
wait 4
mouse 286 468 1
wait 4
mouse 286 468 1
wait 4
mouse 287 469 1
wait 4
mouse 287 469 1
wait 4
mouse 288 469 1
wait 4
mouse 289 469 1
wait 4
mouse 289 469 1
wait 4
mouse 290 470 1
wait 4
mouse 291 470 1
wait 4
mouse 292 470 1
wait 4
mouse 292 470 1
wait 4
mouse 293 470 1
wait 4
mouse 294 471 1
wait 4
mouse 295 471 1
wait 4
mouse 296 471 1
wait 4
mouse 296 471 1
wait 4
mouse 297 471 1
wait 4
mouse 298 472 1
wait 4
mouse 299 472 1
wait 4
mouse 300 472 1
wait 4
mouse 301 472 1
wait 4
mouse 302 472 1
wait 4
mouse 303 473 1
wait 4
mouse 304 473 1
wait 4
mouse 305 473 1
wait 4
mouse 306 473 1
wait 4
mouse 307 473 1
wait 4
mouse 308 474 1
wait 4
mouse 309 474 1
wait 4
mouse 310 474 1
wait 4
mouse 311 474 1
wait 4
mouse 313 474 1
wait 4
mouse 314 475 1
wait 4
mouse 315 475 1
wait 4
mouse 316 475 1
wait 4
mouse 317 475 1
wait 4
mouse 318 475 1
wait 4
mouse 319 476 1
wait 4
mouse 320 476 1
wait 4
mouse 320 476 1
wait 4
mouse 322 476 1
wait 4
mouse 323 476 1
wait 4
mouse 324 477 1
wait 4
mouse 325 477 1
wait 4
mouse 326 477 1
wait 4
mouse 327 477 1
wait 4
mouse 328 477 1
wait 4
mouse 329 478 1
wait 4
mouse 330 478 1
wait 4
mouse 331 478 1
wait 4
mouse 332 478 1
wait 4
mouse 333 478 1
wait 4
mouse 333 478 0
wait 2
mouse 327 472 0
wait 15
mouse 334 467 0
wait 15
mouse 341 461 0
wait 15
mouse 349 456 0
wait 15
mouse 356 451 0
wait 15
mouse 363 445 0
wait 15
mouse 370 440 0
wait 15
mouse 378 434 0
wait 15
mouse 385 429 0
wait 15
mouse 392 424 0
wait 15
mouse 400 418 0
wait 15
mouse 407 413 0
wait 15
mouse 414 407 0
wait 15
mouse 421 402 0
wait 15
mouse 429 397 0
wait 15
mouse 436 391 0
wait 15
mouse 443 386 0
wait 15
mouse 450 380 0
wait 15
mouse 458 375 0
wait 15
mouse 465 370 0
wait 15
mouse 472 364 0
wait 15
mouse 480 359 0
wait 15
mouse 487 353 0
wait 15
mouse 494 348 0
wait 15
mouse 501 343 0
wait 15
mouse 509 337 0
wait 15
mouse 516 332 0
wait 15
mouse 523 326 0
wait 15
mouse 530 321 0
wait 15
mouse 538 316 0
wait 15
mouse 545 310 0
wait 15
mouse 552 305 0
wait 15
mouse 560 300 0
wait 15
wait 1000
expect pointer shown
