// Pictures from other programs: an image's colours mapped to the edition's colour numbers, and a
// picture of colour numbers drawn onto the screen. Both the converter and the web page (which
// opens PNG files from the user's disk) bring pictures in this way.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "editions/edition.h"

namespace tw {

struct Device;

using Rgb = std::array<uint8_t, 3>;

// The edition's colours, by number.
std::vector<Rgb> EditionPalette(const Device& dev);

// The number of the palette colour nearest to `colour` (the least sum of squared differences of
// red, green and blue); of equally near ones, the lowest number.
int NearestColour(std::span<const Rgb> palette, Rgb colour);

// Whether an image's own palette holds the edition's colours: no more entries than the edition
// has, each the edition's colour of the same number. Its colour numbers then stand as they are,
// so colours the edition has twice (black as 0 and 16 at 320x200) keep their numbers.
bool IsEditionPalette(std::span<const Rgb> edition, std::span<const Rgb> image);

// The colour numbers of an image given as colours, one for each pixel.
std::vector<uint8_t> NearestColours(std::span<const Rgb> palette, std::span<const Rgb> pixels);

// The colour numbers of an image given as numbers into its own palette: the numbers themselves
// for the edition's own palette, the nearest colours of its entries otherwise.
std::vector<uint8_t> ColourNumbersOfIndexed(std::span<const Rgb> palette,
                                            std::span<const Rgb> imagePalette,
                                            std::span<const uint8_t> indices);

// Whether colours outside the palette are dithered.
enum class Dithering { kWhenNeeded, kNever };

// Whether every pixel's colour is one of the palette's, so that the nearest colours are exact.
bool InPalette(std::span<const Rgb> palette, std::span<const Rgb> pixels);

// The colour numbers of an image given as colours, `width` pixels a row. With kNever, or when
// every colour is in the palette, the nearest colours (NearestColours). Otherwise dithered by
// error diffusion (Floyd-Steinberg): row by row, each pixel takes the colour nearest to its own
// with the differences carried to it, and its own difference goes on to the pixels not yet
// taken, 7/16 to the right, 3/16 below left, 5/16 below and 1/16 below right, so that an area
// keeps its mean colour.
std::vector<uint8_t> MappedColours(std::span<const Rgb> palette, std::span<const Rgb> pixels,
                                   int width, Dithering dithering);

// The same for an image given as numbers into its own palette: the numbers themselves for the
// edition's own palette, otherwise its colours mapped as MappedColours maps them.
std::vector<uint8_t> MappedIndexedColours(std::span<const Rgb> palette,
                                          std::span<const Rgb> imagePalette,
                                          std::span<const uint8_t> indices, int width,
                                          Dithering dithering);

// Clears the screen and draws width x height colour numbers, row by row, from (left, top) (the
// screen's top-left corner unless told), as the program's own pixels (colours the edition does
// not show as it draws them).
void DrawColourNumbers(Device& dev, int width, int height, std::span<const uint8_t> numbers,
                       int left = 0, int top = 0);

// Where a picture from elsewhere (a photo, a PNG) goes on the screen: one of the screen's own
// size from the screen's corner, as a screenshot of it was taken; any other inside the picture
// frame, below the status bar, from the frame's inner corner, so that nothing of it is hidden.
// `fits` is false when it is larger than that room: it is then to be fitted into `room` first.
struct PicturePlace {
  int left = 0, top = 0;
  bool fits = true;
  int roomWidth = 0, roomHeight = 0;
};
PicturePlace PlaceForPicture(const EditionProfile& edition, int width, int height);

}  // namespace tw
