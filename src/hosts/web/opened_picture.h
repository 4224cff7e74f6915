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

// The picture file's text; false with the reason when the image does not fit on the edition's
// screen or its pixels do not match its size.
bool PictureFileFromImage(const EditionProfile& edition, const OpenedImage& image,
                          std::string& text, std::string& error);

}  // namespace tw::web
