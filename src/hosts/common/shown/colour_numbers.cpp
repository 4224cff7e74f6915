// Colour numbers for outside pictures.
#include "hosts/common/shown/colour_numbers.h"

#include <unordered_map>

#include "devices/device.h"
#include "picture_format/picture_area.h"

namespace tw {

// Entries are added in number order, so an index into the result is the colour number itself.
std::vector<Rgb> EditionPalette(const Device& dev) {
  std::vector<Rgb> palette;
  const int size = PaletteSize(dev);
  palette.reserve(static_cast<size_t>(size));
  for (int i = 0; i < size; ++i) palette.push_back(PaletteColour(dev, i));
  return palette;
}

int NearestColour(std::span<const Rgb> palette, Rgb colour) {
  int best = 0;
  // A negative value marks that nothing has been compared yet, so the first entry is always taken;
  // an empty palette gives 0.
  long bestDistance = -1;
  for (size_t i = 0; i < palette.size(); ++i) {
    long distance = 0;
    for (size_t c = 0; c < 3; ++c) {
      const long d = long{colour[c]} - long{palette[i][c]};
      distance += d * d;
    }
    // The strict comparison keeps the earlier entry on a tie. For red 10 against reds 0 and 12,
    // other channels equal, the distances are 100 and 4, so the second entry wins.
    if (bestDistance < 0 || distance < bestDistance) {
      best = static_cast<int>(i);
      bestDistance = distance;
    }
  }
  return best;
}

bool IsEditionPalette(std::span<const Rgb> edition, std::span<const Rgb> image) {
  // A shorter image palette can still match, as only its own entries are compared; an empty one
  // never does.
  if (image.empty() || image.size() > edition.size()) return false;
  for (size_t i = 0; i < image.size(); ++i) {
    if (image[i] != edition[i]) return false;
  }
  return true;
}

std::vector<uint8_t> NearestColours(std::span<const Rgb> palette, std::span<const Rgb> pixels) {
  // Pictures hold few distinct colours, so each is looked up once.
  std::unordered_map<uint32_t, uint8_t> known;
  std::vector<uint8_t> numbers;
  numbers.reserve(pixels.size());
  for (const Rgb& p : pixels) {
    // Packs the three bytes into distinct bit ranges, so different colours cannot share a key: (1,
    // 2, 3) becomes 0x010203.
    const uint32_t key = (uint32_t{p[0]} << 16) | (uint32_t{p[1]} << 8) | p[2];
    auto [at, added] = known.try_emplace(key, 0);
    if (added) at->second = static_cast<uint8_t>(NearestColour(palette, p));
    numbers.push_back(at->second);
  }
  return numbers;
}

std::vector<uint8_t> ColourNumbersOfIndexed(std::span<const Rgb> palette,
                                            std::span<const Rgb> imagePalette,
                                            std::span<const uint8_t> indices) {
  // One slot for each possible byte keeps the lookup below in range; an index past the image's
  // palette gives colour 0.
  std::vector<uint8_t> map(256, 0);
  const bool own = IsEditionPalette(palette, imagePalette);
  for (size_t i = 0; i < imagePalette.size() && i < map.size(); ++i)
    map[i] = static_cast<uint8_t>(own ? i : NearestColour(palette, imagePalette[i]));
  std::vector<uint8_t> numbers;
  numbers.reserve(indices.size());
  for (uint8_t index : indices) numbers.push_back(map[index]);
  return numbers;
}

void DrawColourNumbers(Device& dev, int width, int height, std::span<const uint8_t> numbers,
                       int left, int top) {
  ClearScreen(dev);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const uint8_t c =
          numbers[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)];
      // Pixels numbered 0 are skipped and stay as ClearScreen left them, so the clearing has to
      // come first.
      if (c != 0) SetPixel(dev, left + x, top + y, c);
    }
  }
}

PicturePlace PlaceForPicture(const EditionProfile& edition, int width, int height) {
  const PictureArea area = PictureFileArea(edition);
  PicturePlace place;
  // Both edges belong to the area, hence the 1: from 8 to 311 there are 304 columns.
  place.roomWidth = area.x2 - area.x1 + 1;
  place.roomHeight = area.y2 - area.y1 + 1;
  // Returns with the defaults, corner (0, 0) and fits true, without comparing against the room,
  // which is already filled in.
  if (width == edition.width && height == edition.height) return place;
  place.left = area.x1;
  place.top = area.y1;
  place.fits = width <= place.roomWidth && height <= place.roomHeight;
  return place;
}

}  // namespace tw
