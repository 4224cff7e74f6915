// Which PNG files are read, the same rules as the web page's reader (png-import.js), checked as
// the file's bytes come in and before any pixel is decoded, in this order (the first rule broken
// is the reason given, the same on the page; the image data is inflated last):
// - the file is at most kLargestPngFile bytes (looked at before it is read) and begins with the
//   PNG signature;
// - every chunk is whole, has a length below 2^31, a name of four letters and the right check
//   sum (CRC), ancillary chunks too; reading ends at IEND, which must be there;
// - IHDR comes first, 13 bytes, with a width and a height of at least 1, a bit depth the colour
//   type allows, and compression 0, filter 0, interlace 0 or 1; the size must pass the caller's
//   check (the screen, or what a fitted photo may be);
// - PLTE: at most one, before the image data, a whole number of colours (3 bytes each), 1 to 256
//   of them and no more than the bit depth can number for a palette image; required for a
//   palette image, refused for a grey one;
// - IDAT: at least one, all in one run; their zlib stream inflates to exactly the bytes the
//   header's size needs (inflating stops one byte past that, so a bomb costs nothing) and ends
//   there, with nothing after it;
// - a critical chunk other than those four is refused; other ancillary chunks (text, colour
//   profiles, an animation's frames: its first image is read) are skipped.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace tw {

inline constexpr uint64_t kLargestPngFile = 64ull << 20;

struct PngHeader {
  uint32_t width = 0;
  uint32_t height = 0;
  int depth = 0;
  int colourType = 0;
  int interlace = 0;
};

// Whether an image of this size may be read; when not, says why in `error`.
using PngSizeCheck = std::function<bool(int width, int height, std::string& error)>;

// Where the checker takes the file's bytes from: appends the next `size` bytes to `bytes`, or
// as many as there are when the file ends first (returning true); false with the reason when a
// read fails.
using PngBytes = std::function<bool(size_t size, std::string& bytes, std::string& error)>;

// What the check found. When `sizeRefused`, `error` is the size check's own message.
struct PngCheck {
  bool accepted = false;
  bool sizeRefused = false;
  std::string error;
  PngHeader header;
};

// Checks the file's bytes as they are taken. `bytes` keeps what the decoder reads: the file up to
// IEND when it is accepted, without the ancillary chunks that do not change its colours (text,
// an animation's frames, ...), which are let go as they are checked, so they cost no memory.
PngCheck CheckPng(const PngBytes& take, const PngSizeCheck& sizeFits, std::string& bytes);

// The same over bytes in memory; `kept`, when given, receives what the decoder reads.
PngCheck CheckPngBytes(std::string_view file, const PngSizeCheck& sizeFits,
                       std::string* kept = nullptr);

// The bytes of image data that a header's size needs, before inflating: a filter byte and the
// packed pixels for each row, of each of the seven passes when interlaced.
uint64_t InflatedPngSize(const PngHeader& header);

}  // namespace tw
