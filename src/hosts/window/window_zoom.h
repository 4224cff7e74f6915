// The window's zoom keys and wheel, which need no display: Ctrl+= (or Ctrl++, keypad +) zooms in
// around the pointer, Ctrl+- (keypad -) out, Ctrl+0 (keypad 0) shows the whole screen again;
// Ctrl with the wheel zooms around the pointer, and while zoomed the wheel moves the picture up
// and down, Shift with it (or a wheel turned sideways) left and right. The program never gets
// these keys (sdl_zoom.h has the rest of the window's zoom).
#pragma once

#include <SDL_keyboard.h>

#include <optional>

#include "hosts/common/shown/screen_view.h"

namespace tw::window {

std::optional<ZoomStep> ZoomKeyFromKeyDown(const SDL_Keysym& keysym);

// A turn of the wheel, `x` and `y` notches as SDL gives them (y away from the user, x to the
// right), with the pointer at (px, py) in the room; true when the view took it (the program
// never reads the wheel).
bool TurnWheel(ScreenView& view, const ViewRoom& room, bool ctrl, bool shift, double x, double y,
               double px, double py);

}  // namespace tw::window
