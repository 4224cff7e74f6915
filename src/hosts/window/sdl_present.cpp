#include "hosts/window/sdl_present.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "devices/device.h"

namespace tw::window {
namespace {

// Where the frame is scaled down, the rows that changed are copied in whole bands: a band is a
// run of screen rows whose ends fall on whole rows both of the texture and of the window, so that
// its rows are scaled on their own exactly as they are in the whole frame (a linear filter's
// samples for a band's window rows fall inside the band when the step down is at least one).
struct ScaledBand {
  int builtFirst, builtRows;
  int shownFirst, shownRows;
};
ScaledBand BandOf(int screenH, int builtH, int shownH, RowSpan screenRows) {
  const int rows = BandRows(screenH, shownH);
  const int first = screenRows.first / rows * rows;
  const int end = std::min(screenH, (screenRows.last / rows + 1) * rows);
  const int factor = builtH / screenH;
  const auto shown = [&](int row) {
    return static_cast<int>(static_cast<long>(row) * shownH / screenH);
  };
  return {first * factor, (end - first) * factor, shown(first), shown(end) - shown(first)};
}

}  // namespace

bool PresentChanges(WindowCanvas& canvas, bool whole, const Device& dev) {
  SDL_Renderer* const renderer = canvas.renderer;
  SDL_Texture* const texture = canvas.texture;
  const Placement& place = canvas.place;
  const Shown built = canvas.built;
  Frame& frame = canvas.frame;
  ShownScreen& shown = canvas.shown;
  std::vector<RowSpan> screenRows =
      whole ? std::vector<RowSpan>{{0, dev.height - 1}} : ChangedScreenRows(dev, shown);
  if (screenRows.empty()) return false;
  RememberShown(dev, shown);

  // The frame's changed rows, built and put in the texture.
  const Colours colours = ScreenColours(dev);
  const int pitch = built.width * static_cast<int>(sizeof(uint32_t));
  std::vector<SDL_Rect> rows;
  for (const RowSpan& s : screenRows) {
    const RowSpan shownRows = ShownRows(dev.height, built.height, s);
    BuildFrameRows(dev, colours, built, frame, shownRows.first, shownRows.last);
    const SDL_Rect rect{0, shownRows.first, built.width, shownRows.last - shownRows.first + 1};
    if (texture) {
      SDL_UpdateTexture(texture, &rect,
                        frame.shown.data() + static_cast<size_t>(rect.y) * built.width, pitch);
    }
    rows.push_back(rect);
  }

  const bool scaled = built.width != place.size.width || built.height != place.size.height;
  if (whole || !canvas.keepsTarget) {
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    if (texture) {
      const SDL_Rect dest{place.x, place.y, place.size.width, place.size.height};
      SDL_RenderCopy(renderer, texture, nullptr, &dest);
    }
  } else if (texture && scaled) {
    for (const RowSpan& s : screenRows) {
      const ScaledBand band = BandOf(dev.height, built.height, place.size.height, s);
      const SDL_Rect from{0, band.builtFirst, built.width, band.builtRows};
      const SDL_Rect dest{place.x, place.y + band.shownFirst, place.size.width, band.shownRows};
      SDL_RenderCopy(renderer, texture, &from, &dest);
    }
  } else if (texture) {
    for (const SDL_Rect& r : rows) {
      const SDL_Rect dest{place.x, place.y + r.y, r.w, r.h};
      SDL_RenderCopy(renderer, texture, &r, &dest);
    }
  }
  SDL_RenderPresent(renderer);
  return true;
}

}  // namespace tw::window
