// Reading any PNG file libpng reads, for pictures brought in from other programs: its colours,
// and for a palette image its own colour numbers and palette as well.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "hosts/common/shown/colour_numbers.h"

namespace tw {

struct PngPicture {
  int width = 0;
  int height = 0;
  std::vector<Rgb> pixels;  // row by row; transparency is laid over black
  // For a palette image without transparency: each pixel's number in the file's own palette.
  bool indexed = false;
  std::vector<uint8_t> indices;
  std::vector<Rgb> palette;
};

// Whether an image of this size may be read; when not, says why in `error`. Asked before any
// pixel is read, so a huge image costs nothing.
using PngSizeCheck = std::function<bool(int width, int height, std::string& error)>;

// Reads the file. False with the reason when it cannot be read, is no PNG, or fails the check.
bool ReadPng(const std::string& path, const PngSizeCheck& sizeFits, PngPicture& picture,
             std::string& error);

// Whether the bytes begin as a PNG file does.
bool LooksLikePng(const std::string& bytes);

}  // namespace tw
