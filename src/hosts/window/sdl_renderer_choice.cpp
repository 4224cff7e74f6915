/*
 * Times SDL's software renderer on a hidden trial window, then makes the real renderer from the
 * result. ChooseRendererKind comes first; its kind goes through WindowFlagsFor into the real
 * window's creation, and the same kind then goes to MakeRenderer with that window. Failures while
 * timing count as a cost of a full second, far over the budget, so they lead to the accelerated
 * kind.
 */
#include "hosts/window/sdl_renderer_choice.h"

#include <time.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

namespace tw::window {
namespace {

// Counts processor time over all the process's threads, so time spent asleep in a present adds
// nothing.
double ProcessSeconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

int SoftwareDriver() {
  for (int i = 0; i < SDL_GetNumRenderDrivers(); ++i) {
    SDL_RendererInfo info;
    if (SDL_GetRenderDriverInfo(i, &info) == 0 && std::strcmp(info.name, "software") == 0) return i;
  }
  return -1;
}

bool KeepsTarget(SDL_Renderer* renderer) {
  SDL_RendererInfo info;
  return SDL_GetRendererInfo(renderer, &info) == 0 && std::strcmp(info.name, "software") == 0;
}

// The software renderer draws to the window's own framebuffer, not to one that SDL would itself
// draw through a GL texture.
SDL_Renderer* SoftwareRenderer(SDL_Window* window) {
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  const int software = SoftwareDriver();
  // An index of -1 would let SDL pick a driver itself, so a missing software driver gives null
  // instead.
  return software >= 0 ? SDL_CreateRenderer(window, software, SDL_RENDERER_SOFTWARE) : nullptr;
}

// The least processor time a whole frame of the renderer's output size takes it, from a texture
// as the window uses one: the texture updated, copied and presented.
double FrameCost(SDL_Renderer* renderer, int w, int h) {
  SDL_Texture* texture =
      SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING, w, h);
  if (texture == nullptr) return 1.0;
  const std::vector<uint32_t> pixels(static_cast<size_t>(w) * static_cast<size_t>(h), 0);
  double least = 1.0;
  for (int i = 0; i < 5; ++i) {
    const double start = ProcessSeconds();
    SDL_UpdateTexture(texture, nullptr, pixels.data(), w * static_cast<int>(sizeof(uint32_t)));
    SDL_RenderCopy(renderer, texture, nullptr, nullptr);
    SDL_RenderPresent(renderer);
    // Of five frames the last four count: 0.012, 0.004, 0.003, 0.004 and 0.006 seconds give 0.003,
    // which is within the budget of 0.005.
    if (i > 0) least = std::min(least, ProcessSeconds() - start);  // the first one sets things up
  }
  SDL_DestroyTexture(texture);
  return least;
}

}  // namespace

RendererKind ChooseRendererKind(int width, int height) {
  const char* named = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
  // A hint that is set but empty counts as naming nothing.
  if (named != nullptr && *named != '\0') return RendererKind::kNamed;
  SDL_Window* trial = SDL_CreateWindow("", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, width,
                                       height, SDL_WINDOW_HIDDEN);
  if (trial == nullptr) return RendererKind::kSoftware;
  SDL_Renderer* renderer = SoftwareRenderer(trial);
  const double cost = renderer != nullptr ? FrameCost(renderer, width, height) : 1.0;
  // The renderer goes before the window it draws to.
  if (renderer != nullptr) SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(trial);
  return cost <= kSoftwareFrameBudget ? RendererKind::kSoftware : RendererKind::kAccelerated;
}

Uint32 WindowFlagsFor(RendererKind kind) {
  return kind == RendererKind::kAccelerated ? SDL_WINDOW_OPENGL : 0;
}

RendererChoice MakeRenderer(SDL_Window* window, RendererKind kind) {
  SDL_Renderer* renderer = nullptr;
  switch (kind) {
    case RendererKind::kNamed:
      renderer = SDL_CreateRenderer(window, -1, 0);
      break;
    case RendererKind::kSoftware:
      renderer = SoftwareRenderer(window);
      break;
    case RendererKind::kAccelerated:
      renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
      if (renderer == nullptr) renderer = SoftwareRenderer(window);
      break;
  }
  // Asked of the renderer actually made, so a named software renderer, or the fallback from a
  // failed accelerated one, also has only its changed rows copied in PresentChanges.
  return {renderer, renderer != nullptr && KeepsTarget(renderer)};
}

}  // namespace tw::window
