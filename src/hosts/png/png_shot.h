// Screen shots: the screen as an indexed-colour PNG whose pixel values are the screen's colour
// numbers and whose palette is the edition's.
#pragma once

#include <array>
#include <cstdint>
#include <cstdio>
#include <span>
#include <string>

#include "hosts/common/shown/screenshot_names.h"

namespace tw {

struct Device;

struct IndexedImage {
  int width = 0;
  int height = 0;
  std::span<const uint8_t> pixels;                  // width x height colour numbers, row by row
  std::span<const std::array<uint8_t, 3>> palette;  // 1..256 colours as 8-bit red, green, blue
};

// Writes the image to `path` (replacing the file). Palettes of up to 16 colours are written with
// 4 bits a pixel, larger ones with 8. On failure returns false and says why in `error`.
bool WriteIndexedPng(const std::string& path, const IndexedImage& image, std::string& error);

// Writes the screen as it is now, with the edition's palette. The pointer is never part of it.
bool WriteScreenPng(const Device& dev, const std::string& path, std::string& error);
// The same into a file already open for writing, which the caller closes.
bool WriteScreenPng(const Device& dev, std::FILE* file, std::string& error);

// As WriteScreenPng, but only as a new file: NameTaken when something of that name exists
// already (it is left as it is), Failed with the reason for any other failure, in which case no
// file is left behind.
ShotAttempt CreateScreenPng(const Device& dev, const std::string& path, std::string& error);

// The screen as the window shows it, 640x480 at 4:3 (png_shown.h), as a new file under the first
// free screenshot name from `firstNumber` on, as SaveScreenshot saves the raw screen.
ShotOutcome SaveShownScreenshot(const Device& dev, int firstNumber);

// The screen as a new file under the first free screenshot name from `firstNumber` on, in the
// current directory (SaveUnderFreeName, with the folder's names read once when the first name
// tried is taken).
ShotOutcome SaveScreenshot(const Device& dev, int firstNumber);

}  // namespace tw
