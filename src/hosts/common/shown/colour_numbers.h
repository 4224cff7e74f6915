// Pictures from other programs: an image's colours mapped to the edition's colour numbers, and a
// picture of colour numbers drawn onto the screen. Both the converter and the web page (which
// opens PNG files from the user's disk) bring pictures in this way.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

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

// Clears the screen and draws width x height colour numbers, row by row, from its top-left
// corner, as the program's own pixels (colours the edition does not show as it draws them).
void DrawColourNumbers(Device& dev, int width, int height, std::span<const uint8_t> numbers);

}  // namespace tw
