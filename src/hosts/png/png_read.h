// Reading any PNG file that passes the PNG rules (png_check.h), for pictures brought in from
// other programs: its colours, and for a palette image its own colour numbers and palette as well.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "hosts/common/shown/colour_numbers.h"
#include "hosts/png/png_check.h"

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

// Reads the file: only a regular file, its size looked at first, checked as it is read, before
// any pixel is decoded, so a huge or hostile file costs little. False with the reason when it
// cannot be read, breaks the rules, or fails the size check (then `*sizeRefused` is set, and the
// reason is the check's own).
bool ReadPng(const std::string& path, const PngSizeCheck& sizeFits, PngPicture& picture,
             std::string& error, bool* sizeRefused = nullptr);

// The same for a file's bytes in memory.
bool ReadPngBytes(std::string_view file, const PngSizeCheck& sizeFits, PngPicture& picture,
                  std::string& error);

// Whether the bytes begin as a PNG file does.
bool LooksLikePng(const std::string& bytes);

}  // namespace tw
