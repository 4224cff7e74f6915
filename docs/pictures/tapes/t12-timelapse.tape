# A small picture drawn at a person's pace, for the guide's timelapse: a house with a
# roof, a door and a window, a sun, grass and a path. `make docs-pictures` plays it with the
# options below and keeps the GIF in docs/pictures/.
# timelapse: t12-timelapse.gif --timelapse-pointer
wait 3
mouse 320 240
wait 1500
mouse 319 239 0
wait 15
mouse 319 238 0
wait 15
mouse 319 237 0
wait 15
mouse 319 236 0
wait 15
mouse 319 235 0
wait 15
mouse 319 234 0
wait 15
mouse 318 233 0
wait 15
mouse 318 232 0
wait 15
mouse 318 231 0
wait 15
mouse 318 230 0
wait 15
mouse 318 229 0
wait 15
mouse 318 228 0
wait 15
mouse 317 227 0
wait 15
mouse 317 226 0
wait 15
mouse 317 225 0
wait 15
mouse 317 224 0
wait 15
mouse 317 223 0
wait 15
mouse 317 222 0
wait 15
mouse 316 221 0
wait 15
mouse 316 220 0
wait 15
mouse 316 219 0
wait 15
mouse 316 218 0
wait 15
mouse 316 217 0
wait 15
mouse 316 216 0
wait 15
mouse 315 215 0
wait 15
mouse 315 214 0
wait 15
mouse 315 213 0
wait 15
mouse 315 212 0
wait 15
mouse 315 211 0
wait 15
mouse 315 211 0
wait 15
mouse 314 210 0
wait 15
mouse 314 209 0
wait 15
mouse 314 208 0
wait 15
mouse 314 207 0
wait 15
mouse 314 206 0
wait 15
mouse 314 205 0
wait 15
mouse 313 204 0
wait 15
mouse 313 203 0
wait 15
mouse 313 202 0
wait 15
mouse 313 201 0
wait 15
mouse 313 200 0
wait 15
mouse 313 199 0
wait 15
mouse 312 198 0
wait 15
mouse 312 197 0
wait 15
mouse 312 196 0
wait 15
mouse 312 195 0
wait 15
mouse 312 194 0
wait 15
mouse 312 193 0
wait 15
mouse 311 192 0
wait 15
mouse 311 191 0
wait 15
mouse 311 190 0
wait 15
mouse 311 189 0
wait 15
mouse 311 188 0
wait 15
mouse 311 187 0
wait 15
mouse 310 186 0
wait 15
mouse 310 185 0
wait 15
mouse 310 184 0
wait 15
mouse 310 183 0
wait 15
mouse 310 182 0
wait 15
mouse 310 182 0
wait 15
mouse 310 182 1
wait 1
mouse 310 182 0
wait 2
wait 1500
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
wait 1800
key F11
wait 3
key D
wait 2
key C C C C C C C C C C C
wait 13
wait 900
mouse 317 240 0
wait 15
mouse 315 240 0
wait 15
mouse 312 241 0
wait 15
mouse 310 241 0
wait 15
mouse 308 242 0
wait 15
mouse 305 242 0
wait 15
mouse 303 242 0
wait 15
mouse 300 243 0
wait 15
mouse 298 243 0
wait 15
mouse 296 244 0
wait 15
mouse 293 244 0
wait 15
mouse 291 244 0
wait 15
mouse 288 245 0
wait 15
mouse 286 245 0
wait 15
mouse 284 246 0
wait 15
mouse 281 246 0
wait 15
mouse 279 246 0
wait 15
mouse 276 247 0
wait 15
mouse 274 247 0
wait 15
mouse 272 248 0
wait 15
mouse 269 248 0
wait 15
mouse 267 248 0
wait 15
mouse 264 249 0
wait 15
mouse 262 249 0
wait 15
mouse 260 250 0
wait 15
mouse 257 250 0
wait 15
mouse 255 250 0
wait 15
mouse 252 251 0
wait 15
mouse 250 251 0
wait 15
mouse 248 252 0
wait 15
mouse 245 252 0
wait 15
mouse 243 252 0
wait 15
mouse 240 253 0
wait 15
mouse 238 253 0
wait 15
mouse 236 254 0
wait 15
mouse 233 254 0
wait 15
mouse 231 254 0
wait 15
mouse 228 255 0
wait 15
mouse 226 255 0
wait 15
mouse 224 256 0
wait 15
mouse 221 256 0
wait 15
mouse 219 256 0
wait 15
mouse 216 257 0
wait 15
mouse 214 257 0
wait 15
mouse 212 258 0
wait 15
mouse 209 258 0
wait 15
mouse 207 258 0
wait 15
mouse 204 259 0
wait 15
mouse 202 259 0
wait 15
mouse 200 260 0
wait 15
mouse 200 260 1
wait 1
mouse 200 260 0
wait 1
mouse 203 262 0
wait 15
mouse 206 264 0
wait 15
mouse 209 266 0
wait 15
mouse 212 268 0
wait 15
mouse 215 270 0
wait 15
mouse 218 272 0
wait 15
mouse 221 274 0
wait 15
mouse 224 277 0
wait 15
mouse 227 279 0
wait 15
mouse 230 281 0
wait 15
mouse 233 283 0
wait 15
mouse 236 285 0
wait 15
mouse 239 287 0
wait 15
mouse 242 289 0
wait 15
mouse 245 291 0
wait 15
mouse 248 294 0
wait 15
mouse 251 296 0
wait 15
mouse 254 298 0
wait 15
mouse 257 300 0
wait 15
mouse 260 302 0
wait 15
mouse 263 304 0
wait 15
mouse 266 306 0
wait 15
mouse 269 308 0
wait 15
mouse 272 311 0
wait 15
mouse 275 313 0
wait 15
mouse 278 315 0
wait 15
mouse 281 317 0
wait 15
mouse 284 319 0
wait 15
mouse 287 321 0
wait 15
mouse 290 323 0
wait 15
mouse 293 325 0
wait 15
mouse 296 328 0
wait 15
mouse 299 330 0
wait 15
mouse 302 332 0
wait 15
mouse 305 334 0
wait 15
mouse 308 336 0
wait 15
mouse 311 338 0
wait 15
mouse 314 340 0
wait 15
mouse 317 342 0
wait 15
mouse 320 345 0
wait 15
mouse 323 347 0
wait 15
mouse 326 349 0
wait 15
mouse 329 351 0
wait 15
mouse 332 353 0
wait 15
mouse 335 355 0
wait 15
mouse 338 357 0
wait 15
mouse 341 359 0
wait 15
mouse 344 362 0
wait 15
mouse 347 364 0
wait 15
mouse 350 366 0
wait 15
mouse 353 368 0
wait 15
mouse 356 370 0
wait 15
mouse 359 372 0
wait 15
mouse 362 374 0
wait 15
mouse 365 376 0
wait 15
mouse 368 379 0
wait 15
mouse 371 381 0
wait 15
mouse 374 383 0
wait 15
mouse 377 385 0
wait 15
mouse 380 387 0
wait 15
mouse 383 389 0
wait 15
mouse 386 391 0
wait 15
mouse 389 393 0
wait 15
mouse 392 396 0
wait 15
mouse 395 398 0
wait 15
mouse 398 400 0
wait 15
mouse 401 402 0
wait 15
mouse 404 404 0
wait 15
mouse 407 406 0
wait 15
mouse 410 408 0
wait 15
mouse 413 410 0
wait 15
mouse 416 413 0
wait 15
mouse 419 415 0
wait 15
mouse 422 417 0
wait 15
mouse 425 419 0
wait 15
mouse 428 421 0
wait 15
mouse 431 423 0
wait 15
mouse 434 425 0
wait 15
mouse 437 427 0
wait 15
mouse 440 430 0
wait 15
mouse 440 430 2
wait 1
mouse 440 430 0
wait 2
wait 900
key F4
wait 3
mouse 318 241 0
wait 15
mouse 316 243 0
wait 15
mouse 314 244 0
wait 15
mouse 312 246 0
wait 15
mouse 310 247 0
wait 15
mouse 308 249 0
wait 15
mouse 306 250 0
wait 15
mouse 304 252 0
wait 15
mouse 302 253 0
wait 15
mouse 300 255 0
wait 15
mouse 298 256 0
wait 15
mouse 296 258 0
wait 15
mouse 294 259 0
wait 15
mouse 292 261 0
wait 15
mouse 290 262 0
wait 15
mouse 288 264 0
wait 15
mouse 286 265 0
wait 15
mouse 284 267 0
wait 15
mouse 282 268 0
wait 15
mouse 280 270 0
wait 15
mouse 278 271 0
wait 15
mouse 276 273 0
wait 15
mouse 274 274 0
wait 15
mouse 272 276 0
wait 15
mouse 270 277 0
wait 15
mouse 268 279 0
wait 15
mouse 266 280 0
wait 15
mouse 264 282 0
wait 15
mouse 262 283 0
wait 15
mouse 260 285 0
wait 15
mouse 258 286 0
wait 15
mouse 256 288 0
wait 15
mouse 254 289 0
wait 15
mouse 252 291 0
wait 15
mouse 250 292 0
wait 15
mouse 248 294 0
wait 15
mouse 246 295 0
wait 15
mouse 244 297 0
wait 15
mouse 242 298 0
wait 15
mouse 240 300 0
wait 15
mouse 238 301 0
wait 15
mouse 236 303 0
wait 15
mouse 234 304 0
wait 15
mouse 232 306 0
wait 15
mouse 230 307 0
wait 15
mouse 228 309 0
wait 15
mouse 226 310 0
wait 15
mouse 224 312 0
wait 15
mouse 222 313 0
wait 15
mouse 220 315 0
wait 15
mouse 218 316 0
wait 15
mouse 216 318 0
wait 15
mouse 214 319 0
wait 15
mouse 212 321 0
wait 15
mouse 210 322 0
wait 15
mouse 208 324 0
wait 15
mouse 206 325 0
wait 15
mouse 204 327 0
wait 15
mouse 202 328 0
wait 15
mouse 200 330 0
wait 15
mouse 200 330 2
wait 1
mouse 200 330 0
wait 2
wait 900
key D
wait 2
key C C C
wait 5
mouse 201 329 0
wait 15
mouse 203 329 0
wait 15
mouse 205 328 0
wait 15
mouse 206 328 0
wait 15
mouse 208 327 0
wait 15
mouse 210 327 0
wait 15
mouse 211 326 0
wait 15
mouse 213 326 0
wait 15
mouse 215 325 0
wait 15
mouse 216 325 0
wait 15
mouse 218 324 0
wait 15
mouse 220 324 0
wait 15
mouse 221 323 0
wait 15
mouse 223 323 0
wait 15
mouse 225 322 0
wait 15
mouse 226 322 0
wait 15
mouse 228 321 0
wait 15
mouse 230 321 0
wait 15
mouse 231 320 0
wait 15
mouse 233 320 0
wait 15
mouse 235 319 0
wait 15
mouse 236 319 0
wait 15
mouse 238 318 0
wait 15
mouse 240 318 0
wait 15
mouse 241 317 0
wait 15
mouse 243 317 0
wait 15
mouse 245 316 0
wait 15
mouse 246 316 0
wait 15
mouse 248 315 0
wait 15
mouse 250 315 0
wait 15
mouse 251 314 0
wait 15
mouse 253 314 0
wait 15
mouse 255 313 0
wait 15
mouse 256 313 0
wait 15
mouse 258 312 0
wait 15
mouse 260 312 0
wait 15
mouse 261 311 0
wait 15
mouse 263 311 0
wait 15
mouse 265 310 0
wait 15
mouse 266 310 0
wait 15
mouse 268 309 0
wait 15
mouse 270 309 0
wait 15
mouse 271 308 0
wait 15
mouse 273 308 0
wait 15
mouse 275 307 0
wait 15
mouse 276 307 0
wait 15
mouse 278 306 0
wait 15
mouse 280 306 0
wait 15
mouse 281 305 0
wait 15
mouse 283 305 0
wait 15
mouse 285 304 0
wait 15
mouse 286 304 0
wait 15
mouse 288 303 0
wait 15
mouse 290 303 0
wait 15
mouse 291 302 0
wait 15
mouse 293 302 0
wait 15
mouse 295 301 0
wait 15
mouse 296 301 0
wait 15
mouse 298 300 0
wait 15
mouse 300 300 0
wait 15
mouse 300 300 1
wait 1
mouse 300 300 0
wait 2
wait 1800
key F2
wait 3
key D
wait 2
key C C C C C C C C C C C C C
wait 15
wait 900
mouse 317 240 0
wait 15
mouse 314 240 0
wait 15
mouse 312 241 0
wait 15
mouse 309 241 0
wait 15
mouse 307 242 0
wait 15
mouse 304 242 0
wait 15
mouse 301 242 0
wait 15
mouse 299 243 0
wait 15
mouse 296 243 0
wait 15
mouse 294 244 0
wait 15
mouse 291 244 0
wait 15
mouse 288 244 0
wait 15
mouse 286 245 0
wait 15
mouse 283 245 0
wait 15
mouse 281 246 0
wait 15
mouse 278 246 0
wait 15
mouse 275 246 0
wait 15
mouse 273 247 0
wait 15
mouse 270 247 0
wait 15
mouse 268 248 0
wait 15
mouse 265 248 0
wait 15
mouse 262 248 0
wait 15
mouse 260 249 0
wait 15
mouse 257 249 0
wait 15
mouse 255 250 0
wait 15
mouse 252 250 0
wait 15
mouse 249 250 0
wait 15
mouse 247 251 0
wait 15
mouse 244 251 0
wait 15
mouse 242 252 0
wait 15
mouse 239 252 0
wait 15
mouse 236 252 0
wait 15
mouse 234 253 0
wait 15
mouse 231 253 0
wait 15
mouse 229 254 0
wait 15
mouse 226 254 0
wait 15
mouse 223 254 0
wait 15
mouse 221 255 0
wait 15
mouse 218 255 0
wait 15
mouse 216 256 0
wait 15
mouse 213 256 0
wait 15
mouse 210 256 0
wait 15
mouse 208 257 0
wait 15
mouse 205 257 0
wait 15
mouse 203 258 0
wait 15
mouse 200 258 0
wait 15
mouse 197 258 0
wait 15
mouse 195 259 0
wait 15
mouse 192 259 0
wait 15
mouse 190 260 0
wait 15
mouse 190 260 1
wait 1
mouse 191 258 1
wait 15
mouse 193 257 1
wait 15
mouse 195 256 1
wait 15
mouse 197 254 1
wait 15
mouse 199 253 1
wait 15
mouse 201 252 1
wait 15
mouse 203 251 1
wait 15
mouse 204 249 1
wait 15
mouse 206 248 1
wait 15
mouse 208 247 1
wait 15
mouse 210 245 1
wait 15
mouse 212 244 1
wait 15
mouse 214 243 1
wait 15
mouse 216 242 1
wait 15
mouse 217 240 1
wait 15
mouse 219 239 1
wait 15
mouse 221 238 1
wait 15
mouse 223 236 1
wait 15
mouse 225 235 1
wait 15
mouse 227 234 1
wait 15
mouse 229 233 1
wait 15
mouse 230 231 1
wait 15
mouse 232 230 1
wait 15
mouse 234 229 1
wait 15
mouse 236 227 1
wait 15
mouse 238 226 1
wait 15
mouse 240 225 1
wait 15
mouse 242 224 1
wait 15
mouse 243 222 1
wait 15
mouse 245 221 1
wait 15
mouse 247 220 1
wait 15
mouse 249 218 1
wait 15
mouse 251 217 1
wait 15
mouse 253 216 1
wait 15
mouse 255 215 1
wait 15
mouse 256 213 1
wait 15
mouse 258 212 1
wait 15
mouse 260 211 1
wait 15
mouse 262 209 1
wait 15
mouse 264 208 1
wait 15
mouse 266 207 1
wait 15
mouse 268 206 1
wait 15
mouse 269 204 1
wait 15
mouse 271 203 1
wait 15
mouse 273 202 1
wait 15
mouse 275 200 1
wait 15
mouse 277 199 1
wait 15
mouse 279 198 1
wait 15
mouse 281 197 1
wait 15
mouse 282 195 1
wait 15
mouse 284 194 1
wait 15
mouse 286 193 1
wait 15
mouse 288 191 1
wait 15
mouse 290 190 1
wait 15
mouse 292 189 1
wait 15
mouse 294 188 1
wait 15
mouse 295 186 1
wait 15
mouse 297 185 1
wait 15
mouse 299 184 1
wait 15
mouse 301 182 1
wait 15
mouse 303 181 1
wait 15
mouse 305 180 1
wait 15
mouse 307 179 1
wait 15
mouse 308 177 1
wait 15
mouse 310 176 1
wait 15
mouse 312 175 1
wait 15
mouse 314 173 1
wait 15
mouse 316 172 1
wait 15
mouse 318 171 1
wait 15
mouse 320 170 1
wait 15
mouse 320 170 2
wait 1
mouse 320 170 0
wait 2
wait 900
mouse 320 238 0
wait 15
mouse 320 237 0
wait 15
mouse 320 235 0
wait 15
mouse 320 234 0
wait 15
mouse 320 233 0
wait 15
mouse 320 231 0
wait 15
mouse 320 230 0
wait 15
mouse 320 228 0
wait 15
mouse 320 227 0
wait 15
mouse 320 226 0
wait 15
mouse 320 224 0
wait 15
mouse 320 223 0
wait 15
mouse 320 221 0
wait 15
mouse 320 220 0
wait 15
mouse 320 219 0
wait 15
mouse 320 217 0
wait 15
mouse 320 216 0
wait 15
mouse 320 214 0
wait 15
mouse 320 213 0
wait 15
mouse 320 212 0
wait 15
mouse 320 210 0
wait 15
mouse 320 209 0
wait 15
mouse 320 207 0
wait 15
mouse 320 206 0
wait 15
mouse 320 205 0
wait 15
mouse 320 203 0
wait 15
mouse 320 202 0
wait 15
mouse 320 200 0
wait 15
mouse 320 199 0
wait 15
mouse 320 198 0
wait 15
mouse 320 196 0
wait 15
mouse 320 195 0
wait 15
mouse 320 193 0
wait 15
mouse 320 192 0
wait 15
mouse 320 191 0
wait 15
mouse 320 189 0
wait 15
mouse 320 188 0
wait 15
mouse 320 186 0
wait 15
mouse 320 185 0
wait 15
mouse 320 184 0
wait 15
mouse 320 182 0
wait 15
mouse 320 181 0
wait 15
mouse 320 179 0
wait 15
mouse 320 178 0
wait 15
mouse 320 177 0
wait 15
mouse 320 175 0
wait 15
mouse 320 174 0
wait 15
mouse 320 172 0
wait 15
mouse 320 171 0
wait 15
mouse 320 170 0
wait 15
mouse 320 170 1
wait 1
mouse 321 171 1
wait 15
mouse 323 172 1
wait 15
mouse 325 173 1
wait 15
mouse 327 175 1
wait 15
mouse 329 176 1
wait 15
mouse 331 177 1
wait 15
mouse 333 179 1
wait 15
mouse 334 180 1
wait 15
mouse 336 181 1
wait 15
mouse 338 182 1
wait 15
mouse 340 184 1
wait 15
mouse 342 185 1
wait 15
mouse 344 186 1
wait 15
mouse 346 188 1
wait 15
mouse 347 189 1
wait 15
mouse 349 190 1
wait 15
mouse 351 191 1
wait 15
mouse 353 193 1
wait 15
mouse 355 194 1
wait 15
mouse 357 195 1
wait 15
mouse 359 197 1
wait 15
mouse 360 198 1
wait 15
mouse 362 199 1
wait 15
mouse 364 200 1
wait 15
mouse 366 202 1
wait 15
mouse 368 203 1
wait 15
mouse 370 204 1
wait 15
mouse 372 206 1
wait 15
mouse 373 207 1
wait 15
mouse 375 208 1
wait 15
mouse 377 209 1
wait 15
mouse 379 211 1
wait 15
mouse 381 212 1
wait 15
mouse 383 213 1
wait 15
mouse 385 215 1
wait 15
mouse 386 216 1
wait 15
mouse 388 217 1
wait 15
mouse 390 218 1
wait 15
mouse 392 220 1
wait 15
mouse 394 221 1
wait 15
mouse 396 222 1
wait 15
mouse 398 224 1
wait 15
mouse 399 225 1
wait 15
mouse 401 226 1
wait 15
mouse 403 227 1
wait 15
mouse 405 229 1
wait 15
mouse 407 230 1
wait 15
mouse 409 231 1
wait 15
mouse 411 233 1
wait 15
mouse 412 234 1
wait 15
mouse 414 235 1
wait 15
mouse 416 236 1
wait 15
mouse 418 238 1
wait 15
mouse 420 239 1
wait 15
mouse 422 240 1
wait 15
mouse 424 242 1
wait 15
mouse 425 243 1
wait 15
mouse 427 244 1
wait 15
mouse 429 245 1
wait 15
mouse 431 247 1
wait 15
mouse 433 248 1
wait 15
mouse 435 249 1
wait 15
mouse 437 251 1
wait 15
mouse 438 252 1
wait 15
mouse 440 253 1
wait 15
mouse 442 254 1
wait 15
mouse 444 256 1
wait 15
mouse 446 257 1
wait 15
mouse 448 258 1
wait 15
mouse 450 260 1
wait 15
mouse 450 260 2
wait 1
mouse 450 260 0
wait 2
wait 900
mouse 317 240 0
wait 15
mouse 314 240 0
wait 15
mouse 312 241 0
wait 15
mouse 309 241 0
wait 15
mouse 307 242 0
wait 15
mouse 304 242 0
wait 15
mouse 301 242 0
wait 15
mouse 299 243 0
wait 15
mouse 296 243 0
wait 15
mouse 294 244 0
wait 15
mouse 291 244 0
wait 15
mouse 288 244 0
wait 15
mouse 286 245 0
wait 15
mouse 283 245 0
wait 15
mouse 281 246 0
wait 15
mouse 278 246 0
wait 15
mouse 275 246 0
wait 15
mouse 273 247 0
wait 15
mouse 270 247 0
wait 15
mouse 268 248 0
wait 15
mouse 265 248 0
wait 15
mouse 262 248 0
wait 15
mouse 260 249 0
wait 15
mouse 257 249 0
wait 15
mouse 255 250 0
wait 15
mouse 252 250 0
wait 15
mouse 249 250 0
wait 15
mouse 247 251 0
wait 15
mouse 244 251 0
wait 15
mouse 242 252 0
wait 15
mouse 239 252 0
wait 15
mouse 236 252 0
wait 15
mouse 234 253 0
wait 15
mouse 231 253 0
wait 15
mouse 229 254 0
wait 15
mouse 226 254 0
wait 15
mouse 223 254 0
wait 15
mouse 221 255 0
wait 15
mouse 218 255 0
wait 15
mouse 216 256 0
wait 15
mouse 213 256 0
wait 15
mouse 210 256 0
wait 15
mouse 208 257 0
wait 15
mouse 205 257 0
wait 15
mouse 203 258 0
wait 15
mouse 200 258 0
wait 15
mouse 197 258 0
wait 15
mouse 195 259 0
wait 15
mouse 192 259 0
wait 15
mouse 190 260 0
wait 15
mouse 190 260 1
wait 1
mouse 193 260 1
wait 15
mouse 197 260 1
wait 15
mouse 201 260 1
wait 15
mouse 204 260 1
wait 15
mouse 208 260 1
wait 15
mouse 212 260 1
wait 15
mouse 216 260 1
wait 15
mouse 219 260 1
wait 15
mouse 223 260 1
wait 15
mouse 227 260 1
wait 15
mouse 230 260 1
wait 15
mouse 234 260 1
wait 15
mouse 238 260 1
wait 15
mouse 242 260 1
wait 15
mouse 245 260 1
wait 15
mouse 249 260 1
wait 15
mouse 253 260 1
wait 15
mouse 256 260 1
wait 15
mouse 260 260 1
wait 15
mouse 264 260 1
wait 15
mouse 268 260 1
wait 15
mouse 271 260 1
wait 15
mouse 275 260 1
wait 15
mouse 279 260 1
wait 15
mouse 282 260 1
wait 15
mouse 286 260 1
wait 15
mouse 290 260 1
wait 15
mouse 294 260 1
wait 15
mouse 297 260 1
wait 15
mouse 301 260 1
wait 15
mouse 305 260 1
wait 15
mouse 308 260 1
wait 15
mouse 312 260 1
wait 15
mouse 316 260 1
wait 15
mouse 320 260 1
wait 15
mouse 323 260 1
wait 15
mouse 327 260 1
wait 15
mouse 331 260 1
wait 15
mouse 334 260 1
wait 15
mouse 338 260 1
wait 15
mouse 342 260 1
wait 15
mouse 346 260 1
wait 15
mouse 349 260 1
wait 15
mouse 353 260 1
wait 15
mouse 357 260 1
wait 15
mouse 360 260 1
wait 15
mouse 364 260 1
wait 15
mouse 368 260 1
wait 15
mouse 372 260 1
wait 15
mouse 375 260 1
wait 15
mouse 379 260 1
wait 15
mouse 383 260 1
wait 15
mouse 386 260 1
wait 15
mouse 390 260 1
wait 15
mouse 394 260 1
wait 15
mouse 398 260 1
wait 15
mouse 401 260 1
wait 15
mouse 405 260 1
wait 15
mouse 409 260 1
wait 15
mouse 412 260 1
wait 15
mouse 416 260 1
wait 15
mouse 420 260 1
wait 15
mouse 424 260 1
wait 15
mouse 427 260 1
wait 15
mouse 431 260 1
wait 15
mouse 435 260 1
wait 15
mouse 438 260 1
wait 15
mouse 442 260 1
wait 15
mouse 446 260 1
wait 15
mouse 450 260 1
wait 15
mouse 450 260 2
wait 1
mouse 450 260 0
wait 2
wait 900
key F4
wait 3
mouse 320 238 0
wait 15
mouse 320 236 0
wait 15
mouse 320 234 0
wait 15
mouse 320 233 0
wait 15
mouse 320 231 0
wait 15
mouse 320 229 0
wait 15
mouse 320 227 0
wait 15
mouse 320 226 0
wait 15
mouse 320 224 0
wait 15
mouse 320 222 0
wait 15
mouse 320 220 0
wait 15
mouse 320 219 0
wait 15
mouse 320 217 0
wait 15
mouse 320 215 0
wait 15
mouse 320 213 0
wait 15
mouse 320 212 0
wait 15
mouse 320 210 0
wait 15
mouse 320 208 0
wait 15
mouse 320 206 0
wait 15
mouse 320 205 0
wait 15
mouse 320 203 0
wait 15
mouse 320 201 0
wait 15
mouse 320 199 0
wait 15
mouse 320 198 0
wait 15
mouse 320 196 0
wait 15
mouse 320 194 0
wait 15
mouse 320 192 0
wait 15
mouse 320 191 0
wait 15
mouse 320 189 0
wait 15
mouse 320 187 0
wait 15
mouse 320 185 0
wait 15
mouse 320 184 0
wait 15
mouse 320 182 0
wait 15
mouse 320 180 0
wait 15
mouse 320 178 0
wait 15
mouse 320 177 0
wait 15
mouse 320 175 0
wait 15
mouse 320 173 0
wait 15
mouse 320 171 0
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
mouse 320 171 0
wait 15
mouse 320 172 0
wait 15
mouse 320 174 0
wait 15
mouse 320 175 0
wait 15
mouse 320 176 0
wait 15
mouse 320 178 0
wait 15
mouse 320 179 0
wait 15
mouse 320 181 0
wait 15
mouse 320 182 0
wait 15
mouse 320 183 0
wait 15
mouse 320 185 0
wait 15
mouse 320 186 0
wait 15
mouse 320 187 0
wait 15
mouse 320 189 0
wait 15
mouse 320 190 0
wait 15
mouse 320 192 0
wait 15
mouse 320 193 0
wait 15
mouse 320 194 0
wait 15
mouse 320 196 0
wait 15
mouse 320 197 0
wait 15
mouse 320 198 0
wait 15
mouse 320 200 0
wait 15
mouse 320 201 0
wait 15
mouse 320 203 0
wait 15
mouse 320 204 0
wait 15
mouse 320 205 0
wait 15
mouse 320 207 0
wait 15
mouse 320 208 0
wait 15
mouse 320 209 0
wait 15
mouse 320 211 0
wait 15
mouse 320 212 0
wait 15
mouse 320 214 0
wait 15
mouse 320 215 0
wait 15
mouse 320 216 0
wait 15
mouse 320 218 0
wait 15
mouse 320 219 0
wait 15
mouse 320 220 0
wait 15
mouse 320 222 0
wait 15
mouse 320 223 0
wait 15
mouse 320 225 0
wait 15
mouse 320 225 1
wait 1
mouse 320 225 0
wait 2
wait 1200
key F11
wait 3
key D
wait 2
key C C C C C
wait 7
wait 600
mouse 319 242 0
wait 15
mouse 319 244 0
wait 15
mouse 318 246 0
wait 15
mouse 318 248 0
wait 15
mouse 317 250 0
wait 15
mouse 317 252 0
wait 15
mouse 316 254 0
wait 15
mouse 316 256 0
wait 15
mouse 315 258 0
wait 15
mouse 315 260 0
wait 15
mouse 314 262 0
wait 15
mouse 314 264 0
wait 15
mouse 313 266 0
wait 15
mouse 313 268 0
wait 15
mouse 312 270 0
wait 15
mouse 312 272 0
wait 15
mouse 311 274 0
wait 15
mouse 311 276 0
wait 15
mouse 310 278 0
wait 15
mouse 310 280 0
wait 15
mouse 309 282 0
wait 15
mouse 309 284 0
wait 15
mouse 308 286 0
wait 15
mouse 308 288 0
wait 15
mouse 307 290 0
wait 15
mouse 307 292 0
wait 15
mouse 306 294 0
wait 15
mouse 306 296 0
wait 15
mouse 305 298 0
wait 15
mouse 305 300 0
wait 15
mouse 304 302 0
wait 15
mouse 304 304 0
wait 15
mouse 303 306 0
wait 15
mouse 303 308 0
wait 15
mouse 302 310 0
wait 15
mouse 302 312 0
wait 15
mouse 301 314 0
wait 15
mouse 301 316 0
wait 15
mouse 300 318 0
wait 15
mouse 300 320 0
wait 15
mouse 299 322 0
wait 15
mouse 299 324 0
wait 15
mouse 298 326 0
wait 15
mouse 298 328 0
wait 15
mouse 297 330 0
wait 15
mouse 297 332 0
wait 15
mouse 296 334 0
wait 15
mouse 296 336 0
wait 15
mouse 295 338 0
wait 15
mouse 295 340 0
wait 15
mouse 295 340 1
wait 1
mouse 295 340 0
wait 1
mouse 295 341 0
wait 15
mouse 296 342 0
wait 15
mouse 296 343 0
wait 15
mouse 297 344 0
wait 15
mouse 298 345 0
wait 15
mouse 298 346 0
wait 15
mouse 299 347 0
wait 15
mouse 300 348 0
wait 15
mouse 300 350 0
wait 15
mouse 301 351 0
wait 15
mouse 301 352 0
wait 15
mouse 302 353 0
wait 15
mouse 303 354 0
wait 15
mouse 303 355 0
wait 15
mouse 304 356 0
wait 15
mouse 305 357 0
wait 15
mouse 305 358 0
wait 15
mouse 306 360 0
wait 15
mouse 306 361 0
wait 15
mouse 307 362 0
wait 15
mouse 308 363 0
wait 15
mouse 308 364 0
wait 15
mouse 309 365 0
wait 15
mouse 310 366 0
wait 15
mouse 310 367 0
wait 15
mouse 311 368 0
wait 15
mouse 311 370 0
wait 15
mouse 312 371 0
wait 15
mouse 313 372 0
wait 15
mouse 313 373 0
wait 15
mouse 314 374 0
wait 15
mouse 315 375 0
wait 15
mouse 315 376 0
wait 15
mouse 316 377 0
wait 15
mouse 316 378 0
wait 15
mouse 317 380 0
wait 15
mouse 318 381 0
wait 15
mouse 318 382 0
wait 15
mouse 319 383 0
wait 15
mouse 320 384 0
wait 15
mouse 320 385 0
wait 15
mouse 321 386 0
wait 15
mouse 321 387 0
wait 15
mouse 322 388 0
wait 15
mouse 323 390 0
wait 15
mouse 323 391 0
wait 15
mouse 324 392 0
wait 15
mouse 325 393 0
wait 15
mouse 325 394 0
wait 15
mouse 326 395 0
wait 15
mouse 326 396 0
wait 15
mouse 327 397 0
wait 15
mouse 328 398 0
wait 15
mouse 328 400 0
wait 15
mouse 329 401 0
wait 15
mouse 330 402 0
wait 15
mouse 330 403 0
wait 15
mouse 331 404 0
wait 15
mouse 331 405 0
wait 15
mouse 332 406 0
wait 15
mouse 333 407 0
wait 15
mouse 333 408 0
wait 15
mouse 334 410 0
wait 15
mouse 335 411 0
wait 15
mouse 335 412 0
wait 15
mouse 336 413 0
wait 15
mouse 336 414 0
wait 15
mouse 337 415 0
wait 15
mouse 338 416 0
wait 15
mouse 338 417 0
wait 15
mouse 339 418 0
wait 15
mouse 340 420 0
wait 15
mouse 340 421 0
wait 15
mouse 341 422 0
wait 15
mouse 341 423 0
wait 15
mouse 342 424 0
wait 15
mouse 343 425 0
wait 15
mouse 343 426 0
wait 15
mouse 344 427 0
wait 15
mouse 345 429 0
wait 15
mouse 345 429 2
wait 1
mouse 345 429 0
wait 2
wait 900
key D
wait 2
key C C C C C C C C C C
wait 12
mouse 318 241 0
wait 15
mouse 316 242 0
wait 15
mouse 314 243 0
wait 15
mouse 312 244 0
wait 15
mouse 311 245 0
wait 15
mouse 309 246 0
wait 15
mouse 307 247 0
wait 15
mouse 305 248 0
wait 15
mouse 303 249 0
wait 15
mouse 302 250 0
wait 15
mouse 300 251 0
wait 15
mouse 298 252 0
wait 15
mouse 296 253 0
wait 15
mouse 294 254 0
wait 15
mouse 293 255 0
wait 15
mouse 291 256 0
wait 15
mouse 289 257 0
wait 15
mouse 287 258 0
wait 15
mouse 285 259 0
wait 15
mouse 284 260 0
wait 15
mouse 282 261 0
wait 15
mouse 280 262 0
wait 15
mouse 278 263 0
wait 15
mouse 276 264 0
wait 15
mouse 275 265 0
wait 15
mouse 273 266 0
wait 15
mouse 271 267 0
wait 15
mouse 269 268 0
wait 15
mouse 267 269 0
wait 15
mouse 266 270 0
wait 15
mouse 264 271 0
wait 15
mouse 262 272 0
wait 15
mouse 260 273 0
wait 15
mouse 258 274 0
wait 15
mouse 257 275 0
wait 15
mouse 255 276 0
wait 15
mouse 253 277 0
wait 15
mouse 251 278 0
wait 15
mouse 249 279 0
wait 15
mouse 248 280 0
wait 15
mouse 246 281 0
wait 15
mouse 244 282 0
wait 15
mouse 242 283 0
wait 15
mouse 240 284 0
wait 15
mouse 239 285 0
wait 15
mouse 237 286 0
wait 15
mouse 235 287 0
wait 15
mouse 233 288 0
wait 15
mouse 231 289 0
wait 15
mouse 230 290 0
wait 15
mouse 230 290 1
wait 1
mouse 230 290 0
wait 1
mouse 230 290 0
wait 15
mouse 231 291 0
wait 15
mouse 231 291 0
wait 15
mouse 232 292 0
wait 15
mouse 233 292 0
wait 15
mouse 233 293 0
wait 15
mouse 234 293 0
wait 15
mouse 235 294 0
wait 15
mouse 235 294 0
wait 15
mouse 236 295 0
wait 15
mouse 236 295 0
wait 15
mouse 237 296 0
wait 15
mouse 238 296 0
wait 15
mouse 238 297 0
wait 15
mouse 239 297 0
wait 15
mouse 240 298 0
wait 15
mouse 240 298 0
wait 15
mouse 241 299 0
wait 15
mouse 241 299 0
wait 15
mouse 242 300 0
wait 15
mouse 243 300 0
wait 15
mouse 243 301 0
wait 15
mouse 244 301 0
wait 15
mouse 245 302 0
wait 15
mouse 245 302 0
wait 15
mouse 246 303 0
wait 15
mouse 246 303 0
wait 15
mouse 247 304 0
wait 15
mouse 248 304 0
wait 15
mouse 248 305 0
wait 15
mouse 249 305 0
wait 15
mouse 250 306 0
wait 15
mouse 250 306 0
wait 15
mouse 251 307 0
wait 15
mouse 251 307 0
wait 15
mouse 252 308 0
wait 15
mouse 253 308 0
wait 15
mouse 253 309 0
wait 15
mouse 254 309 0
wait 15
mouse 255 310 0
wait 15
mouse 255 310 0
wait 15
mouse 256 311 0
wait 15
mouse 256 311 0
wait 15
mouse 257 312 0
wait 15
mouse 258 312 0
wait 15
mouse 258 313 0
wait 15
mouse 259 313 0
wait 15
mouse 260 314 0
wait 15
mouse 260 314 0
wait 15
mouse 261 315 0
wait 15
mouse 261 315 0
wait 15
mouse 262 316 0
wait 15
mouse 263 316 0
wait 15
mouse 263 317 0
wait 15
mouse 264 317 0
wait 15
mouse 265 318 0
wait 15
mouse 265 318 0
wait 15
mouse 266 319 0
wait 15
mouse 266 319 0
wait 15
mouse 267 320 0
wait 15
mouse 268 320 0
wait 15
mouse 268 321 0
wait 15
mouse 269 321 0
wait 15
mouse 270 322 0
wait 15
mouse 270 322 0
wait 15
mouse 271 323 0
wait 15
mouse 271 323 0
wait 15
mouse 272 324 0
wait 15
mouse 273 324 0
wait 15
mouse 273 325 0
wait 15
mouse 274 325 0
wait 15
mouse 275 326 0
wait 15
mouse 275 326 0
wait 15
mouse 276 327 0
wait 15
mouse 276 327 0
wait 15
mouse 277 328 0
wait 15
mouse 278 328 0
wait 15
mouse 278 329 0
wait 15
mouse 279 329 0
wait 15
mouse 280 330 0
wait 15
mouse 280 330 2
wait 1
mouse 280 330 0
wait 2
wait 900
mouse 320 241 0
wait 15
mouse 321 242 0
wait 15
mouse 322 243 0
wait 15
mouse 323 244 0
wait 15
mouse 324 245 0
wait 15
mouse 324 246 0
wait 15
mouse 325 247 0
wait 15
mouse 326 248 0
wait 15
mouse 327 249 0
wait 15
mouse 328 250 0
wait 15
mouse 328 251 0
wait 15
mouse 329 252 0
wait 15
mouse 330 253 0
wait 15
mouse 331 254 0
wait 15
mouse 332 255 0
wait 15
mouse 332 256 0
wait 15
mouse 333 257 0
wait 15
mouse 334 258 0
wait 15
mouse 335 259 0
wait 15
mouse 336 260 0
wait 15
mouse 336 261 0
wait 15
mouse 337 262 0
wait 15
mouse 338 263 0
wait 15
mouse 339 264 0
wait 15
mouse 340 265 0
wait 15
mouse 340 266 0
wait 15
mouse 341 267 0
wait 15
mouse 342 268 0
wait 15
mouse 343 269 0
wait 15
mouse 344 270 0
wait 15
mouse 344 271 0
wait 15
mouse 345 272 0
wait 15
mouse 346 273 0
wait 15
mouse 347 274 0
wait 15
mouse 348 275 0
wait 15
mouse 348 276 0
wait 15
mouse 349 277 0
wait 15
mouse 350 278 0
wait 15
mouse 351 279 0
wait 15
mouse 352 280 0
wait 15
mouse 352 281 0
wait 15
mouse 353 282 0
wait 15
mouse 354 283 0
wait 15
mouse 355 284 0
wait 15
mouse 356 285 0
wait 15
mouse 356 286 0
wait 15
mouse 357 287 0
wait 15
mouse 358 288 0
wait 15
mouse 359 289 0
wait 15
mouse 360 290 0
wait 15
mouse 360 290 1
wait 1
mouse 360 290 0
wait 1
mouse 360 290 0
wait 15
mouse 361 291 0
wait 15
mouse 361 291 0
wait 15
mouse 362 292 0
wait 15
mouse 363 292 0
wait 15
mouse 363 293 0
wait 15
mouse 364 293 0
wait 15
mouse 365 294 0
wait 15
mouse 365 294 0
wait 15
mouse 366 295 0
wait 15
mouse 366 295 0
wait 15
mouse 367 296 0
wait 15
mouse 368 296 0
wait 15
mouse 368 297 0
wait 15
mouse 369 297 0
wait 15
mouse 370 298 0
wait 15
mouse 370 298 0
wait 15
mouse 371 299 0
wait 15
mouse 371 299 0
wait 15
mouse 372 300 0
wait 15
mouse 373 300 0
wait 15
mouse 373 301 0
wait 15
mouse 374 301 0
wait 15
mouse 375 302 0
wait 15
mouse 375 302 0
wait 15
mouse 376 303 0
wait 15
mouse 376 303 0
wait 15
mouse 377 304 0
wait 15
mouse 378 304 0
wait 15
mouse 378 305 0
wait 15
mouse 379 305 0
wait 15
mouse 380 306 0
wait 15
mouse 380 306 0
wait 15
mouse 381 307 0
wait 15
mouse 381 307 0
wait 15
mouse 382 308 0
wait 15
mouse 383 308 0
wait 15
mouse 383 309 0
wait 15
mouse 384 309 0
wait 15
mouse 385 310 0
wait 15
mouse 385 310 0
wait 15
mouse 386 311 0
wait 15
mouse 386 311 0
wait 15
mouse 387 312 0
wait 15
mouse 388 312 0
wait 15
mouse 388 313 0
wait 15
mouse 389 313 0
wait 15
mouse 390 314 0
wait 15
mouse 390 314 0
wait 15
mouse 391 315 0
wait 15
mouse 391 315 0
wait 15
mouse 392 316 0
wait 15
mouse 393 316 0
wait 15
mouse 393 317 0
wait 15
mouse 394 317 0
wait 15
mouse 395 318 0
wait 15
mouse 395 318 0
wait 15
mouse 396 319 0
wait 15
mouse 396 319 0
wait 15
mouse 397 320 0
wait 15
mouse 398 320 0
wait 15
mouse 398 321 0
wait 15
mouse 399 321 0
wait 15
mouse 400 322 0
wait 15
mouse 400 322 0
wait 15
mouse 401 323 0
wait 15
mouse 401 323 0
wait 15
mouse 402 324 0
wait 15
mouse 403 324 0
wait 15
mouse 403 325 0
wait 15
mouse 404 325 0
wait 15
mouse 405 326 0
wait 15
mouse 405 326 0
wait 15
mouse 406 327 0
wait 15
mouse 406 327 0
wait 15
mouse 407 328 0
wait 15
mouse 408 328 0
wait 15
mouse 408 329 0
wait 15
mouse 409 329 0
wait 15
mouse 410 330 0
wait 15
mouse 410 330 2
wait 1
mouse 410 330 0
wait 2
wait 900
key F4
wait 3
mouse 318 241 0
wait 15
mouse 316 242 0
wait 15
mouse 314 244 0
wait 15
mouse 312 245 0
wait 15
mouse 311 247 0
wait 15
mouse 309 248 0
wait 15
mouse 307 249 0
wait 15
mouse 305 251 0
wait 15
mouse 303 252 0
wait 15
mouse 302 254 0
wait 15
mouse 300 255 0
wait 15
mouse 298 256 0
wait 15
mouse 296 258 0
wait 15
mouse 294 259 0
wait 15
mouse 293 261 0
wait 15
mouse 291 262 0
wait 15
mouse 289 263 0
wait 15
mouse 287 265 0
wait 15
mouse 285 266 0
wait 15
mouse 284 268 0
wait 15
mouse 282 269 0
wait 15
mouse 280 270 0
wait 15
mouse 278 272 0
wait 15
mouse 276 273 0
wait 15
mouse 275 275 0
wait 15
mouse 273 276 0
wait 15
mouse 271 277 0
wait 15
mouse 269 279 0
wait 15
mouse 267 280 0
wait 15
mouse 266 282 0
wait 15
mouse 264 283 0
wait 15
mouse 262 284 0
wait 15
mouse 260 286 0
wait 15
mouse 258 287 0
wait 15
mouse 257 289 0
wait 15
mouse 255 290 0
wait 15
mouse 253 291 0
wait 15
mouse 251 293 0
wait 15
mouse 249 294 0
wait 15
mouse 248 296 0
wait 15
mouse 246 297 0
wait 15
mouse 244 298 0
wait 15
mouse 242 300 0
wait 15
mouse 240 301 0
wait 15
mouse 239 303 0
wait 15
mouse 237 304 0
wait 15
mouse 235 305 0
wait 15
mouse 233 307 0
wait 15
mouse 231 308 0
wait 15
mouse 230 310 0
wait 15
mouse 230 310 2
wait 1
mouse 230 310 0
wait 2
mouse 230 310 0
wait 15
mouse 231 310 0
wait 15
mouse 232 310 0
wait 15
mouse 233 310 0
wait 15
mouse 234 310 0
wait 15
mouse 235 310 0
wait 15
mouse 235 310 0
wait 15
mouse 236 310 0
wait 15
mouse 237 310 0
wait 15
mouse 238 310 0
wait 15
mouse 239 310 0
wait 15
mouse 240 310 0
wait 15
mouse 240 310 0
wait 15
mouse 241 310 0
wait 15
mouse 242 310 0
wait 15
mouse 243 310 0
wait 15
mouse 244 310 0
wait 15
mouse 245 310 0
wait 15
mouse 245 310 0
wait 15
mouse 246 310 0
wait 15
mouse 247 310 0
wait 15
mouse 248 310 0
wait 15
mouse 249 310 0
wait 15
mouse 250 310 0
wait 15
mouse 250 310 0
wait 15
mouse 251 310 0
wait 15
mouse 252 310 0
wait 15
mouse 253 310 0
wait 15
mouse 254 310 0
wait 15
mouse 255 310 0
wait 15
mouse 255 310 1
wait 1
mouse 255 310 0
wait 2
wait 600
mouse 257 310 0
wait 15
mouse 260 310 0
wait 15
mouse 262 310 0
wait 15
mouse 265 310 0
wait 15
mouse 268 310 0
wait 15
mouse 270 310 0
wait 15
mouse 273 310 0
wait 15
mouse 275 310 0
wait 15
mouse 278 310 0
wait 15
mouse 281 310 0
wait 15
mouse 283 310 0
wait 15
mouse 286 310 0
wait 15
mouse 288 310 0
wait 15
mouse 291 310 0
wait 15
mouse 294 310 0
wait 15
mouse 296 310 0
wait 15
mouse 299 310 0
wait 15
mouse 301 310 0
wait 15
mouse 304 310 0
wait 15
mouse 307 310 0
wait 15
mouse 309 310 0
wait 15
mouse 312 310 0
wait 15
mouse 314 310 0
wait 15
mouse 317 310 0
wait 15
mouse 320 310 0
wait 15
mouse 322 310 0
wait 15
mouse 325 310 0
wait 15
mouse 327 310 0
wait 15
mouse 330 310 0
wait 15
mouse 333 310 0
wait 15
mouse 335 310 0
wait 15
mouse 338 310 0
wait 15
mouse 340 310 0
wait 15
mouse 343 310 0
wait 15
mouse 346 310 0
wait 15
mouse 348 310 0
wait 15
mouse 351 310 0
wait 15
mouse 353 310 0
wait 15
mouse 356 310 0
wait 15
mouse 359 310 0
wait 15
mouse 361 310 0
wait 15
mouse 364 310 0
wait 15
mouse 366 310 0
wait 15
mouse 369 310 0
wait 15
mouse 372 310 0
wait 15
mouse 374 310 0
wait 15
mouse 377 310 0
wait 15
mouse 379 310 0
wait 15
mouse 382 310 0
wait 15
mouse 385 310 0
wait 15
mouse 385 310 1
wait 1
mouse 385 310 0
wait 2
wait 900
key F3
wait 3
key D
wait 2
key C C C C C C C C C C C C C
wait 15
key Up Up Up Up Up Up Up Up Up Up Up Up Up Up Up Up Up Up Up Up
wait 22
mouse 322 238 0
wait 15
mouse 325 236 0
wait 15
mouse 328 234 0
wait 15
mouse 331 233 0
wait 15
mouse 333 231 0
wait 15
mouse 336 229 0
wait 15
mouse 339 227 0
wait 15
mouse 342 226 0
wait 15
mouse 344 224 0
wait 15
mouse 347 222 0
wait 15
mouse 350 220 0
wait 15
mouse 353 219 0
wait 15
mouse 355 217 0
wait 15
mouse 358 215 0
wait 15
mouse 361 213 0
wait 15
mouse 364 212 0
wait 15
mouse 366 210 0
wait 15
mouse 369 208 0
wait 15
mouse 372 206 0
wait 15
mouse 375 205 0
wait 15
mouse 377 203 0
wait 15
mouse 380 201 0
wait 15
mouse 383 199 0
wait 15
mouse 386 198 0
wait 15
mouse 388 196 0
wait 15
mouse 391 194 0
wait 15
mouse 394 192 0
wait 15
mouse 397 191 0
wait 15
mouse 399 189 0
wait 15
mouse 402 187 0
wait 15
mouse 405 185 0
wait 15
mouse 408 184 0
wait 15
mouse 410 182 0
wait 15
mouse 413 180 0
wait 15
mouse 416 178 0
wait 15
mouse 419 177 0
wait 15
mouse 421 175 0
wait 15
mouse 424 173 0
wait 15
mouse 427 171 0
wait 15
mouse 430 170 0
wait 15
mouse 432 168 0
wait 15
mouse 435 166 0
wait 15
mouse 438 164 0
wait 15
mouse 441 163 0
wait 15
mouse 443 161 0
wait 15
mouse 446 159 0
wait 15
mouse 449 157 0
wait 15
mouse 452 156 0
wait 15
mouse 454 154 0
wait 15
mouse 457 152 0
wait 15
mouse 460 150 0
wait 15
mouse 463 149 0
wait 15
mouse 465 147 0
wait 15
mouse 468 145 0
wait 15
mouse 471 143 0
wait 15
mouse 474 142 0
wait 15
mouse 476 140 0
wait 15
mouse 479 138 0
wait 15
mouse 482 136 0
wait 15
mouse 485 135 0
wait 15
mouse 487 133 0
wait 15
mouse 490 131 0
wait 15
mouse 493 129 0
wait 15
mouse 496 128 0
wait 15
mouse 498 126 0
wait 15
mouse 501 124 0
wait 15
mouse 504 122 0
wait 15
mouse 507 121 0
wait 15
mouse 509 119 0
wait 15
mouse 512 117 0
wait 15
mouse 515 115 0
wait 15
mouse 518 114 0
wait 15
mouse 520 112 0
wait 15
mouse 523 110 0
wait 15
mouse 526 108 0
wait 15
mouse 529 107 0
wait 15
mouse 531 105 0
wait 15
mouse 534 103 0
wait 15
mouse 537 101 0
wait 15
mouse 540 100 0
wait 15
mouse 540 100 1
wait 1
mouse 540 100 0
wait 2
wait 1200
key F4
wait 3
mouse 540 100 0
wait 15
mouse 541 100 0
wait 15
mouse 542 100 0
wait 15
mouse 543 100 0
wait 15
mouse 543 100 0
wait 15
mouse 544 100 0
wait 15
mouse 545 100 0
wait 15
mouse 546 100 0
wait 15
mouse 546 100 0
wait 15
mouse 547 100 0
wait 15
mouse 548 100 0
wait 15
mouse 549 100 0
wait 15
mouse 549 100 0
wait 15
mouse 550 100 0
wait 15
mouse 551 100 0
wait 15
mouse 552 100 0
wait 15
mouse 552 100 0
wait 15
mouse 553 100 0
wait 15
mouse 554 100 0
wait 15
mouse 555 100 0
wait 15
mouse 555 100 0
wait 15
mouse 556 100 0
wait 15
mouse 557 100 0
wait 15
mouse 558 100 0
wait 15
mouse 558 100 0
wait 15
mouse 559 100 0
wait 15
mouse 560 100 0
wait 15
mouse 561 100 0
wait 15
mouse 561 100 0
wait 15
mouse 562 100 0
wait 15
mouse 563 100 0
wait 15
mouse 564 100 0
wait 15
mouse 564 100 0
wait 15
mouse 565 100 0
wait 15
mouse 566 100 0
wait 15
mouse 567 100 0
wait 15
mouse 567 100 0
wait 15
mouse 568 100 0
wait 15
mouse 569 100 0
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
mouse 569 100 0
wait 15
mouse 568 100 0
wait 15
mouse 567 100 0
wait 15
mouse 567 100 0
wait 15
mouse 566 100 0
wait 15
mouse 565 100 0
wait 15
mouse 564 100 0
wait 15
mouse 564 100 0
wait 15
mouse 563 100 0
wait 15
mouse 562 100 0
wait 15
mouse 561 100 0
wait 15
mouse 561 100 0
wait 15
mouse 560 100 0
wait 15
mouse 559 100 0
wait 15
mouse 558 100 0
wait 15
mouse 558 100 0
wait 15
mouse 557 100 0
wait 15
mouse 556 100 0
wait 15
mouse 555 100 0
wait 15
mouse 555 100 0
wait 15
mouse 554 100 0
wait 15
mouse 553 100 0
wait 15
mouse 552 100 0
wait 15
mouse 552 100 0
wait 15
mouse 551 100 0
wait 15
mouse 550 100 0
wait 15
mouse 549 100 0
wait 15
mouse 549 100 0
wait 15
mouse 548 100 0
wait 15
mouse 547 100 0
wait 15
mouse 546 100 0
wait 15
mouse 546 100 0
wait 15
mouse 545 100 0
wait 15
mouse 544 100 0
wait 15
mouse 543 100 0
wait 15
mouse 543 100 0
wait 15
mouse 542 100 0
wait 15
mouse 541 100 0
wait 15
mouse 540 100 0
wait 15
mouse 540 100 0
wait 15
mouse 540 100 1
wait 1
mouse 540 100 0
wait 2
wait 1500
key F5
wait 3
key D
wait 2
key C C C C C C C C C
wait 11
mouse 316 242 0
wait 15
mouse 312 245 0
wait 15
mouse 308 248 0
wait 15
mouse 305 251 0
wait 15
mouse 301 254 0
wait 15
mouse 297 257 0
wait 15
mouse 293 260 0
wait 15
mouse 290 263 0
wait 15
mouse 286 265 0
wait 15
mouse 282 268 0
wait 15
mouse 278 271 0
wait 15
mouse 275 274 0
wait 15
mouse 271 277 0
wait 15
mouse 267 280 0
wait 15
mouse 263 283 0
wait 15
mouse 260 286 0
wait 15
mouse 256 288 0
wait 15
mouse 252 291 0
wait 15
mouse 248 294 0
wait 15
mouse 245 297 0
wait 15
mouse 241 300 0
wait 15
mouse 237 303 0
wait 15
mouse 233 306 0
wait 15
mouse 230 309 0
wait 15
mouse 226 311 0
wait 15
mouse 222 314 0
wait 15
mouse 218 317 0
wait 15
mouse 215 320 0
wait 15
mouse 211 323 0
wait 15
mouse 207 326 0
wait 15
mouse 203 329 0
wait 15
mouse 200 332 0
wait 15
mouse 196 334 0
wait 15
mouse 192 337 0
wait 15
mouse 188 340 0
wait 15
mouse 185 343 0
wait 15
mouse 181 346 0
wait 15
mouse 177 349 0
wait 15
mouse 173 352 0
wait 15
mouse 170 355 0
wait 15
mouse 166 357 0
wait 15
mouse 162 360 0
wait 15
mouse 158 363 0
wait 15
mouse 155 366 0
wait 15
mouse 151 369 0
wait 15
mouse 147 372 0
wait 15
mouse 143 375 0
wait 15
mouse 140 378 0
wait 15
mouse 136 380 0
wait 15
mouse 132 383 0
wait 15
mouse 128 386 0
wait 15
mouse 125 389 0
wait 15
mouse 121 392 0
wait 15
mouse 117 395 0
wait 15
mouse 113 398 0
wait 15
mouse 110 401 0
wait 15
mouse 106 403 0
wait 15
mouse 102 406 0
wait 15
mouse 98 409 0
wait 15
mouse 95 412 0
wait 15
mouse 91 415 0
wait 15
mouse 87 418 0
wait 15
mouse 83 421 0
wait 15
mouse 80 424 0
wait 15
mouse 76 426 0
wait 15
mouse 72 429 0
wait 15
mouse 68 432 0
wait 15
mouse 65 435 0
wait 15
mouse 61 438 0
wait 15
mouse 57 441 0
wait 15
mouse 53 444 0
wait 15
mouse 50 447 0
wait 15
mouse 46 449 0
wait 15
mouse 42 452 0
wait 15
mouse 38 455 0
wait 15
mouse 35 458 0
wait 15
mouse 31 461 0
wait 15
mouse 27 464 0
wait 15
mouse 23 467 0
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
wait 1200
key F1
wait 3
key D
wait 2
key C C C C C C
wait 8
mouse 320 243 0
wait 15
mouse 320 246 0
wait 15
mouse 320 249 0
wait 15
mouse 320 252 0
wait 15
mouse 320 255 0
wait 15
mouse 320 259 0
wait 15
mouse 320 262 0
wait 15
mouse 320 265 0
wait 15
mouse 320 268 0
wait 15
mouse 320 271 0
wait 15
mouse 320 275 0
wait 15
mouse 320 278 0
wait 15
mouse 320 281 0
wait 15
mouse 320 284 0
wait 15
mouse 320 287 0
wait 15
mouse 320 290 0
wait 15
mouse 320 294 0
wait 15
mouse 320 297 0
wait 15
mouse 320 300 0
wait 15
mouse 320 303 0
wait 15
mouse 320 306 0
wait 15
mouse 320 310 0
wait 15
mouse 320 313 0
wait 15
mouse 320 316 0
wait 15
mouse 320 319 0
wait 15
mouse 320 322 0
wait 15
mouse 320 325 0
wait 15
mouse 320 329 0
wait 15
mouse 320 332 0
wait 15
mouse 320 335 0
wait 15
mouse 320 338 0
wait 15
mouse 320 341 0
wait 15
mouse 320 345 0
wait 15
mouse 320 348 0
wait 15
mouse 320 351 0
wait 15
mouse 320 354 0
wait 15
mouse 320 357 0
wait 15
mouse 320 360 0
wait 15
mouse 320 364 0
wait 15
mouse 320 367 0
wait 15
mouse 320 370 0
wait 15
mouse 320 373 0
wait 15
mouse 320 376 0
wait 15
mouse 320 380 0
wait 15
mouse 320 383 0
wait 15
mouse 320 386 0
wait 15
mouse 320 389 0
wait 15
mouse 320 392 0
wait 15
mouse 320 395 0
wait 15
mouse 320 399 0
wait 15
mouse 320 402 0
wait 15
mouse 320 405 0
wait 15
mouse 320 408 0
wait 15
mouse 320 411 0
wait 15
mouse 320 415 0
wait 15
mouse 320 418 0
wait 15
mouse 320 421 0
wait 15
mouse 320 424 0
wait 15
mouse 320 427 0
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
mouse 322 476 0
wait 15
mouse 324 474 0
wait 15
mouse 327 472 0
wait 15
mouse 329 470 0
wait 15
mouse 332 469 0
wait 15
mouse 334 467 0
wait 15
mouse 336 465 0
wait 15
mouse 339 463 0
wait 15
mouse 341 461 0
wait 15
mouse 344 460 0
wait 15
mouse 346 458 0
wait 15
mouse 348 456 0
wait 15
mouse 351 454 0
wait 15
mouse 353 453 0
wait 15
mouse 356 451 0
wait 15
mouse 358 449 0
wait 15
mouse 360 447 0
wait 15
mouse 363 445 0
wait 15
mouse 365 444 0
wait 15
mouse 368 442 0
wait 15
mouse 370 440 0
wait 15
mouse 372 438 0
wait 15
mouse 375 437 0
wait 15
mouse 377 435 0
wait 15
mouse 380 433 0
wait 15
mouse 382 431 0
wait 15
mouse 384 429 0
wait 15
mouse 387 428 0
wait 15
mouse 389 426 0
wait 15
mouse 392 424 0
wait 15
mouse 394 422 0
wait 15
mouse 396 421 0
wait 15
mouse 399 419 0
wait 15
mouse 401 417 0
wait 15
mouse 404 415 0
wait 15
mouse 406 413 0
wait 15
mouse 408 412 0
wait 15
mouse 411 410 0
wait 15
mouse 413 408 0
wait 15
mouse 416 406 0
wait 15
mouse 418 405 0
wait 15
mouse 420 403 0
wait 15
mouse 423 401 0
wait 15
mouse 425 399 0
wait 15
mouse 428 397 0
wait 15
mouse 430 396 0
wait 15
mouse 432 394 0
wait 15
mouse 435 392 0
wait 15
mouse 437 390 0
wait 15
mouse 440 389 0
wait 15
mouse 442 387 0
wait 15
mouse 444 385 0
wait 15
mouse 447 383 0
wait 15
mouse 449 381 0
wait 15
mouse 452 380 0
wait 15
mouse 454 378 0
wait 15
mouse 456 376 0
wait 15
mouse 459 374 0
wait 15
mouse 461 372 0
wait 15
mouse 464 371 0
wait 15
mouse 466 369 0
wait 15
mouse 468 367 0
wait 15
mouse 471 365 0
wait 15
mouse 473 364 0
wait 15
mouse 476 362 0
wait 15
mouse 478 360 0
wait 15
mouse 480 358 0
wait 15
mouse 483 356 0
wait 15
mouse 485 355 0
wait 15
mouse 488 353 0
wait 15
mouse 490 351 0
wait 15
mouse 492 349 0
wait 15
mouse 495 348 0
wait 15
mouse 497 346 0
wait 15
mouse 500 344 0
wait 15
mouse 502 342 0
wait 15
mouse 504 340 0
wait 15
mouse 507 339 0
wait 15
mouse 509 337 0
wait 15
mouse 512 335 0
wait 15
mouse 514 333 0
wait 15
mouse 516 332 0
wait 15
mouse 519 330 0
wait 15
mouse 521 328 0
wait 15
mouse 524 326 0
wait 15
mouse 526 324 0
wait 15
mouse 528 323 0
wait 15
mouse 531 321 0
wait 15
mouse 533 319 0
wait 15
mouse 536 317 0
wait 15
mouse 538 316 0
wait 15
mouse 540 314 0
wait 15
mouse 543 312 0
wait 15
mouse 545 310 0
wait 15
mouse 548 308 0
wait 15
mouse 550 307 0
wait 15
mouse 552 305 0
wait 15
mouse 555 303 0
wait 15
mouse 557 301 0
wait 15
mouse 560 300 0
wait 15
wait 3000
expect pointer shown
