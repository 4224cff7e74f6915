// The window's zoom keys and wheel.
#include "hosts/window/window_zoom.h"

namespace tw::window {

std::optional<ZoomStep> ZoomKeyFromKeyDown(const SDL_Keysym& keysym) {
  if (!(keysym.mod & KMOD_CTRL) || (keysym.mod & KMOD_ALT)) return std::nullopt;
  switch (keysym.scancode) {
    case SDL_SCANCODE_KP_PLUS:
      return ZoomStep::kIn;
    case SDL_SCANCODE_KP_MINUS:
      return ZoomStep::kOut;
    case SDL_SCANCODE_KP_0:
      return ZoomStep::kWhole;
    default:
      break;
  }
  switch (keysym.sym) {
    case SDLK_EQUALS:
    case SDLK_PLUS:
      return ZoomStep::kIn;
    case SDLK_MINUS:
      return ZoomStep::kOut;
    case SDLK_0:
      return ZoomStep::kWhole;
    default:
      return std::nullopt;
  }
}

bool TurnWheel(ScreenView& view, const ViewRoom& room, bool ctrl, bool shift, double x, double y,
               double px, double py) {
  if (ctrl) {
    ZoomNotches(view, room, y, px, py);
    return true;
  }
  if (!Zoomed(view)) return false;
  // The picture follows the wheel: turned away from the user it shows what is above.
  if (shift)
    PanNotches(view, room, y, 0.0);
  else
    PanNotches(view, room, -x, y);
  return true;
}

}  // namespace tw::window
