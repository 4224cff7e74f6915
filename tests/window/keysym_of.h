// The key downs the window tests give the host, as SDL gives them: where the key lies (its
// scancode), what it means on the layout (its keycode), and the modifiers held.
#pragma once

#include <SDL_keyboard.h>

namespace tw::window {

inline SDL_Keysym KeysymOf(SDL_Scancode code, SDL_Keycode sym, Uint16 mod) {
  SDL_Keysym keysym{};
  keysym.scancode = code;
  keysym.sym = sym;
  keysym.mod = mod;
  return keysym;
}

// A key where it lies, meaning what SDL's own layout gives it.
inline SDL_Keysym KeyAt(SDL_Scancode code, Uint16 mod) {
  return KeysymOf(code, SDL_GetKeyFromScancode(code), mod);
}

// A letter, on the key that carries it on a US layout.
inline SDL_Keysym Letter(SDL_Keycode sym, Uint16 mod) {
  return KeysymOf(static_cast<SDL_Scancode>(SDL_SCANCODE_A + (sym - SDLK_a)), sym, mod);
}

}  // namespace tw::window
