/*
 * Lets the host sleep until a given time, or less if the X server sends something first.
 * InputWaitFor takes the connection's descriptor from the window, and WaitForInput polls it,
 * returning at once when events are already queued.
 */
#include "hosts/window/sdl_input_wait.h"

#include <SDL_syswm.h>
#include <poll.h>

#include "hosts/window/window_xlib.h"

#if defined(TINTWELL_WINDOW_XLIB)
#include <X11/Xlib.h>
#endif

namespace tw::window {

InputWait InputWaitFor(SDL_Window* window) {
  InputWait wait;
#if defined(TINTWELL_WINDOW_XLIB)
  SDL_SysWMinfo info;
  // SDL_GetWindowWMInfo fails unless the version is filled in first.
  SDL_VERSION(&info.version);
  if (SDL_GetWindowWMInfo(window, &info) && info.subsystem == SDL_SYSWM_X11) {
    wait.display = info.info.x11.display;
    wait.fd = ConnectionNumber(info.info.x11.display);
  }
#else
  (void)window;
#endif
  return wait;
}

void WaitForInput(const InputWait& wait, std::chrono::steady_clock::time_point until) {
  if (wait.fd < 0 || SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT)) return;
#if defined(TINTWELL_WINDOW_XLIB)
  // Events that Xlib has read already but SDL has not taken yet would not wake the wait below.
  auto* display = static_cast<Display*>(wait.display);
  if (XEventsQueued(display, QueuedAlready) > 0) return;
  // Requests still buffered would otherwise sit unsent through the sleep.
  XFlush(display);
#endif
  // Rounded up, since 0.3 ms cut to 0 would not sleep at all.
  const auto left =
      std::chrono::ceil<std::chrono::milliseconds>(until - std::chrono::steady_clock::now());
  if (left.count() <= 0) return;
  pollfd connection{wait.fd, POLLIN, 0};
  ::poll(&connection, 1, static_cast<int>(left.count()));
}

}  // namespace tw::window
