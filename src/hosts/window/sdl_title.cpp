// The window title follows the session: the picture's name, and the unsaved mark.
#include <SDL.h>

#include "hosts/window/window_session.h"

namespace tw::window {

void ShowSessionTitle(SDL_Window* window, const HostSession& session, const Device& dev,
                      ShownTitle& shown, std::string_view notice) {
  using std::chrono::steady_clock;
  const steady_clock::time_point now = steady_clock::now();
  if (now - shown.lastLook < std::chrono::milliseconds(100)) return;
  shown.lastLook = now;
  std::string title = SessionTitle(session, dev, notice);
  if (title == shown.text) return;
  shown.text = std::move(title);
  SDL_SetWindowTitle(window, shown.text.c_str());
}

}  // namespace tw::window
