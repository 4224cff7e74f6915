// A picture the user opens from the disk as an image (a PNG the page has read): its colours
// mapped to the edition's colour numbers, drawn from the top-left corner of a screen of the
// edition that no input reaches, and written as the picture file Save would write of it, as the
// converter (tintwell-convert) does.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "editions/edition.h"
#include "hosts/common/shown/colour_numbers.h"

namespace tw::web {

struct OpenedImage {
  int width = 0;
  int height = 0;
  std::vector<Rgb> pixels;  // row by row, transparency laid over black
  // For a palette image without transparency: each pixel's number in the image's own palette
  // (then pixels is not needed).
  bool indexed = false;
  std::vector<uint8_t> indices;
  std::vector<Rgb> palette;
};

// What the page says it holds for an opened image: its size, and the bytes of its data and of its
// palette (-1 for none) as it holds them.
struct OpenedImageSizes {
  int width = 0;
  int height = 0;
  int dataBytes = 0;
  int paletteBytes = -1;
};

// The largest width and height taken from the page at all, above every edition's screen.
inline constexpr int kLargestOpenedSide = 4096;

// Sizes the image's buffers for the bytes the page is to copy into them, only when the sizes agree:
// a size of at most kLargestOpenedSide each way, data of one byte a pixel with a palette or three
// without, a palette of 1 to 256 whole colours. True when the page may copy exactly `dataBytes`
// and `paletteBytes` (when not -1). Otherwise nothing is to be copied, the part that disagrees
// has no room, and PictureFileFromImage refuses the image with the reason.
bool MakeRoomForOpenedImage(const OpenedImageSizes& sizes, OpenedImage& image);

// The picture file's text; false with the reason when the image does not fit on the edition's
// screen, its pixels do not match its size or its palette is damaged.
bool PictureFileFromImage(const EditionProfile& edition, const OpenedImage& image,
                          std::string& text, std::string& error);

}  // namespace tw::web
