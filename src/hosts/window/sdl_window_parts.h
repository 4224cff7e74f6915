// The window host's pieces that need no display: the mouse buttons (sdl_buttons.cpp) and the
// keys (sdl_keys.cpp) that SDL's events give the program. Where the screen sits in the window and
// the frame that is shown are shared with the other hosts (hosts/common/shown/screen_placement.h,
// hosts/common/shown/shown_frame.h). The host itself, which opens the window, paces the ticks and
// reads the events, is in sdl_window.cpp.
//
// Only SDL's plain key and button definitions are used here; nothing in these pieces calls SDL.
#pragma once

#include <SDL_keyboard.h>
#include <SDL_mouse.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tw::window {

// The driver's button bits for an SDL button: bit 0 left, bit 1 right, bit 2 middle; 0 for
// the others (sdl_buttons.cpp).
int ButtonBit(uint8_t button);

// ---- keys (sdl_keys.cpp) --------------------------------------------------------------------

// What a key-down gives the program: a key for the keyboard buffer, or a function key (1..12).
struct KeyDown {
  std::string key;
  int functionKey = 0;
};

// The key a key-down gives when it is not a printable character (those come as text); nothing
// for the keys that give nothing at their key-down.
std::optional<KeyDown> KeyFromKeyDown(const SDL_Keysym& keysym);

// The keys a piece of typed text gives: one for each plain ASCII character; others are dropped.
std::vector<std::string> KeysFromText(std::string_view text);

}  // namespace tw::window
