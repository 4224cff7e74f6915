// The window host's pieces that need no display: where the screen sits in the window and how
// the mouse maps back to it (sdl_layout.cpp), the frame that is shown with the pointer over it
// (sdl_frame.cpp), and the keys that SDL's key events give the program (sdl_keys.cpp). The host
// itself, which opens the window, paces the ticks and reads the events, is in sdl_window.cpp.
//
// Only SDL's plain key and button definitions are used here; nothing in these pieces calls SDL.
#pragma once

#include <SDL_keyboard.h>
#include <SDL_mouse.h>

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "editions/edition.h"

namespace tw {

struct Device;

namespace window {

// ---- where the screen sits (sdl_layout.cpp) -------------------------------------------------

// The displayed size of the screen.
struct Shown {
  int width;
  int height;
};

// Whether the screen is stretched to 4:3: 320x200 and 640x350 are, unless square pixels are
// asked for; 640x480 is 4:3 already.
bool StretchedTo43(const EditionProfile& edition, bool squarePixels);
// The displayed size at a whole horizontal factor.
Shown ShownSize(const EditionProfile& edition, bool squarePixels, int factor);
// The largest whole factor (at least 1) whose displayed size fits in room.
int LargestFactor(const EditionProfile& edition, bool squarePixels, int roomW, int roomH);

// Where the screen sits in the window's drawable area: centred, black bars around it.
struct Placement {
  int x, y;
  Shown size;
};
Placement PlaceInWindow(const EditionProfile& edition, bool squarePixels, int outW, int outH);

// A window position (in drawable pixels) to the driver's position: rows in screen pixels, and
// the driver's reading for the column under the position (twice the column in mode 13, so only
// even readings). Positions off the picture are brought to its nearest edge.
void WindowToDriver(const EditionProfile& edition, const Placement& place, double px, double py,
                    int& rawX, int& rawY);

// The driver's button bits for an SDL button: bit 0 left, bit 1 right, bit 2 middle; 0 for
// the others.
int ButtonBit(uint8_t button);

// ---- the frame (sdl_frame.cpp) --------------------------------------------------------------

// 0x00RRGGBB for each colour number of the screen.
using Colours = std::array<uint32_t, 256>;
Colours ScreenColours(const Device& dev);

// The picture that is shown, and the rows it is built from.
struct Frame {
  std::vector<uint32_t> screen;  // width x height, 0x00RRGGBB
  std::vector<uint32_t> shown;   // the displayed size
  std::vector<uint32_t> rowA, rowB;
};

// Builds the picture that is shown: the screen's colours, the pointer over them at screen-pixel
// size while the driver shows it, scaled to the displayed size. The screen's own pixels are
// only read.
void BuildFrame(const Device& dev, const Colours& colours, Shown size, Frame& frame);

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

}  // namespace window
}  // namespace tw
