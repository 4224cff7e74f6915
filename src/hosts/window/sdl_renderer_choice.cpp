#include "hosts/window/sdl_renderer_choice.h"

#include <time.h>

#include <cstdint>
#include <cstring>
#include <vector>

namespace tw::window {
namespace {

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

// The processor time a whole frame of the renderer's output size takes it, from a texture as the
// window uses one: the texture updated, copied and presented.
double FrameCost(SDL_Renderer* renderer) {
  int w = 0, h = 0;
  if (SDL_GetRendererOutputSize(renderer, &w, &h) != 0 || w <= 0 || h <= 0) return 0.0;
  SDL_Texture* texture =
      SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING, w, h);
  if (texture == nullptr) return 0.0;
  const std::vector<uint32_t> pixels(static_cast<size_t>(w) * static_cast<size_t>(h), 0);
  constexpr int kFrames = 4;
  double start = 0.0;
  for (int i = 0; i <= kFrames; ++i) {
    if (i == 1) start = ProcessSeconds();  // the first frame sets things up; it is not counted
    SDL_UpdateTexture(texture, nullptr, pixels.data(), w * static_cast<int>(sizeof(uint32_t)));
    SDL_RenderCopy(renderer, texture, nullptr, nullptr);
    SDL_RenderPresent(renderer);
  }
  const double cost = (ProcessSeconds() - start) / kFrames;
  SDL_DestroyTexture(texture);
  return cost;
}

}  // namespace

RendererChoice ChooseRenderer(SDL_Window* window) {
  const char* named = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
  if (named != nullptr && *named != '\0') {
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, 0);
    return {renderer, renderer != nullptr && KeepsTarget(renderer)};
  }
  // The window's own framebuffer, not one that SDL would itself draw through a GL texture.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  const int software = SoftwareDriver();
  SDL_Renderer* renderer =
      software >= 0 ? SDL_CreateRenderer(window, software, SDL_RENDERER_SOFTWARE) : nullptr;
  if (renderer != nullptr && FrameCost(renderer) <= kSoftwareFrameBudget) return {renderer, true};
  if (renderer != nullptr) SDL_DestroyRenderer(renderer);
  renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
  if (renderer == nullptr && software >= 0) {
    renderer = SDL_CreateRenderer(window, software, SDL_RENDERER_SOFTWARE);
  }
  return {renderer, renderer != nullptr && KeepsTarget(renderer)};
}

}  // namespace tw::window
