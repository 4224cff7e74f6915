// The shown screen read back: the inverse of the rows the shown frame builds (shown_frame.cpp).
#include "hosts/common/shown/shown_picture.h"

#include <algorithm>

#include "hosts/common/shown/screen_placement.h"

namespace tw {
namespace {

constexpr int kShownWidth = 640, kShownHeight = 480;

// Shown row oy covers screen rows [oy*h, (oy+1)*h) / 480, so it is screen row r0 alone, or r0
// with the share `wa` of h and r0 + 1 with the rest.
struct ShownRow {
  int r0;
  unsigned wa;  // h when the row is r0's alone
};

ShownRow RowOf(int oy, int h) {
  const long top = static_cast<long>(oy) * h, bottom = top + h;
  const int r0 = static_cast<int>(top / kShownHeight);
  const long split = static_cast<long>(r0 + 1) * kShownHeight;
  if (bottom <= split || r0 + 1 >= h) return {r0, static_cast<unsigned>(h)};
  return {r0, static_cast<unsigned>(split - top)};
}

}  // namespace

bool IsShownSize(const EditionProfile& edition, int width, int height) {
  return width == kShownWidth && height == kShownHeight &&
         (edition.width != kShownWidth || edition.height != kShownHeight);
}

std::vector<uint8_t> ScreenFromShown(const EditionProfile& edition, std::span<const Rgb> palette,
                                     std::span<const Rgb> shown) {
  const int w = edition.width, h = edition.height, factor = kShownWidth / w;
  std::vector<Rgb> screen(static_cast<size_t>(w) * h);
  std::vector<bool> done(static_cast<size_t>(h), false);
  const auto shownAt = [&](int oy, int x) {
    return shown[static_cast<size_t>(oy) * kShownWidth + static_cast<size_t>(x) * factor];
  };
  // The rows that are one screen row alone first, then the rest out of their mix with the row
  // above, which is known by then (the first row always has a row of its own).
  for (int oy = 0; oy < kShownHeight; ++oy) {
    const ShownRow row = RowOf(oy, h);
    if (row.wa != static_cast<unsigned>(h) || done[static_cast<size_t>(row.r0)]) continue;
    for (int x = 0; x < w; ++x) screen[static_cast<size_t>(row.r0) * w + x] = shownAt(oy, x);
    done[static_cast<size_t>(row.r0)] = true;
  }
  for (int r = 1; r < h; ++r) {
    if (done[static_cast<size_t>(r)]) continue;
    // The shown row across the top of screen row r: r - 1's share wa, r's the rest.
    const int oy = static_cast<int>(static_cast<long>(r) * kShownHeight / h);
    const ShownRow row = RowOf(oy, h);
    const int wb = h - static_cast<int>(row.wa);
    for (int x = 0; x < w; ++x) {
      const Rgb mixed = shownAt(oy, x), above = screen[static_cast<size_t>(r - 1) * w + x];
      Rgb colour{};
      for (int c = 0; c < 3; ++c) {
        const int value =
            (int{mixed[c]} * h - int{above[c]} * static_cast<int>(row.wa)) / std::max(wb, 1);
        colour[c] = static_cast<uint8_t>(std::clamp(value, 0, 255));
      }
      screen[static_cast<size_t>(r) * w + x] = colour;
    }
    done[static_cast<size_t>(r)] = true;
  }
  return NearestColours(palette, screen);
}

std::vector<uint8_t> ScreenNumbersFromShown(const EditionProfile& edition,
                                            std::span<const uint8_t> numbers) {
  const int w = edition.width, h = edition.height, factor = kShownWidth / w;
  std::vector<uint8_t> screen(static_cast<size_t>(w) * h);
  for (int r = 0; r < h; ++r) {
    // The first shown row whose middle falls in screen row r, as the sampled rows are taken.
    int oy = std::max(r * kShownHeight / h - 1, 0);
    while ((2 * oy + 1) * h / (2 * kShownHeight) < r) ++oy;
    for (int x = 0; x < w; ++x)
      screen[static_cast<size_t>(r) * w + x] =
          numbers[static_cast<size_t>(oy) * kShownWidth + static_cast<size_t>(x) * factor];
  }
  return screen;
}

void DrawShownPicture(Device& dev, std::span<const Rgb> palette, bool indexed,
                      std::span<const Rgb> ownPalette, std::span<const uint8_t> indices, int width,
                      std::span<const Rgb> pixels) {
  const EditionProfile& edition = dev.edition;
  const std::vector<uint8_t> numbers =
      indexed ? ScreenNumbersFromShown(edition, MappedIndexedColours(palette, ownPalette, indices,
                                                                     width, Dithering::kNever))
              : ScreenFromShown(edition, palette, pixels);
  DrawColourNumbers(dev, edition.width, edition.height, numbers);
}

}  // namespace tw
