// The mouse buttons SDL's events name, as the driver's button bits.
#include "hosts/window/sdl_window_parts.h"

namespace tw::window {

int ButtonBit(uint8_t button) {
  switch (button) {
    case SDL_BUTTON_LEFT:
      return 1;
    case SDL_BUTTON_RIGHT:
      return 2;
    case SDL_BUTTON_MIDDLE:
      return 4;
    default:
      return 0;
  }
}

}  // namespace tw::window
