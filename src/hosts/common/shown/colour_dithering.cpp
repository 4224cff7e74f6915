// Colours mapped with error diffusion, for pictures whose colours the palette does not hold.
#include <algorithm>
#include <unordered_map>
#include <unordered_set>

#include "hosts/common/shown/colour_numbers.h"

namespace tw {
namespace {

// One byte per channel, so two colours share a key only when they are equal.
uint32_t Key(const Rgb& c) {
  return (uint32_t{c[0]} << 16) | (uint32_t{c[1]} << 8) | c[2];
}

using Difference = std::array<int, 3>;  // in sixteenths

std::vector<uint8_t> Dithered(std::span<const Rgb> palette, std::span<const Rgb> pixels,
                              size_t width) {
  // The differences carried to this row and to the next, one place of room on either side.
  std::vector<Difference> here(width + 2), below(width + 2);
  // Keyed by the colour after the carried difference is added, not by the pixel's own colour.
  std::unordered_map<uint32_t, uint8_t> known;
  std::vector<uint8_t> numbers(pixels.size());
  for (size_t row = 0; row * width < pixels.size(); ++row) {
    for (size_t x = 0; x < width; ++x) {
      const size_t i = row * width + x;
      Rgb wanted;
      // Adding 8 before the shift rounds sixteenths to the nearest whole: a carried 56 (3.5) adds
      // 4, and -56 adds -3.
      for (size_t c = 0; c < 3; ++c)
        wanted[c] =
            static_cast<uint8_t>(std::clamp(pixels[i][c] + ((here[x + 1][c] + 8) >> 4), 0, 255));
      auto [at, added] = known.try_emplace(Key(wanted), 0);
      if (added) at->second = static_cast<uint8_t>(NearestColour(palette, wanted));
      numbers[i] = at->second;
      const Rgb& got = palette[at->second];
      for (size_t c = 0; c < 3; ++c) {
        // Measured from the clamped colour, so whatever the clamp cut off is not carried on.
        const int d = int{wanted[c]} - int{got[c]};
        // Column x sits at x + 1 in both rows, so x + 2 is the right neighbour and below[x] the
        // lower left. The spare places at the ends take what falls outside the picture, and no
        // pixel reads them. The four weights add up to 16, so the whole difference is passed on.
        here[x + 2][c] += 7 * d;
        below[x][c] += 3 * d;
        below[x + 1][c] += 5 * d;
        below[x + 2][c] += d;
      }
    }
    // The lower row becomes the current one; the used row is cleared to gather differences for the
    // row after.
    here.swap(below);
    std::fill(below.begin(), below.end(), Difference{});
  }
  return numbers;
}

}  // namespace

bool InPalette(std::span<const Rgb> palette, std::span<const Rgb> pixels) {
  std::unordered_set<uint32_t> colours;
  for (const Rgb& c : palette) colours.insert(Key(c));
  return std::all_of(pixels.begin(), pixels.end(),
                     [&](const Rgb& p) { return colours.contains(Key(p)); });
}

std::vector<uint8_t> MappedColours(std::span<const Rgb> palette, std::span<const Rgb> pixels,
                                   int width, Dithering dithering) {
  // Dithered needs a colour to choose and a width above zero, since its row loop would not advance
  // at width 0. The palette scan comes last, so it is skipped when an earlier test already
  // decides.
  if (width <= 0 || palette.empty() || dithering == Dithering::kNever || InPalette(palette, pixels))
    return NearestColours(palette, pixels);
  return Dithered(palette, pixels, static_cast<size_t>(width));
}

std::vector<uint8_t> MappedIndexedColours(std::span<const Rgb> palette,
                                          std::span<const Rgb> imagePalette,
                                          std::span<const uint8_t> indices, int width,
                                          Dithering dithering) {
  // ColourNumbersOfIndexed handles both cases, keeping the numbers of an edition palette and
  // taking nearest colours for another.
  if (dithering == Dithering::kNever || IsEditionPalette(palette, imagePalette))
    return ColourNumbersOfIndexed(palette, imagePalette, indices);
  std::vector<Rgb> pixels;
  pixels.reserve(indices.size());
  // An index past the image's palette counts as black and is then mapped like other colours.
  for (uint8_t index : indices)
    pixels.push_back(index < imagePalette.size() ? imagePalette[index] : Rgb{});
  return MappedColours(palette, pixels, width, dithering);
}

}  // namespace tw
