// Sleeping until input comes for the window, or until a time, when the ticks go in batches
// (tick_pacer.h). On X11 the host waits on the display's connection itself, so that SDL needs no
// message to wake it (SDL sends one to the window, which fails once the window has been destroyed
// from outside). Elsewhere there is no such wait, and the ticks are not batched.
#pragma once

#include <SDL.h>

#include <chrono>

namespace tw::window {

struct InputWait {
  void* display = nullptr;  // the X display, when there is one to wait on
  int fd = -1;
};

// How the window's input can be waited for.
InputWait InputWaitFor(SDL_Window* window);
inline bool CanWaitForInput(const InputWait& wait) {
  return wait.fd >= 0;
}

// Returns when input is queued for the program (or waiting to be read), or at `until`.
void WaitForInput(const InputWait& wait, std::chrono::steady_clock::time_point until);

}  // namespace tw::window
