// Blocks of pixels kept in a buffer of 16-bit words: GetBlock stores a rectangle of the screen,
// PutBlock copies it back anywhere it fits. Word 0 holds the width times the bits of one plane
// per pixel, word 1 the height, then come the pixel bytes, two to a word, low byte first.
//   256-colour mode: one byte a pixel, row by row.
//   16-colour modes: for each row, the four bit-planes one after the other, each a whole number
//   of bytes with the leftmost pixel in the top bit.
#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <span>

#include "devices/device.h"
#include "devices/fast_paths.h"
#include "devices/planar_rows.h"

#if defined(TINTWELL_X86_TARGETS)
#include <immintrin.h>
#endif

namespace tw {

namespace {

constexpr long kHeaderBytes = 4;

bool Planar(const Device& dev) {
  return dev.edition.planarBlocks;
}

int BitsPerPlane(const Device& dev) {
  return Planar(dev) ? 1 : 8;
}

void SetDataByte(std::span<int16_t> buffer, long k, uint8_t value) {
  auto& slot = buffer[static_cast<size_t>(2 + k / 2)];
  auto word = static_cast<uint16_t>(slot);
  word = k % 2 == 0 ? static_cast<uint16_t>((word & 0xFF00) | value)
                    : static_cast<uint16_t>((word & 0x00FF) | (value << 8));
  slot = static_cast<int16_t>(word);
}

// The pixel bytes of a buffer of words: two to a word, low byte first, which is their order in
// memory on a little-endian machine.
static_assert(std::endian::native == std::endian::little, "the block's bytes are read in place");
const uint8_t* DataBytes(std::span<const int16_t> buffer) {
  return reinterpret_cast<const uint8_t*>(buffer.data()) + kHeaderBytes;
}

// For each byte of a plane, the eight pixels it stands for as eight bytes of 0 or 1, the
// leftmost pixel (the top bit) in the lowest byte.
constexpr std::array<uint64_t, 256> kPlaneBits = [] {
  std::array<uint64_t, 256> table{};
  for (unsigned byte = 0; byte < 256; ++byte) {
    for (unsigned i = 0; i < 8; ++i) {
      if (byte & (0x80u >> i)) table[byte] |= uint64_t{1} << (8 * i);
    }
  }
  return table;
}();

// Eight pixels from their four plane bytes.
uint64_t PlanarPixels(const uint8_t* p0, size_t rowBytes, size_t b) {
  return kPlaneBits[p0[b]] | kPlaneBits[p0[rowBytes + b]] << 1 |
         kPlaneBits[p0[2 * rowBytes + b]] << 2 | kPlaneBits[p0[3 * rowBytes + b]] << 3;
}

#if defined(TINTWELL_X86_TARGETS)
// 64 pixels at a time from eight bytes of each plane: each plane's eight bytes are spread over
// the pixels' bytes (32 pixels a register), each pixel's bit picked out and compared, and the
// planes' bits put together into the colours. Returns how many of the row's plane bytes it did.
__attribute__((target("avx2"))) size_t PutPlanarRowWide(const uint8_t* planes, size_t rowBytes,
                                                        uint8_t* row, size_t whole) {
  const __m256i first = _mm256_setr_epi8(0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 2, 2, 2, 2,
                                         2, 2, 2, 2, 3, 3, 3, 3, 3, 3, 3, 3);
  const __m256i second = _mm256_add_epi8(first, _mm256_set1_epi8(4));
  const __m256i bit = _mm256_set1_epi64x(static_cast<long long>(0x0102040810204080));
  const __m256i weights[4] = {_mm256_set1_epi8(1), _mm256_set1_epi8(2), _mm256_set1_epi8(4),
                              _mm256_set1_epi8(8)};
  size_t b = 0;
  for (; b + 8 <= whole; b += 8) {
    __m256i low = _mm256_setzero_si256();
    __m256i high = _mm256_setzero_si256();
#pragma GCC unroll 4
    for (int k = 0; k < 4; ++k) {
      long long bytes;
      std::memcpy(&bytes, planes + static_cast<size_t>(k) * rowBytes + b, sizeof bytes);
      const __m256i spread = _mm256_set1_epi64x(bytes);
      const __m256i weight = weights[k];
      // The plane's weight in each pixel's byte whose bit is set in the plane, else 0.
      low = _mm256_or_si256(
          low, _mm256_and_si256(
                   weight, _mm256_cmpeq_epi8(
                               _mm256_and_si256(_mm256_shuffle_epi8(spread, first), bit), bit)));
      high = _mm256_or_si256(
          high, _mm256_and_si256(
                    weight, _mm256_cmpeq_epi8(
                                _mm256_and_si256(_mm256_shuffle_epi8(spread, second), bit), bit)));
    }
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(row + 8 * b), low);
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(row + 8 * b + 32), high);
  }
  return b;
}
#endif

}  // namespace

void PutPlanarRow(const uint8_t* planes, size_t rowBytes, uint8_t* row, size_t w, bool wide) {
  const size_t whole = w / 8;
  size_t b = 0;
#if defined(TINTWELL_X86_TARGETS)
  if (wide) b = PutPlanarRowWide(planes, rowBytes, row, whole);
#else
  (void)wide;
#endif
  for (; b < whole; ++b) {
    const uint64_t pixels = PlanarPixels(planes, rowBytes, b);
    std::memcpy(row + 8 * b, &pixels, sizeof pixels);
  }
  if (w % 8 != 0) {
    const uint64_t pixels = PlanarPixels(planes, rowBytes, whole);
    std::memcpy(row + 8 * whole, &pixels, w % 8);
  }
}

bool WidePlanesAvailable() {
  return ProcessorHas(Instructions::kAvx2);
}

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
  const uint8_t* data = DataBytes(buffer);
  const size_t width = static_cast<size_t>(dev.width);
  uint8_t* row = dev.pixels.data() + static_cast<size_t>(y) * width + static_cast<size_t>(x);
  if (!Planar(dev)) {
    // A byte a pixel: the rows are copied as they are, each byte shown as ScreenColour shows it.
    const uint8_t top = ScreenColour(dev, 255);
    for (int r = 0; r < h; ++r, row += width, data += w) {
      if (top == 255) {
        std::memcpy(row, data, static_cast<size_t>(w));
      } else {
        for (int i = 0; i < w; ++i) row[i] = std::min(data[i], top);
      }
    }
    return;
  }
  const size_t rowBytes = static_cast<size_t>(w + 7) / 8;
  const bool wide = WidePlanesAvailable();
  for (int r = 0; r < h; ++r, row += width, data += 4 * rowBytes) {
    PutPlanarRow(data, rowBytes, row, static_cast<size_t>(w), wide);
  }
}

}  // namespace tw
