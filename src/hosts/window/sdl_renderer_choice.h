// Which of SDL's renderers the window draws with, chosen by measurement.
#pragma once

#include <SDL.h>

namespace tw::window {

struct RendererChoice {
  SDL_Renderer* renderer = nullptr;  // null when none could be made
  bool keepsTarget = false;          // what it drew stays from one frame to the next
};

// Unless SDL_RENDER_DRIVER names a renderer, SDL's software renderer is made first, drawing
// straight to the window's own framebuffer, and timed showing whole frames of the window's size.
// It is kept when a frame costs it at most kSoftwareFrameBudget of processor time, as it does at
// these screens' sizes: it then costs less than a renderer that goes through a GL driver on the
// processor, and it keeps none of a GL driver's memory and threads. Otherwise SDL's accelerated
// renderer is made instead.
inline constexpr double kSoftwareFrameBudget = 0.002;  // seconds
RendererChoice ChooseRenderer(SDL_Window* window);

}  // namespace tw::window
