// Blocks of pixels kept in a buffer of 16-bit words: GetBlock stores a rectangle of the screen,
// PutBlock copies it back anywhere it fits. Word 0 holds the width times the bits of one plane
// per pixel, word 1 the height, then come the pixel bytes, two to a word, low byte first.
//   256-colour mode: one byte a pixel, row by row.
//   16-colour modes: for each row, the four bit-planes one after the other, each a whole number
//   of bytes with the leftmost pixel in the top bit.
#include <algorithm>
#include <cstdint>
#include <span>

#include "devices/device.h"

namespace tw {

namespace {

constexpr long kHeaderBytes = 4;

bool Planar(const Device& dev) {
  return dev.edition.planarBlocks;
}

int BitsPerPlane(const Device& dev) {
  return Planar(dev) ? 1 : 8;
}

// Byte k of the pixel data, in a buffer of words.
uint8_t DataByte(std::span<const int16_t> buffer, long k) {
  const auto word = static_cast<uint16_t>(buffer[static_cast<size_t>(2 + k / 2)]);
  return static_cast<uint8_t>(k % 2 == 0 ? word & 0xFF : word >> 8);
}

void SetDataByte(std::span<int16_t> buffer, long k, uint8_t value) {
  auto& slot = buffer[static_cast<size_t>(2 + k / 2)];
  auto word = static_cast<uint16_t>(slot);
  word = k % 2 == 0 ? static_cast<uint16_t>((word & 0xFF00) | value)
                    : static_cast<uint16_t>((word & 0x00FF) | (value << 8));
  slot = static_cast<int16_t>(word);
}

}  // namespace

long BlockBytes(const Device& dev, int w, int h) {
  const long width = std::max(w, 0);
  const long height = std::max(h, 0);
  if (Planar(dev)) return kHeaderBytes + 4 * ((width + 7) / 8) * height;
  return kHeaderBytes + width * height;
}

void GetBlock(Device& dev, int x1, int y1, int x2, int y2, std::span<int16_t> buffer) {
  StepBoundary(dev);
  const int left = std::min(x1, x2);
  const int top = std::min(y1, y2);
  const int right = std::max(x1, x2);
  const int bottom = std::max(y1, y2);
  if (!OnScreen(dev, left, top) || !OnScreen(dev, right, bottom)) {
    RaiseError(dev, kIllegalFunctionCall);
    return;
  }
  const int w = right - left + 1;
  const int h = bottom - top + 1;
  if (BlockBytes(dev, w, h) > static_cast<long>(buffer.size()) * 2) {
    RaiseError(dev, kIllegalFunctionCall);
    return;
  }
  buffer[0] = static_cast<int16_t>(w * BitsPerPlane(dev));
  buffer[1] = static_cast<int16_t>(h);
  long k = 0;
  if (!Planar(dev)) {
    for (int y = top; y <= bottom; ++y) {
      for (int x = left; x <= right; ++x) {
        SetDataByte(buffer, k++, dev.pixels[static_cast<size_t>(y) * dev.width + x]);
      }
    }
    return;
  }
  const int rowBytes = (w + 7) / 8;
  for (int y = top; y <= bottom; ++y) {
    const uint8_t* row = &dev.pixels[static_cast<size_t>(y) * dev.width + left];
    for (int plane = 0; plane < 4; ++plane) {
      for (int b = 0; b < rowBytes; ++b) {
        uint8_t bits = 0;
        for (int i = 0; i < 8; ++i) {
          const int x = b * 8 + i;
          if (x < w && (ScreenColour(dev, row[x]) >> plane & 1)) bits |= 0x80 >> i;
        }
        SetDataByte(buffer, k++, bits);
      }
    }
  }
}

void PutBlock(Device& dev, int x, int y, std::span<const int16_t> buffer) {
  StepBoundary(dev);
  if (buffer.size() < 2) {
    RaiseError(dev, kIllegalFunctionCall);
    return;
  }
  const int bits = BitsPerPlane(dev);
  const int widthWord = buffer[0];
  const int h = buffer[1];
  const int w = widthWord / bits;
  // An empty buffer, a header no GetBlock of this mode writes, or one that claims more data than
  // the buffer holds, draws nothing.
  const bool valid = w > 0 && h > 0 && widthWord % bits == 0 &&
                     BlockBytes(dev, w, h) <= static_cast<long>(buffer.size()) * 2;
  // The whole block must land on the screen: no part of it is drawn otherwise.
  const bool fits = x >= 0 && y >= 0 && static_cast<long>(x) + w <= dev.width &&
                    static_cast<long>(y) + h <= dev.height;
  if (!valid || !fits) {
    RaiseError(dev, kIllegalFunctionCall);
    return;
  }
  long k = 0;
  if (!Planar(dev)) {
    for (int r = 0; r < h; ++r) {
      uint8_t* row = &dev.pixels[static_cast<size_t>(y + r) * dev.width + x];
      for (int i = 0; i < w; ++i) row[i] = ScreenColour(dev, DataByte(buffer, k++));
    }
    return;
  }
  const int rowBytes = (w + 7) / 8;
  for (int r = 0; r < h; ++r) {
    uint8_t* row = &dev.pixels[static_cast<size_t>(y + r) * dev.width + x];
    std::fill(row, row + w, 0);
    for (int plane = 0; plane < 4; ++plane) {
      for (int b = 0; b < rowBytes; ++b) {
        const uint8_t byte = DataByte(buffer, k++);
        for (int i = 0; i < 8; ++i) {
          const int px = b * 8 + i;
          if (px < w && (byte & (0x80 >> i))) row[px] = static_cast<uint8_t>(row[px] | 1 << plane);
        }
      }
    }
  }
}

}  // namespace tw
