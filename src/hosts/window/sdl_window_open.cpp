// Opening the window at the factor that fits, with the renderer chosen for it, and placing the
// screen in the window's drawable area whenever its size changes.
#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <optional>

#include "hosts/window/sdl_renderer_choice.h"
#include "hosts/window/sdl_window_host.h"
#include "hosts/window/window_desktop.h"

namespace tw::window {

bool WindowHost::Open() {
  // The size that fits the desktop (window_desktop.h, FitOpening). The window is made at that size
  // from the start: a window resized under a renderer that already exists is not always redrawn
  // at its new size (an X server with no window manager keeps the old drawable). The window
  // manager's frame is known only once the window is shown; it is counted then (FitWithFrame).
  const SDL_Rect usable = window::UsableArea();
  const Shown wanted = OpeningSize(usable);
  const Shown smallest = ShownSize(edition, options.squarePixels, 1);
  const window::RendererKind kind = window::ChooseRendererKind(wanted.width, wanted.height);
  window = SDL_CreateWindow(
      edition.titleLine, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, wanted.width,
      wanted.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_HIDDEN | window::WindowFlagsFor(kind));
  if (!window) return false;
  SDL_SetWindowMinimumSize(window, smallest.width, smallest.height);
  const window::RendererChoice choice = window::MakeRenderer(window, kind);
  canvas.renderer = choice.renderer;
  canvas.keepsTarget = choice.keepsTarget;
  if (!canvas.renderer) return false;
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(canvas.renderer, &info) == 0) {
    if (info.max_texture_width > 0) largestTexture.width = info.max_texture_width;
    if (info.max_texture_height > 0) largestTexture.height = info.max_texture_height;
  }

  // Never more than the renderer can hold in one texture.
  if (wanted.width > largestTexture.width || wanted.height > largestTexture.height) {
    const Shown size = ShownSize(
        edition, options.squarePixels,
        LargestFactor(edition, options.squarePixels, largestTexture.width, largestTexture.height));
    SDL_SetWindowSize(window, size.width, size.height);
    SDL_SetWindowPosition(window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
  }
  SDL_ShowWindow(window);
  window::StartFrameWatch(desktop, usable);
  window::StartDesktop(desktop, window, edition, options);
  StartPacing();
  SDL_ShowCursor(SDL_DISABLE);
  SDL_StartTextInput();
  Relayout();
  int mx = 0, my = 0;
  SDL_GetMouseState(&mx, &my);
  session.pointer.x = mx;
  session.pointer.y = my;
  lastPoll = pacer.next = SteadyClock::now();
  lastLook = lastPoll - framePeriod;
  return true;
}

// The size the window opens at: the one that fits the desktop, or the one it had when it was last
// closed, when that still fits (and no --scale asks otherwise); within the usual texture limit
// before the renderer tells its own.
Shown WindowHost::OpeningSize(const SDL_Rect& usable) const {
  Shown wanted = window::OpeningWindowSize(edition, options, usable, {}, false);
  const std::optional<Shown> kept = RememberedSize(
      rememberedSize, ShownSize(edition, options.squarePixels, 1), usable.w, usable.h);
  if (options.scale == 0 && kept) wanted = *kept;
  if (wanted.width > largestTexture.width || wanted.height > largestTexture.height) {
    wanted = ShownSize(
        edition, options.squarePixels,
        LargestFactor(edition, options.squarePixels, largestTexture.width, largestTexture.height));
  }
  return wanted;
}

// A frame at most every display refresh, the ticks at the pass rate, and the wait for input.
void WindowHost::StartPacing() {
  int hz = 60;
  SDL_DisplayMode mode;
  if (SDL_GetCurrentDisplayMode(0, &mode) == 0 && mode.refresh_rate > 0) hz = mode.refresh_rate;
  framePeriod =
      std::chrono::duration_cast<SteadyClock::duration>(std::chrono::duration<double>(1.0 / hz));
  if (options.passRate > 0) {
    pacer = TickPacer(std::chrono::duration_cast<SteadyClock::duration>(
                          std::chrono::duration<double>(1.0 / options.passRate)),
                      SteadyClock::now());
  }
  // Without a way to wait for input the ticks are not batched: input must not wait for a batch.
  inputWait = window::InputWaitFor(window);
  if (!window::CanWaitForInput(inputWait)) pacer.batch = pacer.period;
}

// Places the screen in the window's drawable area again and makes the texture the frame is built
// in.
void WindowHost::Relayout() {
  int outW = 0, outH = 0;
  SDL_GetRendererOutputSize(canvas.renderer, &outW, &outH);
  const SharpPlacement fill =
      FillRoom(edition, options.squarePixels, options.wholePixels, outW, outH, largestTexture);
  canvas.place = fill.place;
  canvas.built = fill.built;
  int winW = 0, winH = 0;
  SDL_GetWindowSize(window, &winW, &winH);
  window::PlaceZoom(
      zoom,
      MakeViewRoom(edition, options.squarePixels, outW, outH, fill, window::kLargestWindowZoom),
      winW > 0 ? static_cast<double>(outW) / winW : 1.0,
      winH > 0 ? static_cast<double>(outH) / winH : 1.0);
  if (canvas.texture) SDL_DestroyTexture(canvas.texture);
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
  canvas.texture =
      SDL_CreateTexture(canvas.renderer, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING,
                        canvas.built.width, canvas.built.height);
  // The frame is built at whole factors; where that is larger than its place it is scaled down
  // in one smooth step (screen_placement.h, FillRoom).
  const bool scaled = canvas.built.width != canvas.place.size.width ||
                      canvas.built.height != canvas.place.size.height;
  if (canvas.texture)
    SDL_SetTextureScaleMode(canvas.texture, scaled ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
  mustPresent = true;
}

}  // namespace tw::window
