// Reading JPEG files, the format of nearly every photo, through libjpeg-turbo, under the same
// limits as the PNG rules (png_check.h): only a regular file of at most kLargestPngFile bytes,
// beginning as a JPEG does, its size passing the caller's check from its header before any pixel
// is decoded. Baseline and progressive, grey, colour and CMYK (Adobe's inverted form) are read
// as 8-bit red, green and blue; a file cut short or broken is refused, never shown half-decoded.
#pragma once

#include <string>
#include <string_view>

#include "hosts/png/png_read.h"

namespace tw {

// The largest number of pixels decoded, whatever the caller's check allows (a 16384 x 16384 photo
// is 768 MB of colours).
inline constexpr uint64_t kLargestJpegPixels = 8192ull * 8192ull;

// Whether the bytes begin as a JPEG file does (the start-of-image marker and another marker).
bool LooksLikeJpeg(std::string_view bytes);

// The same as ReadPngBytes for a JPEG file's bytes: false with the reason; `*sizeRefused` set
// when the caller's size check refused it (the reason is then the check's own).
bool ReadJpegBytes(std::string_view file, const PngSizeCheck& sizeFits, PngPicture& picture,
                   std::string& error, bool* sizeRefused = nullptr);

// A photo from a file: a PNG or a JPEG, told by its first bytes. False with the reason; a file
// of neither kind is refused as such.
bool ReadPhoto(const std::string& path, const PngSizeCheck& sizeFits, PngPicture& picture,
               std::string& error, bool* sizeRefused = nullptr);

}  // namespace tw
