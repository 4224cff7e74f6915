// Reading a block of columns: tiles of sixteen rows of sixteen pixels turned on their side with
// the processor's byte interleaves where it has them (SSE2), the rest a pixel at a time.
#include "picture_format/column_block.h"

#include <algorithm>

#include "devices/fast_paths.h"

#if defined(TINTWELL_SSE2)
#include <emmintrin.h>
#endif

namespace tw {
namespace {

// Rows [from, to) of the block's columns [left, right), a pixel at a time.
uint8_t ReadOneByOne(const uint8_t* screen, size_t width, ColumnBlock& block, int from, int to,
                     int left, int right) {
  uint8_t bits = 0;
  for (int r = from; r < to; ++r) {
    const uint8_t* row = screen + static_cast<size_t>(block.first + r) * width;
    for (int c = left; c < right; ++c) {
      block.pixels[static_cast<size_t>(c) * block.stride + static_cast<size_t>(r)] = row[c];
      bits |= row[c];
    }
  }
  return bits;
}

#if defined(TINTWELL_SSE2)

// One round: lane i interleaved with lane i + 8, the low halves into lane 2i, the high into 2i + 1.
void InterleaveRound(const __m128i* in, __m128i* out) {
  for (size_t i = 0; i < 8; ++i) {
    out[2 * i] = _mm_unpacklo_epi8(in[i], in[i + 8]);
    out[2 * i + 1] = _mm_unpackhi_epi8(in[i], in[i + 8]);
  }
}

// Rows [r, r + 16) of the sixteen columns from the block's column c: sixteen loads, four rounds
// of interleaving, and each column's sixteen pixels stored at once. The pixels' bits are or-ed
// into `bits`.
void ReadTile(const uint8_t* screen, size_t width, ColumnBlock& block, int r, int c,
              __m128i& bits) {
  __m128i v[16];
  const uint8_t* row =
      screen + static_cast<size_t>(block.first + r) * width + static_cast<size_t>(c);
  for (size_t i = 0; i < 16; ++i, row += width) {
    v[i] = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row));
    bits = _mm_or_si128(bits, v[i]);
  }
  // Each round's pairs are twice as wide as the round before's; after four rounds lane k holds
  // column k's pixels.
  __m128i t[16];
  InterleaveRound(v, t);
  InterleaveRound(t, v);
  InterleaveRound(v, t);
  InterleaveRound(t, v);
  uint8_t* column =
      block.pixels.data() + static_cast<size_t>(c) * block.stride + static_cast<size_t>(r);
  for (size_t k = 0; k < 16; ++k, column += block.stride) {
    _mm_storeu_si128(reinterpret_cast<__m128i*>(column), v[k]);
  }
}

#endif

}  // namespace

void ReadColumnBlock(const Device& dev, int x, int last, ColumnBlock& block) {
  block.x = x;
  block.count = std::min(kBlockColumns, last - x + 1);
  const size_t width = static_cast<size_t>(dev.width);
  const uint8_t* const screen = dev.pixels.data() + static_cast<size_t>(x);
  // Whole tiles of sixteen rows and sixteen columns where the processor has the interleaves,
  // then the rows and the columns left over.
  int rows = 0;
  int columns = 0;
  uint8_t bits = 0;
#if defined(TINTWELL_SSE2)
  rows = block.rows / 16 * 16;
  columns = block.count / 16 * 16;
  __m128i tileBits = _mm_setzero_si128();
  for (int r = 0; r < rows; r += 16) {
    for (int c = 0; c < columns; c += 16) ReadTile(screen, width, block, r, c, tileBits);
  }
  alignas(16) uint8_t lanes[16];
  _mm_store_si128(reinterpret_cast<__m128i*>(lanes), tileBits);
  for (uint8_t lane : lanes) bits |= lane;
#endif
  bits |= ReadOneByOne(screen, width, block, 0, rows, columns, block.count);
  block.bits = bits | ReadOneByOne(screen, width, block, rows, block.rows, 0, block.count);
}

}  // namespace tw
