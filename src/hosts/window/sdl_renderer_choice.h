// Which of SDL's renderers the window draws with, chosen by measurement before the window is made.
#pragma once

#include <SDL.h>

namespace tw::window {

enum class RendererKind {
  kNamed,        // the one SDL_RENDER_DRIVER names
  kSoftware,     // SDL's software renderer, on the window's own framebuffer
  kAccelerated,  // SDL's accelerated renderer
};

// Unless SDL_RENDER_DRIVER names a renderer, SDL's software renderer is timed showing whole frames
// of the window's size, on a hidden window of its own made for that: it is kept when its fastest
// frame costs it at most kSoftwareFrameBudget of processor time, as it does at these screens'
// sizes. It then costs less than a renderer that goes through a GL driver on the processor, and it
// keeps none of such a driver's memory and threads. Otherwise the accelerated renderer is taken.
// The choice is made before the window itself, so that the window is made once, with what its
// renderer needs.
inline constexpr double kSoftwareFrameBudget = 0.005;  // seconds
RendererKind ChooseRendererKind(int width, int height);
// The window flags the renderer needs.
Uint32 WindowFlagsFor(RendererKind kind);

struct RendererChoice {
  SDL_Renderer* renderer = nullptr;  // null when none could be made
  bool keepsTarget = false;          // what it drew stays from one frame to the next
};
RendererChoice MakeRenderer(SDL_Window* window, RendererKind kind);

}  // namespace tw::window
